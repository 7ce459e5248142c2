/*
 * Turns the totals that a check void has gathered in PayablesWork into journal lines. A line is
 * built in the GLTRANS buffer on top of the run's last line, takes its side from the sign of its
 * total, and is stamped and posted; the burden lines come from two calls in between. The totals
 * must be complete beforehand, because they are read once. A failed write is logged and the lines
 * after it are still attempted.
 */
#include "cormisc/posting/sources/payables/APCkVoidClosing.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/APCkVoidLedger.h"
#include "cormisc/posting/sources/payables/PayablesControlAccounts.h"

#include <cstddef>
#include <string>

namespace corlane::cormisc {

namespace {

// A closing line over the run's last line, on the side the sign rule gives `total`.
void writeCkVoidLine(PostingRun& run, const FixedText& account, const Decimal& total, const char* description,
                     bool subsidiaryN, const std::string& failure, const char* tag)
{
    // This must come first: RecordID and LineNo below are counted up from what it leaves in the
    // GLTRANS buffer.
    primeAfterLastLine(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // The side is chosen after rounding and the posted amount is never negative: a total of
    // -125.50 becomes a debit of 125.50, one of 40.00 a credit of 40.00.
    const Decimal amount = total.round(Cent);
    line.RecordID += 1;
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    line.AccountNumber = account;
    line.CreditDebit = amount.isNegative() ? "D" : "C";
    line.Amount = amount.abs();
    stampPayablesClosingLine(run, line, description, subsidiaryN);
    if (const int code = PostAndCountGLTransLine(run))
        logError(run, failure + std::to_string(code) + ", " + tag, tag);
}

void writeCkVoidQueueLines(PostingRun& run, const std::vector<APPayableEntry>& queue, const char* description,
                           const char* readTag, const char* writeTag)
{
    for (const APPayableEntry& entry : queue) {
        // Tested before the account lookup, so an account whose amounts cancelled out cannot log a
        // missing account.
        if (entry.amount.abs() < HalfCent)
            continue;
        const String<12> account = payablesControlAccount(run, entry.account, readTag);
        writeCkVoidLine(run, account, entry.amount, description, true, "GLTrans Write Error", writeTag);
    }
}

} // namespace

void APCkVoidClosingLines(PostingRun& run, PayablesWork& work)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    if (work.insuranceSurchargeTotal.abs() > HalfCent) {
        const String<12> account = validatedControlAccount(run, setup.BackchargeIncome, "SYS:BackchargeIncome");
        writeCkVoidLine(run, account, work.insuranceSurchargeTotal, "Insurance Surcharge", true,
                        "GLTrans Write Error", "APChecKVoid32");
    }
    // The burden calls each get a freshly primed buffer, which writeCkVoidLine otherwise sees to
    // for its own lines.
    primeAfterLastLine(run);
    AddBurden(run);
    primeAfterLastLine(run);
    AddBurdenContra(run);
    // Reversing a payment that took a 20.00 discount lowers this total by 20.00; alone, it gives a
    // debit of 20.00 here.
    if (work.discountsTotal.abs() > HalfCent) {
        const String<12> account = validatedControlAccount(run, setup.DiscountsEarned, "SYS:DiscountsEarned");
        writeCkVoidLine(run, account, work.discountsTotal, "Discounts Taken", false, "GLTrans Write Error",
                        "APChecKVoid33");
    }
    writeCkVoidQueueLines(run, work.subcontractsPayableQue, "Subcontracts Payable", "APChecKVoid30.2",
                          "APChecKVoid31.2");
    writeCkVoidQueueLines(run, work.accountsPayableQue, "Accounts Payable", "APChecKVoid30.1", "APChecKVoid31.1");
    static const char* const controlDescriptions[] = {"Subcontracts Payable", "Retention Payable",
                                                      "Accounts Payable"};
    // The descriptions run parallel to the totals and accounts, so the three must keep the same
    // order and length.
    for (std::size_t element = 0; element < work.apControlTotals.size(); ++element) {
        if (work.apControlTotals[element].abs() < HalfCent)
            continue;
        work.apControlAccounts[element] = payablesControlAccount(run, work.apControlAccounts[element], "APChecKVoid30");
        writeCkVoidLine(run, work.apControlAccounts[element], work.apControlTotals[element],
                        controlDescriptions[element], true, "GLTrans Write Error", "APChecKVoid31");
    }
}

} // namespace corlane::cormisc
