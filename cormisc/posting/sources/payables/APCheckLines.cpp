// The journal lines of an AP check posting: a cash line per check of the check run (with its
// vendor's totals, its EFT entry and the account's next check or EFT number), a cash line per
// hand check, the discount line, the payable lines and the control lines. A line is added to
// the balances only once it is in the ledger.

#include "cormisc/posting/sources/payables/APCheckRun.h"
#include "cormisc/posting/sources/payables/APCheckTags.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"
#include "cormisc/posting/sources/payables/APCheckEFT.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The smallest total that is written as a line.
const Decimal APCheckLineThreshold = HalfCent;

// A check number read as a number: its digits, nullopt when it holds anything else.
std::optional<Decimal> checkNumberValue(std::string_view text)
{
    const std::string clipped = clip(text);
    const std::size_t first = clipped.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string digits = clipped.substr(first);
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return Decimal::parse(digits);
}

} // namespace

// A new line of the run's journal on the GLTRANS buffer, with the common fields: a credit of a
// positive amount when `creditWhenPositive` (a debit otherwise), the other side for a negative
// one, the amount never negative.
void APCheckRun::startLine(const std::string& account, const Decimal& amount, bool creditWhenPositive, Date transDate,
                           const std::string& description)
{
    data::Table<data::GLTRANS>& journal = run_.session.access<data::GLTRANS>();
    const data::Globals& globals = run_.globals();
    journal.clear();
    data::GLTRANS::Record& line = journal.rec();
    line.RecordID = ++lineId_;
    line.LineNo = Decimal(++lineNo_);
    line.JournalNo = Decimal(journalNo_);
    line.UserID = globals.USERID;
    line.AccountNumber = account;
    const bool credit = amount.isNegative() ? !creditWhenPositive : creditWhenPositive;
    line.CreditDebit = credit ? "C" : "D";
    line.Amount = amount.abs();
    line.TransDate = transDate;
    line.Description = description;
    line.FiscalPeriod = Decimal(globals.SELECTEDFISCALPERIOD);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.JournalID = "A/P";
    line.Posted = 1;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.ClearedStatus = "N";
}

void APCheckRun::insertLine(const std::string& failure, const char* tag)
{
    if (const int code = PostAndCountGLTransLine(run_))
        logError(run_, failure + std::to_string(code) + ", APCheckPosting" + tag, apCheckTag(tag));
}

// The account when GLMASTER has it; else the Missing Accounts account, after the error.
std::string APCheckRun::usableAccount(const std::string& account, const std::string& failure, const char* tag)
{
    const String<12> wanted(account);
    const int code = FindAccount(run_, wanted);
    if (code == 0)
        return account;
    const std::string missing(run_.session.rec<data::SYSTEMS>().MissingAccounts.clip());
    logError(run_, "GLMaster Read Error" + std::to_string(code) + ", APCheckPosting" + tag + failure + account +
                       " Used: " + missing,
             apCheckTag(tag));
    return missing;
}

// E. One cash line per check of the check run, in the order the checks came.
void APCheckRun::writeCheckLines()
{
    progressStep_ = checks_.empty() ? Decimal(30) : Decimal(30) / Decimal(static_cast<long long>(checks_.size()));
    for (std::size_t position = 0; position < checks_.size(); ++position)
        writeCheckLine(position);
    writeCheckVendors();
}

// The vendor of a check, read at its first check: later checks of the vendor add to the row
// held for it. nullptr when the vendor cannot be read, with the read's code in `readCode`.
data::APVENDOR::Record* APCheckRun::checkVendor(std::uint32_t vendorId, int& readCode)
{
    readCode = 0;
    if (HeldVendors::Held* held = checkVendors_.find(vendorId))
        return &held->row;
    if (const auto unread = unreadVendors_.find(vendorId); unread != unreadVendors_.end()) {
        readCode = unread->second;
        return nullptr;
    }
    data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    if ((readCode = vendors.tryFetch(data::APVENDOR::KeyVendorID)) != 0) {
        unreadVendors_.emplace(vendorId, readCode);
        return nullptr;
    }
    return &checkVendors_.hold(vendorId, vendors.rec()).row;
}

// Each vendor the checks paid, written once with its totals as its checks left them; a failed
// write is reported for each of its checks, as a write per check would have been.
void APCheckRun::writeCheckVendors()
{
    checkVendors_.writeAll(run_.session, [&](int code, std::uint32_t vendorId, const std::string& tag) {
        logError(run_, "APVendor Write Error" + std::to_string(code) + ", APCheckPosting35 - VendorID:" +
                           std::to_string(vendorId),
                 tag);
    });
    unreadVendors_.clear();
}

void APCheckRun::writeCheckLine(std::size_t position)
{
    const APCheckEntry& check = checks_[position];
    data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
    std::string coPayeeText;
    if (check.coPayee != 0) {
        vendors.clear();
        vendors.rec().VendorID = static_cast<std::uint32_t>(check.coPayee);
        if (const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID))
            logError(run_, "APVendor Read Error" + std::to_string(code) + ", APCheckPosting21 - missing CoPay#:" +
                               std::to_string(check.coPayee),
                     apCheckTag("21"));
        else
            coPayeeText = (", CoPay:" + std::string(vendors.rec().VendorName.clip())).substr(0, 30);
    }
    int readCode = 0;
    data::APVENDOR::Record* payee = checkVendor(check.vendorId, readCode);
    std::string vendorName;
    if (const int code = readCode) {
        logError(run_, "APVendor Read Error" + std::to_string(code) + ", APCheckPosting22 - missing VendorID:" +
                           std::to_string(check.vendorId),
                 apCheckTag("22"));
    } else {
        // The vendor in its buffer as a read now would give it, for the EFT entry.
        data::APVENDOR::Record& vendor = *payee;
        vendors.rec() = vendor;
        vendorName = vendor.VendorName.clip();
        if (check.eftKind == 1 || check.eftKind == 2)
            addEFTEntry(run_, check.eftKind, check.amount);
        vendor.PaidThisYear = Decimal(vendor.PaidThisYear) + Decimal(check.amount);
        vendor.CurrentBalance = Decimal(vendor.CurrentBalance) - Decimal(check.amount);
        checkVendors_.find(check.vendorId)->writeTags.push_back(apCheckTag("35"));
        VendorPaymentHistory history;
        history.historyVendor = static_cast<std::int32_t>(check.vendorId);
        history.historyYear = static_cast<std::int16_t>(check.year);
        history.historyAmount = check.amount;
        ApendAPHist(run_, history);
    }
    advanceNextNumber(check);

    const std::string description = clip((check.eftKind == 1 ? "ETF Payment" : "Check") + coPayeeText);
    startLine(std::string(run_.globals().ACCOUNTFIELD.clip()), check.amount, true, run_.globals().GLOBALDATE,
              description);
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    line.VendorID = static_cast<std::int32_t>(check.vendorId);
    line.CheckNo = check.checkNo;
    insertLine("GLTrans Write Error", "23");

    PostingModule& module = run_.module;
    module.POSTINGMESSAGE1 = "A/P Check Posting in Process";
    module.POSTINGMESSAGE2 = "Vendor: " + vendorName + "  Check# " + check.checkNo;
    module.POSTINGMESSAGE3 = "Amount: " + format(Decimal(check.amount), "@N9.2") + coPayeeText;
    module.PERCENTCOMPLETE = Decimal(module.PERCENTCOMPLETE.value()) + progressStep_;
    run_.redisplay();
}

// The checking account gives its next EFT number (an EFT payment: the digits after the number's
// three-character prefix) or its next check number, never a lower one than it holds.
void APCheckRun::advanceNextNumber(const APCheckEntry& check)
{
    const String<12>& account = run_.globals().ACCOUNTFIELD;
    data::Table<data::GLMASTER>& accounts = run_.session.access<data::GLMASTER>();
    if (accounts.rec().AccountNumber.clip() != account.clip()) {
        if (const int code = FindAccount(run_, account)) {
            logError(run_, "GLMaster Read Error" + std::to_string(code) + ", Account=" + std::string(account.clip()) +
                               " - APCheckPosting43",
                     apCheckTag("43"));
            return;
        }
    }
    const bool eft = check.eftKind == 1;
    const std::optional<Decimal> number =
        checkNumberValue(eft ? std::string_view(check.checkNo).substr(std::min<std::size_t>(3, check.checkNo.size()))
                             : std::string_view(check.checkNo));
    if (!number)
        return;
    data::GLMASTER::Record& row = accounts.rec();
    Decimal& next = eft ? row.NextEFTNo : row.NextCheckNo;
    if (*number < next)
        return;
    next = *number + Decimal(1);
    if (const int code = accounts.tryUpdate())
        logError(run_, "GLMaster Write Error" + std::to_string(code) + ", Account=" + std::string(account.clip()) +
                           (eft ? " - APCheckPosting46" : " - APCheckPosting44"),
                 apCheckTag(eft ? "46" : "44"));
}

// F. One cash line per hand check, on its own checking account and date.
void APCheckRun::writeHandCheckLines()
{
    for (const APHandCheckEntry& check : handChecks_) {
        startLine(check.checkingAccount, check.amount, true, check.checkDate, "Handcheck");
        data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
        line.VendorID = static_cast<std::int32_t>(check.vendorId);
        line.CheckNo = check.checkNo;
        insertLine("GLTrans Write Error", "24HdCK");
    }
}

// H. The discounts taken, credited to the company's discounts earned account.
void APCheckRun::writeDiscountLine()
{
    if (discountsTotal_.abs() <= APCheckLineThreshold)
        return;
    const std::string account =
        usableAccount(std::string(run_.session.rec<data::SYSTEMS>().DiscountsEarned.clip()),
                      " Missing Discounts Earned Account: ", "27");
    startLine(account, discountsTotal_, true, run_.globals().OFFSETDATE, "Discounts Taken");
    insertLine("GLTrans Write Error", "25");
}

// I. The relief of each payable account other than the control accounts, a debit.
void APCheckRun::writePayableLines()
{
    const auto writeQueue = [this](const std::vector<APPayableRelief>& queue, const char* readTag,
                                   const char* writeTag, const char* description) {
        for (const APPayableRelief& relief : queue) {
            if (Decimal(relief.amount).abs() < APCheckLineThreshold)
                continue;
            const std::string account = usableAccount(relief.account, " Missing: ", readTag);
            startLine(account, relief.amount, false, run_.module.EFFECTIVEDATE, description);
            run_.session.rec<data::GLTRANS>().SubsidiaryID = "N";
            insertLine("GLTrans Write Error", writeTag);
        }
    };
    writeQueue(subcontractsPayable_, "42.1", "42.2", "Subcontracts Payable Check Posting");
    writeQueue(accountsPayable_, "42.3", "42.4", "Accounts Payable Check Posting");
}

// J. The relief of the company's subcontracts, retention and accounts payable accounts, debits.
void APCheckRun::writeControlLines()
{
    static const char* const Roles[3] = {"Subcontracts", "Retention", "Accounts"};
    for (std::size_t index = 0; index < controlTotals_.size(); ++index) {
        if (Decimal(controlTotals_[index]).abs() < APCheckLineThreshold)
            continue;
        controlAccounts_[index] =
            usableAccount(controlAccounts_[index], " - Payable Account Missing: ", "42");
        startLine(controlAccounts_[index], controlTotals_[index], false, run_.globals().OFFSETDATE,
                  std::string(Roles[index]) + " Payable Check Posting");
        insertLine("GLTrans Write Error", "26");
    }
}

} // namespace corlane::cormisc
