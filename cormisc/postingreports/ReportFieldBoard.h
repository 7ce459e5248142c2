#pragma once
// The values a report's bands show, held by control name. A report whose bands repeat the same
// field in many places (an invoice's particulars on each of six line bands) sets each value once
// and prints a band with the values it shows: every named control of that band takes the value
// of its name, if the board holds one. The report's names are unique, so the second and later
// controls of a field carry a ":2", ":3" ... suffix, which the board reads past.
//
// The first print of a band pairs each of its named controls with the board's place for that
// field, once for the report: a report prints the same bands thousands of times. A place holds
// no value until the field is set, and then always the value set last.

#include "framework/report/Report.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corlane::cormisc {

class ReportFieldBoard {
    using Place = std::optional<report::ControlValue>;

public:
    // A field's place on the board, for a report that sets the field for every row it prints
    // without looking its name up each time. Valid as long as the board.
    class Field {
    public:
        Field() = default;

    private:
        friend class ReportFieldBoard;
        explicit Field(Place* place) : place_(place) {}
        Place* place_ = nullptr;
    };

    void setText(const std::string& name, std::string text) { values_[name] = std::move(text); }
    void setValue(const std::string& name, const Decimal& value) { values_[name] = value; }
    Field field(const std::string& name) { return Field(&values_[name]); }
    void setText(Field field, std::string text) { *field.place_ = std::move(text); }
    void setValue(Field field, const Decimal& value) { *field.place_ = value; }

    // Fills the band's controls from the board and prints it.
    void print(report::Report& page, std::string_view band);

private:
    // A band's named controls with the places of their fields, as paired for one page.
    struct BandPlaces {
        const report::Report* page = nullptr;
        std::vector<std::pair<report::ReportControl*, const Place*>> controls;
    };

    const BandPlaces& placesOf(report::Report& page, std::string_view band);

    // The places are nodes of the map, so a place paired with a control stays where it is
    // whatever fields are added later.
    std::unordered_map<std::string, Place> values_;
    std::unordered_map<std::string, BandPlaces> bands_;
};

} // namespace corlane::cormisc
