#pragma once
// "Receipts": every receipt applied to an invoice of the job in JOBFIELD, one row per receipt
// with what it applied to the job, its header click sort marking the sorted column.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* OVBrowseARRcptByJobName = "OVBrowseARRcptByJob";

void OVBrowseARRcptByJob(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
