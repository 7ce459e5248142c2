// The state tax: the wage adjustments (federal and FICA deductions, wage tiers, standard
// deduction, exemptions), graduated and single-rate tables, the federal-share base, Connecticut,
// Utah and the surtax tiers; the choice of the employee's table; and the state tax of a special
// pay.

#include "TaxCompany.h"

#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

// Checks the state tax in two stages: the choice of the employee's tax table, and the tax computed
// from that table's rows. Most of the rules are rows of one case list, where a case changes the
// state, table, employee row or run figures, and the fixture stores them under a state code of its
// own before it computes. Connecticut, Utah, missing rows and cancelling have tests of their own.
// The later fixture calls the table lookup alone and looks at the record buffers, the stored rows,
// the log and the run's table numbering. Lookup must precede the tax, since it leaves the chosen
// table in the session's buffer.
struct Bracket {
    const char* over;
    double rate;
    const char* federalLimit = "0";
};

// Cases are filled by position, so a new field belongs at the end or the existing cases shift.
// Fields left out fall back to no change and a single bracket of 10 % from 0, which makes a plain
// annual wage of 15,000 cost 1,500.00.
struct StateCase {
    const char* name;
    const char* wage;
    int payPeriods;
    const char* tax;
    std::function<void(data::PRSTATE::Record&)> state = {};
    std::function<void(data::PRTAXTBL::Record&)> table = {};
    std::vector<Bracket> brackets = {{"0", 10}};
    std::function<void(data::PREMPS::Record&)> employeeState = {};
    std::function<void(PayrollRun&, data::PREMP::Record&)> run = {};
};

class TaxStateTest : public ::testing::Test {
protected:
    // The state of the case (a code of its own), its table, rows and the employee's row; then
    // the tax of the period.
    std::string stateTax(const StateCase& c, const std::string& code)
    {
        // Graduated is set before the case's own change, so that a case can switch it off again.
        company.addState(code.c_str(), [&](data::PRSTATE::Record& state) {
            state.Graduated = 1;
            if (c.state)
                c.state(state);
        });
        const std::uint16_t table = company.addTable(code.c_str(), "Single", c.table);
        for (const Bracket& bracket : c.brackets)
            company.addRow(table, bracket.over, bracket.rate,
                           [&](data::PRTAXITM::Record& row) { row.FedDeductionLimit = dec(bracket.federalLimit); });
        company.addEmployeeState(code.c_str(), [&](data::PREMPS::Record& row) {
            row.TableID = static_cast<std::int16_t>(table);
            if (c.employeeState)
                c.employeeState(row);
        });
        return computeState(code.c_str(), c.wage, c.payPeriods, c.run);
    }

    // Computes the tax for a state whose rows are already stored. The wage is that of one period,
    // and so is the amount returned.
    std::string computeState(const char* code, const char* wage, int payPeriods,
                             const std::function<void(PayrollRun&, data::PREMP::Record&)>& change = {})
    {
        PayrollRun& payroll = *company.payroll;
        company.readEmployee();
        company.positionState(code);
        payroll.StateWage = dec(wage);
        payroll.PayPeriods = Decimal(payPeriods);
        // The run is shared by the cases of a list, so these figures are zeroed first; otherwise
        // the withholding of one case would lower the next one's base. The case's change comes
        // after and may set them again.
        payroll.FederalWithholding = Decimal(0);
        payroll.EmployeeGross = Decimal(0);
        payroll.check.CheckGross = Decimal(0);
        if (change)
            change(payroll, company.session().rec<data::PREMP>());
        // Positions the state's table for StateTaxes. A zero return does not mean that a table was
        // found, so StateTaxApplies is checked as well.
        EXPECT_EQ(FindStateTaxTable(payroll), 0);
        EXPECT_EQ(payroll.tax.StateTaxApplies, 1) << code;
        EXPECT_EQ(StateTaxes(payroll, *company.control), 0);
        return cents(payroll.WorkDecimal);
    }

    TaxCompany company;
};

TEST_F(TaxStateTest, TaxOfThePeriodByTheStatesRules)
{
    // The first three cases need no change of the wage. 1,000 x 52 = 52,000 gives 200 + 1,200 +
    // 720 = 2,120.00 a year, 40.77 a period, rounded up from 40.769. 10,000 sits on the bound and
    // is still taxed wholly at 2 %. With Graduated off, 15,000 is taxed wholly at the 4 % of the
    // bracket it reaches: 600.00.
    const std::vector<StateCase> cases = {
        {"graduated brackets", "1000.00", 52, "40.77", {}, {}, {{"0", 2}, {"10000.00", 4}, {"40000.00", 6}}},
        {"a base at a bracket's bound", "10000.00", 1, "200.00", {}, {}, {{"0", 2}, {"10000.00", 4}}},
        {"single rate on the whole base", "15000.00", 1, "600.00",
         [](data::PRSTATE::Record& s) { s.Graduated = 0; }, {}, {{"0", 2}, {"10000.00", 4}}},
        {"wage below the first tier's floor", "15000.00", 1, "0.00", {},
         [](data::PRTAXTBL::Record& t) { t.WageTierFloor1 = dec("20000.00"); }},
        {"second tier's percent", "15000.00", 1, "750.00", {},
         [](data::PRTAXTBL::Record& t) {
             // 15,000 passes the floor of 10,000, so 50 % of the wage is taxed: 7,500 x 10 % =
             // 750.00.
             t.WageTierFloor2 = dec("10000.00");
             t.WageTierPct2 = dec("50.00");
         }},
        {"first tier's amount", "15000.00", 1, "1550.00", {},
         [](data::PRTAXTBL::Record& t) { t.WageTierAmount1 = dec("500.0000"); }},
        {"flat standard deduction", "15000.00", 1, "1000.00",
         [](data::PRSTATE::Record& s) { s.StdDeductionKind = 'A'; },
         [](data::PRTAXTBL::Record& t) { t.StdDeduction = dec("5000.00"); }},
        {"standard deduction raised to its minimum", "15000.00", 1, "1300.00", {},
         [](data::PRTAXTBL::Record& t) {
             // 10 % of 15,000 is 1,500, under the minimum, so 2,000 is deducted and 13,000 taxed.
             t.StdDeductionPct = 10;
             t.StdDeductionMin = dec("2000.00");
             t.StdDeductionMax = dec("3000.00");
         }},
        {"standard deduction lowered to its maximum", "40000.00", 1, "3700.00", {},
         [](data::PRTAXTBL::Record& t) {
             // 10 % of 40,000 is 4,000, over the maximum, so 3,000 is deducted and 37,000 taxed.
             t.StdDeductionPct = 10;
             t.StdDeductionMin = dec("2000.00");
             t.StdDeductionMax = dec("3000.00");
         }},
        {"exemptions lower the wage", "15000.00", 1, "1220.00",
         [](data::PRSTATE::Record& s) { s.ExemptionMethod = 'G'; },
         [](data::PRTAXTBL::Record& t) {
             // Four exemptions are the first, the second and two further ones: 1,000 + 800 + 2 x
             // 500 = 2,800. Method 'G' takes them off the wage, leaving 12,200.
             t.Exemption1 = dec("1000.00");
             t.Exemption2 = dec("800.00");
             t.ExemptionMore = dec("500.00");
         },
         {{"0", 10}}, [](data::PREMPS::Record& r) { r.Exemptions = 4; }},
        {"exemptions lower the tax", "15000.00", 1, "500.00",
         [](data::PRSTATE::Record& s) { s.ExemptionMethod = 'T'; },
         [](data::PRTAXTBL::Record& t) { t.Exemption1 = dec("1000.00"); }, {{"0", 10}},
         [](data::PREMPS::Record& r) { r.Exemptions = 1; }},
        {"exemptions above the tax", "15000.00", 1, "0.00",
         [](data::PRSTATE::Record& s) { s.ExemptionMethod = 'T'; },
         [](data::PRTAXTBL::Record& t) {
             // The two exemptions make 1,800, more than the tax of 1,500, and the result stops at
             // zero instead of turning negative.
             t.Exemption1 = dec("1000.00");
             t.Exemption2 = dec("800.00");
         },
         {{"0", 10}}, [](data::PREMPS::Record& r) { r.Exemptions = 2; }},
        {"the state's share of the federal withholding", "1000.00", 52, "10.00",
         [](data::PRSTATE::Record& s) { s.TaxBase = 'T'; }, {}, {{"0", 10}}, {},
         [](PayrollRun& p, data::PREMP::Record&) {
             // The base is federal withholding, not the wage: 600 of the check's 1,200 gross fall
             // to this state, so half of 200 is its share, and 10 % of 100 is 10.00.
             p.FederalWithholding = dec("200.00");
             p.EmployeeGross = dec("600.00");
             p.check.CheckGross = dec("1200.00");
         }},
        {"federal withholding deducted", "1000.00", 52, "90.00",
         [](data::PRSTATE::Record& s) { s.DeductFederal = 1; }, {}, {{"0", 10}}, {},
         [](PayrollRun& p, data::PREMP::Record&) { p.FederalWithholding = dec("100.00"); }},
        {"federal deduction under the state's cap", "1000.00", 52, "95.00",
         [](data::PRSTATE::Record& s) {
             // The cap is a yearly amount. 100 x 52 = 5,200 is cut to 2,600, which leaves 49,400 a
             // year, 4,940.00 of tax and 95.00 a period.
             s.DeductFederal = 1;
             s.FederalDeductionCap = 2600;
         },
         {}, {{"0", 10}}, {}, [](PayrollRun& p, data::PREMP::Record&) { p.FederalWithholding = dec("100.00"); }},
        {"federal deduction under the bracket's limit", "1000.00", 52, "92.50",
         [](data::PRSTATE::Record& s) { s.DeductFederal = 1; }, {}, {{"0", 10, "3900.00"}, {"60000.00", 10, "9999"}},
         {}, [](PayrollRun& p, data::PREMP::Record&) { p.FederalWithholding = dec("100.00"); }},
        {"no federal deduction for another number of periods", "1000.00", 26, "100.00",
         [](data::PRSTATE::Record& s) { s.DeductFederal = 1; }, {}, {{"0", 10}}, {},
         [](PayrollRun& p, data::PREMP::Record&) { p.FederalWithholding = dec("100.00"); }},
        {"the check's FICA deducted", "1000.00", 52, "92.35",
         [](data::PRSTATE::Record& s) { s.DeductFica = 1; }, {}, {{"0", 10}}, {},
         [](PayrollRun&, data::PREMP::Record& e) {
             // 62 + 14.50 = 76.50 comes off the period's wage, leaving 923.50 to tax at 10 %.
             e.CheckSocialSecurity = 62;
             e.CheckMedicare = 14.5;
         }},
        {"FICA under a yearly cap left to the run", "1000.00", 52, "100.00",
         [](data::PRSTATE::Record& s) {
             // With a yearly cap set, this step deducts nothing, although the check carries 62 of
             // social security; the full 1,000 is taxed.
             s.DeductFica = 1;
             s.FicaDeductionCap = dec("5000");
         },
         {}, {{"0", 10}}, {},
         [](PayrollRun&, data::PREMP::Record& e) { e.CheckSocialSecurity = 62; }},
        {"surtax of the first tier", "15000.00", 1, "1650.00", {},
         [](data::PRTAXTBL::Record& t) { t.SurtaxPct1 = dec("10.00"); }},
        {"surtax of the second tier", "15000.00", 1, "1800.00", {},
         [](data::PRTAXTBL::Record& t) {
             // Above the second floor the second percent replaces the first: 1,500.00 + 20 % =
             // 1,800.00. Adding both would give 1,950.00.
             t.SurtaxPct1 = dec("10.00");
             t.SurtaxFloor2 = dec("10000.00");
             t.SurtaxPct2 = dec("20.00");
         }},
        {"surtax floor above the wage", "15000.00", 1, "1500.00", {},
         [](data::PRTAXTBL::Record& t) {
             // 15,000 does not reach the floor of 20,000, so the percent has no effect.
             t.SurtaxFloor1 = dec("20000.00");
             t.SurtaxPct1 = dec("10.00");
         }},
    };
    // A two-character state code with its terminator. It is raised before use, so the first case
    // gets "A1", and after "A9" comes "B0". A repeated code would put the tables and rows of two
    // cases under one state.
    char code[3] = "A0";
    for (const StateCase& c : cases) {
        if (++code[1] > '9') {
            code[1] = '0';
            ++code[0];
        }
        EXPECT_EQ(stateTax(c, code), c.tax) << c.name;
    }
    EXPECT_TRUE(company.logged("State Tax Table").empty());
}

TEST_F(TaxStateTest, ConnecticutExemptionAndCreditRowsByBand)
{
    // Ordinary brackets and the special rows share one table and are told apart by RowKind. In a
    // special row the rate field holds an amount or a fraction, not a percent to tax with.
    const auto addConnecticut = [&](const char* code, std::uint8_t noRows) {
        company.addState(code, [](data::PRSTATE::Record& state) { state.Graduated = 1; });
        const std::uint16_t table =
            company.addTable(code, "Single", [&](data::PRTAXTBL::Record& t) { t.NoCtRows = noRows; });
        company.addRow(table, "0", 3);
        company.addRow(table, "10000.00", 5);
        const auto special = [&](std::uint8_t kind, const char* over, double value) {
            company.addRow(table, over, value, [&](data::PRTAXITM::Record& row) { row.RowKind = kind; });
        };
        // A special row holds from its bound up to the next row of the same kind, so the second
        // row of a kind ends the band of the first.
        special(1, "24000.00", 12000); // bases from 24,000 to 35,000 are lowered by 12,000
        special(1, "35000.00", 0);
        special(2, "20000.00", 0.25); // bases from 20,000 to 40,000 keep 75 % of the tax
        special(2, "40000.00", 0.10);
        company.addEmployeeState(code, [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    };
    // The credit band is chosen by the base before the exemption: 30,000 lies in the band from
    // 20,000, while the lowered 18,000 would miss it and keep the full 700.00.
    addConnecticut("CT", 0);
    // 30,000 less 12,000: 8,000 x 5 % + 10,000 x 3 % = 700.00, of which 75 % is kept.
    EXPECT_EQ(computeState("CT", "30000.00", 1), "525.00");
    // A base in the first band takes no exemption and no credit.
    EXPECT_EQ(computeState("CT", "15000.00", 1), "550.00");
}

TEST_F(TaxStateTest, ConnecticutRowsSwitchedOff)
{
    company.addState("CT", [](data::PRSTATE::Record& state) { state.Graduated = 1; });
    // 'D' switches the special rows off; the other Connecticut test leaves the field at 0.
    const std::uint16_t table = company.addTable("CT", "Single", [](data::PRTAXTBL::Record& t) { t.NoCtRows = 'D'; });
    company.addRow(table, "0", 3);
    company.addRow(table, "10000.00", 5);
    company.addRow(table, "35000.00", 12000, [](data::PRTAXITM::Record& row) { row.RowKind = 1; });
    company.addRow(table, "40000.00", 0.25, [](data::PRTAXITM::Record& row) { row.RowKind = 2; });
    company.addEmployeeState("CT", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    // 10,000 x 3 % + 20,000 x 5 % = 1,300.00, with neither an exemption nor a credit.
    EXPECT_EQ(computeState("CT", "30000.00", 1), "1300.00"); // special rows are passed over
}

TEST_F(TaxStateTest, UtahTaxesTheWageLessItsShrinkingAllowance)
{
    // No bracket rows are added: Utah's tax comes from fields of the table itself. WageTierPct1 is
    // the tax rate, Exemption2 the allowance, and WageTierPct2 the rate at which the allowance
    // shrinks on the wage above CreditThreshold.
    company.addState("UT", [](data::PRSTATE::Record&) {});
    const std::uint16_t table = company.addTable("UT", "Single", [](data::PRTAXTBL::Record& t) {
        t.WageTierPct1 = dec("4.85");
        t.WageTierPct2 = dec("1.30");
        t.Exemption2 = dec("1000.00");
        t.CreditThreshold = dec("20000.00");
    });
    company.addEmployeeState("UT", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    // 52,000 x 4.85 % = 2,522.00 less (1,000 - 32,000 x 1.3 %) = 1,938.00 a year.
    EXPECT_EQ(computeState("UT", "1000.00", 52), "37.27");
    // Below the threshold the whole allowance is the credit: 727.50 - 1,000 gives no tax.
    EXPECT_EQ(computeState("UT", "15000.00", 1), "0.00");
    // 10,000 over the threshold shrinks the allowance by 130, to 870.
    EXPECT_EQ(computeState("UT", "30000.00", 1), "585.00"); // 1,455 - (1,000 - 130)
}

TEST_F(TaxStateTest, TableWithoutRowsIsLoggedAndTaxesNothing)
{
    company.addState("NR", [](data::PRSTATE::Record&) {});
    const std::uint16_t table = company.addTable("NR", "Single");
    company.addEmployeeState("NR", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    EXPECT_EQ(computeState("NR", "1000.00", 1), "0.00");
    // The message names the table by id and name, so the expected text is built from the id that
    // addTable returned.
    EXPECT_EQ(company.logged("ERROR! Missing NR State Tax Table: " + std::to_string(table) + " Single").size(), 1u);
}

TEST_F(TaxStateTest, BaseBelowTheFirstBracketGivesNoTaxAndNoMessage)
{
    company.addState("LO", [](data::PRSTATE::Record&) {});
    const std::uint16_t table = company.addTable("LO", "Single");
    // The table does have a row, but it starts at 5,000. A base of 4,000 is untaxed without
    // counting as a missing table, unlike the case of no rows at all.
    company.addRow(table, "5000.00", 10);
    company.addEmployeeState("LO", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    EXPECT_EQ(computeState("LO", "4000.00", 1), "0.00");
    EXPECT_TRUE(company.runLog().empty());
}

TEST_F(TaxStateTest, CancelDuringTheStateWalk)
{
    company.addState("CX", [](data::PRSTATE::Record&) {});
    const std::uint16_t table = company.addTable("CX", "Single");
    company.addRow(table, "0", 10);
    company.addRow(table, "100.00", 20);
    company.addEmployeeState("CX", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    // The request comes at the second check, when the tax is already under way. Uncancelled it
    // would be 100 x 10 % + 900 x 20 % = 190.00; after "Yes" no part of it may remain in
    // WorkDecimal.
    company.control->requestAtCheck = 2;
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    EXPECT_EQ(computeState("CX", "1000.00", 1), "0.00");
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
    EXPECT_EQ(company.company.port.shown().back().caption, "(E) Exit Posting Process");
}

// These tests call FindStateTaxTable without taxing, so they set the state, the filing letter and
// the employee's buffer themselves.
class TaxStateTableTest : public ::testing::Test {
protected:
    TaxCompany company;
};

TEST_F(TaxStateTableTest, StateWithoutIncomeTaxNeedsNoTable)
{
    company.addState("NT", [](data::PRSTATE::Record& state) { state.WithholdsTax = 0; });
    company.addEmployeeState("NT");
    company.positionState("NT");
    // A leftover amount is planted to show that the lookup clears WorkDecimal itself; with no tax
    // step to follow, it would otherwise pass for this state's tax.
    company.payroll->WorkDecimal = dec("5.00");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    EXPECT_EQ(company.payroll->tax.StateTaxApplies, 0);
    EXPECT_EQ(cents(company.payroll->WorkDecimal), "0.00");
    EXPECT_TRUE(company.runLog().empty());
}

TEST_F(TaxStateTableTest, TableOfAnotherStateIsReplacedWithAWarning)
{
    company.addState("MA", [](data::PRSTATE::Record&) {});
    company.addState("NY", [](data::PRSTATE::Record&) {});
    const std::uint16_t other = company.addTable("NY", "Single");
    company.addTable("MA", "Head of Household");
    // Spaces and lower case are deliberate: the letter "M" must still match, and the log shows the
    // name trimmed. "Head of Household" is added earlier and holds no "m", so taking the first
    // table would be noticed.
    const std::uint16_t married = company.addTable("MA", " married ");
    company.addEmployeeState("MA", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(other); });
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.TaxTable = " Married"; });
    company.readEmployee();
    company.payroll->tax.FilingLetter = "M";
    company.positionState("MA");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    EXPECT_EQ(company.payroll->tax.StateTaxApplies, 1);
    EXPECT_EQ(company.session().rec<data::PRTAXTBL>().TableID, married);
    // The session's employee row points to the new table too, so the later steps of this check
    // agree with the chosen one.
    EXPECT_EQ(company.session().rec<data::PREMPS>().TableID, married);
    EXPECT_EQ(company.logged("Warning:  MA State Tax Table \"married\" was auto-assigned to Empl#7").size(), 1u);
    // The row is changed in the buffer only.
    EXPECT_EQ(company.employeeState(Worker, "MA").TableID, other);
}

// The employee's table of the state is taken as an earlier check looked it up while nothing has
// written the tax tables since; a table moved to another state in between is looked up again and
// no longer taken: the state's table is assigned with a warning.
TEST_F(TaxStateTableTest, TheNextCheckLooksUpTheTableMovedMeanwhile)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "nothing written");
        // A company per pass, so that nothing looked up or logged in the first pass reaches the
        // second.
        TaxCompany other;
        other.addState("MA", [](data::PRSTATE::Record&) {});
        const std::uint16_t own = other.addTable("MA", "Own");
        const std::uint16_t state = other.addTable("MA", "Assigned");
        other.addEmployeeState("MA", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(own); });
        other.positionState("MA");
        EXPECT_EQ(FindStateTaxTable(*other.payroll), 0);
        EXPECT_EQ(other.session().rec<data::PRTAXTBL>().TableID, own);
        if (moved) {
            // The move is written through the session's own table access, and the row is fetched
            // by its id before the update, so that just StateID changes in the stored row.
            data::Table<data::PRTAXTBL>& tables = other.session().access<data::PRTAXTBL>();
            tables.clear();
            tables.rec().TableID = own;
            ASSERT_EQ(tables.tryFetch(data::PRTAXTBL::KeyTableID), 0);
            tables.rec().StateID = "NY";
            ASSERT_EQ(tables.tryUpdate(), 0);
        }
        other.positionState("MA");
        EXPECT_EQ(FindStateTaxTable(*other.payroll), 0);
        // Unmoved, the employee keeps "Own" and nothing is logged. Moved, "Assigned" is the one
        // table MA has left, and a single warning shows that the first check's lookup was not
        // reused.
        EXPECT_EQ(other.session().rec<data::PRTAXTBL>().TableID, moved ? state : own);
        EXPECT_EQ(other.logged("was auto-assigned").size(), moved ? 1u : 0u);
    }
}

TEST_F(TaxStateTableTest, WithoutTheLetterTheStatesFirstTableIsTaken)
{
    company.addState("MA", [](data::PRSTATE::Record&) {});
    const std::uint16_t first = company.addTable("MA", "Single");
    company.addTable("MA", "Joint");
    company.addEmployeeState("MA");
    // Neither "Single" nor "Joint" holds an "h", so the search by letter finds nothing and the
    // first table is the fallback.
    company.payroll->tax.FilingLetter = "H";
    company.positionState("MA");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    EXPECT_EQ(company.session().rec<data::PRTAXTBL>().TableID, first);
}

TEST_F(TaxStateTableTest, StateWithoutTablesIsLogged)
{
    company.addState("NO", [](data::PRSTATE::Record&) {});
    company.addEmployeeState("NO");
    company.positionState("NO");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    // The state does withhold tax, but without a table the tax step must not run; the cleared flag
    // tells the caller so, while the return value stays 0.
    EXPECT_EQ(company.payroll->tax.StateTaxApplies, 0);
    EXPECT_EQ(company.logged("ERROR! Missing State Tax Table: NO").size(), 1u);
}

TEST_F(TaxStateTableTest, UtahTablesAreNumberedAndTheEmployeeGetsTheLastMatch)
{
    company.addState("UT", [](data::PRSTATE::Record&) {});
    // The highest id belongs to another state on purpose: new numbers must clear the ids of all
    // states, not just Utah's.
    const std::uint16_t highest = company.addTable("US", "Single", {}, 40);
    const std::uint16_t single = company.addTable("UT", "Single");
    // An id of 0 marks a table still to be numbered.
    company.addTable("UT", "Married", {}, 0);
    company.addEmployeeState("UT");
    company.payroll->tax.FilingLetter = "i";
    company.positionState("UT");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    // The unnumbered table took the id after the highest.
    company.session().access<data::PRTAXTBL>().clear();
    EXPECT_EQ(company.fetched<data::PRTAXTBL>(
                  [](data::PRTAXTBL::Record& t) { t.TableID = 41; }, data::PRTAXTBL::KeyTableID).Name, "Married");
    // 41 has been given out, so the next free id is 42.
    EXPECT_EQ(company.payroll->UtahTables.NextTableID, highest + 2);
    // "Single" and "Married" both hold an "i": the last in key order wins, and the row is written.
    EXPECT_EQ(company.employeeState(Worker, "UT").TableID, 41);
    EXPECT_NE(single, 41);
    EXPECT_TRUE(company.logged("auto-assigned").empty());
}

// The numbering is not done again while the tax tables stand as they were; a Utah table added
// without an id between two checks of a run is numbered at the next.
TEST_F(TaxStateTableTest, AUtahTableAddedWithoutAnIdLaterInTheRunIsNumberedToo)
{
    company.addState("UT", [](data::PRSTATE::Record&) {});
    const std::uint16_t highest = company.addTable("US", "Single", {}, 40);
    company.addTable("UT", "Married", {}, 0);
    company.addEmployeeState("UT");
    company.payroll->tax.FilingLetter = "i";
    company.positionState("UT");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    // The one unnumbered table took 41, which leaves 42 as the next id.
    EXPECT_EQ(company.payroll->UtahTables.NextTableID, highest + 2);
    // The next check starts from cleared check figures; the numbering of the run stays.
    company.payroll->resetCheckFigures();
    // Clearing the check figures takes the filing letter with it, so it is set again before the
    // lookup.
    company.payroll->tax.FilingLetter = "i";
    company.positionState("UT");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);
    // Still 42: the second check found the tables unchanged and gave out no number.
    EXPECT_EQ(company.payroll->UtahTables.NextTableID, highest + 2);

    // Writing a tax table between checks is what makes the next lookup number again.
    company.addTable("UT", "Head of Household", {}, 0);
    company.payroll->resetCheckFigures();
    company.payroll->tax.FilingLetter = "i";
    company.positionState("UT");
    EXPECT_EQ(FindStateTaxTable(*company.payroll), 0);

    // The new table took 42, so the counter moves on by one to 43; "Married" keeps its 41.
    EXPECT_EQ(company.payroll->UtahTables.NextTableID, highest + 3);
    company.session().access<data::PRTAXTBL>().clear();
    EXPECT_EQ(company.fetched<data::PRTAXTBL>(
                  [](data::PRTAXTBL::Record& t) { t.TableID = 42; }, data::PRTAXTBL::KeyTableID).Name,
              "Head of Household");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
