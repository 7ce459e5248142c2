/*
 * Collects the posted but unreported receivables invoices into journal entries and sorts them for
 * printing. The selection first reads the whole list of such invoices, then goes through it once,
 * marking each row, looking up its customer and adding an entry. Both tables are reached through
 * the session, so their record buffers are shared and are cleared before each use. The sort is a
 * separate step that works on the entries alone and needs no table.
 */
#include "cormisc/postingreports/ReceivablesJournalSelection.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t ARInvoicePostedNotReported = 2;
constexpr std::uint8_t ARInvoiceReported = 1;

// What the walk keeps of an invoice. The row id lets the marking step write to that row without
// another read.
struct PostedARInvoice {
    std::int64_t row = 0;
    std::uint32_t invoiceId = 0;
    std::uint32_t customerId = 0;
    std::uint8_t type = 0;
};

// The invoices at ARI:Posted 2, read through the posted key before any is marked, so that
// marking one neither ends nor disturbs the reading of the others. Of each only what the
// selection tells is read: the invoice is read whole when it is printed.
std::vector<PostedARInvoice> postedARInvoices(data::Table<data::ARINV>& invoices)
{
    std::vector<PostedARInvoice> posted;
    invoices.clear();
    invoices.rec().Posted = ARInvoicePostedNotReported;
    using F = data::ARINV::F;
    static constexpr std::array<int, 3> Fields = {F::InvoiceID, F::CustomerID, F::Type};
    // The set call places the walk at the first row with the wanted Posted value but does not end
    // it there, so the loop below tests Posted on each row. If either call fails, the list is
    // empty.
    if (invoices.set(data::ARINV::KeyPosted) != 0 || invoices.narrowWalk(Fields) != 0)
        return posted;
    while (invoices.tryNext() == 0 && invoices.rec().Posted == ARInvoicePostedNotReported)
        posted.push_back({invoices.rowId(), invoices.rec().InvoiceID, invoices.rec().CustomerID, invoices.rec().Type});
    return posted;
}

// Only the invoice's ARI:Posted is written: the row the walk found, not read again.
int markARInvoiceReported(data::Table<data::ARINV>& invoices, const PostedARInvoice& invoice)
{
    static constexpr std::array<int, 1> Fields = {data::ARINV::F::Posted};
    invoices.clear();
    invoices.rec().Posted = ARInvoiceReported;
    // The buffer is filled before the row is adopted, and the update names Posted alone, so the
    // cleared values of the other fields do not reach the row.
    invoices.manager().adoptRow(invoice.row, true);
    return invoices.tryUpdateFields(Fields);
}

} // namespace

ReceivablesJournalSelection selectReceivablesJournal(data::Session& session)
{
    ReceivablesJournalSelection selection;
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    if (invoices.tryOpen() != 0 || customers.tryOpen() != 0)
        return selection;
    // A customer's invoices come in runs: a customer found is read again only when another's
    // invoice comes between.
    bool customerFound = false;
    std::uint32_t foundCustomerId = 0;
    std::string name;
    std::unordered_set<std::uint32_t> listedIds;
    for (const PostedARInvoice& invoice : postedARInvoices(invoices)) {
        // An invoice whose mark cannot be written is noted as a failure but still goes on to be
        // listed.
        if (markARInvoiceReported(invoices, invoice) != 0)
            selection.failures.push_back(clip(session.errorText()) + " - ARInv Write Error01");
        // For customers 7, 7, 9, 7 the table is read for the first, third and fourth invoice. A
        // customer that was not found is looked up again for its next invoice, which adds another
        // failure line, and its entries carry an empty name.
        if (!customerFound || invoice.customerId != foundCustomerId) {
            name.clear();
            customers.clear();
            customers.rec().CUSTOMERID = invoice.customerId;
            customerFound = customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
            foundCustomerId = invoice.customerId;
            if (customerFound)
                name = sub(customers.rec().CustomerName.str(), 1, 30);
            else
                selection.failures.push_back(clip(session.errorText()) + " - ARCust Error02");
        }
        // This test comes after the marking, so a second row with an id already listed is marked
        // too but adds no entry.
        if (!listedIds.insert(invoice.invoiceId).second)
            continue;
        ReceivablesJournalEntry entry;
        entry.invoiceId = invoice.invoiceId;
        entry.invoiceType = invoice.type;
        entry.customerName = name;
        // The size is taken before the entry is added, so the first entry gets 1.
        entry.entryOrder = static_cast<std::int64_t>(selection.entries.size()) + 1;
        selection.entries.push_back(entry);
        if (invoice.type > 1)
            selection.progress = true;
        else
            selection.trade = true;
    }
    customers.clear();
    return selection;
}

void orderReceivablesJournal(std::vector<ReceivablesJournalEntry>& entries, const std::string& printOrder)
{
    const bool byCustomer = printOrder == "C";
    std::stable_sort(entries.begin(), entries.end(),
                     [byCustomer](const ReceivablesJournalEntry& a, const ReceivablesJournalEntry& b) {
                         // Type decides first in either order, so trade entries (0 and 1) come
                         // before progress ones (2 and 3), and names start over from the beginning
                         // of the alphabet at each type.
                         if (a.invoiceType != b.invoiceType)
                             return a.invoiceType < b.invoiceType;
                         if (byCustomer)
                             return comparePadded(a.customerName, b.customerName) < 0;
                         return a.entryOrder < b.entryOrder;
                     });
}

} // namespace corlane::cormisc
