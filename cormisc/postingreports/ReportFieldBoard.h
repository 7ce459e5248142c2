#pragma once
// The values a report's bands show, held by control name. A report whose bands repeat the same
// field in many places (an invoice's particulars on each of six line bands) sets each value once
// and prints a band with the values it shows: every named control of that band takes the value
// of its name, if the board holds one. The report's names are unique, so the second and later
// controls of a field carry a ":2", ":3" ... suffix, which the board reads past.

#include "framework/report/Report.h"
#include "runtime/Decimal.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace corlane::cormisc {

class ReportFieldBoard {
public:
    void setText(const std::string& name, std::string text) { values_[name] = std::move(text); }
    void setValue(const std::string& name, const Decimal& value) { values_[name] = value; }

    // Fills the band's controls from the board and prints it.
    void print(report::Report& page, std::string_view band) const;

private:
    std::unordered_map<std::string, report::ControlValue> values_;
};

} // namespace corlane::cormisc
