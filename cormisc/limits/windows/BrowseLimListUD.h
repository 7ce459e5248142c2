#pragma once
// BrowseLimListUD: the user-defined-field conditions of one report limit for one kind, each shown
// as its field's caption, " = " and its filter value. A report limit window sets JOBFIELD to its
// limits table's name, DECIMALVARIABLE to the limit's id and REPORTFILTER to the kind
// ("APVendorUD" ...), and calls it; Add, Change and Delete run UpdateLimListUD, which alone writes
// LIMLIST. Opened for view (GLOBALREQUEST 6) it shows the conditions and changes nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseLimListUD(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
