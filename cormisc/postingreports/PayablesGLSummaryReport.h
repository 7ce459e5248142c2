#pragma once
// The posting report behind PrintAPGLPosting and PrintAPCkGLPosting: APLIMITS as the driver
// (a row lent while it holds none), the summary of the company's last journal printed on the
// first driver row, the "No transactions were posted to the General Ledger!" note when the
// preview has nothing to show.

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PostingReport.h"

#include <cstdint>

namespace corlane::cormisc {

class PayablesGLSummaryReport : public PostingReport {
public:
    explicit PayablesGLSummaryReport(PayablesGLSummaryKind kind) : kind_(kind) {}

    std::string procedureName() const override;
    data::TableManager& driver(data::Session& session) override;
    bool addsDriverRow() const override { return true; }
    report::Report layout() override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    void windowOpened(PostingReportFrame& frame) override;
    void produceContent(PostingReportFrame& frame) override;
    Message emptyReportMessage(PostingReportFrame& frame) override;

    // Whether a line of the journal carried a job.
    bool jobLine() const { return jobLine_; }

private:
    PayablesGLSummaryKind kind_;
    std::int64_t currentJournal_ = 0;
    bool jobLine_ = false;
};

} // namespace corlane::cormisc
