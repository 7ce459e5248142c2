#include "cormisc/postingreports/ReportFieldBoard.h"

#include <variant>

namespace corlane::cormisc {

namespace {

// The field a control shows: its name without a ":2", ":3" ... suffix.
std::string_view boardFieldOf(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == name.size())
        return name;
    for (std::size_t at = colon + 1; at < name.size(); ++at)
        if (name[at] < '0' || name[at] > '9')
            return name;
    return name.substr(0, colon);
}

} // namespace

void ReportFieldBoard::print(report::Report& page, std::string_view band) const
{
    for (report::ReportControl& control : page.band(band).controls()) {
        if (control.name().empty())
            continue;
        const auto found = values_.find(std::string(boardFieldOf(control.name())));
        if (found == values_.end())
            continue;
        if (const auto* text = std::get_if<std::string>(&found->second))
            control.setText(*text);
        else
            control.setValue(std::get<Decimal>(found->second));
    }
    page.print(band);
}

} // namespace corlane::cormisc
