// The receivables posting reports print their captions and headings whole: the report engine
// cuts a text at its control's width, so a caption narrower than its text prints "Trade Totals
// for th". Each fixed caption, and every text a heading control is given at run time, fits its
// control.

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintARInvoicePostingReports.h"
#include "cormisc/postingreports/ReceivablesJournalLayout.h"

#include "framework/report/ReportFonts.h"
#include "framework/report/TextFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Measures the texts of three report layouts against the width of the control that prints them.
// Unnamed string controls carry their caption in the layout; named ones get their text at run
// time, so the map here lists what each may be given, under the control's name. The test lays out
// each report, collects both kinds of text and puts them through the engine's own fitting. A new
// run-time heading has to be added to the map, or it goes unmeasured.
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
    // The report is kept in a local variable because the controls looped over belong to its
    // layout.
    report::Report page = GetParam().layout();
    int checked = 0;
    for (const report::ReportControl* control : page.layout().controls()) {
        if (control->kind() != report::ControlKind::String)
            continue;
        std::vector<std::string> texts;
        if (control->name().empty()) {
            texts.push_back(control->displayText());
        } else if (const auto found = arHeadingTexts().find(control->name()); found != arHeadingTexts().end()) {
            // A heading with several possible texts is tried with each of them, so the control
            // must be wide enough for the longest.
            for (const std::string& text : found->second) {
                // The text is set on a copy, which leaves the layout as it is and still gives the
                // text as this control would display it.
                report::ReportControl probe = *control;
                probe.setText(text);
                texts.push_back(probe.displayText());
            }
        }
        const QFont font = report::reportFont(control->font());
        for (const std::string& text : texts) {
            ++checked;
            // The fitting returns the text unchanged when it fits, so any difference means that
            // the end was cut off.
            EXPECT_EQ(report::fitToWidth(text, font, control->rect().width), text)
                << (control->name().empty() ? "a caption" : control->name()) << " cuts \"" << text << "\" in "
                << control->rect().width;
        }
    }
    // Without this a layout with no matching control would pass with nothing measured.
    EXPECT_GT(checked, 0);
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
