// The payroll overview's employee list: its show flags as stored, the pay a user may not see, and
// the two messages that refuse opening an employee.

#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/payroll/PayrollEmployeeList.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payrolltest {

// Blank text, whether empty or only spaces, switches all three kinds on. Otherwise each position
// is read by itself: only a '1' switches its kind on, so the x in "x1" counts as off, and so does
// a position the text is too short to hold. Writing gives three digits whatever was read, so "10"
// comes back as "100".
TEST(PayrollShowFlags, TheStoredDigitsSwitchTheThreeKindsOfEmployee)
{
    const struct {
        const char* stored;
        bool active, inactive, terminated;
        const char* written;
    } cases[] = {{"", true, true, true, "111"},    {"   ", true, true, true, "111"},
                 {"10", true, false, false, "100"}, {"1", true, false, false, "100"},
                 {"011", false, true, true, "011"}, {"x1", false, true, false, "010"}};
    for (const auto& c : cases) {
        const PayrollShowFlags flags = parseShowFlags(c.stored);
        EXPECT_EQ(flags.active, c.active) << '"' << c.stored << '"';
        EXPECT_EQ(flags.inactive, c.inactive) << '"' << c.stored << '"';
        EXPECT_EQ(flags.terminated, c.terminated) << '"' << c.stored << '"';
        EXPECT_EQ(showFlagsText(flags), c.written);
    }
}

// The executive refusal comes before the general one: with neither right, an executive's record is
// refused with the executive message, not the pay information message. An employee who is no
// executive needs the payroll right alone.
TEST(PayrollShowFlags, OpeningAnEmployeeNeedsThePayRights)
{
    const struct {
        bool payroll, executives;
        std::uint8_t executive;
        const char* message; // "" none
    } cases[] = {{true, true, 1, ""},
                 {true, false, 0, ""},
                 {true, false, 1, "User DEM is not authorized to view this executive payroll record."},
                 {false, true, 0, "User DEM is not authorized to view this pay information."},
                 {false, false, 1, "User DEM is not authorized to view this executive payroll record."}};
    for (const auto& c : cases) {
        // The rights are given in the order payroll, executives. No refusal is an empty optional,
        // which value_or turns into the "" of the table.
        const std::optional<std::string> denied = payAccessDenied({c.payroll, c.executives}, c.executive, "DEM");
        EXPECT_EQ(denied.value_or(""), c.message);
    }
}

class PayrollEmployeeListTest : public ::testing::Test {
protected:
    PayrollEmployeeListTest()
    {
        // The number after the last name is the employment status: 1 active, 0 inactive, 2
        // terminated. The one after it marks an executive, here only Gail. Two active employees
        // and one of each other kind let a list's size or first row tell which flags took effect.
        company.addEmployee(1, "John", "Smith", 1, 0, "Q", "John Q. Smith");
        company.addEmployee(2, "Gail", "Ostrander", 1, 1);
        company.addEmployee(3, "Dale", "Whitcomb", 0);
        company.addEmployee(4, "Rosa", "Marquez", 2);
        // Each employee has 100.00 a quarter for as many quarters as the employee number, so the
        // year's gross names its owner: 100.00 for John, 200.00 for Gail.
        for (std::int32_t id = 1; id <= 4; ++id)
            company.addYearRow(id, 2027, {.federalGross = "100.00", .quarters = id});
    }

    // The year is fixed to the one the constructor writes rows for. A failed read is reported
    // here, and the test goes on with whatever rows it got.
    std::vector<PayrollListRow> list(const PayrollShowFlags& flags, const PayRights& rights)
    {
        std::vector<PayrollListRow> rows;
        EXPECT_EQ(readPayrollEmployeeList(company.session(), flags, rights, 2027, rows), 0);
        return rows;
    }

    PayrollCompany company;
};

TEST_F(PayrollEmployeeListTest, ListsByLastNameAndMasksThePayTheUserMayNotSee)
{
    // Default flags show everyone. By last name the order is Marquez, Ostrander, Smith, Whitcomb,
    // so index 1 is the executive Gail and index 2 is John; the indexes below rely on this.
    const std::vector<PayrollListRow> all = list({}, {true, true});
    ASSERT_EQ(all.size(), 4u);
    // The trailing space belongs to the listed name of an employee without a middle initial.
    EXPECT_EQ(all[0].name, "Marquez, Rosa ");
    EXPECT_EQ(all[2].name, "Smith, John Q.");
    EXPECT_EQ(all[1].yearGross, money("200.00"));
    // Masking sets the amount to zero and keeps the row, so the positions in the list do not shift
    // with the rights.
    EXPECT_EQ(list({}, {true, false})[1].yearGross, money("0")); // the executive
    EXPECT_EQ(list({}, {true, false})[2].yearGross, money("100.00"));
    // The executives right does not stand in for the payroll right: John is no executive, and his
    // pay is still masked.
    EXPECT_EQ(list({}, {false, true})[2].yearGross, money("0"));
    EXPECT_EQ(list(parseShowFlags("10"), {true, true}).size(), 2u);
    EXPECT_EQ(list(parseShowFlags("001"), {true, true})[0].employee, 4u);
    EXPECT_TRUE(list(parseShowFlags("000"), {true, true}).empty());
}

TEST_F(PayrollEmployeeListTest, TheRightsComeFromTheSignedOnUsersRow)
{
    EXPECT_FALSE(readPayRights(company.session()).viewPayroll); // no row for the user
    data::USERFILE::Record user{};
    // This must be the user the test company is signed on as, or the second read would find no row
    // again.
    user.UserID = "DEM";
    user.ViewPayroll = 1;
    insertRow<data::USERFILE>(company.session(), user);
    const PayRights rights = readPayRights(company.session());
    EXPECT_TRUE(rights.viewPayroll);
    EXPECT_FALSE(rights.viewExecutives);
    // One missing right is enough for some pay to be masked.
    EXPECT_TRUE(rights.masksSome());
}

} // namespace corlane::cormisc::payrolltest
