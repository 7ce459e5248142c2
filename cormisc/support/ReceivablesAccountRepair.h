#pragma once
// Button 31 of the support toolbox: the AR account of posted invoices, receipts and customers
// taken back from the ledger lines their postings wrote.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// For each customer: each posted invoice takes the account of its journal's receivables line,
// the customer the account of its last such invoice, each receipt the account of its journal's
// receipts line.
const RepairDescriptor& retrieveReceivablesAccountsRepair();

} // namespace corlane::cormisc
