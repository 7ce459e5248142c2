// The rows of one payroll journal as its posting reports share them: each paycheck of the journal
// in stored order with its own detail lines, deductions and union fringe rows in key order, and
// nothing of the paychecks of other journals between them, whether the journal's ids lie close
// together or far apart, and across many pages of a walk; the employees and definitions they
// name and the employees' prior figures of a year, none where not on file. The detail listing
// prints a check's lines of its own employee in detail-id order.

#include "PayrollPostingReportCompany.h"

#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PrintPRDetailListing.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"

#include "cordata/FieldValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

std::vector<std::uint32_t> checkIds(const PayrollJournalRows& rows)
{
    std::vector<std::uint32_t> ids;
    for (const data::PRTRANS::Record& check : rows.checks())
        ids.push_back(check.TransID);
    return ids;
}

PayrollStrings detailAmounts(const PayrollJournalRows& rows, std::uint32_t transId)
{
    PayrollStrings amounts;
    for (const PayrollDetailLine& line : rows.details(transId))
        amounts.push_back(Decimal(line.AMOUNT).toString(2));
    return amounts;
}

class PayrollJournalRowsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Two detail lines of a check, the second `step` more than the first.
    void addLines(std::uint32_t transId, std::int32_t employee, int first, int step = 1)
    {
        company.detailLine(transId, employee, 1, std::to_string(first).c_str());
        company.insertDetailLine();
        company.detailLine(transId, employee, 1, std::to_string(first + step).c_str());
        company.insertDetailLine();
    }

    PayrollPostingReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollJournalRowsTest, EachPaycheckOfTheJournalGetsItsOwnRowsAndNoneOfTheOtherJournals)
{
    company.addEmployee(57, "John", "Smith");
    company.addEmployee(58, "Ann", "Adams");
    company.addDeductionDefinition(2, "Union dues");
    company.addFringeDefinition(3, "Health");
    company.addState("CA", 0);
    // Journal 30's checks, added out of id order: 7 and 3 close together, 60 and 200 far off.
    // Checks of journal 29 lie between them: 5 among the close ones, 61 next to 60, 100 alone.
    struct CheckCase {
        std::uint32_t transId;
        std::uint32_t employee;
        std::int32_t journal;
        int firstAmount;
    };
    const CheckCase checks[] = {{7, 57, 30, 70}, {5, 57, 29, 50},  {3, 58, 30, 30},  {61, 58, 29, 610},
                                {60, 99, 30, 600}, {100, 57, 29, 1000}, {200, 57, 30, 2000}};
    for (const CheckCase& check : checks) {
        company.addCheck(check.transId, check.employee, "100.00", "80.00", check.journal);
        addLines(check.transId, static_cast<std::int32_t>(check.employee), check.firstAmount);
        company.addDeduction(check.transId, 2, std::to_string(check.firstAmount).c_str(), "0");
        company.addFringe(check.transId, 3, std::to_string(check.firstAmount).c_str());
    }
    company.addDeduction(3, 9, "1.00", "0");

    PayrollJournalRows rows(company.session(), 30);

    EXPECT_EQ(checkIds(rows), (std::vector<std::uint32_t>{7, 3, 60, 200})) << "stored order";
    EXPECT_EQ(detailAmounts(rows, 7), (PayrollStrings{"70.00", "71.00"}));
    EXPECT_EQ(detailAmounts(rows, 3), (PayrollStrings{"30.00", "31.00"}));
    EXPECT_EQ(detailAmounts(rows, 60), (PayrollStrings{"600.00", "601.00"}));
    EXPECT_EQ(detailAmounts(rows, 200), (PayrollStrings{"2000.00", "2001.00"}));
    for (const std::uint32_t other : {5u, 61u, 100u}) {
        EXPECT_EQ(rows.check(other), nullptr) << other;
        EXPECT_TRUE(rows.details(other).empty()) << other;
        EXPECT_TRUE(rows.deductions(other).empty()) << other;
        EXPECT_TRUE(rows.unionFringes(other).empty()) << other;
    }
    ASSERT_NE(rows.check(60), nullptr);
    EXPECT_EQ(rows.check(60)->EmployeeID, 99u);
    ASSERT_EQ(rows.deductions(3).size(), 2u);
    EXPECT_EQ(rows.deductions(3)[0].DedNumber, 2);
    EXPECT_EQ(rows.deductions(3)[1].DedNumber, 9);
    ASSERT_EQ(rows.unionFringes(200).size(), 1u);
    EXPECT_EQ(Decimal(rows.unionFringes(200)[0].Amount).toString(2), "2000.00");

    ASSERT_NE(rows.employee(57), nullptr);
    EXPECT_EQ(rows.employee(57)->LastName.str(), "Smith");
    ASSERT_NE(rows.employee(58), nullptr);
    EXPECT_EQ(rows.employee(58)->LastName.str(), "Adams");
    EXPECT_EQ(rows.employee(99), nullptr) << "not on file";
    ASSERT_NE(rows.deduction(2), nullptr);
    EXPECT_EQ(rows.deduction(2)->DESCRIPTION.str(), "Union dues");
    EXPECT_EQ(rows.deduction(9), nullptr);
    EXPECT_EQ(rows.deduction(9), nullptr) << "asked again";
    ASSERT_NE(rows.fringe(3), nullptr);
    EXPECT_EQ(rows.fringe(3)->Description.str(), "Health");
    EXPECT_EQ(rows.fringe(4), nullptr);
    EXPECT_NE(rows.state("CA"), nullptr);
    EXPECT_EQ(rows.state("NV"), nullptr);
}

TEST_F(PayrollJournalRowsTest, AJournalOfManyChecksKeepsEveryLineAcrossTheWalksPages)
{
    company.addEmployee(57, "John", "Smith");
    // 120 checks with ids 1 to 150: every fifth id a check of journal 29, so that the walk
    // skips rows on every page it reads.
    std::vector<std::uint32_t> expected;
    for (std::uint32_t id = 1; id <= 150; ++id) {
        const bool ours = id % 5 != 0;
        company.addCheck(id, 57, "100.00", "80.00", ours ? 30 : 29);
        addLines(id, 57, static_cast<int>(id * 10), 1);
        if (ours)
            expected.push_back(id);
    }

    PayrollJournalRows rows(company.session(), 30);

    EXPECT_EQ(checkIds(rows), expected);
    for (std::uint32_t id = 1; id <= 150; ++id) {
        const PayrollStrings lines = detailAmounts(rows, id);
        if (id % 5 == 0) {
            EXPECT_TRUE(lines.empty()) << id;
            continue;
        }
        const int first = static_cast<int>(id * 10);
        EXPECT_EQ(lines, (PayrollStrings{std::to_string(first) + ".00", std::to_string(first + 1) + ".00"})) << id;
    }
}

// Lines written in turns for several checks (a line of each check, then the next line of each)
// come back grouped by check, each in key order, with a check without lines among them empty.
TEST_F(PayrollJournalRowsTest, LinesWrittenInTurnsForSeveralChecksComeBackByCheck)
{
    company.addEmployee(57, "John", "Smith");
    const std::uint32_t checks[] = {4, 5, 6, 7};
    for (const std::uint32_t id : checks)
        company.addCheck(id, 57, "100.00", "80.00", 30);
    for (int turn = 1; turn <= 3; ++turn)
        for (const std::uint32_t id : checks) {
            if (id == 6)
                continue; // the check without lines
            company.detailLine(id, 57, 1, std::to_string(id * 100 + static_cast<std::uint32_t>(turn)).c_str());
            company.insertDetailLine();
        }

    const PayrollJournalRows rows(company.session(), 30);

    EXPECT_EQ(detailAmounts(rows, 4), (PayrollStrings{"401.00", "402.00", "403.00"}));
    EXPECT_EQ(detailAmounts(rows, 5), (PayrollStrings{"501.00", "502.00", "503.00"}));
    EXPECT_TRUE(rows.details(6).empty());
    EXPECT_EQ(detailAmounts(rows, 7), (PayrollStrings{"701.00", "702.00", "703.00"}));
    EXPECT_TRUE(rows.details(8).empty());
}

TEST_F(PayrollJournalRowsTest, APriorYearIsTheEmployeesOwnRowOfThatYear)
{
    company.addEmployee(57, "John", "Smith");
    company.addEmployee(58, "Ann", "Adams");
    company.addCheck(1, 57, "100.00", "80.00");
    company.addCheck(2, 58, "100.00", "80.00");
    company.addPriorYear(57, 2023, "230.00");
    company.addPriorYear(57, 2024, "240.00");
    company.addPriorYear(58, 2023, "580.00");
    company.addPriorYear(58, 2025, "585.00");
    company.addPriorYear(59, 2026, "590.00");

    PayrollJournalRows rows(company.session(), 30);

    struct Case {
        std::uint32_t employee;
        std::int16_t year;
        const char* ytdGross; // nullptr: none
    };
    const Case cases[] = {{57, 2024, "240.00"}, {57, 2023, "230.00"}, {58, 2023, "580.00"},
                          {58, 2024, nullptr},  {57, 2025, nullptr},  {59, 2026, nullptr},
                          {58, 2025, "585.00"}};
    for (const Case& c : cases) {
        const data::PRPRIOR::Record* prior = rows.priorYear(c.employee, c.year);
        if (c.ytdGross == nullptr) {
            EXPECT_EQ(prior, nullptr) << c.employee << " " << c.year;
            continue;
        }
        ASSERT_NE(prior, nullptr) << c.employee << " " << c.year;
        EXPECT_EQ(Decimal(prior->YTDFEDGROSS).toString(2), c.ytdGross) << c.employee << " " << c.year;
    }
}

TEST_F(PayrollJournalRowsTest, TheListingPrintsTheChecksLinesOfItsOwnEmployeeInDetailOrder)
{
    company.addEmployee(57, "John", "Smith");
    company.addFiscalPeriod(11, makeDate(11, 1, 2024));
    company.addCheck(1, 57, "3.00", "3.00");
    // Added in this order: a later detail id first, then a line of another employee under the
    // same check, then the earlier detail id.
    data::PRDETAIL::Record& later = company.detailLine(1, 57, 1, "1.00");
    later.DetailID = 50;
    company.insertDetailLine();
    company.detailLine(1, 58, 1, "9.00");
    company.insertDetailLine();
    data::PRDETAIL::Record& earlier = company.detailLine(1, 57, 1, "2.00");
    earlier.DetailID = 20;
    company.insertDetailLine();
    company.company.port.expect(NoPayrollGLTransactionsText, "OK");

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    ASSERT_FALSE(output.delivered.empty());
    EXPECT_EQ(columnText(output.delivered.front().pages, "PRDETAIL", "PRDETAIL.AMOUNT"),
              (PayrollStrings{"2.00", "1.00"}));
}

// Every field of a row set to a value of its own (the row's keys are set after it).
template <class Record>
void fillEveryField(const data::TableDef& def, Record& row)
{
    for (std::size_t index = 0; index < def.fields.size(); ++index) {
        const data::FieldDef& field = def.fields[index];
        if (field.gap)
            continue;
        for (int element = 0; element < std::max(1, field.dim); ++element)
            data::writeField(field, &row, element, data::FieldValue(static_cast<std::int64_t>(index % 90 + 1)));
    }
}

// All that a detail line and a ledger line keep.
auto detailLineFields(const PayrollDetailLine& line)
{
    return std::tie(line.DetailID, line.TransID, line.EmployeeID, line.RecordType, line.Date, line.DetailType,
                    line.AccountNumber, line.JobID, line.CodeTypeGroup, line.COID, line.EquipmentID,
                    line.CostCategory, line.REGHOURS, line.REGRATE, line.OVTHOURS, line.OVTRATE,
                    line.PREMIUMHOURS, line.PREMIUMRATE, line.CERTID, line.WCID, line.LBID, line.WCState,
                    line.WCEmplrRate, line.WCEmpleRate, line.AddWCEmplr, line.AddWCEmple, line.LBState,
                    line.LBEmplrRate, line.LBEmpleRate, line.State, line.Locality, line.Locality2, line.FRTABLE,
                    line.StateWith, line.LocWith, line.LocWith2, line.SocialSecurity, line.FEDUNEMPACCR,
                    line.UnempState, line.STATEUNEMPACCR, line.StateUnempWith, line.EmployerMedicare,
                    line.WorkComp, line.WCEmple, line.LBEMPLR, line.LBEmple, line.FRTOTAL, line.SDIWith,
                    line.DESCRIPTION, line.AMOUNT, line.WCGross, line.LBGross, line.Match, line.TierII);
}

auto journalLineFields(const PayrollJournalLine& line)
{
    return std::tie(line.RecordID, line.EmployeeID, line.AccountNumber, line.FiscalPeriodLabel, line.TransDate,
                    line.Description, line.CheckNo, line.CreditDebit, line.Amount, line.SubsidiaryQuantity,
                    line.jobLine, line.journalText, line.costDisbursement);
}

// The journal's rows read only in part: a detail line, a ledger line of each kind of subsidiary
// and an employee, every field of them set, keep what the whole rows give.
TEST_F(PayrollJournalRowsTest, RowsReadInPartKeepAllThatTheWholeRowsGive)
{
    data::PREMP::Record employee{};
    fillEveryField(data::PREMP::def(), employee);
    employee.EmployeeID = 57;
    company.insert<data::PREMP>(employee);
    company.addCheck(1, 57, "100.00", "80.00");
    data::PRDETAIL::Record detail{};
    fillEveryField(data::PRDETAIL::def(), detail);
    detail.DetailID = 1;
    detail.TransID = 1;
    detail.EmployeeID = 57;
    company.insert<data::PRDETAIL>(detail);
    std::vector<data::GLTRANS::Record> lines;
    for (const char* subsidiary : {"J", "E", "N"}) {
        data::GLTRANS::Record line{};
        fillEveryField(data::GLTRANS::def(), line);
        line.RecordID = static_cast<std::int32_t>(lines.size() + 1);
        line.JournalNo = Decimal(30);
        line.LineNo = Decimal(static_cast<std::int64_t>(lines.size() + 1));
        line.SubsidiaryID = subsidiary;
        company.insert<data::GLTRANS>(line);
        lines.push_back(line);
    }
    // The rows as stored, read whole.
    data::Table<data::GLTRANS>& ledger = company.session().access<data::GLTRANS>();
    for (data::GLTRANS::Record& line : lines) {
        ledger.clear();
        ledger.rec().RecordID = line.RecordID;
        ASSERT_EQ(ledger.tryFetch(data::GLTRANS::KeyRecordID), 0);
        line = ledger.rec();
    }
    data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = 1;
    ASSERT_EQ(details.set(data::PRDETAIL::KeyTransID), 0);
    ASSERT_EQ(details.tryNext(), 0);
    detail = details.rec();
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = 57;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    employee = employees.rec();

    PayrollJournalRows rows(company.session(), 30);

    ASSERT_EQ(rows.details(1).size(), 1u);
    EXPECT_TRUE(detailLineFields(rows.details(1).front()) == detailLineFields(payrollDetailLineOf(detail)));
    ASSERT_EQ(rows.journalLines().size(), lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index)
        EXPECT_TRUE(journalLineFields(rows.journalLines()[index]) == journalLineFields(payrollJournalLineOf(lines[index])))
            << lines[index].SubsidiaryID.str();
    const data::PREMP::Record* kept = rows.employee(57);
    ASSERT_NE(kept, nullptr);
    const auto employeeFields = [](const data::PREMP::Record& row) {
        return std::tie(row.EmployeeID, row.LastName, row.FirstName, row.Middle, row.FullName, row.TAXSTATE,
                        row.WCOMPSTATE, row.DirectDeposit);
    };
    EXPECT_TRUE(employeeFields(*kept) == employeeFields(employee));
    EXPECT_FALSE(employee.LastName.empty());
}

} // namespace
} // namespace corlane::cormisc::testing
