#pragma once
// Button 50 of the support toolbox: AP invoices without their payable account and AR invoices
// and receipts without their receivable account take the vendor's or customer's account, or
// else the company's control account.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Each vendor and customer is read once per run; the count told holds only the rows written.
// A descriptor per run.
RepairDescriptor invoiceAccountsRepair();

} // namespace corlane::cormisc
