// The employee writer over a test company: the fields of a new employee and the company's
// defaults, find, merge and skip, the year question and the quarter-to-date figures, the
// employment periods, the direct-deposit line, the tax state rows and failed writes.

#include "cordata/FaultInjector.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PREMPTRM.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportEmployeeRows.h"
#include "cormisc/transfer/import/ImportEmployees.h"
#include "cormisc/transfer/import/ImportWritersFixture.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

// Every column the employee writer reads.
constexpr std::string_view EmployeeLayout = "IN10EX20FN20MN20LN20SU08A140A240CT30ST02ZP10EM40PH14MO14SS11MF06BD10"
                                            "ET16MS07HD10TD10SL14RR10OR10EW10EG10TS02PP03A*01FE03SE03FA10SA10"
                                            "U120U020B130B210B320"
                                            "1G142G143G144G141T142T143T144T141S142S143S144S141M142M143M144M14";

using EmployeeColumns = std::vector<std::pair<std::string_view, std::string>>;

// Builds the line entry by entry, so values may be given in any order. Codes missing from the
// layout are ignored, and values are not quoted, so they must not contain a comma.
std::string employeeImportLine(const EmployeeColumns& given)
{
    // Each entry takes four characters, a two-character code and two more, so the layout's length
    // divided by four is the number of columns.
    std::vector<std::string> values(EmployeeLayout.size() / 4);
    for (const auto& [code, value] : given)
        for (std::size_t at = 0; at < EmployeeLayout.size(); at += 4)
            if (EmployeeLayout.substr(at, 2) == code)
                values[at / 4] = value;
    std::string line;
    for (std::size_t n = 0; n < values.size(); ++n)
        line += (n == 0 ? "" : ",") + values[n];
    return line;
}

std::string employeeText(const auto& field) { return clip(field.str()); }

// Passed to the port as the expected text and shared by the cases that import quarter figures.
const char* const YearQuestion = "You are importing Quarter to Date figures for which|calendar year?";

// Sets a default state for the company and reads back the employee table and the tables that hang
// on it: periods, prior totals, deposit lines, states and the employees' state rows.
class ImportEmployeesTest : public ImportWritersTest {
protected:
    ImportEmployeesTest()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        // New employees without a tax state fall back on this value, and the state tests count on
        // it being IL.
        systems.rec().DEFAULTSTATE = "IL";
        EXPECT_EQ(systems.update(), 0);
        // Positions at the start and reads the row again, so the session's table holds the stored
        // set-up row when the first import begins.
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
    }

    ImportSource employeeSource(bool merge = false) { return addSource("Employees", std::string(EmployeeLayout).c_str(), merge); }

    // Returns a copy of the record found by id, or an empty optional when there is none, so the
    // result outlives the next use of the table.
    std::optional<data::PREMP::Record> employee(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        EXPECT_EQ(employees.open(), 0);
        employees.clear();
        employees.rec().EmployeeID = id;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            return std::nullopt;
        return employees.rec();
    }

    // Marital status and pay periods are listed because a new employee gets defaults for them,
    // Single and 52; a merge that wrongly applied the defaults again would show here.
    Strings employees()
    {
        return rowsOf<data::PREMP>(data::PREMP::KeyEmployeeID, [](const data::PREMP::Record& e) {
            return std::to_string(e.EmployeeID) + "|" + clip(e.FullName.str()) + "|" + clip(e.City.str()) + "|" +
                   clip(e.MaritalStatus.str()) + "|" + e.PayPeriods.toString(0);
        });
    }

    // Periods are listed in record id order, so an employee's earlier period stands before one
    // opened later.
    Strings periods()
    {
        return rowsOf<data::PREMPTRM>(data::PREMPTRM::KeyRecordID, [](const data::PREMPTRM::Record& p) {
            return std::to_string(p.EmployeeID) + "|" + formatDate(p.HireDate) + "|" + formatDate(p.TermDate);
        });
    }

    static std::string formatDate(Date date)
    {
        // A zero date means that none is stored. An open period therefore ends in a dash, as in
        // 1|1/10/2023|-.
        if (date == 0)
            return "-";
        // Month and day carry no leading zero, so 03/01/2020 in the import line reads 3/1/2020 in
        // the expected lists.
        return std::to_string(monthOf(date)) + "/" + std::to_string(dayOf(date)) + "/" + std::to_string(yearOf(date));
    }

    // Shows figures beside their USER counterparts, because the import has to fill both alike.
    // After the id and year come the gross pairs for the first quarter, the second quarter and the
    // year, then fourth-quarter Medicare with its two year-to-date values.
    Strings priorTotals()
    {
        return rowsOf<data::PRPRIOR>(data::PRPRIOR::KeyRecordID, [](const data::PRPRIOR::Record& p) {
            return std::to_string(p.EmployeeID) + "|" + std::to_string(p.EarningsYear) + "|" +
                   p.Q1FEDGROSS.toString(2) + "/" + p.Q1FEDGROSSUSER.toString(2) + "|" + p.Q2FEDGROSS.toString(2) +
                   "/" + p.Q2FEDGROSSUSER.toString(2) + "|" + p.YTDFEDGROSS.toString(2) + "/" +
                   p.YTDFEDGROSSUSER.toString(2) + "|" + p.Q4MEDICARE.toString(2) + "/" + p.YTDMEDICARE.toString(2) +
                   "/" + p.YTDMEDICAREUSER.toString(2);
        });
    }

    // The record id comes first because the employee record refers to its deposit line by that
    // number.
    Strings depositLines()
    {
        return rowsOf<data::PRDDEP>(data::PRDDEP::KeyRecordID, [](const data::PRDDEP::Record& l) {
            return std::to_string(l.RecordID) + "|" + std::to_string(l.EmployeeID) + "|" + std::to_string(l.VendorID) +
                   "|" + clip(l.BankName.str()) + "|" + clip(l.RoutingNumber.str()) + "|" +
                   clip(l.AccountNumber.str()) + "|" + clip(l.AccountType.str());
        });
    }

    // The last part runs five settings together: 1G1AG is withholding 1, tax base G, graduated 1,
    // deduction kind A and exemption method G. The letter settings are cast to char so that they
    // print as letters and not as numbers.
    Strings states()
    {
        return rowsOf<data::PRSTATE>(data::PRSTATE::KeyStateID, [](const data::PRSTATE::Record& s) {
            return clip(s.StateID.str()) + "|" + clip(s.STATENAME.str()) + "|" + std::to_string(s.WithholdsTax) +
                   std::string(1, static_cast<char>(s.TaxBase)) + std::to_string(s.Graduated) +
                   std::string(1, static_cast<char>(s.StdDeductionKind)) +
                   std::string(1, static_cast<char>(s.ExemptionMethod));
        });
    }

    // Lists the states in which employees have a row, with the extra withholding, in the order the
    // rows were added.
    Strings employeeStates()
    {
        return rowsOf<data::PREMPS>(data::PREMPS::KeyRecordID, [](const data::PREMPS::Record& s) {
            return std::to_string(s.EmployeeID) + "|" + clip(s.STATEID.str()) + "|" + s.ExtraWithholding.toString(2);
        });
    }

    std::string importedCount() { return session().globals().DECIMALVARIABLE.value().toString(0); }
};

using EmployeeFieldShown = std::function<std::string(const data::PREMP::Record&)>;

TEST_F(ImportEmployeesTest, EachColumnOfANewEmployeeLandsInItsField)
{
    // Each case is one new employee whose id must be 401 plus its position, since the checks below
    // compute the id that way.
    struct Case {
        EmployeeColumns columns;
        EmployeeFieldShown field;
        const char* expected;
    };
    const auto text = [](const auto& field) { return employeeText(field); };
    // The full name is assembled from its parts: first name, middle initial with a point, last
    // name, then a comma and the suffix. Without a middle name, as in the second case, the initial
    // and its point are left out.
    const std::vector<Case> cases = {
        {{{"IN", "401"}, {"FN", "John"}, {"MN", "Quincy"}, {"LN", "Public"}, {"SU", "Jr."}},
         [&](const auto& e) { return text(e.FullName) + "|" + text(e.Middle) + "|" + text(e.Suffix); },
         "John Q. Public, Jr.|Quincy|Jr."},
        {{{"IN", "402"}, {"FN", "John"}, {"LN", "Public"}, {"SU", "Jr."}}, [&](const auto& e) { return text(e.FullName); },
         "John Public, Jr."},
        {{{"IN", "403"}, {"EX", "E-403"}, {"A1", "5 Elm St"}, {"A2", "Apt 2"}, {"CT", "Urbana"}, {"ST", "il"}, {"ZP", "61801"}},
         [&](const auto& e) {
             return text(e.ExternalID) + "|" + text(e.Address1) + "|" + text(e.Address2) + "|" + text(e.City) + "|" +
                    text(e.State) + "|" + text(e.Zip);
         },
         "E-403|5 Elm St|Apt 2|Urbana|IL|61801"},
        {{{"IN", "404"}, {"EM", "jo@example.com"}, {"PH", "2175550404"}, {"MO", "2175550405"}, {"SS", "123-45-6789"}},
         [&](const auto& e) {
             // Ten plain digits are stored as a formatted phone number, while the dashes of the SS
             // column are removed and the value is kept as a number.
             return text(e.Email) + "|" + text(e.Phone) + "|" + text(e.Mobile) + "|" + std::to_string(e.SSN);
         },
         "jo@example.com|(217) 555-0404|(217) 555-0405|123456789"},
        // Marital status, sex and ethnic group.
        {{{"IN", "405"}, {"MS", "married"}, {"MF", "female"}, {"ET", "Asian"}},
         [&](const auto& e) {
             // The status and sex are given in lower case and stored capitalised, and the separate
             // married flag follows the status.
             return text(e.MaritalStatus) + "|" + std::to_string(e.Married) + "|" + text(e.SEX) + "|" + text(e.ETHNICCODE);
         },
         "Married|1|Female|Asian"},
        {{{"IN", "406"}, {"MF", "M"}},
         [&](const auto& e) {
             // A blank marital status makes a new employee Single with the flag at 0, and the
             // single letter M is enough for Male. The case after this one shows that an unknown
             // letter leaves the field blank.
             return text(e.MaritalStatus) + "|" + std::to_string(e.Married) + "|" + text(e.SEX) + "|" + text(e.ETHNICCODE);
         },
         "Single|0|Male|"},
        {{{"IN", "407"}, {"MF", "x"}}, [&](const auto& e) { return text(e.SEX); }, ""},
        // The company's defaults: tax and other states, 52 pay periods, hourly, the flag at 1.
        {{{"IN", "408"}},
         [&](const auto& e) {
             // The three states come from the default the constructor stored. The final 0 is the
             // status of a row that leaves its A* column blank.
             return text(e.TAXSTATE) + "|" + text(e.WCOMPSTATE) + "|" + text(e.UnempState) + "|" +
                    e.PayPeriods.toString(0) + "|" + text(e.PayType) + "|" + std::to_string(e.FICASubject) + "|" +
                    std::to_string(e.Status);
         },
         "IL|IL|IL|52|Hourly|1|0"},
        {{{"IN", "409"}, {"TS", "TX"}, {"PP", "26"}, {"SL", "52000.00"}, {"A*", "Y"}},
         [&](const auto& e) {
             // A tax state in the row replaces the default for tax alone; the other state shown
             // stays IL. An annual salary is enough to turn the pay type from Hourly to Salary.
             return text(e.TAXSTATE) + "|" + text(e.WCOMPSTATE) + "|" + e.PayPeriods.toString(0) + "|" + text(e.PayType) +
                    "|" + e.AnnualSalary.toString(2) + "|" + std::to_string(e.Status);
         },
         "TX|IL|26|Salary|52000.00|1"},
        // Codes are cut to 8 characters.
        {{{"IN", "410"}, {"RR", "24.50"}, {"OR", "36.75"}, {"EW", "carp-5403x"}, {"EG", "gl12345678"}},
         [&](const auto& e) {
             // The codes are put in upper case as well as cut: carp-5403x becomes CARP-540. Both
             // rates are doubles and go through Decimal to print with two places.
             return Decimal::fromDouble(e.REGULARRATE, 2).toString(2) + "|" +
                    Decimal::fromDouble(e.OVERTIMERATE, 2).toString(2) + "|" + text(e.WCCode) + "|" + text(e.LiabCode);
         },
         "24.50|36.75|CARP-540|GL123456"},
        {{{"IN", "411"}, {"FE", "2"}, {"SE", "1"}, {"FA", "25.00"}, {"BD", "07/04/1990"}, {"U1", "Crew A"}, {"U0", "Ten"}},
         [&](const auto& e) {
             // The birth date is compared with makeDate, which takes month, day and year, and
             // shown as 1 when they agree. The U0 column lands in the tenth user field.
             return e.FEDEXEMPT.toString(0) + "|" + e.STATEEXEMPT.toString(0) + "|" + e.AddFederal.toString(2) + "|" +
                    std::to_string(e.BIRTHDATE == makeDate(7, 4, 1990)) + "|" + text(e.UD1) + "|" + text(e.UD10);
         },
         "2|1|25.00|1|Crew A|Ten"},
    };
    Strings lines;
    for (const Case& c : cases)
        lines.push_back(employeeImportLine(c.columns));
    // Going on after a failed import would only report missing employees, so the test stops here
    // and shows the reason the import gave.
    ASSERT_EQ(import(employeeSource(), lines), ImportEnd::Completed) << endText;
    EXPECT_EQ(importedCount(), std::to_string(cases.size()));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const std::optional<data::PREMP::Record> found = employee(static_cast<std::uint32_t>(401 + n));
        // The field check below reads through the optional, so a missing employee must stop the
        // test first.
        ASSERT_TRUE(found) << lines[n];
        EXPECT_EQ(cases[n].field(*found), cases[n].expected) << lines[n];
    }
    // Hire and termination dates live in the periods, not the employee.
    EXPECT_EQ(periods(), Strings{});
}

TEST_F(ImportEmployeesTest, ARowFindsItsEmployeeByIdExternalIdOrNameAndMergesOnlyWhatItGives)
{
    // The first row has no id and comes second in name order, which goes by last name, so it gets
    // 2 and the row after it gets 1. The row with id 40 keeps it.
    ASSERT_EQ(import(employeeSource(),
                     {employeeImportLine({{"FN", "Ann"}, {"LN", "Lee"}, {"CT", "Urbana"}, {"MS", "M"}, {"PP", "26"}}),
                      employeeImportLine({{"EX", "E-2"}, {"FN", "Bo"}, {"LN", "Diaz"}, {"CT", "Tolono"}}),
                      employeeImportLine({{"IN", "40"}, {"FN", "Cy"}, {"LN", "Ng"}, {"CT", "Savoy"}})}),
              ImportEnd::Completed)
        << endText;
    // Rows without an id are written in name order.
    const Strings added = {"1|Bo Diaz|Tolono|Single|52", "2|Ann Lee|Urbana|Married|26", "40|Cy Ng|Savoy|Single|52"};
    EXPECT_EQ(employees(), added);

    // The expected list is the whole employee table, and it carries over from case to case, so
    // their order matters.
    struct Case {
        bool merge;
        EmployeeColumns columns;
        const char* count;
        Strings expected;
    };
    // A match by name also stores the name as the file spells it. In the match by external id only
    // a middle name is given, and the full name is rebuilt with the stored first and last names.
    // With merge off the known employee is left alone and the count is 0.
    const std::vector<Case> cases = {
        {false, {{"FN", "Ann"}, {"LN", "Lee"}, {"CT", "Mahomet"}}, "0", added},
        // Found by name, whatever its case; a blank marital status and pay periods keep theirs.
        {true,
         {{"FN", "ANN"}, {"LN", "lee"}, {"CT", "Mahomet"}},
         "1",
         {"1|Bo Diaz|Tolono|Single|52", "2|ANN lee|Mahomet|Married|26", "40|Cy Ng|Savoy|Single|52"}},
        {true,
         {{"EX", "E-2"}, {"MN", "Ray"}, {"MS", "M"}, {"PP", "12"}},
         "1",
         {"1|Bo R. Diaz|Tolono|Married|12", "2|ANN lee|Mahomet|Married|26", "40|Cy Ng|Savoy|Single|52"}},
        {true,
         {{"IN", "40"}, {"CT", "Rantoul"}, {"MS", "S"}},
         "1",
         {"1|Bo R. Diaz|Tolono|Married|12", "2|ANN lee|Mahomet|Married|26", "40|Cy Ng|Rantoul|Single|52"}},
    };
    for (const Case& c : cases) {
        const std::string line = employeeImportLine(c.columns);
        ASSERT_EQ(import(employeeSource(c.merge), {line}), ImportEnd::Completed) << line;
        EXPECT_EQ(importedCount(), c.count) << line;
        EXPECT_EQ(employees(), c.expected) << line;
    }
}

TEST_F(ImportEmployeesTest, QuarterFiguresGoToTheChosenYearAndTheYearToDateSumsTheQuarters)
{
    // The answer is the number of the button pressed: 1 for 2026, 2 for 2025, 3 for Cancel. The
    // cases run against the same company, so the totals add up from one to the next.
    struct Case {
        EmployeeColumns columns;
        int answer; // 0: no question
        ImportEnd end;
        Strings expected;
    };
    // In the third case the stored 4000.00 and the new 5000.00 give a year to date of 9000.00, and
    // the Medicare figures stay as they were. Choosing 2025 starts a second row for that year with
    // its own sum and leaves the 2026 row untouched.
    const std::vector<Case> cases = {
        // No figures: no question.
        {{{"IN", "1"}, {"FN", "Ann"}, {"LN", "Lee"}}, 0, ImportEnd::Completed, {}},
        {{{"IN", "1"}, {"1G", "4000.00"}, {"4M", "12.50"}}, 1, ImportEnd::Completed,
         {"1|2026|4000.00/4000.00|0.00/0.00|4000.00/4000.00|12.50/12.50/12.50"}},
        // Q2 into the stored Q1: the year to date is 9,000.00; a figure left 0 keeps its pair.
        {{{"IN", "1"}, {"2G", "5000.00"}}, 1, ImportEnd::Completed,
         {"1|2026|4000.00/4000.00|5000.00/5000.00|9000.00/9000.00|12.50/12.50/12.50"}},
        {{{"IN", "1"}, {"1G", "300.00"}}, 2, ImportEnd::Completed,
         {"1|2026|4000.00/4000.00|5000.00/5000.00|9000.00/9000.00|12.50/12.50/12.50",
          "1|2025|300.00/300.00|0.00/0.00|300.00/300.00|0.00/0.00/0.00"}},
        // Cancel: nothing written.
        {{{"IN", "1"}, {"1G", "999.00"}, {"CT", "Nowhere"}}, 3, ImportEnd::Cancelled,
         {"1|2026|4000.00/4000.00|5000.00/5000.00|9000.00/9000.00|12.50/12.50/12.50",
          "1|2025|300.00/300.00|0.00/0.00|300.00/300.00|0.00/0.00/0.00"}},
    };
    for (const Case& c : cases) {
        const std::string line = employeeImportLine(c.columns);
        // A case without figures registers no expectation, because the import must not ask for a
        // year then.
        if (c.answer != 0)
            company.port.expect(YearQuestion, c.answer);
        // The second row names an employee without figures, who must not get a totals row of his
        // own. Merge is on because both employees are already known after the first case.
        ASSERT_EQ(import(employeeSource(true), {line, employeeImportLine({{"IN", "2"}, {"FN", "Bo"}, {"LN", "Diaz"}})}),
                  c.end)
            << line << " " << endText;
        EXPECT_EQ(company.port.remaining(), 0u) << line;
        // After a cancelled import the totals must equal those of the case before it, so the
        // 999.00 is nowhere to be seen.
        EXPECT_EQ(priorTotals(), c.expected) << line;
    }
    // The first message shown is the year question from the second case. Its button order is what
    // gives the answers 1, 2 and 3 their meaning.
    const Message& asked = company.port.shown().front();
    EXPECT_EQ(asked.caption, "Select Year");
    EXPECT_EQ(asked.buttons, "2026|2025|Cancel");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    // The cancelled row also carried a city, so a blank city shows that the employee was left
    // unwritten along with the totals.
    EXPECT_EQ(employeeText(employee(1)->City), "");
}

TEST_F(ImportEmployeesTest, HireAndTerminationDatesOpenAndCloseOnePeriodEach)
{
    // The expected list holds the periods after the case and builds on the earlier ones. Each line
    // is imported on its own with merge on.
    struct Case {
        EmployeeColumns columns;
        Strings expected;
    };
    // The hire date in the third case opens a second period, since the first is closed. A
    // termination on 12/31/2022 lies before that period's hire date of 1/10/2023 and changes
    // nothing; the one on 2/28/2025 lies after it and closes the period.
    const std::vector<Case> cases = {
        {{{"IN", "1"}, {"HD", "03/01/2020"}, {"TD", "06/30/2021"}}, {"1|3/1/2020|6/30/2021"}},
        // The same row again adds nothing.
        {{{"IN", "1"}, {"HD", "03/01/2020"}, {"TD", "06/30/2021"}}, {"1|3/1/2020|6/30/2021"}},
        {{{"IN", "1"}, {"HD", "01/10/2023"}}, {"1|3/1/2020|6/30/2021", "1|1/10/2023|-"}},
        // A termination before every open period's hire date is not stored.
        {{{"IN", "1"}, {"TD", "12/31/2022"}}, {"1|3/1/2020|6/30/2021", "1|1/10/2023|-"}},
        {{{"IN", "1"}, {"TD", "02/28/2025"}}, {"1|3/1/2020|6/30/2021", "1|1/10/2023|2/28/2025"}},
    };
    for (const Case& c : cases) {
        const std::string line = employeeImportLine(c.columns);
        ASSERT_EQ(import(employeeSource(true), {line}), ImportEnd::Completed) << line << " " << endText;
        EXPECT_EQ(periods(), c.expected) << line;
    }
}

TEST_F(ImportEmployeesTest, AnEmployeeGetsOneDirectDepositLinePerBankAccount)
{
    // Bank name and routing number stay the same in the three imports, so the account number alone
    // decides whether a line is new.
    const auto line = [](const char* account) {
        return employeeImportLine({{"IN", "7"}, {"FN", "Ann"}, {"LN", "Lee"}, {"B1", "First Bank"}, {"B2", "071000013"}, {"B3", account}});
    };
    ASSERT_EQ(import(employeeSource(true), {line("5550001")}), ImportEnd::Completed) << endText;
    // Repeats the first import unchanged: the account is already there, so no second line may
    // appear.
    ASSERT_EQ(import(employeeSource(true), {line("5550001")}), ImportEnd::Completed) << endText;
    // The vendor 0 and the account type C are not in the import line; they are what the writer
    // stores by itself. The routing number is kept as text, with its leading zero.
    EXPECT_EQ(depositLines(), Strings{"1|7|0|First Bank|071000013|5550001|C"});
    ASSERT_EQ(import(employeeSource(true), {line("5550002")}), ImportEnd::Completed) << endText;
    // A new account adds a line and leaves the earlier one in place instead of overwriting it.
    EXPECT_EQ(depositLines(), (Strings{"1|7|0|First Bank|071000013|5550001|C", "2|7|0|First Bank|071000013|5550002|C"}));
    const data::PREMP::Record stored = *employee(7);
    // The middle value is the record id of the line added last, so the employee now refers to the
    // second account. The values around it show direct deposit switched on and its status at 1.
    EXPECT_EQ(std::to_string(stored.DirectDeposit) + "|" + employeeText(stored.DDAccountID) + "|" +
                  std::to_string(stored.DDStatus),
              "1|2|1");
}

TEST_F(ImportEmployeesTest, TheTaxStateGetsItsStateRowAndTheEmployeeItsRowForIt)
{
    // Merge is on so that the fourth row can come back to employee 1. It gives no tax state, only
    // a different extra withholding.
    ASSERT_EQ(import(employeeSource(true), {employeeImportLine({{"IN", "1"}, {"TS", "TX"}, {"SA", "15.00"}}),
                                            employeeImportLine({{"IN", "2"}, {"TS", "ZZ"}}),
                                            employeeImportLine({{"IN", "3"}}),
                                            employeeImportLine({{"IN", "1"}, {"SA", "40.00"}})}),
              ImportEnd::Completed)
        << endText;
    // IL is there because the third row gives no state and takes the company's default. ZZ is no
    // known code, yet it gets a row, with a blank name and the same settings as the others.
    EXPECT_EQ(states(), (Strings{"IL|Illinois|1G1AG", "TX|Texas|1G1AG", "ZZ||1G1AG"}));
    // An existing row of the employee is left as it is.
    EXPECT_EQ(employeeStates(), (Strings{"1|TX|15.00", "2|ZZ|0.00", "3|IL|0.00"}));
}

TEST_F(ImportEmployeesTest, ABlankTaxStateAddsNoStateRows)
{
    data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
    // Changes the record held by the session without storing it. That is enough because the import
    // takes the default state from this record, and it has to be done before the import.
    systems.rec().DEFAULTSTATE = "";
    ASSERT_EQ(import(employeeSource(), {employeeImportLine({{"IN", "1"}, {"FN", "Ann"}})}), ImportEnd::Completed);
    // The employee must still be imported; a missing state leaves out the state rows alone.
    EXPECT_EQ(importedCount(), "1");
    EXPECT_EQ(states(), Strings{});
    EXPECT_EQ(employeeStates(), Strings{});
}

TEST(ImportEmployeeNames, StateNamesAreFoundByTheirExactCode)
{
    // The codes include the federal district and Canadian territories. Lower-case tx and an empty
    // code both give an empty name, so the lookup does no case folding and callers must pass the
    // code in upper case to get a name.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"AL", "Alabama"}, {"DC", "District of Columbia"}, {"NT", "Northwest Terr."}, {"YT", "Yukon"}, {"tx", ""}, {"", ""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(stateNameOf(code), name) << code;
}

TEST_F(ImportEmployeesTest, AWriteFailingInTheStorageIsShownAndRollsEveryRowBack)
{
    ASSERT_EQ(import(employeeSource(), {employeeImportLine({{"IN", "1"}, {"FN", "Ann"}, {"LN", "Lee"}})}),
              ImportEnd::Completed);
    // The first row is the one meant to meet the fault. The table after the case must equal the
    // table before it, so the cases do not depend on one another.
    struct Case {
        data::FaultOperation operation;
        const char* table;
        std::string first;
        const char* shown;
        ImportEnd end;
        Strings expected;
    };
    // The last two cases fail in a table written along with the employee, so employees 6 and 7
    // must disappear with the row that failed. WI is a state the earlier import did not add, which
    // makes the insert into PRSTATE happen.
    const std::vector<Case> cases = {
        {data::FaultOperation::Update, "PREMP", employeeImportLine({{"IN", "1"}, {"CT", "Moved"}}), "Saving PREmp.",
         ImportEnd::Stopped, {"1|Ann Lee||Single|52"}},
        {data::FaultOperation::Insert, "PREMP", employeeImportLine({{"IN", "5"}, {"FN", "Cy"}}), "Unable to Insert PREmp.",
         ImportEnd::Stopped, {"1|Ann Lee||Single|52"}},
        // The period after its employee.
        {data::FaultOperation::Insert, "PREMPTRM", employeeImportLine({{"IN", "6"}, {"FN", "Di"}, {"HD", "01/02/2024"}}),
         " Saving the employee's payroll rows", ImportEnd::Stopped, {"1|Ann Lee||Single|52"}},
        {data::FaultOperation::Insert, "PRSTATE", employeeImportLine({{"IN", "7"}, {"FN", "Ed"}, {"TS", "WI"}}),
         " Inserting PRState", ImportEnd::Stopped, {"1|Ann Lee||Single|52"}},
    };
    // Gives the sound second row a new id in each case, from 11 to 14, so it is always a new
    // employee and would show up if it were stored.
    int second = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set before the import, since the message is shown and answered while it runs; the loop's
        // last check confirms that it did appear.
        company.port.expect(c.shown, 1);
        data::Fault fault;
        fault.operation = c.operation;
        fault.table = c.table;
        data::armFault(fault);
        const ImportEnd end = import(employeeSource(true),
                                     {c.first, employeeImportLine({{"IN", std::to_string(second++)}, {"FN", "Bo"}, {"LN", "Diaz"}})});
        // Comes before the checks so that reading the employees back cannot meet the fault.
        data::disarmFault();
        EXPECT_EQ(end, c.end) << endText;
        if (end == ImportEnd::Completed) {
            EXPECT_EQ(importedCount(), "1");
        }
        // One unchanged employee is left in each case: no moved city, no failed row and no second
        // row.
        EXPECT_EQ(employees(), c.expected);
        EXPECT_EQ(company.port.remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc
