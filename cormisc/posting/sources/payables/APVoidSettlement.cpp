/*
 * Closes out both invoices of each voided pair as if each had been paid. The loop at the end takes
 * a pair twice with the ids swapped, so the same steps serve both sides. Each pass reads the
 * invoice into the APINV buffer, marks it there, writes it, and hands that same record on, so the
 * payment row is built from the amounts just settled. The vendor history comes last, from the
 * payment row. Failures go to the run log under the side's own tags, and the loop carries on.
 */
#include "cormisc/posting/sources/payables/APVoidReversal.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The step tags of one side of the settling: reading and writing the invoice, priming and adding
// its payment row.
struct SettlingTags {
    const char* read;
    const char* write;
    const char* autoIncrement;
    const char* insert;
};

// Separate tags for each side let a log entry show which invoice of the pair failed: APVoid46 is
// the voided invoice's payment insert, APVoid50 the reversing one's.
constexpr SettlingTags VoidedTags{"APVoid43", "APVoid44", "APVoid45", "APVoid46"};
constexpr SettlingTags ReversingTags{"APVoid47", "APVoid48", "APVoid49", "APVoid50"};

void logTagged(PostingRun& run, const std::string& text, const char* tag)
{
    logError(run, text + " - " + tag, tag);
}

// The invoice's payment row: paid in full, its retention included, by the void itself.
void addSettlingPayment(PostingRun& run, const data::APINV::Record& invoice, std::int32_t journalNo,
                        const SettlingTags& tags)
{
    const std::string invoiceText = ", APInvPmt at Invoice ID: " + std::to_string(invoice.InvoiceID);
    data::Table<data::APINVPMT>& payments = run.session.access<data::APINVPMT>();
    payments.clear();
    if (const int code = payments.tryPrimeAutoInc())
        logTagged(run, "AutoIncrement Error" + std::to_string(code) + invoiceText, tags.autoIncrement);
    data::APINVPMT::Record& payment = payments.rec();
    payment.InvoiceID = invoice.InvoiceID;
    payment.POSTED = 1;
    payment.PAIDDATE = run.module.EFFECTIVEDATE;
    payment.FPPaid = static_cast<std::int16_t>(run.PostingPeriod);
    payment.FPPaidLabel = run.globals().SELECTEDFPLABEL;
    payment.PaidJournalNo = journalNo;
    // Retention is split out of the approved amount, so the two parts add up to it again. Approved
    // 1000 with retention 100 gives 900 and 100; the reversing invoice gives -900 and -100, and
    // the pair nets to zero.
    payment.AMOUNTPAID = invoice.ApprovedAmount - invoice.Retention;
    payment.RETENTIONPAID = invoice.Retention;
    payment.JobID = invoice.JobID;
    if (const int code = payments.tryInsert()) {
        logTagged(run, "Insert Error" + std::to_string(code) + invoiceText, tags.insert);
        // Without a payment row the history is left alone, so it never counts a payment that was
        // not stored.
        return;
    }
    if (invoice.VendorID != 0) {
        VendorPaymentHistory history;
        history.historyVendor = static_cast<std::int32_t>(invoice.VendorID);
        // The history year follows the run's effective date, not the invoice's own date.
        history.historyYear = static_cast<std::int16_t>(yearOf(payment.PAIDDATE));
        history.historyAmount = payment.AMOUNTPAID + payment.RETENTIONPAID;
        ApendAPHist(run, history);
    }
}

// One invoice of a pair marked paid and linked to the other.
void settleInvoice(PostingRun& run, std::int32_t invoiceId, std::int32_t otherId, const std::string& reason,
                   std::int32_t journalNo, const SettlingTags& tags)
{
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
    if (const int code = invoices.tryFetch(data::APINV::KeyInvoiceID)) {
        // Nothing is known of the invoice: no payment is made up for it.
        logTagged(run, "Read Error" + std::to_string(code) + ", APInv at API:InvoiceID=" + std::to_string(invoiceId),
                  tags.read);
        return;
    }
    data::APINV::Record& invoice = invoices.rec();
    invoice.RetentionPayments = -invoice.Retention;
    invoice.RetentionBillingsApplied = invoice.Retention;
    // The link runs both ways: if invoice 812 reverses invoice 500, 500 holds 812 here and 812
    // holds 500.
    invoice.Voided = otherId;
    invoice.VoidReason = reason;
    invoice.PayStatusFlag = "P";
    invoice.Payments = invoice.ApprovedAmount;
    if (const int code = invoices.tryUpdate())
        logTagged(run, "Write Error" + std::to_string(code) + ", APInv at Invoice ID: " + std::to_string(invoiceId),
                  tags.write);
    addSettlingPayment(run, invoice, journalNo, tags);
}

} // namespace

void settleVoidedInvoices(PostingRun& run, const PayablesWork& payables, std::int32_t journalNo)
{
    // Only the first 30 characters of the run's description are kept as the reason; the reversing
    // side names the voided invoice instead.
    const std::string reason = run.globals().GLTRANSDESC.str().substr(0, 30);
    for (const APInvAPIPEntry& entry : payables.apInvAPIPque) {
        settleInvoice(run, entry.voidedInvoiceId, entry.reversingInvoiceId, reason, journalNo, VoidedTags);
        settleInvoice(run, entry.reversingInvoiceId, entry.voidedInvoiceId,
                      "Voids InvoiceID: " + std::to_string(entry.voidedInvoiceId), journalNo, ReversingTags);
    }
}

} // namespace corlane::cormisc
