// The statement lines after the proper-case process: a totaling line whose department code is
// "CON" keeps its code and still builds the consolidated total, while its texts are treated.

#include "tests/cormisc/overview/statements/StatementCompany.h"

#include "cordata/tables/GLGROUP.h"
#include "cormisc/overview/statements/StatementBuild.h"
#include "cormisc/utilities/capitalization/CapitalizationRun.h"
#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "framework/core/ErrorClass.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::statementtest {
namespace {

// All three values must match in the same row. A row of the right type for another line, or for
// another department, does not count.
bool holdsRow(const FinancialStatement& statement, const std::string& type, std::uint16_t group,
              const std::string& department)
{
    for (const StatementRow& row : statement.rows)
        if (row.type == type && row.groupId == group && row.department == department)
            return true;
    return false;
}

// Returns a copy, so a later call for another line cannot change a record the test already holds.
// The check is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
data::GLGROUP::Record line(data::Session& session, std::uint16_t id)
{
    data::Table<data::GLGROUP>& lines = session.access<data::GLGROUP>();
    lines.rec().GroupID = id;
    EXPECT_EQ(lines.fetch(data::GLGROUP::KeyGroupID), 0);
    return lines.rec();
}

TEST(CapitalizationStatement, TheConsolidationLineStaysAConsolidationTotalAfterTheProcess)
{
    StatementCompany company({.departments = 1});
    company.addDepartment("A", "Department A");
    company.addDepartment("CON", "Consolidated");
    company.addAccount("1000", "Cash");
    company.addAccount("4000", "Income A");
    company.addBalance("1000", "10.00", "10.00");
    company.addBalance("4000", "-100.00", "-100.00");
    company.addLine({.id = 1, .type = "S", .description = "CASH"});
    company.addAccountMember(1, "1000");
    company.addLine({.id = 2, .type = "S", .description = "INCOME A", .creditDebit = "C", .statementStart = 1,
                     .department = "A"});
    company.addAccountMember(2, "4000");
    // The line under test. It is stored with type "T", and with department "CON" the statement
    // build turns it into a row of type "CT".
    company.addLine(
        {.id = 3, .type = "T", .description = "CONSOLIDATED INCOME", .creditDebit = "C", .department = "CON"});
    company.addDepartmentMember(3, 2);
    {
        data::Table<data::GLGROUP>& lines = company.session().access<data::GLGROUP>();
        // The text is added to the stored line by fetch and update, so the values addLine wrote
        // stay in the record.
        lines.rec().GroupID = 3;
        ASSERT_EQ(lines.fetch(data::GLGROUP::KeyGroupID), 0);
        lines.rec().Text42 = "ALL DEPARTMENTS";
        ASSERT_EQ(lines.update(), 0);
    }
    FinancialStatement before;
    ASSERT_EQ(BuildStatement(company.session(), 1, Period, before), 0);
    // Shows that the line gives a "CT" row before the process runs. Without this, a failure at the
    // end could come from the set-up and not from the conversion.
    ASSERT_TRUE(holdsRow(before, "CT", 3, "CON"));

    fw::ErrorClass errors{company.company.port};
    CapitalizationRun process(company.session(), errors, *findCapitalizationProcess("CapitalizeFinancials"));
    EXPECT_EQ(process.run(), fw::ProcessOutcome::Completed);

    const data::GLGROUP::Record after = line(company.session(), 3);
    EXPECT_EQ(after.Description, "Consolidated Income");
    EXPECT_EQ(after.Text42, "All Departments");
    EXPECT_EQ(after.Department, "CON");
    EXPECT_EQ(after.Type, "T");
    EXPECT_EQ(line(company.session(), 1).Description, "Cash");
    FinancialStatement statement;
    // Built again into a new statement, so no row from the first build can satisfy the checks.
    ASSERT_EQ(BuildStatement(company.session(), 1, Period, statement), 0);
    EXPECT_TRUE(holdsRow(statement, "CT", 3, "CON"));
    // The second half of the proof: the line must appear as "CT" and must not appear as "TO" for
    // the same group and department.
    EXPECT_FALSE(holdsRow(statement, "TO", 3, "CON"));
}

} // namespace
} // namespace corlane::cormisc::statementtest
