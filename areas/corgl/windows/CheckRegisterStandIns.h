#pragma once
// What the cash windows call of the general-ledger library: BROWSECHECKREGISTER, the register of
// the account named in the first 12 characters of REPORTFILTER (its ledger lines with their check
// numbers, newest first), and VIEWCHECKINFO, the check behind the ledger line in the GLTRANS
// buffer (every line of that check number on the line's account).

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::areas {

inline constexpr const char* BrowseCheckRegisterProcedure = "BROWSECHECKREGISTER";
inline constexpr const char* ViewCheckInfoProcedure = "VIEWCHECKINFO";

void BROWSECHECKREGISTER(data::Session& session, fw::WindowEnvironment& environment);
void VIEWCHECKINFO(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::areas
