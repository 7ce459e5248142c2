#pragma once
// What the invoice, customer and receipt viewers say about what they show: the void line, the
// line of a miscellaneous receipt, a receipt's open and net amounts, the stamp a reprinted
// invoice is handed with, and the owners their attachments and notes are kept for: an invoice
// ("ARInv" by its record id), a customer ("ARCust" by its id) and a receipt ("ARRcpt" by its
// number), with the caption a new attachment takes when it does not take its file's name, the
// words of the drop question and the titles of the notes lists.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Blank when the invoice is not part of a void; "This Invoice Voids a Prior Invoice (ref #N)."
// on the reversing invoice; "Invoice was Voided." with the reason on the voided one (50 at most).
std::string invoiceVoidLine(const data::ARINV::Record& invoice);
// The same for a receipt, by ARR:VoidID against the receipt's own number.
std::string receiptVoidLine(const data::ARRCPT::Record& receipt);
// Blank for a receipt applied to invoices; otherwise the account, job or job and cost code it was
// charged to.
std::string miscellaneousReceiptLine(const data::ARRCPT::Record& receipt);

struct ReceiptAmounts {
    Decimal reconciled;   // what its applications received, retention included
    Decimal open;         // the amount less the reconciled total and the refund
    bool showsCardFee = false;
    // While there is a card fee: the amount applied (the receipt's amount, the fee being
    // collected on top of it) and the total charged to the card, amount plus fee.
    Decimal cardNet;
    Decimal cardCharged;
};
ReceiptAmounts receiptAmounts(const data::ARRCPT::Record& receipt, const Decimal& reconciled);
// The reconciled total of the receipt's applications; 0 or the error code of a failed read.
int readReceiptReconciled(data::Session& session, std::int32_t receiptNumber, Decimal& reconciled);

// The reprint's stamp: the question to ask (none, PAST DUE or PAID) and the hand-over value, the
// invoice id with .1 for PAST DUE or .2 for PAID when the user answers yes.
enum class InvoiceStamp { None, PastDue, Paid };
InvoiceStamp invoiceStampAsked(const data::ARINV::Record& invoice, Date today);
// "This invoice is one day past due. ..." / "... 30 days ..." / "This invoice has been fully paid. ..."
std::string invoiceStampQuestion(const data::ARINV::Record& invoice, Date today);
std::string invoiceStampCaption(InvoiceStamp stamp);
Decimal invoiceReprintValue(std::uint32_t invoiceId, InvoiceStamp stamp, bool accepted);

// The draw request an invoice was made from, once its billing header is marked posted (the last
// such header of the job wins); 0 when there is none, or the invoice is not from a draw request.
int findInvoiceDrawRequest(data::Session& session, const data::ARINV::Record& invoice, std::int32_t& recordId);

// "Invoice #1042 to Customer (7) Acme" (no " #..." without a number).
AttachmentOwner invoiceAttachmentOwner(const data::ARINV::Record& invoice, const data::ARCUST::Record& customer);
// "Customer (7) Acme".
AttachmentOwner customerAttachmentOwner(const data::ARCUST::Record& customer);
// "Receipt from Customer (7) Acme".
AttachmentOwner receiptAttachmentOwner(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer);

// The send-to titles of the notes lists.
std::string invoiceNotesTitle(const data::ARINV::Record& invoice, const data::ARCUST::Record& customer);
// "Notes for Receipt 5001 from Customer (7) Acme".
std::string receiptNotesTitle(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer);
// REPORTFILTER for BrowseNote: the id in its first 15 characters, then "Notes for Customer (7) Acme".
std::string customerNotesFilter(const data::ARCUST::Record& customer);

} // namespace corlane::cormisc
