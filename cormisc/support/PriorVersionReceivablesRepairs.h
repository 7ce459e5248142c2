#pragma once
// The accounts-receivable repairs of the older support toolbox.

#include "cormisc/support/InvoiceLineComparison.h"
#include "cormisc/support/RepairDescriptor.h"

#include <memory>

namespace corlane::cormisc {

// Button 6: an invoice without a receipt reference loses its old received values.
const RepairDescriptor& priorClearOldReceivedValuesRepair();
// Button 7: every invoice's pay status from its open amount and open retention, each taken as a
// whole number with the fraction dropped: "O" when either is not 0, else "P".
const RepairDescriptor& priorPayStatusRepair();
// Button 8: the invoices with a reconciled amount but no receipt link, into `rows` (invoice,
// customer, invoice amount, reconciled amount) in stored order. Writes nothing and ends without
// a message of its own: the caller lists them or says none were found.
RepairDescriptor priorMissingReceiptLinksCheck(std::shared_ptr<BadInvoiceRows> rows);
// Button 9: a link without a fiscal period takes the period its receipt was posted in.
const RepairDescriptor& priorLinkFiscalPeriodRepair();
// Button 15: the invoices, then the receipts, of customers that no longer exist are deleted,
// each with its invoice-receipt links.
const RepairDescriptor& priorOrphanReceivablesRepair();
// Button 18: every link takes its invoice's job id.
const RepairDescriptor& priorLinkJobRepair();

} // namespace corlane::cormisc
