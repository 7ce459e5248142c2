#pragma once
// Payment holds on AP invoices: one invoice held with a reason or released, or a vendor's
// invoices held or released together, either those its overdue list shows or all its open ones
// with the vendor's own flag for its future invoices. A vendor-wide change is one transaction:
// when one write fails, nothing of it stays and the message names the invoice.

#include "cordata/tables/APINV.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The answer of the hold window for one call: whether "Place Hold" was pressed, and the reason
// typed (blank allowed).
struct HoldAnswer {
    bool confirmed = false;
    std::string reason;
};

enum class HoldOutcome { Written, Unchanged, Failed };

// Holds the invoice when it is not held yet and `ask` confirms, with the reason given.
HoldOutcome holdInvoice(data::Session& session, std::uint32_t invoiceId, const std::function<HoldAnswer()>& ask);
// Releases the invoice when it is held; the reason stays.
HoldOutcome releaseInvoice(data::Session& session, std::uint32_t invoiceId);

enum class VendorHoldScope { Listed, All };

// Holds (`hold`) or releases the vendor's invoices: with Listed those `listed` answers true for,
// with All every open one, whatever its due date, posting or void, and then the vendor's flag.
HoldOutcome changeVendorHolds(data::Session& session, std::uint32_t vendorId, VendorHoldScope scope, bool hold,
                              const std::function<bool(const data::APINV::Record&)>& listed);

// The hold and release questions: 1 "&Listed", 2 "&All", 0 any other answer.
int askVendorHoldScope(data::Session& session, bool hold);

} // namespace corlane::cormisc
