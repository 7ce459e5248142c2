#pragma once
// The demonstration's posting log files: the report PDF of each posting and abandoned posting of
// host/demo/POSTLOG.logtools.rows in its "PLG" archive, and the automatic backup of the unposted
// AP invoice batches ("APInvBBak.tps", "APDetBBak.tps") that the batch recovery restores.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Answers 0 or the error code, with its text in the session.
int fillDemoPostingLog(data::Session& session);

} // namespace corlane::host
