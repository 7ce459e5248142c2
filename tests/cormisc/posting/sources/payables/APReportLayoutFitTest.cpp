// The payables posting reports print their captions, prompts and headings whole: the report
// engine cuts a text at its control's width, so a prompt control narrower than its text prints
// "Retention R" for "Retention Reconciled". Each fixed caption, and every text a prompt control
// is given at run time, fits its control.

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintAPCheckPostingReports.h"
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"
#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"
#include "cormisc/postingreports/PayablesJournalLayout.h"
#include "cormisc/postingreports/PrintJCPost.h"

#include "support/ControlsFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// The texts the reports put into their prompt and heading controls.
const std::map<std::string, std::vector<std::string>>& promptTexts()
{
    static const std::map<std::string, std::vector<std::string>> texts{
        {"DATEPROMPT", {"Due Date:", "Paid Date:"}},
        {"LOC:PAYABLEACCOUNTPROMPT", {"SP Account:", "AP Account:"}},
        {"LOC:EXTRAPROMPT", {"Remit to:", "Hold Status:"}},
        {"JOBHEADING", {"Job/Cost Code", "Job/Account"}},
        {"QUANTITYPROMPT", {"Quantity"}},
        {"GROSSPROMPT", {"Gross"}},
        {"TAXRECONCILEPROMPT", {"Retention Reconciled", "GST      PST", "Tax"}},
        {"SHIPPINGPROMPT", {"Shipping"}},
        {"USETAXPROMPT", {"Use Tax "}},
        {"NETPROMPT", {"Net"}},
        {"SUBOVERSTRING", {"Backcharge"}},
        {"OPENRETMESSAGE", {"Open"}},
        {"TYPEFLAG", {"Subcontractor", "Trade"}},
        {"DUEDAYS", {"-59 DAYS", "-23 MOS", "-999 YRS"}},
        {"DISCOUNTDAYS", {"-59 DAYS", "-23 MOS", "-999 YRS"}},
    };
    return texts;
}

struct APLayoutCase {
    const char* name;
    report::Report (*layout)();
};

class APReportLayoutFitTest : public ::testing::TestWithParam<APLayoutCase> {};

TEST_P(APReportLayoutFitTest, CaptionsAndPromptsFitTheirControls)
{
    report::Report page = GetParam().layout();
    EXPECT_GT(testsupport::expectTextsFitTheirControls(page, promptTexts()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, APReportLayoutFitTest,
    ::testing::Values(
        APLayoutCase{"PrintAPGLPosting", [] { return payablesGLSummaryLayout(PayablesGLSummaryKind::Invoices); }},
        APLayoutCase{"PrintAPCkGLPosting", [] { return payablesGLSummaryLayout(PayablesGLSummaryKind::Checks); }},
        APLayoutCase{"PrintAPPost", [] { return payablesJournalLayout(PayablesJournalKind::Detailed); }},
        APLayoutCase{"PrintAPPostSaved", [] { return payablesJournalLayout(PayablesJournalKind::Compact); }},
        APLayoutCase{"PrintJCPost", costDistributionLayout},
        APLayoutCase{"PrintAPCkRegisterPost", apCheckRegisterLayout},
        APLayoutCase{"PrintAPCheckPostingReports", apCheckPostingReportsLayout},
        APLayoutCase{"PrintAPInvoicePostingReports", apInvoicePostingReportsLayout}),
    [](const ::testing::TestParamInfo<APLayoutCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
