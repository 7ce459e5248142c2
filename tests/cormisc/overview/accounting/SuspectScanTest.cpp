/*
 * Checks the scans that search the receivable, payable and job control accounts for GLTRANS lines
 * that do not belong there. A test stores lines in its own company, scripts the replies of the
 * message port, runs a scan and reads what it left in c.module.TroubleQueue. The first scripted
 * reply answers the scan's opening question: "No" runs it through without stops, "Yes" pauses at a
 * find. The later tests follow the queue's marks through tagging and clearing into
 * SaveSuspectMarks, which writes them back to the lines by record id.
 */
#include "cormisc/overview/accounting/SuspectScan.h"

#include "cormisc/overview/accounting/TroubleQueueMarks.h"
#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include "cordata/FaultInjector.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::accountingtest {
namespace {

// GoogleTest builds a new fixture for each test, so the queue, the record ids and the opened count
// start over every time.
class SuspectScan : public ::testing::Test {
protected:
    // Lines differ just in the arguments; period, journal number, date and amount are fixed
    // because the message test compares them as text. SubsidiaryID becomes "J" only when a job is
    // given, so a call without one makes a line with no subsidiary at all.
    void line(const char* account, const char* journal, const char* job = "", const char* type = "",
              const char* subsidiary = "")
    {
        c.line([&](data::GLTRANS::Record& row) {
            row.AccountNumber = account;
            row.JournalID = journal;
            row.JobID = job;
            row.CostType = type;
            row.SubsidiaryCode = subsidiary;
            row.SubsidiaryID = *job != '\0' ? "J" : "";
            row.FiscalPeriod = Decimal(4);
            row.FiscalPeriodLabel = "APR27";
            row.JournalNo = Decimal(1234);
            row.LineNo = Decimal(2);
            row.TransDate = makeDate(4, 9, 2027);
            row.Amount = money("125.50");
        });
    }

    // Keeps the queue's order, so a comparison checks the number of finds and their sequence as
    // well as their types.
    std::vector<int> types() const
    {
        std::vector<int> found;
        for (const SuspectTransaction& entry : c.module.TroubleQueue)
            found.push_back(entry.type);
        return found;
    }

    AccountingCompany c;
    int opened = 0;
    // Stands in for opening the list window. The scan is expected to call it once when something
    // was found and not at all when the queue stays empty.
    std::function<void()> openList = [this] { ++opened; };
};

TEST_F(SuspectScan, ReportsForeignJournalsOnTheReceivableAccounts)
{
    line("1200", "S/J");
    line("1200", "C/R");
    line("1200", "G/J");
    line("1210", "A/P");
    c.port().answer("No");
    ASSERT_EQ(ScanReceivableControlAccounts(c.session(), c.module, openList), 0);
    // S/J and C/R belong on 1200 and are passed over; the G/J line on 1200 and the A/P line on
    // 1210 remain, both as type 3.
    EXPECT_EQ(types(), (std::vector<int>{3, 3}));
    EXPECT_EQ(c.module.TroubleQueue[0].journalId, "G/J");
    EXPECT_EQ(c.module.TroubleQueue[1].account, "1210");
    EXPECT_EQ(opened, 1);
}

TEST_F(SuspectScan, ReadsARepeatedOrBlankAccountNeverTwice)
{
    c.setup([](data::SYSTEMS::Record& row) {
        // Names 2000 a second time among the payable accounts. Reading it once per setting would
        // queue the G/J line twice and give {4, 4}.
        row.SubcontractsPayable = "2000";
        row.RetentionPayable = "";
    });
    line("2000", "G/J");
    line("2000", "A/P");
    c.port().answer("No");
    ASSERT_EQ(ScanPayableControlAccounts(c.session(), c.module, openList), 0);
    EXPECT_EQ(types(), (std::vector<int>{4}));
}

TEST_F(SuspectScan, SaysWhenNothingIsFound)
{
    line("2000", "A/P");
    // Two messages are answered here: the opening question, then the notice that nothing was
    // found, closed with its first button.
    c.port().answer("No").expect("No Suspect Transactions Found.", 1);
    ASSERT_EQ(ScanPayableControlAccounts(c.session(), c.module, openList), 0);
    EXPECT_TRUE(c.module.TroubleQueue.empty());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(c.port().shown().back().caption, "Not Found");
}

TEST_F(SuspectScan, PausesAtEachLineUntilSkippedToTheEnd)
{
    line("1200", "G/J");
    line("1200", "P/R");
    line("1200", "A/P");
    // "Skip to End" at the first stop ends the pausing but not the scan: the other two lines are
    // still queued, and no further reply is needed.
    c.port().answer("Yes").expect("Non A/R transaction posted to A/R Sales Income Account (1200):|", "Skip to End");
    ASSERT_EQ(ScanReceivableControlAccounts(c.session(), c.module, openList), 0);
    EXPECT_EQ(c.module.TroubleQueue.size(), 3u);
    // Index 0 is the opening question, so the first stop is index 1.
    const Message& stop = c.port().shown()[1];
    EXPECT_EQ(stop.caption, "Transaction Posted to Control Account");
    // The text joins several fields: period 4 and its label give 4-APR27, and journal, number and
    // line give G/J 1234 2. The amount 125.50 loses its trailing zero. The stop is at record 1,
    // although the finished queue for these same three lines starts with record 3.
    EXPECT_EQ(stop.text, "Non A/R transaction posted to A/R Sales Income Account (1200):||   Rec #: 1|   FP: 4-APR27"
                         "|   Journal: G/J 1234 2|   Date: 04/09/27|   Amount: D 125.5");
    EXPECT_EQ(c.port().remaining(), 0u);
}

TEST_F(SuspectScan, FindsJobLinesOnTheWrongOrABareControlAccount)
{
    line("1410", "G/J");                                   // labor account without job: type 1
    line("1410", "A/P", "2701", "M", "2701      03-300");  // material on labor: type 2
    line("1420", "A/P", "2701", "M", "2701      03-300");  // in order
    line("1440", "A/P", "2701", "Q", "2701      03-300");  // unknown cost type
    // Each stop is answered with button 1, which goes on to the next find. The third and fourth
    // lines cause no stop, so two replies are enough.
    c.port().answer("Yes").expect("with no Job and Cost Code", 1).expect(
        "Material Transaction posted to Incorrect G/L Account:|", 1);
    ASSERT_EQ(ScanJobControlAccounts(c.session(), c.module, openList), 0);
    EXPECT_EQ(types(), (std::vector<int>{1, 2}));
    EXPECT_EQ(c.port().shown()[2].caption, "Transaction to Incorrect Account");
}

TEST_F(SuspectScan, ComparesJobLinesWithoutTheirDepartment)
{
    c.setup([](data::SYSTEMS::Record& row) {
        row.UseDepartments = 1;
        // The second segment is the department: 141020 splits into 1410 and 20, and is compared as
        // 1410 with the 1410 of LaborOpen 141000. 142020 gives 1420, which differs, so that labor
        // line becomes type 2.
        row.DepartmentSegment = 2;
        row.AccountSegment1Length = 4;
        row.AccountSegment2Length = 2;
        row.LaborOpen = "141000";
    });
    line("141020", "P/R", "2701", "L", "2701      01-100");  // another department: in order
    line("141020", "G/J");                                   // no subsidiary on a department variant
    line("142020", "P/R", "2701", "L", "2701      01-100");  // wrong account
    c.port().answer("No");
    ASSERT_EQ(ScanJobControlAccounts(c.session(), c.module, openList), 0);
    EXPECT_EQ(types(), (std::vector<int>{1, 2}));
    EXPECT_EQ(c.module.TroubleQueue[1].account, "142020");
}

TEST_F(SuspectScan, CopiesTheLineIntoTheQueue)
{
    c.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.JournalID = "G/J";
        row.CreditDebit = "C";
        row.Amount = money("80.00");
        row.SuspectMark = 2;
        row.SubsidiaryCode = "C100";
    });
    c.port().answer("No");
    ASSERT_EQ(ScanReceivableControlAccounts(c.session(), c.module, openList), 0);
    ASSERT_EQ(c.module.TroubleQueue.size(), 1u);
    const SuspectTransaction& entry = c.module.TroubleQueue[0];
    // The queue holds one signed amount: a credit of 80.00 arrives as -80.00. A mark already
    // stored in the line comes along too, so earlier clearing survives a new scan.
    EXPECT_EQ(entry.amount, money("-80.00"));
    EXPECT_EQ(entry.mark, 2);
    EXPECT_EQ(entry.subsidiary, "C100");
}

// The marks of the list: tag and untag, clear the tagged, and keep them in the lines.
TEST_F(SuspectScan, KeepsTheMarksInTheLines)
{
    line("1200", "G/J");
    line("1200", "P/R");
    line("1200", "A/P");
    c.port().answer("No");
    ASSERT_EQ(ScanReceivableControlAccounts(c.session(), c.module, openList), 0);
    std::vector<SuspectTransaction>& queue = c.module.TroubleQueue;
    // The rows are indexes into the queue, not copies. With false the cleared entries are left
    // out, with true they are included.
    EXPECT_EQ(troubleQueueRows(queue, false), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(queue[0].recordId, 3); // newest first
    toggleSuspectTag(c.session(), queue[0]);
    toggleSuspectTag(c.session(), queue[1]);
    // Mark 1 is tagged and mark 2 is cleared. Clearing turns the two tagged entries from 1 to 2
    // and returns how many it changed.
    EXPECT_EQ(clearTaggedSuspects(c.session(), queue), 2);
    toggleSuspectTag(c.session(), queue[2]);
    EXPECT_EQ(troubleQueueRows(queue, false), (std::vector<std::size_t>{2}));
    EXPECT_EQ(troubleQueueRows(queue, true).size(), 3u);
    // Un-clearing asks; "&No" keeps the line cleared.
    c.port().expect("Do you wish to unmark the transaction as cleared?", "No");
    toggleSuspectTag(c.session(), queue[0]);
    EXPECT_EQ(queue[0].mark, 2);

    // All three lines were stored with mark 0 and now differ, so three are written: records 3 and
    // 2 as cleared, record 1 as tagged.
    EXPECT_EQ(SaveSuspectMarks(c.session(), queue), 3);
    data::Table<data::GLTRANS>& lines = c.session().access<data::GLTRANS>();
    // Fetches the line afresh by its record id and leaves it in the table's buffer. The JournalID
    // check below relies on markOf(1) being the last call.
    const auto markOf = [&](std::int32_t id) {
        lines.clear();
        lines.rec().RecordID = id;
        EXPECT_EQ(lines.tryFetch(data::GLTRANS::KeyRecordID), 0);
        return static_cast<int>(lines.rec().SuspectMark);
    };
    EXPECT_EQ(markOf(3), 2);
    EXPECT_EQ(markOf(2), 2);
    EXPECT_EQ(markOf(1), 1);
    EXPECT_EQ(lines.rec().JournalID.str(), "G/J"); // the rest of the line as it was
    EXPECT_EQ(SaveSuspectMarks(c.session(), queue), 0); // nothing changed since
}

// A close stores its changed marks together: a line that cannot be saved is told and the others
// are kept, a commit that fails keeps none of them.
TEST_F(SuspectScan, StoresTheMarksOfOneCloseTogether)
{
    line("1200", "G/J");
    line("1200", "P/R");
    line("1200", "A/P");
    struct Case {
        const char* fault;
        int written;
        std::vector<int> stored; // the marks of lines 1, 2, 3 afterwards
    };
    const Case cases[] = {
        {"update:GLTRANS:2", 2, {1, 0, 1}},
        {"commit:company", 0, {0, 0, 0}},
    };
    data::Table<data::GLTRANS>& lines = c.session().access<data::GLTRANS>();
    const auto storedMarks = [&] {
        std::vector<int> marks;
        for (std::int32_t id : {1, 2, 3}) {
            lines.clear();
            lines.rec().RecordID = id;
            EXPECT_EQ(lines.tryFetch(data::GLTRANS::KeyRecordID), 0);
            marks.push_back(lines.rec().SuspectMark);
        }
        return marks;
    };
    std::vector<SuspectTransaction> queue(3);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        // Refills the queue for each case with marks 1, 2, 1, because the reset at the end of the
        // loop zeroes it. Record id and mark are all that saving needs here.
        for (std::int32_t id : {1, 2, 3})
            queue[static_cast<std::size_t>(id - 1)] = {.mark = static_cast<std::uint8_t>(id == 2 ? 2 : 1), .recordId = id};
        data::Fault fault;
        std::string why;
        ASSERT_TRUE(data::parseFault(test.fault, fault, why)) << why;
        c.port().expect(" Saving GLTrans", 1);
        // Armed just around the one save. It must be disarmed before the marks are read back and
        // reset, or the fault could strike there instead.
        data::armFault(fault);
        const int written = SaveSuspectMarks(c.session(), queue);
        data::disarmFault();
        EXPECT_EQ(written, test.written);
        EXPECT_EQ(storedMarks(), test.stored);
        EXPECT_EQ(c.port().remaining(), 0u);
        // Saving zeros puts the stored lines back to unmarked. Without it the first case's 1, 0, 1
        // would still be there and the commit case could not find 0, 0, 0.
        for (SuspectTransaction& entry : queue)
            entry.mark = 0;
        SaveSuspectMarks(c.session(), queue);
    }
}

TEST_F(SuspectScan, ClearingWithNothingTaggedSaysSo)
{
    // Default entries have mark 0, so neither is tagged and the call has nothing to count.
    std::vector<SuspectTransaction> queue(2);
    c.port().expect("No transactions have been tagged for clearing.", 1);
    EXPECT_EQ(clearTaggedSuspects(c.session(), queue), 0);
    EXPECT_EQ(c.port().shown().back().caption, "No Tagged Transactions");
}

} // namespace
} // namespace corlane::cormisc::accountingtest
