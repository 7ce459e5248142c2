// The receipt and cash-sale posting reports reached by name: a call runs the report on the
// caller's session and globals (here without a printer: the PDF alone), marks what it listed,
// and starts the general-ledger summary where the separate report does.

#include "cormisc/posting/sources/receivables/RCReportCompany.h"

#include "cormisc/posting/windows/PostingReportProcedures.h"

#include "framework/TestProgram.h"
#include "framework/core/ProcedureRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

TEST(RCReportProceduresTest, TheReceiptAndCashSaleReportsRunByName)
{
    fw::ProcedureRegistry registry;
    registerPostingReportProcedures(registry, nullptr);
    RCReportCompany company;
    fw::testing::TestProgram program;
    company.addCustomer(312, "Hillside Development");
    company.addReceipt(7001, 312, "10.00");
    company.addRegister(1, "Front counter");
    company.addSale(10, 1, "F-10", "5.00");
    company.addGLLine(1, 41, "D", "10.00");
    company.addGLLine(2, 41, "C", "10.00");

    EXPECT_TRUE(registry.call("printarrpost", company.session(), program.environment));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.storedReceipt(7001).Posted, 1);

    std::filesystem::remove(company.reportPdf(RunFiles, 1));
    std::filesystem::remove(company.reportPdf(RunFiles, 2));
    company.globals().POSTTYPE = PostType::CashSales;
    EXPECT_TRUE(registry.call("PrintCashSalesPostingReports", company.session(), program.environment));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.storedSale(10).Posted, 1);
    EXPECT_EQ(company.company.port.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
