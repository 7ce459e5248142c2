// The general-ledger purge: which lines go into the archive and which stay, the periods locked,
// the balances proved, the day's archive file written after the commit and continued by a second
// purge, and every way the purge can stop leaving the company and its folder as they were.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/StoreConnection.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "cormisc/utilities/purge/PurgeGeneralLedger.h"
#include "cormisc/utilities/purge/PurgeHistory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_general_ledger_test {

// Runs the general-ledger purge on a PurgeCompany whose message port has been told which text to
// expect and which button to press, then compares tables, calendar, audit log and data folder with
// what the purge should leave. Expectations are queued before the run, because the purge asks its
// question while it is still able to undo. Tests of a stopped purge take state() just before the
// run and compare it afterwards. The archive name follows from the fixed clock: 20 December 2027
// gives 122027.
const char* const ArchiveName = "GT122027.arc";

PurgeSettings ledgerSettings(std::uint16_t fpTo = 3)
{
    PurgeSettings settings;
    settings.fileToPurge = "General Ledger";
    settings.fpTo = fpTo;
    return settings;
}

// Module, progress and counters are new on each call, so a second purge of the same company can
// continue only from what the first left in the tables and the folder.
PurgeOutcome runLedgerPurge(PurgeCompany& company, const PurgeSettings& settings)
{
    PurgeGeneralLedger module;
    UtilityProgress progress;
    PurgeCounters counters;
    return runPurgeModule(company.session(), settings, module, progress, counters);
}

// Rows of a query on the archive file, each row's columns joined by "|".
std::vector<std::string> archiveQuery(const std::filesystem::path& file, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Opened read-only, so a missing archive is reported as an error instead of being created
    // empty. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // A query that failed to prepare leaves the statement null; the loop is then skipped and the
    // caller gets no rows.
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite returns a null pointer for a NULL column, which is shown here as empty text.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row += (column == 0 ? "" : "|") + std::string(text == nullptr ? "" : reinterpret_cast<const char*>(text));
        }
        rows.push_back(row);
    }
    // The statement is finalized first, since sqlite3_close refuses to close a connection that
    // still has one open. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Shortens each calendar row to its period and state, such as "2 L". The period is the text before
// the first bar, and the lock is looked for as a whole field between bars, so an L inside a label
// or description does not count. Any status other than L shows as O.
std::vector<std::string> calendar(PurgeCompany& company)
{
    std::vector<std::string> periods;
    for (const std::string& row : company.rows(data::GLFISCAL::def()))
        periods.push_back(row.substr(0, row.find('|')) + " " +
                          (row.find("|L|") != std::string::npos ? "L" : "O"));
    return periods;
}

TEST(PurgeGeneralLedgerTest, PostedLinesUpToTheCutoffGoIntoTheArchiveAndTheirPeriodsLock)
{
    PurgeCompany company;
    // Taken before the purge to show below that the balances stay as they were although the lines
    // behind them leave the journal.
    const std::vector<std::string> balances = company.rows(data::GLBAL::def());
    company.messages().expect("General Ledger Purge and Recalculation has been completed.", "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Committed);

    EXPECT_EQ(company.journalIds(), (std::vector<std::int32_t>{3, 4, 6, 10, 11}));
    std::vector<std::int32_t> archived;
    data::Table<data::GLTARC>& archive = company.session().access<data::GLTARC>();
    archive.setStored();
    while (archive.tryNext() == 0) {
        archived.push_back(archive.rec().RecordID);
        // Each archived row carries the name of the file it belongs to.
        EXPECT_EQ(std::string(archive.rec().ArchiveName.clip()), ArchiveName);
    }
    // Stored order need not be RecordID order, so the ids are sorted before the comparison.
    std::sort(archived.begin(), archived.end());
    EXPECT_EQ(archived, (std::vector<std::int32_t>{1, 2, 5, 7, 8, 9}));
    EXPECT_EQ(calendar(company), (std::vector<std::string>{"1 L", "2 L", "3 L", "4 O"}));
    EXPECT_EQ(company.rows(data::GLBAL::def()), balances);
    EXPECT_EQ(company.auditTexts(),
              (std::vector<std::string>{"G: Purged transactions for all accounts, through fiscal period (3)FEB27,"}));
    // The purge records its pending file work as a PURGEFILE row; an empty table means that work
    // was finished and its row removed.
    EXPECT_TRUE(company.rows(data::PURGEFILE::def()).empty());
}

TEST(PurgeGeneralLedgerTest, TheProgressCountsTheLinesPurgedWhileItRunsAndTheNewFileAfter)
{
    PurgeCompany company;
    company.messages().expect("General Ledger Purge and Recalculation has been completed.", "&OK");
    PurgeGeneralLedger module;
    UtilityProgress progress;
    PurgeCounters counters;
    std::set<std::string> prompts;
    // The listener reads the prompt at every progress report, and the set keeps each different
    // text once. A single entry after the run therefore proves that the prompt did not change
    // between reports; the second prompt appears only once reporting is over.
    progress.setListener([&](double) { prompts.insert(counters.newRecordPrompt); });
    EXPECT_EQ(runPurgeModule(company.session(), ledgerSettings(), module, progress, counters), PurgeOutcome::Committed);
    EXPECT_EQ(prompts, (std::set<std::string>{"Number of Records Purged:"}));
    EXPECT_EQ(counters.newRecordPrompt, "Number of Records in New File:");
}

TEST(PurgeGeneralLedgerTest, NotesAttachmentsAndEntriesWithoutLinesGoWithTheirLines)
{
    PurgeCompany company;
    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Committed);
    std::vector<std::string> notes;
    data::Table<data::NOTES>& rows = company.session().access<data::NOTES>();
    rows.setStored();
    while (rows.tryNext() == 0)
        notes.push_back(std::string(rows.rec().Filename.clip()) + " " + std::string(rows.rec().EntityID.clip()));
    EXPECT_EQ(notes, (std::vector<std::string>{"GLTrans 3", "GLTrnGrp 5"}));
    std::vector<std::int32_t> images;
    data::Table<data::IMAGES>& attachments = company.session().access<data::IMAGES>();
    attachments.setStored();
    while (attachments.tryNext() == 0)
        images.push_back(attachments.rec().NumericID);
    EXPECT_EQ(images, (std::vector<std::int32_t>{10}));
    std::vector<std::int16_t> groups;
    data::Table<data::GLTGRPP>& entries = company.session().access<data::GLTGRPP>();
    entries.setStored();
    while (entries.tryNext() == 0)
        groups.push_back(entries.rec().GroupID);
    EXPECT_EQ(groups, (std::vector<std::int16_t>{2, 3, 5}));
}

TEST(PurgeGeneralLedgerTest, TheArchiveFileHoldsTheLinesWithTheJournalsTypesAndASecondPurgeContinuesIt)
{
    PurgeCompany company;
    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, ledgerSettings(2)), PurgeOutcome::Committed);
    const std::filesystem::path file = company.dataFolder() / ArchiveName;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(archiveQuery(file, "PRAGMA integrity_check"), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(archiveQuery(file, "SELECT RecordID FROM GLTRANS ORDER BY RecordID"),
              (std::vector<std::string>{"1", "2", "8"}));
    EXPECT_EQ(archiveQuery(file, "SELECT type FROM pragma_table_info('GLTRANS') WHERE name IN "
                                 "('SubsidiaryQuantity', 'Amount', 'AccountNumber', 'FiscalPeriod') ORDER BY cid"),
              (std::vector<std::string>{"CHAR(12)", "INTEGER", "INTEGER", "INTEGER"}));
    // Amounts as the company store keeps them: the exact integers of their places, which the
    // archive's column list gives.
    EXPECT_EQ(archiveQuery(file, "SELECT SubsidiaryQuantity, typeof(SubsidiaryQuantity), Amount, typeof(Amount), "
                                 "Description FROM GLTRANS WHERE RecordID = 1"),
              (std::vector<std::string>{"12345|integer|10000|integer|Line 1"}));
    EXPECT_EQ(archiveQuery(file, "SELECT col, type, digits, places FROM corlane_columns WHERE col IN "
                                 "('SubsidiaryQuantity', 'Amount') ORDER BY col"),
              (std::vector<std::string>{"Amount|Decimal|15|2", "SubsidiaryQuantity|Decimal|15|4"}));
    // A NULL amount would be counted here as well, since its typeof is 'null'.
    EXPECT_EQ(archiveQuery(file, "SELECT count(*) FROM GLTRANS WHERE typeof(Amount) <> 'integer'"),
              (std::vector<std::string>{"0"}));

    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, ledgerSettings(3)), PurgeOutcome::Committed);
    EXPECT_EQ(archiveQuery(file, "SELECT RecordID FROM GLTRANS ORDER BY RecordID"),
              (std::vector<std::string>{"1", "2", "5", "7", "8", "9"}));
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / (std::string(ArchiveName) + ".part")));
}

TEST(PurgeGeneralLedgerTest, AnAccountRangeKeepsTheOtherAccountsAndNamesTheRange)
{
    PurgeCompany company;
    PurgeSettings settings = ledgerSettings(2);
    settings.selectAccounts = 1;
    settings.accountFrom = "1000";
    settings.accountTo = "1999";
    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, settings), PurgeOutcome::Committed);
    EXPECT_EQ(company.journalIds().size(), std::size(purgeLines));
    EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{
                                        "G: Purged transactions for accounts 1000 to 1999, through fiscal period "
                                        "(2)JAN27,"}));
    // Two wordings the run above does not reach: a range whose ends are equal is named as one
    // account, and a cut-off at the last period of the calendar, here 4, reads as all fiscal
    // periods.
    EXPECT_EQ(PurgeGeneralLedger::auditTextFor(company.session(), [] {
                  PurgeSettings one = ledgerSettings(4);
                  one.selectAccounts = 1;
                  one.accountFrom = one.accountTo = "2000";
                  return one;
              }()),
              "Purged transactions for account 2000, all fiscal periods,");
}

// 4000 has no line in the start-up period: the range keeps the accounts below and above it, and
// every period up to the cut-off ends locked, also one without a line of the range.
TEST(PurgeGeneralLedgerTest, AnAccountRangePurgesOnlyItsAccountsAndLocksEveryPeriodUpToTheCutoff)
{
    PurgeCompany company;
    PurgeSettings settings = ledgerSettings();
    settings.selectAccounts = 1;
    settings.accountFrom = "3000";
    settings.accountTo = "4999";
    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, settings), PurgeOutcome::Committed);
    EXPECT_EQ(company.journalIds(), (std::vector<std::int32_t>{1, 3, 4, 5, 6, 7, 8, 10, 11}));
    EXPECT_EQ(calendar(company), (std::vector<std::string>{"1 L", "2 L", "3 L", "4 O"}));
}

// An account whose first period opens with a balance carried in from before the ledger: the
// running balances stand above the journal's sums by that much in every period.
TEST(PurgeGeneralLedgerTest, ARunningBalanceCarriedIntoTheFirstPeriodAgreesWithTheJournal)
{
    PurgeCompany company;
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    for (int period = 1; period <= 4; ++period) {
        balances.clear();
        balances.rec().AccountNumber = "2000";
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
        // The fetch finds the row by the account and period just set, so that the update below
        // changes a stored row.
        ASSERT_EQ(balances.fetch(data::GLBAL::KeyAccountFP), 0);
        // Only RunningBalance is raised; Balance stays equal to the period's lines. For account
        // 2000 the running figures go from 10.00, 115.00, 215.00 and 222.00 to 60.00, 165.00,
        // 265.00 and 272.00, and the purge must accept a difference that is the same in every
        // period.
        balances.rec().RunningBalance = balances.rec().RunningBalance + *Decimal::parse("50.00");
        ASSERT_EQ(balances.update(), 0);
    }
    company.messages().expect("General Ledger Purge and Recalculation has been completed.", "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Committed);
    EXPECT_EQ(company.journalIds(), (std::vector<std::int32_t>{3, 4, 6, 10, 11}));
}

TEST(PurgeGeneralLedgerTest, UndoLeavesEveryTableAndTheFolderAsTheyWere)
{
    PurgeCompany company;
    const auto before = company.state();
    // The completion message is also the last chance to turn back: answering it with Undo must
    // roll back all the row changes, and no archive file may have been written by then.
    company.messages().expect("has been completed.", "&Undo");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Undone);
    EXPECT_EQ(company.state(), before);
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / ArchiveName));
}

TEST(PurgeGeneralLedgerTest, ABalanceOutOfStepWithTheJournalFailsThePurgeWithNothingChanged)
{
    PurgeCompany company;
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = "2000";
    balances.rec().FiscalPeriod = 4;
    ASSERT_EQ(balances.fetch(data::GLBAL::KeyAccountFP), 0);
    balances.rec().Balance = *Decimal::parse("7.01");
    ASSERT_EQ(balances.update(), 0);
    // Taken after the balance was altered, since a failed purge must leave the wrong balance in
    // place too.
    const auto before = company.state();
    company.messages().expect("Account Balances at the end of the purge do not", "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Failed);
    EXPECT_EQ(company.state(), before);
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / ArchiveName));
}

TEST(PurgeGeneralLedgerTest, AMissingBalanceRowFailsThePurgeAsWell)
{
    PurgeCompany company;
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = "1000";
    // Account 1000 has no line in JAN27, so the removed row held zero. A missing row must still
    // count as a disagreement and not pass as a zero balance.
    balances.rec().FiscalPeriod = 2;
    ASSERT_EQ(balances.fetch(data::GLBAL::KeyAccountFP), 0);
    ASSERT_EQ(balances.remove(), 0);
    const auto before = company.state();
    company.messages().expect("Account Balances at the end of the purge do not", "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Failed);
    EXPECT_EQ(company.state(), before);
}

TEST(PurgeGeneralLedgerTest, ALockedPeriodKeepsItsStoredChangeAndItsLinesStillGo)
{
    PurgeCompany company;
    data::Table<data::GLFISCAL>& calendarRows = company.session().access<data::GLFISCAL>();
    calendarRows.clear();
    calendarRows.rec().FiscalPeriod = 2;
    ASSERT_EQ(calendarRows.fetch(data::GLFISCAL::KeyFiscalPeriodDown), 0);
    calendarRows.rec().Status = "L";
    ASSERT_EQ(calendarRows.update(), 0);
    // A line added to the locked period after its balance was struck does not count: summed, it
    // would put the balances out of step.
    company.addLine({20, "2000", 2, "3.00", "D", 1, "", "", 5});
    company.messages().expect("has been completed.", "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Committed);
    EXPECT_EQ(company.journalIds(), (std::vector<std::int32_t>{3, 4, 6, 10, 11}));
}

TEST(PurgeGeneralLedgerTest, AFailedRowOperationAtAnyStepUndoesThePurgeNamingTheStep)
{
    const struct {
        data::FaultOperation operation;
        const char* table;
        // Which operation of that kind on that table is to fail, counted from 1. Six lines go, so
        // the third insert and the fourth delete strike with part of the work already done.
        int nth;
        const char* step;
        bool afterQuestion; // the fault strikes once the user has answered "&OK"
    } cases[] = {
        {data::FaultOperation::Insert, "GLTARC", 3, " Adding GLTArc", false},
        {data::FaultOperation::Delete, "NOTES", 1, " Deleting Notes", false},
        {data::FaultOperation::Delete, "IMAGES", 1, " Deleting Images", false},
        {data::FaultOperation::Delete, "GLTRANS", 4, " Deleting GLTrans", false},
        {data::FaultOperation::Delete, "NOTES", 2, " Deleting Notes", false},
        {data::FaultOperation::Delete, "GLTGRPP", 2, " Deleting GLTGrpP", false},
        {data::FaultOperation::Update, "GLFISCAL", 2, " Adding GLFiscal", false},
        {data::FaultOperation::Insert, "PURGEFILE", 1, " Adding PurgeFile", true},
        {data::FaultOperation::Insert, "POSTLOG", 1, " Adding PostLog", true},
        {data::FaultOperation::Commit, "", 1, " Committing", true},
    };
    for (const auto& c : cases) {
        PurgeCompany company;
        const auto before = company.state();
        // Expectations are queued in the order the messages appear: the completion question first,
        // where the purge gets that far, then the failure.
        if (c.afterQuestion)
            company.messages().expect("has been completed.", "&OK");
        company.messages().expect(c.step, "&OK");
        data::Fault fault{data::FaultAction::Fail, c.operation, c.table, {}, c.nth};
        // A commit concerns a store and not a table, so this fault is aimed by store and its table
        // name stays empty.
        if (c.operation == data::FaultOperation::Commit)
            fault.store = data::Store::Company;
        data::armFault(fault);
        const PurgeOutcome outcome = runLedgerPurge(company, ledgerSettings());
        // Read before the fault is disarmed, and disarmed before the next case fills a new company
        // with inserts of its own.
        const bool struck = data::faultStruck();
        data::disarmFault();
        // Without this check, a purge that failed for some other reason could pass for one stopped
        // by the fault.
        EXPECT_TRUE(struck) << c.step << " " << c.table;
        EXPECT_EQ(outcome, PurgeOutcome::Failed) << c.step << " " << c.table;
        EXPECT_EQ(company.state(), before) << c.step << " " << c.table;
        // This holds for the failed commit too: the archive file may appear only once the rows are
        // committed.
        EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / ArchiveName)) << c.step;
    }
}

// Among many lines that go, removed many to a statement, the one line the store refuses to
// remove is named as when each line went alone, and the purge is undone.
TEST(PurgeGeneralLedgerTest, ALineTheStoreRefusesToRemoveAmongManyIsNamedAndThePurgeIsUndone)
{
    PurgeCompany company;
    // Lines that cancel out in their account and period, so the balances still agree.
    for (std::int32_t id = 100; id < 350; ++id)
        company.addLine({id, "2000", 2, "1.00", id % 2 == 0 ? "D" : "C", 1, "", "", 6});
    const auto before = company.state();
    const std::string refusal = "the line stays";
    {
        data::StoreConnection& store = company.company.company().store(data::Store::Company);
        // The store's mutex is held for the direct statement only; the enclosing block releases it
        // before the purge starts.
        std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute(("CREATE TRIGGER refuse_line BEFORE DELETE ON \"GLTRANS\" WHEN OLD.\"RecordID\" = 230 "
                                 "BEGIN SELECT RAISE(ABORT, '" + refusal + "'); END")
                                    .c_str(),
                                errorText),
                  0)
            << errorText;
    }
    company.messages().expect(refusal, "&OK");
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Failed);
    const std::vector<Message>& told = company.messages().shown();
    // Stops the test here if no message was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().text.find(" Deleting GLTrans|Reference # 230|"), std::string::npos) << told.back().text;
    EXPECT_EQ(company.state(), before);
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / ArchiveName));
}

TEST(PurgeGeneralLedgerTest, TablesThatAnotherStationHoldsStopThePurgeWithTheLockMessage)
{
    PurgeCompany company;
    const auto before = company.state();
    std::unique_ptr<data::Session> other = company.company.newSession();
    // The second session opens a transaction on GLTRANS and keeps it open while the purge runs, as
    // another station would.
    ASSERT_EQ(other->logout(0, {&data::GLTRANS::def()}), 0);
    company.messages().expect("Corlane could not gain exclusive access to the files necessary", "&OK");
    // Refused is distinct from Failed: the purge could not get hold of its tables, so there was no
    // change to undo.
    EXPECT_EQ(runLedgerPurge(company, ledgerSettings()), PurgeOutcome::Refused);
    // The other session lets go of GLTRANS before state() reads the tables.
    other->rollback();
    EXPECT_EQ(company.state(), before);
}

TEST(PurgeFileStepsTest, ArchiveWorkLeftByAStoppedPurgeIsFinishedAndNeverLosesArchivedLines)
{
    PurgeCompany company;
    company.messages().expect("has been completed.", "&OK");
    ASSERT_EQ(runLedgerPurge(company, ledgerSettings(2)), PurgeOutcome::Committed);
    const std::filesystem::path file = company.dataFolder() / ArchiveName;
    // A purge that committed its rows and its step but stopped before writing the file.
    std::filesystem::remove(file);
    // Puts back only the pending step, in a transaction of its own. The archived rows are already
    // in GLTARC from the purge above.
    ASSERT_EQ(company.session().logout(1, {&data::PURGEFILE::def()}), 0);
    ASSERT_TRUE(recordJournalArchiveStep(company.session(), ArchiveName));
    ASSERT_EQ(company.session().commit(), 0);
    EXPECT_TRUE(finishPurgeFileSteps(company.session()).empty());
    EXPECT_EQ(archiveQuery(file, "SELECT RecordID FROM GLTRANS ORDER BY RecordID"),
              (std::vector<std::string>{"1", "2", "8"}));
    EXPECT_TRUE(company.rows(data::PURGEFILE::def()).empty());
    // A line an earlier archive holds that the table no longer does stays in the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO GLTRANS (RecordID) VALUES (77)", nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is closed before the archive is written again, so that this handle does not
    // hold the file.
    sqlite3_close(db);
    EXPECT_EQ(writeJournalArchive(company.session(), company.dataFolder(), ArchiveName), "");
    // RecordID is ordered as a number; as text, 77 would come before 8.
    EXPECT_EQ(archiveQuery(file, "SELECT RecordID FROM GLTRANS ORDER BY RecordID"),
              (std::vector<std::string>{"1", "2", "8", "77"}));
}

TEST(PurgeGeneralLedgerTest, TheArchiveIsNamedForTheDay)
{
    // Month, day and the last two digits of the year, each padded to two places: 15 March 2024
    // gives 031524.
    EXPECT_EQ(journalArchiveName(makeDate(3, 15, 2024)), "GT031524.arc");
    EXPECT_EQ(journalArchiveName(makeDate(12, 1, 2027)), "GT120127.arc");
}

} // namespace purge_general_ledger_test
} // namespace corlane::cormisc::testing
