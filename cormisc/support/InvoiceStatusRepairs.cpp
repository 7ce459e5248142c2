/*
 * Holds three repairs of AP invoices, each a walk over APINV with its own visit function. One
 * reopens paid invoices that have no check number or paid date and deletes their payment rows, one
 * marks fully settled invoices as paid, and one takes the retention out of the payment rows of
 * voided subcontract invoices. The helpers share one record buffer per table: a fetch leaves its
 * row there for the caller to read. Row ids are therefore gathered first and the rows fetched
 * again one by one, and other invoices are read through APINVALIAS so that the APINV record being
 * visited stays in place.
 */
#include "cormisc/support/InvoiceStatusRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/CheckSelectedForPayment.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using InvoiceStatusPaymentId = decltype(data::APINVPMT::Record::RecordID);

// Puts the session's error text before the step name. The answer to the message is not used, and
// the callers go on with their next row.
void tellInvoiceStatusStepFailed(data::Session& session, const char* step)
{
    Message failure;
    failure.text = session.errorText() + step;
    session.context().messages().ask(failure);
}

// Gives ids instead of records because the callers fetch, change or delete rows of this same
// table, which would disturb a walk still under way. The list is empty when there are no rows or
// the positioning fails.
std::vector<InvoiceStatusPaymentId> invoiceStatusPaymentRows(data::Session& session, std::uint32_t invoiceId)
{
    std::vector<InvoiceStatusPaymentId> rows;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) != 0)
        return rows;
    while (payments.next() == 0)
        rows.push_back(payments.rec().RecordID);
    return rows;
}

// On success the row stays in the APINVPMT buffer, where callers read, update or remove it. The
// next fetch overwrites it, so values needed later must be copied before.
bool invoiceStatusFetchPayment(data::Session& session, InvoiceStatusPaymentId id)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().RecordID = id;
    return payments.tryFetch(data::APINVPMT::KeyRecordID) == 0;
}

// The invoice in APINVALIAS reverses `invoice`: another invoice of the same number for the
// negative amount.
bool invoiceReverses(data::Session& session, std::uint32_t otherId, const data::APINV::Record& invoice)
{
    data::Table<data::APINVALIAS>& others = session.access<data::APINVALIAS>();
    others.clear();
    others.rec().InvoiceID = otherId;
    if (others.tryFetch(data::APINVALIAS::KeyInvoiceID) != 0)
        return false;
    // Both conditions are needed: the same number with 250.00 here and -250.00 there is a
    // reversal, while 250.00 and -200.00 is not.
    return others.rec().InvoiceNo.clip() == invoice.InvoiceNo.clip() &&
           Decimal(others.rec().ApprovedAmount) == Decimal(0) - Decimal(invoice.ApprovedAmount);
}

// Looks through the payment rows of the journal run that holds the invoice's first payment row
// for an invoice reversing this one.
bool reversedInSamePaymentJournal(data::Session& session, const data::APINV::Record& invoice)
{
    const std::vector<InvoiceStatusPaymentId> own = invoiceStatusPaymentRows(session, invoice.InvoiceID);
    if (own.empty() || !invoiceStatusFetchPayment(session, own.front()))
        return false;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    // Copied out of the buffer, because the search below fetches other rows into it.
    const InvoiceStatusPaymentId first = payments.rec().RecordID;
    const auto journal = payments.rec().PaidJournalNo;
    InvoiceStatusPaymentId lowest = first;
    // Steps down through adjoining record ids while they belong to the same journal. If the first
    // row is 41, row 40 has the same journal and row 39 another, this ends at 40. A gap in the ids
    // ends it as well, and the test for 0 keeps the id from going below zero.
    while (lowest > 0 && invoiceStatusFetchPayment(session, lowest - 1) && payments.rec().PaidJournalNo == journal)
        --lowest;
    std::vector<std::uint32_t> partners;
    // The last fetch above may have failed or read a row of another journal, so the buffer is set
    // up again before reading upwards from the lowest row.
    payments.clear();
    payments.rec().RecordID = lowest;
    if (payments.set(data::APINVPMT::KeyRecordID) != 0)
        return false;
    while (payments.next() == 0 && payments.rec().PaidJournalNo == journal) {
        // The starting row belongs to the invoice itself and is no partner.
        if (payments.rec().RecordID != first)
            partners.push_back(payments.rec().InvoiceID);
    }
    for (const std::uint32_t partner : partners) {
        if (invoiceReverses(session, partner, invoice))
            return true;
    }
    return false;
}

// A row that can no longer be fetched is passed over without a message; a failed removal is
// reported and the remaining rows are still tried.
void deleteInvoiceStatusPaymentRows(data::Session& session, std::uint32_t invoiceId)
{
    for (const InvoiceStatusPaymentId id : invoiceStatusPaymentRows(session, invoiceId)) {
        if (invoiceStatusFetchPayment(session, id) && session.access<data::APINVPMT>().tryRemove() != 0)
            tellInvoiceStatusStepFailed(session, " Deleting APInvPmt");
    }
}

// Payment rows of lines carry the line's id, not the invoice's, so the invoice's line ids are
// gathered first. For each line the row ids are then read completely before the first removal, as
// both use the same table buffer.
void deleteLinePaymentRows(data::Session& session, std::uint32_t invoiceId)
{
    std::vector<std::int32_t> lineIds;
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) == 0) {
        while (lines.next() == 0)
            lineIds.push_back(static_cast<std::int32_t>(lines.rec().DetailID));
    }
    data::Table<data::APDETPMT>& linePayments = session.access<data::APDETPMT>();
    for (const std::int32_t lineId : lineIds) {
        std::vector<std::int32_t> rows;
        linePayments.clear();
        linePayments.rec().DetailID = lineId;
        if (linePayments.setPrefix(data::APDETPMT::KeyDetailID, 1) == 0) {
            while (linePayments.next() == 0)
                rows.push_back(linePayments.rec().RecordID);
        }
        for (const std::int32_t row : rows) {
            linePayments.clear();
            linePayments.rec().RecordID = row;
            if (linePayments.tryFetch(data::APDETPMT::KeyRecordID) == 0 && linePayments.tryRemove() != 0)
                tellInvoiceStatusStepFailed(session, " Deleting APDetPmt");
        }
    }
}

// An invoice qualifies when it is "P", has no check number and has a paid date of 0; one of these
// failing leaves it as it is. The new status and the zero payments are set in the record here and
// stored through the Write verdict, while the payment rows are deleted directly.
RowVerdict reopenUncheckedPaidInvoice(data::Session& session, data::APINV::Record& invoice)
{
    if (invoice.PayStatusFlag.clip() != "P" || !invoice.CheckNo.clip().empty() || invoice.PaidDate != 0)
        return RowVerdict::Leave;
    // Has to come before the deletions, since it finds the journal through the invoice's own
    // payment rows. A pair that cancels out within one journal is thus kept as paid.
    if (reversedInSamePaymentJournal(session, invoice))
        return RowVerdict::Leave;
    invoice.PayStatusFlag = "O";
    invoice.Payments = Decimal(0);
    deleteInvoiceStatusPaymentRows(session, invoice.InvoiceID);
    deleteLinePaymentRows(session, invoice.InvoiceID);
    return RowVerdict::Write;
}

RepairDescriptor buildReopenUncheckedPaidInvoicesRepair()
{
    RepairDescriptor repair;
    repair.title = "19. Repair AP Invoices";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Reset AP Invoices to Open?";
    repair.confirmation.text = "This program will search the AP Invoice file for Invoices |that have been marked Paid, "
                               "but have no check date or check |number.  The program will reset these invoices to "
                               "'Open' and |delete any associated APIP records.||Proceed?";
    repair.taken = {&data::APINV::def(), &data::APINVPMT::def(), &data::APDETPMT::def()};
    repair.read = {&data::APINVALIAS::def(), &data::APDETAIL::def()};
    repair.guard = CheckSelectedForPayment;
    repair.walks = {repairWalkInFileOrder<data::APINV>(" Saving APInv", reopenUncheckedPaidInvoice)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

// Three balances must be exactly zero. For example, 1000 approved with 100 retention, 100
// retention billings applied, 880 paid, 20 discount taken and nothing pending passes: 100 - 100 is
// 0 and 1000 - 100 - 880 - 20 is 0.
RowVerdict markSettledInvoicePaid(data::Session&, data::APINV::Record& invoice)
{
    const std::string status(invoice.PayStatusFlag.clip());
    if (status == "R" || status == "P")
        return RowVerdict::Leave;
    const Decimal zero(0);
    if (Decimal(invoice.Retention) - Decimal(invoice.RetentionBillingsApplied) -
            Decimal(invoice.RetentionToBePosted) != zero)
        return RowVerdict::Leave;
    if (Decimal(invoice.ApprovedAmount) - Decimal(invoice.Retention) - Decimal(invoice.Payments) -
            Decimal(invoice.PENDINGPAYMENTS) - Decimal(invoice.DiscountTaken) -
            Decimal(invoice.DISCOUNTTOBEPOSTED) != zero)
        return RowVerdict::Leave;
    // The balances above count pending amounts as if they were paid. With 480 paid and 400 pending
    // instead of 880 paid, they would still be zero, and this test keeps such an invoice from
    // being marked early.
    if (Decimal(invoice.PENDINGPAYMENTS) + Decimal(invoice.RetentionToBePosted) != zero)
        return RowVerdict::Leave;
    invoice.PayStatusFlag = "P";
    return RowVerdict::Write;
}

RepairDescriptor buildSettledInvoicesPaidRepair()
{
    RepairDescriptor repair;
    repair.title = "18. Remove 0 Invoices from AP Aging";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Remove Zero Balance Invoices?";
    repair.confirmation.text = "This program will Remove Zero Balance Invoices |from the AP Aging Report.||Proceed?";
    repair.taken = {&data::APINV::def()};
    repair.walks = {repairWalkInFileOrder<data::APINV>(" Saving APInv", markSettledInvoicePaid)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

// A payment row of a void: neither check number nor checking account.
bool isVoidPaymentRow(const data::APINVPMT::Record& payment)
{
    return payment.CheckNo.clip().empty() && payment.CheckingAccount.clip().empty();
}

// The ids are kept beside the sums so that exactly the rows that were added up are the ones
// changed later.
struct VoidRowSums {
    Decimal amount{0};
    Decimal retention{0};
    std::vector<InvoiceStatusPaymentId> rows;
};

VoidRowSums voidRowSums(data::Session& session, std::uint32_t invoiceId)
{
    VoidRowSums sums;
    for (const InvoiceStatusPaymentId id : invoiceStatusPaymentRows(session, invoiceId)) {
        if (!invoiceStatusFetchPayment(session, id))
            continue;
        // A reference into the shared buffer, valid for this row until the next fetch.
        const data::APINVPMT::Record& payment = session.access<data::APINVPMT>().rec();
        if (!isVoidPaymentRow(payment))
            continue;
        sums.amount = sums.amount + Decimal(payment.AMOUNTPAID);
        sums.retention = sums.retention + Decimal(payment.RETENTIONPAID);
        sums.rows.push_back(id);
    }
    return sums;
}

// One single row has to match both the approved amount and the retention; several partial rows
// that add up to them do not count.
bool hasVoidRowPayingWhole(data::Session& session, const data::APINV::Record& invoice)
{
    for (const InvoiceStatusPaymentId id : invoiceStatusPaymentRows(session, invoice.InvoiceID)) {
        if (!invoiceStatusFetchPayment(session, id))
            continue;
        const data::APINVPMT::Record& payment = session.access<data::APINVPMT>().rec();
        if (isVoidPaymentRow(payment) && payment.AMOUNTPAID == Decimal(invoice.ApprovedAmount) &&
            payment.RETENTIONPAID == Decimal(invoice.Retention))
            return true;
    }
    return false;
}

// Unlike hasVoidRowPayingWhole, this accepts rows with a check number or checking account and does
// not look at the retention.
bool paysItsWholeAmount(data::Session& session, std::uint32_t invoiceId, const Decimal& amount)
{
    for (const InvoiceStatusPaymentId id : invoiceStatusPaymentRows(session, invoiceId)) {
        if (invoiceStatusFetchPayment(session, id) && session.access<data::APINVPMT>().rec().AMOUNTPAID == amount)
            return true;
    }
    return false;
}

// The invoice of the same vendor and number, with the negative amount and retention, one of whose
// payment rows pays its amount; 0 when there is none.
std::uint32_t reversingSubcontractInvoice(data::Session& session, const data::APINV::Record& invoice)
{
    struct Candidate {
        std::uint32_t id;
        Decimal amount;
    };
    // Candidates are gathered before their payments are looked at. The invoice itself is skipped,
    // as it shares its own vendor and number.
    std::vector<Candidate> candidates;
    data::Table<data::APINVALIAS>& others = session.access<data::APINVALIAS>();
    others.clear();
    others.rec().VendorID = invoice.VendorID;
    others.rec().InvoiceNo = invoice.InvoiceNo.str();
    if (others.setPrefix(data::APINVALIAS::KeyVendorInvoiceNo, 2) == 0) {
        while (others.next() == 0) {
            const data::APINVALIAS::Record& other = others.rec();
            if (other.InvoiceID == invoice.InvoiceID)
                continue;
            if (Decimal(other.ApprovedAmount) == Decimal(0) - Decimal(invoice.ApprovedAmount) &&
                Decimal(other.Retention) == Decimal(0) - Decimal(invoice.Retention))
                candidates.push_back({other.InvoiceID, Decimal(other.ApprovedAmount)});
        }
    }
    // With several candidates, the first in key order that has a matching payment row is taken.
    for (const Candidate& candidate : candidates) {
        if (paysItsWholeAmount(session, candidate.id, candidate.amount))
            return candidate.id;
    }
    return 0;
}

void takeRetentionOutOfVoidRows(data::Session& session, const std::vector<InvoiceStatusPaymentId>& rows)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    for (const InvoiceStatusPaymentId id : rows) {
        if (!invoiceStatusFetchPayment(session, id))
            continue;
        data::APINVPMT::Record& payment = payments.rec();
        // Since the row's amount includes its retention, 1000 with 100 retention becomes 900, and
        // the reversing row of -1000 with -100 becomes -900. The retention field keeps its value.
        payment.AMOUNTPAID = Decimal(payment.AMOUNTPAID) - Decimal(payment.RETENTIONPAID);
        if (payments.tryUpdate() != 0)
            tellInvoiceStatusStepFailed(session, " Saving APInvPmt");
    }
}

// The tests run from the cheapest to the most costly, and nothing is written until all have
// passed. After a repair, the row that matched the approved amount of 1000 holds 900, so it does
// not match again on a second run.
RowVerdict releaseVoidedSubcontractInvoice(data::Session& session, data::APINV::Record& invoice)
{
    if (invoice.PayStatusFlag.clip() != "P" || !(Decimal(invoice.Retention) > Decimal(0)))
        return RowVerdict::Leave;
    if (!hasVoidRowPayingWhole(session, invoice))
        return RowVerdict::Leave;
    const std::uint32_t reversing = reversingSubcontractInvoice(session, invoice);
    if (reversing == 0)
        return RowVerdict::Leave;
    const VoidRowSums own = voidRowSums(session, invoice.InvoiceID);
    const VoidRowSums other = voidRowSums(session, reversing);
    // The void rows of the two invoices must mirror each other in total: 1000 with 100 retention
    // here needs -1000 with -100 there. Otherwise reducing both sides would leave a remainder
    // between them.
    if (!(own.retention > Decimal(0)) || other.amount != Decimal(0) - own.amount ||
        other.retention != Decimal(0) - own.retention)
        return RowVerdict::Leave;
    takeRetentionOutOfVoidRows(session, own.rows);
    takeRetentionOutOfVoidRows(session, other.rows);
    // The payment rows have been updated directly and the invoice is unchanged, so there is
    // nothing for the walk to write. This is also why the descriptor takes APINVPMT but lists
    // APINV as read.
    return RowVerdict::Leave;
}

RepairDescriptor buildVoidedSubcontractAgingRepair()
{
    RepairDescriptor repair;
    repair.title = "25. Remove Voids from AP As-Of Aging";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Repair AP Open AS-OF Listing?";
    repair.confirmation.text = "This program will search the AP Invoice file for |Subcontract Invoices that have "
                               "been voided. |If necessary, the program will modify the payment |records for these "
                               "invoices so they will no longer|encumber the AP Open AS-OF Invoice "
                               "Listing.||Proceed?";
    repair.taken = {&data::APINVPMT::def()};
    repair.read = {&data::APINV::def(), &data::APINVALIAS::def()};
    repair.walks = {repairWalkInFileOrder<data::APINV>(" Saving APInv", releaseVoidedSubcontractInvoice)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

} // namespace

// Built on the first call and shared from then on, as with the two below. That works because the
// visit functions keep no data between calls, unlike a repair that carries its own caches or
// counters.
const RepairDescriptor& reopenUncheckedPaidInvoicesRepair()
{
    static const RepairDescriptor repair = buildReopenUncheckedPaidInvoicesRepair();
    return repair;
}

const RepairDescriptor& settledInvoicesPaidRepair()
{
    static const RepairDescriptor repair = buildSettledInvoicesPaidRepair();
    return repair;
}

const RepairDescriptor& voidedSubcontractAgingRepair()
{
    static const RepairDescriptor repair = buildVoidedSubcontractAgingRepair();
    return repair;
}

} // namespace corlane::cormisc
