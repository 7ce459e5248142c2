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

#include "framework/report/ReportFonts.h"
#include "framework/report/TextFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// The texts the reports put into their prompt and heading controls.
const std::map<std::string, std::vector<std::string>>& promptTexts()
{
    // Keyed by the control's exact name. A text that a report starts giving one of these controls
    // has to be added here, since the test tries only the listed ones.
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

// One report layout to check. The layout is a plain function pointer, so a case takes either a
// function without parameters or a lambda that captures nothing.
struct APLayoutCase {
    const char* name;
    report::Report (*layout)();
};

class APReportLayoutFitTest : public ::testing::TestWithParam<APLayoutCase> {};

TEST_P(APReportLayoutFitTest, CaptionsAndPromptsFitTheirControls)
{
    report::Report page = GetParam().layout();
    // Counts texts, not controls: a TAXRECONCILEPROMPT control adds three, an unnamed caption one.
    int checked = 0;
    for (const report::ReportControl* control : page.layout().controls()) {
        if (control->kind() != report::ControlKind::String)
            continue;
        std::vector<std::string> texts;
        // A control without a name is checked with the text it already carries, a named one with
        // its texts from the table. A named control missing from the table adds no texts and is
        // passed over.
        if (control->name().empty()) {
            texts.push_back(control->displayText());
        } else if (const auto found = promptTexts().find(control->name()); found != promptTexts().end()) {
            for (const std::string& text : found->second) {
                // Each text goes into a fresh copy, so the layout's own control keeps its text.
                // Reading it back through displayText compares what the control would show, not
                // the raw string.
                report::ReportControl probe = *control;
                probe.setText(text);
                texts.push_back(probe.displayText());
            }
        }
        const QFont font = report::reportFont(control->font());
        for (const std::string& text : texts) {
            ++checked;
            // A text that fits comes back unchanged, so any difference means it was cut. EXPECT
            // lets the loop go on, and one run names every text that is too wide.
            EXPECT_EQ(report::fitToWidth(text, font, control->rect().width), text)
                << (control->name().empty() ? "a caption" : control->name()) << " cuts \"" << text << "\" in "
                << control->rect().width;
        }
    }
    // Without this, a layout that yields no texts would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

// The layouts that take a kind are wrapped in lambdas to match the pointer type. The last argument
// names each test after its case, as in
// Reports/APReportLayoutFitTest.CaptionsAndPromptsFitTheirControls/PrintAPPost, so case names must
// be unique and hold only letters, digits or underscores.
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
