#pragma once
// The posting reports that close a receipt run or a receipt void: the invoice reports first when
// the run posted invoices, then the receipts journal and its general-ledger summary apart
// (SEPARATEPOSTINGREPORTS), or the combined receipt report. A report that fails to write its
// PDF is shown to the user, and the run goes on to its end either way.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"

namespace corlane::cormisc {

// `paid`: the figures of the invoices the run paid, as it last wrote them.
void printReceiptRunReports(PostingRun& run, RunControl& control, bool postedInvoices,
                            const ReceiptInvoicesPaid* paid = nullptr);

} // namespace corlane::cormisc
