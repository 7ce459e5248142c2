#include "cormisc/support/ReceivablesRepairs.h"

#include "cordata/Globals.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRETREC.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

std::size_t receivablesFullAccountLength(data::Session& session)
{
    std::size_t length = 0;
    for (const std::uint8_t segment : session.globals().ACCNUMLEN)
        length += segment;
    return length;
}

std::string clippedAccountDigits(const std::string& text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <class T>
RepairWalk accountDigitsWalk(const char* tag, const AccountDigits& digits)
{
    const std::string added = clippedAccountDigits(digits.digits);
    const bool atBeginning = digits.atBeginning;
    return repairWalkInFileOrder<T>(tag, [added, atBeginning](data::Session& session, typename T::Record& row) {
        const std::string account(row.ARAccount.clip());
        const std::size_t full = receivablesFullAccountLength(session);
        if (account.size() == full || account.size() + added.size() != full)
            return RowVerdict::Leave;
        row.ARAccount = atBeginning ? added + account : account + added;
        return RowVerdict::Write;
    });
}

RowVerdict removeOrphanedReceiptLink(data::Session& session, data::ARINVREC::Record& link)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = link.InvoiceID;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
        return RowVerdict::Remove;
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().ReceiptNumber = link.ReceiptNumber;
    return receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) == 0 ? RowVerdict::Leave : RowVerdict::Remove;
}

RepairDescriptor buildOrphanedReceiptLinksRepair()
{
    RepairDescriptor repair;
    repair.title = "36. Remove Orphaned ARInvRec Records";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will search the ARInvRec file for |records tied to Invoice or Receipt "
                               "records that|do not exist. It will then delete these ARInvRec|records. Are you sure "
                               "you wish to proceed?";
    repair.taken = {&data::ARINVREC::def()};
    repair.read = {&data::ARINV::def(), &data::ARRCPT::def()};
    repair.walks = {repairWalkInFileOrder<data::ARINVREC>(" Saving ARInvRec", removeOrphanedReceiptLink)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [](const RepairTally& tally) {
        return "The program removed " + std::to_string(tally.fixed) + " orphaned ARInvRec records.";
    };
    return repair;
}

// A retention row billed by an invoice that is no retention payment invoice goes; one whose
// billing invoice no longer exists stays.
RowVerdict removeRetentionRowOfOtherInvoice(data::Session& session, data::ARRETREC::Record& row)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = row.InvoiceID;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0 || invoices.rec().Type == 3)
        return RowVerdict::Leave;
    return RowVerdict::Remove;
}

RowVerdict totalRetentionBilled(data::Session& session, data::ARINV::Record& invoice)
{
    Decimal total(0);
    data::Table<data::ARRETREC>& rows = session.access<data::ARRETREC>();
    rows.clear();
    rows.rec().InvoiceReconciled = invoice.InvoiceID;
    if (rows.setPrefix(data::ARRETREC::KeyInvoiceReconciled, 1) == 0) {
        while (rows.next() == 0)
            total = total + Decimal(rows.rec().Amount);
    }
    if (invoice.RetentionBillingsApplied == total)
        return RowVerdict::Leave;
    invoice.RetentionBillingsApplied = total;
    return RowVerdict::Write;
}

RepairDescriptor buildRetentionBillingsRepair()
{
    RepairDescriptor repair;
    repair.title = "27. Recalc ARI:RetentionBillingsApplied";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Recalculate Amounts?";
    repair.confirmation.text = "This program will search for Retention Payment Invoices|and reset the total amount "
                               "in the AR Invoice file.||Proceed?";
    repair.taken = {&data::ARINV::def(), &data::ARRETREC::def()};
    RepairWalk cleanUp =
        repairWalkInFileOrder<data::ARRETREC>(" Saving ARRetRec", removeRetentionRowOfOtherInvoice);
    repair.walks = {cleanUp, repairWalkInFileOrder<data::ARINV>(" Saving ARInv", totalRetentionBilled)};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

const RepairDescriptor& retentionBillingsRepair()
{
    static const RepairDescriptor repair = buildRetentionBillingsRepair();
    return repair;
}

const RepairDescriptor& orphanedReceiptLinksRepair()
{
    static const RepairDescriptor repair = buildOrphanedReceiptLinksRepair();
    return repair;
}

RepairDescriptor addAccountDigitsRepair(const AccountDigits& digits)
{
    RepairDescriptor repair;
    repair.title = "32. Add Digits to ARAccount field";
    repair.taken = {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARINVB::def(), &data::ARRCPTB::def()};
    repair.walks = {
        accountDigitsWalk<data::ARINV>(" Saving ARInv", digits),
        accountDigitsWalk<data::ARINVB>(" Saving ARInvB", digits),
        accountDigitsWalk<data::ARRCPT>(" Saving ARRcpt", digits),
        accountDigitsWalk<data::ARRCPTB>(" Saving ARRcptB", digits),
    };
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

RepairOutcome runAddAccountDigits(data::Session& session, const AccountDigits& digits, RepairDisplay* display,
                                  RepairTally* tally)
{
    if (clippedAccountDigits(digits.digits).empty())
        return RepairOutcome::Declined;
    const RepairDescriptor repair = addAccountDigitsRepair(digits);
    return runRepair(session, repair, display, tally);
}

} // namespace corlane::cormisc
