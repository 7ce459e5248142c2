#pragma once
// What the two job-cost repair lists share on the posting report frame: the setup record as
// their driver (their walk runs once, on it), the digit check, the one transaction around the
// walk, one row of the walk per step of the progress window, the previewer's buttons, the PDF
// only on request and the note when nothing printed.

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

// Where the job id and the cost code end in a full job-cost code.
struct JobCostCodeDigits {
    int job = 0;
    int costCode = 0;
};

// The parts of a full 24-character job-cost code, clipped.
struct JobCostCodeParts {
    std::string job;
    std::string costCode;
    std::string costType;
    std::string groupCode;
};

JobCostCodeParts splitJobCostCode(const std::string& fullCode, const JobCostCodeDigits& digits);

class JobCostRepairListReport : public PostingReport {
public:
    JobCostRepairListReport(std::string procedureName, std::string pdfName, std::string noProblemText,
                            const data::TableDef& walked);

    std::string procedureName() const override { return procedureName_; }
    data::TableManager& driver(data::Session& session) override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    bool previews(data::Session& session) const override;
    void produceContent(PostingReportFrame& frame) override;
    int contentSteps(PostingReportFrame& frame) const override;
    void produceContentStep(PostingReportFrame& frame, int step) override;
    std::vector<PostingPreviewButton> previewButtons() const override;
    Message emptyReportMessage(PostingReportFrame& frame) override;
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override;

protected:
    // Positions the walk before the table's first row; false when the table cannot be read.
    virtual bool startWalk(PostingReportFrame& frame) = 0;
    // Reads the next row and, when it disagrees, prints it and rewrites it inside the
    // transaction; false when the walk has ended (the table read, or a row that stops it).
    virtual bool walkNextRow(PostingReportFrame& frame, UtilityTransaction& transaction,
                             const JobCostCodeDigits& digits) = 0;

private:
    // Commits what the walk rewrote and lets the tables go.
    void finishWalk();

    std::string procedureName_;
    std::string pdfName_;
    std::string noProblemText_;
    const data::TableDef& walked_;
    std::string refusal_; // why nothing was examined; blank: the walk ran
    std::unique_ptr<UtilityTransaction> transaction_; // while the walk runs
    JobCostCodeDigits digits_;
    int walkSteps_ = 0; // the rows of the walked table, one step each
    bool walking_ = false;
};

} // namespace corlane::cormisc
