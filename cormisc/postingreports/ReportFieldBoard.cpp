/*
 * Fills a band's controls with the values held by field name and prints the band. The pairing of
 * controls with values is built on first use and kept per band, so later prints only follow
 * pointers.
 */
#include "cormisc/postingreports/ReportFieldBoard.h"

#include <variant>

namespace corlane::cormisc {

namespace {

// The field a control shows: its name without a ":2", ":3" ... suffix.
std::string_view boardFieldOf(std::string_view name)
{
    // Only an all-digit suffix is cut: "CVL:Error:2" gives "CVL:Error", while "CVL:Error" and a
    // name ending in a colon stay whole.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == name.size())
        return name;
    for (std::size_t at = colon + 1; at < name.size(); ++at)
        if (name[at] < '0' || name[at] > '9')
            return name;
    return name.substr(0, colon);
}

} // namespace

const ReportFieldBoard::BandPlaces& ReportFieldBoard::placesOf(report::Report& page, std::string_view band)
{
    BandPlaces& places = bands_[std::string(band)];
    // The pairs point at controls of one report, so another report object makes them be built
    // anew.
    if (places.page == &page)
        return places;
    places.page = &page;
    places.controls.clear();
    for (report::ReportControl& control : page.band(band).controls()) {
        if (control.name().empty())
            continue;
        // Looking up a field not yet set creates its empty place, which a later set then fills.
        places.controls.emplace_back(&control, &values_[std::string(boardFieldOf(control.name()))]);
    }
    return places;
}

void ReportFieldBoard::print(report::Report& page, std::string_view band)
{
    for (const auto& [control, place] : placesOf(page, band).controls) {
        // A control whose field has no value keeps the content it already has.
        if (!place->has_value())
            continue;
        if (const auto* text = std::get_if<std::string>(&**place))
            control->setText(*text);
        else
            control->setValue(std::get<Decimal>(**place));
    }
    page.print(band);
}

} // namespace corlane::cormisc
