// The payroll check viewer's texts and lists: the void text, the check number with its clearing
// state, the deductions and accruals merged by description, and the timesheet lines.

#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/payroll/PayrollCheckView.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

#include <deque>

namespace corlane::cormisc::payrolltest {

// Checks the texts and lists of the payroll check viewer without opening a window. The check is a
// plain record that tests fill and hand to the functions directly. Its detail lines are first
// collected in memory, filled through references, and reach the database only when the fixture
// stores them. Ledger, account and deduction rows are inserted straight into the company's
// session, and the functions under test read them from there.
class PayrollCheckViewTest : public ::testing::Test {
protected:
    // Starts a new line of check 10 and hands it out for filling. Nothing is in the database until
    // store() runs.
    data::PRDETAIL::Record& line(std::uint32_t id)
    {
        details_.push_back({});
        data::PRDETAIL::Record& row = details_.back();
        row.DetailID = id;
        row.TransID = 10;
        return row;
    }

    // Call it once, after the last line is filled: it inserts copies of everything collected so
    // far, so later changes to a line do not reach the table and a second call would insert the
    // same ids again.
    void store()
    {
        for (const data::PRDETAIL::Record& row : details_)
            insertRow<data::PRDETAIL>(company.session(), row);
    }

    // Reads the stored lines and deductions of the check as it stands at that moment, so a test
    // can change the check between calls. The flag asks for Tier rows in place of Social Security.
    CheckDeductions deductions(bool tier)
    {
        CheckDeductions list;
        EXPECT_EQ(readCheckDeductions(company.session(), check, tier, list), 0);
        return list;
    }

    static std::vector<std::string> descriptions(const CheckDeductions& list)
    {
        std::vector<std::string> names;
        for (const DeductionRow& row : list.rows)
            names.push_back(row.description);
        return names;
    }

    PayrollCompany company;
    // Not inserted into the session. The functions get it as an argument, and its TransID must be
    // 10 to match the lines.
    data::PRTRANS::Record check{};
    std::deque<data::PRDETAIL::Record> details_; // references stay valid as lines are added
};

TEST_F(PayrollCheckViewTest, TheVoidTextSaysWhichSideOfTheVoidTheCheckIs)
{
    // The link is compared with the check's own id. A lower one (4 against 10) means that this
    // check voids an earlier one, an equal or higher one (10 or 12) that it was voided itself, and
    // 0 means no void, even with a reason filled in. The reason replaces the first text but is
    // appended to "Voided".
    const struct {
        std::uint32_t id;
        std::int32_t link;
        const char* reason;
        const char* text;
    } cases[] = {{10, 0, "Wrong week", ""},
                 {10, 4, "", "Voids a Prior Timesheet"},
                 {10, 4, "Wrong week", "Wrong week"},
                 {10, 12, "", "Voided"},
                 {10, 12, "Wrong week", "Voided - Wrong week"},
                 {10, 10, "", "Voided"}};
    for (const auto& c : cases) {
        check.TransID = c.id;
        check.VoidLinkID = c.link;
        check.VoidNote = c.reason;
        EXPECT_EQ(payrollVoidText(check), c.text) << c.link << " " << c.reason;
    }
}

TEST_F(PayrollCheckViewTest, TheCheckNumberCarriesTheClearingStateOfItsFirstLedgerRow)
{
    check.CHECKNO = "1234";
    // With no ledger row for the number, the text is the bare number.
    EXPECT_EQ(payrollCheckNumberText(company.session(), check), "1234");
    data::GLTRANS::Record ledger{};
    ledger.RecordID = 1;
    ledger.CheckNo = "1234";
    // "X" stands for a state without a text of its own: the number then shows as if there were no
    // ledger row.
    for (const auto& [status, text] : std::vector<std::pair<const char*, const char*>>{
             {"N", "1234 (not cleared)"}, {"M", "1234 (marked)"}, {"C", "1234 (cleared)"}, {"X", "1234"}}) {
        data::Table<data::GLTRANS>& rows = company.session().access<data::GLTRANS>();
        // The ledger row of the previous round has to go, since the text follows the first row
        // with this check number and the id is used again.
        while (rows.setStored() == 0 && rows.tryNext() == 0)
            ASSERT_EQ(rows.remove(), 0);
        ledger.ClearedStatus = status;
        insertRow<data::GLTRANS>(company.session(), ledger);
        EXPECT_EQ(payrollCheckNumberText(company.session(), check), text);
    }
    check.CheckingAccount = "1000";
    // The account is not in the chart yet, so its number stands alone. Once the row is inserted,
    // the description follows it.
    EXPECT_EQ(payrollCheckingAccountText(company.session(), check), "1000");
    data::GLMASTER::Record account{};
    account.AccountNumber = "1000";
    account.Description = "Operating Checking";
    insertRow<data::GLMASTER>(company.session(), account);
    EXPECT_EQ(payrollCheckingAccountText(company.session(), check), "1000 - Operating Checking");
}

TEST_F(PayrollCheckViewTest, TheLinesTaxesAreMergedByDescriptionAndTheDeductionsAreNot)
{
    check.TransID = 10;
    check.FEDERAL = money("120.00");
    check.SSWITHHELD = money("62.00");
    check.SSEmployer = money("62.00");
    check.T2WITHHELD = money("8.00");
    check.MCWITHHELD = money("14.50");
    check.MCEmployer = money("14.50");
    data::PRDETAIL::Record& first = line(1);
    first.State = "CA";
    first.StateWith = 20.25;
    first.LBState = "CA";
    first.LBID = "GL01";
    first.LBEmple = money("3.00");
    first.Locality = "SF";
    first.LocWith = 4.0;
    first.Locality2 = "SF";
    first.LocWith2 = 1.0;
    data::PRDETAIL::Record& second = line(2);
    second.State = "CA";
    second.StateWith = 10.00;
    second.LBState = "CA";
    second.LBID = "GL01";
    second.LBEmple = money("2.00");
    second.WCState = "CA";
    second.WCID = "8810";
    second.WorkComp = money("9.00");
    data::PRDETAIL::Record& third = line(3);
    third.State = "NV";
    third.StateWith = 5.0;
    store();
    company.addDeductionDefinition(3, "Health Insurance", 0);
    // Two rows of the same deduction, which must stay two entries although their descriptions are
    // equal.
    for (int id = 1; id <= 2; ++id) {
        data::PRTDED::Record row{};
        row.RecordID = id;
        row.TransID = 10;
        row.DedNumber = 3;
        row.Amount = money("25.00");
        row.Match = money("40.00");
        insertRow<data::PRTDED>(company.session(), row);
    }
    const CheckDeductions plain = deductions(false);
    // The check's own taxes come first, then the taxes of the lines in the order in which each
    // description first turns up, then the deductions.
    EXPECT_EQ(descriptions(plain),
              (std::vector<std::string>{"Federal Tax", "Social Security", "Medicare", "CA State Tax",
                                        "CA Gen Liablitiy (GL01)", "Local Tax (SF)", "CA Workers Comp (8810)",
                                        "NV State Tax", "Health Insurance", "Health Insurance"}));
    EXPECT_EQ(plain.rows[3].deducted, money("30.25"));
    EXPECT_EQ(plain.rows[4].deducted, money("5.00"));
    EXPECT_EQ(plain.rows[5].deducted, money("5.00")); // both localities the same: one row
    EXPECT_EQ(plain.rows[6].accrued, money("9.00"));
    EXPECT_EQ(plain.rows[1].accrued, money("62.00"));
    // Comes to 291.75. The T2WITHHELD amount of 8.00 is not part of it, because Tier rows were not
    // asked for.
    EXPECT_EQ(plain.totalDeducted, money("120.00") + money("62.00") + money("14.50") + money("30.25") +
                                       money("5.00") + money("5.00") + money("5.00") + money("50.00"));
    // Comes to 165.50. The last 80.00 is the match of 40.00 on both deduction rows.
    EXPECT_EQ(plain.totalAccrued, money("62.00") + money("14.50") + money("9.00") + money("80.00"));
    const CheckDeductions tier = deductions(true);
    EXPECT_EQ(tier.rows[1].description, "Tier I");
    // The employer's 62.00 that stood on the Social Security row is not shown as accrued on Tier
    // I.
    EXPECT_EQ(tier.rows[1].accrued, money("0"));
    EXPECT_EQ(tier.rows[2].description, "Tier II");
    EXPECT_EQ(tier.rows[2].deducted, money("8.00"));
    check.T2WITHHELD = money("0");
    check.SSWITHHELD = money("0");
    // With both withheld amounts at 0 the two Tier rows drop out and Medicare moves up from index
    // 3 to 1, although SSEmployer still holds 62.00.
    EXPECT_EQ(deductions(true).rows[1].description, "Medicare"); // neither Tier row
}

TEST_F(PayrollCheckViewTest, TimesheetLinesShowTheirDistributionTimeOffAndTotals)
{
    data::SYSTEMS::Record setup{};
    setup.VACATIONTITLE = "Vacation";
    setup.SICKTITLE = "Sick Leave";
    setup.PensionCostCode = "0150";
    setup.PENSIONTITLE = "Pension";
    setup.SickAccount2 = "6420";
    data::PRDETAIL::Record& job = line(1);
    job.DetailType = "Job";
    job.JobID = "9001";
    // Begins with the pension cost code but carries a further "L", so it is not taken for pension
    // time: the time-off text of this line stays empty.
    job.CodeTypeGroup = "0150      L";
    job.COID = "CO-2";
    job.REGHOURS = money("8.00");
    job.OVTHOURS = money("2.00");
    job.AMOUNT = money("250.00");
    job.Date = makeDate(3, 1, 2027);
    data::PRDETAIL::Record& ledger = line(2);
    ledger.DetailType = "G/L Account";
    // Matches SickAccount2 of the setup, which is what turns this line into "Sick Leave".
    ledger.AccountNumber = "6420";
    ledger.REGHOURS = money("4.00");
    ledger.AMOUNT = money("100.00");
    data::PRDETAIL::Record& unit = line(3);
    unit.DetailType = "Equipment";
    unit.EquipmentID = "D8";
    unit.CostCategory = "FUEL";
    store();
    TimesheetLines lines;
    ASSERT_EQ(readTimesheetLines(company.session(), 10, setup, 4, lines), 0);
    ASSERT_EQ(lines.rows.size(), 3u);
    // The gap inside the stored code is closed, from "0150      L" to "0150L", and the change
    // order follows after padding.
    EXPECT_EQ(lines.rows[0].distribution, "Job 9001 0150L    CO-2");
    EXPECT_EQ(lines.rows[0].timeOff, "");
    EXPECT_EQ(lines.rows[1].distribution, "Account 6420");
    EXPECT_EQ(lines.rows[1].timeOff, "Sick Leave");
    EXPECT_EQ(lines.rows[2].distribution, "Equipment D8 FUEL");
    // 8.00 regular + 2.00 overtime + 4.00 regular. The equipment line has no hours or amount and
    // adds nothing.
    EXPECT_EQ(lines.totalHours, money("14.00"));
    EXPECT_EQ(lines.totalGross, money("350.00"));
    // A copy, so the line already stored stays as it is. With the bare code "0150" it now equals
    // the setup's pension cost code.
    data::PRDETAIL::Record pension = job;
    pension.CodeTypeGroup = "0150";
    EXPECT_EQ(timesheetTimeOff(pension, setup, 4), "Pension");
    // Only a count of 1 takes the singular, 0 takes the plural, and thousands get a comma.
    EXPECT_EQ(recordCountText(0), "0 Records");
    EXPECT_EQ(recordCountText(1), "1 Record");
    EXPECT_EQ(recordCountText(1234), "1,234 Records");
}

} // namespace corlane::cormisc::payrolltest
