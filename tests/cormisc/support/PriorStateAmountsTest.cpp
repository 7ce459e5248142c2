// The prior-year state rows of the SDI and unemployment editors: listed by employee, state and
// year with the employee's name (blank when the employee is gone), and a corrected amount written
// into its own field of its own row alone.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/RowFiles.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/support/PriorStateAmounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Stocks a company with one employee and four prior-year rows added out of order, so the listing
// test can tell sorting from insertion order. The amounts are the same in all four rows; only the
// keys tell them apart.
class PriorStateCompany : public RecalculationCompany {
public:
    PriorStateCompany()
    {
        add<data::PREMP>([](data::PREMP::Record& employee) {
            employee.EmployeeID = 7;
            employee.FullName = "Hale, Hank";
        });
        // Employee 9 is gone; his row stays listed.
        for (const auto& [id, employee, state, year] :
             std::vector<std::tuple<std::int32_t, std::int32_t, const char*, int>>{
                 {1, 9, "IL", 2026}, {2, 7, "WI", 2026}, {3, 7, "IL", 2027}, {4, 7, "IL", 2026}})
            add<data::PRPRIORS>([&](data::PRPRIORS::Record& row) {
                // The record number is set by hand because the tests address rows by it: row 3 is
                // employee 7, IL, 2027, and row 4 is the same employee and state for 2026.
                row.RecordID = id;
                row.EmployeeID = employee;
                row.STATEID = state;
                row.EarningsYear = static_cast<std::int16_t>(year);
                row.YTDSDIWAGE = money("1000.00");
                row.YTDSDIWAGEUSER = money("5.00");
                // The two quarter amounts differ, so a reader that swapped the requested fields
                // would be noticed.
                row.Q2STATEGROSSUSER = money("2500.00");
                row.Q2UNEMPLOYMENTWAGESUSER = money("2400.00");
            });
    }

    // Reads the whole table and picks the row whose first stored value is the id as text, so it
    // relies on the record number being the first column. An unknown id gives an empty list.
    std::vector<std::string> storedRow(std::int32_t id)
    {
        std::vector<data::StoredRow> rows;
        EXPECT_EQ(data::readStoredRows(session(), data::PRPRIORS::def(), rows), 0);
        for (const data::StoredRow& row : rows)
            if (row.values.at(0) == std::to_string(id))
                return row.values;
        return {};
    }
};

TEST(PriorStateAmountsTest, RowsComeByEmployeeStateAndYearWithTheirNames)
{
    PriorStateCompany company;
    // The amounts of a row come back in the order of the names asked for: index 0 is the gross,
    // 2500.00, and index 1 the unemployment wages, 2400.00.
    const std::vector<PriorStateRow> rows =
        readPriorStateRows(company.session(), {"Q2STATEGROSSUSER", "Q2UNEMPLOYMENTWAGESUSER"});
    std::vector<std::string> listed;
    for (const PriorStateRow& row : rows)
        listed.push_back(std::to_string(row.employeeId) + " " + row.employeeName + " " + row.state + " " +
                         std::to_string(row.year) + " " + row.amounts.at(0).toString() + " " +
                         row.amounts.at(1).toString());
    // The two spaces in "9  IL" stand around the empty name of the missing employee.
    EXPECT_EQ(listed, (std::vector<std::string>{"7 Hale, Hank IL 2026 2500.00 2400.00",
                                                "7 Hale, Hank IL 2027 2500.00 2400.00",
                                                "7 Hale, Hank WI 2026 2500.00 2400.00", "9  IL 2026 2500.00 2400.00"}));
}

TEST(PriorStateAmountsTest, ACorrectedAmountChangesItsFieldOfItsRowAndNothingElse)
{
    PriorStateCompany company;
    const std::vector<std::string> before = company.storedRow(3);
    // Row 4 differs from row 3 only in its record number and year, so a write that matched on
    // employee and state alone would show here.
    const std::vector<std::string> other = company.storedRow(4);
    std::string problem;
    ASSERT_TRUE(writePriorStateAmount(company.session(), 3, "YTDSDIWAGE", money("1234.56"), problem)) << problem;
    const std::vector<std::string> after = company.storedRow(3);
    // The sizes must agree before the loop indexes both lists with the same position.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    // Comparing every column, rather than reading one field back, is what proves that no
    // neighbouring field was touched.
    for (std::size_t at = 0; at < after.size(); ++at)
        if (after[at] != before[at]) {
            ++changed;
            EXPECT_EQ(after[at], "1234.56");
        }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(company.storedRow(4), other);
    // No row has number 99, so the call returns false and leaves its reason in the problem text.
    EXPECT_FALSE(writePriorStateAmount(company.session(), 99, "YTDSDIWAGE", money("1.00"), problem));
    EXPECT_NE(problem.find(" Saving PRPriorS"), std::string::npos) << problem;
}

} // namespace
} // namespace corlane::cormisc::testing
