#pragma once
// Whether a report layout prints its texts whole. The report engine cuts a text at its control's
// width, so a caption narrower than its text prints only its start. Every fixed caption of the
// layout, and every text that `runTimeTexts` lists for a named string control, is expected to fit
// its control; a text that does not is reported with the control's name and width.

#include "framework/report/Report.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextFit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::testsupport {

// Answers how many texts were checked.
inline int expectTextsFitTheirControls(report::Report& page,
                                       const std::map<std::string, std::vector<std::string>>& runTimeTexts)
{
    int checked = 0;
    for (const report::ReportControl* control : page.layout().controls()) {
        if (control->kind() != report::ControlKind::String)
            continue;
        std::vector<std::string> texts;
        if (control->name().empty()) {
            texts.push_back(control->displayText());
        } else if (const auto found = runTimeTexts.find(control->name()); found != runTimeTexts.end()) {
            for (const std::string& text : found->second) {
                report::ReportControl probe = *control;
                probe.setText(text);
                texts.push_back(probe.displayText());
            }
        }
        const QFont font = report::reportFont(control->font());
        for (const std::string& text : texts) {
            ++checked;
            EXPECT_EQ(report::fitToWidth(text, font, control->rect().width), text)
                << (control->name().empty() ? "a caption" : control->name()) << " cuts \"" << text << "\" in "
                << control->rect().width;
        }
    }
    return checked;
}

} // namespace corlane::testsupport
