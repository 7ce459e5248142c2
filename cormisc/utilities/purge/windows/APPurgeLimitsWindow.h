#pragma once
// APPurgeLimits, the window "Accounts Payable Invoice Removal Program": limits by invoice date,
// vendor and fiscal period, each group enabled by its check box, the vendors' names and the
// periods' descriptions beside their entries; "Proceed" removes the fully paid invoices within
// the limits (asking to keep or undo the removal) and the window stays open.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int APPurgeLimits(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
