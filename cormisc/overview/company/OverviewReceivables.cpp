#include "cormisc/overview/company/OverviewReceivables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/company/OverviewTables.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace overview_receivables_detail {

// The sums of the receipt links of one invoice or receipt.
struct LinkSums {
    Decimal applied;
    Decimal discount;
    Decimal retention;

    void add(const LinkSums& link)
    {
        applied += link.applied;
        discount += link.discount;
        retention += link.retention;
    }
};

struct InvoiceEntry {
    std::uint32_t customer = 0;
    Date invoiceDate = 0;
    int periodPosted = 0;
    Decimal amount;
    Decimal retentionReconciled;
    Decimal retentionBillingsApplied;
    char payStatus = 0;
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

// The pay status as one capital letter ('O' open, 'P' paid), 0 for any other text: read without
// building a text for each invoice walked.
char payStatusLetter(std::string_view status)
{
    if (status.size() != 1)
        return 0;
    const char letter = status[0];
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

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
    entry.payStatus = payStatusLetter(invoice.PayStatusFlag.clip());
    entry.retention = invoice.Retention;
    entry.dueDate = invoice.DueDate;
    return entry;
}

// The receipt links in the order of the invoices or the receipts they belong to, walked beside
// the invoices or receipts in the same order: each id's sums without a list of the links. Only
// the id and the three amounts are read.
class LinkWalk {
public:
    using IdOf = std::int64_t (*)(const data::ARINVREC::Record&);

    LinkWalk(data::Session& session, int key, int idField, IdOf idOf)
        : links_(readyTable<data::ARINVREC>(session)), key_(key), idField_(idField), idOf_(idOf)
    {
    }

    int start()
    {
        const std::array<int, 4> fields = {idField_, data::ARINVREC::F::AmountReceived, data::ARINVREC::F::Discount,
                                           data::ARINVREC::F::RetentionReceived};
        int code = links_.setFirst(key_);
        if (code == 0)
            code = links_.narrowWalk(fields);
        return code == 0 ? advance() : code;
    }

    // The sums of the links of `id`; ids are asked for in ascending order.
    int sumsOf(std::int64_t id, LinkSums& sums)
    {
        int code = 0;
        while (code == 0 && !atEnd_ && pendingId_ < id)
            code = advance();
        while (code == 0 && !atEnd_ && pendingId_ == id) {
            sums.add(pending_);
            code = advance();
        }
        return code;
    }

private:
    int advance()
    {
        const int code = links_.tryNext();
        if (code == data::ErrorCode::RecordNotAvailable) {
            atEnd_ = true;
            return 0;
        }
        if (code == 0) {
            const data::ARINVREC::Record& link = links_.rec();
            pending_ = LinkSums{link.AmountReceived, link.Discount, link.RetentionReceived};
            pendingId_ = idOf_(link);
        }
        return code;
    }

    data::Table<data::ARINVREC>& links_;
    const int key_;
    const int idField_;
    const IdOf idOf_;
    LinkSums pending_;
    std::int64_t pendingId_ = 0;
    bool atEnd_ = false;
};

// Every invoice that is open, posted in the current period or dated in the current year, and not
// voided, with the sums of its links: one walk of the invoices in id order reading only the
// fields the figures use, beside one walk of the links. Each entry is counted as it is read, so
// that no list of invoices is kept.
int readInvoices(data::Session& session, const ReceivablesInput& input,
                 const std::function<void(const InvoiceEntry&)>& count)
{
    using F = data::ARINV::F;
    static constexpr std::array<int, 17> Fields = {
        F::InvoiceID, F::CustomerID, F::InvoiceDate, F::FPPosted, F::Amount, F::Type, F::Tax1, F::Tax2, F::Tax3,
        F::Tax4, F::Tax5, F::RetentionReconciled, F::RetentionBillingsApplied, F::PayStatusFlag, F::Retention,
        F::DueDate, F::Voided};
    LinkWalk links(session, data::ARINVREC::KeyInvoiceID, data::ARINVREC::F::InvoiceID,
                   [](const data::ARINVREC::Record& link) { return static_cast<std::int64_t>(link.InvoiceID); });
    int code = links.start();
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    if (code == 0)
        code = invoices.setFirst(data::ARINV::KeyInvoiceID);
    if (code == 0)
        code = invoices.narrowWalk(Fields);
    const int thisYear = yearOf(input.today);
    const data::ARINV::Record& invoice = invoices.rec();
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        if (invoice.Voided != 0)
            continue;
        // The selection is made on the record itself, before anything is copied out of it.
        if (payStatusLetter(invoice.PayStatusFlag.clip()) != 'O' && invoice.FPPosted != input.currentPeriod &&
            yearOf(invoice.InvoiceDate) != thisYear)
            continue;
        InvoiceEntry entry = invoiceEntryOf(invoice);
        if ((code = links.sumsOf(invoice.InvoiceID, entry.links)) != 0)
            return code;
        count(entry);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The receipts of the last 72 periods that are not voided, with the sums of their links, read as
// the invoices are.
int readReceipts(data::Session& session, const ReceivablesInput& input,
                 const std::function<void(const ReceiptEntry&)>& count)
{
    using F = data::ARRCPT::F;
    static constexpr std::array<int, 10> Fields = {F::ReceiptNumber, F::RECEIPTDATE,  F::FPPosted,
                                                   F::Amount,        F::Retention,    F::RefundAmount,
                                                   F::RefundRetention, F::RefundGroupID, F::MiscReceipt,
                                                   F::VoidID};
    LinkWalk links(session, data::ARINVREC::KeyReceiptNumber, data::ARINVREC::F::ReceiptNumber,
                   [](const data::ARINVREC::Record& link) { return static_cast<std::int64_t>(link.ReceiptNumber); });
    int code = links.start();
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    if (code == 0)
        code = receipts.setFirst(data::ARRCPT::KeyReceiptNumber);
    if (code == 0)
        code = receipts.narrowWalk(Fields);
    const data::ARRCPT::Record& receipt = receipts.rec();
    while (code == 0 && (code = receipts.tryNext()) == 0) {
        if (receipt.VoidID != 0 || (input.companyPeriod > 72 && receipt.FPPosted < input.companyPeriod - 72))
            continue;
        ReceiptEntry entry;
        entry.receiptDate = receipt.RECEIPTDATE;
        entry.periodPosted = receipt.FPPosted;
        entry.amount = receipt.Amount;
        entry.retention = receipt.Retention;
        entry.refund = receipt.RefundAmount;
        entry.refundRetention = receipt.RefundRetention;
        entry.refundReference = receipt.RefundGroupID;
        entry.miscellaneous = receipt.MiscReceipt != 0;
        if ((code = links.sumsOf(receipt.ReceiptNumber, entry.links)) != 0)
            return code;
        count(entry);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The buckets that hold a due date: -1 for not yet due, 0 to 4 for the past-due buckets. Each
// bucket's test is made on its own, so that aging periods out of order count a date in each
// bucket whose range holds it.
struct Buckets {
    std::array<int, 6> held{};
    std::size_t count = 0;
    void add(int bucket) { held[count++] = bucket; }
    const int* begin() const { return held.data(); }
    const int* end() const { return held.data() + count; }
};

Buckets bucketsOf(Date due, const ReceivablesInput& input)
{
    const long T = input.today;
    const std::array<int, 5>& P = input.agingDays;
    const long D = due;
    Buckets buckets;
    if (D >= T)
        buckets.add(-1);
    if (T - P[0] <= D && D < T)
        buckets.add(0);
    for (int i = 1; i < 4; ++i)
        if (T - P[i] <= D && D < T - P[i - 1])
            buckets.add(i);
    if (D < T - P[3])
        buckets.add(4);
    return buckets;
}

void addToBuckets(OverviewFigures& figures, const Buckets& buckets, const Decimal& amount,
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
    if (invoice.payStatus == 'P')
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
    figures.AgingPeriodDays = input.agingDays;
    figures.AgingDesc = agingLabels(input.agingDays);

    const auto invoice = [&](const InvoiceEntry& entry) { countInvoice(entry, input, figures, customers); };
    int code = readInvoices(session, input, invoice);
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
