/*
 * Finds, among one receipt's applications, the pairs of a generated invoice and the older invoice
 * whose prepaid amount it carried, and later undoes what reversing the applications leaves behind.
 * The search only reads, and it compares amounts, journal numbers and void links as the posting
 * left them, so it has to run before the void changes those rows. The undoing borrows the invoice
 * void: it swaps the run's posting kind and batch value, voids the invoice, writes the closing
 * lines, swaps back, restores the customer's figures and last returns the prepaid amount. The
 * helpers share the session's table buffers, so a row needed later is copied or fetched again.
 */
#include "cormisc/posting/sources/receivables/ARrecVoidGenerated.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvFinal.h"
#include "cormisc/posting/sources/receivables/ARVoidInvoice.h"
#include "cormisc/posting/sources/receivables/ARVoidWork.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <optional>

namespace corlane::cormisc {

namespace {

// One application of the receipt with its invoice as read before the void touched either.
struct GeneratedCandidate {
    // Both records are copies, because reading the next application overwrites the table buffers
    // they came from.
    data::ARINVREC::Record link;
    data::ARINV::Record invoice;
};

// Answers nothing when either the application or its invoice cannot be read. findGeneratedInvoices
// then leaves that application out of the matching without logging it; reverseApplication meets
// the same missing invoice later and logs it there.
std::optional<GeneratedCandidate> readGeneratedCandidate(data::Session& session, std::uint32_t linkId)
{
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    links.rec().RECORDID = linkId;
    if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
        return std::nullopt;
    GeneratedCandidate found{links.rec(), {}};
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = found.link.InvoiceID;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
        return std::nullopt;
    found.invoice = invoices.rec();
    return found;
}

// A generated invoice is settled by its amount alone. A discount, retention, tax, charge or
// write-off, or a set link flag, marks an ordinary application.
bool generatedLinkAppliesNothingElse(const data::ARINVREC::Record& link)
{
    for (const Decimal amount : {Decimal(link.Discount), Decimal(link.RetentionReceived), Decimal(link.TaxReceived),
                                 Decimal(link.ChargesReceived), Decimal(link.WriteOffAmount)})
        if (!amount.isZero())
            return false;
    return link.LinkFlag1 == 0 && link.LinkFlag2 == 0;
}

// A link receiving -500 on a posted invoice of -500 under the same journal number qualifies; one
// receiving -300 of it does not. The test for a journal number other than zero keeps two unset
// numbers from counting as a match, and the void ids rule out an invoice that is voided or is
// itself a void.
bool isGeneratedInvoiceLink(const GeneratedCandidate& candidate)
{
    const data::ARINV::Record& invoice = candidate.invoice;
    const data::ARINVREC::Record& link = candidate.link;
    return link.JournalNo != 0 && invoice.Posted != 0 && invoice.POSTEDJOURNALNO == link.JournalNo &&
           invoice.VoidLinkID == 0 && invoice.VoidsInvoiceID == 0 && !Decimal(invoice.Amount).isZero() &&
           Decimal(invoice.Amount) == Decimal(link.AmountReceived) && generatedLinkAppliesNothingElse(link);
}

// The generated invoice is the later copy, so its source must have the lower id. A source that
// still holds a prepaid amount is refused, since that amount was not turned into an invoice.
bool isPrepaidSourceOf(const GeneratedCandidate& original, const GeneratedCandidate& generated)
{
    const data::ARINV::Record& source = original.invoice;
    const data::ARINV::Record& copy = generated.invoice;
    return source.InvoiceID < copy.InvoiceID && source.InvoiceNo.clip() == copy.InvoiceNo.clip() &&
           source.CustomerID == copy.CustomerID && source.JobID.clip() == copy.JobID.clip() &&
           source.ARAccount.clip() == copy.ARAccount.clip() && Decimal(source.PrePaidAmount).isZero();
}

// The highest invoice id, line id and line sequence number in use, from which the void invoice
// and its lines are numbered.
void findHighestIdsForGeneratedVoid(data::Session& session, ARVoidWork& voids)
{
    // Where a table has no last row, the number in `voids` keeps the value it started with.
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    if (invoices.last(data::ARINV::KeyInvoiceID) == 0)
        voids.voidInvoiceId = static_cast<std::int32_t>(invoices.rec().InvoiceID);
    data::Table<data::ARDETAIL>& lines = session.access<data::ARDETAIL>();
    if (lines.last(data::ARDETAIL::KeyDetailID) == 0)
        voids.voidDetailId = static_cast<std::int32_t>(lines.rec().DetailID);
    // The line table is read a second time by another key, because the highest sequence number
    // need not stand on the line with the highest id.
    if (lines.last(data::ARDETAIL::KeySequenceNo) == 0)
        voids.voidSequenceNo = lines.rec().SequenceNo;
}

// The customer's figures that an invoice void changes, kept while the generated invoice is
// voided and put back after it.
struct CustomerFiguresForGeneratedVoid {
    Decimal balance;
    Decimal thisYear;
    Decimal lastYear;
    Decimal accumulated;
};

// Without a customer row there is nothing to keep, and voidGeneratedInvoice then skips the putting
// back.
std::optional<CustomerFiguresForGeneratedVoid> readCustomerFigures(data::Session& session, std::uint32_t customerId)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = customerId;
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
        return std::nullopt;
    const data::ARCUST::Record& customer = customers.rec();
    return CustomerFiguresForGeneratedVoid{customer.CurrentBalance, customer.Ytd, customer.LastYear,
                                           customer.AccumTotal};
}

// The kept figures are written as they were, not as differences. They were read after
// giveBackCustomerBalance had run, so for the receipt's own customer they already include what the
// receipt's void gave back.
void putCustomerFiguresBack(PostingRun& run, std::uint32_t customerId, const CustomerFiguresForGeneratedVoid& kept)
{
    data::Table<data::ARCUST>& customers = run.session.access<data::ARCUST>();
    // Fetched again, because the kept figures are no record and the invoice void has used the
    // customer table since they were read.
    customers.clear();
    customers.rec().CUSTOMERID = customerId;
    const std::string customerText = ", Cus#" + std::to_string(customerId);
    if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID)) {
        logError(run, "ARCust Read Error" + std::to_string(code) + customerText + " ARrecVoid41", "ARrecVoid41");
        return;
    }
    data::ARCUST::Record& customer = customers.rec();
    customer.CurrentBalance = kept.balance;
    customer.Ytd = kept.thisYear;
    customer.LastYear = kept.lastYear;
    customer.AccumTotal = kept.accumulated;
    if (const int code = customers.tryUpdate())
        logError(run, "ARCust Write Error" + std::to_string(code) + customerText + " ARrecVoid42", "ARrecVoid42");
}

// The invoice waits for its prepaid amount to be turned into an invoice again; what the posting
// put in batch for the conversion beyond the application's own amount is taken out.
void givePrepaidAmountBack(PostingRun& run, const GeneratedInvoicePair& pair)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = pair.originalId;
    const std::string idText = std::to_string(pair.originalId);
    if (const int code = invoices.tryFetch(data::ARINV::KeyInvoiceID)) {
        logError(run, "ARInv Read Error" + std::to_string(code) + ", ARI:InvoiceID=" + idText + " - ARrecVoid39",
                 "ARrecVoid39");
        return;
    }
    data::ARINV::Record& invoice = invoices.rec();
    // With prepaid 500 and raised 500 the invoice gets 500 of prepaid amount back and its batch
    // amount stays as it is. With prepaid -200 and raised 0 the prepaid amount falls by 200 and
    // the batch amount rises by 200.
    invoice.PrePaidAmount = Decimal(invoice.PrePaidAmount) + pair.prepaid;
    invoice.AmountInBatch = Decimal(invoice.AmountInBatch) - (pair.prepaid - pair.raised);
    if (const int code = invoices.tryUpdate())
        logError(run, "ARInv Write Error" + std::to_string(code) + ", ARI:InvoiceID=" + idText + " - ARrecVoid40",
                 "ARrecVoid40");
}

} // namespace

std::vector<GeneratedInvoicePair> findGeneratedInvoices(PostingRun& run, const std::vector<std::uint32_t>& linkIds)
{
    // All applications are read before any are matched, since a generated invoice may come before
    // or after its source in `linkIds`.
    std::vector<GeneratedCandidate> applications;
    for (const std::uint32_t id : linkIds)
        if (std::optional<GeneratedCandidate> found = readGeneratedCandidate(run.session, id))
            applications.push_back(*found);
    std::vector<GeneratedInvoicePair> pairs;
    // Marks both halves of a pair as used, so that an application belongs to one pair at most. The
    // first source that fits is taken.
    std::vector<bool> taken(applications.size(), false);
    for (std::size_t g = 0; g < applications.size(); ++g) {
        if (taken[g] || !isGeneratedInvoiceLink(applications[g]))
            continue;
        for (std::size_t o = 0; o < applications.size(); ++o) {
            if (o == g || taken[o] || !isPrepaidSourceOf(applications[o], applications[g]))
                continue;
            taken[g] = taken[o] = true;
            GeneratedInvoicePair pair;
            pair.generatedId = applications[g].invoice.InvoiceID;
            pair.customerId = applications[g].invoice.CustomerID;
            pair.generatedLinkId = applications[g].link.RECORDID;
            pair.originalId = applications[o].invoice.InvoiceID;
            pair.originalLinkId = applications[o].link.RECORDID;
            const Decimal generatedAmount(applications[g].invoice.Amount);
            // A generated amount of -500 gives prepaid 500 and raised 500. A positive one of 200
            // gives prepaid -200 and raised 0, as the source's application grew only for a
            // negative generated invoice.
            pair.prepaid = -generatedAmount;
            pair.raised = generatedAmount.sign() > 0 ? Decimal(0) : -generatedAmount;
            pairs.push_back(pair);
            break;
        }
    }
    return pairs;
}

int voidGeneratedInvoice(PostingRun& run, ReceivablesWork& work, const GeneratedInvoicePair& pair,
                         const std::string& voidText, bool& voided)
{
    ARVoidWork voids;
    // Neither put back into an invoice batch nor releasing commissions: the generated invoice
    // was never entered.
    voids.batchValue = Decimal(-1);
    voids.voidText = voidText;
    findHighestIdsForGeneratedVoid(run.session, voids);
    // Cleared before the void, so that the closing lines of ARInvFinal cover this invoice alone,
    // and again after it, so that nothing is carried into the next pair.
    work.clearTotals();
    // The invoice routines post as in an invoice void without a batch while the generated
    // invoice is voided; the receipt void's own kind and batch come back after.
    data::Globals& globals = run.globals();
    const std::uint8_t postType = globals.POSTTYPE;
    const Decimal batchValue = globals.DECIMALVARIABLE.value();
    globals.POSTTYPE = PostType::ARInvoiceVoid;
    globals.DECIMALVARIABLE = Decimal(0);
    // Must be read before voidARInvoice, which changes these figures.
    const std::optional<CustomerFiguresForGeneratedVoid> customer = readCustomerFigures(run.session, pair.customerId);
    int stop = 0;
    voided = voidARInvoice(run, work, voids, static_cast<std::int32_t>(pair.generatedId), stop);
    if (voided && stop == 0)
        stop = ARInvFinal(run, work);
    // Put back ahead of the early return, so that a refused or stopped invoice void also leaves
    // the run with the receipt void's kind and batch.
    globals.POSTTYPE = postType;
    globals.DECIMALVARIABLE = batchValue;
    work.clearTotals();
    // A refusal with stop code 0 lets the run go on; the caller tells it from success by `voided`.
    if (!voided || stop != 0)
        return stop;
    if (customer)
        putCustomerFiguresBack(run, pair.customerId, *customer);
    givePrepaidAmountBack(run, pair);
    return 0;
}

} // namespace corlane::cormisc
