#pragma once
// Saving the corrections typed into the AP invoice viewer: only the columns the user changed and
// the attachments flag are written, and only when no other station changed those columns since
// the viewer read the invoice (a check run's payments, posted meanwhile, stay as they are). A
// changed invoice number leaves a note on the invoice and, while user activity is logged, a row
// in the activity log, in the same transaction as the save.

#include "cordata/tables/APINV.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* InvoiceActivityArea = "Posted AP Invoice Overview";

struct InvoiceNumberNote {
    std::string heading;  // "Changed Invoice No.", "Added Invoice No." or "Removed Invoice No."
    std::string note;     // "Invoice Number was changed from A1 to B2."
    std::string activity; // the activity log's text, with the invoice's reference and vendor
};

// The note of a changed invoice number; none when the 30 characters are the same.
std::optional<InvoiceNumberNote> invoiceNumberNote(const std::string& loaded, const std::string& now,
                                                   std::uint32_t invoiceId, std::uint32_t vendorId);

enum class CorrectionOutcome { Saved, Refused, Failed };

// Writes what `edited` changed against `loaded` (the invoice as the viewer read it) into the
// stored row, with `attachments` as the attachments flag. Refused, with a message, when another
// station changed one of those columns since; Failed when a write failed, nothing then kept.
CorrectionOutcome saveInvoiceCorrections(data::Session& session, const data::APINV::Record& loaded,
                                         const data::APINV::Record& edited, std::uint8_t attachments);

} // namespace corlane::cormisc
