#include "cormisc/transfer/outsidefiles/CheckPostingList.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace corlane::cormisc {

namespace {

constexpr int CheckPostingDays = 365;

bool checkPostingIsNumber(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string checkPostingWithoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string checkPostingRange(const std::vector<std::string>& numbers)
{
    if (numbers.empty())
        return "None";
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end(), checkNumberBefore);
    if (*lowest == *highest)
        return *lowest;
    return *lowest + " to " + *highest;
}

struct CheckPostingAccountInfo {
    bool creditCard = false;
    std::string description;
};

CheckPostingAccountInfo checkPostingAccount(data::Session& session, const std::string& account)
{
    CheckPostingAccountInfo info;
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    if (accounts.tryOpen() != 0)
        return info;
    accounts.clear();
    accounts.rec().AccountNumber = account;
    if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0) {
        info.creditCard = accounts.rec().AccountType == "V";
        info.description = sub(accounts.rec().Description.clip(), 1, 50);
    }
    return info;
}

// An AP invoice posting: one row per checking account of its invoices paid by handwritten check.
void addInvoicePostingRows(data::Session& session, const CheckPostingRow& posting, std::vector<CheckPostingRow>& rows)
{
    std::map<std::string, std::vector<std::string>> numbersByAccount;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    if (invoices.tryOpen() != 0)
        return;
    invoices.clear();
    invoices.rec().PostedJournalNo = static_cast<std::int32_t>(posting.journalId);
    invoices.setPrefix(data::APINV::KeyJournalNo, 1);
    while (invoices.tryNext() == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        const std::string checkNo = clip(invoice.CheckNo.str());
        if (invoice.Prepaid == 0 || !checkPostingIsNumber(checkNo))
            continue;
        numbersByAccount[invoice.CheckingAccount.str()].push_back(checkNo);
    }
    for (const auto& [account, numbers] : numbersByAccount) {
        const CheckPostingAccountInfo info = checkPostingAccount(session, account);
        if (info.creditCard)
            continue;
        CheckPostingRow row = posting;
        row.checks = static_cast<std::int32_t>(numbers.size());
        row.checkRange = checkPostingRange(numbers);
        row.account = account;
        row.description = info.description;
        rows.push_back(std::move(row));
    }
}

// A check posting: one row of its ledger lines that carry a check, direct deposits left out.
void addCheckPostingRow(data::Session& session, CheckPostingRow row, std::vector<CheckPostingRow>& rows)
{
    std::vector<std::string> numbers;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() == 0) {
        lines.clear();
        lines.rec().JournalNo = static_cast<std::int64_t>(row.journalId);
        lines.setPrefix(data::GLTRANS::KeyJournalNo, 1);
        while (lines.tryNext() == 0) {
            const data::GLTRANS::Record& line = lines.rec();
            const std::string checkNo = clip(line.CheckNo.str());
            if (checkNo.empty() || (line.JournalID == "P/R" && checkNo.rfind("DD", 0) == 0))
                continue;
            numbers.push_back(checkNo);
            row.account = line.AccountNumber.str();
        }
    }
    row.checks = static_cast<std::int32_t>(numbers.size());
    row.checkRange = checkPostingRange(numbers);
    row.description = row.account.empty() ? "" : checkPostingAccount(session, row.account).description;
    rows.push_back(std::move(row));
}

} // namespace

bool checkNumberBefore(const std::string& left, const std::string& right)
{
    if (checkPostingIsNumber(left) && checkPostingIsNumber(right)) {
        const std::string a = checkPostingWithoutLeadingZeros(left);
        const std::string b = checkPostingWithoutLeadingZeros(right);
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
    return left < right;
}

std::string checkPostingCountText(std::size_t rows)
{
    return std::to_string(rows) + (rows == 1 ? " Record" : " Records");
}

std::vector<CheckPostingRow> fillCheckPostingList(data::Session& session, const CheckPostingKinds& kinds)
{
    std::vector<CheckPostingRow> rows;
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    if (log.tryOpen() != 0)
        return rows;
    const Date today = session.context().today();
    // From the end of today backwards: every row of today is read, and none dated later.
    log.clear();
    log.rec().Date = today + 1;
    log.set(data::POSTLOG::KeyDate);
    while (log.tryPrevious() == 0) {
        const data::POSTLOG::Record& entry = log.rec();
        if (entry.Date > today)
            continue;
        if (entry.Date < today - CheckPostingDays)
            break;
        const std::string text = lower(entry.Error.clip());
        const bool checkPosting = text.find("check posting completed") != std::string::npos;
        const bool invoicePosting = text.find("accounts payable posting completed") != std::string::npos;
        if (!checkPosting && !invoicePosting)
            continue;
        if ((!kinds.payroll && text.find("payroll") != std::string::npos) ||
            (!kinds.payables && text.find("accounts payable") != std::string::npos))
            continue;
        CheckPostingRow row;
        row.postLogId = entry.RecordID;
        row.date = entry.Date;
        row.time = entry.Time;
        row.journalId = static_cast<std::uint32_t>(entry.JournalID);
        if (text.find("accounts payable posting") != std::string::npos)
            addInvoicePostingRows(session, row, rows);
        else
            addCheckPostingRow(session, row, rows);
    }
    return rows;
}

} // namespace corlane::cormisc
