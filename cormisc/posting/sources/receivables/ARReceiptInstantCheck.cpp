// The refund of a receipt as an "Instant Check": one entry of the general-ledger batch that the
// receipt names (ARR:RefundBatchID), a check to the customer from the AP checking account with
// its journal number given when the batch is posted, and its two lines: the checking account
// credited, the refunds payable account debited. The general-ledger posting posts them later.

#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// `account` checked by ValidateAccount under `label`.
String<12> validatedAccount(PostingRun& run, const FixedText& account, std::string_view label)
{
    // The check works through the run's CurrentAccount and AccountLabel, so each call overwrites
    // both. The answer is read back from CurrentAccount afterwards, because the check may have
    // changed it.
    run.CurrentAccount = account.str();
    run.AccountLabel = label;
    ValidateAccount(run);
    return run.CurrentAccount;
}

// The customer's name and address on the check: name, street, a second street line when the
// customer has one, then "City, ST  ZIP".
void setPayee(data::GLTRANSGROUP::Record& group, const data::ARCUST::Record& customer)
{
    // City and state are clipped so that no padding stands before the comma or the zip: "Mobile"
    // and "AL" give "Mobile, AL  " and then the zip.
    const std::string cityLine =
        clip(customer.City.str()) + ", " + clip(customer.State.str()) + "  " + customer.Zip.str();
    group.PayeeLines[0] = customer.CustomerName;
    group.PayeeLines[1] = customer.Address;
    // Without a second street line the city moves up to the third line, so the address has no gap,
    // and the fourth line is not set.
    if (customer.Address2.empty()) {
        group.PayeeLines[2] = cityLine;
    } else {
        group.PayeeLines[2] = customer.Address2;
        group.PayeeLines[3] = cityLine;
    }
    group.CustomerID = static_cast<std::int32_t>(customer.CUSTOMERID);
}

// Adds the group entry that the two lines hang on. `groupId` is set only when the insert succeeds;
// a false answer has already been logged, so the caller just stops.
bool insertCheckGroup(PostingRun& run, const ReceiptWork& receipt, std::int16_t& groupId)
{
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    data::Table<data::GLTRANSGROUP>& groups = run.session.access<data::GLTRANSGROUP>();
    groups.clear();
    if (groups.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing GLTransGroup, ARrecPosting57", "ARrecPosting57");
        return false;
    }
    data::GLTRANSGROUP::Record& group = groups.rec();
    const Decimal refund(row.RefundAmount);
    group.BatchID = std::to_string(row.RefundBatchID);
    // The entry refers to the receipt by its posted number, not by the number it had in the batch.
    group.ReceiptNumber = receipt.PostedReceiptNumber;
    group.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
    group.FPLabel = run.globals().SELECTEDFPLABEL;
    group.Date = run.today();
    group.JournalID = "G/J";
    // Both totals equal the refund because the two lines written later carry it once on each side:
    // a refund of 75 gives C 75 and D 75.
    group.Debits = refund;
    group.Credits = refund;
    group.CheckAmount = refund;
    group.AutoJournalNo = 1;
    group.InstantCheck = 1;
    group.CheckNo = "Unassigned";
    group.CheckingAccount =
        validatedAccount(run, run.session.rec<data::SYSTEMS>().APChecking, "SYS:APChecking");
    // The ARCUST buffer belongs to this receipt only when its customer was read; otherwise it
    // could hold another customer's row, so the payee and customer id are left unset.
    if (row.CUSTOMERID > 0 && receipt.customerRead)
        setPayee(group, run.session.rec<data::ARCUST>());
    if (groups.tryInsert() != 0) {
        logError(run, "Error Inserting GLTransGroup record, ARrecPosting58", "ARrecPosting58");
        return false;
    }
    groupId = group.GroupID;
    return true;
}

} // namespace

// Writes the group first, since both lines need its id, then the credit line, then the debit line.
// Each step runs only when the one before it succeeded. The receipt must still be in the ARRCPT
// buffer, and its customer in ARCUST when customerRead is set.
void writeInstantCheck(PostingRun& run, const ReceiptWork& receipt)
{
    std::int16_t groupId = 0;
    if (!insertCheckGroup(run, receipt, groupId))
        return;
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    data::Table<data::GLTRANSB>& lines = run.session.access<data::GLTRANSB>();
    lines.clear();
    if (lines.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing GLTransB, ARrecPosting59", "ARrecPosting59");
        return;
    }
    data::GLTRANSB::Record& line = lines.rec();
    line.GroupID = groupId;
    line.AccountNumber = validatedAccount(run, setup.APChecking, "SYS:APChecking");
    line.FiscalPeriod = Decimal(static_cast<int>(run.PostingPeriod));
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.JournalID = "G/J";
    line.LineNo = Decimal(1);
    line.TransDate = run.today();
    line.CheckNo = "Unassigned";
    line.ClearedStatus = "N";
    line.ReferenceCode = "G/L Account";
    line.SubsidiaryID = "N";
    line.Description = "Instant Check";
    line.CreditDebit = "C";
    line.Amount = row.RefundAmount;
    line.CustomerID = row.CUSTOMERID;
    line.UserID = run.globals().USERID;
    if (lines.tryInsert() != 0) {
        logError(run, "Error Inserting GLTransB record, ARrecPosting60", "ARrecPosting60");
        return;
    }
    // The buffer is deliberately not cleared between the lines: group, period, journal, date,
    // description and amount carry over from the credit line, and only what differs is set below.
    // A field added to the first line therefore reaches the second one too unless it is reset
    // here.
    if (lines.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing GLTransB, ARrecPosting61", "ARrecPosting61");
        return;
    }
    line.AccountNumber = validatedAccount(run, setup.RefundsPayable, "SYS:RefundsPayable");
    line.LineNo = Decimal(2);
    line.CodeTypeGroup = "0000000000";
    line.CreditDebit = "D";
    // Customer, user and check number belong to the checking account line alone and have to be
    // emptied, or they would carry over.
    line.CustomerID = 0;
    line.UserID = "";
    line.CheckNo = "";
    if (lines.tryInsert() != 0)
        logError(run, "Error Inserting GLTransB record, ARrecPosting62", "ARrecPosting62");
}

} // namespace corlane::cormisc
