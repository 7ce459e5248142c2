#pragma once
// What the envelope and label reports share on the posting report frame: the format rows as
// driver, printed when their id is the one handed over; the previewer's two buttons and the PDF
// on request; the PDF's name; the note of a source record that was not found.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cormisc/envelopes/AddressSources.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"

#include <string>

namespace corlane::cormisc {

class EnvelopeReportBase : public PostingReport {
public:
    explicit EnvelopeReportBase(std::string pdfName) : pdfName_(std::move(pdfName)) {}

    data::TableManager& driver(data::Session& session) override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    bool previews(data::Session& session) const override { return session.globals().GLO_PRINTPREVIEW != 0; }
    bool takesUserReportFont() const override { return false; }
    std::vector<PostingPreviewButton> previewButtons() const override;
    void setReportColors(PostingReportFrame& frame) override { (void)frame; }
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override;
    void start(PostingReportFrame& frame) override;
    void printDriverRow(PostingReportFrame& frame) override;

protected:
    // Prints the format row in the driver's buffer.
    virtual void printFormat(PostingReportFrame& frame, data::APLIMITS::Record& format) = 0;
    // Shows what an address source could not give (a record not found, a group of an unknown
    // member type), once per problem.
    static void tellAddressProblem(data::Session& session, const std::string& problem);

private:
    std::string pdfName_;
};

} // namespace corlane::cormisc
