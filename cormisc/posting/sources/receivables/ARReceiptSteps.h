#pragma once
// The steps of one receipt of the AR receipt posting, with the receipt in the ARRCPT buffer and
// the receipt in hand named in ReceiptWork (PostedReceiptNumber, BatchReceiptNumber). Each logs
// its own failures, ending the message with the receipt suffix ("5 (2)": the posted number and
// the number in its batch), and the run goes on.
//
//   fileReceiptAuthorisations  the card authorisations entered with the batch receipt become
//                              posted rows of this receipt; a batch row goes once it is filed
//   updateReceiptCustomer      the customer's last payment and (not for a miscellaneous receipt)
//                              balance; sets the customer its lines carry
//   writeHeldCustomer          the customer row those changes are held in, written
//   writeInstantCheck          a refund becomes an "Instant Check" entry of two lines in the
//                              general-ledger batch the receipt names, to be posted there
//   postMiscReceipt            a miscellaneous receipt credited to its own account, or to its
//                              job (and cost code)
//   applyReceipt               any other receipt applied to its invoices (ARReceiptApplication.h)
//   writeReceiptSummaryLines   after the last receipt: per A/R account the charges received and
//                              the part applied to no invoice, then the discounts, refunds and
//                              card fees of the run

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <string>

namespace corlane::cormisc {

// "5 (2)": the receipt's posted number and its number in the batch.
std::string receiptSuffix(const ReceiptWork& receipt);

void fileReceiptAuthorisations(PostingRun& run, const ReceiptWork& receipt);
void updateReceiptCustomer(PostingRun& run, ReceiptWork& receipt);
// Writes the customer row the receipts changed (ReceiptWork::heldCustomer), when one is held; the
// ARCUST buffer then holds it. Called before any other step reads or writes a customer row.
void writeHeldCustomer(PostingRun& run, ReceiptWork& receipt);
void writeInstantCheck(PostingRun& run, const ReceiptWork& receipt);
void postMiscReceipt(PostingRun& run, ReceiptWork& receipt);
void writeReceiptSummaryLines(PostingRun& run, const ReceiptWork& receipt, Date effectiveDate);

// A job's received figures: `received` and `taxReceived` added to JCH:Received and
// JCH:TaxReceived, `retained` taken from JCH:Retained. CheckJob has logged a missing or closed
// job; a job that cannot be read is left alone, and a failed write is logged as "JCHeader Write
// Error" + code + `failure`.
void addJobReceived(PostingRun& run, const FixedText& job, const Decimal& received, const Decimal& taxReceived,
                    const Decimal& retained, std::string_view failure, std::string_view tag);

} // namespace corlane::cormisc
