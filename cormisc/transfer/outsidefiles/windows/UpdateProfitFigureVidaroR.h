#pragma once
// "Changing Profit Value for Upload": the job of an upload entry with its figures, and its
// profit to date, which the user may change or reset to billed less costs. OK writes the
// buffer back into the entry; Cancel leaves the entry as it was.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct UploadJobEntry;

// Works on a copy of `entry` and stores it into `entry` on OK.
void UpdateProfitFigureVidaroR(data::Session& session, fw::WindowEnvironment& environment, UploadJobEntry& entry);

} // namespace corlane::cormisc
