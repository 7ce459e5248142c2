/*
 * Places and releases payment holds, on one invoice or on a vendor's invoices together. The
 * single-invoice functions load the invoice, check that there is something to change and write
 * through one shared helper with its own transaction. The vendor function changes the invoices,
 * and for the wider scope the vendor's own flag, inside one transaction, so a failure leaves none
 * of them changed. Failures are shown to the user here, and callers only learn the outcome.
 */
#include "cormisc/overview/payables/PaymentHolds.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <array>
#include <vector>

namespace corlane::cormisc {

namespace {

void tellHoldFailure(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Payment Hold";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

std::string holdErrorText(data::Session& session)
{
    return clip(session.errorText());
}

// Writes the hold fields of the invoice in the buffer in a short transaction of their own.
HoldOutcome writeSingleHold(data::Session& session, std::uint32_t invoiceId, std::uint8_t held,
                            const std::string* reason)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    data::Transaction transaction(session);
    int code = transaction.begin(5, {&data::APINV::def()});
    if (code == 0) {
        // Read again inside the transaction: only the hold fields are written, whatever else
        // another station changed meanwhile.
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        code = invoices.tryFetch(data::APINV::KeyInvoiceID);
    }
    if (code == 0) {
        invoices.rec().HoldPayment = held;
        // Only the fields named here are written. A null reason keeps HoldReason off the list, so
        // a release leaves the stored reason as it is.
        std::vector<int> fields = {data::APINV::F::HoldPayment};
        if (reason != nullptr) {
            invoices.rec().HoldReason = *reason;
            fields.push_back(data::APINV::F::HoldReason);
        }
        code = invoices.tryUpdateFields(fields);
    }
    // Commit is reached only when the begin, the read and the update all gave 0. Its own failure
    // takes the same message path, and leaving without a commit rolls the transaction back.
    if (code == 0)
        code = transaction.commit();
    if (code != 0) {
        tellHoldFailure(session, holdErrorText(session) + " Saving APInv");
        return HoldOutcome::Failed;
    }
    return HoldOutcome::Written;
}

// Leaves the invoice in the session's shared APINV buffer, where the callers read its hold flag
// straight afterwards. Nothing that moves that buffer may come between the two.
bool loadHoldInvoice(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0;
}

std::string vendorHoldInvoiceName(const data::APINV::Record& invoice)
{
    return "Invoice " + clip(invoice.InvoiceNo.str()) + " (Reference #" + std::to_string(invoice.InvoiceID) + ")";
}

} // namespace

HoldOutcome holdInvoice(data::Session& session, std::uint32_t invoiceId, const std::function<HoldAnswer()>& ask)
{
    if (!loadHoldInvoice(session, invoiceId))
        return HoldOutcome::Unchanged;
    // An invoice already on hold returns before the question is asked, so its present reason is
    // not overwritten.
    if (session.access<data::APINV>().rec().HoldPayment != 0)
        return HoldOutcome::Unchanged;
    // The question is put before a transaction begins, so none stays open while the user decides.
    // The invoice may change in that time, which is why the helper reads it again before writing.
    const HoldAnswer answer = ask();
    if (!answer.confirmed)
        return HoldOutcome::Unchanged;
    return writeSingleHold(session, invoiceId, 1, &answer.reason);
}

HoldOutcome releaseInvoice(data::Session& session, std::uint32_t invoiceId)
{
    if (!loadHoldInvoice(session, invoiceId))
        return HoldOutcome::Unchanged;
    if (session.access<data::APINV>().rec().HoldPayment == 0)
        return HoldOutcome::Unchanged;
    return writeSingleHold(session, invoiceId, 0, nullptr);
}

HoldOutcome changeVendorHolds(data::Session& session, std::uint32_t vendorId, VendorHoldScope scope, bool hold,
                              const std::function<bool(const data::APINV::Record&)>& listed)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    const std::uint8_t wanted = hold ? 1 : 0;
    // Declared ahead of the walk so that each early return below undoes the invoices already
    // updated. With ten invoices to hold and a failure on the seventh, the first six go back as
    // well.
    data::Transaction transaction(session);
    if (transaction.begin(5, {&data::APINV::def(), &data::APVENDOR::def()}) != 0) {
        tellHoldFailure(session, holdErrorText(session) + " Saving View:APInv");
        return HoldOutcome::Failed;
    }
    static constexpr std::array<int, 1> HoldField = {data::APINV::F::HoldPayment};
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    int code = invoices.setPrefix(data::APINV::KeyVendorID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        data::APINV::Record& invoice = invoices.rec();
        // Invoices already in the wanted state are passed over without a write. A nonzero flag
        // counts as held, so when holding, a flag of 1 is skipped and 0 goes on.
        if ((invoice.HoldPayment != 0) == hold)
            continue;
        // The caller's test is called only for the Listed scope, so an All request never uses it.
        // All takes the invoices with an open amount or open retention and leaves settled ones
        // alone.
        const bool chosen = scope == VendorHoldScope::Listed ? listed(invoice) : payablesInvoiceIsOpen(invoice);
        if (!chosen)
            continue;
        invoice.HoldPayment = wanted;
        if (invoices.tryUpdateFields(HoldField) != 0) {
            tellHoldFailure(session, holdErrorText(session) + " Saving View:APInv|" + vendorHoldInvoiceName(invoice) +
                                         "|No invoice of this vendor was changed.");
            return HoldOutcome::Failed; // the transaction rolls back as it goes
        }
    }
    // Running out of records is the one good end of the walk. After another code some invoices may
    // not have been seen, so nothing is committed.
    if (code != data::ErrorCode::RecordNotAvailable) {
        tellHoldFailure(session, holdErrorText(session) + " Saving View:APInv");
        return HoldOutcome::Failed;
    }
    // The vendor's own flag stands for future invoices and is left alone for the Listed scope. It
    // is written only when it differs from the wanted state. A vendor that cannot be fetched is
    // passed over, and the invoice changes still go on to the commit.
    if (scope == VendorHoldScope::All) {
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 && (vendors.rec().HoldPayment != 0) != hold) {
            vendors.rec().HoldPayment = wanted;
            static constexpr std::array<int, 1> VendorHoldField = {data::APVENDOR::F::HoldPayment};
            if (vendors.tryUpdateFields(VendorHoldField) != 0) {
                tellHoldFailure(session, holdErrorText(session) + " Saving APVendor");
                return HoldOutcome::Failed;
            }
        }
    }
    // Nothing is kept until this succeeds; a failed commit is reported as Failed although each
    // update went through.
    if (transaction.commit() != 0) {
        tellHoldFailure(session, holdErrorText(session) + " Saving View:APInv");
        return HoldOutcome::Failed;
    }
    return HoldOutcome::Written;
}

// Gives 1 for the listed invoices and 2 for all, following the order of the buttons. It only asks;
// the caller turns the number into a scope and makes the change.
int askVendorHoldScope(data::Session& session, bool hold)
{
    Message message;
    message.icon = MessageIcon::Question;
    message.buttons = "&Listed|&All";
    if (hold) {
        message.caption = "Indicate Hold Type";
        message.text = "Do you wish to place a hold on just the invoices |listed on this screen, or on ALL open "
                       "invoices and |future invoices from this vendor?";
    } else {
        message.caption = "Indicate Release Type";
        message.text = "Do you wish to release payment holds on just the |invoices listed on this screen, or on ALL "
                       "open |invoices and future invoices from this vendor?";
    }
    // A box closed without a button takes the narrower choice, never every invoice of the vendor.
    message.escapeButton = 1;
    const int answer = session.context().messages().ask(message);
    // An answer other than the two buttons becomes 0, so it cannot pass for a scope.
    return answer == 1 || answer == 2 ? answer : 0;
}

} // namespace corlane::cormisc
