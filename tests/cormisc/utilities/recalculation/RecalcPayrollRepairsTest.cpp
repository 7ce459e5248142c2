// The repairs the payroll recalculation makes to stored checks: the detail amounts brought in
// line with the gross pay, the 2023 state withholding spread over the lines, the commission paid
// filled from its marked line; and a failed write told with its tag while the run goes on.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recalc_payroll_repairs_test {

// Each case builds a fresh RecalculationCompany, so this id and the check id 1 can be used again
// without one case seeing another's rows.
constexpr std::uint32_t Employee = 101;

// One detail line of a check as a case table writes it; the amounts are text that money() parses.
// In the cases below type 4 is other pay, and the lines open to adjustment are those of type 3
// with fromFringeTable set.
struct CheckLine {
    std::uint8_t type;
    bool fromFringeTable;
    const char* amount;
    const char* stateWages = "0.00";
};

void addEmployee(RecalculationCompany& company)
{
    company.add<data::PREMP>([](data::PREMP::Record& employee) { employee.EmployeeID = Employee; });
}

// The gross is set on its own and not summed from the lines, so a check can be stored that
// disagrees with its detail, which is what the repairs need to find.
void addCheck(RecalculationCompany& company, std::uint32_t id, Date date, const char* gross,
              const std::vector<CheckLine>& lines, const std::function<void(data::PRTRANS::Record&)>& fill = {})
{
    company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
        check.TransID = id;
        check.EmployeeID = Employee;
        check.Paid = 1;
        check.CHECKDATE = date;
        check.GROSSPAY = money(gross);
        // The caller's fill comes after the defaults and so can override them, as the detail test
        // does when it sets Paid back to 0.
        if (fill)
            fill(check);
    });
    // Lines are inserted in the order given. The expectations and the commission test's indexes
    // count on linesOf giving them back in that order.
    for (const CheckLine& given : lines)
        company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) {
            line.TransID = id;
            line.EmployeeID = Employee;
            line.RecordType = given.type;
            line.FRTABLE = given.fromFringeTable ? 1 : 0;
            line.AMOUNT = money(given.amount);
            line.StateWages = money(given.stateWages);
            // Every line is in the one state that the withholding test gives a 2023 row for, so
            // line and state row match.
            line.State = "CA";
        });
}

// Returns copies of the check's lines, so the caller may move the shared table to other records
// and still hold what was read.
std::vector<data::PRDETAIL::Record> linesOf(RecalculationCompany& company, std::uint32_t check)
{
    std::vector<data::PRDETAIL::Record> lines;
    data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = check;
    // One leading key field is held fixed, here TransID, so the loop ends with this check's last
    // line instead of running on into the next check's.
    details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (details.next() == 0)
        lines.push_back(details.rec());
    return lines;
}

// Rounding to text with two decimals lets whole lists be compared to the cent and printed readably
// when they differ.
std::vector<std::string> amountsOf(RecalculationCompany& company, std::uint32_t check)
{
    std::vector<std::string> amounts;
    for (const data::PRDETAIL::Record& line : linesOf(company, check))
        amounts.push_back(line.AMOUNT.toString(2));
    return amounts;
}

// One check before and after the run; expected has one amount per line, in the order of lines,
// including the lines that must not change.
struct DetailCase {
    const char* name;
    const char* gross;
    std::vector<CheckLine> lines;
    std::vector<std::string> expected;
};

TEST(RecalcPayrollRepairsTest, DetailAmountsAreSpreadOverTheAdjustableLinesUntilTheyMakeTheGross)
{
    // In the first case the adjustable lines make 900.00 against a gross of 1000.00: 400.00 x
    // 1000/900 = 444.44 and 500.00 x 1000/900 = 555.56, together the gross again. In the second
    // the 400.00 of type 4 is left out of the sum, so the 500.00 line alone must reach 1000.00.
    // Lines of zero give no proportion to spread by, hence the last one takes the whole 100.00.
    const DetailCase cases[] = {
        {"two fringe-table lines by their amounts", "1000.00", {{3, true, "400.00"}, {3, true, "500.00"}},
         {"444.44", "555.56"}},
        {"other pay is neither counted nor changed", "1000.00", {{4, true, "400.00"}, {3, true, "500.00"}},
         {"400.00", "1000.00"}},
        {"only other pay: nothing changes", "1000.00", {{4, false, "400.00"}}, {"400.00"}},
        {"no adjustable line: nothing changes", "1000.00", {{1, false, "900.00"}, {3, false, "50.00"}},
         {"900.00", "50.00"}},
        {"adjustable lines of no amount: the last takes the difference", "1000.00",
         {{1, false, "900.00"}, {3, true, "0.00"}, {3, true, "0.00"}},
         {"900.00", "0.00", "100.00"}},
        {"lines that make the gross stay", "900.00", {{3, true, "400.00"}, {3, true, "500.00"}}, {"400.00", "500.00"}},
    };
    for (const DetailCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company);
        addCheck(company, 1, makeDate(5, 5, 2027), c.gross, c.lines, [](data::PRTRANS::Record& check) {
            check.Paid = 0; // unpaid checks are repaired too
        });
        RecalcPayrollOptions options;
        options.recalculateDetail = true;
        // An ASSERT ends the whole test at the first run that does not finish, while the EXPECT
        // below lets the remaining cases still report; the case name tells which one failed.
        ASSERT_EQ(RecalcPayrollRun(company.session(), options).run(), RecalcPayrollEnd::Done) << c.name;
        EXPECT_EQ(amountsOf(company, 1), c.expected) << c.name;
    }
}

// The same check as the first spreading case, whose lines fall 100.00 short of the gross; a
// default run must not touch them.
TEST(RecalcPayrollRepairsTest, DetailAmountsAreLeftAloneWithoutTheOption)
{
    RecalculationCompany company;
    addEmployee(company);
    addCheck(company, 1, makeDate(5, 5, 2027), "1000.00", {{3, true, "400.00"}, {3, true, "500.00"}});
    ASSERT_EQ(RecalcPayrollRun(company.session(), {}).run(), RecalcPayrollEnd::Done);
    EXPECT_EQ(amountsOf(company, 1), (std::vector<std::string>{"400.00", "500.00"}));
}

// The spread needs the option, a 2023 state row and a check of 2023 together; the first case has
// all three and each later one drops exactly one. The expected figures are for the pay lines
// alone.
struct WithholdingCase {
    const char* name;
    bool option;
    bool stateRow2023;
    int year;
    std::vector<double> expected;
};

// A check of 30.00 state withholding whose two pay lines hold none, with state wages of 100.00
// and 200.00.
TEST(RecalcPayrollRepairsTest, The2023StateWithholdingIsSpreadOverThePayLinesByTheirStateWages)
{
    // The shares follow the state wages: 30.00 x 100/300 = 10.00 and 30.00 x 200/300 = 20.00.
    const WithholdingCase cases[] = {
        {"spread", true, true, 2023, {10.0, 20.0}},
        {"without the option", false, true, 2023, {0.0, 0.0}},
        {"an employee without a 2023 state row", true, false, 2023, {0.0, 0.0}},
        {"a check of another year", true, true, 2024, {0.0, 0.0}},
    };
    for (const WithholdingCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company);
        if (c.stateRow2023)
            company.add<data::PRPRIORS>([](data::PRPRIORS::Record& row) {
                row.EmployeeID = Employee;
                row.EarningsYear = 2023;
                row.STATEID = "CA";
                // Both copies hold the same 1.00, so the row carries no override, and the figure
                // must give way to the rebuilt one checked at the end.
                row.YearStateWith = row.YTDSTATETAXUSER = money("1.00");
            });
        addCheck(company, 1, makeDate(6, 2, c.year), "300.00",
                 {{1, false, "100.00", "100.00"}, {4, false, "5.00", "0.00"}, {1, false, "200.00", "200.00"}},
                 [](data::PRTRANS::Record& check) { check.State = money("30.00"); });
        RecalcPayrollOptions options;
        options.fixStateWithholding = c.option;
        ASSERT_EQ(RecalcPayrollRun(company.session(), options).run(), RecalcPayrollEnd::Done) << c.name;
        std::vector<double> withheld;
        for (const data::PRDETAIL::Record& line : linesOf(company, 1))
            if (line.RecordType != 4)
                withheld.push_back(line.StateWith);
        EXPECT_EQ(withheld, c.expected) << c.name;
        if (c.option && c.stateRow2023 && c.year == 2023) {
            // The rebuild that follows counts the spread withholding.
            data::Table<data::PRPRIORS>& rows = company.session().access<data::PRPRIORS>();
            rows.rec().EmployeeID = Employee;
            rows.rec().STATEID = "CA";
            rows.rec().EarningsYear = 2023;
            ASSERT_EQ(rows.tryFetch(data::PRPRIORS::KeyEmployeeStateYear), 0);
            // 10.00 + 20.00 from the lines has replaced the seeded 1.00, which shows that the
            // spread is done before the state rows are added up.
            EXPECT_EQ(rows.rec().YearStateWith, money("30.00"));
        }
    }
}

TEST(RecalcPayrollRepairsTest, ACheckWithoutItsCommissionPaidTakesItsFirstMarkedLinesAmount)
{
    // A stored 0.00 counts as not filled and is replaced; a stored 50.00 must stay although marked
    // lines exist.
    for (const char* stored : {"0.00", "50.00"}) {
        RecalculationCompany company;
        addEmployee(company);
        addCheck(company, 1, makeDate(5, 5, 2027), "650.00",
                 {{1, false, "100.00"}, {1, false, "250.00"}, {1, false, "300.00"}},
                 [&](data::PRTRANS::Record& check) { check.CommissionPaid = money(stored); });
        std::vector<data::PRDETAIL::Record> lines = linesOf(company, 1);
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        // The second and third lines are marked. The unmarked first line of 100.00 and the marked
        // third of 300.00 show that the run takes neither simply the first line nor the last
        // marked one, but the 250.00.
        for (std::size_t at : {std::size_t{1}, std::size_t{2}}) {
            // lines holds copies, so the stored row has to be fetched by its id before it can be
            // marked and updated.
            details.rec().DetailID = lines[at].DetailID;
            ASSERT_EQ(details.fetch(data::PRDETAIL::KeyDetailID), 0);
            details.rec().Commission = 1;
            ASSERT_EQ(details.update(), 0);
        }
        ASSERT_EQ(RecalcPayrollRun(company.session(), {}).run(), RecalcPayrollEnd::Done);
        const data::PRTRANS::Record& check =
            company.row<data::PRTRANS>(data::PRTRANS::KeyTransID, &data::PRTRANS::Record::TransID, 1u);
        // stored is a char pointer; wrapping it in a string compares the text and not the
        // addresses.
        EXPECT_EQ(check.CommissionPaid, money(std::string(stored) == "0.00" ? "250.00" : "50.00")) << stored;
    }
}

// Operation and table choose the write that is made to fail; the other fields say which message
// must appear and what is still stored afterwards.
struct FailureCase {
    data::FaultOperation operation;
    const char* table;
    const char* told;
    bool deductionRowWritten;
    const char* stateExemptDeductions; // what the state row holds after the run
};

// A row that cannot be written is told with its tag; the run goes on and the check's other rows
// are written.
TEST(RecalcPayrollRepairsTest, AFailedWriteIsToldWithItsTagAndTheRunGoesOn)
{
    // A failed insert leaves no deduction row. A failed update leaves the row that was inserted
    // before it, so it still counts as one. When the state row's update fails, the row exists but
    // the 25.00 never reaches it.
    const FailureCase cases[] = {
        {data::FaultOperation::Insert, "PRPRIORD", " Inserting PRPriorD 18", false, "25.00"},
        {data::FaultOperation::Update, "PRPRIORD", " Saving PRPriorD 19", true, "25.00"},
        {data::FaultOperation::Update, "PRPRIORS", " Saving PRPriorS 16", true, "0.00"},
    };
    for (const FailureCase& c : cases) {
        RecalculationCompany company;
        addEmployee(company);
        company.add<data::PRDED>([](data::PRDED::Record& deduction) {
            deduction.DedNumber = 3;
            // Being exempt from state tax is what sends the 25.00 to the state row's
            // YearExemptDed, the figure that shows whether that row was saved.
            deduction.StateExempt = 1;
        });
        addCheck(company, 1, makeDate(5, 5, 2027), "1000.00", {{1, false, "1000.00"}});
        company.add<data::PRTDED>([](data::PRTDED::Record& taken) {
            taken.TransID = 1;
            taken.DedNumber = 3;
            taken.Amount = money("25.00");
            taken.State = "CA";
        });
        // The message and its answer are queued before the run, which would otherwise raise it
        // with nothing expected.
        company.messages().expect(c.told, "OK");
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const RecalcPayrollEnd end = RecalcPayrollRun(company.session(), {}).run();
        // The fault is armed after the setup and disarmed before the first assertion, since a
        // failing ASSERT leaves the test at once and would otherwise leave the fault armed for
        // later tests.
        data::disarmFault();
        EXPECT_EQ(end, RecalcPayrollEnd::Done) << c.told;
        // Nothing remaining means the expected message was really shown; a run that swallowed the
        // failure would leave it in the queue.
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_EQ(company.session().access<data::PRPRIORD>().records(), c.deductionRowWritten ? 1 : 0) << c.told;
        data::Table<data::PRPRIORS>& rows = company.session().access<data::PRPRIORS>();
        rows.rec().EmployeeID = Employee;
        rows.rec().STATEID = "CA";
        rows.rec().EarningsYear = 2027;
        ASSERT_EQ(rows.tryFetch(data::PRPRIORS::KeyEmployeeStateYear), 0) << c.told;
        EXPECT_EQ(rows.rec().YearExemptDed, money(c.stateExemptDeductions)) << c.told;
        const data::PRTRANS::Record& check =
            company.row<data::PRTRANS>(data::PRTRANS::KeyTransID, &data::PRTRANS::Record::TransID, 1u);
        EXPECT_EQ(check.FEDWAGES, money("1000.00")) << c.told; // the check itself was saved
    }
}

} // namespace recalc_payroll_repairs_test
} // namespace corlane::cormisc::testing
