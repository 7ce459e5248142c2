#pragma once
// Two columns of the AP invoice viewer's payment list that look beyond the payment row: the
// whole amount of the check the payment went out on, and the co-payee named on it.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What the check `checkNo` of the payment journal `journalNo` paid the vendor `vendorId` in
// all: every payment row of that check and journal whose invoice is on file and is the
// vendor's, its amount paid plus its retention paid. A blank check number (a payment only
// selected, not yet printed) is no check: 0. The payment and invoice buffers are left as they
// were.
Decimal fullCheckAmount(data::Session& session, const std::string& checkNo, std::int32_t journalNo,
                        std::int32_t vendorId);

// "(12) Lincoln Framing Contractors" for a co-payee on file; blank for none (0) or one not on
// file. The vendor buffer is left as it was.
std::string coPayeeText(data::Session& session, std::int32_t coPayee);

} // namespace corlane::cormisc
