/*
 * Closes a payables run by turning the totals its invoices left in PayablesWork into summary lines
 * of the journal. Each line is built in the GLTRANS buffer from the numbers of the line before it,
 * so the buffer must still hold the run's last line when APpostControlLines() starts, and the
 * order of the blocks sets the line numbers. APpostJournalNumber() reads the line number left in
 * that same buffer, so it belongs after them. Failed writes are logged and the remaining lines are
 * still attempted.
 */
#include "cormisc/posting/sources/payables/APpost.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/PayablesControlAccounts.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The amount of a total above which APpost writes its line.
const Decimal ControlLineThreshold = HalfCent;

// A control line on the GLTRANS buffer: every reference of the line before cleared, the record
// id and line number one higher, on the side of `debit`.
void buildControlLine(PostingRun& run, const FixedText& account, const Decimal& amount, bool debit,
                      const std::string& description, bool subsidiaryN)
{
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    const std::int32_t recordId = journal.rec().RecordID + 1;
    const Decimal lineNo = Decimal(journal.rec().LineNo) + Decimal(1);
    const Decimal journalNo = Decimal(journal.rec().JournalNo);
    journal.clear();
    data::GLTRANS::Record& line = journal.rec();
    line.RecordID = recordId;
    line.LineNo = lineNo;
    line.JournalNo = journalNo;
    line.AccountNumber = account;
    line.CreditDebit = debit ? "D" : "C";
    line.Amount = amount;
    line.UserID = run.globals().USERID;
    stampPayablesClosingLine(run, line, description, subsidiaryN);
}

void writeControlLine(PostingRun& run, const FixedText& account, const Decimal& amount, bool debit,
                      const std::string& description, bool subsidiaryN, const std::string& failure,
                      const std::string& tag)
{
    buildControlLine(run, account, amount, debit, description, subsidiaryN);
    if (const int code = PostAndCountGLTransLine(run))
        logError(run, failure + std::to_string(code) + ", " + tag, tag);
}

// A payables line: a credit of an amount owed, a debit of a negative one.
void writePayablesLine(PostingRun& run, const FixedText& account, const Decimal& total, const char* description,
                       const char* tag)
{
    // The side is chosen from the rounded amount and the line carries its absolute value: -125.50
    // becomes a debit of 125.50.
    const Decimal amount = total.round(Cent);
    writeControlLine(run, account, amount.abs(), amount.isNegative(), description, true, "GLTrans Write Error", tag);
}

void writeQueueLines(PostingRun& run, const std::vector<APPayableEntry>& queue, const char* description,
                     const char* readTag, const char* writeTag)
{
    for (const APPayableEntry& entry : queue) {
        // Tested before the account lookup, so an entry that has netted out to nothing neither
        // looks up an account nor writes a line.
        if (entry.amount.abs() < ControlLineThreshold)
            continue;
        const String<12> account = payablesControlAccount(run, entry.account, readTag);
        writePayablesLine(run, account, entry.amount, description, writeTag);
    }
}

} // namespace

void applyAPpostValues(SourceValues& values)
{
    values.balanceWords = "A/P";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "APpost08";
    values.sourceCode = "A/P";
}

bool APpostNothingPosted(PostingRun& run, const PayablesWork& work)
{
    if (work.invoicesPosted != 0)
        return false;
    // Besides answering true, this changes the run's state; when invoices were posted the state is
    // left as it was.
    run.runState = RunState::NothingToPost;
    return true;
}

void APpostControlLines(PostingRun& run, PayablesWork& work)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();

    const Decimal vatPaid = work.vatPaidTotal.round(Cent);
    if (!vatPaid.isZero()) {
        const String<12> account = validatedControlAccount(run, setup.VATaxPaidAccount, "SYS:VATaxPaidAccount");
        // The sides are reversed here: a positive VAT total is a debit, while positive surcharge,
        // discount, use tax and payable totals are credits.
        writeControlLine(run, account, vatPaid.abs(), !vatPaid.isNegative(),
                         std::string(setup.VATaxName.clip()) + " Amount Totals", true, "GLTrans Write Error",
                         "APpost06");
    }
    if (work.insuranceSurchargeTotal.abs() > ControlLineThreshold) {
        const Decimal surcharge = work.insuranceSurchargeTotal.round(Cent);
        const String<12> account = validatedControlAccount(run, setup.BackchargeIncome, "SYS:BackchargeIncome");
        writeControlLine(run, account, surcharge.abs(), surcharge.isNegative(), "Insurance Surcharge", true,
                         "GLTrans Write Error", "APpost01");
    }
    AddBurden(run);
    AddBurdenContra(run);
    // postPayment() adds up these discounts. A prepaid invoice of 1,000 with 100 retention and a
    // 20 discount credits 880 to checking, 20 here and 100 to retention payable, together the
    // 1,000 approved.
    if (work.discountsTotal.abs() > ControlLineThreshold) {
        const Decimal discounts = work.discountsTotal.round(Cent);
        const String<12> account = validatedControlAccount(run, setup.DiscountsEarned, "SYS:DiscountsEarned");
        writeControlLine(run, account, discounts.abs(), discounts.isNegative(), "Discounts Taken", false,
                         "Gltrans Write Error", "APpost05");
    }
    const Decimal useTax = work.useTaxTotal.round(Cent);
    if (!useTax.isZero()) {
        const String<12> account = validatedControlAccount(run, setup.UseTaxAccount, "SYS:UseTaxAccount");
        writeControlLine(run, account, useTax.abs(), useTax.isNegative(), "Use Tax Accrued", false,
                         "Gltrans Write Error", "APpost07");
    }
    writeQueueLines(run, work.subcontractsPayableQue, "Subcontracts Payable", "APpost02.2", "APpost03.2");
    writeQueueLines(run, work.accountsPayableQue, "Accounts Payable", "APpost02.1", "APpost03.1");
    // Indexed by the same element as apControlTotals and apControlAccounts, so the texts must keep
    // the order of the APControl indexes, and a new control total needs its text here.
    static const char* const controlDescriptions[] = {"Subcontracts Payable", "Retention Payable",
                                                      "Accounts Payable"};
    // These totals hold what went to the run's default accounts; addToPayable() sent amounts for
    // other accounts to the queues, so nothing is written twice. Retention can be negative: 300
    // retained and 500 released leaves -200, a debit of 200.
    for (std::size_t element = 0; element < work.apControlTotals.size(); ++element) {
        if (work.apControlTotals[element].abs() < ControlLineThreshold)
            continue;
        work.apControlAccounts[element] = payablesControlAccount(run, work.apControlAccounts[element], "APpost02");
        writePayablesLine(run, work.apControlAccounts[element], work.apControlTotals[element],
                          controlDescriptions[element], "APpost03");
    }
}

void APpostJournalNumber(PostingRun& run)
{
    data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    // A line number still at zero means the journal got no line, so its number is given back, for
    // example 42 to 41, but never below zero. The SYSTEMS record is written in either case.
    if (Decimal(run.session.rec<data::GLTRANS>().LineNo).isZero() && setup.LastJournalNo > 0)
        setup.LastJournalNo -= 1;
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number. APpost04",
                 "APpost04");
}

} // namespace corlane::cormisc
