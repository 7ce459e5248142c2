/*
 * Turns invoice, receipt and customer records into the sentences, amounts, captions and titles the
 * viewers show. Most of the functions work only on the records handed to them;
 * readReceiptReconciled and findInvoiceDrawRequest read tables, and return 0 or an error code with
 * the result in a reference parameter. The total that readReceiptReconciled gives is the figure
 * receiptAmounts expects. For a reprint, invoiceStampAsked picks the stamp, invoiceStampQuestion
 * and invoiceStampCaption put it into words, and invoiceReprintValue packs the invoice id and the
 * answer into one number.
 */
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/JCBILLHD.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string invoiceVoidLine(const data::ARINV::Record& invoice)
{
    // The invoice and its reversing copy point at each other through VoidLinkID.
    const std::int64_t paired = invoice.VoidLinkID;
    if (invoice.Voided == 0 && paired == 0)
        return {};
    // The ids tell the two sides of a pair apart, as the reversing copy has the higher one.
    // Invoice 120 linked to 100 voids a prior invoice, while invoice 100 linked to 120 is the
    // voided one. An invoice marked voided without a link also goes on to the voided text.
    if (paired != 0 && paired < static_cast<std::int64_t>(invoice.InvoiceID))
        return "This Invoice Voids a Prior Invoice (ref #" + std::to_string(paired) + ").";
    std::string line = "Invoice was Voided.";
    if (!clip(invoice.VOIDREASON.str()).empty())
        line += " Reason: " + clip(invoice.VOIDREASON.str());
    // The fixed words take 28 characters, which leaves 22 for the reason. The sentence for the
    // reversing invoice returns earlier and is not cut.
    return clip(sub(line, 1, 50));
}

std::string receiptVoidLine(const data::ARRCPT::Record& receipt)
{
    // Unlike the invoice line, this one has no separate voided flag to look at: the link alone
    // decides whether the receipt is part of a void.
    if (receipt.VoidID == 0)
        return {};
    if (static_cast<std::int64_t>(receipt.VoidID) < receipt.ReceiptNumber)
        return "This Receipt Voids a Prior Receipt (reference #" + std::to_string(receipt.VoidID) + ").";
    std::string line = "This Receipt was Voided.";
    if (!clip(receipt.VoidReason.str()).empty())
        line += " Reason: " + clip(receipt.VoidReason.str());
    // The opening words are longer than on an invoice, so only 17 characters of the reason fit.
    return clip(sub(line, 1, 50));
}

std::string miscellaneousReceiptLine(const data::ARRCPT::Record& receipt)
{
    if (receipt.MiscReceipt == 0)
        return {};
    const std::string job = clip(receipt.JobID.str());
    // The job is tested before the cost code, so a cost code without a job is ignored and the
    // credit account is named.
    if (job.empty())
        return "Miscellaneous Receipt Charged to GL Account " + clip(receipt.CreditAccount.str()) + ".";
    const std::string costCode = clip(receipt.CostCode.str());
    if (costCode.empty())
        return "Miscellaneous Receipt Charged to Job Income for Job " + job + ".";
    return "Miscellaneous Receipt Charged to Job " + job + ", Cost Code " + costCode + ".";
}

ReceiptAmounts receiptAmounts(const data::ARRCPT::Record& receipt, const Decimal& reconciled)
{
    ReceiptAmounts amounts;
    amounts.reconciled = reconciled;
    // A receipt of 1000 with 700 reconciled and 50 refunded has 250 open. The card fee plays no
    // part in this.
    amounts.open = receipt.Amount - reconciled - receipt.RefundAmount;
    amounts.showsCardFee = receipt.CreditCardFee != Decimal();
    // Without a fee both card amounts stay zero, so showsCardFee has to be checked before they are
    // shown. A receipt of 1000 with a fee of 30 gives a net of 1000 and 1030 charged.
    if (amounts.showsCardFee) {
        amounts.cardNet = receipt.Amount;
        amounts.cardCharged = receipt.Amount + receipt.CreditCardFee;
    }
    return amounts;
}

int readReceiptReconciled(data::Session& session, std::int32_t receiptNumber, Decimal& reconciled)
{
    reconciled = {};
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(receiptNumber);
    // Summed apart from the output, so a read that fails halfway does not hand out a partial
    // total.
    Decimal sum;
    int code = links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    while (code == 0 && (code = links.tryNext()) == 0)
        sum += links.rec().AmountReceived;
    // A receipt without applications ends here with RecordNotAvailable as well, and so gives a
    // total of zero and no error.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code; // the total keeps its previous value
    reconciled = sum;
    return 0;
}

InvoiceStamp invoiceStampAsked(const data::ARINV::Record& invoice, Date today)
{
    const bool paid = invoice.PayStatusFlag.str() == "P";
    // Paid is decided before the due date is looked at, so a paid invoice with an old due date is
    // not called past due.
    if (paid)
        return InvoiceStamp::Paid;
    // An invoice due today is not past due yet and gets no stamp.
    if (invoice.DueDate < today)
        return InvoiceStamp::PastDue;
    return InvoiceStamp::None;
}

std::string invoiceStampQuestion(const data::ARINV::Record& invoice, Date today)
{
    switch (invoiceStampAsked(invoice, today)) {
    case InvoiceStamp::PastDue: {
        // PastDue is only chosen for a due date before today, so this is at least 1. Due on day 70
        // with today as day 100 gives "30 days".
        const long days = static_cast<long>(today) - static_cast<long>(invoice.DueDate);
        const std::string named = days == 1 ? std::string("one day") : std::to_string(days) + " days";
        return "This invoice is " + named + " past due. Do you want to include |a PAST DUE stamp on the reprinted invoice?";
    }
    case InvoiceStamp::Paid:
        return "This invoice has been fully paid. Do you want to include |a PAID stamp on the reprinted invoice?";
    case InvoiceStamp::None:
        break;
    }
    return {};
}

std::string invoiceStampCaption(InvoiceStamp stamp)
{
    switch (stamp) {
    case InvoiceStamp::PastDue:
        return "Include PAST DUE stamp?";
    case InvoiceStamp::Paid:
        return "Include PAID stamp?";
    case InvoiceStamp::None:
        break;
    }
    return {};
}

// Invoice 1042 becomes 1042.1 for an accepted PAST DUE stamp, 1042.2 for an accepted PAID stamp,
// and stays 1042 when the user declines. Decimal keeps the tenth exact, which a reader needs to
// tell the stamps apart.
Decimal invoiceReprintValue(std::uint32_t invoiceId, InvoiceStamp stamp, bool accepted)
{
    Decimal value(static_cast<long long>(invoiceId));
    if (accepted && stamp == InvoiceStamp::PastDue)
        value += Decimal::parse("0.1").value();
    if (accepted && stamp == InvoiceStamp::Paid)
        value += Decimal::parse("0.2").value();
    return value;
}

int findInvoiceDrawRequest(data::Session& session, const data::ARINV::Record& invoice, std::int32_t& recordId)
{
    recordId = 0;
    if (invoice.DrawRequest == 0)
        return 0;
    data::Table<data::JCBILLHD>& headers = readyTable<data::JCBILLHD>(session);
    headers.clear();
    headers.rec().JobID = invoice.JobID.str();
    int code = headers.setPrefix(data::JCBILLHD::KeyJobID, 1);
    // The key narrows the walk to the job only, so the invoice is matched row by row. The walk
    // goes on after a match, which lets a later header replace it; if a read then fails, recordId
    // may already hold an earlier match next to the error code.
    while (code == 0 && (code = headers.tryNext()) == 0)
        if (headers.rec().InvoiceID == static_cast<std::int32_t>(invoice.InvoiceID) && headers.rec().Posted == 1)
            recordId = headers.rec().RecordID;
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

namespace receivable_owners_detail {

// The id is a separate parameter because invoices and receipts pass their own customer number,
// while the name comes from the customer record. The two agree only if the caller has loaded the
// matching customer.
std::string customerNamed(const data::ARCUST::Record& customer, std::int64_t id)
{
    return "Customer (" + std::to_string(id) + ") " + clip(customer.CustomerName.str());
}

std::string cutCaption(const std::string& caption)
{
    // The cut takes from the end, which is the customer's name: "Invoice #1042 to Customer (7) "
    // uses 30 characters and leaves 20 for it.
    return clip(sub(caption, 1, 50));
}

} // namespace receivable_owners_detail

AttachmentOwner invoiceAttachmentOwner(const data::ARINV::Record& invoice, const data::ARCUST::Record& customer)
{
    using namespace receivable_owners_detail;
    const std::string number = clip(invoice.InvoiceNo.str());
    std::string caption = "Invoice";
    if (!number.empty())
        caption += " #" + number;
    caption += " to " + customerNamed(customer, invoice.CustomerID);
    return {"ARInv", static_cast<std::int32_t>(invoice.InvoiceID), cutCaption(caption), "to this invoice?"};
}

AttachmentOwner customerAttachmentOwner(const data::ARCUST::Record& customer)
{
    using namespace receivable_owners_detail;
    return {"ARCust", static_cast<std::int32_t>(customer.CUSTOMERID),
            cutCaption(customerNamed(customer, customer.CUSTOMERID)), "to this customer?"};
}

AttachmentOwner receiptAttachmentOwner(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer)
{
    using namespace receivable_owners_detail;
    return {"ARRcpt", receipt.ReceiptNumber, cutCaption("Receipt from " + customerNamed(customer, receipt.CUSTOMERID)),
            "to this receipt?"};
}

std::string invoiceNotesTitle(const data::ARINV::Record& invoice, const data::ARCUST::Record& customer)
{
    // Here the number and the name both come from the customer record, not from the invoice, and
    // the title is not cut.
    return "Notes for Invoice " + clip(invoice.InvoiceNo.str()) + " from Customer (" +
           std::to_string(customer.CUSTOMERID) + ") " + clip(customer.CustomerName.str());
}

std::string receiptNotesTitle(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer)
{
    return "Notes for Receipt " + std::to_string(receipt.ReceiptNumber) + " from Customer (" +
           std::to_string(customer.CUSTOMERID) + ") " + clip(customer.CustomerName.str());
}

std::string customerNotesFilter(const data::ARCUST::Record& customer)
{
    const std::string id = std::to_string(customer.CUSTOMERID);
    // Padding the id to a fixed 15 characters puts the title at character 16 whatever the id's
    // length: id 7 is followed by 14 blanks. The name keeps its padding, so the text may end in
    // blanks.
    return left(id, 15) + "Notes for Customer (" + id + ") " + customer.CustomerName.padded();
}

} // namespace corlane::cormisc
