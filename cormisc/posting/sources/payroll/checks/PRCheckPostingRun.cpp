#include "cormisc/posting/sources/payroll/checks/PRCheckPostingRun.h"

#include "cordata/Session.h"
#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPosting.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The tables of the run's own transaction: what the posting, the period totals, its reports and
// the end of the run write (POSTLOG, and PLDDEP for the direct-deposit file's lines).
const std::vector<const data::TableDef*>& prCheckTables()
{
    static const std::vector<const data::TableDef*> tables{
        &data::SYSTEMS::def(),  &data::PREMP::def(),    &data::PRTRANS::def(),  &data::PRTDED::def(),
        &data::PRDED::def(),    &data::PREMPD::def(),   &data::PRPRIORD::def(), &data::PRPRIOR::def(),
        &data::PRDETAIL::def(), &data::PREMPS::def(),   &data::PREMPL::def(),   &data::PRPRIORS::def(),
        &data::PRPRIORL::def(), &data::PRDDEP::def(),   &data::GLMASTER::def(), &data::GLTRANS::def(),
        &data::GLBAL::def(),    &data::POSTLOG::def(),  &data::PLDDEP::def()};
    return tables;
}

} // namespace

PRCheckACHSteps prCheckACHSteps()
{
    PRCheckACHSteps steps;
    steps.employeeEntries = [](PRCheckRun& checkRun) {
        const PRCheckRunValues& values = checkRun.values();
        payroll::ACHEmployeeActivity activity;
        activity.CheckingDeposit = Decimal(values.checkingDeposit);
        activity.SavingsDeposit = Decimal(values.savingsDeposit);
        activity.RemainingPay = Decimal(values.employeeRemainingPay);
        activity.RunDirectDepositTotal = Decimal(checkRun.postingRun().DirectDepositTotal);
        activity.RunPrenoteTotal = Decimal(checkRun.postingRun().DirectDepositTotal2);
        payroll::ACHStartFile(checkRun.postingRun(), checkRun.achValues(), activity);
        return payroll::ACHEmployeeEntries(checkRun.postingRun(), checkRun.achValues(), activity);
    };
    steps.endEntries = [](PRCheckRun& checkRun) {
        payroll::ACHEndEntries(checkRun.postingRun(), checkRun.achValues());
    };
    return steps;
}

void PRCheckPosting(PostingRun& run, RunControl& control)
{
    PRCheckPostingWith(run, control, prCheckReport);
}

void PRCheckPostingWith(PostingRun& run, RunControl& control, const PRCheckReportFinder& reports)
{
    PRCheckRun(run, control, reports, prCheckACHSteps()).post();
}

PRCheckRun::PRCheckRun(PostingRun& run, RunControl& control, const PRCheckReportFinder& reports, PRCheckACHSteps ach)
    : run_(run), control_(control), reports_(reports), ach_(std::move(ach)), payroll_(run)
{
}

bool PRCheckRun::forcePaychecks() const
{
    return run_.session.globals().FORCEPAYCHECKS != 0;
}

void PRCheckRun::post()
{
    if (!start())
        return;
    if (run_.module.PreviewMode == 0)
        testCheckRunLog();
    readFiscalPeriod();
    if (makeDepositLogReady() && startJournal()) {
        postEmployees();
        writeCheckNumbers();
        // The checks are found inside the run's transaction: those another run has posted are
        // paid already, so a run started again, or on a second station at once, posts nothing.
        if (run_.runState < RunState::WentThrough && handed_.employees.empty())
            run_.runState = RunState::NothingToPost;
        if (run_.runState <= RunState::WentThrough) {
            if (ach_.endEntries)
                ach_.endEntries(*this);
            writeRunLines();
            close();
        }
    }
    end();
}

// The reset, the run's tables and transaction, and the run log. False: the run ended there
// without RollbackCommit, as a run that cannot start does.
bool PRCheckRun::start()
{
    data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    setup.DataIntegrityTests &= run_.module.DITPassMask;
    run_.runState = RunState::Running;
    run_.HaltText = "";
    run_.DirectDepositTotal = Decimal(0);
    run_.DirectDepositTotal2 = Decimal(0);
    run_.ACHPayrollOriginDFI = "";
    run_.ACHsortQ.clear();
    run_.globals().CONFIRMATIONNO = "";
    run_.module.PreviewMode = run_.globals().DECIMALVARIABLE.value().truncatedTo(0).isZero() ? 0 : 1;
    payroll::resetACHRunValues(run_, achValues_, run_.globals().DDCASHACCOUNT, run_.globals().GLOBALDATE,
                               forcePaychecks());
    // The check-run log row is the run's only once the test below finds it.
    run_.session.access<data::CHECKLOG>().clear();
    if (!takeTablesAndTransaction())
        return false;
    run_.balances.startGathering();
    if (StartRunLog(run_, "Start Payroll Check Posting") != 0) {
        if (ownTransaction_)
            run_.session.rollback();
        return false;
    }
    run_.module.EFFECTIVEDATE = run_.globals().GLOBALDATE;
    return true;
}

// A starter that holds a transaction keeps it: the run writes inside it and RollbackCommit ends
// it. Without one, the run takes its own, so that nothing it writes outlives an Undo or a
// preview.
bool PRCheckRun::takeTablesAndTransaction()
{
    for (const data::TableDef* table : prCheckTables()) {
        if (table == &data::PLDDEP::def())
            continue; // made ready in its own step, which halts the run
        if (run_.session.manager(*table).tryOpen() != 0) {
            run_.HaltText = "Access:" + std::string(table->messageName) + ".Usefile() Failed";
            NoExclusiveAccess(run_);
            return false;
        }
    }
    if (run_.session.transactionActive())
        return true;
    if (const int code = run_.session.logout(5, prCheckTables())) {
        run_.HaltText = "Error" + std::to_string(code) + ", LOGOUT failed:";
        NoExclusiveAccess(run_);
        return false;
    }
    ownTransaction_ = true;
    return true;
}

// The check-run log row that the check printing opened for this run: the last row, of type
// "PR", today's, of this user, with its warning set and no check numbers yet. It stays in the
// CHECKLOG buffer, where the run notes its first and last paper check number and RollbackCommit
// finds it. Any other row is not the run's: it is logged and left out of the buffer, so that
// the end of the run neither removes nor rewrites another run's row.
void PRCheckRun::testCheckRunLog()
{
    data::Table<data::CHECKLOG>& log = run_.session.access<data::CHECKLOG>();
    int code = log.tryOpen();
    if (code == 0) {
        code = log.setLast(data::CHECKLOG::KeyRecordID);
        if (code == 0)
            code = log.tryPrevious();
    }
    const data::CHECKLOG::Record& row = log.rec();
    const bool runRow = code == 0 && row.FirstCheckNo == 0 && row.LastCheckNo == 0 && clip(row.Type.str()) == "PR" &&
                        row.Date == run_.today() && row.UserID == run_.globals().USERID && row.Warning == 1;
    if (runRow)
        return;
    logError(run_, "CheckLog Read Error" + std::to_string(code) + ", PRCheckPosting29", "PRCheckPosting29");
    log.clear();
}

// The selected period: the earnings year and month of its start date, and its label.
void PRCheckRun::readFiscalPeriod()
{
    data::Globals& globals = run_.globals();
    data::Table<data::GLFISCAL>& periods = run_.session.access<data::GLFISCAL>();
    int code = periods.tryOpen();
    if (code == 0) {
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
        code = periods.set(data::GLFISCAL::KeyFiscalPeriodDown);
        if (code == 0)
            code = periods.tryNext();
    }
    run_.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    if (code != 0) {
        logError(run_, "GLFiscal Read Error" + std::to_string(code) + ", PRCheckPosting01", "PRCheckPosting01");
        return;
    }
    const Date start = periods.rec().StartDate;
    payroll_.PayrollYear = static_cast<std::int16_t>(yearOf(start));
    payroll_.PostingMonth = static_cast<std::uint8_t>(monthOf(start));
    globals.SELECTEDFPLABEL = periods.rec().Label;
}

bool PRCheckRun::makeDepositLogReady()
{
    if (run_.session.access<data::PLDDEP>().tryOpen() == 0)
        return true;
    run_.HaltText = "Access:PLDDep.Usefile() Failed|";
    run_.runState = RunState::Stopped;
    return false;
}

// The run's one journal, its number stored in SYSTEMS at the end of the run; the line ids
// above the ledger's.
bool PRCheckRun::startJournal()
{
    run_.module.EFFECTIVEDATE = run_.globals().GLOBALDATE;
    const std::int64_t employees = run_.session.access<data::PREMP>().records();
    progressStep_ = employees > 0 ? Decimal(100) / Decimal(employees) : Decimal(100);
    if (const int code = NextJournalNo(run_, journalNo_)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", PRCheckPosting30", "PRCheckPosting30");
        run_.runState = RunState::Stopped;
        run_.HaltText = "GLTrans Read Error 30.|";
        return false;
    }
    std::int32_t lastRecordId = 0;
    if (const int code = LastGLRecordId(run_, lastRecordId)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", PRCheckPosting05", "PRCheckPosting05");
        run_.runState = RunState::Stopped;
        run_.HaltText = "GLTrans Read Error 05.|";
        return false;
    }
    run_.GLTransRecordID = lastRecordId;
    lineId_ = lastRecordId;
    lineNo_ = 0;
    run_.JournalNo = Decimal(journalNo_);
    run_.JournalLineNo = Decimal(0);
    handed_.paidJournal = journalNo_;
    PrimeGLTrans(run_);
    run_.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(journalNo_);
    run_.JournalList = std::to_string(journalNo_);
    values_ = PRCheckRunValues{};
    run_.module.PERCENTCOMPLETE = Decimal(0);
    return true;
}

// One employee per step; between two a close or quit request asks whether to cancel.
void PRCheckRun::postEmployees()
{
    while (run_.runState < RunState::WentThrough && postNextEmployee()) {
        if (stopRequested())
            break;
    }
}

bool PRCheckRun::stopRequested()
{
    if (run_.runState < RunState::Stopped && control_.stopRequested())
        askCancelPosting(run_, control_);
    return run_.runState >= RunState::Stopped;
}

// SYSTEMS, the distribution accounts, the exceptions window, then the confirmation number and
// the reports.
void PRCheckRun::close()
{
    run_.runState = RunState::WentThrough;
    if (const int code = WriteSystemsRecord(run_.session))
        logError(run_, "Systems Write Error" + std::to_string(code) + ", PRCheckPosting18", "PRCheckPosting18");
    DistributeAccount(run_);
    if (run_.LogErrorCount + run_.LogWarningCount > 1) {
        run_.abortFlag = 0;
        control_.endings().previewPostingErrors(run_);
    }
    if (run_.abortFlag != 0) {
        run_.runState = RunState::Stopped;
        run_.abortFlag = 0;
        return;
    }
    NewConfirmationNo(run_);
    printReports();
}

// The check register (SEPARATEPOSTINGREPORTS set) or the combined check posting report, with the
// run's account reconciliation files, which stay in the run frame until the run ends.
void PRCheckRun::printReports()
{
    data::Globals& globals = run_.globals();
    const char* procedure = globals.SEPARATEPOSTINGREPORTS != 0 ? "PrintPRCkRegisterPost" : "PrintPRCheckPostingReports";
    run_.session.rec<data::GLTRANS>().JournalNo = Decimal(journalNo_);
    run_.ReconciliationFiles = std::make_unique<ReconciliationRun>(run_.session, ReconciliationSource::Payroll,
                                                                   run_.module.PreviewMode != 0, &run_.files);
    const PRCheckReport report = reports_ ? reports_(procedure) : PRCheckReport();
    if (!report) {
        logWarning(run_, std::string(procedure) + " did not print: the report is not available.");
        return;
    }
    const PostingStepResult printed =
        report(run_.session, control_.endings().reportOutput(), journalNo_, *run_.ReconciliationFiles, handed_);
    if (!printed.failed())
        return;
    Message message;
    message.text = printed.text;
    message.caption = procedure;
    message.icon = MessageIcon::Exclamation;
    run_.session.context().messages().ask(message);
}

// The run's names and RollbackCommit. A preview leaves nothing behind: no staged
// reconciliation file and no work file with the employees' bank accounts.
void PRCheckRun::end()
{
    run_.SourceName = "Payroll Check Posting";
    run_.SourceCode = "P/R";
    const bool preview = run_.module.PreviewMode != 0;
    payroll::ACHCloseWorkLines(run_, achValues_);
    payroll::ACHRestoreBankRow(run_, achValues_);
    RollbackCommit(run_, control_.endings());
    if (!preview)
        return;
    run_.ReconciliationFiles.reset();
    const PostingStepResult removed = RemoveBankWorkFiles(run_);
    if (removed.failed())
        logError(run_, removed.text);
}

} // namespace corlane::cormisc
