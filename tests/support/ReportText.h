#pragma once
// The text of a report's pages as the report tests read them: page by page, one line per band
// placed, its name and the texts its controls laid out in layout order. Posting cases compare it
// with their expected report.

#include "framework/report/PageModel.h"

#include <string>

namespace corlane::testsupport {

inline std::string reportText(const report::PageModel& pages)
{
    std::string text;
    for (const report::Page& page : pages.pages) {
        text += "--- page " + std::to_string(page.number) + "\n";
        for (const report::PlacedBand& band : page.bands) {
            text += band.name;
            for (const std::string& item : band.texts())
                text += " | " + item;
            text += "\n";
        }
    }
    return text;
}

} // namespace corlane::testsupport
