#pragma once
// The frame's parts every printed overview shares: the company's setup row as driver, the
// previewer's two buttons ("Generate PDF File" and "Email Report (pdf)") and the PDF they make,
// and the PDF's name, "Overview Report.pdf" in PDFPATH, left in PDFFILENAME only when written. A report that reads more globals when it
// starts calls OverviewReportBase::start first.

#include "cormisc/postingreports/PostingReport.h"

#include <optional>
#include <vector>

namespace corlane::cormisc {

class OverviewReportBase : public PostingReport {
public:
    data::TableManager& driver(data::Session& session) override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    bool previews(data::Session& session) const override;
    std::vector<PostingPreviewButton> previewButtons() const override;
    void start(PostingReportFrame& frame) override;
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override;
    // A print that wrote no PDF (nothing to print, or none asked for) hands back no file name.
    void closedDown(PostingReportFrame& frame) override;
};

} // namespace corlane::cormisc
