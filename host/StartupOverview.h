#pragma once
// The company overview as the main program opens it: from its menu, and when the suite starts
// for a user whose row asks for it (USR:ShowOverviewAtStartup 1). The main program opens the
// whole company's overview.

#include <string_view>

namespace corlane::data {
class Session;
struct Globals;
} // namespace corlane::data

namespace corlane::host {

inline constexpr const char* StartupOverviewName = "Overview";

// Whether the signed-on user asked for the company overview at start-up; a user without a row
// did not.
bool opensOverviewAtStartup(data::Session& session);

// What the main program hands a procedure it opens from its menu: the company overview opens
// for the whole company.
void prepareMenuCall(data::Globals& globals, std::string_view name);

} // namespace corlane::host
