// A register batch whose CSBATCH row cannot be read: the posting names it in the run log (its
// posting date cannot be stamped, and in detail mode each sale's income line says the batch was
// not found), and posts every sale of the batch all the same: nothing waits, nothing is lost, the
// journal balances.

#include "CashSalesCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cashsalesbatchrowtest {

std::size_t logCount(const std::vector<std::string>& log, const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

struct BatchRowCase {
    const char* name;
    std::uint8_t detail;            // SYS:CashSalesGLDetail
    std::size_t incomeReadErrors;   // "CSBatch Read Error ..., CashSales34" lines
};

class CashSalesBatchRowTest : public ::testing::TestWithParam<BatchRowCase> {};

TEST_P(CashSalesBatchRowTest, AMissingBatchRowIsLoggedAndEverySaleStillPosts)
{
    const BatchRowCase& c = GetParam();
    CashSalesCompany company;
    company.globals().MULTIPLEPOSTINGS = 1;
    company.setSetup(c.detail);
    company.addSale({.id = 1, .number = "R1-0001", .subtotal = "10.00", .total = "10.00", .cash = "10.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "10.00"});
    company.addSale({.id = 2, .number = "R1-0002", .subtotal = "7.00", .total = "7.00", .cash = "7.00"});
    company.addLine({.sale = 2, .item = "SERVICE", .amount = "7.00"});
    data::Table<data::CSBATCH>& batches = company.session().access<data::CSBATCH>();
    batches.clear();
    batches.rec().BatchID = 1;
    ASSERT_EQ(batches.tryFetch(data::CSBATCH::KeyBatchID), 0);
    ASSERT_EQ(batches.tryRemove(), 0);
    company.tag(1);

    company.runSource(CashSales);

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(logCount(log, "CSBatch Write Error"), 1U) << ::testing::PrintToString(log);
    EXPECT_EQ(logCount(log, ", CashSales04"), 1U) << ::testing::PrintToString(log);
    EXPECT_EQ(logCount(log, ", CashSales34"), c.incomeReadErrors) << ::testing::PrintToString(log);
    EXPECT_EQ(logCount(log, "CSBatch Read Error"), c.incomeReadErrors) << ::testing::PrintToString(log);
    // Both sales and their lines are posted; nothing waits in the batch.
    EXPECT_EQ(company.all<data::CSHEADER>().size(), 2U);
    EXPECT_EQ(company.all<data::CSDETAIL>().size(), 2U);
    EXPECT_TRUE(company.all<data::CSHEADB>().empty());
    EXPECT_TRUE(company.all<data::CSDETB>().empty());
    // The drawer holds both sales' cash and the income takes both.
    const std::map<std::string, std::string> nets = company.accountNets();
    EXPECT_EQ(nets.at("1050"), "17.00");
    Decimal balance;
    for (const auto& [account, net] : nets)
        balance += Decimal::parse(net).value();
    EXPECT_TRUE(balance.isZero()) << ::testing::PrintToString(nets);
    // The batch row is not made up again.
    EXPECT_TRUE(company.all<data::CSBATCH>().size() == 1U);
}

INSTANTIATE_TEST_SUITE_P(Modes, CashSalesBatchRowTest,
                         ::testing::Values(BatchRowCase{"Summary", 0, 0}, BatchRowCase{"Detail", 1, 2}),
                         [](const ::testing::TestParamInfo<BatchRowCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace cashsalesbatchrowtest
} // namespace corlane::cormisc::testing
