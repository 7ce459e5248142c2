// The deposit walk of the AR receipt posting and the end of its lines. Each receipt of the run is
// marked posted, and its cash (amount and card fee) goes into the deposit line of its cash
// account and deposit reference: the first receipt of a pair makes the line (a debit of money
// in, a credit of money out), every later one joins it (DepositLineJoin.h). The lines are
// numbered when they are made, so that each receipt names its line (ARR:PostedJournalNo), and
// written once the walk is over, each counting in the run's balance and GLBAL as it is written.
// A run that has written no line at all ends with one "Zero Offset Transaction" of 0.00.

#include "cormisc/posting/sources/receivables/ARrecPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "cormisc/posting/sources/receivables/ARReceiptLine.h"
#include "cormisc/posting/sources/receivables/DepositLineJoin.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t ReceiptPostedByRun = 2;
constexpr std::size_t NoDepositLine = static_cast<std::size_t>(-1);

std::string depositDescription(const data::ARRCPT::Record& row)
{
    if (row.DepositRef.empty())
        return "RCPTS: Deposit (No Ref#)";
    return "RCPTS: Deposit Ref# " + clip(row.DepositRef.str());
}

void showDepositProgress(PostingRun& run, const data::ARRCPT::Record& row)
{
    PostingModule& module = run.module;
    module.POSTINGMESSAGE1 = "ReceiptNumber=" + std::to_string(row.ReceiptNumber);
    module.POSTINGMESSAGE2 = "Deposit Ref# " + clip(row.DepositRef.str());
    module.POSTINGMESSAGE3 = "Cus#" + std::to_string(row.CUSTOMERID) + " Amount=" + Decimal(row.Amount).toString(2);
    run.redisplay();
}

} // namespace

void ARrecPostingCourse::depositReceipt(std::int32_t receiptNumber)
{
    PostingRun& run = postingRun();
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    if (const int code = receiptReads_.read(receipts, receiptNumber)) {
        logError(run, "ARRcpt Read Error" + std::to_string(code) + ", ARrecPosting16 - ARR:ReceiptNumber=" +
                          std::to_string(receiptNumber),
                 "ARrecPosting16");
        return;
    }
    data::ARRCPT::Record& row = receipts.rec();
    showDepositProgress(run, row);
    run.CurrentAccount = row.GLAccount;
    run.AccountLabel = "ARR:GLAccount";
    ValidateAccount(run);
    const String<12> account = run.CurrentAccount;
    const std::size_t index = depositLineFor(account, depositDescription(row),
                                             Decimal(row.Amount) + Decimal(row.CreditCardFee), row.RECEIPTDATE);
    data::ARRCPT::Record& posted = receipts.rec();
    posted.Posted = ReceiptPostedByRun;
    posted.FPPosted = static_cast<std::uint16_t>(run.PostingPeriod);
    posted.FPPostedLabel = run.globals().SELECTEDFPLABEL;
    posted.PostedJournalNo = index == NoDepositLine ? 0 : depositLines_[index].line.RecordID;
    if (const int code = receipts.tryUpdate())
        logError(run, "ARRcpt Write Error" + std::to_string(code) + ", ARrecPosting16", "ARrecPosting16");
    advanceProgress();
}

// The deposit line of `account` and `description` with `amount` joined into it, made when the
// run has none yet and the amount is not 0; its position, or NoDepositLine.
std::size_t ARrecPostingCourse::depositLineFor(const FixedText& account, const std::string& description,
                                               const Decimal& amount, Date receiptDate)
{
    for (std::size_t index = depositLines_.size(); index-- > 0;) {
        data::GLTRANS::Record& line = depositLines_[index].line;
        if (line.AccountNumber != account.str() || line.Description != description)
            continue;
        const DepositLineAmount joined =
            joinDeposit({Decimal(line.Amount), line.CreditDebit.str() == "C" ? 'C' : 'D'}, amount);
        line.Amount = joined.amount;
        line.CreditDebit = std::string(1, joined.side);
        return index;
    }
    if (amount.isZero())
        return NoDepositLine;
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.RecordID = lastRecordId_;
    line.LineNo = lastLineNo_;
    primeReceiptLine(run);
    line.RecordID = ++lastRecordId_;
    lastLineNo_ += Decimal(1);
    line.LineNo = lastLineNo_;
    line.AccountNumber = account.str();
    setLedgerSide(line, amount, LedgerSide::DebitUnlessNegative);
    line.Description = description;
    line.TransDate = receiptDate != 0 ? receiptDate : run.today();
    depositLines_.push_back({line});
    return depositLines_.size() - 1;
}

void ARrecPostingCourse::writeDepositLines()
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& buffer = run.session.rec<data::GLTRANS>();
    for (std::size_t index = 0; index < depositLines_.size(); ++index) {
        buffer = depositLines_[index].line;
        if (const int code = PostAndCountGLTransLine(run)) {
            const char* tag = index == 0 ? "ARrecPosting17" : "ARrecPosting21";
            logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + tag, tag);
        }
    }
}

// 0.00 on the cash account, so that the run's journal exists; it changes no balance.
void ARrecPostingCourse::writeZeroOffsetLine()
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.RecordID = lastRecordId_;
    line.LineNo = Decimal(0);
    primeReceiptLine(run);
    line.RecordID = ++lastRecordId_;
    lastLineNo_ = Decimal(1);
    line.LineNo = lastLineNo_;
    setReceiptLineAccount(run, run.session.rec<data::SYSTEMS>().ARCash, "SYS:ARCash");
    line.CreditDebit = "D";
    line.Amount = Decimal(0);
    line.Description = "Zero Offset Transaction";
    line.TransDate = work_.effectiveDate;
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    if (const int code = journal.tryInsert()) {
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", ARrecPosting23", "ARrecPosting23");
        return;
    }
    run.runJournals.note(line.JournalNo.toInt());
}

} // namespace corlane::cormisc
