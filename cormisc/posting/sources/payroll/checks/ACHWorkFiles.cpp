/*
 * Gives the other direct-deposit steps their shared access to the work files, the bank row and the
 * run log, plus two small text helpers. Database and file failures come back as a code or false,
 * except in writeACHRecord, which logs them itself.
 */
#include "cormisc/posting/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBANK.h"
#include "cormisc/posting/engine/BankWorkFiles.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

namespace {

std::string checkPostingTag(std::string_view step) { return "PRCheckPosting" + std::string(step); }

} // namespace

std::filesystem::path achWorkFile(PostingRun& run, int number)
{
    return bankWorkFile(run, number);
}

// The account must be found by FindAccount before its GLBANK row is looked up by key. A true
// result means the row is now in the session's GLBANK buffer, where callers read it.
bool readACHBankRow(PostingRun& run, const FixedText& account)
{
    if (account.empty() || FindAccount(run, account) != 0)
        return false;
    data::Table<data::GLBANK>& banks = run.session.access<data::GLBANK>();
    if (banks.tryOpen() != 0)
        return false;
    banks.clear();
    banks.rec().Account = account;
    return banks.tryFetch(data::GLBANK::KeyAccount) == 0;
}

// Append access lets the file be closed after the headers and reopened for the entries without
// losing records.
int openACHWorkFile(data::TextTable& file, bool keepTrailingBlanks)
{
    file.setKeepTrailingBlanks(keepTrailingBlanks);
    return file.open(data::TextAccess::ReadAppend);
}

void writeACHRecord(PostingRun& run, const ACHRunValues& ach, data::TextTable& post2, const std::string& record,
                    std::string_view step)
{
    post2.field() = ach.UpperCase ? upper(record) : record;
    if (const int code = post2.add())
        logACHError(run, "ACH - Post2 Write Error" + std::to_string(code), step);
}

// Step "37" ends the message with ", PRCheckPosting37" and passes the same tag as the error code.
void logACHError(PostingRun& run, const std::string& message, std::string_view step)
{
    logError(run, message + ", " + checkPostingTag(step), checkPostingTag(step));
}

void logACHWarning(PostingRun& run, const std::string& message, std::string_view step)
{
    // LogWarning gets no text, so the shared CONVERTLOG buffer must be filled before the call.
    data::CONVERTLOG::Record& line = run.session.rec<data::CONVERTLOG>();
    line.Error = message + ", " + checkPostingTag(step);
    line.ErrorCode = checkPostingTag(step);
    LogWarning(run);
}

std::string achTrimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Blank text is handled apart because substr would throw on npos.
    return first == std::string_view::npos ? std::string() : clip(text.substr(first));
}

std::string achFirst(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, std::min(count, text.size())));
}

} // namespace corlane::cormisc::payroll
