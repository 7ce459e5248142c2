/*
 * Gives overview reports ready answers to the hooks of PostingReport, so that a report overrides
 * only what differs. The hooks share PDFFILENAME: start puts the full path there, and closedDown
 * blanks it again unless the frame has written the file.
 */
#include "cormisc/overview/common/OverviewReportBase.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "runtime/Strings.h"

#include <filesystem>

namespace corlane::cormisc {

data::TableManager& OverviewReportBase::driver(data::Session& session)
{
    return session.access<data::SYSTEMS>().manager();
}

std::optional<int> OverviewReportBase::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return std::nullopt;
}

bool OverviewReportBase::previews(data::Session& session) const
{
    return session.globals().GLO_PRINTPREVIEW != 0;
}

std::vector<PostingPreviewButton> OverviewReportBase::previewButtons() const
{
    return {GeneratePdfFileButton, EmailReportButton};
}

void OverviewReportBase::start(PostingReportFrame& frame)
{
    data::Globals& globals = frame.globals();
    globals.PDFFILENAME = (std::filesystem::path(clip(globals.PDFPATH.str())) / OverviewReportPdf).string();
}

void OverviewReportBase::closedDown(PostingReportFrame& frame)
{
    // A name left without its file would point later readers of PDFFILENAME at a document this
    // print never wrote.
    if (!frame.pdfWritten())
        frame.globals().PDFFILENAME = "";
}

PostingReportPdfChoice OverviewReportBase::choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer)
{
    // The list comes through the virtual previewButtons, so a report that overrides the buttons
    // changes this choice too.
    return choosePdfOnRequest(frame, answer, previewButtons());
}

} // namespace corlane::cormisc
