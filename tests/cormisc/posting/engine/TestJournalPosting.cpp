/*
 * Posts a list of journal lines to the general ledger inside one transaction and then commits or
 * rolls back as the caller chooses. Control passes from the transaction's start through the run
 * log, the SYSTEMS read and the account check to the lines, and ends in a closing log line. The
 * steps share the PostingRun and the session's record buffers, and runState decides how far a run
 * gets. A failed transaction start or run log returns early, without a closing line.
 */
#include "TestJournalPosting.h"

#include "cordata/Transaction.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc::testing {

namespace {

constexpr std::string_view SourceName = "Test Journal posting";

// A line that fails to insert is logged and the loop goes on with the next one.
void writeLines(PostingRun& run, const std::vector<TestJournalLine>& lines)
{
    StartTestJournal(run);
    PrimeGLTrans(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (const TestJournalLine& wanted : lines) {
        run.CurrentAccount = wanted.account;
        run.AccountLabel = "Journal Line";
        ValidateAccount(run);
        line.AccountNumber = run.CurrentAccount;
        line.CreditDebit = wanted.creditDebit;
        line.Amount = Decimal::parse(wanted.amount).value();
        line.FiscalPeriod = Decimal(wanted.fiscalPeriod);
        line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
        line.JournalID = "G/J";
        line.Description = wanted.description;
        line.TransDate = run.module.EFFECTIVEDATE;
        line.PostingDate = run.today();
        line.PostingTime = run.now();
        line.Posted = 2;
        line.ClearedStatus = "N";
        line.SubsidiaryID = "N";
        // The step is added to the id already in the buffer: with 10 there, a step of 2 gives 12
        // and a step of 0 keeps 10.
        line.RecordID += wanted.recordIdStep;
        line.LineNo = line.LineNo + Decimal(1);
        if (PostAndCountGLTransLine(run) != 0)
            logError(run, "Error Inserting GLTrans record, TestJournalPosting01");
    }
    if (!run.OutOfBalance.value().isZero())
        OutOfBalanceAdjustment(run);
    DistributeAccount(run);
    if (StoreTestJournalNumber(run) != 0)
        logError(run, "Systems Write Error, TestJournalPosting02");
}

// The end of the run in place of the end-of-run dialog: commit or roll back, then the closing
// line, which stays whichever way the run ended.
void endRun(PostingRun& run, data::Transaction& transaction, RunEnding ending)
{
    data::Globals& globals = run.globals();
    // Set before the outcome is known, so that only a successful commit changes it.
    globals.POSTTYPE = PostType::NotCommitted;
    std::string closing = std::string(SourceName) + " Process was halted";
    if (run.runState == RunState::WentThrough && ending == RunEnding::Finish) {
        if (transaction.commit() == 0) {
            globals.POSTTYPE = PostType::Committed;
            closing = std::string(SourceName) + " Completed";
        } else {
            closing = std::string(SourceName) + " Aborted";
        }
    } else {
        // A run that did not go through keeps the "halted" text; one that did, but was not to
        // finish, reads "Aborted".
        transaction.rollback();
        if (run.runState == RunState::WentThrough)
            closing = std::string(SourceName) + " Aborted";
    }
    // Written after the commit or rollback, so undoing the ledger work cannot take this row with
    // it.
    data::Table<data::CONVERTLOG>& log = run.session.access<data::CONVERTLOG>();
    log.clear();
    log.rec().Error = closing;
    ++run.LogErrorCount;
    LogFinalLine(run);
    if (log.tryPrimeAutoInc() == 0)
        log.tryInsert();
}

} // namespace

// Both reads come before the first assignment, so an error code returned here leaves the run's
// journal fields as they were.
int StartTestJournal(PostingRun& run)
{
    std::int64_t journalNo = 0;
    if (const int code = NextJournalNo(run, journalNo))
        return code;
    std::int32_t lastRecordId = 0;
    if (const int code = LastGLRecordId(run, lastRecordId))
        return code;
    run.JournalNo = Decimal(journalNo);
    run.JournalList = std::to_string(journalNo);
    run.GLTransRecordID = lastRecordId;
    run.JournalLineNo = Decimal(0);
    return 0;
}

// Changes one field of the SYSTEMS buffer and writes the record, so the buffer must already hold
// the stored row.
int StoreTestJournalNumber(PostingRun& run)
{
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(run.JournalNo.value().toInt());
    return WriteSystemsRecord(run.session);
}

void TestJournalPosting(PostingRun& run, const std::vector<TestJournalLine>& lines, RunEnding ending)
{
    run.HaltText = "";
    run.runState = RunState::Running;
    run.PostingPeriod = static_cast<std::uint16_t>(run.globals().SELECTEDFISCALPERIOD);

    data::Transaction transaction(run.session);
    if (const int code = transaction.begin(5, {&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                                               &data::JCHEADER::def(), &data::JCCOST::def()})) {
        // A code of 5 gives "Error5, LOGOUT failed".
        run.HaltText = "Error" + std::to_string(code) + ", LOGOUT failed";
        NoExclusiveAccess(run);
        return;
    }
    // A log that cannot be emptied ends the run; the transaction object rolls back.
    if (StartRunLog(run, "Start Test Journal Posting") != 0)
        return;
    if (const int code = ReadSystemsRecord(run.session)) {
        // Stopped skips the lines, yet endRun still rolls back and logs the closing line.
        run.HaltText = "Systems Read Error" + std::to_string(code);
        run.runState = RunState::Stopped;
    } else {
        TestMissingAccounts(run);
    }
    if (run.runState == RunState::Running) {
        writeLines(run, lines);
        run.runState = RunState::WentThrough;
    }
    run.SourceName = SourceName;
    run.SourceCode = "T/J";
    endRun(run, transaction, ending);
}

} // namespace corlane::cormisc::testing
