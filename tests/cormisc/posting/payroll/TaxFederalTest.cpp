// The federal tax: the bracket walk at and below the bracket bounds, the W-4 form kinds, the
// Canadian credit, the tables and frequencies that are missing, and the cancel question.

#include "TaxCompany.h"

#include "cormisc/posting/payroll/TaxTableWalk.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Runs FederalTaxes on a weekly table of three brackets (0 % from 0, 10 % from 300, 20 % from 800)
// and compares the tax it leaves in the run. The tests then vary one thing at a time: the base,
// the employee's table or W-4 fields, the pay periods, the setup's country, a stop request, or the
// stored rows between two computations. The later tests aim at rows and lookups kept from an
// earlier check, which must give the same figures as a new reading. The Canadian fixture further
// down works on a table and a credit of its own.
class TaxFederalTest : public ::testing::Test {
protected:
    TaxFederalTest()
    {
        single = company.addTable("US", "Single");
        company.addWeeklyRow(single, 2, "0", 0);
        company.addWeeklyRow(single, 2, "300", 10);
        company.addWeeklyRow(single, 2, "800", 20);
    }

    std::string federalTax(const char* base, int payPeriods = 52)
    {
        // Set anew for each call, because the walk uses the base up: it ends at the lowest
        // bracket's bound.
        company.payroll->BracketBase = dec(base);
        company.payroll->PayPeriods = Decimal(payPeriods);
        // The answer is 0 for a missing table and for a cancelled run too, so those tests have to
        // look at the log or at runState.
        EXPECT_EQ(FederalTaxes(*company.payroll, *company.control), 0);
        return cents(company.payroll->tax.BracketTax);
    }

    TaxCompany company;
    std::uint16_t single = 0;
};

TEST_F(TaxFederalTest, WalkTaxesEachBracketAboveItsLowerBound)
{
    struct Case {
        const char* base;
        const char* tax;
    };
    // A bound belongs to the bracket below it: 1000.00 gives 200 x 20 % + 500 x 10 % = 90.00,
    // while 800.00 gives only 500 x 10 % = 50.00. At 800.04 the top bracket adds 0.008, rounded to
    // 0.01.
    for (const Case& c : {Case{"1000.00", "90.00"}, Case{"800.00", "50.00"}, Case{"800.04", "50.01"},
                          Case{"300.00", "0.00"}, Case{"299.99", "0.00"}, Case{"0", "0.00"}, Case{"-5.00", "0.00"}})
        EXPECT_EQ(federalTax(c.base), c.tax) << c.base;
    EXPECT_TRUE(company.logged("Missing Federal Tax Table").empty());
    // The frequency name found for 52 periods is left in the run's check.
    EXPECT_EQ(company.payroll->check.PayFrequency, "Weekly");
}

TEST_F(TaxFederalTest, EachBracketIsRoundedToTheCentBeforeTheNextIsAdded)
{
    // 0.004 in the top bracket rounds to 0.00, then 0.104 to 0.10; unrounded they make 0.11.
    const std::uint16_t table = company.addTable("US", "Fine");
    company.addWeeklyRow(table, 2, "0", 1.04);
    company.addWeeklyRow(table, 2, "10.00", 10);
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.TaxTable = "Fine"; });
    // Brings the employee row that now names "Fine" into the buffer the tax is computed from.
    company.readEmployee();
    EXPECT_EQ(federalTax("10.04"), "0.10");
    EXPECT_EQ(cents(company.payroll->BracketBase), "0.00"); // the lowest bracket's bound remains
}

TEST_F(TaxFederalTest, FormKindChoosesTheRows)
{
    // Three sets of rows now share one table and frequency, told apart by the form kind alone:
    // kind 0 is a flat 10 %, kind 1 a flat 20 %, kind 2 the brackets of the fixture. On 1000.00
    // they give 100.00, 200.00 and 90.00, so the tax tells which set was read.
    company.addWeeklyRow(single, 0, "0", 10);
    company.addWeeklyRow(single, 1, "0", 20);
    struct Case {
        const char* w4Year;
        std::uint8_t step2;
        const char* tax;
    };
    // Before 2020 the rows are of kind 2 and step 2 has no effect, as the 2019 case with step 2
    // set shows. From 2020 on step 2 chooses kind 1, and without it kind 0. A year of 0 counts as
    // before 2020.
    for (const Case& c : {Case{"2019", 1, "90.00"}, Case{"0", 0, "90.00"}, Case{"2020", 1, "200.00"},
                          Case{"2020", 0, "100.00"}, Case{"2024", 0, "100.00"}}) {
        company.changeEmployee(Worker, [&](data::PREMP::Record& employee) {
            employee.W4Year = dec(c.w4Year);
            employee.W4Step2 = c.step2;
        });
        EXPECT_EQ(federalTax("1000.00"), c.tax) << c.w4Year << " step 2: " << int(c.step2);
    }
}

TEST_F(TaxFederalTest, MissingTableIsLoggedAndTaxesNothing)
{
    // A table of id 0 (not numbered yet) must not stand in for the missing one.
    const std::uint16_t unnumbered = company.addTable("UT", "Single", {}, 0);
    // Reading the rows of table id 0 after a failed lookup would tax 1000.00 at 50 % and give
    // 500.00 instead of nothing.
    company.addWeeklyRow(unnumbered, 2, "0", 50);
    // So must last year's table of the name.
    const std::uint16_t lastYear = company.addTable("US", "Married", [](data::PRTAXTBL::Record& t) { t.Year = PayYear - 1; });
    // Same state, name, frequency and form kind as the table looked for; the year alone rules it
    // out.
    company.addWeeklyRow(lastYear, 2, "0", 50);
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.TaxTable = "Married"; });
    company.readEmployee();
    EXPECT_EQ(federalTax("1000.00"), "0.00");
    EXPECT_EQ(company.logged("Missing Federal Tax Table: 0 note, PRTI:TableID=0").size(), 1u);
}

TEST_F(TaxFederalTest, TableWithoutRowsOfTheFrequencyIsLoggedWithTheRowMet)
{
    const std::uint16_t monthlyOnly = company.addTable("US", "Monthly");
    // The row sets no form kind, so that the year 2020 below, without step 2, finds the kind
    // fitting and only the frequency wrong.
    company.addRow(monthlyOnly, "0", 10, [](data::PRTAXITM::Record& row) { row.PayFrequency = "Monthly"; });
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) {
        employee.TaxTable = "Monthly";
        employee.W4Year = dec("2020");
    });
    company.readEmployee();
    EXPECT_EQ(federalTax("1000.00"), "0.00");
    // The note names the id of the table that was found, unlike the 0 logged when there is no
    // table. The text is matched up to "TableID=", which leaves open which row was met.
    EXPECT_EQ(company.logged(", Missing Federal Tax Table: " + std::to_string(monthlyOnly) + " note, PRTI:TableID=").size(),
              1u);
}

TEST_F(TaxFederalTest, PayPeriodsWithoutAFrequencyTaxNothingWithTheFrequencyBefore)
{
    EXPECT_EQ(federalTax("1000.00", 52), "90.00");
    // The call before left "Weekly" behind. Had 13 periods gone on with it, the tax would again be
    // 90.00.
    EXPECT_EQ(federalTax("1000.00", 13), "0.00");
    EXPECT_EQ(company.logged("No Federal Tax Table Pay Frequency for 13 Pay Periods, FederalTaxes04").size(), 1u);
}

TEST_F(TaxFederalTest, CompanyOfAnotherCountryTaxesNothing)
{
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.Country = 2; });
    // Reads the setup row again, so that the run sees the changed country.
    company.readEmployee();
    EXPECT_EQ(federalTax("1000.00"), "0.00");
    EXPECT_EQ(company.logged("No Federal Tax Table for Company Country 2, FederalTaxes05").size(), 1u);
}

TEST_F(TaxFederalTest, FrequencyNamesOfThePayPeriods)
{
    struct Case {
        int periods;
        std::string_view name;
    };
    // The name is found by exact count; 4 and 0 have none and give an empty name, the case in
    // which FederalTaxes logs and taxes nothing.
    for (const Case& c : {Case{260, "Daily"}, Case{52, "Weekly"}, Case{26, "BiWeekly"}, Case{24, "SemiMonthly"},
                          Case{12, "Monthly"}, Case{1, "Annual"}, Case{4, ""}, Case{0, ""}})
        EXPECT_EQ(payFrequencyName(Decimal(c.periods)), c.name) << c.periods;
}

TEST_F(TaxFederalTest, CancelDuringTheWalkStopsWithNoTax)
{
    // The first look for a stop passes and the second one finds the request, so the walk has
    // already begun when the question comes.
    company.control->requestAtCheck = 2;
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    EXPECT_EQ(federalTax("1000.00"), "0.00");
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
    const Message& question = company.company.port.shown().back();
    EXPECT_EQ(question.caption, "(A) Exit Posting Process");
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    // Brackets gathered before the stop are dropped, so no later step can tax with half a table.
    EXPECT_TRUE(company.payroll->tax.TaxTableQueue.empty());
}

TEST_F(TaxFederalTest, DecliningTheCancelGivesTheSameTax)
{
    // The same stop as in the test before, answered with No: the walk has to go on from where it
    // was asked, without losing or repeating a row.
    company.control->requestAtCheck = 2;
    company.company.port.expect("Do you wish to cancel the posting?", "No");
    EXPECT_EQ(federalTax("1000.00"), "90.00");
    EXPECT_EQ(company.run->runState, RunState::Running);
}

// The weekly single table of 0 to 300 untaxed, 10% to 800 and 20% above; answers its id.
std::uint16_t addWeeklySingleTable(TaxCompany& company)
{
    const std::uint16_t table = company.addTable("US", "Single");
    // Form kind 2 is the one read for an employee whose W-4 year is before 2020 or not set.
    for (const auto& [over, rate] : {std::pair{"0", 0.0}, std::pair{"300", 10.0}, std::pair{"800", 20.0}})
        company.addWeeklyRow(table, 2, over, rate);
    return table;
}

// The rows of the "800" bracket of the single table, through `change`.
void changeBracket800(TaxCompany& company, std::uint16_t table, const std::function<void(data::Table<data::PRTAXITM>&)>& change)
{
    data::Table<data::PRTAXITM>& rows = company.session().access<data::PRTAXITM>();
    rows.clear();
    rows.rec().TableID = table;
    // Only the first part of the key, the table id, is held fixed, so the loop below ends with the
    // last row of this table.
    ASSERT_EQ(rows.setPrefix(data::PRTAXITM::KeyTableID, 1), 0);
    while (rows.tryNext() == 0)
        if (rows.rec().Over == dec("800"))
            change(rows);
}

// A check reads the bracket rows that an earlier check read while nothing has written the table
// since; anything written to it in between, or taken back by a rollback, is read.
TEST_F(TaxFederalTest, TheNextCheckReadsWhatWasWrittenToTheTableMeanwhile)
{
    struct Case {
        const char* change;
        std::function<void(TaxCompany&, std::uint16_t)> apply;
        const char* tax;
    };
    const Case cases[] = {
        {"rate of a bracket raised",
         [](TaxCompany& c, std::uint16_t table) {
             // At 30 % the top bracket gives 200 x 30 % = 60.00, and with the 50.00 from below
             // 110.00. The bracket added at 900 in the next case gives 100 x 50 % + 100 x 20 % +
             // 50.00 = 120.00.
             changeBracket800(c, table, [](data::Table<data::PRTAXITM>& rows) {
                 rows.rec().Rate = 30;
                 EXPECT_EQ(rows.tryUpdate(), 0);
             });
         },
         "110.00"},
        {"bracket added above", [](TaxCompany& c, std::uint16_t table) { c.addWeeklyRow(table, 2, "900", 50); },
         "120.00"},
        {"bracket removed",
         [](TaxCompany& c, std::uint16_t table) {
             // Without the 800 row the 10 % bracket reaches up to the base: 700 x 10 % = 70.00.
             changeBracket800(c, table, [](data::Table<data::PRTAXITM>& rows) { EXPECT_EQ(rows.tryRemove(), 0); });
         },
         "70.00"},
        {"raise rolled back",
         [](TaxCompany& c, std::uint16_t table) {
             data::Session& s = c.session();
             ASSERT_EQ(s.logout(1, {&data::PRTAXITM::def()}), 0);
             changeBracket800(c, table, [](data::Table<data::PRTAXITM>& rows) {
                 rows.rec().Rate = 30;
                 EXPECT_EQ(rows.tryUpdate(), 0);
             });
             // Computing inside the transaction makes the raised rate the last one read. The
             // rollback must then put that reading out of use as well, or the final tax would stay
             // at 110.00.
             c.payroll->BracketBase = dec("1000.00");
             EXPECT_EQ(FederalTaxes(*c.payroll, *c.control), 0);
             EXPECT_EQ(cents(c.payroll->tax.BracketTax), "110.00");
             ASSERT_EQ(s.rollback(), 0);
         },
         "90.00"},
    };
    for (const Case& c : cases) {
        // A company for each case, so that neither changed rows nor earlier readings pass from one
        // case to the next.
        TaxCompany other;
        const std::uint16_t table = addWeeklySingleTable(other);
        other.payroll->PayPeriods = Decimal(52);
        // The first base reads all three rows and the second stops below the 800 bracket. The
        // change then touches a row that an earlier check read but the latest did not need.
        for (const char* base : {"1000.00", "500.00"}) {
            other.payroll->BracketBase = dec(base);
            EXPECT_EQ(FederalTaxes(*other.payroll, *other.control), 0);
        }
        c.apply(other, table);
        other.payroll->BracketBase = dec("1000.00");
        EXPECT_EQ(FederalTaxes(*other.payroll, *other.control), 0);
        EXPECT_EQ(cents(other.payroll->tax.BracketTax), c.tax) << c.change;
    }
}

// A check takes the employee's federal table as an earlier check looked it up while nothing has
// written the tax tables since; a table renamed in between, or a renaming taken back by a
// rollback, is looked up again: the employee's table name then finds the other table's brackets.
TEST_F(TaxFederalTest, TheNextCheckLooksUpTheTableRenamedMeanwhile)
{
    const auto rename = [](TaxCompany& c, const char* from, const char* to) {
        data::Table<data::PRTAXTBL>& tables = c.session().access<data::PRTAXTBL>();
        tables.clear();
        tables.rec().StateID = "US";
        tables.rec().Year = PayYear;
        tables.rec().Name = from;
        // Fetched by state, year and name together, so a table of the old name must exist for this
        // year, or the assertion fails.
        ASSERT_EQ(tables.tryFetch(data::PRTAXTBL::KeyStateYearName), 0);
        tables.rec().Name = to;
        ASSERT_EQ(tables.tryUpdate(), 0);
    };
    struct Case {
        const char* change;
        std::function<void(TaxCompany&)> apply;
        const char* tax;
    };
    const Case cases[] = {
        {"nothing written", [](TaxCompany&) {}, "90.00"},
        {"tables swapped",
         [&](TaxCompany& c) {
             // "Single" has to give up its name first; the other order would put two tables under
             // the same state, year and name.
             rename(c, "Single", "Old");
             rename(c, "Higher", "Single");
         },
         "190.00"},
        {"swap rolled back",
         [&](TaxCompany& c) {
             data::Session& s = c.session();
             ASSERT_EQ(s.logout(1, {&data::PRTAXTBL::def()}), 0);
             rename(c, "Single", "Old");
             rename(c, "Higher", "Single");
             c.payroll->BracketBase = dec("1000.00");
             // This lookup, made while the names are swapped, finds the other table: (1000 - 50) x
             // 20 % = 190.00. It must not outlive the rollback.
             EXPECT_EQ(FederalTaxes(*c.payroll, *c.control), 0);
             EXPECT_EQ(cents(c.payroll->tax.BracketTax), "190.00");
             ASSERT_EQ(s.rollback(), 0);
         },
         "90.00"},
    };
    for (const Case& c : cases) {
        TaxCompany other;
        addWeeklySingleTable(other);
        const std::uint16_t higher = other.addTable("US", "Higher");
        // One bracket that starts at 50, chosen so that its tax on 1000.00 cannot be taken for the
        // 90.00 of "Single".
        other.addWeeklyRow(higher, 2, "50", 20);
        other.payroll->PayPeriods = Decimal(52);
        other.payroll->BracketBase = dec("1000.00");
        // The first computation looks the table up under its first name; without it there would be
        // no earlier lookup for the change to overtake.
        EXPECT_EQ(FederalTaxes(*other.payroll, *other.control), 0);
        EXPECT_EQ(cents(other.payroll->tax.BracketTax), "90.00") << c.change;
        c.apply(other);
        other.payroll->BracketBase = dec("1000.00");
        EXPECT_EQ(FederalTaxes(*other.payroll, *other.control), 0);
        EXPECT_EQ(cents(other.payroll->tax.BracketTax), c.tax) << c.change;
        EXPECT_TRUE(other.logged("Missing Federal Tax Table").empty()) << c.change;
    }
}

// A base that reaches past the rows an earlier, lower base read goes on reading the table where
// that reading stopped; one below them stops where it did the first time.
TEST_F(TaxFederalTest, BasesRisingAndFallingBetweenChecksTaxAsTheirOwnWalk)
{
    const std::uint16_t biweekly = company.addTable("US", "Twice");
    // The employee stays on "Single"; this row of another table and frequency is only there to be
    // left out, however far a reading goes on.
    company.addRow(biweekly, "0", 5, [](data::PRTAXITM::Record& row) { row.PayFrequency = "BiWeekly"; row.W4FormKind = 2; });
    struct Case {
        const char* base;
        const char* tax;
    };
    // The order matters: the bases first climb, so that each reading may have to go further than
    // the last, then drop to 0 and 800.00, where rows already read must not be taxed, then pass
    // all earlier ones. At 300.01 the 10 % bracket is reached, but 0.001 rounds to 0.00; 2000.00
    // gives 1200 x 20 % + 50.00 = 290.00.
    for (const Case& c : {Case{"299.99", "0.00"}, Case{"300.01", "0.00"}, Case{"800.04", "50.01"},
                          Case{"1000.00", "90.00"}, Case{"0", "0.00"}, Case{"800.00", "50.00"}, Case{"2000.00", "290.00"}})
        EXPECT_EQ(federalTax(c.base), c.tax) << c.base;
    EXPECT_TRUE(company.logged("Missing Federal Tax Table").empty());
    EXPECT_TRUE(company.logged("PrTaxItm Read Error").empty());
}

// The brackets each reading keeps are the rows below its base, each once, in the table's order,
// however far the readings before it went.
TEST_F(TaxFederalTest, EachReadingKeepsTheBracketsBelowItsBaseOnce)
{
    TaxTableSelection selection;
    // Fills the key fields the reading starts from: the weekly rows of kind 2 in this table.
    selection.start = [&](data::PRTAXITM::Record& row) {
        row.TableID = single;
        row.PayFrequency = "Weekly";
        row.W4FormKind = 2;
    };
    // The table id is enough of a test here, because the fixture gives this table no rows of
    // another frequency or form kind.
    selection.inList = [&](const data::PRTAXITM::Record& row) { return row.TableID == single; };
    selection.ofTable = selection.inList;
    struct Case {
        const char* base;
        const char* brackets;
    };
    // One selection serves all five readings. The second 100.00 must not keep the 300.00 bracket
    // read in between, and 800.00 leaves out the bracket that starts exactly there.
    for (const Case& c : {Case{"100.00", "0.00 "}, Case{"300.01", "0.00 300.00 "}, Case{"100.00", "0.00 "},
                          Case{"900.00", "0.00 300.00 800.00 "}, Case{"800.00", "0.00 300.00 "}}) {
        const TaxTableReading reading = readTaxBrackets(*company.payroll, *company.control, selection, dec(c.base));
        EXPECT_EQ(reading.ending, TaxTableEnding::Brackets) << c.base;
        // The lower bounds in queue order, each followed by a space, so that a missing, doubled or
        // misplaced bracket shows in the text.
        std::string brackets;
        for (const TaxBracket& bracket : company.payroll->tax.TaxTableQueue)
            brackets += Decimal(bracket.Over).toString(2) + " ";
        EXPECT_EQ(brackets, c.brackets) << c.base;
    }
}

// The close request is asked before each row, whether the row is read from the table or given
// again from an earlier check's reading.
TEST_F(TaxFederalTest, CancelBetweenRowsReadBeforeStopsWithNoTax)
{
    // A full walk first, so that the next one has rows to be given again.
    EXPECT_EQ(federalTax("1000.00"), "90.00");
    // Counted from the looks already made: two looks of the second walk pass and the third finds
    // the request.
    company.control->requestAtCheck = company.control->checks + 3;
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    EXPECT_EQ(federalTax("1000.00"), "0.00");
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
    EXPECT_EQ(company.company.port.shown().back().caption, "(A) Exit Posting Process");
    EXPECT_TRUE(company.payroll->tax.TaxTableQueue.empty());
}

// Computes the tax for a company of country 1, where a credit is taken off the bracket tax. The
// constructor sets what the credit is made of: the claim, the employment amount and the two
// contributions with their yearly maximums. It adds no tax table, so that each test decides which
// ones exist.
class TaxCanadianFederalTest : public ::testing::Test {
protected:
    TaxCanadianFederalTest()
    {
        company.changeSetup([](data::SYSTEMS::Record& setup) {
            setup.Country = 1;
            setup.CanadaEmploymentAmount = dec("1400.00");
        });
        company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.FederalClaim = 15000; });
        company.readEmployee();
        PayrollRun& payroll = *company.payroll;
        payroll.CppMaximum = dec("2000.00");
        payroll.EiMaximum = dec("1000.00");
        payroll.tax.PensionContribution = dec("50.00"); // 2,600.00 a year, capped at 2,000.00
        payroll.tax.InsurancePremium = dec("20.00");    // 1,040.00 a year, capped at 1,000.00
    }

    void addCanadianTable()
    {
        // Found by the state "CF" and the name "Canada", although the employee's own table name is
        // still "Single".
        const std::uint16_t table = company.addTable("CF", "Canada");
        // The rate of the lowest bracket, 15 %, is also the rate of the credit.
        for (const auto& [over, rate] : {std::pair{"0", 15.0}, std::pair{"50000.00", 20.5}})
            company.addRow(table, over, rate, [](data::PRTAXITM::Record& row) {
                row.PayFrequency = "Annual";
                row.W4FormKind = 2;
            });
    }

    std::string federalTax(const char* base)
    {
        company.payroll->BracketBase = dec(base);
        // One period selects the Annual rows for a yearly base. The contributions still count for
        // 52 periods: taken once, they would make the credit 16,470.00 x 15 % = 2,470.50 instead
        // of 19,400.00 x 15 % = 2,910.00.
        company.payroll->PayPeriods = Decimal(1);
        EXPECT_EQ(FederalTaxes(*company.payroll, *company.control), 0);
        return cents(company.payroll->tax.BracketTax);
    }

    TaxCompany company;
};

TEST_F(TaxCanadianFederalTest, CreditAtTheLowestRateIsTakenOff)
{
    addCanadianTable();
    // 10,000 x 20.5 % + 50,000 x 15 % = 9,550.00; credit (15,000 + 2,000 + 1,000 + 1,400) x 15 %.
    EXPECT_EQ(federalTax("60000.00"), "6640.00");
    // The credit is back at zero once it is taken off, so the second computation below starts
    // without a remainder.
    EXPECT_EQ(cents(company.payroll->tax.CanadianCredit), "0.00");
    // A credit larger than the tax leaves a negative tax for the caller to clamp.
    EXPECT_EQ(federalTax("10000.00"), "-1410.00");
}

TEST_F(TaxCanadianFederalTest, CanadianTableOfThePayrollYearIsPreferred)
{
    const std::uint16_t older = company.addTable("CF", "Canada", [](data::PRTAXTBL::Record& t) { t.Year = PayYear - 1; });
    // Were last year's table used, the result would be 60,000 x 50 % less 19,400 x 50 %, that is
    // 20,300.00. It is added first, so being the earlier row must not win either.
    company.addRow(older, "0", 50, [](data::PRTAXITM::Record& row) {
        row.PayFrequency = "Annual";
        row.W4FormKind = 2;
    });
    addCanadianTable();
    EXPECT_EQ(federalTax("60000.00"), "6640.00");
}

TEST_F(TaxCanadianFederalTest, MissingCanadianTableTaxesNothingWhateverTheBufferHeld)
{
    // A United States table of the same name still in the buffer is not used.
    const std::uint16_t stale = company.addTable("US", "Single");
    company.addRow(stale, "0", 30, [](data::PRTAXITM::Record& row) { row.PayFrequency = "Annual"; row.W4FormKind = 2; });
    // A wage other than zero, so that the last check can show it being cleared when the table is
    // missing.
    company.payroll->TaxableWage = dec("800.00");
    EXPECT_EQ(federalTax("60000.00"), "0.00");
    EXPECT_EQ(company.logged("ERROR! Missing Federal Tax Table: PRE:TaxTable = CF (Canada)").size(), 1u);
    EXPECT_EQ(cents(company.payroll->TaxableWage), "0.00");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
