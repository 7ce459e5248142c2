#pragma once
// UpdatePhone: the form of one additional phone number (a PHONE row) of a vendor, customer or
// employee, on the same request protocol as UpdateContact. The number is normalised when it is
// left; OK with type, number and extension all blank saves nothing and shows no message, but
// puts the cursor into the type.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* UpdatePhoneName = "UpdatePhone";

void UpdatePhone(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
