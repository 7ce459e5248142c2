#pragma once
// The guard of the AP repairs that change payments: none may run while an invoice is selected
// for payment.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when no unposted payment row belongs to an invoice selected for payment ("R"); otherwise
// tells the user to deselect the invoices first and answers false. APINV and APINVPMT must be
// ready for use.
bool CheckSelectedForPayment(data::Session& session);

} // namespace corlane::cormisc
