// The page of the receipt and cash-sale reports: twelve limit lines in three columns of four in
// every page footer, printed blank; the previewer's text file "~CORAR.TXT" handed over by every
// one of them, separate or combined; the combined receipt report's ledger headings over a rule
// as wide as their shading box.

#include "RCReportCompany.h"

#include "cormisc/postingreports/CashSalesJournalLayout.h"
#include "cormisc/postingreports/CashSalesReports.h"
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"
#include "cormisc/postingreports/ReceiptsJournalLayout.h"
#include "cormisc/postingreports/ReceivablesReceiptReports.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
namespace rcreportfootertest {

// One report's name and the function that builds its layout, so the same checks run on each layout
// without printing anything.
struct RCFooterLayoutCase {
    const char* name;
    report::Report (*layout)();
};

class RCReportFooterLayoutTest : public ::testing::TestWithParam<RCFooterLayoutCase> {};

TEST_P(RCReportFooterLayoutTest, TheFooterHoldsTwelveLimitLinesInThreeColumnsOfFour)
{
    const report::Report page = GetParam().layout();
    const report::ReportBand* footer = nullptr;
    // There is no break, so the last page footer found is the one measured. The pointer refers
    // into page, which has to outlive it.
    for (const report::ReportBand& band : page.layout().bands())
        if (band.kind() == report::BandKind::PageFooter)
            footer = &band;
    ASSERT_NE(footer, nullptr);
    const int columns[] = {0, 2885, 5813};
    // Filled in line order, so tops[0] belongs to LIMITLINE1 and tops[4] to the first line of the
    // second column; the row check after the loop relies on that.
    std::vector<int> tops;
    for (int line = 1; line <= 12; ++line) {
        const std::string name = "LIMITLINE" + std::to_string(line);
        // Starts empty for each line, so a missing control is reported by name and can't pass as
        // the one found before it.
        const report::ReportControl* control = nullptr;
        for (const report::ReportControl& candidate : footer->controls())
            if (candidate.name() == name)
                control = &candidate;
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->rect().x, columns[(line - 1) / 4]) << name;
        EXPECT_EQ(control->picture(), "s100") << name;
        // Inside the footer, under its first line and the footer message.
        EXPECT_GE(control->rect().y, 380) << name;
        // The far edges are checked too, since a line that starts inside the footer can still run
        // out of it.
        EXPECT_LE(control->rect().y + control->rect().height, footer->rect().height) << name;
        EXPECT_LE(control->rect().x + control->rect().width, footer->rect().width) << name;
        tops.push_back(control->rect().y);
    }
    // Four rows, the same in every column.
    for (int line = 4; line < 12; ++line)
        EXPECT_EQ(tops[static_cast<std::size_t>(line)], tops[static_cast<std::size_t>(line % 4)]);
    // The loop above has matched the other columns to the first, for instance tops[6] to tops[2],
    // so comparing rows in the first column speaks for all three.
    EXPECT_LT(tops[0], tops[1]);
    EXPECT_LT(tops[2], tops[3]);
}

// The last argument turns each case name into the test's suffix. gtest accepts only unique
// suffixes of letters, digits and underscores, which binds the names of new cases.
INSTANTIATE_TEST_SUITE_P(
    Reports, RCReportFooterLayoutTest,
    ::testing::Values(RCFooterLayoutCase{"PrintARRPost", receiptsJournalLayout},
                      RCFooterLayoutCase{"PrintARReceiptPostingReports", arReceiptPostingReportsLayout},
                      RCFooterLayoutCase{"PrintCSPosting", cashSalesJournalLayout},
                      RCFooterLayoutCase{"PrintCashSalesPostingReports", cashSalesPostingReportsLayout}),
    [](const ::testing::TestParamInfo<RCFooterLayoutCase>& param) { return std::string(param.param.name); });

TEST(RCReportCombinedReceiptLayout, TheLedgerHeadingsStandOverARuleAsWideAsTheirShadingBox)
{
    report::Report page = arReceiptPostingReportsLayout();
    // Only the rule is measured here; if the shading box gets another width, this number has to
    // follow it.
    EXPECT_EQ(page.control("GLCAPTIONRULE").rect().width, 7500);
}

struct RCFooterPrintCase {
    const char* name;
    // Chooses the print function to call and whether the posting type is switched to cash sales.
    bool cashSales;
    // Copied to SEPARATEPOSTINGREPORTS: 1 expects a journal and a ledger summary as two reports, 0
    // a single combined one.
    std::uint8_t separate;
    // The reports expected, in the order they are produced; the length is also the number of
    // deliveries expected.
    StringList reports;
};

// Seeds receipts and sales alike for each case, so one fixture serves both kinds of report and the
// case alone decides which rows are read.
class RCReportPreviewFileTest : public ::testing::TestWithParam<RCFooterPrintCase> {
protected:
    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.addReceipt(501, 312, "100.00");
        company.addRegister(1, "Front counter");
        company.addSale(10, 1, "F-10", "20.00");
        company.addSaleLine(10, "NAILS", "20.00");
        // A debit and a credit of 100.00 match the receipt above and balance each other under its
        // journal number.
        company.addGLLine(1, ReceiptJournal, "D", "100.00", "Deposit");
        company.addGLLine(2, ReceiptJournal, "C", "100.00", "A/R Trade Receipt");
    }

    // gtest runs this even after a failed ASSERT in the test body, so the port is checked for
    // leftovers in that case too.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    RCReportCompany company;
    RecordingReportOutput output;
};

TEST_P(RCReportPreviewFileTest, EveryReportHandsThePreviewerItsTextFileAndPrintsTheLimitLinesBlank)
{
    const RCFooterPrintCase& c = GetParam();
    company.globals().SEPARATEPOSTINGREPORTS = c.separate;
    company.globals().PREVIEWPOSTINGREPORTS = 1;
    if (c.cashSales) {
        // The company starts with the receipts type, so only the cash-sale cases have to switch
        // it, and they must do so before printing.
        company.globals().POSTTYPE = PostType::CashSales;
        ASSERT_TRUE(static_cast<bool>(printCashSalesReports(company.session(), &output, true)));
    } else {
        ASSERT_TRUE(static_cast<bool>(printReceivablesReceiptReports(company.session(), &output, false)));
    }

    EXPECT_EQ(output.producedBy, c.reports);
    // Stops the test on a wrong count; with nothing delivered, the loop below would pass without
    // checking anything.
    ASSERT_EQ(output.delivered.size(), c.reports.size());
    for (const RecordingReportOutput::Delivered& delivered : output.delivered) {
        EXPECT_EQ(delivered.delivery.previewFile, "~CORAR.TXT") << delivered.delivery.jobName;
        for (const report::Page& page : delivered.pages.pages)
            for (const report::PlacedBand& band : page.bands)
                for (const report::PlacedItem& item : band.items) {
                    // Yields null for content that isn't text, which is then skipped. Searching
                    // for the prefix at position 0 only matches LIMITLINE1 to LIMITLINE12 alike.
                    const auto* run = std::get_if<report::TextRun>(&item.content);
                    if (run != nullptr && item.control.str().rfind("LIMITLINE", 0) == 0) {
                        EXPECT_EQ(run->text, "") << item.control;
                    }
                }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RCReportPreviewFileTest,
    ::testing::Values(RCFooterPrintCase{"SeparateReceipts", false, 1, {"PrintARRPost", "PrintARRGLPost"}},
                      RCFooterPrintCase{"CombinedReceipts", false, 0, {"PrintARReceiptPostingReports"}},
                      RCFooterPrintCase{"SeparateCashSales", true, 1, {"PrintCSPosting", "PrintCSGLPost"}},
                      RCFooterPrintCase{"CombinedCashSales", true, 0, {"PrintCashSalesPostingReports"}}),
    [](const ::testing::TestParamInfo<RCFooterPrintCase>& param) { return std::string(param.param.name); });

} // namespace rcreportfootertest
} // namespace corlane::cormisc::testing
