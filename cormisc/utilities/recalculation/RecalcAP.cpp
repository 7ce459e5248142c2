/*
 * Brings payables figures back in line with the detail they derive from, in one transaction.
 * RecalcAPRun::run opens the tables, begins the transaction and drives the passes of APPasses in a
 * fixed order: invoices first, because correcting blank payments changes amounts summed later,
 * then deletion of the old history, then the instant checks, then the vendors. The passes share
 * two maps in memory, history_ and balances_, which must be complete before history or vendor rows
 * are written from them. The closing message appears only after a successful commit.
 */
#include "cormisc/utilities/recalculation/RecalcAP.h"

#include "cordata/Session.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const APCaption = "Recalculate Vendor Paid Amounts";

// One object serves one run: history_ and balances_ are only ever added to, so a second call of
// instantChecks() or vendors() would count the same amounts twice.
class APPasses {
public:
    APPasses(data::Session& session, UtilityProgress& progress, UtilityTransaction& transaction)
        : session_(session), progress_(progress), transaction_(transaction)
    {
    }

    void invoices();
    void clearHistory();
    void instantChecks();
    void vendors();

private:
    void write(data::TableManager& table, const char* tag)
    {
        if (table.tryUpdate() != 0)
            transaction_.reportFailure(tag);
    }
    void settlePayStatus(data::APINV::Record& invoice, bool& changed);
    void correctRetention(const data::APINV::Record& invoice);
    bool findReversingInvoice(const data::APINV::Record& invoice, std::uint32_t& reversing);
    bool matchingBlankPayment(const data::APINV::Record& invoice);
    void sumBlankPayments(std::uint32_t invoiceId, Decimal& paid, Decimal& retention);
    void takeRetentionOutOfBlankPayments(std::uint32_t invoiceId);
    void addToHistory(std::uint32_t vendor, int year, const Decimal& amount);
    void sumPaymentsAndBalances(const std::set<std::uint32_t>& known);
    void writeHistory();
    Decimal historyOf(std::uint32_t vendor, int year) const;

    data::Session& session_;
    UtilityProgress& progress_;
    UtilityTransaction& transaction_;
    // What each vendor was paid by calendar year, and what it is owed: gathered in one walk
    // over the invoices and their payments, written once per vendor and year. Their size is
    // the vendors', whatever the number of invoices.
    std::map<std::pair<std::uint32_t, int>, Decimal> history_;
    std::map<std::uint32_t, Decimal> balances_;
};

// Blank means that the payment has neither a check number nor a checking account.
bool isBlankPayment(const data::APINVPMT::Record& payment)
{
    return payment.CheckNo.clip().empty() && payment.CheckingAccount.clip().empty();
}

// Changes the record in memory only and raises changed without ever lowering it; the caller does
// the write.
void APPasses::settlePayStatus(data::APINV::Record& invoice, bool& changed)
{
    if (invoice.PayStatusFlag.clip() != "O")
        return; // a paid invoice is never set back to open
    const Decimal retentionLeft = invoice.Retention - invoice.RetentionBillingsApplied - invoice.RetentionToBePosted;
    // Retention is taken out because retentionLeft tracks it separately. With 1000 approved, 100
    // retention and 900 paid this leaves 0, yet the invoice stays open until the 100 is accounted
    // for as well.
    const Decimal amountLeft = invoice.ApprovedAmount - invoice.Retention - invoice.Payments -
                               invoice.PENDINGPAYMENTS - invoice.DiscountTaken - invoice.DISCOUNTTOBEPOSTED;
    // Pending amounts already reduce the remainders above, so they need their own test: with 900
    // pending instead of paid, amountLeft is 0 but pending is 900, and the invoice stays open.
    const Decimal pending = invoice.PENDINGPAYMENTS + invoice.RetentionToBePosted;
    if (retentionLeft.isZero() && amountLeft.isZero() && pending.isZero()) {
        invoice.PayStatusFlag = "P";
        changed = true;
    }
}

void APPasses::invoices()
{
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    invoices.setStored();
    while (invoices.next() == 0) {
        progress_.step();
        data::APINV::Record& invoice = invoices.rec();
        bool changed = false;
        settlePayStatus(invoice, changed);
        const std::string job(invoice.JobID.clip());
        // Comparing first avoids rewriting rows whose job id is already in upper case.
        if (!job.empty() && upper(job) != job) {
            invoice.JobID = upper(job);
            changed = true;
        }
        if (changed)
            write(invoices.manager(), " Saving APInv");
        // Tested after settlePayStatus, so an invoice that has just become paid is looked at too.
        // A reversing invoice with negative retention does not enter here; it is corrected
        // together with its original.
        if (invoice.PayStatusFlag.clip() == "P" && invoice.Retention > Decimal(0))
            correctRetention(invoice);
    }
}

// Looks for the sign of retention counted twice: one blank payment holding the full approved
// amount and the full retention. For 1000 approved with 100 retention that is 1000 and 100, where
// 900 and 100 would add up to the invoice.
bool APPasses::matchingBlankPayment(const data::APINV::Record& invoice)
{
    data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoice.InvoiceID;
    payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    while (payments.next() == 0) {
        const data::APINVPMT::Record& payment = payments.rec();
        if (isBlankPayment(payment) && payment.AMOUNTPAID == invoice.ApprovedAmount &&
            payment.RETENTIONPAID == invoice.Retention)
            return true;
    }
    return false;
}

// The other invoice of the same vendor and number whose amount and retention are the exact
// negatives of the invoice's, and one of whose payments pays its own amount.
bool APPasses::findReversingInvoice(const data::APINV::Record& invoice, std::uint32_t& reversing)
{
    // invoices() is still walking APINV at this point, so the second invoice is sought through
    // APINVALIAS, which shares its record type.
    data::Table<data::APINVALIAS>& others = session_.access<data::APINVALIAS>();
    data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
    others.clear();
    others.rec().VendorID = invoice.VendorID;
    others.rec().InvoiceNo = invoice.InvoiceNo;
    others.setPrefix(data::APINVALIAS::KeyVendorInvoiceNo, 2);
    while (others.next() == 0) {
        const data::APINV::Record& other = others.rec();
        // The vendor and number prefix also finds the invoice itself, which is passed over by its
        // id.
        if (other.InvoiceID == invoice.InvoiceID || other.ApprovedAmount != -invoice.ApprovedAmount ||
            other.Retention != -invoice.Retention)
            continue;
        payments.clear();
        payments.rec().InvoiceID = other.InvoiceID;
        payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
        while (payments.next() == 0)
            if (payments.rec().AMOUNTPAID == other.ApprovedAmount) {
                reversing = other.InvoiceID;
                return true;
            }
    }
    return false;
}

// Both results are reset first, so an invoice without blank payments gives zero for each.
void APPasses::sumBlankPayments(std::uint32_t invoiceId, Decimal& paid, Decimal& retention)
{
    data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
    paid = Decimal(0);
    retention = Decimal(0);
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    while (payments.next() == 0)
        if (isBlankPayment(payments.rec())) {
            paid += payments.rec().AMOUNTPAID;
            retention += payments.rec().RETENTIONPAID;
        }
}

void APPasses::takeRetentionOutOfBlankPayments(std::uint32_t invoiceId)
{
    data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    while (payments.next() == 0) {
        if (!isBlankPayment(payments.rec()))
            continue;
        // 1000 with 100 retention becomes 900; on the reversing side -1000 less -100 becomes -900,
        // so the pair still cancels.
        payments.rec().AMOUNTPAID = payments.rec().AMOUNTPAID - payments.rec().RETENTIONPAID;
        write(payments.manager(), " Saving APInvPmt");
    }
}

// A paid invoice with retention whose blank payment paid its whole amount with the retention, and
// whose reversing invoice's blank payments undid exactly that: both invoices' blank payments
// counted the retention twice, and lose it from their amounts paid.
void APPasses::correctRetention(const data::APINV::Record& invoice)
{
    if (!matchingBlankPayment(invoice))
        return;
    std::uint32_t reversing = 0;
    if (!findReversingInvoice(invoice, reversing))
        return;
    Decimal paid, retention, reversedPaid, reversedRetention;
    sumBlankPayments(invoice.InvoiceID, paid, retention);
    sumBlankPayments(reversing, reversedPaid, reversedRetention);
    // All blank payments of both invoices are about to change, so their totals must cancel, not
    // just the matching pair. One further blank payment of 50 on either side stops the correction.
    if (!(retention > Decimal(0)) || reversedPaid != -paid || reversedRetention != -retention)
        return;
    // Once the payment reads 900 against 1000 approved, matchingBlankPayment no longer accepts it,
    // so another run does not deduct the 100 again.
    takeRetentionOutOfBlankPayments(invoice.InvoiceID);
    takeRetentionOutOfBlankPayments(reversing);
}

// Has to run before vendors(), whose call of writeHistory() inserts the new rows; afterwards it
// would delete them.
void APPasses::clearHistory()
{
    data::Table<data::APHIST>& history = session_.access<data::APHIST>();
    history.setStored();
    while (history.next() == 0)
        if (history.tryRemove() != 0)
            transaction_.reportFailure(" Deleting APHist");
}

void APPasses::addToHistory(std::uint32_t vendor, int year, const Decimal& amount)
{
    // Amounts that cancel, such as 500 and -500, leave an entry of zero, which still gets its
    // APHIST row.
    history_[{vendor, year}] += amount;
}

// The history is written once every amount is in: a row per vendor and year, in that order.
void APPasses::writeHistory()
{
    data::Table<data::APHIST>& history = session_.access<data::APHIST>();
    for (const auto& [key, amount] : history_) {
        history.clear();
        if (history.tryPrimeAutoInc() != 0)
            transaction_.reportFailure(" Autoincrementing APHist");
        history.rec().VendorID = static_cast<std::int32_t>(key.first);
        history.rec().Year = static_cast<std::int16_t>(key.second);
        history.rec().Amount = amount;
        if (history.tryInsert() != 0)
            transaction_.reportFailure(" Inserting APHist");
    }
}

// Uses find rather than operator[], so asking for a year without payments answers zero and adds no
// entry.
Decimal APPasses::historyOf(std::uint32_t vendor, int year) const
{
    const auto found = history_.find({vendor, year});
    return found != history_.end() ? found->second : Decimal(0);
}

// Every general-ledger line with a check number, highest number first: the instant checks of the
// general journal add (credit) or take back (debit) what the vendor was paid.
void APPasses::instantChecks()
{
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    // Walking back from the highest check number leaves the blank ones for last, so the first
    // blank ends the walk without reading the rest of the ledger.
    for (int code = lines.last(data::GLTRANS::KeyCheckNo); code == 0; code = lines.previous()) {
        const data::GLTRANS::Record& line = lines.rec();
        if (line.CheckNo.clip().empty())
            break;
        const std::string description(line.Description.clip());
        if (line.JournalID.clip() != "G/J" || description.substr(0, 16) != "Instant Check to")
            continue;
        const Decimal amount = line.CreditDebit.clip() == "C" ? line.Amount : -line.Amount;
        addToHistory(static_cast<std::uint32_t>(line.VendorID), yearOf(line.TransDate), amount);
    }
}

// The invoices in id order beside their payments in invoice order: each invoice of a vendor on
// file adds what it still owes to the vendor's balance and, when it counts payments, its posted
// payments to the vendor's history of their calendar year.
void APPasses::sumPaymentsAndBalances(const std::set<std::uint32_t>& known)
{
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    data::Table<data::APINVPMT>& payments = session_.access<data::APINVPMT>();
    payments.clear();
    payments.setFirst(data::APINVPMT::KeyInvoiceID);
    bool havePayment = payments.next() == 0;
    invoices.clear();
    invoices.setFirst(data::APINV::KeyInvoiceID);
    while (invoices.next() == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        // Both walks ascend by invoice id, so one pass over the payments is enough. Payments left
        // behind by a skipped invoice are dropped here: if 7 was skipped, its payments go when 8
        // comes up.
        while (havePayment && payments.rec().InvoiceID < invoice.InvoiceID)
            havePayment = payments.next() == 0;
        if (known.count(invoice.VendorID) == 0)
            continue;
        // Retention stays in the balance until it is applied: 1000 approved with 100 retention and
        // 900 paid leaves 100 owed.
        balances_[invoice.VendorID] +=
            invoice.ApprovedAmount - invoice.Payments - invoice.RetentionBillingsApplied - invoice.DiscountTaken;
        if (invoice.Payments.isZero() && invoice.RetentionBillingsApplied.isZero())
            continue;
        // Stops on the first payment of a later invoice, which the next round picks up. A posted
        // payment of 900 with 100 retention adds 1000 to the year of its PAIDDATE.
        for (; havePayment && payments.rec().InvoiceID == invoice.InvoiceID; havePayment = payments.next() == 0)
            if (payments.rec().POSTED == 1)
                addToHistory(invoice.VendorID, yearOf(payments.rec().PAIDDATE),
                             payments.rec().AMOUNTPAID + payments.rec().RETENTIONPAID);
    }
}

void APPasses::vendors()
{
    data::Table<data::APVENDOR>& vendors = session_.access<data::APVENDOR>();
    // The ids must be known before anything is summed, so the vendors are walked twice: once to
    // collect ids, once to store results.
    std::set<std::uint32_t> known;
    vendors.setStored();
    while (vendors.next() == 0)
        known.insert(static_cast<std::uint32_t>(vendors.rec().VendorID));
    sumPaymentsAndBalances(known);
    writeHistory();
    const int thisYear = yearOf(session_.context().today());
    vendors.setStored();
    while (vendors.next() == 0) {
        progress_.step();
        const auto vendor = static_cast<std::uint32_t>(vendors.rec().VendorID);
        data::APVENDOR::Record& row = vendors.rec();
        const auto balance = balances_.find(vendor);
        // A vendor without an entry gets zero, which replaces any old figure on the row.
        row.CurrentBalance = balance != balances_.end() ? balance->second : Decimal(0);
        row.PaidThisYear = historyOf(vendor, thisYear);
        row.PaidLastYear = historyOf(vendor, thisYear - 1);
        write(vendors.manager(), " Saving APVendor");
    }
}

} // namespace

bool RecalcAPRun::run()
{
    UtilityTransaction transaction(session_, APCaption);
    if (!openUtilityTables(session_, {&data::APHIST::def(), &data::APINVALIAS::def(), &data::GLTRANS::def(),
                                      &data::APINV::def(), &data::APINVPMT::def(), &data::APVENDOR::def()}))
        return false;
    // Names the tables that are written; APINVALIAS and GLTRANS are opened above but only read.
    if (!transaction.begin({&data::APHIST::def(), &data::APINVPMT::def(), &data::APINV::def(),
                            &data::APVENDOR::def()}))
        return false;
    // One step per invoice in invoices() and one per vendor in the second walk of vendors().
    progress_.start(session_.access<data::APVENDOR>().records() + session_.access<data::APINV>().records());
    APPasses passes(session_, progress_, transaction);
    passes.invoices();
    passes.clearHistory();
    passes.instantChecks();
    passes.vendors();
    if (!transaction.commit())
        return false;
    Message message;
    message.text = "Figures have been recalculated.";
    message.caption = "Process Complete";
    message.icon = MessageIcon::Tick;
    session_.context().messages().ask(message);
    return true;
}

} // namespace corlane::cormisc
