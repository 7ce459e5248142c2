// The employee lines of the payroll viewers: the listed name, the city line, the address block and
// the e-mail address to send to.

#include "cormisc/overview/payroll/PayrollNames.h"
#include "cormisc/wizard/MasterFormRules.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payrolltest {

namespace {

// Sets only the four name fields; everything else in the record stays blank or zero.
data::PREMP::Record person(const char* first, const char* middle, const char* last, const char* full)
{
    data::PREMP::Record row{};
    row.FirstName = first;
    row.Middle = middle;
    row.LastName = last;
    row.FullName = full;
    return row;
}

} // namespace

// The part after the comma comes from the full name with the last name taken off, not from the
// first name field: "J. Quincy Smith" lists as "Smith, J. Quincy " though the first name is John.
// If the full name does not hold the last name, as with Hale and "Henry Jones", nothing follows
// the comma, even though a first name is stored. The trailing spaces are part of the expected
// values.
TEST(PayrollNames, TheListedNamePutsTheLastNameFirst)
{
    const struct {
        const char* first;
        const char* middle;
        const char* last;
        const char* full;
        const char* listed;
    } cases[] = {
        {"John", "Q", "Smith", "John Q. Smith", "Smith, John Q."},
        {"John", "Quincy", "Smith", "John Q. Smith", "Smith, John Q."},
        {"John", "", "Smith", "John Smith", "Smith, John "},
        {"John", "Q", "Smith", "J. Quincy Smith", "Smith, J. Quincy "},
        {"Gail", "", "Ostrander", "Gail  . Ostrander", "Ostrander, Gail"},
        {"Hank", "", "Hale", "Henry Jones", "Hale, "},
        // Written last name first, as the start-up wizard writes it: shown as it stands.
        {"John", "Q", "Smith", "Smith, John Q.", "Smith, John Q."},
        {"John", "", "Smith", "Smith, John", "Smith, John"},
        {"", "", "Smith", "Smith", "Smith, "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(employeeListName(person(c.first, c.middle, c.last, c.full)), c.listed) << c.full;
}

// An employee added by the start-up wizard keeps its first name in the payroll lists.
TEST(PayrollNames, AnEmployeeNamedByTheStartUpWizardIsListedWithItsFirstName)
{
    // The full name is taken from the wizard's own function instead of a literal, so a change to
    // the order it writes, or to how the list reads it, fails here. The middle name is cut to its
    // initial and keeps its case: "quincy" gives "q.".
    const std::string full = startupEmployeeFullName("Smith", "John", "quincy", "");
    EXPECT_EQ(employeeListName(person("John", "quincy", "Smith", full.c_str())), "Smith, John q.");
}

// The block has three slots and fills them from the top. With no second address line the city line
// moves up to slot two and the last slot is empty; "Suite 4" pushes it down to slot three.
TEST(PayrollNames, TheCityLineAndTheAddressBlockSkipWhatIsBlank)
{
    data::PREMP::Record row{};
    row.Address1 = "12 Main St";
    row.City = "Fresno";
    row.State = "CA";
    row.Zip = "93701";
    EXPECT_EQ(employeeCityLine(row), "Fresno, CA  93701");
    EXPECT_EQ(employeeAddressBlock(row), (std::array<std::string, 3>{"12 Main St", "Fresno, CA  93701", ""}));
    row.Address2 = "Suite 4";
    EXPECT_EQ(employeeAddressBlock(row), (std::array<std::string, 3>{"12 Main St", "Suite 4", "Fresno, CA  93701"}));
    // The comma goes with the city, and the two spaces before the zip go with the state, so no
    // separator is left at the front of the line.
    row.City = "";
    EXPECT_EQ(employeeCityLine(row), "CA  93701");
    row.State = "";
    EXPECT_EQ(employeeCityLine(row), "93701");
}

// The count covers both address fields, and the chosen one is the first in field order that holds
// the sign. "john at smith" is passed over, so the second address is chosen and the count is 1.
// With none, the choice is empty.
TEST(PayrollNames, AnAddressCountsWhenItHoldsAnAtSign)
{
    data::PREMP::Record row{};
    row.FullName = "John Q. Smith";
    const struct {
        const char* first;
        const char* second;
        int valid;
        const char* chosen;
    } cases[] = {{"john@smith.com", "js@home.net", 2, "john@smith.com"},
                 {"john at smith", "js@home.net", 1, "js@home.net"},
                 {"john@smith.com", "", 1, "john@smith.com"},
                 {"", "none", 0, ""}};
    for (const auto& c : cases) {
        row.Email = c.first;
        row.Email2 = c.second;
        const EmployeeEmailChoice choice = employeeEmailChoice(row);
        EXPECT_EQ(choice.valid, c.valid) << c.first;
        EXPECT_EQ(choice.first, c.chosen) << c.first;
    }
    // Spaces after the address are trimmed before it goes between the brackets.
    EXPECT_EQ(employeeEmailRecipient(row, "js@home.net  "), "Email to John Q. Smith <js@home.net>");
}

} // namespace corlane::cormisc::payrolltest
