#pragma once
// ReadabilityBars: the dialog "Report Readability Bars", in which the user picks the colour of a
// report limit's readability bars. The caller puts the limit's colour in DECIMALVARIABLE and
// calls; after OK the chosen colour stands there (-1: no bars). Closed any other way, the dialog
// leaves DECIMALVARIABLE as it was. "Define" picks the "Other" colour in the colour dialog
// without changing the selected option.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* ReadabilityBarsName = "ReadabilityBars";

void ReadabilityBars(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
