#pragma once
// DisplayMap: the window "Select a Map Option", which shows the address of a vendor, customer,
// employee, job, contact or the company on the web map service, or the route from the company
// to it. The caller puts the entity's record in its table's buffer and its kind in JOBFIELD
// ("Vendor", "Customer", "Job" ...; the addresses' rules are in MapAddress.h). The map kind
// ("Street Map" or "Satellite View") is kept in CNSetup.ini under "Map Type", the service under
// "Map Host"; a service that is not an http or https address is refused and nothing opens.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* DisplayMapName = "DisplayMap";

void DisplayMap(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
