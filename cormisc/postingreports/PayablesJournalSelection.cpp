#include "cormisc/postingreports/PayablesJournalSelection.h"

#include "cormisc/postingreports/PayablesJournalTexts.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t InvoicePostedNotReported = 2;
constexpr std::uint8_t InvoiceReported = 1;

// What the list needs of an invoice of the journal.
struct JournalInvoiceKeys {
    std::uint32_t invoiceId = 0;
    std::uint32_t vendorId = 0;
    std::string batchNo;
    std::optional<data::APINV::Record> row; // as read and marked; none when the mark failed
};

// The text read for the last key, read again only when the key changes: a journal's invoices
// come in runs of one vendor and one batch. Marking an invoice writes neither table, and the
// table's buffer is left as the read for that key left it.
template <class Key>
class LastReadText {
public:
    template <class Read>
    const std::string& of(const Key& key, Read read)
    {
        if (!held_ || key_ != key) {
            text_ = read();
            key_ = key;
            held_ = true;
        }
        return text_;
    }

private:
    bool held_ = false;
    Key key_{};
    std::string text_;
};

std::string vendorNameOf(data::Session& session, std::uint32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.tryOpen() != 0)
        return {};
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendorId);
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0) {
        vendors.clear();
        return {};
    }
    return sub(vendors.rec().VendorName.str(), 1, 20);
}

// The description of the invoice's own batch; blank when the batch is gone.
std::string batchDescriptionOf(data::Session& session, const std::string& batchNo)
{
    data::Table<data::APBATCH>& batches = session.access<data::APBATCH>();
    if (!isNumeric(batchNo) || batches.tryOpen() != 0)
        return {};
    batches.clear();
    batches.rec().BatchID = static_cast<std::uint32_t>(std::strtoul(batchNo.c_str(), nullptr, 10));
    if (batches.tryFetch(data::APBATCH::KeyBatchID) != 0)
        return {};
    return batches.rec().Description.str();
}

// The fields of an invoice that the journal prints and the selection reads.
using F = data::APINV::F;
constexpr std::array<int, 38> JournalInvoiceFields = {
    F::InvoiceID,       F::VendorID,       F::BatchNo,          F::Posted,          F::PostedJournalNo,
    F::APAccount,       F::ApprovedAmount, F::BackChargeAccount, F::BackCharged,     F::CODID,
    F::CheckNo,         F::CheckingAccount, F::CostCode,        F::DISCOUNT,        F::DISCOUNTEXPIRES,
    F::Description,     F::DiscountTaken,  F::DisuptedReason,   F::DueDate,         F::FPPosted,
    F::FPPostedLabel,   F::Freight,        F::HoldPayment,      F::HoldReason,      F::INVOICEDATE,
    F::InvoiceNo,       F::JobID,          F::NotApproved,      F::PaidDate,        F::PayStatusFlag,
    F::Payments,        F::Prepaid,        F::PurchaseOrderID,  F::RemitTo,         F::Retention,
    F::SPAccount,       F::Tax,            F::Type};

constexpr std::array<int, 1> Mark = {F::Posted};
// The marks of a posting's journal written together, so many rows a write.
constexpr std::size_t MarksAWrite = 100;

void tellMarkFailed(data::Session& session)
{
    Message message;
    message.text = session.errorText() + " Saving APInv";
    session.context().messages().ask(message);
}

// The invoice the walk stands on, read whole (a reprint); the mark is no part of the walk's key,
// so the walk goes on from it.
bool markReported(data::Session& session)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.rec().Posted = InvoiceReported;
    if (invoices.tryUpdate() != 0) {
        tellMarkFailed(session);
        return false;
    }
    return true;
}

// The invoices of a posting's journal, read in part, are marked reported a hundred at a time by
// their mark alone. When a write of many fails each is marked alone, and each that cannot be is
// named and keeps no row, as if its mark had been written as it was read. The buffer and its
// current row are left as they were.
class PendingMarks {
public:
    PendingMarks(data::Session& session, std::deque<JournalInvoiceKeys>& selected)
        : session_(session), selected_(selected)
    {
    }

    void add(std::int64_t rowId)
    {
        rows_.push_back(rowId);
        positions_.push_back(selected_.size() - 1);
        if (rows_.size() >= MarksAWrite)
            write();
    }

    void write()
    {
        if (rows_.empty())
            return;
        data::Table<data::APINV>& invoices = session_.access<data::APINV>();
        const std::uint8_t posted = invoices.rec().Posted;
        invoices.rec().Posted = InvoiceReported;
        if (invoices.tryUpdateFieldsOfRows(Mark, rows_) != 0) {
            const std::int64_t current = invoices.rowId();
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                invoices.manager().adoptRow(rows_[i], true);
                if (invoices.tryUpdateFields(Mark) == 0)
                    continue;
                tellMarkFailed(session_);
                selected_[positions_[i]].row.reset();
            }
            invoices.manager().adoptRow(current, true);
        }
        invoices.rec().Posted = posted;
        rows_.clear();
        positions_.clear();
    }

private:
    data::Session& session_;
    std::deque<JournalInvoiceKeys>& selected_;
    std::vector<std::int64_t> rows_;
    std::vector<std::size_t> positions_; // of each row's invoice in `selected_`
};

} // namespace

std::vector<PayablesJournalEntry> selectPayablesJournal(data::Session& session, std::int64_t journal, bool reprint)
{
    std::vector<PayablesJournalEntry> entries;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    if (invoices.tryOpen() != 0)
        return entries;
    // Each invoice is marked as the walk reads it; the texts of its vendor and batch are read
    // after the walk. A posting's journal reads the fields it prints, each invoice it lists
    // changing its mark; a reprint reads whole rows, whose marks may already stand.
    // Held in a deque, which never moves the invoices it holds as it grows: a vector that grows
    // copies each row it holds, since a row's move may throw.
    std::deque<JournalInvoiceKeys> selected;
    PendingMarks marks(session, selected);
    invoices.clear();
    invoices.rec().PostedJournalNo = static_cast<std::int32_t>(journal);
    if (invoices.set(data::APINV::KeyJournalNo) == 0) {
        const bool inPart = !reprint && invoices.narrowWalk(JournalInvoiceFields) == 0;
        while (invoices.tryNext() == 0 && invoices.rec().PostedJournalNo == journal)
            if (reprint || invoices.rec().Posted == InvoicePostedNotReported) {
                selected.push_back({invoices.rec().InvoiceID, invoices.rec().VendorID, invoices.rec().BatchNo.str()});
                if (inPart) {
                    invoices.rec().Posted = InvoiceReported;
                    selected.back().row = invoices.rec();
                    marks.add(invoices.rowId());
                } else if (markReported(session)) {
                    selected.back().row = invoices.rec();
                }
            }
        marks.write();
    }
    entries.reserve(selected.size());
    LastReadText<std::uint32_t> vendorName;
    LastReadText<std::string> batchDescription;
    for (JournalInvoiceKeys& invoice : selected) {
        PayablesJournalEntry entry;
        entry.invoice = std::move(invoice.row);
        entry.vendorName = vendorName.of(invoice.vendorId, [&] { return vendorNameOf(session, invoice.vendorId); });
        entry.vendorId = invoice.vendorId;
        entry.entryOrder = static_cast<std::int64_t>(entries.size()) + 1;
        entry.invoiceId = invoice.invoiceId;
        entry.batchId = invoice.batchNo;
        entry.batchDescription = batchLineText(
            invoice.batchNo, batchDescription.of(invoice.batchNo, [&] { return batchDescriptionOf(session, invoice.batchNo); }));
        entries.push_back(std::move(entry));
    }
    session.access<data::APVENDOR>().clear();
    return entries;
}

void orderPayablesJournal(std::vector<PayablesJournalEntry>& entries, const std::string& order)
{
    // The positions are sorted and each entry is moved once into its place: an entry holds its
    // invoice's whole row, which a sort would move again and again.
    std::vector<std::size_t> positions(entries.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    const auto sortBy = [&](auto before) {
        std::stable_sort(positions.begin(), positions.end(),
                         [&](std::size_t a, std::size_t b) { return before(entries[a], entries[b]); });
    };
    if (order == "E")
        sortBy([](const PayablesJournalEntry& a, const PayablesJournalEntry& b) { return a.invoiceId < b.invoiceId; });
    else if (order == "V")
        sortBy([](const PayablesJournalEntry& a, const PayablesJournalEntry& b) {
            return comparePadded(a.vendorName, b.vendorName) < 0;
        });
    else
        sortBy([](const PayablesJournalEntry& a, const PayablesJournalEntry& b) { return a.vendorId < b.vendorId; });
    // Entries read in the order asked for stay where they are.
    if (std::is_sorted(positions.begin(), positions.end()))
        return;
    std::vector<PayablesJournalEntry> ordered;
    ordered.reserve(entries.size());
    for (const std::size_t position : positions)
        ordered.push_back(std::move(entries[position]));
    entries = std::move(ordered);
}

std::int64_t lastWrittenJournalNo(data::Session& session)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() != 0 || lines.records() == 0)
        return 0;
    if (lines.last(data::GLTRANS::KeyRecordID) != 0)
        return 0;
    return lines.rec().JournalNo.toInt();
}

} // namespace corlane::cormisc
