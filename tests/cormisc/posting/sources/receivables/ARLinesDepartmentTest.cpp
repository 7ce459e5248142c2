// The department of a sale's income account, and the cost of goods sold of a department: to the
// department's own cost-of-goods-sold account when it exists, else to the company's total.

#include "ARLinesCompany.h"

#include "cormisc/posting/sources/receivables/GetDepartmentSegment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Accounts of three segments: 4, 2 and 2 digits.
void useARDepartments(ARLinesCompany& company, std::uint8_t segment)
{
    // Only the session's SYSTEMS buffer changes and nothing is written to the table, so call this
    // after the company is constructed: its constructor clears and reads that buffer again.
    data::SYSTEMS::Record& setup = company.session().rec<data::SYSTEMS>();
    setup.UseDepartments = 1;
    setup.DepartmentSegment = segment;
    setup.AccountSegment1Length = 4;
    setup.AccountSegment2Length = 2;
    setup.AccountSegment3Length = 2;
    // The same lengths as in the setup record above; change both together.
    company.globals().ACCNUMLEN = {4, 2, 2};
}

// The segment goes into DepartmentSegment and the account into CurrentAccount; department is the
// text expected in the run afterwards.
struct ARLinesDepartmentCase {
    const char* name;
    bool departments;
    std::uint8_t segment;
    const char* account;
    const char* department;
};

class ARLinesDepartmentSegmentTest : public ::testing::TestWithParam<ARLinesDepartmentCase> {};

TEST_P(ARLinesDepartmentSegmentTest, TakesTheDepartmentOutOfTheAccount)
{
    const ARLinesDepartmentCase& c = GetParam();
    ARLinesCompany company;
    if (c.departments)
        useARDepartments(company, c.segment);
    // A leftover department, so the cases expecting "0" prove that the call overwrites the old
    // value rather than leaving it.
    company.run->Department = "77";
    company.run->CurrentAccount = c.account;

    EXPECT_EQ(GetDepartmentSegment(*company.run), 0);

    EXPECT_EQ(company.run->Department.str(), c.department);
}

// With lengths 4, 2 and 2, 41000203 splits into 4100, 02 and 03, so segment 2 gives "02" and
// segment 3 gives "03". The other cases expect "0"; 410002, for one, has six characters where the
// segments need eight.
INSTANTIATE_TEST_SUITE_P(
    Accounts, ARLinesDepartmentSegmentTest,
    ::testing::Values(ARLinesDepartmentCase{"SecondSegment", true, 2, "41000203", "02"},
                      ARLinesDepartmentCase{"ThirdSegment", true, 3, "41000203", "03"},
                      ARLinesDepartmentCase{"NotNumeric", true, 2, "4100A203", "0"},
                      ARLinesDepartmentCase{"ShorterThanTheSegments", true, 2, "410002", "0"},
                      ARLinesDepartmentCase{"NoDepartmentSegmentSetting", true, 0, "41000203", "0"},
                      ARLinesDepartmentCase{"CompanyWithoutDepartments", false, 2, "41000203", "0"}),
    [](const ::testing::TestParamInfo<ARLinesDepartmentCase>& row) { return std::string(row.param.name); });

TEST(ARLinesDepartmentTest, ADepartmentsCostOfGoodsSoldGoesToItsOwnAccountWhenItExists)
{
    ARLinesCompany company;
    useARDepartments(company, 2);
    // 55000100 exists but 55000200 is left out on purpose: that gap sends department 02 to the
    // total.
    for (const char* account : {"41000100", "41000200", "55000000", "55000100"}) {
        company.addAccount(account, "Departmental");
        company.addBalances(account);
    }
    data::SYSTEMS::Record& setup = company.session().rec<data::SYSTEMS>();
    setup.CostOfGoodsSold = "55000000";
    setup.MissingAccounts = "99990000";
    company.addAccount("99990000", "Missing");
    company.addBalances("99990000");
    company.addStandardItems();
    company.addInvoice({});
    const std::int32_t department1 =
        company.addLine({.item = PipeItem, .quantity = "1", .amount = "9.00", .incomeAccount = "41000100", .relieve = true});
    const std::int32_t department2 =
        company.addLine({.item = PipeItem, .quantity = "2", .amount = "18.00", .incomeAccount = "41000200", .relieve = true});

    // Both lines draw on the first FIFO layer, 10 at 2.00: one unit costs 2.00, then two units
    // cost 4.00.
    company.relieve(1, department1);
    company.relieve(1, department2);

    // Department 01 has its own account; department 02 has none and counts in the total.
    EXPECT_EQ(ARLinesCompany::queued(company.work.COGSque), (std::vector<std::string>{"55000100 2.00"}));
    // Department 02's cost alone; the 2.00 queued for department 01 is not counted here too.
    EXPECT_EQ(company.work.cogsTotal, dec("4.00"));
}

} // namespace
} // namespace corlane::cormisc::testing
