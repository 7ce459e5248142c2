#pragma once
// Opening the AP invoice viewer from a payables list on the invoice of its highlighted row.

#include <cstdint>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// Opens OVViewAPInv to change invoice `invoiceId`. A list opened only to view (`request` is
// the view request) answers Cancel instead, and an invoice no longer on file opens nothing; true
// when the viewer was opened, so that the list reads its rows again.
bool openPayablesInvoice(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, std::uint8_t request, std::uint32_t invoiceId);

} // namespace corlane::cormisc
