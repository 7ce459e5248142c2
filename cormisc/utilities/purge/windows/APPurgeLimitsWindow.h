#pragma once
// APPurgeLimits, the window "Accounts Payable Invoice Removal Program": limits by invoice date,
// vendor and fiscal period, each group enabled by its check box, the vendors' names and the
// periods' descriptions beside their entries, a calendar button beside each date and a picker
// button beside each vendor and period (F2 in the entry presses it); "Proceed" opens the removal
// window APPurgeProcedure on the limits, and the window stays open.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int APPurgeLimits(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
