#pragma once
// BUILDAPLIMITFOOTER: the footer lines of a payables report, from its APLIMITS row (menu path,
// title, periods, vendors and jobs as ranges or lists, the report's own choices and the
// user-defined-field conditions of the limit), or of the AP check register printed from a
// GLLIMITS row; handed back through RPTLIMITQ by the protocol of LimitFooterLines.h. A first
// entry that names neither "APLimits" nor "GLLimits" leaves the queue empty. It changes no table;
// it moves the LIMLIST, USERDEF and GLFISCAL buffers of the session.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

void BUILDAPLIMITFOOTER(data::Session& session);

} // namespace corlane::cormisc
