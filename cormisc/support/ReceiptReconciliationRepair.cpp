#include "cormisc/support/ReceiptReconciliationRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

struct ReconciliationCount {
    std::int64_t modified = 0;
};

struct ReceiptLinkSums {
    Decimal received{0};
    Decimal withDiscount{0};
    Decimal discount{0};
    Decimal retention{0};
};

ReceiptLinkSums invoiceLinkSums(data::Session& session, std::uint32_t invoiceId)
{
    ReceiptLinkSums sums;
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    links.rec().InvoiceID = invoiceId;
    if (links.setPrefix(data::ARINVREC::KeyInvoiceID, 1) != 0)
        return sums;
    while (links.next() == 0) {
        const data::ARINVREC::Record& link = links.rec();
        sums.received = sums.received + Decimal(link.AmountReceived);
        sums.withDiscount = sums.withDiscount + Decimal(link.AmountReceived) + Decimal(link.Discount);
        sums.discount = sums.discount + Decimal(link.Discount);
        sums.retention = sums.retention + Decimal(link.RetentionReceived);
    }
    return sums;
}

RowVerdict reconcileInvoice(data::Session& session, data::ARINV::Record& invoice)
{
    ReceiptLinkSums sums = invoiceLinkSums(session, invoice.InvoiceID);
    if (sums.received == Decimal(invoice.Amount) && sums.discount != Decimal(0))
        sums.withDiscount = sums.received;
    bool changed = false;
    if (invoice.DiscountReconciled != sums.discount) {
        invoice.DiscountReconciled = sums.discount;
        changed = true;
    }
    const Decimal reconciled = sums.withDiscount + Decimal(invoice.RetentionBillingsApplied) - sums.discount;
    if (invoice.AmountReconciled != reconciled) {
        invoice.AmountReconciled = reconciled;
        changed = true;
    }
    if (invoice.RetentionReconciled != sums.retention) {
        invoice.RetentionReconciled = sums.retention;
        changed = true;
    }
    const bool open =
        Decimal(invoice.Amount) - Decimal(invoice.DiscountReconciled) != Decimal(invoice.AmountReconciled) ||
        Decimal(invoice.RetentionReconciled) + Decimal(invoice.RetentionBillingsApplied) != Decimal(invoice.Retention);
    const std::string status(invoice.PayStatusFlag.clip());
    if (open && status == "P") {
        invoice.PayStatusFlag = "O";
        changed = true;
    } else if (!open && status == "O") {
        invoice.PayStatusFlag = "P";
        changed = true;
    }
    return changed ? RowVerdict::Write : RowVerdict::Leave;
}

bool isDiscountOnlyLink(const data::ARINVREC::Record& link)
{
    return link.AmountReceived == Decimal(0) && link.Discount != Decimal(0);
}

RowVerdict removeDoubledDiscountLinks(data::Session& session, const data::ARRCPT::Record& receipt,
                                      ReconciliationCount& count)
{
    Decimal all(0);
    Decimal discountOnly(0);
    std::vector<std::uint32_t> doubled;
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(receipt.ReceiptNumber);
    if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) == 0) {
        while (links.next() == 0) {
            all = all + Decimal(links.rec().Discount);
            if (isDiscountOnlyLink(links.rec())) {
                discountOnly = discountOnly + Decimal(links.rec().Discount);
                doubled.push_back(links.rec().RECORDID);
            }
        }
    }
    if (all - discountOnly != Decimal(receipt.Discount))
        return RowVerdict::Leave;
    ++count.modified;
    for (const std::uint32_t id : doubled) {
        links.clear();
        links.rec().RECORDID = id;
        if (links.tryFetch(data::ARINVREC::KeyRecordID) == 0 && links.tryRemove() != 0) {
            Message failure;
            failure.text = session.errorText() + " Deleting ARInvRec";
            session.context().messages().ask(failure);
        }
    }
    return RowVerdict::Leave;
}

} // namespace

RepairDescriptor receiptReconciliationRepair()
{
    auto count = std::make_shared<ReconciliationCount>();
    RepairDescriptor repair;
    repair.title = "23. Repair ARInv Pay Status Flag";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed With Repair?";
    repair.confirmation.text = "This program will search for instances where AR Invoice |Reconciled Amounts do not "
                               "equal the total of all receipts |attached to the invoice.  It will repair these "
                               "invoices |by setting the Reconciled field values equal to the sum |of the receipts.  "
                               "It will also reset the Pay Status Flag |if necessary.";
    repair.confirmation.yesIsDefault = true;
    repair.taken = {&data::ARINV::def(), &data::ARINVREC::def()};
    repair.read = {&data::ARRCPT::def()};
    RepairWalk invoices = repairWalkInFileOrder<data::ARINV>(" Saving ARInv", reconcileInvoice);
    const auto start = invoices.start;
    invoices.start = [count, start](data::Session& session) {
        count->modified = 0;
        return start(session);
    };
    const auto write = invoices.write;
    invoices.write = [count, write](data::Session& session) {
        const int code = write(session);
        if (code == 0)
            ++count->modified;
        return code;
    };
    RepairWalk receipts = repairWalkInFileOrder<data::ARRCPT>(
        " Saving ARRcpt", [count](data::Session& session, data::ARRCPT::Record& receipt) {
            return removeDoubledDiscountLinks(session, receipt, *count);
        });
    repair.walks = {invoices, receipts};
    repair.completion.text = [count](const RepairTally&) {
        return "Process Complete, " + std::to_string(count->modified) + " records modified.";
    };
    return repair;
}

} // namespace corlane::cormisc
