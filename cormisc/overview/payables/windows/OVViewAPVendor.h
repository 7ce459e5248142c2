#pragma once
// "Vendor Information": one vendor's address, aging figures (total balance, current and five
// past-due buckets), type and terms, and its open posted invoices; "&Close" in change mode writes
// the vendor's attachments flag alone.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVViewAPVendorName = "OVViewAPVendor";

void OVViewAPVendor(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
