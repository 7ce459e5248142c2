#pragma once
// What the two job-cost repair lists share on the posting report frame: the setup record as
// their driver (their walk runs once, on it), the digit check, the one transaction around the
// walk, the previewer's buttons, the PDF only on request and the note when nothing printed.

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/utilities/UtilityTransaction.h"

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
    std::vector<PostingPreviewButton> previewButtons() const override;
    Message emptyReportMessage(PostingReportFrame& frame) override;
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override;

protected:
    // Walks the table inside the transaction, printing and rewriting each row that disagrees.
    virtual void walk(PostingReportFrame& frame, UtilityTransaction& transaction, const JobCostCodeDigits& digits) = 0;

private:
    std::string procedureName_;
    std::string pdfName_;
    std::string noProblemText_;
    const data::TableDef& walked_;
    std::string refusal_; // why nothing was examined; blank: the walk ran
};

} // namespace corlane::cormisc
