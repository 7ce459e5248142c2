#include "cormisc/overview/accounting/PrintBalBack.h"
#include "cormisc/overview/accounting/PrintTroubleQueue.h"

#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::accountingtest {
namespace {

class AccountingReports : public ::testing::Test {
protected:
    AccountingReports()
    {
        c.company.globals.PDFPATH = c.company.folders().data.string();
        c.company.globals.GLO_PRINTPREVIEW = 1;
    }

    void addSuspect(std::int32_t id, std::uint8_t mark)
    {
        SuspectTransaction entry;
        entry.recordId = id;
        entry.mark = mark;
        entry.type = 4;
        entry.account = "2000";
        entry.amount = money("-125.50");
        c.module.TroubleQueue.push_back(entry);
    }

    AccountingCompany c;
};

TEST_F(AccountingReports, PrintsTheBalanceBackFiguresAsTheyStand)
{
    c.module.figures.arTrade = {"(1200) Accounts Receivable", money("1100.00"), money("1000.00"), money("100.00")};
    c.module.APARPeriodText = "As of Fiscal Period 4 (Period 4)";
    const PostingStepResult result = PrintBalBack(c.session(), c.module, nullptr);
    EXPECT_FALSE(result.failed()) << result.text;
    const std::filesystem::path pdf = c.company.folders().data / BalanceBackPdf;
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(c.company.globals.REPORTFILTER.str(), "Balance Back Overview");
    EXPECT_EQ(c.company.globals.PDFFILENAME.str(), pdf.string());
}

TEST_F(AccountingReports, SaysWhatLeftTheSuspectListEmpty)
{
    addSuspect(1, 2);
    addSuspect(2, 2);
    c.module.SuspectScanKind = 'P';
    c.port()
        .expect("Do you wish to include CLEARED suspect transactions on the report?", "No")
        .expect("Your Limits have excluded both records!", 1);
    EXPECT_FALSE(PrintTroubleQueue(c.session(), c.module, nullptr).failed());
    EXPECT_EQ(c.port().shown().back().caption, "Nothing to Print...");
    EXPECT_EQ(c.port().remaining(), 0u);
}

TEST_F(AccountingReports, PrintsTheSuspectListWithClearedLinesWhenAsked)
{
    addSuspect(1, 2);
    addSuspect(2, 1);
    c.module.SuspectScanKind = 'P';
    c.port().answer("Yes");
    const PostingStepResult result = PrintTroubleQueue(c.session(), c.module, nullptr);
    EXPECT_FALSE(result.failed()) << result.text;
    EXPECT_TRUE(std::filesystem::exists(c.company.folders().data / SuspectTransactionsPdf));
    EXPECT_EQ(c.port().remaining(), 0u);
}

TEST(AccountingReportHeadings, NameEachScan)
{
    EXPECT_STREQ(troubleScanHeading('J'), "- Job Cost Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('P'), "- Accounts Payable Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('R'), "- Accounts Receivable Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('X'), "");
}

} // namespace
} // namespace corlane::cormisc::accountingtest
