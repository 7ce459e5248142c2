/*
 * Checks how much jobs are billed over or under the revenue they have earned, and which accounts a
 * statement leaves out. The arithmetic for one job is tested on its own through addJobBilling;
 * ComputeOverUnderBillings is then run over stored jobs and cost lines, with a callback standing
 * in for the job cost calculation. The callback answers from a map that addCostLine fills, so cost
 * lines must be added before the computation. The last tests cover the profit adjusted by the
 * billing difference and the list of unassigned accounts.
 */
#include "cormisc/overview/statements/OverUnderBillings.h"
#include "cormisc/overview/statements/UnassignedAccounts.h"

#include "StatementCompany.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;

// Four inputs for one job, then the two amounts it should add. At most one of `under` and `over`
// is other than zero.
struct BillingCase {
    const char* name;
    const char* contract;
    const char* projectedCost;
    const char* costToDate;
    const char* billed;
    const char* under;
    const char* over;
};

class JobBillingTest : public ::testing::TestWithParam<BillingCase> {};

// Earned revenue is the contract times cost to date over projected cost. For UnderBilled that is
// 100000.00 * 40000.00 / 80000.00 = 50000.00; with 45000.00 billed, 5000.00 is under-billed.
TEST_P(JobBillingTest, EarnedRevenueAgainstWhatWasBilled)
{
    const BillingCase& c = GetParam();
    OverUnderFigures figures;
    addJobBilling({money(c.contract), money(c.projectedCost), money(c.costToDate), money(c.billed)}, figures);
    EXPECT_EQ(figures.underBillings, money(c.under));
    EXPECT_EQ(figures.overBillings, money(c.over));
}

// A projected cost of 100000.00 lowers the earned revenue to 40000.00, so the same 45000.00 billed
// is now 5000.00 over. With no projected cost nothing is earned and the whole 10000.00 billed is
// over, without a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobBillingTest,
    ::testing::Values(BillingCase{"UnderBilled", "100000.00", "80000.00", "40000.00", "45000.00", "5000.00", "0"},
                      BillingCase{"EstimateMakesItOverBilled", "100000.00", "100000.00", "40000.00", "45000.00", "0",
                                  "5000.00"},
                      BillingCase{"NoCostBilledIsOverBilled", "0", "0", "0", "10000.00", "0", "10000.00"},
                      BillingCase{"ExactlyBilledAddsNothing", "100000.00", "80000.00", "40000.00", "50000.00", "0",
                                  "0"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class OverUnderCompanyTest : public ::testing::Test {
protected:
    // Record ids are handed out from 1 upward, so the jobs of a test do not collide.
    void addJob(const char* id, std::uint8_t closed, const char* contract, const char* billed, const char* estimate)
    {
        data::JCHEADER::Record row{};
        row.RecordID = ++jobId_;
        row.JobID = id;
        row.Closed = closed;
        row.CurrentContract = money(contract);
        row.Billed = money(billed);
        row.EstimatedTotalCost = money(estimate);
        statementtest::insertStatementRow<data::JCHEADER>(company.session(), row);
    }

    void addCostLine(const char* job, const char* code, const char* projected, const char* cost)
    {
        data::JCCOST::Record row{};
        row.PrimaryRecordID = ++lineId_;
        row.JobID = job;
        row.CostCode = code;
        // The job and code joined by a bar are the key under which the computation asks for this
        // line.
        row.RecordID = std::string(job) + "|" + code;
        statementtest::insertStatementRow<data::JCCOST>(company.session(), row);
        // Keyed by the text read back from the record field, so the map holds the id just as the
        // row does. The pair is projected cost first, cost to date second.
        costs_[row.RecordID.str()] = {std::stod(projected), std::stod(cost)};
    }

    // The job cost library's answer for the lines it knows.
    CostLineCalculation calculation()
    {
        // Captures the fixture itself, so the callback can be used only while the test object
        // lives. It records each key and the JOBFIELD in force at the time of the call, for the
        // test to check afterwards.
        return [this](std::string_view key, std::array<double, 15>& result) {
            calls_.emplace_back(key);
            seenJobField_ = company.session().globals().JOBFIELD.str();
            const auto found = costs_.find(std::string(key));
            // An unknown key is refused and the result array is left untouched.
            if (found == costs_.end())
                return false;
            // Index 1 carries the projected cost and index 2 the cost to date.
            result[1] = found->second.first;
            result[2] = found->second.second;
            return true;
        };
    }

    StatementCompany company;
    std::map<std::string, std::pair<double, double>> costs_;
    std::vector<std::string> calls_;
    std::string seenJobField_;
    std::int32_t lineId_ = 0;
    std::int32_t jobId_ = 0;
};

// UNDER has no estimate, so its lines' 80000.00 is the projected cost: 50000.00 earned against
// 45000.00 billed. OVER has the same cost so far, but its estimate of 100000.00 replaces the
// lines' 80000.00, so 40000.00 is earned. The two differences of 5000.00 cancel out.
TEST_F(OverUnderCompanyTest, OpenJobsAddTheirBillingsAndJobFieldIsGivenBack)
{
    addJob("UNDER", 0, "100000.00", "45000.00", "0");
    addCostLine("UNDER", "100", "50000.00", "25000.00");
    addCostLine("UNDER", "200", "30000.00", "15000.00");
    addJob("OVER", 0, "100000.00", "45000.00", "100000.00");
    addCostLine("OVER", "100", "80000.00", "40000.00");
    addJob("CLOSED", 1, "900000.00", "1.00", "0");
    addCostLine("CLOSED", "100", "80000.00", "40000.00");
    company.session().globals().JOBFIELD = "J-100";

    OverUnderFigures figures;
    ASSERT_EQ(ComputeOverUnderBillings(company.session(), calculation(), figures), 0);
    EXPECT_EQ(figures.underBillings, money("5000.00"));
    EXPECT_EQ(figures.overBillings, money("5000.00"));
    EXPECT_EQ(figures.difference(), Decimal(0));
    EXPECT_EQ(seenJobField_, "OpenFiles");
    EXPECT_EQ(company.session().globals().JOBFIELD.str(), "J-100");
    // Two lines of UNDER and one of OVER.
    EXPECT_EQ(calls_.size(), 3u) << "a closed job's lines are not calculated";
}

// The statement's profit comes with credits negative, so -5000.00 is a profit of 5000.00; adding
// the difference of -2000.00 leaves 3000.00.
TEST(OverUnderProfitTest, TheStatementsProfitIsTurnedBeforeTheDifferenceIsAdded)
{
    EXPECT_EQ(netProfitWithBillings(money("-5000.00"), money("-2000.00")), money("3000.00"));
    EXPECT_EQ(netProfitWithBillings(money("5000.00"), money("0")), money("-5000.00"));
}

// An account counts as assigned only through a line of type S or M in the statement asked for. So
// 2000, which is on a totaling line, and 3000, which is on a line of statement 2, are both listed
// beside 1100, which is on no line. Inactive accounts are listed as well.
TEST(UnassignedAccountsTest, AccountsOfNoSingleOrMasterLineOfTheStatementAreListed)
{
    StatementCompany company;
    company.addAccount("1000", "Cash");
    company.addAccount("1100", "Receivables", 0);
    company.addAccount("2000", "Payables");
    company.addAccount("3000", "Only in another statement");
    company.addLine({.id = 1, .type = "S", .description = "Cash"});
    company.addAccountMember(1, "1000");
    company.addLine({.id = 2, .type = "T", .description = "Total"});
    company.addAccountMember(2, "2000");
    company.addLine({.id = 3, .type = "M", .description = "Elsewhere", .statement = 2});
    company.addAccountMember(3, "3000");

    std::vector<UnassignedAccount> accounts;
    ASSERT_EQ(listUnassignedAccounts(company.session(), 1, accounts), 0);
    std::vector<std::string> shown;
    for (const UnassignedAccount& account : accounts)
        shown.push_back(account.account + "|" + account.description + "|" + account.status);
    EXPECT_EQ(shown, (std::vector<std::string>{"1100|Receivables|Inactive", "2000|Payables|Active",
                                               "3000|Only in another statement|Active"}));
    // The vector still holds the first answer. It must be replaced and not added to, which would
    // give six: for statement 2 the list is 1000, 1100 and 2000.
    ASSERT_EQ(listUnassignedAccounts(company.session(), 2, accounts), 0);
    EXPECT_EQ(accounts.size(), 3u) << "built again for the statement asked for";
}

} // namespace
} // namespace corlane::cormisc
