#include "cormisc/support/ReceivablesRepairs.h"

#include "cordata/Globals.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cormisc/support/RepairWalks.h"

#include <cstddef>
#include <cstdint>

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

} // namespace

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
