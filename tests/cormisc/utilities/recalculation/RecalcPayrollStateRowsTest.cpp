// The payroll recalculation's state, locality, deduction and fringe rows: what a paid check's
// lines, deductions and fringes add to them, the spread of the state addition, which rows
// survive the reset, the silent conversion from the current year's figures, and the time off.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/recalculation/PriorPairs.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recalc_payroll_state_rows_test {

// The lookup helpers below search for this employee alone. The time-off test adds a second one,
// 202, whose rows they never return.
constexpr std::uint32_t Employee = 101;

void addEmployee(RecalculationCompany& company)
{
    company.add<data::PREMP>([&](data::PREMP::Record& employee) {
        employee.EmployeeID = Employee;
        employee.FullName = "Hale, Hank";
    });
}

// A paid check of 2027 with the given state wages (the base of the state shares).
void addCheck(RecalculationCompany& company, std::uint32_t id, Date date, const char* stateWages = "0.00",
              const std::function<void(data::PRTRANS::Record&)>& fill = {})
{
    // The period end is set to the check date, and the time-off test relies on this to decide
    // whose payroll is the latest. The gross stays 1000.00 whatever lines are added, so it need
    // not agree with them.
    company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
        check.TransID = id;
        check.EmployeeID = Employee;
        check.Paid = 1;
        check.CHECKDATE = date;
        check.PERIODENDDATE = date;
        check.GROSSPAY = money("1000.00");
        check.StateWages = money(stateWages);
        // Run last, so that a caller can override any of the defaults above.
        if (fill)
            fill(check);
    });
}

// Adds an ordinary pay line of type 1; fill is required here and runs after the default, so it can
// turn the line into other pay with type 4.
void addLine(RecalculationCompany& company, std::uint32_t check, const std::function<void(data::PRDETAIL::Record&)>& fill)
{
    company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) {
        line.TransID = check;
        line.EmployeeID = Employee;
        line.RecordType = 1;
        fill(line);
    });
}

// Returns a copy of the row, or nullopt when there is none. The copy matters because tests hold
// several states at once while each lookup reuses the table's one record.
std::optional<data::PRPRIORS::Record> stateRow(RecalculationCompany& company, const char* state, std::int16_t year = 2027)
{
    data::Table<data::PRPRIORS>& rows = company.session().access<data::PRPRIORS>();
    // Cleared first so that nothing left from an earlier read stays in the record; then all three
    // key fields are set, because the fetch needs the full key.
    rows.clear();
    rows.rec().EmployeeID = Employee;
    rows.rec().STATEID = state;
    rows.rec().EarningsYear = year;
    if (rows.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) != 0)
        return std::nullopt;
    return rows.rec();
}

// Works as stateRow does, with the locality in place of the state in the key; an absent row is
// nullopt and not a failure, so tests can also assert that no row exists.
std::optional<data::PRPRIORL::Record> localityRow(RecalculationCompany& company, const char* locality,
                                                  std::int16_t year = 2027)
{
    data::Table<data::PRPRIORL>& rows = company.session().access<data::PRPRIORL>();
    rows.clear();
    rows.rec().EmployeeID = Employee;
    rows.rec().LOCALITYID = locality;
    rows.rec().EarningsYear = year;
    if (rows.tryFetch(data::PRPRIORL::KeyEmployeeLocalityYear) != 0)
        return std::nullopt;
    return rows.rec();
}

std::optional<data::PRPRIORD::Record> deductionRow(RecalculationCompany& company, int deduction, std::int16_t year = 2027)
{
    data::Table<data::PRPRIORD>& rows = company.session().access<data::PRPRIORD>();
    rows.clear();
    rows.rec().EmployeeID = Employee;
    // The yearly row keeps the deduction number as a Decimal, while PRDED and PRTDED take it as a
    // plain number, hence the conversion for the key.
    rows.rec().DEDNUMBER = Decimal(deduction);
    rows.rec().EarningsYear = year;
    if (rows.tryFetch(data::PRPRIORD::KeyEmployeeDedYear) != 0)
        return std::nullopt;
    return rows.rec();
}

std::optional<data::PRPRIORF::Record> fringeRow(RecalculationCompany& company, std::int16_t fringe, std::int16_t year = 2027)
{
    data::Table<data::PRPRIORF>& rows = company.session().access<data::PRPRIORF>();
    rows.clear();
    rows.rec().EmployeeID = Employee;
    rows.rec().FringeID = fringe;
    // The fringe rows name their year field Year, unlike the state, locality and deduction rows,
    // which use EarningsYear.
    rows.rec().Year = year;
    if (rows.tryFetch(data::PRPRIORF::KeyEmployeeFringeYear) != 0)
        return std::nullopt;
    return rows.rec();
}

// Defines a deduction with no exemption set; fill switches on what a test needs, so an empty fill
// gives a deduction that feeds no exempt figures.
void addDeductionDefinition(RecalculationCompany& company, std::uint16_t number,
                            const std::function<void(data::PRDED::Record&)>& fill)
{
    company.add<data::PRDED>([&](data::PRDED::Record& deduction) {
        deduction.DedNumber = number;
        fill(deduction);
    });
}

// Runs over the whole company and hands back how the run ended, which the tests assert before they
// look at any row. Without a second argument the run uses the default options.
RecalcPayrollEnd recalculate(RecalculationCompany& company, RecalcPayrollOptions options = {})
{
    return RecalcPayrollRun(company.session(), options).run();
}

// The check's state wages are given apart from those of its two lines, so that a case can have
// lines with wages on a check whose own base is zero. The last two fields are the shares expected
// of the 10.00 match.
struct AdditionCase {
    const char* name;
    const char* checkStateWages;
    const char* californiaWages;
    const char* oregonWages;
    const char* california;
    const char* oregon;
};

// An employer match of 10.00 of a deduction that is not exempt from state tax is spread over
// the check's states by their share of its state wages, the last state taking the rest.
TEST(RecalcPayrollStateRowsTest, TheStateAdditionIsSpreadByTheStatesShareOfTheWages)
{
    // With a base of 300.00 California gets 10.00 x 200/300 = 6.67, and Oregon gets what is left,
    // 10.00 - 6.67 = 3.33, so no cent is lost to rounding. A base of zero gives no share to
    // compute, so California gets 0.00 and the rest is the full 10.00.
    const AdditionCase cases[] = {
        {"two thirds and one third", "300.00", "200.00", "100.00", "6.67", "3.33"},
        {"no state wages on the check: the last state takes it all", "0.00", "200.00", "100.00", "0.00", "10.00"},
    };
    for (const AdditionCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company);
        // StateExempt is left unset, and that is what makes the match an addition to the state
        // figures.
        addDeductionDefinition(company, 7, [](data::PRDED::Record& deduction) { deduction.EmployerOnly = 1; });
        addCheck(company, 1, makeDate(5, 5, 2027), c.checkStateWages);
        addLine(company, 1, [&](data::PRDETAIL::Record& line) {
            line.State = "CA";
            line.StateWages = money(c.californiaWages);
            line.AMOUNT = money("600.00");
        });
        // Added second, which makes Oregon the last state and so the one that takes the remainder.
        addLine(company, 1, [&](data::PRDETAIL::Record& line) {
            line.State = "OR";
            line.StateWages = money(c.oregonWages);
            line.AMOUNT = money("400.00");
        });
        company.add<data::PRTDED>([](data::PRTDED::Record& taken) {
            taken.TransID = 1;
            taken.DedNumber = 7;
            taken.Match = money("10.00");
        });
        ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done) << c.name;
        const auto california = stateRow(company, "CA");
        const auto oregon = stateRow(company, "OR");
        // Both rows must exist before the lines below dereference them.
        ASSERT_TRUE(california && oregon) << c.name;
        EXPECT_EQ(california->YTDEMPLOYERA, money(c.california)) << c.name;
        // The A and B figures each receive the full share; it is not divided between them.
        EXPECT_EQ(california->YTDEMPLOYERB, money(c.california)) << c.name;
        EXPECT_EQ(california->Q2EMPLOYERA, money(c.california)) << c.name;
        EXPECT_EQ(oregon->YTDEMPLOYERA, money(c.oregon)) << c.name;
        EXPECT_EQ(oregon->Q2EMPLOYERB, money(c.oregon)) << c.name;
        // The check is dated in May, so the second quarter and the year move and the first quarter
        // must stay at zero.
        EXPECT_EQ(california->Q1EMPLOYERA, Decimal(0)) << c.name;
        // The gross comes from the line's AMOUNT, not from its StateWages of 200.00.
        EXPECT_EQ(california->YearGross, money("600.00")) << c.name;
    }
}

TEST(RecalcPayrollStateRowsTest, PayLinesFeedTheirTaxWorkersCompensationLiabilityAndUnemploymentStates)
{
    RecalculationCompany company;
    addEmployee(company);
    // An August date, so the quarter figures expected below are those of the third quarter.
    addCheck(company, 1, makeDate(8, 6, 2027));
    // Taxed in California, compensation insured in Nevada, liability in California (blank: the
    // row in hand), unemployment in Oregon; two localities.
    addLine(company, 1, [](data::PRDETAIL::Record& line) {
        line.State = "CA";
        // Three different states on one line let the test tell which row each figure lands in.
        line.WCState = "NV";
        line.UnempState = "OR";
        line.Locality = "SF";
        line.Locality2 = "OAK";
        line.AMOUNT = money("800.00");
        line.StateWith = 12.34;
        line.LocWith = 5.0;
        line.LocWith2 = 2.5;
        line.WCEmple = money("8.00");
        line.LBEmple = money("3.00");
        line.AddWCEmple = money("1.00");
        line.StateUnempWith = money("4.00");
        line.SDIWith = money("6.00");
        line.SDIWages = money("800.00");
        line.UnempEmplrWages = money("700.00");
    });
    // Other pay in California: its other pay only.
    addLine(company, 1, [](data::PRDETAIL::Record& line) {
        line.RecordType = 4;
        line.State = "CA";
        line.AMOUNT = money("50.00");
        // A conspicuous charge that must be ignored on other pay: if it were counted, the
        // compensation figures below would show 107.00 instead of 8.00.
        line.WCEmple = money("99.00");
    });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    const auto california = stateRow(company, "CA");
    const auto nevada = stateRow(company, "NV");
    const auto oregon = stateRow(company, "OR");
    ASSERT_TRUE(california && nevada && oregon);
    // Only the 800.00 of the pay line counts as gross; the 50.00 of other pay goes to Q3NonTaxable
    // instead of raising this to 850.00.
    EXPECT_EQ(california->Q3Gross, money("800.00"));
    EXPECT_EQ(california->YTDSTATEGROSSUSER, money("800.00")); // filled from the computed figure
    EXPECT_EQ(california->YearStateWith, money("12.34"));
    EXPECT_EQ(california->Q3NonTaxable, money("50.00"));
    // California is only the state of tax here, so the compensation charge passes it by.
    EXPECT_EQ(california->YearWCEmple, 0.0);
    EXPECT_EQ(nevada->Q3WCEmple, 8.0);
    EXPECT_EQ(nevada->YearLiabEmple, 3.0); // the liability state is blank: the row in hand
    // The unemployment state receives the compensation, liability and additional charges as well,
    // so the same 8.00 stands in both the Nevada and the Oregon row.
    EXPECT_EQ(oregon->YearWCEmple, 8.0);
    EXPECT_EQ(oregon->YearLiabEmple, 3.0);
    EXPECT_EQ(oregon->YearAddWCEmple, 1.0);
    EXPECT_EQ(oregon->YearSUTAEmple, 4.0);
    EXPECT_EQ(oregon->YearSDI, money("6.00"));
    EXPECT_EQ(oregon->YTDSDIWAGE, money("800.00"));
    EXPECT_EQ(oregon->YearUnempEmplrWages, money("700.00"));
    // Gross belongs to the taxing state alone; Oregon has a row because of its charges and
    // unemployment figures, not because of pay.
    EXPECT_EQ(oregon->YearGross, Decimal(0));
    const auto francisco = localityRow(company, "SF");
    const auto oakland = localityRow(company, "OAK");
    ASSERT_TRUE(francisco && oakland);
    EXPECT_EQ(francisco->Q3Gross, money("800.00"));
    // LocWith goes with Locality and LocWith2 with Locality2, so 5.00 and 2.50 must not be swapped
    // or added together.
    EXPECT_EQ(francisco->YearLocalWith, money("5.00"));
    EXPECT_EQ(oakland->YearLocalWith, money("2.50"));
    // The current-year rows of every state and locality the lines name are made.
    for (const char* state : {"CA"}) {
        // The setup added no PREMPS or PREMPL row, so one that is found here was made by the run.
        data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
        states.rec().EmployeeID = Employee;
        states.rec().STATEID = state;
        EXPECT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0) << state;
    }
    for (const char* locality : {"SF", "OAK"}) {
        data::Table<data::PREMPL>& localities = company.session().access<data::PREMPL>();
        localities.rec().EmployeeID = Employee;
        localities.rec().LOCALITYID = locality;
        EXPECT_EQ(localities.tryFetch(data::PREMPL::KeyEmployeeLocality), 0) << locality;
    }
}

TEST(RecalcPayrollStateRowsTest, DeductionsFeedTheirRowTheirMonthAndTheExemptStatesAndLocalities)
{
    RecalculationCompany company;
    addEmployee(company);
    // Deduction 3 is exempt from state and local tax and deduction 4 from neither; the difference
    // decides whether the states and localities named on a taken deduction are touched at all.
    addDeductionDefinition(company, 3, [](data::PRDED::Record& deduction) {
        deduction.StateExempt = 1;
        deduction.LocalExempt = 1;
    });
    addDeductionDefinition(company, 4, [](data::PRDED::Record&) {});
    addCheck(company, 1, makeDate(11, 12, 2027));
    company.add<data::PRTDED>([](data::PRTDED::Record& taken) {
        taken.TransID = 1;
        taken.DedNumber = 3;
        taken.Amount = money("25.00");
        taken.Match = money("5.00");
        taken.State = "CA";
        // State and State3 are filled with State2 left blank, so a gap must neither end the search
        // for further states nor create a row of its own.
        taken.State3 = "OR";
        taken.Locality2 = "SF";
    });
    company.add<data::PRTDED>([](data::PRTDED::Record& taken) {
        taken.TransID = 1;
        taken.DedNumber = 4;
        taken.Amount = money("9.00");
        taken.State = "NV";
    });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    const auto exempt = deductionRow(company, 3);
    ASSERT_TRUE(exempt);
    EXPECT_EQ(exempt->Q4Amount, money("25.00"));
    // No override was stored, so the user copy is filled with the computed figure.
    EXPECT_EQ(exempt->YearAmountUser, money("25.00"));
    EXPECT_EQ(exempt->YearMatch, money("5.00"));
    // The months count from zero: the November check lands at index 10, and index 9, October,
    // stays at zero.
    EXPECT_EQ(exempt->MonthAmount[10], money("25.00"));
    EXPECT_EQ(exempt->MonthAmount[9], Decimal(0));
    // A deduction without exemptions still gets its own yearly row; only the state and locality
    // rows are spared.
    ASSERT_TRUE(deductionRow(company, 4));
    EXPECT_EQ(stateRow(company, "CA")->Q4ExemptDed, money("25.00"));
    // Each named state receives the full 25.00; the amount is not divided among them.
    EXPECT_EQ(stateRow(company, "OR")->YearExemptDed, money("25.00"));
    EXPECT_FALSE(stateRow(company, "")); // the blank second state adds to no row
    EXPECT_FALSE(stateRow(company, "NV")); // not exempt from state tax
    EXPECT_EQ(localityRow(company, "SF")->YearExemptDed, money("25.00"));
}

TEST(RecalcPayrollStateRowsTest, FringesPaidByTheEmployerCountAndABlankPayerTakesTheFringes)
{
    RecalculationCompany company;
    addEmployee(company);
    // Fringe 2 is paid by the employer and fringe 3 by the employee; fringe 4, used below, gets no
    // definition.
    company.add<data::PRFRINGE>([](data::PRFRINGE::Record& fringe) {
        fringe.FringeID = 2;
        fringe.PaidBy = "Employer";
    });
    company.add<data::PRFRINGE>([](data::PRFRINGE::Record& fringe) {
        fringe.FringeID = 3;
        fringe.PaidBy = "Employee";
    });
    addCheck(company, 1, makeDate(2, 5, 2027));
    // The first and third rows leave the payer blank and must take it from their fringe. The
    // fourth names its own payer, so it keeps it although its fringe is not defined.
    const struct {
        std::int16_t fringe;
        const char* paidBy;
        const char* amount;
    } lines[] = {{2, "", "40.00"}, {2, "Employer", "2.00"}, {3, "", "7.00"}, {4, "Union", "5.00"}};
    for (const auto& line : lines)
        company.add<data::PRUNTRAN>([&](data::PRUNTRAN::Record& row) {
            row.TransID = 1;
            row.EmployeeID = Employee;
            row.FringeID = line.fringe;
            row.PaidBy = line.paidBy;
            row.Amount = money(line.amount);
        });
    ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
    const auto employer = fringeRow(company, 2);
    ASSERT_TRUE(employer);
    // 40.00 + 2.00: the row with the blank payer counts too, since it takes Employer from its
    // fringe.
    EXPECT_EQ(employer->Q1Amount, money("42.00"));
    EXPECT_EQ(employer->YtdAmount, money("42.00"));
    EXPECT_EQ(employer->YtdAmount2, money("42.00"));
    // Its blank payer became Employee, and only amounts paid by the employer make a yearly row;
    // the Union row below is left out for the same reason.
    EXPECT_FALSE(fringeRow(company, 3));
    EXPECT_FALSE(fringeRow(company, 4));
    std::vector<std::string> payers;
    data::Table<data::PRUNTRAN>& rows = company.session().access<data::PRUNTRAN>();
    rows.clear();
    // Read by record id, which gives the rows in the order they were added. The whole table can be
    // walked because only this check has fringe rows.
    rows.setFirst(data::PRUNTRAN::KeyRecordID);
    while (rows.next() == 0)
        payers.push_back(rows.rec().PaidBy.str());
    EXPECT_EQ(payers, (std::vector<std::string>{"Employer", "Employer", "Employee", "Union"}));
}

// A stored row is a computed figure beside a user's copy; the two differing is what marks an
// override. The flags choose the run options, and kept says whether the user's copy is expected to
// outlast the run.
struct SurvivingCase {
    const char* name;
    bool overwrite;
    bool selectedYears;
    const char* computed; // the state gross of 2027 before the run
    const char* user;
    bool kept;            // the row survives with its override
};

// A 2027 California row before a run over one check of 800.00 of California pay.
TEST(RecalcPayrollStateRowsTest, SecondaryRowsKeepTheirOverridesAndLoseEverythingElse)
{
    const SurvivingCase cases[] = {
        {"an override survives", false, false, "500.00", "650.00", true},
        {"an equal pair is no override", false, false, "500.00", "500.00", false},
        {"overwriting loses it", true, false, "500.00", "650.00", false},
        {"outside the years chosen the row stays as it was", false, true, "500.00", "500.00", true},
    };
    for (const SurvivingCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company);
        // The gross pair is the one the cases vary. The 77.00 has to vanish on any reset, and the
        // equal disability wage pair shows that a row kept for one override still loses its other
        // figures.
        company.add<data::PRPRIORS>([&](data::PRPRIORS::Record& row) {
            row.EmployeeID = Employee;
            row.EarningsYear = 2027;
            row.STATEID = "CA";
            row.YearGross = money(c.computed);
            row.YTDSTATEGROSSUSER = money(c.user);
            row.YTDEMPLOYERA = money("77.00");
            row.Q1SDIWages = row.Q1SDIWagesUser = money("55.00");
        });
        company.add<data::PRPRIORS>([&](data::PRPRIORS::Record& row) { // a row of no state
            row.EmployeeID = Employee;
            row.EarningsYear = 2027;
            row.YearGross = money("1.00");
        });
        // This row always has an override, 12.00 against 10.00, so within the chosen years its
        // survival depends on the overwrite option alone. The fringe row below, 15.00 against
        // 10.00, is built the same way.
        company.add<data::PRPRIORD>([&](data::PRPRIORD::Record& row) {
            row.EmployeeID = Employee;
            row.EarningsYear = 2027;
            row.DEDNUMBER = Decimal(3);
            row.YearAmount = money("10.00");
            row.YearAmountUser = money("12.00");
            row.MonthAmount[0] = money("10.00");
        });
        company.add<data::PRPRIORF>([&](data::PRPRIORF::Record& row) {
            row.EmployeeID = Employee;
            row.Year = 2027;
            row.FringeID = 2;
            row.YtdAmount = money("10.00");
            row.YtdAmount2 = money("15.00");
        });
        addCheck(company, 1, makeDate(5, 5, 2027));
        addLine(company, 1, [](data::PRDETAIL::Record& line) {
            line.State = "CA";
            line.AMOUNT = money("800.00");
        });
        RecalcPayrollOptions options;
        options.overwriteUserFigures = c.overwrite;
        options.selectedYears = c.selectedYears;
        options.yearFrom = 2020;
        // The range 2020 to 2026 stops just short of the 2027 rows, so the last case has to leave
        // them alone.
        options.yearTo = c.selectedYears ? 2026 : 2027;
        ASSERT_EQ(recalculate(company, options), RecalcPayrollEnd::Done) << c.name;
        const auto california = stateRow(company, "CA");
        // Outside the range neither the reset nor the rebuild may act: the gross stays 500.00
        // although a paid check of 800.00 exists for that year, and even the row without a state
        // remains. The checks after this block expect a rebuilt row, hence the continue.
        if (c.selectedYears) {
            ASSERT_TRUE(california) << c.name;
            EXPECT_EQ(california->YearGross, money("500.00")) << c.name;
            EXPECT_EQ(california->YTDEMPLOYERA, money("77.00")) << c.name;
            EXPECT_TRUE(stateRow(company, "")) << c.name;
            continue;
        }
        ASSERT_TRUE(california) << c.name; // rebuilt from the check when not kept
        // The stored 500.00 is cleared before the check is added, otherwise this would be 1300.00.
        // It holds for kept rows too, since only the override is preserved.
        EXPECT_EQ(california->YearGross, money("800.00")) << c.name;
        // A kept override stays at 650.00 beside the new computed figure; without one the user
        // copy follows the computed 800.00.
        EXPECT_EQ(california->YTDSTATEGROSSUSER, money(c.kept ? "650.00" : "800.00")) << c.name;
        EXPECT_EQ(california->YTDEMPLOYERA, Decimal(0)) << c.name;
        EXPECT_EQ(california->Q1SDIWagesUser, Decimal(0)) << c.name; // cleared on a kept row
        // A row of no state is dropped by the reset with or without overwriting, and the check's
        // line names a state, so nothing makes it again.
        EXPECT_FALSE(stateRow(company, "")) << c.name;
        const auto deduction = deductionRow(company, 3);
        const auto fringe = fringeRow(company, 2);
        // The check has no deductions or fringes that could rebuild these rows, so they exist only
        // if the reset kept them.
        EXPECT_EQ(deduction.has_value(), !c.overwrite) << c.name;
        EXPECT_EQ(fringe.has_value(), !c.overwrite) << c.name;
        if (!c.overwrite) {
            EXPECT_EQ(deduction->YearAmountUser, money("12.00")) << c.name;
            // The override stays while the computed copy beside it is emptied, and the month
            // figure too, which has no override of its own here.
            EXPECT_EQ(deduction->YearAmount, Decimal(0)) << c.name;
            EXPECT_EQ(deduction->MonthAmount[0], Decimal(0)) << c.name;
            EXPECT_EQ(fringe->YtdAmount2, money("15.00")) << c.name;
            EXPECT_EQ(fringe->YtdAmount, Decimal(0)) << c.name;
        }
    }
}

// Called silently, the current year's rows start from the employee's current-year figures and
// the fringe rows are rebuilt from the checks alone; the rows of earlier years stay as the user
// left them (an equal pair too), and their checks are not added to them again.
TEST(RecalcPayrollStateRowsTest, AutoRunStartsTheCurrentYearsRowsFromTheCurrentYearFigures)
{
    RecalculationCompany company;
    addEmployee(company);
    // 300.00 differs from the stored 111.00 and 222.00 and from the 800.00 of the check, so the
    // assertions can tell which source a figure came from.
    company.add<data::PREMPS>([](data::PREMPS::Record& current) {
        current.EmployeeID = Employee;
        current.STATEID = "CA";
        current.Q1STATEGROSS = money("300.00");
        current.YTDSTATEGROSS = money("300.00");
        current.YearWCEmple = 4.5;
    });
    company.add<data::PREMPS>([](data::PREMPS::Record& current) { // all zero: its row goes
        current.EmployeeID = Employee;
        current.STATEID = "OR";
    });
    company.add<data::PREMPL>([](data::PREMPL::Record& current) {
        current.EmployeeID = Employee;
        current.LOCALITYID = "SF";
        current.YTDLOCALTAX = money("9.00");
    });
    // YEAR and MatchYear are the sources of the 2027 row's YearAmountUser and YearMatchUser.
    company.add<data::PREMPD>([](data::PREMPD::Record& current) {
        current.EmployeeID = Employee;
        current.DedNumber = 3;
        current.YEAR = money("30.00");
        current.MatchYear = money("6.00");
    });
    // Each row gets a state tax of 1.00 in the user copy alone, as a marker: it must be gone where
    // the row was reset and still be there where the row was left as it was.
    const auto stateOf = [&](const char* state, std::int16_t year, const char* gross, const char* user) {
        company.add<data::PRPRIORS>([&](data::PRPRIORS::Record& row) {
            row.EmployeeID = Employee;
            row.EarningsYear = year;
            row.STATEID = state;
            row.YearGross = money(gross);
            row.YTDSTATEGROSSUSER = money(user);
            row.YTDSTATETAXUSER = money("1.00");
        });
    };
    stateOf("CA", 2027, "111.00", "222.00");
    // In an ordinary run the difference between 111.00 and 222.00 would keep this row as an
    // override; here the employee's all-zero Oregon figures for the current year decide instead.
    stateOf("OR", 2027, "111.00", "222.00");
    stateOf("CA", 2026, "400.00", "450.00");
    company.add<data::PRPRIORS>([](data::PRPRIORS::Record& row) { // entered by the user, both copies alike
        row.EmployeeID = Employee;
        row.EarningsYear = 2025;
        row.STATEID = "MO";
        row.YearGross = row.YTDSTATEGROSSUSER = money("2310.00");
        row.YearSDI = row.YearSDIUser = money("11.55");
    });
    // An equal pair in an earlier year is what an ordinary reset would drop as no override; the
    // silent run has to leave it.
    company.add<data::PRPRIORD>([](data::PRPRIORD::Record& row) {
        row.EmployeeID = Employee;
        row.EarningsYear = 2026;
        row.DEDNUMBER = Decimal(3);
        row.YearAmount = row.YearAmountUser = money("40.00");
    });
    company.add<data::PRPRIOR>([](data::PRPRIOR::Record& row) {
        row.EmployeeID = Employee;
        row.EarningsYear = 2026;
        row.YTDFEDGROSS = row.YTDFEDGROSSUSER = money("3120.00");
    });
    // A computed gross of 5.00 that no check supports; it must be cleared while the row takes its
    // tax from the PREMPL row.
    company.add<data::PRPRIORL>([](data::PRPRIORL::Record& row) {
        row.EmployeeID = Employee;
        row.EarningsYear = 2027;
        row.LOCALITYID = "SF";
        row.YearGross = money("5.00");
    });
    company.add<data::PRPRIORD>([](data::PRPRIORD::Record& row) {
        row.EmployeeID = Employee;
        row.EarningsYear = 2027;
        row.DEDNUMBER = Decimal(3);
        row.YearAmount = money("1.00");
        row.YearAmountUser = money("2.00");
    });
    // This row has an override, which an ordinary run keeps. No check carries a fringe, so a
    // rebuild from the checks alone leaves it out.
    company.add<data::PRPRIORF>([](data::PRPRIORF::Record& row) {
        row.EmployeeID = Employee;
        row.Year = 2027;
        row.FringeID = 2;
        row.YtdAmount = money("10.00");
        row.YtdAmount2 = money("15.00");
    });
    addCheck(company, 1, makeDate(2, 5, 2027));
    addLine(company, 1, [](data::PRDETAIL::Record& line) {
        line.State = "CA";
        line.AMOUNT = money("800.00");
    });
    // A paid check of an earlier year. Were it added to its row, the 2026 gross would become
    // 1100.00 or 700.00 instead of staying at 400.00.
    addCheck(company, 2, makeDate(11, 5, 2026));
    addLine(company, 2, [](data::PRDETAIL::Record& line) {
        line.State = "CA";
        line.AMOUNT = money("700.00");
    });
    RecalcPayrollOptions options;
    options.autoRun = true;
    ASSERT_EQ(recalculate(company, options), RecalcPayrollEnd::Done);
    const auto california = stateRow(company, "CA");
    ASSERT_TRUE(california);
    // The computed figure comes from the checks and the user figure from the employee's
    // current-year row, so 800.00 and 300.00 stand side by side after the run.
    EXPECT_EQ(california->YearGross, money("800.00"));
    EXPECT_EQ(california->YTDSTATEGROSSUSER, money("300.00"));
    EXPECT_EQ(california->Q1STATEGROSSUSER, money("300.00"));
    EXPECT_EQ(california->YearWCEmpleUser, 4.5);
    EXPECT_EQ(california->YTDSTATETAXUSER, Decimal(0)); // cleared: the current year holds none
    EXPECT_FALSE(stateRow(company, "OR"));
    const auto earlier = stateRow(company, "CA", 2026);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->YTDSTATEGROSSUSER, money("450.00"));
    // Both copies and the 1.00 marker are unchanged, so the 2026 row was neither reset nor added
    // to.
    EXPECT_EQ(earlier->YearGross, money("400.00"));
    EXPECT_EQ(earlier->YTDSTATETAXUSER, money("1.00"));
    const auto entered = stateRow(company, "MO", 2025);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->YearSDIUser, money("11.55"));
    // The computed copies are checked along with the user copies, because a reset that spared only
    // the overrides would leave this one at zero.
    EXPECT_EQ(entered->YearSDI, money("11.55"));
    EXPECT_EQ(entered->YTDSTATEGROSSUSER, money("2310.00"));
    const auto earlierDeduction = deductionRow(company, 3, 2026);
    ASSERT_TRUE(earlierDeduction);
    EXPECT_EQ(earlierDeduction->YearAmountUser, money("40.00"));
    // The main yearly row has no lookup helper, so its key of employee and year is filled by hand;
    // its equal pair must survive in the same way.
    data::Table<data::PRPRIOR>& priors = company.session().access<data::PRPRIOR>();
    priors.clear();
    priors.rec().EmployeeID = Employee;
    priors.rec().EarningsYear = 2026;
    ASSERT_EQ(priors.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
    EXPECT_EQ(priors.rec().YTDFEDGROSSUSER, money("3120.00"));
    EXPECT_EQ(priors.rec().YTDFEDGROSS, money("3120.00"));
    const auto francisco = localityRow(company, "SF");
    ASSERT_TRUE(francisco);
    EXPECT_EQ(francisco->YTDLOCALTAXUSER, money("9.00"));
    // The stored 5.00 is cleared, and the pay line names no locality that could build it up again.
    EXPECT_EQ(francisco->YearGross, Decimal(0));
    const auto deduction = deductionRow(company, 3);
    ASSERT_TRUE(deduction);
    EXPECT_EQ(deduction->YearAmountUser, money("30.00"));
    EXPECT_EQ(deduction->YearMatchUser, money("6.00"));
    EXPECT_FALSE(fringeRow(company, 2));
}

// Gives the run the means to recognise time off: two accounts that both stand for vacation, a cost
// code for sick time and an account for pension.
void addTimeOffSetup(RecalculationCompany& company)
{
    company.add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
        setup.VacationAccount = "6100";
        setup.VacationAccount2 = "6110";
        setup.SickCostCode = "01-SICK";
        setup.PensionAccount = "6300";
    });
}

// The line has its own date, which may differ from the check's. The type decides which field is
// matched with the setup: the account for "G/L Account" lines and the code for "Job" lines.
void addTimeOffLine(RecalculationCompany& company, std::uint32_t check, Date date, const char* type, const char* account,
                    const char* code, const char* hours, const char* pay)
{
    addLine(company, check, [&](data::PRDETAIL::Record& line) {
        line.Date = date;
        line.DetailType = type;
        line.AccountNumber = account;
        line.CodeTypeGroup = code;
        line.REGHOURS = money(hours);
        line.AMOUNT = money(pay);
    });
}

// The clock stands at March 15, 2027.
TEST(RecalcPayrollStateRowsTest, TimeOffTakenIsRebuiltFromTheLinesOfTheCurrentYear)
{
    // The same lines are run twice, once with this employee's check as the latest payroll and once
    // with a later one of someone else; only the month, period and accrual figures may differ.
    for (const bool inLatestPayroll : {true, false}) {
        RecalculationCompany company;
        addEmployee(company);
        addTimeOffSetup(company);
        addCheck(company, 1, makeDate(12, 28, 2026));
        addTimeOffLine(company, 1, makeDate(12, 28, 2026), "G/L Account", "6100", "", "8.00", "200.00"); // last year
        addCheck(company, 2, makeDate(2, 10, 2027));
        // The sick time is recognised by the cost code on a job line; the blank account plays no
        // part.
        addTimeOffLine(company, 2, makeDate(2, 10, 2027), "Job", "", "01-SICK", "4.00", "100.00");
        addCheck(company, 3, makeDate(3, 10, 2027));
        addTimeOffLine(company, 3, makeDate(3, 8, 2027), "G/L Account", "6110", "", "8.00", "200.00");
        // Together with the line above, on the other vacation account, this makes 8.00 + 2.00 =
        // 10.00 hours and 200.00 + 50.00 = 250.00 of pay.
        addTimeOffLine(company, 3, makeDate(3, 9, 2027), "G/L Account", "6100", "", "2.00", "50.00");
        addTimeOffLine(company, 3, makeDate(3, 9, 2027), "Job", "", "6300", "5.00", "999.00"); // an account, as a job
        addTimeOffLine(company, 3, makeDate(3, 9, 2027), "G/L Account", "", "", "1.00", "999.00"); // no account
        if (!inLatestPayroll) {
            company.add<data::PREMP>([](data::PREMP::Record& other) { other.EmployeeID = 202; });
            // A period end of March 14 is later than this employee's March 10. That it belongs to
            // another employee and has no lines does not matter: the latest payroll is found over
            // the whole company.
            company.add<data::PRTRANS>([](data::PRTRANS::Record& later) {
                later.TransID = 9;
                later.EmployeeID = 202;
                later.PERIODENDDATE = makeDate(3, 14, 2027);
            });
        }
        ASSERT_EQ(recalculate(company), RecalcPayrollEnd::Done);
        const data::PREMP::Record& employee =
            company.row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, Employee);
        // The year figures do not depend on the latest payroll. The 8.00 hours of December 2026
        // are left out, or this would be 18.00.
        EXPECT_EQ(employee.VACHOURSYEAR, money("10.00"));
        EXPECT_EQ(employee.VACPAYYEAR, money("250.00"));
        EXPECT_EQ(employee.SICKHOURSYEAR, money("4.00"));
        EXPECT_EQ(employee.SICKPAYYEAR, money("100.00"));
        EXPECT_EQ(employee.SICKHOURSMONTH, Decimal(0)); // taken in February
        // The pension account stands as the code of a job line, where accounts are not matched, so
        // its conspicuous 999.00 must not be counted.
        EXPECT_EQ(employee.PENSIONPAYYEAR, Decimal(0));
        // Month figures are filled only when the employee is in the latest payroll; otherwise they
        // are zero although the lines are dated in the current month.
        EXPECT_EQ(employee.VACHOURSMONTH, money(inLatestPayroll ? "10.00" : "0.00"));
        EXPECT_EQ(employee.VACPAYMONTH, money(inLatestPayroll ? "250.00" : "0.00"));
        EXPECT_EQ(employee.Accrual1Taken, money(inLatestPayroll ? "2.00" : "0.00")); // the last line's hours
        // Like the accrual, the period pay is that of the last vacation line, 50.00, and not the
        // sum of 250.00.
        EXPECT_EQ(employee.VACPAYPERIOD, money(inLatestPayroll ? "50.00" : "0.00"));
        data::Table<data::PRPRIOR>& priors = company.session().access<data::PRPRIOR>();
        priors.rec().EmployeeID = Employee;
        priors.rec().EarningsYear = 2027;
        ASSERT_EQ(priors.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
        // The yearly row of 2027 gets the same totals as the employee, in the user copies as well.
        EXPECT_EQ(priors.rec().YTDVACATIONHOURS, money("10.00"));
        EXPECT_EQ(priors.rec().YTDVACATIONPAYUSER, money("250.00"));
        EXPECT_EQ(priors.rec().YTDSICKPAY, money("100.00"));
        priors.rec().EmployeeID = Employee;
        priors.rec().EarningsYear = 2026;
        ASSERT_EQ(priors.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
        // The December check gives 2026 a row of its own, yet its 8.00 vacation hours are not
        // carried there: time off is rebuilt for the current year alone.
        EXPECT_EQ(priors.rec().YTDVACATIONHOURS, Decimal(0));
    }
}

// The run tells overrides by comparing the two fields of a pair, so a pair that is not found would
// have its overrides missed without any error. Counting the pairs guards against that when a field
// is added or renamed.
TEST(RecalcPayrollStateRowsTest, EveryPairOfTheSecondaryRowsIsFoundFromTheirDeclarations)
{
    // For each table the number of pairs and the computed field of the first and last one, which
    // also fixes their order. At five pairs for each figure, the 20 of the locality rows are four
    // figures and the 10 of the deduction rows are two.
    const struct {
        const data::TableDef* table;
        std::size_t pairs;
        const char* first;
        const char* last;
    } tables[] = {
        // State gross, tax, other pay, deductions, disability, a further figure, four charges,
        // disability wages and unemployment wages: five pairs each.
        {&data::PRPRIORS::def(), 60, "Q1Gross", "YearUnempEmplrWages"},
        {&data::PRPRIORL::def(), 20, "Q1Gross", "YearExemptDed"},
        {&data::PRPRIORD::def(), 10, "Q1Amount", "YearMatch"},
    };
    for (const auto& t : tables) {
        const std::vector<PriorPair> pairs = priorPairs(*t.table);
        // Must be an ASSERT, since front() and back() below are undefined on an empty list.
        ASSERT_EQ(pairs.size(), t.pairs) << t.table->name;
        // A pair holds positions in the table's field list, not names, so the name is looked up
        // through the definition.
        EXPECT_EQ(t.table->fields[static_cast<std::size_t>(pairs.front().computed)].name, t.first);
        EXPECT_EQ(t.table->fields[static_cast<std::size_t>(pairs.back().computed)].name, t.last);
    }
    // The tier II year figures of the main row have user copies of other names; they are pairs
    // all the same, so their overrides are tested like every other.
    std::vector<std::string> yearPairs;
    for (const PriorPair& pair : priorPairs(data::PRPRIOR::def())) {
        const std::string computed(data::PRPRIOR::def().fields[static_cast<std::size_t>(pair.computed)].name);
        // The prefix picks the computed fields alone; the user copies are spelled in capitals and
        // the comparison is case-sensitive. Only the year figures start this way, which keeps the
        // list to the two pairs expected below.
        if (computed.starts_with("YtdTier2"))
            yearPairs.push_back(computed + "/" +
                                std::string(data::PRPRIOR::def().fields[static_cast<std::size_t>(pair.user)].name));
    }
    EXPECT_EQ(yearPairs,
              (std::vector<std::string>{"YtdTier2Withheld/YTDTIERIIUSER", "YtdTier2Employer/YTDTIERIIEMPLOYERUSER"}));
}

} // namespace recalc_payroll_state_rows_test
} // namespace corlane::cormisc::testing
