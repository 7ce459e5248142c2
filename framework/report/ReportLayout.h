#pragma once
// The layout of a report: its page, its body (the area the printed bands fill), its bands with
// their controls, and the print settings a printer takes from it. A report declares its layout
// once through ReportBuilder; the report's code then changes controls by name at run time.

#include "framework/report/ReportBand.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corlane::report {

class ReportLayout {
public:
    PageFormat format;
    Rect body{500, 500, 7500, 10000}; // where the printed bands go, on the page
    std::string jobName;              // the print job's name
    int copies = 1;
    bool collate = false;

    std::vector<ReportBand>& bands() { return bands_; }
    const std::vector<ReportBand>& bands() const { return bands_; }

    // Names are unique across the report: adding a band, or a control to a band, with a name
    // already in use throws std::invalid_argument.
    ReportBand& addBand(ReportBand band);
    ReportControl& addControl(ReportBand& band, ReportControl control);

    // nullptr when there is none of that name (or kind).
    ReportBand* findBand(std::string_view name);
    ReportBand* findBand(BandKind kind); // the page header, page footer or form
    ReportControl* findControl(std::string_view name);

    // Every control, in the order the layout declares them.
    std::vector<ReportControl*> controls();

private:
    // Where a control of that name was last found: a report's code finds its controls by name
    // line after line, some of them in bands that lack them. A place is used only while the
    // control there still has the name; a name not found, only while the layout has as many
    // bands and controls as when it was not found.
    struct ControlPlace {
        bool found = false;
        std::size_t band = 0;    // not found: the count of bands then
        std::size_t control = 0; // not found: the count of controls then
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using ControlPlaces = std::unordered_map<std::string, ControlPlace, NameHash, std::equal_to<>>;

    std::size_t controlCount() const;

    std::vector<ReportBand> bands_;
    ControlPlaces controlPlaces_;
};

} // namespace corlane::report
