// The payroll posting detail: the checks of the handed journal in name order, their pay and
// year-to-date figures, deductions in the text order of their numbers with the employee's
// insurance shares, fringes, detail lines with their distribution texts, folded premium hours and
// accruals, the check and grand totals by category; the compact summary blocks, the premium
// columns, the country and railroad labels, and a posting that wrote no check.

#include "PayrollPostingReportCompany.h"

#include "cormisc/postingreports/PayrollCheckListing.h"
#include "cormisc/postingreports/PrintPRDetailListing.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Fixture for the detail listing tests. SetUp prepares the settings, fiscal period and states. A
// test then adds checks and lines, queues the replies it expects to give to messages, and runs the
// listing for journal 30. The figures are read back by band and field from the pages captured in
// the recording output. Replies must be queued before the run, because TearDown fails the test if
// one is left unused.
class PayrollDetailListingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.globals().COSTCODELEN = 3;
        company.changeSystems([](data::SYSTEMS::Record& row) {
            // The salary line in addPosting uses this same account number, which is why it prints
            // as "Vacation 5100A" and not as the bare account.
            row.VacationAccount = "5100";
            row.VACATIONTITLE = "Vacation";
            row.SICKTITLE = "Sick";
            row.PENSIONTITLE = "Pension";
        });
        company.addFiscalPeriod(11, makeDate(11, 1, 2024));
        // The two states are set up differently so that a workers' compensation rate prints as a
        // percentage for CA and as a dollar amount for NV.
        company.addState("CA", 0);
        company.addState("NV", 3);
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // The ledger summary that follows the listing has no line to show.
    void expectEmptyLedgerSummary() { company.company.port.expect(NoPayrollGLTransactionsText, "OK"); }

    // Takes an index into the delivered reports, in delivery order. EXPECT_GT does not stop the
    // function, and the fatal ASSERT form cannot be used where a value is returned, so at() throws
    // if the report was never delivered.
    const report::PageModel& printed(std::size_t report = 0)
    {
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    // Returns one text per printed occurrence of the field, in page order, from the first
    // delivered report. The field is addressed as "BAND.FIELD", for example "EMPLOYEE.YTDGROSS".
    PayrollStrings column(const char* band, const char* field)
    {
        return columnText(printed(), band, (std::string(band) + "." + field).c_str());
    }

    // Smith's check (transaction 1) with a job line, a salary line on the vacation account and a
    // deduction line; Adams's (transaction 2, no check number yet) with an equipment line; and an
    // older posting's check of Smith's.
    void addPosting()
    {
        // Smith comes before Adams both by employee number and by transaction, so only a listing
        // sorted by name puts Adams first.
        company.addEmployee(57, "John", "Smith");
        company.addEmployee(58, "Ann", "Adams");
        setFullName(57, "John Smith");
        setFullName(58, "Ann Adams");
        company.addPriorYear(57, 2024, "600.00");
        // Adams has a figure for 2023 only, so 777.00 must not reach her year-to-date gross.
        // Smith's 600.00 for 2024 does.
        company.addPriorYear(58, 2023, "777.00");

        data::PRTRANS::Record& smith = company.check(1, 57, "500.00", "400.00");
        smith.FEDERAL = dec("50.00");
        smith.NONTAXPAY = dec("25.00");
        smith.SDIWH = dec("8.00");
        smith.VACATIONHOURS = dec("8.00");
        company.insertCheck();
        data::PRTRANS::Record& adams = company.check(2, 58, "300.00", "250.00");
        // With the number blank, the check's own 300.00 is added to year-to-date gross: 0.00 +
        // 300.00. Smith's check keeps its number, so his stays at 600.00 and does not become
        // 1,100.00.
        adams.CHECKNO = "";
        company.insertCheck();
        // The last argument puts this check in posting 29 while the tests print 30. No other
        // figure here comes to 999.00, so finding that text in the report would mean a check from
        // another posting was listed.
        company.addCheck(3, 57, "999.00", "999.00", 29);

        // The deductions are added as 2, 10, 7, which is neither numeric order (2, 7, 10) nor text
        // order (10, 2, 7), so the expected column can only come from sorting the numbers as text.
        // Deduction 7 is given no definition on purpose.
        company.addDeduction(1, 2, "20.00", "10.00");
        company.addDeduction(1, 10, "15.00", "0.00");
        company.addDeduction(1, 7, "5.00", "0.00");
        company.addDeductionDefinition(2, "Union dues");
        company.addDeductionDefinition(10, "401k");
        // Fringe 4 has no definition and prints as "Cash Fringe". Fringe 5 is defined as
        // "Employee" and is left out, so the check's fringes come to 12.00 + 3.00 = 15.00.
        company.addFringe(1, 3, "12.00");
        company.addFringe(1, 4, "3.00");
        company.addFringe(1, 5, "9.00");
        company.addFringeDefinition(3, "Health");
        company.addFringeDefinition(5, "Tool allowance", "Employee");

        data::PRDETAIL::Record& job = company.detailLine(1, 57, 1, "200.00");
        job.DetailType = "Job";
        job.JobID = "1001";
        job.CodeTypeGroup = "100       L010";
        job.COID = "CO-7";
        job.REGHOURS = dec("8");
        job.REGRATE = 25.5;
        job.OVTHOURS = dec("2");
        job.OVTRATE = 38.25;
        job.PREMIUMHOURS = dec("1");
        // The accrual fields from here to Match all differ, so a field left out or counted twice
        // changes the expected sums.
        job.SocialSecurity = 18.6;
        job.EmployerMedicare = 4.35;
        job.FEDUNEMPACCR = dec("1.80");
        job.STATEUNEMPACCR = dec("6.00");
        job.WorkComp = dec("10.00");
        job.AddWCEmplr = dec("0.50");
        job.FRTOTAL = dec("4.00");
        job.LBEMPLR = dec("2.00");
        job.Match = dec("1.00");
        job.WCID = "W01";
        job.WCEmplrRate = 3.5;
        job.WCState = "CA";
        // This employee share is not added as a deduction record, yet it prints as the last
        // deduction of the check, "Workers Comp Deduction" 1.25.
        job.WCEmple = dec("1.25");
        company.insertDetailLine();
        data::PRDETAIL::Record& salary = company.detailLine(1, 57, 6, "300.00");
        salary.AccountNumber = "5100";
        salary.WCID = "W02";
        // The code is set without a rate, so the text is just "(W02)".
        salary.WCState = "CA";
        company.insertDetailLine();
        data::PRDETAIL::Record& uniforms = company.detailLine(1, 57, 5, "50.00");
        uniforms.DESCRIPTION = "Uniforms";
        company.insertDetailLine();
        data::PRDETAIL::Record& unit = company.detailLine(2, 58, 1, "300.00");
        unit.DetailType = "Equipment";
        unit.EquipmentID = "EX-220";
        unit.CostCategory = "R";
        unit.REGHOURS = dec("10");
        unit.WCID = "W03";
        unit.WCEmplrRate = 1.25;
        unit.WCState = "NV";
        company.insertDetailLine();
    }

    // Fetches the employee by number and rewrites the row with the full name the listing prints.
    // The employee must already have been added, or the fetch fails the test.
    void setFullName(std::uint32_t employee, const char* name)
    {
        data::Table<data::PREMP>& employees = company.table<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = employee;
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        employees.rec().FullName = name;
        ASSERT_EQ(employees.tryUpdate(), 0);
    }

    // GoogleTest builds a new fixture object for each test, so neither the company's data nor the
    // delivered reports carry over from one test to the next.
    PayrollPostingReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollDetailListingTest, ListsTheJournalsChecksInNameOrderWithTheirFigures)
{
    addPosting();
    expectEmptyLedgerSummary();

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_EQ(column("EMPLOYEE", "FULLNAME"), (PayrollStrings{"Ann Adams", "John Smith"}));
    EXPECT_EQ(column("EMPLOYEE", "YTDGROSS"), (PayrollStrings{"300.00", "600.00"}))
        << "a check without its number adds its gross; a year not on file counts nothing";
    EXPECT_EQ(column("EMPLOYEE", "OTHERINCOME"), (PayrollStrings{"0.00", "25.00"}));
    EXPECT_EQ(column("EMPLOYEE", "SDILABEL"), (PayrollStrings{"", "SDI:"}));

    EXPECT_EQ(column("DEDUCTIONS", "DEDID"), (PayrollStrings{"401k", "Union dues", "", "Workers Comp Deduction"}))
        << "10 before 2 before 7; a deduction not on file prints blank";
    EXPECT_EQ(column("DEDUCTIONS", "AMOUNT"), (PayrollStrings{"15.00", "20.00", "5.00", "1.25"}));
    EXPECT_EQ(column("DEDUCTIONS", "MATCH"), (PayrollStrings{"", "10.00", "", ""}));
    EXPECT_EQ(column("FRINGES", "FRINGEDESCRIPTION"), (PayrollStrings{"Health", "Cash Fringe"}));
    EXPECT_EQ(column("TIMEOFF", "VACATIONHOURS"), PayrollStrings{"8.00"});

    EXPECT_EQ(column("PRDETAIL", "JOBORACCOUNT"), (PayrollStrings{"EX-220 R", "1001 100L010 CO-7"}));
    // Job line: 2 overtime hours + 1 premium hour = 3.00. Adams's line has neither, and zero hours
    // print blank.
    EXPECT_EQ(column("PRDETAIL", "OVTHOURS"), (PayrollStrings{"", "3.00"})) << "premium hours count as overtime";
    // 18.60 social security + 4.35 employer Medicare = 22.95.
    EXPECT_EQ(column("PRDETAIL", "FICAACRUAL"), (PayrollStrings{"0.00", "22.95"}));
    EXPECT_EQ(column("PRDETAIL", "WORKERSCOMPCOMBINED"), (PayrollStrings{"0.00", "10.50"}));
    // The job line's accruals together: 22.95 FICA + 1.80 federal and 6.00 state unemployment +
    // 10.50 workers' comp + 4.00 fringe + 2.00 + 1.00 = 48.25. The 1.25 paid by the employee is
    // not part of it.
    EXPECT_EQ(column("PRDETAIL", "NETDETAIL"), (PayrollStrings{"0.00", "48.25"}));
    EXPECT_EQ(column("PRDETAIL", "WCCODERATE"), (PayrollStrings{"(W03 - $1.25)", "(W01 - 3.5%)"}));
    EXPECT_EQ(column("SALARY", "JOBORACCOUNT"), PayrollStrings{"Vacation 5100A"});
    EXPECT_EQ(column("SALARY", "WCCODERATE"), PayrollStrings{"(W02)"});
    EXPECT_EQ(column("DEDUCTION", "JOBORACCOUNT"), PayrollStrings{"6000A"});
    EXPECT_EQ(column("DEDUCTION", "DESCRIPTION"), PayrollStrings{"Uniforms"});

    EXPECT_EQ(column("PRDETAILTOTALS", "DETAILGROSS"), (PayrollStrings{"300.00", "500.00"}))
        << "a deduction line is not gross";
    EXPECT_EQ(column("PRDETAILTOTALS", "DETAILOVRHOURS"), (PayrollStrings{"0.00", "3.00"}));
    EXPECT_EQ(column("GRANDPRDETAIL", "GRANDJOBORACCOUNT"), (PayrollStrings{"Equipment:", "G/L Accounts:", "Jobs:"}));
    // The account figure is the 300.00 salary line plus the 50.00 deduction line. The three
    // categories therefore add up to 850.00, while the grand gross below leaves the deduction out
    // and is 800.00.
    EXPECT_EQ(column("GRANDPRDETAIL", "GRANDAMOUNT"), (PayrollStrings{"300.00", "350.00", "200.00"}));
    EXPECT_EQ(column("GRANDPRDETAILTOTALS", "GRANDGROSS"), PayrollStrings{"800.00"});
    EXPECT_EQ(column("GRANDPRDETAILTOTALS", "GRANDTOTAL"), PayrollStrings{"48.25"});
    EXPECT_EQ(column("GRANDEMPLOYEE", "YTDGROSS"), PayrollStrings{"900.00"});
    EXPECT_EQ(column("GRANDEMPLOYEE", "GROSSPAY"), PayrollStrings{"800.00"});

    // The listing is also written as a PDF, numbered 3 among the run's files; the ledger summary
    // takes number 4.
    const std::filesystem::path pdf = company.reportPdf(RunFiles, 3);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = RunEndCompany::pdfText(pdf);
    for (const char* shown : {"Payroll Posting Detail", "Ann Adams", "John Smith", "Cash Fringe", "Grand"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_EQ(text.find("999.00"), std::string::npos) << "the older posting's check is not listed";
}

// The lines of one check whose rates, workers' compensation code, rate and state (a rate per hour
// in NV) change from line to line, and come back to earlier ones, each print their own.
TEST_F(PayrollDetailListingTest, EachLinePrintsItsOwnRatesWhereTheyChangeFromLineToLine)
{
    struct Line {
        double regularRate, overtimeRate;
        const char* code;
        double compRate;
        const char* state;
        const char *regularShown, *overtimeShown, *codeShown;
    };
    // Neighbouring rows often differ in only some inputs, so a text carried over from the line
    // before would show. Row 3 keeps code W01 and rate 3.5 but moves to NV, turning "3.5%" into
    // "$3.5"; row 6 changes only the code; row 7 returns to the values of row 1. The zero overtime
    // rate in row 4 must print blank.
    const Line lines[] = {
        {25.5, 38.25, "W01", 3.5, "CA", "25.500", "38.250", "(W01 - 3.5%)"},
        {25.5, 38.25, "W01", 3.5, "CA", "25.500", "38.250", "(W01 - 3.5%)"},
        {30.0, 38.25, "W01", 3.5, "NV", "30.000", "38.250", "(W01 - $3.5)"},
        {30.0, 0.0, "W02", 3.5, "NV", "30.000", "", "(W02 - $3.5)"},
        {25.5, 38.25, "W02", 1.25, "NV", "25.500", "38.250", "(W02 - $1.25)"},
        {25.5, 38.25, "W01", 1.25, "NV", "25.500", "38.250", "(W01 - $1.25)"},
        {25.5, 38.25, "W01", 3.5, "CA", "25.500", "38.250", "(W01 - 3.5%)"},
    };
    company.addEmployee(57, "John", "Smith");
    company.check(1, 57, "700.00", "600.00");
    company.insertCheck();
    PayrollStrings regular, overtime, codes;
    // The expected texts are collected in the same pass that stores the lines, so each column is
    // compared in the order the lines were entered. Seven lines of 100.00 match the check's gross
    // of 700.00.
    for (const Line& each : lines) {
        data::PRDETAIL::Record& line = company.detailLine(1, 57, 1, "100.00");
        line.REGHOURS = dec("4");
        line.REGRATE = each.regularRate;
        line.OVTRATE = each.overtimeRate;
        line.WCID = each.code;
        line.WCEmplrRate = each.compRate;
        line.WCState = each.state;
        company.insertDetailLine();
        regular.push_back(each.regularShown);
        overtime.push_back(each.overtimeShown);
        codes.push_back(each.codeShown);
    }
    expectEmptyLedgerSummary();

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_EQ(column("PRDETAIL", "REGRATE"), regular);
    EXPECT_EQ(column("PRDETAIL", "OVTRATE"), overtime);
    EXPECT_EQ(column("PRDETAIL", "WCCODERATE"), codes);
}

TEST_F(PayrollDetailListingTest, APostingThatWroteNoCheckPrintsNothingAndTheLedgerSummaryFollows)
{
    company.addEmployee(57, "John", "Smith");
    company.addCheck(3, 57, "999.00", "999.00", 29);
    // With these two ledger lines the summary has something to print, so the only reply queued is
    // the one for the message that the posting holds no check.
    company.addGLLine(1, 30, "D", "10.00", "Check void");
    company.addGLLine(2, 30, "C", "10.00", "Check void");
    company.company.port.expect(DetailCheckVoidOnlyText, "OK");

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_EQ(company.company.port.shown().back().caption, CheckVoidOnlyCaption);
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 3)));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 4)));
    // Only the ledger summary was delivered, so report 0, which printed() reads by default, is the
    // summary here and not the listing.
    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(columnText(printed(), "DETAIL", "DESCRIPTIONSTRING"), (PayrollStrings{"Check void", "Check void"}));
}

TEST_F(PayrollDetailListingTest, TheSummarySwitchPrintsOneCompactBlockPerCheck)
{
    addPosting();
    expectEmptyLedgerSummary();
    company.changeSystems([](data::SYSTEMS::Record& row) { row.PRDetailSummary = 1; });

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_TRUE(bandsNamed(printed(), "EMPLOYEE").empty());
    EXPECT_TRUE(bandsNamed(printed(), "PRDETAIL").empty());
    EXPECT_EQ(column("SUMEMP", "FULLNAME"), (PayrollStrings{"Ann Adams", "John Smith"}));
    // Smith's deductions: 15.00 + 20.00 + 5.00 + the 1.25 workers' comp share = 41.25.
    EXPECT_EQ(column("SUMEMP", "DEDUCTIONAMT"), (PayrollStrings{"0.00", "41.25"}));
    EXPECT_EQ(column("SUMEMP", "MATCHAMT"), (PayrollStrings{"0.00", "10.00"}));
    EXPECT_EQ(column("SUMEMP", "FRINGAMT"), (PayrollStrings{"0.00", "15.00"}));
    EXPECT_EQ(column("SUMEMP", "DETAILOVRHOURS"), (PayrollStrings{"0.00", "3.00"}));
    EXPECT_EQ(column("GRANDPRDETAILTOTALS", "GRANDGROSS"), PayrollStrings{"800.00"});
}

TEST_F(PayrollDetailListingTest, ThePremiumSwitchGivesPremiumHoursTheirOwnColumns)
{
    addPosting();
    expectEmptyLedgerSummary();
    company.changeSystems([](data::SYSTEMS::Record& row) { row.PRPremiumHoursColumns = 1; });

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_TRUE(bandsNamed(printed(), "PRDETAIL").empty());
    // The 3.00 hours of the normal layout split into 2.00 overtime and 1.00 premium. The detail
    // and grand total bands change to their PREM versions, so the plain PRDETAIL band must be
    // empty.
    EXPECT_EQ(column("PRDETAILPREM", "OVTHOURS"), (PayrollStrings{"", "2.00"}));
    EXPECT_EQ(column("PRDETAILPREM", "PREMIUMHOURS"), (PayrollStrings{"", "1.00"}));
    EXPECT_EQ(column("GRANDPRDETAILTOTALSPREM", "GRANDPREMHOURS"), PayrollStrings{"1.00"});
}

// One company setup with the labels it should print. The name becomes part of the test's name, so
// it must be unique and hold only letters and digits.
struct LabelCase {
    const char* name;
    const char* country;
    std::uint8_t railroad;
    const char* socialSecurity;
    const char* fica;
    const char* federalUnemployment; // blank: hidden
};

// Adds the parameter to the fixture in a separate suite, so the fixture's own tests are not
// repeated for every label case.
class PayrollDetailLabelTest : public PayrollDetailListingTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(PayrollDetailLabelTest, LabelsFollowTheCountryAndTheRailroadSetting)
{
    const LabelCase& wanted = GetParam();
    addPosting();
    expectEmptyLedgerSummary();
    // The country comes from the globals and the railroad switch from the systems record, so the
    // two can be set together. When they are, the Canadian labels win.
    company.globals().COUNTRY = wanted.country;
    const std::uint8_t railroad = wanted.railroad;
    company.changeSystems([railroad](data::SYSTEMS::Record& row) { row.RailroadRetirement = railroad; });

    ASSERT_TRUE(static_cast<bool>(PrintPRDetailListing(company.session(), &output, 30)));

    EXPECT_EQ(column("EMPLOYEE", "SSLABEL").at(0), wanted.socialSecurity);
    EXPECT_EQ(column("PRDETAILHEADING", "FICALABEL").at(0), wanted.fica);
    EXPECT_EQ(column("PRDETAILHEADING", "FEDLABEL").at(0), wanted.federalUnemployment);
}

INSTANTIATE_TEST_SUITE_P(
    Companies, PayrollDetailLabelTest,
    ::testing::Values(LabelCase{"UnitedStates", "", 0, "Soc.Sec", "FICA", "Federal"},
                      LabelCase{"Railroad", "", 1, "Tier I", "RR Tax", "RUIA"},
                      LabelCase{"Canada", "Canada", 0, "CPP", "CPP/EI", ""},
                      LabelCase{"CanadaWinsOverRailroad", "Canada", 1, "CPP", "CPP/EI", ""}),
    [](const ::testing::TestParamInfo<LabelCase>& param) { return std::string(param.param.name); });

TEST(PayrollDistributionTextTest, WorkersCompCodeAndRate)
{
    // The last argument chooses between a percentage and a dollar amount. The rate prints without
    // padding zeros, so 12 gives "12%", and a zero rate drops the dash and the rate whichever form
    // was asked for.
    EXPECT_EQ(workersCompCodeRate("W01", 3.5, false), "(W01 - 3.5%)");
    EXPECT_EQ(workersCompCodeRate("W01", 12, false), "(W01 - 12%)");
    EXPECT_EQ(workersCompCodeRate("W03", 1.25, true), "(W03 - $1.25)");
    EXPECT_EQ(workersCompCodeRate("W02", 0, true), "(W02)");
}

} // namespace
} // namespace corlane::cormisc::testing
