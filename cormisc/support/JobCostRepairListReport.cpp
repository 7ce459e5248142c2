#include "cormisc/support/JobCostRepairListReport.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/support/JobCostRepairLists.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

namespace corlane::cormisc {

namespace {

std::string clippedPart(const std::string& code, std::size_t from, std::size_t count)
{
    return from >= code.size() ? std::string() : clip(code.substr(from, count));
}

bool repairListDigitsUsable(const JobCostCodeDigits& digits)
{
    return digits.job >= 1 && digits.job <= 10 && digits.costCode >= 1 && digits.costCode <= 10;
}

} // namespace

JobCostCodeParts splitJobCostCode(const std::string& fullCode, const JobCostCodeDigits& digits)
{
    std::string code = fullCode;
    code.resize(24, ' ');
    return {clippedPart(code, 0, static_cast<std::size_t>(digits.job)),
            clippedPart(code, 10, static_cast<std::size_t>(digits.costCode)), clippedPart(code, 20, 1),
            clippedPart(code, 21, 3)};
}

JobCostRepairListReport::JobCostRepairListReport(std::string procedureName, std::string pdfName,
                                                 std::string noProblemText, const data::TableDef& walked)
    : procedureName_(std::move(procedureName)), pdfName_(std::move(pdfName)), noProblemText_(std::move(noProblemText)),
      walked_(walked)
{
}

// The setup record paces the report: the walk runs once, on its first row.
data::TableManager& JobCostRepairListReport::driver(data::Session& session)
{
    return session.access<data::SYSTEMS>().manager();
}

std::optional<int> JobCostRepairListReport::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return std::nullopt;
}

bool JobCostRepairListReport::previews(data::Session& session) const
{
    (void)session;
    return true;
}

void JobCostRepairListReport::produceContent(PostingReportFrame& frame)
{
    data::Globals& globals = frame.globals();
    globals.PDFFILENAME = (std::filesystem::path(globals.PDFPATH.str()) / pdfName_).string();
    globals.EMAILME = 0;
    const data::SYSTEMS::Record& setup = frame.session().rec<data::SYSTEMS>();
    const JobCostCodeDigits digits{setup.JOBNUMBERDIGITS, setup.COSTCODEDIGITS};
    if (!repairListDigitsUsable(digits)) {
        refusal_ = "The company setup gives " + std::to_string(digits.job) + " digits for a job number and " +
                   std::to_string(digits.costCode) +
                   " for a cost code; both must be 1 to 10.|Nothing was examined or repaired.";
        return;
    }
    transaction_ = std::make_unique<UtilityTransaction>(frame.session(), procedureName_);
    if (!openUtilityTables(frame.session(), {&walked_}) || !transaction_->begin({&walked_})) {
        transaction_.reset();
        refusal_ = "Nothing was examined or repaired.";
        return;
    }
    digits_ = digits;
    const std::int64_t rows = frame.session().manager(walked_).records();
    walking_ = rows > 0 && startWalk(frame);
    walkSteps_ = walking_ ? static_cast<int>(std::min<std::int64_t>(rows, std::numeric_limits<int>::max())) : 0;
    if (walkSteps_ == 0)
        finishWalk();
}

int JobCostRepairListReport::contentSteps(PostingReportFrame& frame) const
{
    (void)frame;
    return walkSteps_;
}

// One row a step; a walk that ended early commits at once and leaves the other steps nothing
// to do, and the last step reads whatever rows are left.
void JobCostRepairListReport::produceContentStep(PostingReportFrame& frame, int step)
{
    if (transaction_ == nullptr)
        return;
    if (walking_)
        walking_ = walkNextRow(frame, *transaction_, digits_);
    if (step + 1 == walkSteps_) {
        while (walking_)
            walking_ = walkNextRow(frame, *transaction_, digits_);
    }
    if (!walking_)
        finishWalk();
}

void JobCostRepairListReport::finishWalk()
{
    if (transaction_ != nullptr && !transaction_->commit())
        refusal_ = "Nothing was repaired.";
    transaction_.reset();
}

std::vector<PostingPreviewButton> JobCostRepairListReport::previewButtons() const
{
    return {GeneratePdfFileButton, EmailReportButton};
}

Message JobCostRepairListReport::emptyReportMessage(PostingReportFrame& frame)
{
    Message message;
    message.caption = "NOTE...";
    message.text = noProblemText_;
    if (frame.driverRows() == 0)
        message.text = "The company setup holds no record, so the digits of job numbers and cost codes are not "
                       "known.|Nothing was examined or repaired.";
    else if (!refusal_.empty())
        message.text = refusal_;
    return message;
}

// A PDF only when the user asked for one: the e-mail button writes it under its name, "Generate
// PDF File" asks where to put it first and whether to view it. A run by call, which has no
// previewer to read the list in, leaves the list as its PDF.
PostingReportPdfChoice JobCostRepairListReport::choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer)
{
    PdfOnRequestChoice choice;
    choice.viewQuestionIcon = MessageIcon::Exclamation;
    return choosePdfOnRequest(frame, answer, previewButtons(), choice);
}

} // namespace corlane::cormisc
