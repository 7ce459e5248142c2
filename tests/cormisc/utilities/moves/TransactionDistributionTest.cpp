// The distribution of one journal line: the subsidiary fields after OK for each kind, the
// entries that name no row, the masked employee number and the cost code's account.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/moves/TransactionDistribution.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::testing {
namespace transaction_distribution_test {

// Cost code entries are cut after six characters, so "01-100L" gives the code "01-100" and the
// type "L". The job cost row added below is keyed for that cut, and with another length the
// lookups would no longer build its key.
constexpr int CodeLength = 6;

// The fields contradict each other on purpose: the entry says 01-100L while the cost code and
// subsidiary code still say OLD, and equipment fields are filled on a job line. Settling must
// therefore both rebuild and blank something to pass. The account, job, cost code, unit and
// category all name rows of DistributionCompany, so a problem case only has to spoil one entry.
data::GLTRANS::Record jobLine(const char* journal)
{
    data::GLTRANS::Record line;
    line.AccountNumber = "1410";
    line.JournalID = journal;
    line.SubsidiaryID = "J";
    line.JobID = "2603";
    line.CodeTypeGroup = "01-100L";
    line.CostCode = "OLD";
    line.SubsidiaryCode = "2603      OLD";
    line.EquipmentID = "EX-1";
    line.CostCategory = "FUEL";
    return line;
}

struct SettleCase {
    const char* name;
    const char* journal;
    const char* kind;
    const char* subsidiaryCode;
    const char* job;
    const char* costCode;
    const char* costType;
    const char* equipment;
};

// A settled subsidiary code is the first id padded to ten characters followed by the rest, so EX-1
// and FUEL give "EX-1      FUEL". In a job line the cost code is padded to ten as well, before the
// type. The sales journal row shows the exception: its entry 01-100L is not applied, OLD stays and
// the type stays blank, yet the equipment is still cleared.
const SettleCase settleCases[] = {
    {"job to equipment", "G/J", "E", "EX-1      FUEL", "", "", "", "EX-1"},
    {"none blanks every subsidiary field", "G/J", "N", "", "", "", "", ""},
    {"a job line splits its cost code entry", "G/J", "J", "2603      01-100    L", "2603", "01-100", "L", ""},
    {"a sales journal line keeps its cost code", "S/J", "J", "2603      OLD", "2603", "OLD", "", ""},
};

TEST(TransactionDistributionTest, OkMakesTheSubsidiaryFieldsAgreeWithTheKind)
{
    for (const SettleCase& c : settleCases) {
        data::GLTRANS::Record line = jobLine(c.journal);
        // The kind is replaced while the fields of the job line are still filled, as when a user
        // switches the kind just before OK.
        line.SubsidiaryID = c.kind;
        settleDistribution(line, CodeLength);
        EXPECT_EQ(line.SubsidiaryCode.clip(), c.subsidiaryCode) << c.name;
        EXPECT_EQ(line.JobID.clip(), c.job) << c.name;
        EXPECT_EQ(line.CostCode.clip(), c.costCode) << c.name;
        EXPECT_EQ(line.CostType.clip(), c.costType) << c.name;
        EXPECT_EQ(line.EquipmentID.clip(), c.equipment) << c.name;
    }
    // The kind is locked by journal alone here, as the three lines differ in nothing else. A
    // locked S/J line is also the one that kept its cost code above.
    EXPECT_TRUE(subsidiaryKindLocked(jobLine("S/J")));
    EXPECT_TRUE(subsidiaryKindLocked(jobLine("C/R")));
    EXPECT_FALSE(subsidiaryKindLocked(jobLine("G/J")));
}

// Holds one matching row for each table the entries are looked up in, and two employees, so a
// lookup fails only when a test changes the entry. By default the user may view payroll but has no
// executive right.
class DistributionCompany : public RecalculationCompany {
public:
    DistributionCompany(std::uint8_t viewPayroll = 1, std::uint8_t executiveRight = 0)
    {
        // The session's user must be the one whose row is added next, or the two constructor flags
        // would describe somebody else's rights.
        session().globals().USERID = "DEM";
        add<data::USERFILE>([&](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.ViewPayroll = viewPayroll;
            user.PRExecutive = executiveRight;
        });
        add<data::GLMASTER>([](data::GLMASTER::Record& account) { account.AccountNumber = "1410"; });
        add<data::JCHEADER>([](data::JCHEADER::Record& job) { job.JobID = "2603"; });
        add<data::JCCOST>([](data::JCCOST::Record& cost) {
            // The key is the job padded to ten, the cost code padded to ten, then the type. It
            // must match what the lookup builds from job 2603 and the entry 01-100L.
            cost.RecordID = "2603      01-100    L";
            // Differs from the line's own account 1410, so the control account test can tell which
            // of the two came back.
            cost.ControlAccount = "1420";
        });
        add<data::EQHEADER>([](data::EQHEADER::Record& unit) { unit.EQUIPMENTID = "EX-1"; });
        add<data::EQCOST>([](data::EQCOST::Record& cost) { cost.RecordID = "EX-1      FUEL"; });
        add<data::PREMP>([](data::PREMP::Record& employee) {
            // Employee 8 is the executive and employee 9, added below, is not; the mask cases
            // choose between them by number.
            employee.EmployeeID = 8;
            employee.Executive = 1;
        });
        add<data::PREMP>([](data::PREMP::Record& employee) { employee.EmployeeID = 9; });
    }
};

struct ProblemCase {
    const char* name;
    std::function<void(data::GLTRANS::Record&)> change;
    const char* problem; // blank: none
};

TEST(TransactionDistributionTest, CompletionIsRefusedWhileAnEntryNamesNoRow)
{
    DistributionCompany company;
    // Only the entries of the line's own kind count: with kind N the job NONE is accepted although
    // no such job exists. A cost code is checked together with its job and a category together
    // with its unit, so TIRES is refused for EX-1 even though the unit itself is on file.
    const ProblemCase cases[] = {
        {"a job line on file", [](data::GLTRANS::Record&) {}, ""},
        {"an equipment line on file", [](data::GLTRANS::Record& line) { line.SubsidiaryID = "E"; }, ""},
        {"no subsidiary", [](data::GLTRANS::Record& line) { line.SubsidiaryID = "N"; line.JobID = "NONE"; }, ""},
        {"no such account", [](data::GLTRANS::Record& line) { line.AccountNumber = "9999"; },
         "The account 9999 is not on file."},
        {"no such job", [](data::GLTRANS::Record& line) { line.JobID = "J-9"; }, "The job J-9 is not on file."},
        {"no such cost code", [](data::GLTRANS::Record& line) { line.CodeTypeGroup = "09-900M"; },
         "The cost code 09-900M is not on file for job 2603."},
        {"no such unit",
         [](data::GLTRANS::Record& line) {
             line.SubsidiaryID = "E";
             line.EquipmentID = "EX-9";
         },
         "The equipment EX-9 is not on file."},
        {"a To category with no cost row",
         [](data::GLTRANS::Record& line) {
             line.SubsidiaryID = "E";
             line.CostCategory = "TIRES";
         },
         "The cost category TIRES is not on file for equipment EX-1."},
    };
    for (const ProblemCase& c : cases) {
        data::GLTRANS::Record line = jobLine("G/J");
        c.change(line);
        // An absent problem and a blank one compare alike here, so the blank expectation means
        // that completion is allowed.
        const std::optional<std::string> problem = distributionProblem(company.session(), line, CodeLength);
        EXPECT_EQ(problem.value_or(""), c.problem) << c.name;
    }
}

struct MaskCase {
    const char* name;
    std::uint8_t viewPayroll;
    std::uint8_t executiveRight;
    std::int32_t employee;
    bool masked;
};

// Employee 0 means there is nobody to hide, even from a user without payroll access. Viewing
// payroll uncovers employee 9, but executive 8 needs the executive right as well.
const MaskCase maskCases[] = {
    {"no employee", 0, 0, 0, false},
    {"no payroll access", 0, 0, 9, true},
    {"an employee to a user with payroll access", 1, 0, 9, false},
    {"an executive to a user without the executive right", 1, 0, 8, true},
    {"an executive to a user with the executive right", 1, 1, 8, false},
};

TEST(TransactionDistributionTest, TheEmployeeNumberIsMaskedFromAUserWhoMayNotSeeIt)
{
    for (const MaskCase& c : maskCases) {
        // The rights are written by the constructor, so each case needs a company of its own.
        DistributionCompany company(c.viewPayroll, c.executiveRight);
        data::GLTRANS::Record line = jobLine("P/R");
        line.EmployeeID = c.employee;
        EXPECT_EQ(employeeMasked(company.session(), line), c.masked) << c.name;
    }
}

TEST(TransactionDistributionTest, ACostCodeBringsItsBudgetsControlAccount)
{
    DistributionCompany company;
    EXPECT_EQ(costCodeAccount(company.session(), jobLine("G/J"), CodeLength), "1420");
    data::GLTRANS::Record other = jobLine("G/J");
    other.CodeTypeGroup = "09-900M";
    // A cost code without a budget row gives a blank account, not an error, so a caller must check
    // for blank before replacing the line's account.
    EXPECT_EQ(costCodeAccount(company.session(), other, CodeLength), "");
}

} // namespace transaction_distribution_test
} // namespace corlane::cormisc::testing
