#pragma once
// Saving what the user corrected in the AR invoice viewer: the invoice number, invoice date, due
// date and description, each only when the user changed it, and the attachments flag when it
// changed; refused when another station changed one of those columns since the viewer read the
// invoice (a receipt posted meanwhile keeps what it wrote), when the customer already has an
// invoice of the new number, or when the invoice date is 0. One transaction; nothing is written
// when a step fails.

#include "cordata/tables/ARINV.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class ReceivableCorrection { Saved, Unchanged, Refused, Failed };

ReceivableCorrection saveReceivableInvoiceCorrections(data::Session& session, const data::ARINV::Record& loaded,
                                                      const data::ARINV::Record& edited, std::uint8_t attachments);

} // namespace corlane::cormisc
