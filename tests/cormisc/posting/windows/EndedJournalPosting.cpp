/*
 * Builds a source routine that takes a small journal through the posting primitives, from locking
 * the tables to the closing commit or rollback. endedJournalPosting wraps the journal in a
 * callable; when that is called, post opens the transaction and the run log, checks the company's
 * records and has writeLines write the lines. The steps share the PostingRun, whose runState and
 * HaltText carry the outcome to RollbackCommit. The confirmation number must be drawn before the
 * report, because the PDF's name is made from it.
 */
#include "EndedJournalPosting.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"

#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {

namespace {

// line refers to the session's own GLTRANS buffer, so what is set here is what the primitives
// post, and LineNo and RecordID build on the values left by the pass before.
void writeLines(PostingRun& run, const std::vector<TestJournalLine>& lines)
{
    StartTestJournal(run);
    PrimeGLTrans(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (const TestJournalLine& wanted : lines) {
        run.CurrentAccount = wanted.account;
        run.AccountLabel = "Journal Line";
        ValidateAccount(run);
        // Read back from the run, not from wanted: the account that validation leaves there is the
        // one posted.
        line.AccountNumber = run.CurrentAccount;
        line.CreditDebit = wanted.creditDebit;
        line.Amount = Decimal::parse(wanted.amount).value();
        line.FiscalPeriod = Decimal(wanted.fiscalPeriod);
        line.JournalID = "G/J";
        line.Description = wanted.description;
        line.PostingDate = run.today();
        line.RecordID += wanted.recordIdStep;
        line.LineNo = line.LineNo + Decimal(1);
        if (PostAndCountGLTransLine(run) != 0)
            logError(run, "Error Inserting GLTrans record, EndedJournalPosting01", "EndedJournalPosting01");
    }
    if (!run.OutOfBalance.value().isZero())
        OutOfBalanceAdjustment(run);
    if (StoreTestJournalNumber(run) != 0)
        logError(run, "Systems Write Error, EndedJournalPosting02", "EndedJournalPosting02");
}

// The run's posting report, a page of one line, as a report of the run would write it.
void writeReportPdf(PostingRun& run)
{
    report::ReportBuilder builder;
    builder.detail("LINE", 300).caption("General Ledger Posting Journal", {0, 0, 7000, 300}).fontSize(14);
    report::Report page = builder.build();
    page.print("LINE");
    page.endReport();
    const std::filesystem::path file = postingReportPdf(run.globals().PDFPATH.str(), run.globals().CONFIRMATIONNO, 1);
    EXPECT_TRUE(report::writeReportPdf(page.pages(), file)) << file;
}

void post(PostingRun& run, RunControl& control, const EndedJournal& journal)
{
    run.HaltText = "";
    run.runState = RunState::Running;
    run.PostingPeriod = static_cast<std::uint16_t>(run.globals().SELECTEDFISCALPERIOD);
    // A code other than 0 means that no transaction was opened, so this way out skips
    // RollbackCommit.
    if (const int code = run.session.logout(5, {&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                                                &data::JCHEADER::def(), &data::JCCOST::def(),
                                                &data::POSTLOG::def()})) {
        run.HaltText = "Error" + std::to_string(code) + ", LOGOUT failed";
        NoExclusiveAccess(run);
        return;
    }
    // The transaction is open from here on. This early return does not reach RollbackCommit and
    // has to roll back itself.
    if (StartRunLog(run, "Start Ended Journal Posting") != 0) {
        run.session.rollback();
        return;
    }
    if (ReadSystemsRecord(run.session) != 0)
        run.runState = RunState::Stopped;
    else
        TestMissingAccounts(run);
    // Asked anew because the account test may have stopped the run as well.
    if (run.runState == RunState::Running) {
        writeLines(run, journal.lines);
        for (const std::string& error : journal.errors)
            logError(run, error);
        for (const std::string& warning : journal.warnings)
            logWarning(run, warning);
        if (journal.whileHeld)
            journal.whileHeld(run);
        // Asked after whileHeld, so that a stop requested from inside that hook still counts.
        if (control.stopRequested()) {
            run.HaltText = "Stopped at the user's request.";
            run.runState = RunState::Stopped;
        } else {
            // Logged errors do not matter here: the run counts as gone through, and the questions
            // about them are left to RollbackCommit.
            run.runState = RunState::WentThrough;
            NewConfirmationNo(run);
            writeReportPdf(run);
        }
    }
    run.SourceName = "General Ledger posting";
    run.SourceCode = "G/J";
    RollbackCommit(run, control.endings());
}

} // namespace

PostingSourceRoutine endedJournalPosting(EndedJournal journal)
{
    // The lambda owns the journal and passes it on as const, so the routine can be called again
    // with the same lines.
    return [journal = std::move(journal)](PostingRun& run, RunControl& control) { post(run, control, journal); };
}

} // namespace corlane::cormisc::testing
