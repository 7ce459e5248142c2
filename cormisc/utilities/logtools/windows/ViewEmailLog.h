#pragma once
// ViewEmailLog ("Form EmailLog"): one EMAILLOG row, left in the buffer by the caller, in a plain
// form: read-only for a view request (6), edited and written on "&OK" for change (2) and insert
// (1). The answer is in GLOBALRESPONSE.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int ViewEmailLog(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
