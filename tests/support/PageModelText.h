#pragma once
// Readers of a report's page model for the report tests: the text a control laid out, the bands
// of one name over every page, a control's column down those bands, and the body bands in order.

#include "framework/report/PageModel.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace corlane::testsupport {

// The text a control laid out in the band; blank when it printed nothing.
inline std::string cellText(const report::PlacedBand& band, const char* control)
{
    const report::PlacedItem* item = band.item(control);
    if (item == nullptr)
        return {};
    const auto* run = std::get_if<report::TextRun>(&item->content);
    return run != nullptr ? run->text : std::string();
}

// The bands of that name on every page, in order.
inline std::vector<const report::PlacedBand*> bandsNamed(const report::PageModel& pages, const char* name)
{
    std::vector<const report::PlacedBand*> found;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand* band : page.bandsNamed(name))
            found.push_back(band);
    return found;
}

// What one control printed in each band of that name, in order.
inline std::vector<std::string> columnText(const report::PageModel& pages, const char* band, const char* control)
{
    std::vector<std::string> column;
    for (const report::PlacedBand* placed : bandsNamed(pages, band))
        column.push_back(cellText(*placed, control));
    return column;
}

// The names of the body bands of every page in order (no page header or footer).
inline std::vector<std::string> bodyBandNames(const report::PageModel& pages)
{
    std::vector<std::string> names;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& band : page.bands)
            if (band.kind != report::BandKind::PageHeader && band.kind != report::BandKind::PageFooter)
                names.push_back(band.name);
    return names;
}

// Whether the page's HEADER band shows that text in one of its controls.
inline bool headerShows(const report::Page& page, const std::string& text)
{
    const std::vector<std::string> texts = page.bandsNamed("HEADER").front()->texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace corlane::testsupport
