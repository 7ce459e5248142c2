/*
 * Finds open AP invoices that cancel each other out and marks both paid, with a payment row for
 * each. The first walk only gathers candidates; the second pairs them when it starts and then pays
 * the paired invoices one by one. In that walk the rule prepares the payment row and the write
 * step inserts it and updates the invoice. Both walks share one OffsetPairs, so the gathering has
 * to run first.
 */
#include "cormisc/support/OffsettingInvoicesRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The fields pairing needs from an open invoice, copied so that candidates can be compared with
// each other without reading the table again.
struct OffsetCandidate {
    std::uint32_t invoiceId = 0;
    std::string invoiceNo; // its first 20 characters
    std::uint32_t vendorId = 0;
    Decimal amount;
};

struct OffsetMember {
    std::uint32_t invoiceId = 0;
    std::int16_t period = 0;
    std::string periodLabel;
};

// The two invoices of a pair are neighbours in `members`: positions 0 and 1 are the first pair, 2
// and 3 the second. The grouping of the writes rests on this order.
struct OffsetPairs {
    std::vector<OffsetCandidate> candidates;
    std::vector<OffsetMember> members; // both invoices of each pair, in turn
    std::size_t next = 0;
    bool inserting = false; // the failing step: the payment row, else the invoice
};

// The first open period holding `paid`; periods whose start and end are equal are passed over.
OffsetMember offsetMemberWithPeriod(data::Session& session, std::uint32_t invoiceId, Date paid)
{
    // When no period fits, the period stays 0 and the label blank, and the invoice is still paid.
    OffsetMember member;
    member.invoiceId = invoiceId;
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    if (periods.setStored() != 0)
        return member;
    while (periods.next() == 0) {
        const data::GLFISCAL::Record& period = periods.rec();
        // Both ends belong to the period: a date equal to its start or its end is held by it.
        if (period.StartDate == period.EndDate || period.StartDate > paid || period.EndDate < paid)
            continue;
        member.period = static_cast<std::int16_t>(period.FiscalPeriod);
        member.periodLabel = period.Label.str();
        break;
    }
    return member;
}

Date offsetInvoicePaidDate(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0 ? invoices.rec().PaidDate : Date();
}

// The amounts must be exact opposites, such as 150.00 and -150.00, with the same vendor and
// invoice number.
bool offsetsEachOther(const OffsetCandidate& a, const OffsetCandidate& b)
{
    return a.vendorId == b.vendorId && a.invoiceNo == b.invoiceNo && b.amount == Decimal(0) - a.amount;
}

// Takes candidates from the front and looks for the partner from the back, using each at most
// once. With amounts 100, -100 and -100 under one number, the first pairs with the third and the
// second stays open.
void pairOffsettingInvoices(data::Session& session, OffsetPairs& pairs)
{
    pairs.members.clear();
    pairs.next = 0;
    std::set<std::size_t> paired;
    const std::vector<OffsetCandidate>& queue = pairs.candidates;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (paired.count(i) != 0)
            continue;
        for (std::size_t j = queue.size(); j-- > 0;) {
            // Candidates before this one have already searched everything behind them, so a match
            // among them would have been found on their turn.
            if (j == i)
                break;
            if (paired.count(j) != 0 || !offsetsEachOther(queue[i], queue[j]))
                continue;
            paired.insert(i);
            paired.insert(j);
            const OffsetMember first =
                offsetMemberWithPeriod(session, queue[i].invoiceId, offsetInvoicePaidDate(session, queue[i].invoiceId));
            // The second invoice takes over the period of the first, so both payments of a pair
            // fall in the same one.
            OffsetMember second = first;
            second.invoiceId = queue[j].invoiceId;
            pairs.members.push_back(first);
            pairs.members.push_back(second);
            break;
        }
    }
}

RepairWalk offsetCandidateWalk(const std::shared_ptr<OffsetPairs>& pairs)
{
    RepairWalk walk = repairWalkByKeyPrefix<data::APINV>(
        " Saving APInv", data::APINV::KeyPayStatusFlag, 1,
        [pairs](data::APINV::Record& invoice) {
            // Emptied where the key prefix is set, so starting the walk again does not gather the
            // same invoices twice.
            pairs->candidates.clear();
            invoice.PayStatusFlag = "O";
        },
        [pairs](data::Session&, data::APINV::Record& invoice) {
            // Invoices with a payment or applied retention stay out, because marking one paid
            // replaces its payments with the full approved amount.
            if (invoice.Payments == Decimal(0) && invoice.RetentionBillingsApplied == Decimal(0))
                pairs->candidates.push_back({invoice.InvoiceID, std::string(invoice.InvoiceNo.str().substr(0, 20)),
                                             invoice.VendorID, Decimal(invoice.ApprovedAmount)});
            return RowVerdict::Leave;
        });
    // Sets the prefix field by itself and does not touch the candidate list, so counting cannot
    // empty what was gathered.
    walk.rows = [](data::Session& session) {
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        invoices.clear();
        invoices.rec().PayStatusFlag = "O";
        return invoices.prefixEntries(data::APINV::KeyPayStatusFlag, 1);
    };
    return walk;
}

// Marks the invoice in the buffer paid after its payment row (prepared in the buffer) is added.
int markOffsetInvoicePaid(data::Session& session, OffsetPairs& pairs)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    // Set before the insert and taken back after it, so that failureText names the step that
    // failed.
    pairs.inserting = true;
    if (const int code = payments.tryInsert())
        return code;
    pairs.inserting = false;
    data::APINV::Record& invoice = session.access<data::APINV>().rec();
    // Date and check number are copied from the payment row, so the invoice and its payment agree.
    invoice.PaidDate = payments.rec().PAIDDATE;
    invoice.CheckNo = payments.rec().CheckNo;
    invoice.PayStatusFlag = "P";
    invoice.Payments = Decimal(invoice.ApprovedAmount);
    return session.access<data::APINV>().tryUpdate();
}

RowVerdict prepareOffsetPayment(data::Session& session, data::APINV::Record& invoice, const OffsetMember& member)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.tryPrimeAutoInc(); // a failed number shows when the insert fails
    data::APINVPMT::Record& payment = payments.rec();
    payment.InvoiceID = invoice.InvoiceID;
    payment.PAIDDATE = session.context().today();
    payment.POSTED = 1;
    payment.FPPaid = member.period;
    payment.FPPaidLabel = member.periodLabel;
    payment.CheckNo = "UTButton8";
    // A credit gets a negative payment, so the two rows of a pair add up to zero: 150.00 and
    // -150.00.
    payment.AMOUNTPAID = Decimal(invoice.ApprovedAmount);
    payment.JobID = invoice.JobID;
    return RowVerdict::Write;
}

RepairWalk offsetPairWalk(const std::shared_ptr<OffsetPairs>& pairs)
{
    RepairWalk walk;
    walk.table = &data::APINV::def();
    walk.writeTag = " Saving APInv";
    walk.rows = [](data::Session&) { return std::int64_t{0}; };
    // Pairing waits for the start of this walk, because a partner may be the last candidate the
    // first walk gathers.
    walk.start = [pairs](data::Session& session) {
        pairOffsettingInvoices(session, *pairs);
        return 0;
    };
    walk.next = [pairs](data::Session& session) {
        if (pairs->next >= pairs->members.size())
            return 33;
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = pairs->members[pairs->next].invoiceId;
        invoices.tryFetch(data::APINV::KeyInvoiceID);
        return 0;
    };
    walk.rule = [pairs](data::Session& session) {
        // `next` moves on here, before the verdict, so a member that is left still counts towards
        // its pair. After the first member it is 1 and the unit stays open; after the second it is
        // 2 and unitEnds answers true.
        const OffsetMember member = pairs->members[pairs->next++];
        data::APINV::Record& invoice = session.access<data::APINV>().rec();
        // Also covers an invoice that was not found: the buffer was cleared and given only the id,
        // so its status is not "O" and the row is left.
        if (invoice.InvoiceID != member.invoiceId || invoice.PayStatusFlag.clip() != "O")
            return RowVerdict::Leave;
        return prepareOffsetPayment(session, invoice, member);
    };
    walk.write = [pairs](data::Session& session) { return markOffsetInvoicePaid(session, *pairs); };
    walk.failureText = [pairs](data::Session& session) {
        return session.errorText() + (pairs->inserting ? " Inserting APInvPmt" : " Saving APInv");
    };
    // The two invoices of a pair are paid together or stay open together.
    walk.unitEnds = [pairs](data::Session&) { return pairs->next % 2 == 0; };
    return walk;
}

} // namespace

// Each call makes its own OffsetPairs, which the lambdas of both walks keep alive, so candidates
// of separate descriptors do not mix.
RepairDescriptor offsettingInvoicesRepair()
{
    auto pairs = std::make_shared<OffsetPairs>();
    RepairDescriptor repair;
    repair.title = "8. Remove Offsetting AP Invoices from Aging";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Match and Remove Credits & Debits?";
    repair.confirmation.text = "This program will search the AP Invoice file for |matching pairs of open invoices "
                               "with the same |invoice number, one positive and one negative.|The program will then "
                               "mark them both paid and |insert APInvPmt records to that effect.||Proceed?";
    repair.taken = {&data::APINV::def(), &data::APINVPMT::def()};
    repair.read = {&data::GLFISCAL::def()};
    repair.walks = {offsetCandidateWalk(pairs), offsetPairWalk(pairs)};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace corlane::cormisc
