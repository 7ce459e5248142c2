// Which earlier journal line a payroll line is merged into when like lines are merged.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/PayrollGLLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// A journal row already stored when the payroll line is placed. A case inserts its rows one by
// one, then leaves the new line in the session's GLTRANS buffer for PRSummarizeGLTrans, and
// finally checks the merge flag and the stored rows.
struct EarlierLine {
    std::int32_t employee;
    std::int32_t check;
    const char* side;
    const char* description;
};

struct SummarizeCase {
    const char* name;
    std::vector<EarlierLine> earlier; // in record id order
    std::int32_t check;
    // Side of the new line; a merge needs the same side, employee and check on the earlier row.
    const char* side;
    bool merged;
    // Two different suffixes leave the common part, so "Timesheet: RH" and "Timesheet: OT" give
    // "Timesheet"; equal descriptions stay as they are.
    const char* mergedDescription; // of the first earlier line, when merged
};

TEST(PRSummarizeGLTrans, MergesOnlyIntoALikeLineOfTheSameEmployeeCheckAndSide)
{
    // In the last case employee 7's matching row lies behind a newer row of employee 8. Walking
    // back from the newest row meets employee 8 first and ends there, so nothing is merged.
    const std::vector<SummarizeCase> cases{
        {"like line", {{7, CheckId, "D", "Timesheet: RH"}}, CheckId, "D", true, "Timesheet"},
        {"same suffix", {{7, CheckId, "D", "Timesheet: OT"}}, CheckId, "D", true, "Timesheet: OT"},
        {"debit into credit", {{7, CheckId, "C", "Timesheet: RH"}}, CheckId, "D", false, ""},
        {"another check", {{7, CheckId + 1, "D", "Timesheet: RH"}}, CheckId, "D", false, ""},
        {"another employee stops the walk",
         {{7, CheckId, "D", "Timesheet: RH"}, {8, CheckId, "D", "Timesheet: RH"}},
         CheckId,
         "D",
         false,
         ""},
    };
    for (const SummarizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new company for each case, so that the row count and the first row below belong to
        // this case alone.
        DistributionCompany company;
        company.startRun("100.00");
        data::GLTRANS::Record& line = company.session().rec<data::GLTRANS>();
        data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
        // A copy, because `line` refers to the buffer that the loop and the routine write to; each
        // row starts again from these values.
        const data::GLTRANS::Record start = line;
        std::int32_t recordId = start.RecordID;
        for (const EarlierLine& earlier : c.earlier) {
            line = start;
            line.RecordID = ++recordId;
            line.EmployeeID = earlier.employee;
            line.PRTransIID = earlier.check;
            line.AccountNumber = "5200";
            line.CreditDebit = earlier.side;
            line.Description = earlier.description;
            line.Amount = dec("80.00");
            line.SubsidiaryQuantity = dec("8");
            ASSERT_EQ(journal.insert(), 0);
        }
        line = start;
        // The new line carries the id of the newest earlier row, for example start + 2 in the case
        // with two rows.
        line.RecordID = recordId;
        line.EmployeeID = 7;
        line.PRTransIID = c.check;
        line.AccountNumber = "5200";
        line.CreditDebit = c.side;
        line.Description = "Timesheet: OT";
        line.Amount = dec("30.00");
        line.SubsidiaryQuantity = dec("2");
        ASSERT_EQ(payroll::PRSummarizeGLTrans(*company.pay), 0);
        EXPECT_EQ(company.pay->distribution.GLLineMerged, c.merged ? 1 : 0);
        const std::vector<data::GLTRANS::Record> written = company.journalLines();
        // The new line itself is never inserted here, so the row count stays the same whether it
        // is merged or not.
        ASSERT_EQ(written.size(), c.earlier.size());
        if (c.merged) {
            EXPECT_EQ(written[0].Description.str(), c.mergedDescription);
            // 80.00 + 30.00, and 8 + 2 for the quantity below.
            EXPECT_EQ(Decimal(written[0].Amount), dec("110.00"));
            EXPECT_EQ(Decimal(written[0].SubsidiaryQuantity), dec("10"));
        } else {
            EXPECT_EQ(Decimal(written[0].Amount), dec("80.00"));
        }
    }
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
