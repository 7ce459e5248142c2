// Pass 2 computes each timesheet line as it is stored when pass 2 comes to it: with the hours
// pass 1's regular-hour limit rewrote, and with whatever another routine wrote in a line between
// the passes or between two lines of pass 2; a transaction undone between the passes takes pass
// 1's rewrites with it.

#include "PayComputationCompany.h"

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

struct SeenLine {
    std::int32_t detail = 0;
    std::string regular;
    std::string overtime;
    std::string costCode;
    bool operator==(const SeenLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenLine& line)
{
    return out << line.detail << " " << line.regular << "/" << line.overtime << " " << line.costCode;
}

SeenLine seen(const data::PRTIMDET::Record& line)
{
    return {line.DetailID, Decimal(line.RegHours).toString(2), Decimal(line.OvtHours).toString(2), line.CostCode.str()};
}

// Writes a new cost code into the stored line `detail`.
void recode(PayComputationCompany& company, std::int32_t detail, const char* costCode)
{
    data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
    lines.clear();
    lines.rec().DetailID = detail;
    ASSERT_EQ(lines.tryFetch(data::PRTIMDET::KeyDetailID), 0);
    lines.rec().CostCode = costCode;
    ASSERT_EQ(lines.tryUpdate(), 0);
}

struct LinesCase {
    const char* name;
    bool inTransaction; // the check is computed inside a transaction
    // Between the passes, and after pass 2's first line; `details` are the timesheet's lines.
    std::function<void(PayComputationCompany&, const std::vector<std::int32_t>& details)> betweenPasses;
    std::function<void(PayComputationCompany&, const std::vector<std::int32_t>& details)> afterFirstLine;
    // The first line pass 2 sees as stored after the computation (those before it may have
    // been written after pass 2 computed them).
    std::size_t fromLine = 0;
};

TEST(LinesOfBothPasses, PassTwoComputesEachLineAsItIsStoredThen)
{
    const auto nothing = [](PayComputationCompany&, const std::vector<std::int32_t>&) {};
    const std::vector<LinesCase> cases = {
        {"the hour limit's rewrites only", false, nothing, nothing, 0},
        {"a line recoded between the passes", false,
         [](PayComputationCompany& c, const std::vector<std::int32_t>& d) { recode(c, d[2], "200-L"); }, nothing, 0},
        {"a later line recoded during pass 2", false, nothing,
         [](PayComputationCompany& c, const std::vector<std::int32_t>& d) { recode(c, d[1], "300-L"); }, 0},
        {"an earlier line recoded during pass 2", false, nothing,
         [](PayComputationCompany& c, const std::vector<std::int32_t>& d) { recode(c, d[0], "400-L"); }, 1},
        {"the transaction undone between the passes", true,
         [](PayComputationCompany& c, const std::vector<std::int32_t>&) { ASSERT_EQ(c.session().rollback(), 0); },
         nothing, 0},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        PayComputationCompany company;
        company.changeSetup([](data::SYSTEMS::Record& setup) {
            setup.RegularHourLimit = Decimal(40);
            setup.OvertimeByEmployee = 0;
        });
        const std::int32_t sheet = company.addTimesheet(Worker);
        const std::vector<std::int32_t> details = {company.addHours(sheet, "30", "20.00"),
                                                   company.addHours(sheet, "15", "20.00"),
                                                   company.addHours(sheet, "5", "20.00")};
        std::vector<SeenLine> asEntered;
        for (const std::int32_t detail : details)
            asEntered.push_back(seen(company.line(detail)));

        std::vector<SeenLine> passTwo;
        company.newPayroll(PassTwoRoutines{[&](PayrollRun& payroll) {
                                               passTwo.push_back(seen(payroll.run.session.rec<data::PRTIMDET>()));
                                               if (passTwo.size() == 1)
                                                   c.afterFirstLine(company, details);
                                               return std::uint8_t{0};
                                           },
                                           {},
                                           {}});
        if (c.inTransaction) {
            ASSERT_EQ(company.session().logout(1, {&data::PRTIMDET::def()}), 0);
        }
        ASSERT_EQ(company.compute(Worker, {sheet}, [&](PayrollRun&) { c.betweenPasses(company, details); }), 0);

        std::vector<SeenLine> stored;
        for (const std::int32_t detail : details)
            stored.push_back(seen(company.line(detail)));
        ASSERT_EQ(passTwo.size(), stored.size());
        for (std::size_t i = c.fromLine; i < stored.size(); ++i)
            EXPECT_EQ(passTwo[i], stored[i]) << i;
        if (c.inTransaction)
            EXPECT_EQ(stored, asEntered); // the limit's rewrites were undone
        else
            EXPECT_EQ(stored[1].overtime, "5.00"); // the limit rewrote the second line in pass 1
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
