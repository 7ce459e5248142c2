#include "cormisc/overview/company/OverviewReceivables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "runtime/Strings.h"

#include <functional>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace overview_receivables_detail {

// The sums of the receipt links of one invoice or receipt.
struct LinkSums {
    Decimal applied;
    Decimal discount;
    Decimal retention;

    void add(const data::ARINVREC::Record& link)
    {
        applied += link.AmountReceived;
        discount += link.Discount;
        retention += link.RetentionReceived;
    }
};

struct InvoiceEntry {
    std::uint32_t customer = 0;
    Date invoiceDate = 0;
    int periodPosted = 0;
    Decimal amount;
    Decimal retentionReconciled;
    Decimal retentionBillingsApplied;
    std::string payStatus;
    Decimal retention;
    Date dueDate = 0;
    LinkSums links;
};

struct ReceiptEntry {
    Date receiptDate = 0;
    int periodPosted = 0;
    Decimal amount;
    Decimal retention;
    Decimal refund;
    Decimal refundRetention;
    std::int32_t refundReference = 0;
    bool miscellaneous = false;
    LinkSums links;
};

InvoiceEntry invoiceEntryOf(const data::ARINV::Record& invoice)
{
    InvoiceEntry entry;
    entry.customer = invoice.CustomerID;
    entry.invoiceDate = invoice.InvoiceDate;
    entry.periodPosted = invoice.FPPosted;
    entry.amount = invoice.Amount;
    // Invoices of type 2 carry their taxes beside the amount.
    if (invoice.Type == 2)
        entry.amount += invoice.Tax1 + invoice.Tax2 + invoice.Tax3 + invoice.Tax4 + invoice.Tax5;
    entry.retentionReconciled = invoice.RetentionReconciled;
    entry.retentionBillingsApplied = invoice.RetentionBillingsApplied;
    entry.payStatus = corlane::upper(corlane::clip(invoice.PayStatusFlag.str()));
    entry.retention = invoice.Retention;
    entry.dueDate = invoice.DueDate;
    return entry;
}

// One read of invoices with their links; each invoice once, whatever its number of links.
// Each entry is handed on once its last link has been read, so that no list of invoices is kept.
int readInvoices(data::Session& session, int key, const data::Predicate& filter,
                 const std::function<void(const InvoiceEntry&)>& count)
{
    const data::TableDef& ARINV = data::ARINV::def();
    data::View view(session, ARINV);
    view.join(data::ARINVREC::def(), data::ARINVREC::KeyInvoiceID, {{&ARINV, data::ARINV::F::InvoiceID}},
              data::JoinKind::Outer);
    view.setOrder(key);
    view.setFilter(filter);
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    const data::ARINVREC::Record& link = session.rec<data::ARINVREC>();
    std::optional<InvoiceEntry> entry;
    std::uint32_t previous = 0;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        if (!entry || previous != invoice.InvoiceID) {
            if (entry)
                count(*entry);
            entry = invoiceEntryOf(invoice);
            previous = invoice.InvoiceID;
        }
        if (view.rowId(data::ARINVREC::def()) != 0)
            entry->links.add(link);
    }
    view.close();
    if (entry && code == data::ErrorCode::RecordNotAvailable)
        count(*entry);
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int readReceipts(data::Session& session, const ReceivablesInput& input,
                 const std::function<void(const ReceiptEntry&)>& count)
{
    using namespace data::filter;
    const data::TableDef& ARRCPT = data::ARRCPT::def();
    data::View view(session, ARRCPT);
    view.join(data::ARINVREC::def(), data::ARINVREC::KeyReceiptNumber, {{&ARRCPT, data::ARRCPT::F::ReceiptNumber}},
              data::JoinKind::Outer);
    // In receipt order: a key whose first part is unique lets each page of the read start where
    // the last one ended; the sums do not depend on the order.
    view.setOrder(data::ARRCPT::KeyReceiptNumber);
    data::Predicate filter = field(ARRCPT, "VoidID") == 0;
    // Receipts of the last 72 periods only.
    if (input.companyPeriod > 72)
        filter = field(ARRCPT, "FPPosted") >= input.companyPeriod - 72 && filter;
    view.setFilter(filter);
    const data::ARRCPT::Record& receipt = session.rec<data::ARRCPT>();
    const data::ARINVREC::Record& link = session.rec<data::ARINVREC>();
    std::optional<ReceiptEntry> current;
    std::int32_t previous = 0;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        if (!current || previous != receipt.ReceiptNumber) {
            if (current)
                count(*current);
            ReceiptEntry entry;
            entry.receiptDate = receipt.RECEIPTDATE;
            entry.periodPosted = receipt.FPPosted;
            entry.amount = receipt.Amount;
            entry.retention = receipt.Retention;
            entry.refund = receipt.RefundAmount;
            entry.refundRetention = receipt.RefundRetention;
            entry.refundReference = receipt.RefundGroupID;
            entry.miscellaneous = receipt.MiscReceipt != 0;
            current = entry;
            previous = receipt.ReceiptNumber;
        }
        if (view.rowId(data::ARINVREC::def()) != 0)
            current->links.add(link);
    }
    view.close();
    if (current && code == data::ErrorCode::RecordNotAvailable)
        count(*current);
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Each bucket's test on its own: -1 for not yet due, 0 to 4 for the past-due buckets that hold D.
std::vector<int> bucketsOf(Date due, const ReceivablesInput& input)
{
    const long T = input.today;
    const std::array<int, 5>& P = input.agingDays;
    const long D = due;
    std::vector<int> buckets;
    if (D >= T)
        buckets.push_back(-1);
    if (T - P[0] <= D && D < T)
        buckets.push_back(0);
    for (int i = 1; i < 4; ++i)
        if (T - P[i] <= D && D < T - P[i - 1])
            buckets.push_back(i);
    if (D < T - P[3])
        buckets.push_back(4);
    return buckets;
}

void addToBuckets(OverviewFigures& figures, const std::vector<int>& buckets, const Decimal& amount,
                  CustomerAging* customer)
{
    for (int bucket : buckets) {
        if (bucket < 0) {
            figures.ARAgingCurrent += amount;
            if (customer)
                customer->current += amount;
        } else {
            figures.ARAging[static_cast<std::size_t>(bucket)] += amount;
            if (customer)
                customer->pastDue[static_cast<std::size_t>(bucket)] += amount;
        }
    }
}

void countInvoice(const InvoiceEntry& invoice, const ReceivablesInput& input, OverviewFigures& figures,
                  CustomerAgingList& customers)
{
    CustomerAging& customer = customers[invoice.customer];
    const Decimal netBilling = invoice.amount - invoice.retentionReconciled - invoice.retentionBillingsApplied;
    if (invoice.periodPosted == input.currentPeriod) {
        figures.MTDSales += netBilling;
        customer.monthToDate = true;
    }
    if (yearOf(invoice.invoiceDate) == yearOf(input.today)) {
        figures.YTDSales += netBilling;
        customer.yearToDate = true;
    }
    // A paid invoice counts in the billings only.
    if (invoice.payStatus == "P")
        return;
    if (invoice.retention != 0)
        figures.RetentionReceivable += invoice.retention - invoice.links.retention - invoice.retentionBillingsApplied;
    const Decimal open = (invoice.amount - invoice.retention) - (invoice.links.applied - invoice.links.retention);
    if (open == 0)
        return;
    figures.CurrentARBalance += open;
    addToBuckets(figures, bucketsOf(invoice.dueDate, input), open, &customer);
}

void countReceipt(ReceiptEntry receipt, const ReceivablesInput& input, OverviewFigures& figures)
{
    if (receipt.periodPosted == input.currentPeriod)
        figures.MTDReceipts += receipt.amount;
    if (receipt.miscellaneous)
        return;
    // A refund settles the receipt as a link would: its whole amount applied, its retention part
    // as applied retention, so that a wholly refunded receipt leaves nothing unapplied.
    if (receipt.refund != 0 && receipt.refundReference != 0) {
        receipt.links.applied += receipt.refund;
        receipt.links.retention += receipt.refundRetention;
    }
    if (receipt.retention != 0)
        figures.RetentionReceivable += receipt.links.retention - receipt.retention;
    const Decimal unapplied = (receipt.amount - receipt.retention) - (receipt.links.applied - receipt.links.retention);
    if (unapplied == 0)
        return;
    // An unapplied receipt lowers the balance and the bucket of its date; the customers' own
    // amounts, from which their flags are set, stay those of their invoices.
    figures.CurrentARBalance -= unapplied;
    addToBuckets(figures, bucketsOf(receipt.receiptDate, input), -unapplied, nullptr);
}

} // namespace overview_receivables_detail

using namespace overview_receivables_detail;

std::array<std::string, 5> agingLabels(const std::array<int, 5>& days)
{
    return {"1-" + std::to_string(days[0]) + " Days",
            std::to_string(days[0] + 1) + "-" + std::to_string(days[1]) + " Days",
            std::to_string(days[1] + 1) + "-" + std::to_string(days[2]) + " Days",
            std::to_string(days[2] + 1) + "-" + std::to_string(days[3]) + " Days",
            std::to_string(days[3] + 1) + "+ Days"};
}

int computeReceivables(data::Session& session, const ReceivablesInput& input, OverviewFigures& figures,
                       CustomerAgingList& customers)
{
    using namespace data::filter;
    const data::TableDef& ARINV = data::ARINV::def();
    figures.AgingPeriodDays = input.agingDays;
    figures.AgingDesc = agingLabels(input.agingDays);

    const data::Predicate notVoided = field(ARINV, "Voided") == 0;
    const data::Predicate open = upper(field(ARINV, "PayStatusFlag")) == "O";
    const int thisYear = yearOf(input.today);
    const auto invoice = [&](const InvoiceEntry& entry) { countInvoice(entry, input, figures, customers); };
    // Each read in invoice order: a key whose first part is unique lets each page start where the
    // last one ended (a key led by the pay status would rescan every open invoice per page); the
    // sums do not depend on the order.
    const int byInvoice = data::ARINV::KeyInvoiceID;
    int code = readInvoices(session, byInvoice, open && notVoided, invoice);
    if (code == 0)
        code = readInvoices(session, byInvoice,
                            field(ARINV, "FPPosted") == input.currentPeriod && !open && notVoided, invoice);
    if (code == 0)
        code = readInvoices(session, byInvoice,
                            year(field(ARINV, "InvoiceDate")) == thisYear &&
                                field(ARINV, "FPPosted") != input.currentPeriod && !open && notVoided,
                            invoice);
    if (code == 0)
        code = readReceipts(session, input,
                            [&](const ReceiptEntry& entry) { countReceipt(entry, input, figures); });
    if (code != 0)
        return code;
    figures.TotalReceivables = figures.CurrentARBalance + figures.RetentionReceivable;

    figures.ARGraphQueue.clear();
    figures.ARGraphQueue.push_back({1, "Current", figures.ARAgingCurrent});
    for (std::size_t i = 0; i < 5; ++i)
        figures.ARGraphQueue.push_back({static_cast<int>(i) + 2, figures.AgingDesc[i], figures.ARAging[i]});
    return 0;
}

} // namespace corlane::cormisc
