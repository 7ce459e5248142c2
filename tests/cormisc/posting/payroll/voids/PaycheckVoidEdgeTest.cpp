// The edges of the void pass: the voided check number counting on; voids to the original period
// falling back to the check only; the check's own journal line missing or of another date; a
// check that nets to nothing; the latest paid work date; the re-created timesheets of a check of
// two rows, of a request in the batch it re-creates into, of batch 0, and of a header that could
// not be added; a deduction whose week-to-date figures cannot be read or written; the employees'
// deduction rows of a check void and a timesheet void in one run, and the payees the timesheet
// void's liabilities go to; a check void's employee row written once, with its latest paid work
// date; a deduction row refused with the year to date riding on its write.

#include "PaycheckVoidCompany.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRTDED.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class PaycheckVoidEdgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.postTimesheets();
        hourly = company.unpaidCheckOf(HourlyEmployee);
    }

    data::PREMP::Record employee(std::int32_t id)
    {
        for (const data::PREMP::Record& row : company.allRows<data::PREMP>())
            if (row.EmployeeID == static_cast<std::uint32_t>(id))
                return row;
        ADD_FAILURE() << "no employee " << id;
        return {};
    }

    // The run log's lines holding `part` that end in one of `endings`, as those endings, in order.
    std::vector<std::string> loggedEndings(const std::string& part, const std::vector<std::string>& endings)
    {
        std::vector<std::string> found;
        for (const std::string& line : company.logged(part))
            for (const std::string& ending : endings)
                if (line.size() >= ending.size() &&
                    line.compare(line.size() - ending.size(), ending.size(), ending) == 0) {
                    found.push_back(ending);
                    break;
                }
        return found;
    }

    void removeJournalLinesOfCheck(const std::string& checkNo)
    {
        data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
        for (const data::GLTRANS::Record& line : company.journalLines()) {
            if (clip(line.CheckNo.str()) != checkNo)
                continue;
            journal.clear();
            journal.rec().RecordID = line.RecordID;
            ASSERT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
            ASSERT_EQ(journal.tryRemove(), 0);
        }
    }

    PaycheckVoidCompany company;
    std::uint32_t hourly = 0;
};

TEST_F(PaycheckVoidEdgeTest, AVoidedNumberCountsOnPastNine)
{
    struct Case {
        const char* option;
        const char* checkNo;
        const char* voided;
    };
    for (const Case& c : {Case{"C", "1001", "1001:1"}, Case{"C", "1001:9", "1001:10"}, Case{"B", "77:19", "77:20"}}) {
        SCOPED_TRACE(c.checkNo);
        PaycheckVoidCompany posting;
        posting.postTimesheets();
        const std::uint32_t check = posting.unpaidCheckOf(HourlyEmployee);
        posting.payCheck(HourlyEmployee, c.checkNo);
        posting.addCheckVoid(HourlyEmployee, c.checkNo, c.option);

        posting.postVoids();

        const std::vector<data::GLTRANS::Record> voidLines = posting.linesDescribed("Void Check");
        ASSERT_EQ(voidLines.size(), 1u) << ::testing::PrintToString(posting.runLog());
        EXPECT_EQ(clip(voidLines.front().CheckNo.str()), c.voided);
        if (std::string(c.option) == "B") {
            const auto reversing = static_cast<std::uint32_t>(posting.checkById(check).VoidLinkID);
            EXPECT_EQ(clip(posting.checkById(reversing).CHECKNO.str()), c.voided);
        }
    }
}

TEST_F(PaycheckVoidEdgeTest, AVoidToTheOriginalPeriodOfACheckPaidInAnotherPeriodVoidsTheCheckOnly)
{
    company.payCheck(HourlyEmployee, "1001");
    company.changeCheck(hourly, [](data::PRTRANS::Record& row) { row.FPPaid = 4; });
    company.addCheckVoid(HourlyEmployee, "1001", "O");
    company.module.VOIDORGFP = 1;

    company.postVoids();

    EXPECT_EQ(company.logged("Warning:  Voiding to \"Original Fiscal Period\" Failed on a timesheet associated with "
                             "check #1001.")
                  .size(),
              1u);
    EXPECT_EQ(company.logged("Warning:  The check has been voided, but not its timesheet(s). Timesheets may be "
                             "voided seperately.")
                  .size(),
              1u);
    // The check only: unpaid again, no reversing row, no timesheet re-created.
    EXPECT_EQ(company.checks().size(), 2u);
    EXPECT_EQ(company.checkById(hourly).Paid, 0);
    EXPECT_TRUE(company.timesheetsOfBatch("1").empty());
    EXPECT_EQ(company.linesDescribed("Void Check").size(), 1u);
}

TEST_F(PaycheckVoidEdgeTest, WithoutTheChecksJournalLineTheVoidCheckLineIsWrittenUnpaired)
{
    company.payCheck(HourlyEmployee, "1001");
    removeJournalLinesOfCheck("1001");
    company.addCheckVoid(HourlyEmployee, "1001", "C");

    company.postVoids();

    EXPECT_EQ(company.logged("Original GLTrans for Check# 1001 not found for Emp# 101, PRLoopVoids24 - Emp#101").size(),
              1u);
    const std::vector<data::GLTRANS::Record> voidLines = company.linesDescribed("Void Check");
    ASSERT_EQ(voidLines.size(), 1u);
    EXPECT_EQ(voidLines.front().Voided, 0);
}

TEST_F(PaycheckVoidEdgeTest, ARequestWhoseDateDiffersFromTheChecksLineIsWarnedAndStillPaired)
{
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", "C", 0, makeDate(11, 9, 2024));

    company.postVoids();

    EXPECT_EQ(company.logged("Void CheckDate (11/09/24) should match the GL TransDate (11/08/24). Emp# 101 Ck# 1001 "
                             "PRLoopVoids26")
                  .size(),
              1u)
        << ::testing::PrintToString(company.runLog());
    const std::vector<data::GLTRANS::Record> voidLines = company.linesDescribed("Void Check");
    ASSERT_EQ(voidLines.size(), 1u);
    EXPECT_NE(voidLines.front().Voided, 0);
}

// The check's own line is paired with the "Void Check" line wherever the search for it ends:
// past another employee's line and an already voided line of the number, or on a line whose
// number differs in case alone. Only that line changes, and only in its void link and note.
TEST_F(PaycheckVoidEdgeTest, TheChecksOwnLineIsPairedWhereverTheSearchFindsIt)
{
    struct Case {
        const char* name;
        const char* lineNumber; // the number on the check's own line
        bool otherEmployeesLineFirst;
        bool voidedLineFirst;
    };
    const Case cases[] = {
        {"its own line alone", "A1001", false, false},
        {"another employee's line first", "A1001", true, false},
        {"a voided line of the employee first", "A1001", false, true},
        {"its line numbered in other case", "a1001", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckVoidCompany voids;
        voids.postTimesheets();
        if (c.otherEmployeesLineFirst)
            voids.addJournalLine("1010", "C", Decimal(5), "Payroll Check", "A1001", SalariedEmployee,
                                 VoidTestCheckDate);
        std::int32_t voidedId = 0;
        if (c.voidedLineFirst) {
            voids.addJournalLine("1010", "C", Decimal(7), "Payroll Check", "A1001", HourlyEmployee, VoidTestCheckDate);
            voidedId = voids.linesDescribed("Payroll Check").back().RecordID;
            voids.changeLine(voidedId, [](data::GLTRANS::Record& line) { line.Voided = 99; });
        }
        voids.payCheck(HourlyEmployee, "A1001");
        const data::GLTRANS::Record own = voids.linesDescribed("Payroll Check").back();
        voids.changeLine(own.RecordID, [&](data::GLTRANS::Record& line) { line.CheckNo = c.lineNumber; });
        voids.addCheckVoid(HourlyEmployee, "A1001", "C");

        voids.postVoids();

        const std::vector<data::GLTRANS::Record> voidLines = voids.linesDescribed("Void Check");
        ASSERT_EQ(voidLines.size(), 1u);
        EXPECT_EQ(voidLines.front().Voided, own.RecordID);
        for (const data::GLTRANS::Record& line : voids.linesDescribed("Payroll Check")) {
            if (line.RecordID == own.RecordID) {
                EXPECT_EQ(line.Voided, voidLines.front().RecordID);
                EXPECT_EQ(clip(line.VoidText.str()), "Wrong rate");
                EXPECT_EQ(Decimal(line.Amount), Decimal(own.Amount));
                EXPECT_EQ(clip(line.CheckNo.str()), c.lineNumber);
            } else {
                EXPECT_EQ(line.Voided, line.RecordID == voidedId ? 99 : 0) << line.RecordID;
                EXPECT_TRUE(clip(line.VoidText.str()).empty()) << line.RecordID;
            }
        }
    }
}

TEST_F(PaycheckVoidEdgeTest, AVoidCheckLineThatCannotBeWrittenLeavesTheChecksLineUnpaired)
{
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", "C");
    company.refuseInserts(data::GLTRANS::def(), "NEW.\"Description\" = 'Void Check'");

    company.postVoids();

    EXPECT_EQ(company.logged(", GLTaddPR").size(), 1u) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.linesDescribed("Void Check").empty());
    for (const data::GLTRANS::Record& line : company.linesDescribed("Payroll Check")) {
        EXPECT_EQ(line.Voided, 0);
        EXPECT_TRUE(clip(line.VoidText.str()).empty());
    }
}

TEST_F(PaycheckVoidEdgeTest, ACheckThatNetsToNothingGetsNoVoidCheckLine)
{
    company.changeCheck(hourly, [](data::PRTRANS::Record& row) { row.NETPAY = Decimal(0); });
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", "C");

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(company.timesheetsOfBatch("2").empty());
    EXPECT_TRUE(company.linesDescribed("Void Check").empty());
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        EXPECT_EQ(line.Voided, 0) << line.RecordID;
        if (Decimal(line.JournalNo) > Decimal(VoidTestCheckRunJournal)) {
            EXPECT_FALSE(Decimal(line.Amount).isZero()) << clip(line.Description.str());
        }
    }
}

TEST_F(PaycheckVoidEdgeTest, ACheckOnlyVoidTakesBackTheLatestPaidWorkDate)
{
    company.payCheck(HourlyEmployee, "1001");
    ASSERT_NE(employee(HourlyEmployee).LastPaidWorkDate, 0);
    company.addCheckVoid(HourlyEmployee, "1001", "C");

    company.postVoids();

    const data::PREMP::Record voided = employee(HourlyEmployee);
    EXPECT_EQ(voided.LastPaidWorkDate, 0);
    EXPECT_EQ(voided.CheckPending, 1);
}

// With an earlier check still paid, a check only void of the later one leaves the employee's
// latest paid work date at the earlier check's latest line.
TEST_F(PaycheckVoidEdgeTest, ACheckOnlyVoidLeavesTheLatestWorkDateOfTheChecksStillPaid)
{
    company.payCheck(HourlyEmployee, "1001");
    company.postSecondWeek();
    company.payCheck(HourlyEmployee, "1002", makeDate(11, 15, 2024));
    Date earlierWork = 0;
    Date laterWork = 0;
    for (const data::PRTRANS::Record& check : company.checks()) {
        if (check.EmployeeID != static_cast<std::uint32_t>(HourlyEmployee))
            continue;
        Date& latest = clip(check.CHECKNO.str()) == "1001" ? earlierWork : laterWork;
        for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(check.TransID))
            latest = std::max(latest, line.Date);
    }
    ASSERT_NE(earlierWork, 0);
    ASSERT_NE(laterWork, 0);
    company.addCheckVoid(HourlyEmployee, "1002", "C");

    company.postVoids();

    EXPECT_EQ(employee(HourlyEmployee).LastPaidWorkDate, earlierWork);
}

TEST_F(PaycheckVoidEdgeTest, EachRowOfACheckIsRecreatedIntoItsOwnBatch)
{
    // Both weeks of the hourly employee paid on check 1001.
    company.postSecondWeek();
    company.payCheck(HourlyEmployee, "1001");
    company.payCheck(HourlyEmployee, "1001");
    Decimal net;
    for (const data::PRTRANS::Record& row : company.checks())
        if (row.EmployeeID == static_cast<std::uint32_t>(HourlyEmployee))
            net += Decimal(row.NETPAY);
    company.addCheckVoid(HourlyEmployee, "1001", "O");

    company.postVoids();

    std::vector<std::string> batches;
    for (const data::PRTIMHD::Record& header : company.allRows<data::PRTIMHD>()) {
        if (header.EmployeeID != static_cast<std::uint32_t>(HourlyEmployee))
            continue;
        batches.push_back(clip(header.BatchID.str()));
        EXPECT_FALSE(company.linesOfTimesheet(header.TimesheetID).empty());
    }
    std::sort(batches.begin(), batches.end());
    EXPECT_EQ(batches, (std::vector<std::string>{"1", "3"}));
    const std::vector<data::GLTRANS::Record> voidLines = company.linesDescribed("Void Check");
    ASSERT_EQ(voidLines.size(), 1u);
    EXPECT_EQ(Decimal(voidLines.front().Amount), net);
}

// A check only void of a check of two rows takes back each row's payment and each of its
// deductions: the period and deduction totals are as before the check run.
TEST_F(PaycheckVoidEdgeTest, ACheckOnlyVoidOfTwoRowsTakesBackEachRowAndEachDeduction)
{
    company.postSecondWeek();
    const std::vector<std::string> beforeCheckRun = company.periodTotals();
    company.payCheck(HourlyEmployee, "1001");
    company.payCheck(HourlyEmployee, "1001");
    ASSERT_NE(company.periodTotals(), beforeCheckRun);
    company.addCheckVoid(HourlyEmployee, "1001", "C");

    company.postVoids();

    std::size_t rows = 0;
    for (const data::PRTRANS::Record& row : company.checks()) {
        if (row.EmployeeID != static_cast<std::uint32_t>(HourlyEmployee))
            continue;
        ++rows;
        EXPECT_EQ(row.Paid, 0) << row.TransID;
        EXPECT_EQ(clip(row.CHECKNO.str()), "") << row.TransID;
        EXPECT_EQ(row.PaidJournalNo, 0) << row.TransID;
    }
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(company.periodTotals(), beforeCheckRun);
}

TEST_F(PaycheckVoidEdgeTest, ATimesheetRecreatedIntoTheTaggedBatchOfItsRequestSurvivesTheCleanUp)
{
    company.addBatch(7, "Corrections");
    const std::uint32_t request = company.addTimesheetVoid(HourlyEmployee, hourly, "S", 7);
    company.changeTimesheet(request, [](data::PRTIMHD::Record& row) { row.BatchID = "7"; });
    company.tag(7);
    company.postAndFinish();

    const std::vector<data::PRTIMHD::Record> kept = company.timesheetsOfBatch("7");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept.front().TimesheetID, request);
    EXPECT_EQ(clip(kept.front().CheckType.str()), "T");
    const std::vector<data::PRTIMDET::Record> lines = company.linesOfTimesheet(kept.front().TimesheetID);
    ASSERT_FALSE(lines.empty());
    for (const data::PRTIMDET::Record& line : lines)
        EXPECT_EQ(line.BatchID, 7);
}

TEST_F(PaycheckVoidEdgeTest, ATimesheetRecreatedForBatchZeroStaysThereWithAnErrorLine)
{
    company.addTimesheetVoid(HourlyEmployee, hourly, "S", 0);

    company.postVoids();

    const std::vector<data::PRTIMHD::Record> left = company.timesheetsOfBatch("0");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(company.logged("PRTimHd Write Error: Wrong Batch - BatcbID=0, PRBatchAdj08 - PRTH:TimesheetID=" +
                             std::to_string(left.front().TimesheetID))
                  .size(),
              1u);
    for (const data::PRTIMDET::Record& line : company.linesOfTimesheet(left.front().TimesheetID))
        EXPECT_EQ(line.BatchID, 0);
}

// The re-created lines are written with the batch their header is to go to; a header the
// clean-up cannot move keeps them with it in batch "0".
TEST_F(PaycheckVoidEdgeTest, ARecreatedHeaderThatCannotBeMovedKeepsItsLinesInBatchZero)
{
    company.addTimesheetVoid(HourlyEmployee, hourly, "S", 1);
    company.refuseUpdates(data::PRTIMHD::def(), "OLD.\"BatchID\" = '0' AND NEW.\"BatchID\" <> '0'");

    company.postVoids();

    const std::vector<data::PRTIMHD::Record> left = company.timesheetsOfBatch("0");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(company.logged("PRBatchAdj08 - PRTH:TimesheetID=" + std::to_string(left.front().TimesheetID)).size(), 1u)
        << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.logged("PRBatchAdj09").empty());
    const std::vector<data::PRTIMDET::Record> lines = company.linesOfTimesheet(left.front().TimesheetID);
    ASSERT_FALSE(lines.empty());
    for (const data::PRTIMDET::Record& line : lines)
        EXPECT_EQ(line.BatchID, 0);
}

TEST_F(PaycheckVoidEdgeTest, AHeaderThatCouldNotBeAddedGetsNoLines)
{
    const std::size_t linesBefore = company.allRows<data::PRTIMDET>().size();
    company.addTimesheetVoid(HourlyEmployee, hourly, "O");
    company.refuseInserts(data::PRTIMHD::def());

    company.postVoids();

    EXPECT_EQ(company.logged("Error Inserting PRTimHd record, MakePRTimHd02").size(), 1u);
    EXPECT_EQ(company.allRows<data::PRTIMDET>().size(), linesBefore);
    EXPECT_TRUE(company.logged("PRBatchAdj0").empty()) << ::testing::PrintToString(company.runLog());
    // The row is reversed all the same.
    EXPECT_NE(company.checkById(hourly).VoidLinkID, 0);
}

// The employee's row a check void changes last (the reversal's period totals, or the check only
// void's return to pending) is written once, with the latest paid work date. Refused by the store,
// it is logged for each write it holds, as each logged it, the row's own first; the run commits.
struct HeldEmployeeWrite {
    const char* name;
    const char* option;
    const char* heldLine;
};

const HeldEmployeeWrite HeldEmployeeWrites[] = {
    {"CheckAndPay", "B", "PREmp Write Error90, PRTransVoid62"},
    {"CheckOnly", "C", "PREmp Write Error90, PRLoopVoids08 - PRTR:EmployeeID101"},
};

class PaycheckVoidHeldEmployeeTest : public PaycheckVoidEdgeTest,
                                     public ::testing::WithParamInterface<HeldEmployeeWrite> {};

TEST_P(PaycheckVoidHeldEmployeeTest, ARefusedRowIsLoggedForItsOwnChangesAndForTheDate)
{
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", GetParam().option);
    company.refuseUpdates(data::PREMP::def(), "NEW.\"EmployeeID\" = " + std::to_string(HourlyEmployee));

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::vector<std::string> wanted = {GetParam().heldLine, "PREmp Write Error90, PRLoopVoids25 - Emp#101"};
    EXPECT_EQ(loggedEndings("PREmp Write Error", wanted), wanted) << ::testing::PrintToString(company.runLog());
}

INSTANTIATE_TEST_SUITE_P(Voids, PaycheckVoidHeldEmployeeTest, ::testing::ValuesIn(HeldEmployeeWrites),
                         [](const ::testing::TestParamInfo<HeldEmployeeWrite>& write) { return std::string(write.param.name); });

// Written once, the row holds the changes of the check's last row with the date: a check void
// of the employee's only paid check, whose unemployment line accrued, lowers the wages to date,
// and the date is the latest work date of the check's lines (its reversing row is paid in the
// same period, with the same dates).
TEST_F(PaycheckVoidEdgeTest, ACheckVoidsEmployeeRowHoldsItsWagesAndItsDate)
{
    company.payCheck(HourlyEmployee, "1001");
    const data::PREMP::Record paid = employee(HourlyEmployee);
    Date latestWork = 0;
    for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(hourly))
        latestWork = std::max(latestWork, line.Date);
    ASSERT_NE(latestWork, 0);
    company.addCheckVoid(HourlyEmployee, "1001", "B");

    company.postVoids();

    const data::PREMP::Record voided = employee(HourlyEmployee);
    EXPECT_EQ(voided.LastPaidWorkDate, latestWork);
    EXPECT_LT(Decimal(voided.WageBaseToDate1), Decimal(paid.WageBaseToDate1));
}

// The year to date a reversal takes from the employee's row of a deduction rides on the write of
// the row's totals. Refused by the store, the row is logged for its totals and for the year to
// date, as the two writes logged it: a check void's totals, a timesheet void's pending amounts.
struct DeductionRowRefusal {
    const char* name;
    bool checkVoid;
    const char* totalsLine;
};

const DeductionRowRefusal DeductionRowRefusals[] = {
    {"CheckVoid", true, "PREmpD Write Error90, PREmpDupdateQTD02"},
    {"TimesheetVoid", false, "PREmpD Write Error90, PRTransVoid54"},
};

class PaycheckVoidDeductionRowTest : public PaycheckVoidEdgeTest,
                                     public ::testing::WithParamInterface<DeductionRowRefusal> {};

TEST_P(PaycheckVoidDeductionRowTest, ARefusedRowIsLoggedForItsTotalsAndForTheYearToDate)
{
    company.deductBeyondLines(hourly, Retirement401K, "10.00", "5.00");
    company.payCheck(HourlyEmployee, "1001");
    if (GetParam().checkVoid)
        company.addCheckVoid(HourlyEmployee, "1001", "B");
    else
        company.addTimesheetVoid(HourlyEmployee, hourly, "N");
    company.refuseUpdates(data::PREMPD::def(), "NEW.\"DedNumber\" = " + std::to_string(Retirement401K));

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::vector<std::string> wanted = {GetParam().totalsLine, "PREmpD Write Error90, PRTransVoid54"};
    EXPECT_EQ(loggedEndings("PREmpD Write Error", wanted), wanted) << ::testing::PrintToString(company.runLog());
}

INSTANTIATE_TEST_SUITE_P(Voids, PaycheckVoidDeductionRowTest, ::testing::ValuesIn(DeductionRowRefusals),
                         [](const ::testing::TestParamInfo<DeductionRowRefusal>& refusal) { return std::string(refusal.param.name); });

// A deduction of the check whose week-to-date figures the void cannot take back: its definition
// is gone, or the store refuses to change its figures. The run logs it once and voids the check
// all the same, every deduction row reversed; the figures stay as the run started them (0).
struct DeductionFiguresFault {
    const char* name;
    void (*arrange)(PaycheckVoidCompany& company);
    const char* logged;
};

const DeductionFiguresFault DeductionFiguresFaults[] = {
    {"DefinitionGone",
     [](PaycheckVoidCompany& company) {
         data::Table<data::PRDED>& definitions = company.session().access<data::PRDED>();
         definitions.clear();
         definitions.rec().DedNumber = Retirement401K;
         ASSERT_EQ(definitions.tryFetch(data::PRDED::KeyDedNumber), 0);
         ASSERT_EQ(definitions.tryRemove(), 0);
     },
     " Read PRDed, SavePRDedWTD01"},
    {"WriteRefused",
     [](PaycheckVoidCompany& company) {
         company.refuseUpdates(data::PRDED::def(), "NEW.\"DedNumber\" = 1 AND NEW.\"WTDAmount\" <> 0");
     },
     " - Write PRDed, SavePRDedWTD"},
};

class PaycheckVoidDeductionFaultTest : public PaycheckVoidEdgeTest,
                                       public ::testing::WithParamInterface<DeductionFiguresFault> {};

TEST_P(PaycheckVoidDeductionFaultTest, IsLoggedOnceAndTheCheckIsVoided)
{
    company.deductBeyondLines(hourly, Retirement401K, "10.00", "5.00");
    company.payCheck(HourlyEmployee, "1001");
    const std::size_t deductions = company.rowsOfCheck<data::PRTDED>(hourly).size();
    company.addCheckVoid(HourlyEmployee, "1001", "B");
    GetParam().arrange(company);

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(company.logged(GetParam().logged).size(), 1u) << ::testing::PrintToString(company.runLog());
    std::uint32_t reversing = 0;
    for (const data::PRTRANS::Record& row : company.checks())
        if (row.TransID == hourly)
            reversing = static_cast<std::uint32_t>(row.VoidLinkID);
    ASSERT_NE(reversing, 0u);
    EXPECT_EQ(company.rowsOfCheck<data::PRTDED>(reversing).size(), deductions);
    for (const data::PRDED::Record& definition : company.allRows<data::PRDED>()) {
        if (definition.DedNumber != Retirement401K)
            continue;
        EXPECT_EQ(Decimal(definition.WTDAmount), Decimal(0));
        EXPECT_EQ(Decimal(definition.WTDMatch), Decimal(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Deductions, PaycheckVoidDeductionFaultTest, ::testing::ValuesIn(DeductionFiguresFaults),
                         [](const ::testing::TestParamInfo<DeductionFiguresFault>& fault) { return std::string(fault.param.name); });

// A check void of the hourly employee, then a timesheet void of the salaried employee's row, each
// with a 401K deduction beyond its lines. Each employee's 401K row takes back its week (amount,
// match and current amount) together with its totals: the quarter's match for the check void,
// the pending amounts for the timesheet void. The check void leaves the hourly employee's row
// current: the timesheet void raises and writes the salaried employee's own row all the same.
TEST_F(PaycheckVoidEdgeTest, EachEmployeesDeductionRowTakesBackItsWeekWithItsTotals)
{
    const std::uint32_t salaried = company.unpaidCheckOf(SalariedEmployee);
    company.deductBeyondLines(hourly, Retirement401K, "10.00", "5.00");
    company.deductBeyondLines(salaried, Retirement401K, "40.00", "20.00");
    company.payCheck(HourlyEmployee, "1001");
    const auto rowOf = [this](std::int32_t employee) {
        for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>())
            if (row.EmployeeID == employee && row.DedNumber == Retirement401K)
                return row;
        ADD_FAILURE() << "no 401K row of " << employee;
        return data::PREMPD::Record{};
    };
    const data::PREMPD::Record hourlyBefore = rowOf(HourlyEmployee);
    const data::PREMPD::Record salariedBefore = rowOf(SalariedEmployee);
    company.addCheckVoid(HourlyEmployee, "1001", "B");
    company.addTimesheetVoid(SalariedEmployee, salaried, "N");

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    ASSERT_TRUE(company.timesheetsOfBatch("2").empty()) << ::testing::PrintToString(company.runLog());
    const data::PREMPD::Record hourlyAfter = rowOf(HourlyEmployee);
    EXPECT_EQ(Decimal(hourlyAfter.WTDAmount), dec("-10.00"));
    EXPECT_EQ(Decimal(hourlyAfter.WTDMatch), dec("-5.00"));
    EXPECT_DOUBLE_EQ(hourlyAfter.CurAmount, hourlyBefore.CurAmount - 10);
    EXPECT_EQ(Decimal(hourlyAfter.QTDMatch), Decimal(hourlyBefore.QTDMatch) - dec("5.00"));
    EXPECT_EQ(Decimal(hourlyAfter.PendingAmount1), Decimal(hourlyBefore.PendingAmount1));
    const data::PREMPD::Record salariedAfter = rowOf(SalariedEmployee);
    EXPECT_EQ(Decimal(salariedAfter.WTDAmount), dec("-40.00"));
    EXPECT_EQ(Decimal(salariedAfter.WTDMatch), dec("-20.00"));
    EXPECT_DOUBLE_EQ(salariedAfter.CurAmount, salariedBefore.CurAmount - 40);
    EXPECT_EQ(Decimal(salariedAfter.PendingAmount1), Decimal(salariedBefore.PendingAmount1) - dec("40.00"));
    EXPECT_EQ(Decimal(salariedAfter.PendingAmount2), Decimal(salariedBefore.PendingAmount2) - dec("40.00"));
    EXPECT_EQ(Decimal(salariedAfter.QTDMatch), Decimal(salariedBefore.QTDMatch));
}

// What the liability invoices of the payroll batch hold for each payee's garnishment.
std::map<std::uint32_t, Decimal> garnishmentPayables(PaycheckVoidCompany& company)
{
    std::map<std::uint32_t, std::uint32_t> payeeOfInvoice;
    for (const data::APINVB::Record& invoice : company.allRows<data::APINVB>())
        payeeOfInvoice[invoice.RecordID] = invoice.VendorID;
    std::map<std::uint32_t, Decimal> payables;
    for (const data::APDETB::Record& line : company.allRows<data::APDETB>())
        if (clip(line.Description.str()).ends_with(" Wage Garnishment"))
            payables[payeeOfInvoice[line.InvoiceID]] += Decimal(line.Amount);
    return payables;
}

// A check void of the hourly employee, then a timesheet void of the salaried employee's row in
// the same run, her check's garnishment deducting 25.00 beyond its line of 100.00. She pays her
// garnishment to a payee of her own, named by her deduction row; the hourly employee has no
// garnishment row. The void takes the whole liability (line and beyond) back from her payee, not
// from the deduction's own payee, whichever employee the check void before it handled.
TEST_F(PaycheckVoidEdgeTest, ATimesheetVoidAfterACheckVoidTakesBackLiabilitiesFromItsOwnEmployeesPayees)
{
    const std::uint32_t salaried = company.unpaidCheckOf(SalariedEmployee);
    company.deductBeyondLines(salaried, Garnishment, "25.00", "0.00");
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", "B");
    company.addTimesheetVoid(SalariedEmployee, salaried, "N");
    std::map<std::uint32_t, Decimal> payables = garnishmentPayables(company);

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    ASSERT_TRUE(company.timesheetsOfBatch("2").empty()) << ::testing::PrintToString(company.runLog());
    payables[CourtVendor + 1] -= dec("125.00");
    EXPECT_EQ(garnishmentPayables(company), payables);
}

} // namespace
} // namespace corlane::cormisc::testing
