// The back-charge line: a back-charge account that holds a cost type after the job and cost
// code goes to that job cost line, any other text is a ledger account.

#include "APDetailCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

struct APBackChargeCase {
    const char* name;
    const char* account;     // API:BackChargeAccount (job digits 3, cost code digits 6)
    const char* line;        // the back-charge ledger line
    const char* jobCost;     // the material line's cost to date afterwards
    const char* logged;      // a run log text, or ""
};

class APDetailBackCharge : public ::testing::TestWithParam<APBackChargeCase> {};

TEST_P(APDetailBackCharge, TheAccountReadsAsJobOrLedger)
{
    const APBackChargeCase& c = GetParam();
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "100.00", .backCharged = "25.00", .backChargeAccount = c.account});
    company.addLine({.total = "100.00"});

    company.post(1);

    const std::vector<std::string> ledger = company.ledger();
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1], c.line);
    const data::GLTRANS::Record line = company.journalLines()[1];
    EXPECT_EQ(line.Description.str(), "Back Charge");
    EXPECT_EQ(line.APInvoiceID, 1);
    EXPECT_EQ(company.costLine(jobCostRecordId("100", "01-100", "M", "")).CostToDate, dec(c.jobCost));
    if (*c.logged != '\0')
        EXPECT_TRUE(company.loggedWith(c.logged));
    else
        EXPECT_TRUE(company.logged().empty()) << company.logged().front();
    EXPECT_EQ(company.run->OutOfBalance, dec("75.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, APDetailBackCharge,
    ::testing::Values(APBackChargeCase{"ledger", "4500", "4500 C 25 G", "0", ""},
                      APBackChargeCase{"job", "10001-100M", "7000 C 25 J", "-25.00", ""},
                      APBackChargeCase{"subcontract_type", "10001-200S", "7000 C 25 J", "0", ""},
                      APBackChargeCase{"missing_cost_line", "10099-999M", "9999 C 25 G", "0", "APdetail13"},
                      APBackChargeCase{"not_a_cost_type", "10001-100X", "9999 C 25 G", "0",
                                     "API:BackChargeAccount"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(APDetailBackChargeJob, TheJobCostLineAndLedgerLineCarryTheCostCode)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "100.00", .backCharged = "25.00", .backChargeAccount = "10001-100M"});
    company.addLine({.total = "100.00"});

    company.post(1);

    const data::GLTRANS::Record line = company.journalLines()[1];
    EXPECT_EQ(line.JobID.str(), "100");
    EXPECT_EQ(line.CostCode.str(), "01-100");
    EXPECT_EQ(line.CostType.str(), "M");
    EXPECT_EQ(line.SubsidiaryCode, String<24>(jobCostRecordId("100", "01-100", "M", "")));
    EXPECT_EQ(company.globals().JOBFIELD.str(), "100");
    EXPECT_EQ(company.globals().CODETYPEGROUPFIELD.str(), "01-100M");
    EXPECT_EQ(company.job("100").TotalCostToDate, dec("-25.00"));
}

// An account of twelve characters is carried whole, never cut to ten.
TEST(APDetailBackChargeJob, ALedgerAccountKeepsAllTwelveCharacters)
{
    APDetailCompany company;
    company.globals().ACCNUMLEN = {4, 4, 4};
    company.addAccount("450000000001", "Back Charges West");
    company.addBalances("450000000001");
    company.addInvoice({.id = 1, .approved = "0", .backCharged = "25.00", .backChargeAccount = "450000000001"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"450000000001 C 25 G"}));
    EXPECT_EQ(company.globals().ACCOUNTFIELD.str(), "450000000001");
}

} // namespace
} // namespace corlane::cormisc::testing
