// The repair runner: confirmation, tables taken or "in use", the walks with their progress, a
// failing row shown and counted while the rest is committed, the completion message; and the
// ledger repairs it carries out (blank flags filled, links to missing records cleared).

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/support/LedgerFlagRepairs.h"
#include "cormisc/support/LedgerTransactionRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace repair_run_test {

// What the toolbox window would show: whether a repair runs ("Close" hidden) and each percentage.
class RecordingRepairDisplay : public RepairDisplay {
public:
    // Keeps the latest state and also latches whether it was ever true. A test can thus tell a
    // window that stayed idle from one that went busy and came back.
    void setRunning(bool nowRunning) override
    {
        running = nowRunning;
        everRunning = everRunning || nowRunning;
    }
    void showPercent(int percent) override { percents.push_back(percent); }

    bool running = false;
    bool everRunning = false;
    // Percentages in the order they were reported, so the last element is what the window would be
    // left showing.
    std::vector<int> percents;
};

// The two fields the flag repair may fill, held as plain strings. The defaulted comparison lets a
// whole table's rows be checked against an expected list in one assertion.
struct LedgerFlags {
    std::string status;
    std::string journal;
    bool operator==(const LedgerFlags&) const = default;
};

void addLedgerLine(RecalculationCompany& company, std::uint32_t id, const LedgerFlags& flags)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = id;
        line.ClearedStatus = flags.status;
        line.JournalID = flags.journal;
    });
}

void addBatchLine(RecalculationCompany& company, std::uint32_t id, const LedgerFlags& flags)
{
    company.add<data::GLTRANSB>([&](data::GLTRANSB::Record& line) {
        line.RecordID = id;
        line.ClearedStatus = flags.status;
        line.JournalID = flags.journal;
    });
}

// Serves both ledger tables, since each has the same two flag fields. It clears the record, walks
// the table in stored order until next() returns nonzero, and copies the clipped values out before
// the following read moves the record on. An empty table gives an empty list.
template <class T>
std::vector<LedgerFlags> flagsInStoredOrder(RecalculationCompany& company)
{
    std::vector<LedgerFlags> flags;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        flags.push_back({std::string(table.rec().ClearedStatus.clip()), std::string(table.rec().JournalID.clip())});
    return flags;
}

// The four combinations of blank and filled. Each field is judged by itself: {"", "A/P"} gains "N"
// but keeps its journal, and {"C", ""} gains "G/J" but keeps its status. Three of the four rows
// need a write, and the counts in the tests below rest on that.
const std::vector<LedgerFlags> FlagCasesBefore{{"", ""}, {"C", ""}, {"", "A/P"}, {"C", "P/J"}};
const std::vector<LedgerFlags> FlagCasesAfter{{"N", "G/J"}, {"C", "G/J"}, {"N", "A/P"}, {"C", "P/J"}};

// Puts the same four rows, with ids 1 to 4, into both tables, so one expected list serves for
// either.
void addFlagCases(RecalculationCompany& company)
{
    std::uint32_t id = 1;
    for (const LedgerFlags& flags : FlagCasesBefore) {
        addLedgerLine(company, id, flags);
        addBatchLine(company, id, flags);
        ++id;
    }
}

TEST(RepairRunTest, BlankLedgerFlagsAreFilledInBothTablesAndFilledOnesKept)
{
    RecalculationCompany company;
    addFlagCases(company);
    // The answers are queued before the run because the repair asks for them while it works. Each
    // text is only a fragment of the message it has to match.
    company.messages().expect("YOU SHOULD ONLY PERFORM THIS PROCEDURE", "Yes").expect("Process Complete", "OK");
    RecordingRepairDisplay display;
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), resetLedgerFlagsRepair(), &display, &tally), RepairOutcome::Completed);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANS>(company), FlagCasesAfter);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANSB>(company), FlagCasesAfter);
    // Four rows in each of two tables are read, and three in each need filling: 8 read, 6 fixed.
    // The rows already complete are read but not counted as fixed.
    EXPECT_EQ(tally.read, 8);
    EXPECT_EQ(tally.fixed, 6);
    EXPECT_EQ(tally.failed, 0);
    EXPECT_TRUE(display.everRunning);
    // Together with the line above, this shows the window went busy and was released again.
    EXPECT_FALSE(display.running);
    ASSERT_FALSE(display.percents.empty());
    EXPECT_EQ(display.percents.back(), 100);
    const Message& confirmation = company.messages().shown().front();
    EXPECT_EQ(confirmation.caption, "Warning!");
    EXPECT_EQ(confirmation.buttons, "&Yes|&No");
    // The second button is No, so accepting the default leaves the ledger alone.
    EXPECT_EQ(confirmation.defaultButton, 2);
    EXPECT_EQ(company.messages().shown().back().caption, "");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(RepairRunTest, AnswerNoOrClosingTheBoxChangesNothingAndLeavesTheWindowIdle)
{
    // Closing the box must count as No. Each way of refusing gets a fresh company, so neither pass
    // sees rows or messages left by the other.
    for (const bool dismiss : {false, true}) {
        RecalculationCompany company;
        addFlagCases(company);
        if (dismiss)
            company.messages().expectDismiss("Proceed?");
        else
            company.messages().expect("Proceed?", "No");
        RecordingRepairDisplay display;
        EXPECT_EQ(runRepair(company.session(), resetLedgerFlagsRepair(), &display), RepairOutcome::Declined);
        EXPECT_EQ(flagsInStoredOrder<data::GLTRANS>(company), FlagCasesBefore) << dismiss;
        EXPECT_FALSE(display.everRunning) << dismiss; // "Close" was never hidden
        EXPECT_EQ(company.messages().remaining(), 0u);
        // The confirmation is the only box: a declined repair ends without a completion message.
        EXPECT_EQ(company.messages().shown().size(), 1u);
    }
}

TEST(RepairRunTest, EmptyTablesEndAtZeroPercentWithTheCompletionMessage)
{
    RecalculationCompany company;
    company.messages().expect("Proceed?", "Yes").expect("Process Complete", "OK");
    RecordingRepairDisplay display;
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), resetLedgerFlagsRepair(), &display, &tally), RepairOutcome::Completed);
    // Progress is still reported at least once when there is nothing to walk. With a total of zero
    // rows there is no share to work out, so the figure stays at 0 instead of jumping to 100.
    ASSERT_FALSE(display.percents.empty());
    for (const int percent : display.percents)
        EXPECT_EQ(percent, 0);
    EXPECT_EQ(tally.read, 0);
    EXPECT_FALSE(display.running);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(RepairRunTest, AFailingRowIsShownAndCountedAndTheRestIsCommitted)
{
    RecalculationCompany company;
    addFlagCases(company);
    // The order matters: the failing row is shown when it fails, the count of unsaved records
    // comes later, and the completion message still closes the run.
    company.messages()
        .expect("Proceed?", "Yes")
        .expect(" Saving GLTrans", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    RecordingRepairDisplay display;
    RepairTally tally;
    // Strikes the second update of GLTRANS. Rows 1 and 2 both need a write, so the second update
    // belongs to row 2. Updates of GLTRANSB are not hit.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "GLTRANS", {}, 2});
    const RepairOutcome outcome = runRepair(company.session(), resetLedgerFlagsRepair(), &display, &tally);
    // Disarmed before the assertions, so that a failing check cannot leave the fault armed for a
    // later test.
    data::disarmFault();
    EXPECT_EQ(outcome, RepairOutcome::Completed);
    // The second line's write failed: it keeps its blank journal id; every other line is repaired.
    std::vector<LedgerFlags> expected = FlagCasesAfter;
    // Row 2 goes back to {"C", ""}, its state before the run, since its status was already filled
    // and only the journal was to be written.
    expected[1] = FlagCasesBefore[1];
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANS>(company), expected);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANSB>(company), FlagCasesAfter);
    // Of the six rows that need filling, one failed, which leaves five; the failed row is counted
    // apart and not in both tallies.
    EXPECT_EQ(tally.fixed, 5);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_FALSE(display.running); // "Close" is back after a failure too
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(RepairRunTest, TablesHeldByAnotherStationStopTheRepairWithNothingChanged)
{
    RecalculationCompany company;
    addFlagCases(company);
    std::unique_ptr<data::Session> other = company.company.newSession();
    // The other session holds only GLTRANSB while the repair needs both tables, so one table in
    // use is enough to stop it. The hold has to last until runRepair has returned.
    ASSERT_EQ(other->logout(0, {&data::GLTRANSB::def()}), 0);
    company.messages()
        .expect("Proceed?", "Yes")
        .expect("Another station is using the GLTrans and GLTransB tables.", "OK");
    RecordingRepairDisplay display;
    const RepairOutcome outcome = runRepair(company.session(), resetLedgerFlagsRepair(), &display);
    // Gives the table up before the rows are read back.
    other->rollback();
    EXPECT_EQ(outcome, RepairOutcome::InUse);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANS>(company), FlagCasesBefore);
    // The refusal comes before the window is marked as running, so there is no busy state to undo.
    EXPECT_FALSE(display.everRunning);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(RepairRunTest, AFailedCommitKeepsNoRowOfTheRepairAndShowsNoCompletion)
{
    RecalculationCompany company;
    addFlagCases(company);
    // No completion message is queued: after a failed commit the run has to end with this notice
    // instead.
    company.messages().expect("Proceed?", "Yes").expect("Nothing was changed.", "OK");
    RecordingRepairDisplay display;
    // The row writes succeed and the first commit on the company store fails. Unlike a single
    // failing row, which is skipped while the others are kept, this has to undo the writes in both
    // tables.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", data::Store::Company, 1});
    const RepairOutcome outcome = runRepair(company.session(), resetLedgerFlagsRepair(), &display);
    data::disarmFault();
    EXPECT_EQ(outcome, RepairOutcome::NotSaved);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANS>(company), FlagCasesBefore);
    EXPECT_EQ(flagsInStoredOrder<data::GLTRANSB>(company), FlagCasesBefore);
    EXPECT_FALSE(display.running);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// One ledger line's three links before the repair and the values expected after it; 0 means no
// link. The links are judged separately, so one can be cleared while its neighbours stay.
struct LedgerLinkCase {
    std::int32_t payroll;
    std::int32_t payables;
    std::int32_t receivables;
    std::int32_t payrollAfter;
    std::int32_t payablesAfter;
    std::int32_t receivablesAfter;
};

TEST(RepairRunTest, LedgerLinksToMissingRecordsAreClearedAndLinksToExistingOnesKept)
{
    // Existing: payroll transaction 7, AP invoice 8, AR invoice 9.
    const std::vector<LedgerLinkCase> cases{
        {7, 8, 9, 7, 8, 9},    // all exist
        {70, 8, 9, 0, 8, 9},   // payroll missing
        {7, 80, 9, 7, 0, 9},   // AP invoice missing
        {7, 8, 90, 7, 8, 0},   // AR invoice missing
        {70, 80, 90, 0, 0, 0}, // none exists
        {0, 0, 0, 0, 0, 0},    // no links
    };
    RecalculationCompany company;
    // The three existing ids differ on purpose: a link looked up in the wrong table would find
    // nothing and be cleared, which the first case would show.
    company.add<data::PRTRANS>([](data::PRTRANS::Record& row) { row.TransID = 7; });
    company.add<data::APINV>([](data::APINV::Record& row) { row.InvoiceID = 8; });
    company.add<data::ARINV>([](data::ARINV::Record& row) { row.InvoiceID = 9; });
    std::uint32_t id = 1;
    for (const LedgerLinkCase& link : cases)
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            // Ids rise in the order of insertion, so the stored walk further down meets the rows
            // in the order of the cases.
            line.RecordID = id++;
            line.PRTransIID = link.payroll;
            line.APInvoiceID = link.payables;
            line.ARInvoiceID = link.receivables;
        });
    company.messages()
        .expect("records tied to non-existent subsidiary file", "Yes")
        .expect("Process Complete", "OK");
    RepairTally tally;
    // A null display is allowed: the repair runs and tallies without a window to report to.
    EXPECT_EQ(runRepair(company.session(), clearLedgerLinksRepair(), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().front().caption, "Clear PRTrans Subsidiary Link Fields?");
    // Rows are counted, not links. Six links are cleared in all, but the line that loses three of
    // them counts once, which makes four rows.
    EXPECT_EQ(tally.fixed, 4);
    data::Table<data::GLTRANS>& lines = company.session().access<data::GLTRANS>();
    lines.clear();
    lines.setStored();
    for (const LedgerLinkCase& link : cases) {
        // Each read must succeed, because a missing row would shift all later comparisons by one
        // case.
        ASSERT_EQ(lines.next(), 0);
        EXPECT_EQ(lines.rec().PRTransIID, link.payrollAfter) << lines.rec().RecordID;
        EXPECT_EQ(lines.rec().APInvoiceID, link.payablesAfter) << lines.rec().RecordID;
        EXPECT_EQ(lines.rec().ARInvoiceID, link.receivablesAfter) << lines.rec().RecordID;
    }
    // A second run finds nothing left to clear.
    company.messages().expect("Proceed?", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), clearLedgerLinksRepair(), nullptr, &tally), RepairOutcome::Completed);
    // The same tally object still held 4 from the first run, so the 0 also shows that a run starts
    // its counts anew.
    EXPECT_EQ(tally.fixed, 0);
}

// An order's reconciliation state with its open vendor and open number, before and after the
// repair.
struct OrderMarksCase {
    std::uint8_t reconciled;
    std::int32_t openVendor;
    const char* openNumber;
    std::int32_t openVendorAfter;
    const char* openNumberAfter;
};

TEST(RepairRunTest, OnlyFullyReconciledOrdersLoseTheirOpenOrderMarks)
{
    // Only the value 2 leads to clearing; 0 and 1 keep both marks. Either mark alone is enough
    // reason to write the order, as the second and third cases show, and the sixth has nothing
    // left to clear.
    const std::vector<OrderMarksCase> cases{
        {2, 14, "PO-100", 0, ""},       {2, 0, "PO-101", 0, ""},     {2, 14, "", 0, ""},
        {1, 14, "PO-102", 14, "PO-102"}, {0, 14, "PO-103", 14, "PO-103"}, {2, 0, "", 0, ""},
    };
    RecalculationCompany company;
    std::uint32_t id = 1;
    for (const OrderMarksCase& order : cases)
        company.add<data::POMASTER>([&](data::POMASTER::Record& row) {
            row.POID = id++;
            row.Reconciled = order.reconciled;
            row.OpenVendorID = order.openVendor;
            row.OpenPONumber = order.openNumber;
        });
    company.messages()
        .expect("fully reconciled Purchase Orders", "Yes")
        .expect("Process Complete", "OK");
    RecordingRepairDisplay display;
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), resetOrderReconciliationRepair(), &display, &tally),
              RepairOutcome::Completed);
    EXPECT_EQ(tally.read, 4); // the fully reconciled orders alone
    // Four orders have state 2, but the one with both marks already empty needs no write, so three
    // are fixed.
    EXPECT_EQ(tally.fixed, 3);
    EXPECT_EQ(display.percents.back(), 100);
    data::Table<data::POMASTER>& orders = company.session().access<data::POMASTER>();
    id = 1;
    for (const OrderMarksCase& order : cases) {
        // The record is cleared before the key is set, so no value from the order read before can
        // be mistaken for this one's.
        orders.clear();
        orders.rec().POID = id;
        ASSERT_EQ(orders.fetch(data::POMASTER::KeyPOID), 0);
        EXPECT_EQ(orders.rec().OpenVendorID, order.openVendorAfter) << id;
        EXPECT_EQ(orders.rec().OpenPONumber.clip(), order.openNumberAfter) << id;
        ++id;
    }
}

} // namespace repair_run_test
} // namespace corlane::cormisc::testing
