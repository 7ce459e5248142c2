/*
 * Builds ledger lines in the session's GLTRANS buffer, inserts them and carries their amounts into
 * the period balances and the run's out-of-balance sum. The functions share the line through that
 * buffer, not as an argument, so it must be complete before PostGLTransLine and stay unchanged
 * until the balance steps have read it. Balances are written row by row at once or, while the run
 * gathers them, later through WritePendingBalances.
 */
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The highest value of a whole-number key, read with the alias buffer so that the GLTRANS
// buffer keeps the line being built. An empty journal answers 0.
int highestOfKey(data::Table<data::GLTRANSALIAS>& journal, int key, std::int64_t& highest,
                 std::int64_t (*valueOf)(const data::GLTRANS::Record&))
{
    // The last entry of the key is the highest, so one read is enough. An empty table's
    // RecordNotAvailable becomes success with 0; any other code goes back with highest still 0.
    highest = 0;
    const int code = journal.last(key);
    if (code == data::ErrorCode::RecordNotAvailable)
        return 0;
    if (code == 0)
        highest = valueOf(journal.rec());
    return code;
}

// The line's amount with its side: debits add, credits subtract.
Decimal signedAmount(const data::GLTRANS::Record& line)
{
    // Any side other than "D" counts as a credit: 25.00 gives 25.00 with "D" and -25.00 with "C".
    return line.CreditDebit == "D" ? line.Amount : -line.Amount;
}

// " Account: 1000 FP:3", the balance row that a GLBAL message names.
std::string balanceRowText(std::string_view account, long long period)
{
    return " Account: " + std::string(account) + " FP:" + std::to_string(period);
}

// FillGLBal while the run gathers its balance changes: a period without a balance row is
// reported for each line, as a read of that row reports it, and the line's amount waits in the
// run's pending balances.
void gatherGLBal(PostingRun& run)
{
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    PendingBalances::Account& account = run.balances.account(run.session, line.AccountNumber);
    const long long linePeriod = line.FiscalPeriod.toInt();
    // The loop only reports missing rows; the amount is added once, under the line's own period,
    // even when rows are missing.
    for (long long period = linePeriod; period <= run.module.HighestFiscalPeriod; ++period)
        if (!account.hasRow(period))
            logError(run, account.missingRowText(period) + " GLBal Read Error, FillGLBal02" +
                              balanceRowText(line.AccountNumber, period));
    account.add(linePeriod, signedAmount(line));
}

} // namespace

int NextJournalNo(PostingRun& run, std::int64_t& journalNo)
{
    data::Table<data::GLTRANSALIAS>& journal = run.session.access<data::GLTRANSALIAS>();
    if (const int code = journal.tryOpen())
        return code;
    std::int64_t highestJournal = 0;
    if (const int code = highestOfKey(journal, data::GLTRANSALIAS::KeyJournalNo, highestJournal,
                                      [](const data::GLTRANS::Record& r) -> std::int64_t { return r.JournalNo.toInt(); }))
        return code;
    const std::int64_t lastGiven = run.session.rec<data::SYSTEMS>().LastJournalNo;
    // The number must lie above both the stored counter and the ledger: with a LastJournalNo of 41
    // and a highest journal of 57, the run gets 58.
    journalNo = std::max(lastGiven + 1, highestJournal + 1);
    return 0;
}

int LastGLRecordId(PostingRun& run, std::int32_t& recordId)
{
    data::Table<data::GLTRANSALIAS>& journal = run.session.access<data::GLTRANSALIAS>();
    if (const int code = journal.tryOpen())
        return code;
    std::int64_t highestRecord = 0;
    if (const int code = highestOfKey(journal, data::GLTRANSALIAS::KeyRecordID, highestRecord,
                                      [](const data::GLTRANS::Record& r) -> std::int64_t { return r.RecordID; }))
        return code;
    recordId = static_cast<std::int32_t>(highestRecord);
    return 0;
}

void PrimeGLTrans(PostingRun& run)
{
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    journal.clear();
    data::GLTRANS::Record& line = journal.rec();
    line.RecordID = run.GLTransRecordID;
    line.LineNo = run.JournalLineNo;
    line.JournalNo = run.JournalNo;
    line.UserID = run.globals().USERID;
}

void FillGLBal(PostingRun& run)
{
    if (run.balances.gathering()) {
        gatherGLBal(run);
        return;
    }
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    data::Table<data::GLBAL>& balances = run.session.access<data::GLBAL>();
    // The open is tried once and its code starts each period's turn, so a table that will not open
    // is logged for each period and does not end the run.
    const int openCode = balances.tryOpen();
    const long long linePeriod = line.FiscalPeriod.toInt();
    const Decimal amount = signedAmount(line);

    for (long long period = linePeriod; period <= run.module.HighestFiscalPeriod; ++period) {
        data::GLBAL::Record& balance = balances.rec();
        int code = openCode;
        if (code == 0) {
            balances.clear();
            balance.AccountNumber = line.AccountNumber;
            balance.FiscalPeriod = static_cast<std::int16_t>(period);
            code = balances.set(data::GLBAL::KeyAccountFP);
            if (code == 0)
                code = balances.tryNext();
        }
        // The read from the key position can give another account or period when the wanted row is
        // missing, so the key fields are compared too; without that, the amount would go into a
        // row it does not belong to.
        if (code != 0 || balance.AccountNumber != line.AccountNumber || balance.FiscalPeriod != period) {
            const std::string errorText = code != 0 ? run.session.errorText() : std::string();
            logError(run, errorText + " GLBal Read Error, FillGLBal02" + balanceRowText(line.AccountNumber, period));
            continue;
        }
        // Balance holds a period's own movement, while RunningBalance accumulates. A debit of
        // 100.00 in period 3, with a highest period of 5, adds 100.00 to Balance in period 3 and
        // to RunningBalance in periods 3, 4 and 5.
        if (period == linePeriod)
            balance.Balance = balance.Balance + amount;
        balance.RunningBalance = balance.RunningBalance + amount;
        if (balances.tryUpdate() != 0)
            logError(run, run.session.errorText() + " - GLBal Write Error, FillGLBal01" +
                              balanceRowText(line.AccountNumber, period));
    }
}

int WritePendingBalances(PostingRun& run)
{
    // The callback words a failed write as FillGLBal does, so the log reads alike in both modes.
    return run.balances.writePending(
        run.session, run.module.HighestFiscalPeriod,
        [&run](std::string_view account, long long period, const std::string& errorText) {
            logError(run, errorText + " - GLBal Write Error, FillGLBal01" + balanceRowText(account, period));
        });
}

int PostGLTransLine(PostingRun& run)
{
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    int code = journal.tryOpen();
    if (code == 0)
        code = journal.tryInsert();
    // The watch is told before the early return, so it hears of failed tries too, a failed open
    // included.
    if (run.ledgerLineWatch != nullptr)
        run.ledgerLineWatch->lineWritten(run.session, code);
    if (code != 0)
        return code;
    const std::int64_t journalNo = journal.rec().JournalNo.toInt();
    run.runJournals.note(journalNo);
    run.writtenAccounts.note(journalNo, journal.rec().AccountNumber);
    FillGLBal(run);
    return code;
}

int PostAndCountGLTransLine(PostingRun& run)
{
    const int code = PostGLTransLine(run);
    if (code == 0)
        addToOutOfBalance(run);
    return code;
}

void addToOutOfBalance(PostingRun& run)
{
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // Each line is rounded before it is added, so parts of a cent cannot build up over many lines.
    run.OutOfBalance = run.OutOfBalance.value() + signedAmount(line).round(Cent);
}

void OutOfBalanceAdjustment(PostingRun& run)
{
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const Decimal outOfBalance = run.OutOfBalance;
    // Surplus debits need a credit: an OutOfBalance of 12.50 becomes 12.50 on side "C", and -12.50
    // becomes 12.50 on side "D", so the amount is never negative.
    if (outOfBalance > Decimal(0)) {
        line.Amount = outOfBalance;
        line.CreditDebit = "C";
    } else {
        line.Amount = -outOfBalance;
        line.CreditDebit = "D";
    }
    line.Description = "Out of Balance Posting Adjustment";
    line.AccountNumber = run.session.rec<data::SYSTEMS>().MissingAccounts;
    line.FiscalPeriod = Decimal(globals.SELECTEDFISCALPERIOD);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.TransDate = run.module.EFFECTIVEDATE;
    line.LineNo = line.LineNo + Decimal(1);
    line.PostingDate = run.today();
    line.Posted = 1;
    line.PostingTime = run.now();
    // The buffer still holds the last line, so its subsidiary, job, check, vendor and invoice
    // details are blanked; otherwise the adjustment would seem to belong to them. JournalNo is not
    // touched, which keeps the adjustment in that line's journal.
    line.SubsidiaryID = "N";
    line.ClearedStatus = "N";
    line.SubsidiaryCode = "";
    line.JobID = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.EquipmentID = "";
    line.CostCategory = "";
    line.CodeTypeGroup = "";
    line.SubsidiaryUnit = "";
    line.SubsidiaryQuantity = Decimal(0);
    line.CheckNo = "";
    line.Tax = Decimal(0);
    line.VendorID = 0;
    line.EmployeeID = 0;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.ReferenceText1 = "";
    line.ReferenceText2 = "";
    line.ReferenceText3 = "";
    line.ReferenceText4 = "";
    line.ReferenceDate = 0;
    line.RecordID += 1;
    line.UserID = globals.USERID;

    // The balances follow the line only once it is written.
    if (const int code = PostGLTransLine(run)) {
        const std::string lastLogged = run.session.rec<data::CONVERTLOG>().Error.str();
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + lastLogged);
    }
}

} // namespace corlane::cormisc
