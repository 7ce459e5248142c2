#include "cormisc/posting/sources/jobclose/JobClosePostingCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/PrintJobClosePosting.h"
#include "cormisc/posting/sources/jobclose/JobClosePosting.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "runtime/MessagePort.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The cost types in the order of their totals and lines.
constexpr std::string_view JobCloseCostTypes = "LMSEGB";

// The steps that have no tag of their own in the routine's numbering: a tagged job or its cost
// rows that cannot be read, and a job that is already in the state the run would give it.
constexpr const char* JobUnreadableTag = "JobClosePosting30";
constexpr const char* JobRefusedTag = "JobClosePosting31";

SourceValues jobCloseValues(bool reopen)
{
    SourceValues values;
    values.tablesMadeReady = {&data::GLBAL::def(), &data::GLTRANS::def(), &data::JCCOST::def(),
                              &data::JCHEADER::def(), &data::POSTLOG::def()};
    values.transactionTables = {&data::SYSTEMS::def(), &data::GLTRANS::def(),  &data::JCCOST::def(),
                                &data::GLBAL::def(),   &data::JCHEADER::def(), &data::POSTLOG::def()};
    values.startText = reopen ? "Start Job Re-Open Posting" : "Start Job Close Posting";
    values.setupTag = "JobClosePosting02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "JobClosePosting22";
    values.lastJournalHaltText = "GLTrans Read Error 22.|";
    values.recordIdTag = "JobClosePosting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.balanceWords = "Job Closing";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "JobClosePosting29";
    values.sourceName = reopen ? "Job Re-Open posting" : "Job Close posting";
    values.sourceCode = "J/C";
    return values;
}

} // namespace

void JobClosePosting(PostingRun& run, RunControl& control)
{
    JobClosePostingCourse(run, control).run();
}

JobClosePostingCourse::JobClosePostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, jobCloseValues(run.globals().POSTTYPE == PostType::JobReopen)),
      reopen_(run.globals().POSTTYPE == PostType::JobReopen), prefix_(reopen_ ? "ReOPEN" : "CLOSE")
{
}

// Step 1: every line of the run goes into the period chosen in Posting Control, under the label
// of the period the dialog read.
void JobClosePostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
    const std::string label = run.session.rec<data::GLFISCAL>().Label.str();
    if (periodLabelMissing(label))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    else
        globals.SELECTEDFPLABEL = label;
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
}

// Steps 9 and 10: the run writes one journal, whose number goes into SYSTEMS at once (the row is
// written at the end).
void JobClosePostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    highestJournalNumber = nextJournalNumber;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    billingsTotal_ = Decimal(0);
    departmentQ_.clear();
    run.OutOfBalance = Decimal(0);
    walk_ = Walk::Jobs;
    jobIndex_ = 0;
    jobId_ = "";
    jobDepartment_ = "";
}

bool JobClosePostingCourse::readTaggedJob(std::size_t position, bool logFailure)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        if (logFailure)
            logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", " + JobUnreadableTag, JobUnreadableTag);
        return false;
    }
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().RecordID = tags.buffer.id;
    if (const int code = jobs.tryFetch(data::JCHEADER::KeyRecordID)) {
        // Never posted from what the buffer held before: the job is skipped.
        if (logFailure)
            logError(run,
                     "JCHeader Read Error" + std::to_string(code) + ", " + JobUnreadableTag +
                         " - JCH:RecordID=" + std::to_string(tags.buffer.id),
                     JobUnreadableTag);
        return false;
    }
    return true;
}

std::int32_t JobClosePostingCourse::costRowsOfJob()
{
    data::Session& session = postingRun().session;
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().JobID = session.rec<data::JCHEADER>().JobID;
    std::int32_t rows = 0;
    if (costs.setPrefix(data::JCCOST::KeyJobID, 1) == 0)
        while (costs.tryNext() == 0)
            ++rows;
    return rows;
}

// Step 11, the count: one for each tagged job and one for each of its cost rows.
std::int32_t JobClosePostingCourse::countLines()
{
    std::int32_t lines = 0;
    const std::size_t tagged = postingRun().globals().TAGQUE.records();
    for (std::size_t position = 1; position <= tagged; ++position) {
        ++lines;
        if (readTaggedJob(position, false))
            lines += costRowsOfJob();
    }
    return lines;
}

// Step 11, one step per call: a job with its billings line, or one of its cost rows.
bool JobClosePostingCourse::postNextLine()
{
    const std::size_t tagged = postingRun().globals().TAGQUE.records();
    for (;;) {
        switch (walk_) {
        case Walk::Jobs:
            if (jobIndex_ >= tagged) {
                walk_ = Walk::Done;
                return false;
            }
            ++jobIndex_;
            if (startJob())
                return offerCancel();
            break;
        case Walk::CostRows:
            if (nextCostRow()) {
                showCostRowProgress();
                if (!postingRun().session.rec<data::JCCOST>().CostToDate.isZero())
                    postCostLine();
                return offerCancel();
            }
            postCostTypeLines();
            walk_ = Walk::Jobs;
            break;
        case Walk::Done:
            return false;
        }
    }
}

// Job steps 1 to 6. False when the job is skipped: nothing is posted for it.
bool JobClosePostingCourse::startJob()
{
    if (!readTaggedJob(jobIndex_, true) || refusesJob())
        return false;
    const data::JCHEADER::Record& job = postingRun().session.rec<data::JCHEADER>();
    jobId_ = job.JobID;
    jobDepartment_ = job.DepartmentID;
    markJob();
    showJobProgress();
    postBillingsLine();
    gatherBillings();
    costTypeTotals_.fill(FixedDecimal<15, 2>());
    if (startCostRows())
        walk_ = Walk::CostRows;
    return true;
}

// A job already in the state the run would give it is left alone: closing it again would take
// its billings and cost out of work in progress a second time.
bool JobClosePostingCourse::refusesJob()
{
    PostingRun& run = postingRun();
    const data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
    const bool refused = reopen_ ? job.Closed == 0 : job.Closed == 1;
    if (!refused)
        return false;
    const std::string what =
        reopen_ ? "Error: Job is not closed, not re-opened, " : "Error: Job is already closed, not closed again, ";
    logError(run, what + JobRefusedTag + " - JCH:JobID=" + job.JobID.str(), JobRefusedTag);
    return true;
}

void JobClosePostingCourse::markJob()
{
    PostingRun& run = postingRun();
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    jobs.rec().Closed = reopen_ ? 0 : 1;
    if (const int code = jobs.tryUpdate())
        logError(run, "JCHeader Write Error" + std::to_string(code) + ", JobClosePosting04 - JCH:JobID=" + jobId_.str(),
                 "JobClosePosting04");
}

void JobClosePostingCourse::showJobProgress()
{
    PostingRun& run = postingRun();
    const data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
    run.module.POSTINGMESSAGE1 = "Job=" + job.JobID.str() + "  Name=" + job.JobName.str();
    run.module.POSTINGMESSAGE2 = "";
    run.module.POSTINGMESSAGE3 =
        "Account=" + job.IncomeControl.str() + "  Billed=" + plainNumberText(job.Billed);
    run.redisplay();
}

// Job step 4: a close gathers the billings, a re-open their negative.
void JobClosePostingCourse::gatherBillings()
{
    PostingRun& run = postingRun();
    const Decimal billed = run.session.rec<data::JCHEADER>().Billed;
    const Decimal amount = reopen_ ? -billed : billed;
    if (run.session.rec<data::SYSTEMS>().UseDepartments == 0 || jobDepartment_.empty()) {
        billingsTotal_ = Decimal(billingsTotal_) + amount;
        return;
    }
    const auto entry = std::find_if(departmentQ_.begin(), departmentQ_.end(),
                                    [&](const DepartmentEntry& e) { return e.department == jobDepartment_; });
    if (entry == departmentQ_.end())
        departmentQ_.push_back({jobDepartment_, amount});
    else
        entry->amount = Decimal(entry->amount) + amount;
}

bool JobClosePostingCourse::startCostRows()
{
    PostingRun& run = postingRun();
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    costs.clear();
    costs.rec().JobID = jobId_;
    if (const int code = costs.setPrefix(data::JCCOST::KeyJobID, 1)) {
        logError(run,
                 "JCCost Read Error" + std::to_string(code) + ", " + JobUnreadableTag + " - JCH:JobID=" + jobId_.str(),
                 JobUnreadableTag);
        return false;
    }
    return true;
}

bool JobClosePostingCourse::nextCostRow()
{
    PostingRun& run = postingRun();
    const int code = run.session.access<data::JCCOST>().tryNext();
    if (code == 0)
        return true;
    if (code != data::ErrorCode::RecordNotAvailable)
        logError(run,
                 "JCCost Read Error" + std::to_string(code) + ", " + JobUnreadableTag + " - JCH:JobID=" + jobId_.str(),
                 JobUnreadableTag);
    return false;
}

void JobClosePostingCourse::showCostRowProgress()
{
    PostingRun& run = postingRun();
    const data::JCCOST::Record& row = run.session.rec<data::JCCOST>();
    PostingModule& module = run.module;
    module.POSTINGMESSAGE2 = "Costcode=" + row.CostCode.str() + row.CostType.str() + row.GroupCode.str() +
                             "  Cost to Date=" + plainNumberText(row.CostToDate);
    module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
    run.redisplay();
}

// A close adds the row's cost to its type's total, a re-open subtracts it; a type outside the
// six adds to none.
void JobClosePostingCourse::addToCostTypeTotal()
{
    const data::JCCOST::Record& row = postingRun().session.rec<data::JCCOST>();
    const std::string letter = row.CostType.str();
    const std::size_t type = letter.empty() ? std::string_view::npos : JobCloseCostTypes.find(letter.front());
    if (type == std::string_view::npos)
        return;
    const Decimal cost = row.CostToDate;
    costTypeTotals_[type] = Decimal(costTypeTotals_[type]) + (reopen_ ? -cost : cost);
}

// Between two steps: a close or quit request of the program asks whether to cancel.
bool JobClosePostingCourse::offerCancel()
{
    if (control().stopRequested())
        askCancelPosting(postingRun(), control(), "(8) Exit Posting Process");
    return true;
}

// Closing steps 1 to 3, after the last job: the closed billings lines. The course then tests the
// balance and writes the adjustment line, whose failure names JobClosePosting29.
void JobClosePostingCourse::writeClosingLines() { postClosedBillingsLines(); }

// Closing step 5: the run's journal number, whatever it is.
void JobClosePostingCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "Systems Write Error" + std::to_string(code) + ", unable to update Systems Journal Number.");
}

// Closing step 7: LATESTJOURNALNO names the run's journal; the report lists the journals the run
// wrote lines under.
void JobClosePostingCourse::printReports()
{
    PostingRun& run = postingRun();
    run.globals().LATESTJOURNALNO = static_cast<std::int32_t>(run.session.rec<data::GLTRANS>().JournalNo.toInt());
    const PostingStepResult printed = PrintJobClosePosting(run.session, control().endings().reportOutput(), run.runJournals);
    if (printed.failed()) {
        // The run goes on to its end; the user learns that its report has no PDF file.
        Message message;
        message.text = printed.text;
        message.caption = "PrintJobClosePosting";
        message.icon = MessageIcon::Exclamation;
        run.session.context().messages().ask(message);
    }
    run.module.PERCENTCOMPLETE = Decimal(100);
    run.redisplay();
}

} // namespace corlane::cormisc
