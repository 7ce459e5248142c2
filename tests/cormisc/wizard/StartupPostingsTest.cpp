// The start-up postings: the rows of batch 99 each one hands the posting engine, the engine
// called with the raised posting type, and the batch gone afterwards, its rows kept only by a
// committed run; a batch that cannot be written whole is not written or posted at all.

#include "cormisc/wizard/StartupPostings.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace startup_postings_test {

// A row as the tests compare it: "4000 S/J C 250.00".
std::string rowText(const data::GLTRANSB::Record& row)
{
    // Only the account number is clipped. The amount has two decimals even when it is zero, so
    // that an offset of nothing reads "0.00".
    return clip(row.AccountNumber.str()) + " " + row.JournalID.str() + " " + row.CreditDebit.str() + " " +
           row.Amount.toString(2);
}

// Copies the table's rows in record id order, which the expected lists and the indexes in the
// tests depend on. It reads the whole table without looking at the batch, so a row left over from
// elsewhere would show up as well.
std::vector<data::GLTRANSB::Record> batchRows(WizardCompany& company)
{
    std::vector<data::GLTRANSB::Record> rows;
    data::Table<data::GLTRANSB>& table = company.session().access<data::GLTRANSB>();
    EXPECT_EQ(table.setFirst(data::GLTRANSB::KeyRecordID), 0);
    while (table.tryNext() == 0)
        rows.push_back(table.rec());
    return rows;
}

// Counts a table's records whatever batch they belong to, so a zero means the posting left nothing
// at all behind.
std::int64_t rowsOf(WizardCompany& company, const data::TableDef& table)
{
    return company.session().manager(table).records();
}

// What the engine was handed, and the answer it gives (99 committed, 0 undone).
struct FakeEngine {
    // Held by reference, so the company has to outlive the engine.
    WizardCompany& company;
    std::uint8_t answer = 99;
    int calls = 0;
    std::uint8_t postType = 0;
    std::vector<std::int32_t> tags;
    std::vector<std::string> rows;
    data::GLTRANSGROUP::Record group;
    // Counted during the call, because the batch row is gone again by the time a test can look.
    std::int64_t apBatches = 0;

    // Gives the callable that stands in for the posting engine. It copies the tags, rows and group
    // while it runs, since the batch is removed after the engine returns. The lambda captures this
    // object's address, so the FakeEngine must stay alive and in place until the posting is over.
    StartupPostingCall call()
    {
        return [this] {
            ++calls;
            data::Globals& globals = company.session().globals();
            // POSTTYPE carries the request in and the answer out, so the requested type has to be
            // saved before the answer overwrites it at the end.
            postType = globals.POSTTYPE;
            // The queue is numbered from 1, and a get that succeeds leaves the entry in the
            // queue's buffer.
            for (std::size_t at = 1; at <= globals.TAGQUE.records(); ++at)
                if (globals.TAGQUE.get(at) == 0)
                    tags.push_back(globals.TAGQUE.buffer.id);
            for (const data::GLTRANSB::Record& row : batchRows(company))
                rows.push_back(rowText(row));
            data::Table<data::GLTRANSGROUP>& groups = company.session().access<data::GLTRANSGROUP>();
            // Takes the first group only. If none was written, the group keeps its empty record
            // and the tests' checks of batch id and totals fail.
            if (groups.setFirst(data::GLTRANSGROUP::KeyGroupID) == 0 && groups.tryNext() == 0)
                group = groups.rec();
            apBatches = rowsOf(company, data::APBATCH::def());
            globals.POSTTYPE = answer;
        };
    }
};

class StartupPostingsTest : public ::testing::Test {
protected:
    StartupPostingsTest()
    {
        // The company already has its SYSTEMS record, so it is read first and then updated.
        data::Table<data::SYSTEMS>& setup = company.session().access<data::SYSTEMS>();
        EXPECT_EQ(setup.setStored(), 0);
        EXPECT_EQ(setup.tryNext(), 0);
        // The accounts the expected rows name: changes in billed amounts go to 4000 and in
        // received amounts to 1200, while 3900 must be left out of the beginning balances.
        setup.rec().JobIncome = "4000";
        setup.rec().AccountsReceivableTrade = "1200";
        setup.rec().CurrentEarnings = "3900";
        setup.rec().CurrentFiscalPeriod = Decimal(1);
        EXPECT_EQ(setup.tryUpdate(), 0);
        // The row for current period 1, set just above. Its label "START" is what the tests expect
        // to find in the posting group.
        company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
            period.FiscalPeriod = 1;
            period.Label = "START";
            period.Status = "O";
        });
    }

    // Must stay ahead of the engine: members are initialised in the order they are declared, and
    // the engine binds a reference to the company.
    WizardCompany company;
    FakeEngine engine{company};
};

struct JobAmountCase {
    const char* name;
    JobAmountQueue queue;
    std::vector<std::string> rows;
    const char* debits;
    const char* credits;
};

// Amounts go in as old then new, first billed and then received. The received pair defaults to
// zero on both sides, which counts as no change and makes no row.
JobAmountEntry jobEntry(const char* job, const char* oldBilled, const char* newBilled, const char* oldReceived = "0",
                        const char* newReceived = "0")
{
    return {job, wizardMoney(oldBilled), wizardMoney(newBilled), wizardMoney(oldReceived), wizardMoney(newReceived)};
}

class StartupJobAmountsTest : public StartupPostingsTest, public ::testing::WithParamInterface<JobAmountCase> {};

TEST_P(StartupJobAmountsTest, PostsEachChangeAndItsOffset)
{
    const JobAmountCase& c = GetParam();
    // A copy, because a committed run empties the queue it is given and the test parameter is
    // const.
    JobAmountQueue queue = c.queue;
    ASSERT_TRUE(PostStartupJobAmounts(company.session(), queue, engine.call()));
    EXPECT_EQ(engine.calls, 1);
    EXPECT_EQ(engine.postType, 24);
    EXPECT_EQ(engine.tags, std::vector<std::int32_t>{99});
    EXPECT_EQ(engine.rows, c.rows);
    EXPECT_EQ(engine.group.BatchID, "99");
    EXPECT_EQ(engine.group.FPLabel, "START");
    EXPECT_EQ(engine.group.Debits, wizardMoney(c.debits));
    EXPECT_EQ(engine.group.Credits, wizardMoney(c.credits));
    EXPECT_TRUE(queue.empty()); // committed
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, StartupJobAmountsTest,
    ::testing::Values(
        JobAmountCase{"BilledRaised", {jobEntry("100", "1000.00", "1250.00")},
                      {"4000 S/J C 250.00", "4000 S/J D 250.00"}, "250.00", "250.00"},
        JobAmountCase{"BilledLowered", {jobEntry("100", "800.00", "500.00")},
                      {"4000 S/J D 300.00", "4000 S/J C 300.00"}, "300.00", "300.00"},
        JobAmountCase{"ReceivedRaised", {jobEntry("100", "0", "0", "40.00", "90.00")},
                      {"1200 C/R C 50.00", "1200 C/R D 50.00"}, "50.00", "50.00"},
        JobAmountCase{"ChangesThatCancel", {jobEntry("100", "0", "75.00"), jobEntry("200", "75.00", "0")},
                      {"4000 S/J C 75.00", "4000 S/J D 75.00", "4000 S/J D 0.00"}, "75.00", "75.00"}),
    [](const ::testing::TestParamInfo<JobAmountCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StartupPostingsTest, AnUndoneRunLeavesNoBatchAndKeepsTheEntries)
{
    JobAmountQueue queue = {jobEntry("100", "1000.00", "1250.00")};
    engine.answer = 0;
    // The result is true even though the engine undid its work: it tells that the batch was
    // written and handed over, not that it was committed. The queue shows the difference, being
    // emptied only after a commit.
    ASSERT_TRUE(PostStartupJobAmounts(company.session(), queue, engine.call()));
    // Undone: nothing of the batch is left, and the entered figures wait for another attempt.
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].newBilled, wizardMoney("1250.00"));
    EXPECT_EQ(rowsOf(company, data::GLTRANSB::def()), 0);
    EXPECT_EQ(rowsOf(company, data::GLTRANSGROUP::def()), 0);
    EXPECT_EQ(rowsOf(company, data::GLBATCH::def()), 0);
    EXPECT_EQ(company.session().globals().REPORTFILTER, "wizard job stuff");
}

TEST_F(StartupPostingsTest, JobRowsNameTheJob)
{
    JobAmountQueue queue = {jobEntry("100", "1000.00", "1250.00")};
    // The fields are checked inside the engine call, while the batch is sure to exist. A failing
    // ASSERT leaves only this lambda, so the posting would carry on with POSTTYPE not yet set to
    // 99.
    StartupPostingCall look = [&] {
        const std::vector<data::GLTRANSB::Record> rows = batchRows(company);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].SubsidiaryID, "J");
        // The job id "100" filled with zeros at its end to 13 characters, while JobID keeps it as
        // entered.
        EXPECT_EQ(rows[0].SubsidiaryCode, "1000000000000");
        EXPECT_EQ(rows[0].JobID, "100");
        EXPECT_EQ(rows[0].SubsidiaryType, "Job");
        EXPECT_EQ(rows[0].Description, "Startup Value from Wizard");
        // The offset belongs to no job: its subsidiary is "N" and its job id empty, so it changes
        // the account without touching a job.
        EXPECT_EQ(rows[1].SubsidiaryID, "N");
        EXPECT_EQ(rows[1].JobID, "");
        EXPECT_EQ(rows[1].Description, "Startup Values from Wizard (Offset)");
        company.session().globals().POSTTYPE = 99;
    };
    ASSERT_TRUE(PostStartupJobAmounts(company.session(), queue, look));
    // Committed: the group and the batch row go, the rows the engine posted stay.
    EXPECT_EQ(rowsOf(company, data::GLTRANSGROUP::def()), 0);
    EXPECT_EQ(rowsOf(company, data::GLBATCH::def()), 0);
}

TEST_F(StartupPostingsTest, ABatchThatCannotBeWrittenWholeIsNeitherKeptNorPosted)
{
    JobAmountQueue queue = {jobEntry("100", "1000.00", "1250.00")};
    company.messages().expect(" Error Inserting GLTransB Record", "OK");
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "GLTRANSB", {}, 2});
    const bool posted = PostStartupJobAmounts(company.session(), queue, engine.call());
    // Disarmed before the checks, so that a failing one cannot leave the fault armed for later
    // tests.
    data::disarmFault();
    EXPECT_FALSE(posted);
    // The engine must not run on part of a batch. The group, the batch row and any detail row
    // already in are undone, and the entry stays queued for another attempt.
    EXPECT_EQ(engine.calls, 0);
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(rowsOf(company, data::GLTRANSB::def()), 0);
    EXPECT_EQ(rowsOf(company, data::GLTRANSGROUP::def()), 0);
    EXPECT_EQ(rowsOf(company, data::GLBATCH::def()), 0);
    EXPECT_EQ(queue.size(), 1u);
}

TEST_F(StartupPostingsTest, StopsWhenAnotherStationHoldsTheBatchTables)
{
    JobAmountQueue queue = {jobEntry("100", "1000.00", "1250.00")};
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Holding GLBATCH alone is enough to stop the posting, although the message names all three
    // batch tables.
    ASSERT_EQ(other->logout(0, {&data::GLBATCH::def()}), 0);
    company.messages().expect("Another station is using the GLTransB, GLTransGroup and GLBatch tables.", "OK");
    EXPECT_FALSE(PostStartupJobAmounts(company.session(), queue, engine.call()));
    other->rollback();
    EXPECT_EQ(engine.calls, 0);
}

void addBudgetLine(WizardCompany& company, const char* cost, const char* newCost, const char* units,
                   const char* newUnits, const char* code = "01100")
{
    // One more than the number of lines present, which is unique as long as a test only adds
    // lines.
    const auto id = static_cast<std::int32_t>(rowsOf(company, data::JCCOST::def()) + 1);
    company.add<data::JCCOST>([&](data::JCCOST::Record& line) {
        line.PrimaryRecordID = id;
        // The job and the code each fill a column of ten characters, followed by the type: "100
        // 01100     M". The job cost test expects the same text again as the posted row's
        // SubsidiaryCode.
        line.RecordID = left("100", 10) + left(code, 10) + "M";
        line.JobID = "100";
        line.CostCode = code;
        line.CostType = "M";
        line.EntryMask = "01100M";
        line.UnitName = "Each";
        line.ControlAccount = "1400";
        line.CostToDate = wizardMoney(cost);
        line.NewCostToDate = wizardMoney(newCost);
        line.UnitsToDate = wizardMoney(units);
        line.NewUnitsToDate = wizardMoney(newUnits);
    });
}

TEST_F(StartupPostingsTest, JobCostsPostTheChangedLinesWithTheirUnits)
{
    // Cost rises from 100.00 to 350.00 and units from 1 to 3.5, which gives a debit of 250.00 with
    // 2.50 units. The unchanged line below makes no row, so only this one and its offset are
    // expected.
    addBudgetLine(company, "100.00", "350.00", "1", "3.5");
    addBudgetLine(company, "20.00", "20.00", "4", "4", "01200"); // unchanged
    std::vector<data::GLTRANSB::Record> rows;
    ASSERT_TRUE(PostStartupJobCosts(company.session(), [&] {
        rows = batchRows(company);
        company.session().globals().POSTTYPE = 99;
    }));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rowText(rows[0]), "1400 G/J D 250.00");
    EXPECT_EQ(rows[0].SubsidiaryQuantity, wizardMoney("2.50"));
    EXPECT_EQ(rows[0].CodeTypeGroup, "01100M");
    EXPECT_EQ(rows[0].SubsidiaryUnit, "Each");
    EXPECT_EQ(rows[0].SubsidiaryCode, "100       01100     M");
    // The offset credits the same control account, 1400, and carries no units.
    EXPECT_EQ(rowText(rows[1]), "1400 G/J C 250.00");
    EXPECT_EQ(rows[1].Description, "Startup Cost from Wizard (Offset)");
    EXPECT_EQ(rows[1].SubsidiaryQuantity, Decimal());
}

TEST_F(StartupPostingsTest, UnitsWithoutACostChangeGiveAZeroCreditOfTheUnitsTakenOff)
{
    addBudgetLine(company, "100.00", "100.00", "5", "3");
    std::vector<data::GLTRANSB::Record> rows;
    ASSERT_TRUE(PostStartupJobCosts(company.session(), [&] { rows = batchRows(company); }));
    ASSERT_FALSE(rows.empty());
    // Units fall from 5 to 3 with no change in cost. The credit side shows that they are taken
    // off, so the quantity itself is a positive 2.00 and the amount 0.00.
    EXPECT_EQ(rowText(rows[0]), "1400 G/J C 0.00");
    EXPECT_EQ(rows[0].SubsidiaryQuantity, wizardMoney("2.00"));
}

TEST_F(StartupPostingsTest, ResettingTheJobCostEntriesPutsThePostedFiguresBack)
{
    addBudgetLine(company, "100.00", "350.00", "1", "3.5");
    // The reset copies the figures to date over the newly entered ones, so the next posting would
    // find no difference on the line.
    ASSERT_TRUE(ResetJobCostEntries(company.session()));
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    ASSERT_EQ(lines.setStored(), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    EXPECT_EQ(lines.rec().NewCostToDate, wizardMoney("100.00"));
    EXPECT_EQ(lines.rec().NewUnitsToDate, wizardMoney("1"));
}

TEST_F(StartupPostingsTest, ResettingTheJobCostEntriesStopsWhenTheLinesAreInUse)
{
    addBudgetLine(company, "100.00", "350.00", "1", "3.5");
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::JCCOST::def()}), 0);
    company.messages().expect("Another station is using the JCCost tables.", "OK");
    EXPECT_FALSE(ResetJobCostEntries(company.session()));
    // The other station lets go before the line is read again.
    other->rollback();
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    ASSERT_EQ(lines.setStored(), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    // Still the entered 350.00: a refused reset changes nothing, so the user's entry is not lost.
    EXPECT_EQ(lines.rec().NewCostToDate, wizardMoney("350.00"));
}

void addTargetAccount(WizardCompany& company, const char* number, const char* debitCredit, const char* target,
                      const char* running)
{
    company.add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
        account.AccountNumber = number;
        account.DebitCredit = debitCredit;
        account.TEMPBALANCE = wizardMoney(target);
    });
    // Without a running balance no GLBAL row is added, which the posting must treat as a balance
    // of zero.
    if (running == nullptr)
        return;
    company.add<data::GLBAL>([&](data::GLBAL::Record& row) {
        row.AccountNumber = number;
        // The fixture's current period, whose running balance the target is compared with.
        row.FiscalPeriod = 1;
        row.RunningBalance = wizardMoney(running);
    });
}

TEST_F(StartupPostingsTest, BeginningBalancesPostTheDifferenceToEachTarget)
{
    addTargetAccount(company, "1000", "D", "500.00", "100.00");  // debit 400
    addTargetAccount(company, "1200", "D", "50.00", "80.00");    // credit 30
    addTargetAccount(company, "2000", "C", "370.00", nullptr);   // credit 370
    // Running balances carry credits as negative, so a credit target of 20.00 equals a running
    // -20.00 and nothing is posted.
    addTargetAccount(company, "3000", "C", "20.00", "-20.00");   // no change
    addTargetAccount(company, "3900", "C", "999.00", nullptr);   // current earnings: never
    ASSERT_TRUE(PostBeginningBalances(company.session(), engine.call()));
    EXPECT_EQ(engine.rows, (std::vector<std::string>{"1000 G/J D 400.00", "1200 G/J C 30.00", "2000 G/J C 370.00"}));
    // Debits of 400.00 meet credits of 30.00 and 370.00, so the targets balance among themselves
    // and no offset row is needed.
    EXPECT_EQ(engine.group.Debits, wizardMoney("400.00"));
    EXPECT_EQ(engine.group.Credits, wizardMoney("400.00"));
    EXPECT_EQ(engine.postType, 24);
}

TEST_F(StartupPostingsTest, OpenAPInvoicesPostThroughBatch99)
{
    ASSERT_TRUE(PostStartupAPInvoices(company.session(), engine.call()));
    EXPECT_EQ(engine.postType, 29);
    EXPECT_EQ(engine.tags, std::vector<std::int32_t>{99});
    // The batch row exists while the engine runs and is gone after the commit, which is the
    // engine's default answer.
    EXPECT_EQ(engine.apBatches, 1);
    EXPECT_EQ(rowsOf(company, data::APBATCH::def()), 0);
}

TEST_F(StartupPostingsTest, SnapshotTakesEachJobsPostedFigures)
{
    company.add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.JobID = "100";
        job.Billed = wizardMoney("1000.00");
        job.Received = wizardMoney("600.00");
    });
    const JobAmountQueue queue = SnapshotJobAmounts(company.session());
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].jobId, "100");
    // Old and new both start from the job's posted figures, so an entry counts as changed only
    // once the user types another amount. An untouched snapshot therefore has no difference to
    // post.
    EXPECT_EQ(queue[0].newBilled, wizardMoney("1000.00"));
    EXPECT_EQ(queue[0].oldReceived, wizardMoney("600.00"));
    EXPECT_FALSE(queue[0].changed());
}

} // namespace startup_postings_test
} // namespace corlane::cormisc::testing
