/*
 * Works out an invoice's open amount.
 */
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"

namespace corlane::cormisc {

ReceiptInvoiceFigures receiptInvoiceFigures(const data::ARINV::Record& invoice)
{
    ReceiptInvoiceFigures figures;
    Decimal total = invoice.Amount;
    if (invoice.Type == 2)
        total = total + invoice.Tax1 + invoice.Tax2 + invoice.Tax3 + invoice.Tax4 + invoice.Tax5;
    figures.invoiceNo = invoice.InvoiceNo.str();
    figures.jobId = invoice.JobID.str();
    // For example, amount 1000, taxes 50, reconciled 400 and discount 10 leave 640 for type 2, but
    // 590 for other types.
    figures.remaining = (total - invoice.AmountReconciled - invoice.DiscountReconciled).roundedTo(2);
    return figures;
}

} // namespace corlane::cormisc
