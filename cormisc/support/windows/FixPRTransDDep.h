#pragma once
// FixPRTransDDep, "Fix Payroll Transactions that Failed to Create an ACH Entry": the payroll
// transactions not marked paid, tagged one by one ("&Tag / Untag", the tag column, the space bar),
// all or none; a paid fiscal period (latest first) and a paid date (typed, or picked in "Select a
// Date") for the tagged transactions. "Proceed" does nothing yet: what the tagged transactions are
// to receive is not settled. The list keeps its own tags. It needs the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* FixPRTransDDepName = "FixPRTransDDep";

int FixPRTransDDep(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
