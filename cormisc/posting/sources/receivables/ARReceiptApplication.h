#pragma once
// The application of one receipt to the invoices it pays (the receipt in the ARRCPT buffer, not
// a miscellaneous one; its customer's row read by updateReceiptCustomer):
//
//   1  prepaid amounts: each invoice the receipt pays that still carries a prepaid amount has it
//      turned into a generated invoice of the negative amount, posted at once by ARInvoicePost
//      and ARInvFinal (whose totals are emptied afterwards, so each generated invoice reaches
//      the ledger once); the invoice's application grows by the prepaid amount and the
//      generated invoice gets an application of its own
//   2  each application (ARINVREC) paid on its invoice: split into taxes, charges and amount
//      (ReceiptApplicationSplit.h), reconciled, in-batch and pay-status figures, payment fields;
//      gathered per job, A/R account and receipt in ProgBillJob, and per A/R account in the
//      A/R account queue. An application whose invoice cannot be read is logged and left out:
//      no invoice row is written from what the buffer held, and its amount stays unapplied.
//   3  a receipt without applications: its amount per job in ProgBillJob, or without a job
//      unapplied on its A/R account
//   4  per ProgBillJob row: the job's received and retained figures, the A/R receipt line and
//      the retention line (ProgBillJob is emptied afterwards)

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

class RunControl;

void applyReceipt(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, RunControl* control);

// Before the first receipt of a run: the invoices carrying a prepaid amount, into
// receipt.prepaidInvoices (left empty when they cannot be read; step 1 then reads every invoice).
void findPrepaidInvoices(PostingRun& run, ReceiptWork& receipt);

// Step 1 alone: answers nothing; the generated invoices are posted and their application rows
// written.
void convertPrepaidAmounts(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, RunControl* control);

} // namespace corlane::cormisc
