// The receipt and cash-sale posting reports print their captions and headings whole: each fixed
// caption, and every title a report gives its heading at run time, fits its control.

#include "cormisc/postingreports/CashSalesJournalLayout.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"
#include "cormisc/postingreports/ReceiptsJournalLayout.h"

#include "support/ControlsFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Texts that are set at run time and so can't be read from the layout, keyed by the control that
// receives them. One map serves all six layouts, so titles of detail and summary reports stand
// together. A new run-time title is measured only once it is added here.
const std::map<std::string, std::vector<std::string>>& rcHeadingTexts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, std::vector<std::string>> texts{
        {"REPORTTITLE",
         {"Receipts Posting Detail", "General Ledger Summary of Receipts Posting", "Cash Sales Posting Detail",
          "General Ledger Summary of Cash Sales Posting"}},
        {"RCPTDISCRETSTRG", {"Discount:", "Retention:"}},
        {"MISCACCOUNT", {"J 1234567890"}},
    };
    return texts;
}

struct RCLayoutCase {
    const char* name;
    // A plain function pointer; the lambdas below fit because they capture nothing.
    report::Report (*layout)();
};

class RCReportLayoutFitTest : public ::testing::TestWithParam<RCLayoutCase> {};

TEST_P(RCReportLayoutFitTest, CaptionsAndHeadingsFitTheirControls)
{
    report::Report page = GetParam().layout();
    // The result must be above zero, so a layout in which nothing was measured can't pass.
    EXPECT_GT(testsupport::expectTextsFitTheirControls(page, rcHeadingTexts()), 0);
}

// Both ledger summaries come from one builder that takes the kind as an argument, so each is
// wrapped in a lambda to match the other layout functions.
INSTANTIATE_TEST_SUITE_P(
    Reports, RCReportLayoutFitTest,
    ::testing::Values(
        RCLayoutCase{"PrintARRPost", receiptsJournalLayout},
        RCLayoutCase{"PrintARRGLPost", [] { return payablesGLSummaryLayout(PayablesGLSummaryKind::Receipts); }},
        RCLayoutCase{"PrintARReceiptPostingReports", arReceiptPostingReportsLayout},
        RCLayoutCase{"PrintCSPosting", cashSalesJournalLayout},
        RCLayoutCase{"PrintCSGLPost", [] { return payablesGLSummaryLayout(PayablesGLSummaryKind::CashSales); }},
        RCLayoutCase{"PrintCashSalesPostingReports", cashSalesPostingReportsLayout}),
    [](const ::testing::TestParamInfo<RCLayoutCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
