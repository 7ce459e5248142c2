/*
 * Supplies the frame with the behaviour common to both reports, leaving the drawing of a format to
 * printFormat in the derived class. The limits table drives the pass, and the globals carry the
 * wanted id in and the PDF's file name out.
 */
#include "cormisc/envelopes/EnvelopeReportBase.h"

#include "cordata/FaultInjector.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <filesystem>

namespace corlane::cormisc {

data::TableManager& EnvelopeReportBase::driver(data::Session& session)
{
    return session.access<data::APLIMITS>().manager();
}

std::optional<int> EnvelopeReportBase::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return std::nullopt;
}

std::vector<PostingPreviewButton> EnvelopeReportBase::previewButtons() const
{
    return {GeneratePdfFileButton, EmailReportButton};
}

// Passes on the same button list the previewer shows, so an answer is matched against the buttons
// the user saw.
PostingReportPdfChoice EnvelopeReportBase::choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer)
{
    return choosePdfOnRequest(frame, answer, previewButtons());
}

void EnvelopeReportBase::start(PostingReportFrame& frame)
{
    data::Globals& globals = frame.globals();
    globals.PDFFILENAME = (std::filesystem::path(clip(globals.PDFPATH.str())) / pdfName_).string();
}

void EnvelopeReportBase::printDriverRow(PostingReportFrame& frame)
{
    data::Session& session = frame.session();
    data::APLIMITS::Record& row = session.rec<data::APLIMITS>();
    // Every row but the requested one is passed over, before EMAILME is cleared or anything
    // prints. Both sides become Decimal so the comparison is between like types.
    if (Decimal(row.LimitID) != Decimal(session.globals().DECIMALVARIABLE))
        return;
    session.globals().EMAILME = 0;
    printFormat(frame, row);
    data::faultAtStep("EnvelopeFormatPrinted");
}

// An empty problem shows nothing, so callers can pass a block's problem without testing it.
void EnvelopeReportBase::tellAddressProblem(data::Session& session, const std::string& problem)
{
    if (problem.empty())
        return;
    Message message;
    message.text = problem;
    message.caption = "Address Not Found";
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    session.context().messages().ask(message);
}

} // namespace corlane::cormisc
