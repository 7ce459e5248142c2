// The receivables posting reports print their captions and headings whole: the report engine
// cuts a text at its control's width, so a caption narrower than its text prints "Trade Totals
// for th". Each fixed caption, and every text a heading control is given at run time, fits its
// control.

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintARInvoicePostingReports.h"
#include "cormisc/postingreports/ReceivablesJournalLayout.h"

#include "support/ControlsFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

const std::map<std::string, std::vector<std::string>>& arHeadingTexts()
{
    static const std::map<std::string, std::vector<std::string>> texts{
        {"INVNOLABELNORM", {"Invoice #"}},
        {"INVNOLABELPROG", {"Invoice #"}},
        {"REPORTTITLE",
         {"Receivables Trade Invoice Posted Journal", "Voided A/R Trade Invoice Posted Journal",
          "Progress Billing Posted Journal", "Voided Progress Billing Posted Journal",
          "General Ledger Summary of Receivables Posting"}},
    };
    return texts;
}

struct ARLayoutCase {
    const char* name;
    report::Report (*layout)();
};

class ARReportLayoutFitTest : public ::testing::TestWithParam<ARLayoutCase> {};

TEST_P(ARReportLayoutFitTest, CaptionsAndHeadingsFitTheirControls)
{
    report::Report page = GetParam().layout();
    EXPECT_GT(testsupport::expectTextsFitTheirControls(page, arHeadingTexts()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ARReportLayoutFitTest,
    ::testing::Values(
        ARLayoutCase{"PrintARIPost", receivablesJournalLayout},
        ARLayoutCase{"PrintARIGLPost", [] { return payablesGLSummaryLayout(PayablesGLSummaryKind::Receivables); }},
        ARLayoutCase{"PrintARInvoicePostingReports", arInvoicePostingReportsLayout}),
    [](const ::testing::TestParamInfo<ARLayoutCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
