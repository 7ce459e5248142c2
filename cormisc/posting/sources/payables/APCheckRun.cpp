#include "cormisc/posting/sources/payables/APCheckRun.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSUBACT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/payables/APCheckEFT.h"
#include "cormisc/posting/sources/payables/APCheckPosting.h"
#include "runtime/MessagePort.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The tables of the run's own transaction: what the posting, its reports and the end of the run
// write (POSTLOG, and PLDDEP for the EFT file's lines).
const std::vector<const data::TableDef*>& apCheckTables()
{
    static const std::vector<const data::TableDef*> tables{
        &data::SYSTEMS::def(),  &data::APINVPMT::def(), &data::APDETPMT::def(), &data::APINV::def(),
        &data::APDETAIL::def(), &data::APVENDOR::def(), &data::APHIST::def(),   &data::GLTRANS::def(),
        &data::GLBAL::def(),    &data::GLMASTER::def(), &data::PRDDEP::def(),   &data::POSTLOG::def(),
        &data::PLDDEP::def()};
    return tables;
}

} // namespace

void APCheckPosting(PostingRun& run, RunControl& control)
{
    APCheckPostingWith(run, control, apCheckReport);
}

void APCheckPostingWith(PostingRun& run, RunControl& control, const APCheckReportFinder& reports)
{
    APCheckRun(run, control, reports).post();
}

APCheckRun::APCheckRun(PostingRun& run, RunControl& control, const APCheckReportFinder& reports)
    : run_(run), control_(control), reports_(reports)
{
}

void APCheckRun::post()
{
    if (!start())
        return;
    lookUpFiscalPeriod();
    mergePayments();
    // Inside the run's transaction: the payments another run posted are no longer waiting, so a
    // run started again, or on a second station at once, finds nothing left and posts nothing.
    if (!paymentsWaiting())
        run_.runState = RunState::NothingToPost;
    else if (startJournal()) {
        const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
        controlAccounts_ = {std::string(setup.SubcontractsPayable.clip()), std::string(setup.RetentionPayable.clip()),
                            std::string(setup.AccountsPayable.clip())};
        prepareEFTFile(run_);
        postCheckRunPayments();
        if (!stopRequested())
            postHandChecks();
        standOnLastInvoice();
        if (run_.runState < RunState::Stopped) {
            writeCheckLines();
            writeHandCheckLines();
            writeEFTFileStart(run_);
        }
        if (run_.runState < RunState::Stopped) {
            writeDiscountLine();
            writePayableLines();
            writeControlLines();
            close();
        }
    }
    end();
}

// The reset, the run's tables and transaction, and the run log. False: the run ended there
// without RollbackCommit, as a run that cannot start does.
bool APCheckRun::start()
{
    data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    setup.DataIntegrityTests &= run_.module.DITPassMask;
    run_.runState = RunState::Running;
    run_.HaltText = "";
    run_.globals().CONFIRMATIONNO = "";
    discountsTotal_ = Decimal(0);
    run_.module.PreviewMode = run_.globals().DECIMALVARIABLE.value().truncatedTo(0).isZero() ? 0 : 1;
    resetEFTValues(run_);
    if (!takeTablesAndTransaction())
        return false;
    run_.balances.startGathering();
    if (StartRunLog(run_, "Start Accounts Payable Checks Posting") != 0) {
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
bool APCheckRun::takeTablesAndTransaction()
{
    for (const data::TableDef* table : apCheckTables()) {
        if (run_.session.manager(*table).tryOpen() != 0) {
            run_.HaltText = "Access:" + std::string(table->messageName) + ".Usefile() Failed";
            NoExclusiveAccess(run_);
            return false;
        }
    }
    if (run_.session.transactionActive())
        return true;
    if (const int code = run_.session.logout(5, apCheckTables())) {
        run_.HaltText = "Error" + std::to_string(code) + ", LOGOUT failed:";
        NoExclusiveAccess(run_);
        return false;
    }
    ownTransaction_ = true;
    return true;
}

// The chosen period, or the nearest one below it; its label is the run's.
void APCheckRun::lookUpFiscalPeriod()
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
    if (code != 0) {
        logError(run_, "GLFiscal Read Error" + std::to_string(code) + ", APCheckPosting01", "APChecKPosting01");
        return;
    }
    globals.SELECTEDFPLABEL = periods.rec().Label;
    run_.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
}

// The run's one journal: its number stored in SYSTEMS at once, the line ids above the ledger's.
bool APCheckRun::startJournal()
{
    if (const int code = NextJournalNo(run_, journalNo_)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", APCheckPosting36", "APChecKPosting36");
        run_.runState = RunState::Stopped;
        run_.HaltText = "GLTrans Read Error 36.|";
        return false;
    }
    std::int32_t lastRecordId = 0;
    if (const int code = LastGLRecordId(run_, lastRecordId)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", APCheckPosting02", "APChecKPosting02");
        run_.runState = RunState::Stopped;
        run_.HaltText = "GLTrans Read Error 02.|";
        return false;
    }
    run_.GLTransRecordID = lastRecordId;
    lineId_ = lastRecordId;
    lineNo_ = 0;
    run_.JournalNo = Decimal(journalNo_);
    run_.JournalLineNo = Decimal(0);
    PrimeGLTrans(run_);
    run_.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(journalNo_);
    run_.JournalList = std::to_string(journalNo_);
    return true;
}

// Between two payments: a close or quit request asks whether to cancel; Yes stops the run.
bool APCheckRun::stopRequested()
{
    if (run_.runState < RunState::Stopped && control_.stopRequested())
        askCancelPosting(run_, control_);
    return run_.runState >= RunState::Stopped;
}

// SYSTEMS, the distribution accounts, the exceptions window, then the confirmation number and
// the reports.
void APCheckRun::close()
{
    if (const int code = WriteSystemsRecord(run_.session))
        logError(run_, "Systems Write Error" + std::to_string(code) + ", APCheckPosting28", "APChecKPosting28");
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
    run_.runState = RunState::WentThrough;
}

// The check register (SEPARATEPOSTINGREPORTS set) or the combined check posting report, with the
// run's account reconciliation files, which stay in the run frame until the run ends.
void APCheckRun::printReports()
{
    data::Globals& globals = run_.globals();
    const char* procedure = "PrintAPCheckPostingReports";
    if (globals.SEPARATEPOSTINGREPORTS != 0) {
        globals.REPORTFILTER = "POSTING";
        procedure = "PrintAPCkRegisterPost";
    }
    run_.session.rec<data::GLTRANS>().JournalNo = Decimal(journalNo_);
    run_.ReconciliationFiles = std::make_unique<ReconciliationRun>(run_.session, ReconciliationSource::Payables,
                                                                   run_.module.PreviewMode != 0, &run_.files);
    const APCheckReport report = reports_ ? reports_(procedure) : APCheckReport();
    if (!report) {
        logWarning(run_, std::string(procedure) + " did not print: the report is not available.");
        return;
    }
    const PostingStepResult printed =
        report(run_.session, control_.endings().reportOutput(), *run_.ReconciliationFiles);
    if (!printed.failed())
        return;
    Message message;
    message.text = printed.text;
    message.caption = procedure;
    message.icon = MessageIcon::Exclamation;
    run_.session.context().messages().ask(message);
}

// The run's names; the bank row of the run's account back in its buffer for the EFT file's
// completion (the reports may have read others); RollbackCommit.
void APCheckRun::end()
{
    run_.SourceName = "Accounts Payable Check Posting";
    run_.SourceCode = "A/P";
    restoreBankRow(run_);
    checks_.clear();
    printedPayments_.clear();
    foldedPayments_.clear();
    checkPositions_.clear();
    handChecks_.clear();
    const bool preview = run_.module.PreviewMode != 0;
    RollbackCommit(run_, control_.endings());
    if (!preview)
        return;
    // A preview leaves nothing behind: no staged reconciliation file, and no work file with the
    // vendors' bank accounts.
    run_.ReconciliationFiles.reset();
    const PostingStepResult removed = RemoveBankWorkFiles(run_);
    if (removed.failed())
        logError(run_, removed.text);
}

} // namespace corlane::cormisc
