// The timesheet detail viewer's values: the kind of pay, the distribution lines with their names,
// the hours rows and the tax and accrual rows.

#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRLIAB.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRUNTABL.h"
#include "cormisc/overview/payroll/TimesheetDetailView.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payrolltest {

// The detail line starts blank and zero for every test, and each test fills only the fields it is
// about. Rows missing from a result are missing because their fields were left that way.
class TimesheetDetailViewTest : public ::testing::Test {
protected:
    // Reduces the rows to their descriptions, so one comparison checks which rows there are and in
    // what order.
    static std::vector<std::string> names(const std::vector<TimesheetTaxRow>& rows)
    {
        std::vector<std::string> texts;
        for (const TimesheetTaxRow& row : rows)
            texts.push_back(row.description);
        return texts;
    }

    PayrollCompany company;
    data::PRDETAIL::Record line{};
};

// Only the two kinds of other pay, 3 and 4, add the line's own description. Hourly pay and salary
// ignore it, and type 5, which has no text, gives an empty string rather than a default.
TEST_F(TimesheetDetailViewTest, ThePayDescriptionFollowsThePayType)
{
    line.DESCRIPTION = "Per diem";
    const std::pair<std::uint8_t, const char*> cases[] = {{1, "Hourly Pay"},
                                                          {2, "Hourly Pay"},
                                                          {3, "Taxable Other Pay - Per diem"},
                                                          {4, "Nontaxable Other Pay - Per diem"},
                                                          {6, "Salary"},
                                                          {5, ""}};
    for (const auto& [type, text] : cases) {
        line.RecordType = type;
        // The cast prints the type as a number; an 8-bit value would go to the stream as a
        // character.
        EXPECT_EQ(timesheetPayDescription(line), text) << int(type);
    }
}

// Eight hours at 31.25 make 250.00, and the 12.00 premium brings the line to 262.00. The premium
// has no hours here and gets its row from the amount alone, while kinds of pay with neither are
// left out.
TEST_F(TimesheetDetailViewTest, HoursRowsNeedHoursOrAnAmountAndTheTotalAnAmount)
{
    line.REGHOURS = money("8.00");
    line.REGRATE = 31.25;
    line.PremiumPay = money("12.00");
    line.AMOUNT = money("262.00");
    const std::vector<TimesheetHoursRow> rows = timesheetHoursRows(line);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].description, "Regular");
    // The rate is stored as a floating-point number and is compared as money with four decimals.
    EXPECT_EQ(rows[0].rate, money("31.2500"));
    EXPECT_EQ(rows[1].description, "Premium");
    EXPECT_EQ(rows[2].description, "Total");
    EXPECT_EQ(rows[2].hours, money("8.00"));
    // A blank record has no amount, so not even the total row appears.
    data::PRDETAIL::Record salary{};
    EXPECT_TRUE(timesheetHoursRows(salary).empty());
}

// The table rows are inserted first because the names are looked up while the tax rows are built.
// The second locality, OAK, is left out of its table on purpose: its row then shows the code
// alone.
TEST_F(TimesheetDetailViewTest, TaxRowsNameTheirCodesWithTheNamesFound)
{
    data::PRLOCAL::Record local{};
    local.LocalID = "SF";
    local.Description = "San Francisco";
    insertRow<data::PRLOCAL>(company.session(), local);
    data::PRLIAB::Record liability{};
    liability.LBID = "GL01";
    liability.Description = "CA Gen Liability";
    insertRow<data::PRLIAB>(company.session(), liability);
    data::PRUNTABL::Record fringes{};
    fringes.TableID = 4;
    fringes.Name = "Carpenters Local 22";
    insertRow<data::PRUNTABL>(company.session(), fringes);
    line.FedWithholdingAmount = money("40.00");
    // One stored amount fills both sides of the row: the 5.00 is expected as the employee's and as
    // the employer's share.
    line.SocialSecurity = 5.0;
    // Only the employer's field is set, and that is enough for the Medicare row to appear.
    line.EmployerMedicare = 1.45;
    line.State = "CA";
    line.StateWith = 6.5;
    line.Locality = "SF";
    line.LocWith = 2.0;
    line.Locality2 = "OAK";
    line.LocWith2 = 1.0;
    // The liability has a state field of its own, and its row takes the leading "CA" from there.
    line.LBState = "CA";
    line.LBID = "GL01";
    line.LBEMPLR = money("3.10");
    // The craft code has no amount, yet it gets a row because the code is filled.
    line.CERTID = "CARP1";
    line.FRTABLE = 4;
    line.FRTOTAL = money("22.00");
    const std::vector<TimesheetTaxRow> rows = timesheetTaxRows(company.session(), line);
    // The whole list is compared, so an extra row or a changed order fails too. The positions used
    // below depend on it: 1 is social security, 6 the liability and 8 the fringe table.
    EXPECT_EQ(names(rows), (std::vector<std::string>{
                               "Federal Withholding Tax", "Social Security", "Medicare", "CA State Withholding Tax",
                               "Local Withholding Tax (SF) San Francisco", "Local Withholding Tax (OAK)",
                               "CA General Liability (GL01) CA Gen Liability", "Certified Craft Code (CARP1)",
                               "Fringe Benefit Table (4) Carpenters Local 22"}));
    EXPECT_EQ(rows[1].employerAmount, money("5.00"));
    EXPECT_EQ(rows[1].employeeAmount, money("5.00"));
    EXPECT_EQ(rows[6].employerAmount, money("3.10"));
    EXPECT_EQ(rows[8].employerAmount, money("22.00"));
}

TEST_F(TimesheetDetailViewTest, DistributionLinesAppendTheNamesFound)
{
    data::JCHEADER::Record job{};
    job.RecordID = 1;
    job.JobID = "9001";
    job.JobName = "Lakeside Clinic";
    insertRow<data::JCHEADER>(company.session(), job);
    data::JCCOST::Record cost{};
    // Matches the record number of the job above, so the cost code belongs to that job.
    cost.PrimaryRecordID = 1;
    cost.JobID = "9001";
    cost.CostCode = "0150";
    cost.Description = "Site Work";
    insertRow<data::JCCOST>(company.session(), cost);
    line.DetailType = "Job";
    line.JobID = "9001";
    line.CodeTypeGroup = "0150";
    // A number other than zero here switches the change order line on, but the text shown is the
    // COID.
    line.CODID = 7;
    line.COID = "CO-2";
    EXPECT_EQ(timesheetDistributionLines(company.session(), line, 4),
              (std::array<std::string, 3>{"Job: 9001 - Lakeside Clinic", "Cost Code: 0150 - Site Work",
                                          "Change Order: CO-2"}));
    line.JobID = "4444";
    // The COID still holds "CO-2"; with the number back at zero the third line is empty all the
    // same.
    line.CODID = 0;
    EXPECT_EQ(timesheetDistributionLines(company.session(), line, 4)[0], "Job: 4444");
    EXPECT_EQ(timesheetDistributionLines(company.session(), line, 4)[2], "");
    line.DetailType = "G/L Account";
    // No account row is inserted, so the line ends after the number, just as the unknown job 4444
    // shows no name.
    line.AccountNumber = "6420";
    EXPECT_EQ(timesheetDistributionLines(company.session(), line, 4)[0], "Account: 6420");
    // The job, cost code and account are still filled in, so the three empty lines come from the
    // detail type alone.
    line.DetailType = "Other";
    EXPECT_EQ(timesheetDistributionLines(company.session(), line, 4), (std::array<std::string, 3>{}));
}

} // namespace corlane::cormisc::payrolltest
