// ValidateAccount and ApplyDepartmentSegment: the account of the line being built.

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"

#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// False for empty text as well as for a blank, sign or letter.
bool digitsOnly(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "label, " without leading blanks, as the messages name the account's purpose.
std::string labelAndComma(const FixedText& label)
{
    const std::string text = label.str() + ", ";
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

// Leaves in CurrentAccount either the account itself, when it passes every check, or a fallback,
// and logs one line in the second case. The checks run from cheap to costly: presence, length,
// digits, then the GLMASTER read. AlternateAccount, AccountLabel and AccountReference are inputs
// for one call and are blank afterwards on both paths.
void ValidateAccount(PostingRun& run)
{
    const String<12> missingAccounts = run.session.rec<data::SYSTEMS>().MissingAccounts;
    run.AccountDescription = "";

    // The caller's alternate counts only if GLMASTER has it. This read comes before the one for
    // CurrentAccount, so that on success the buffer ends up holding the account being validated.
    if (run.AlternateAccount.empty() || FindAccount(run, run.AlternateAccount) != 0)
        run.AlternateAccount = missingAccounts;
    const std::string fallback = run.AlternateAccount.str();
    const std::string label = run.AccountLabel.str();
    const std::string reference = run.AccountReference.str();
    const std::string used = "Used: " + fallback + ". " + reference;

    bool warning = false;
    std::string message;
    if (run.CurrentAccount.empty()) {
        // A blank account is a mere warning when a usable alternate stands in for it; falling back
        // to MissingAccounts is an error.
        warning = run.AlternateAccount != missingAccounts;
        message = std::string(warning ? "Warning! Missing " : "Error! Missing ") + label + " -  " + used;
    } else {
        const std::string account = run.CurrentAccount.str();
        const auto& segments = run.globals().ACCNUMLEN;
        // With segments of 4, 2 and 3 digits, an account must have exactly 9 characters.
        const int length = segments[0] + segments[1] + segments[2];
        if (static_cast<int>(account.size()) != length) {
            message = "Error! " + labelAndComma(run.AccountLabel) + account + " must be " +
                      std::to_string(length) + " digits - " + used;
        } else if (!digitsOnly(account)) {
            message = "Error! " + labelAndComma(run.AccountLabel) + account + " must be numeric - " + used;
        } else if (const int code = FindAccount(run, run.CurrentAccount)) {
            message = "Error" + std::to_string(code) + " - " + labelAndComma(run.AccountLabel) + account +
                      " not in GLMaster; " + used;
        } else {
            // Description comes from the row that the FindAccount call in the last condition has
            // just found.
            run.AccountDescription =
                "Account " + account + " - " + run.session.rec<data::GLMASTER>().Description.str();
            run.AlternateAccount = "";
            run.AccountLabel = "";
            run.AccountReference = "";
            return;
        }
    }

    if (warning)
        logWarning(run, message);
    else
        logError(run, message);
    // Must precede the clearing of AlternateAccount, which still holds the fallback here.
    run.CurrentAccount = run.AlternateAccount;
    run.AccountLabel = "";
    run.AlternateAccount = "";
    run.AccountReference = "";
}

// Puts the department into an account's all-zero department segment. With lengths 4, 2 and 3 and
// DepartmentSegment 2, the segment starts at offset 4 and is 2 wide, so 100000500 with department
// digits 07 becomes 100007500.
void ApplyDepartmentSegment(PostingRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    if (setup.UseDepartments == 0)
        return;
    const int lengths[3] = {setup.AccountSegment1Length, setup.AccountSegment2Length,
                            setup.AccountSegment3Length};
    const std::string account = run.CurrentAccount.str();
    // A malformed account stays unchanged, for ValidateAccount to report; the length check also
    // keeps the substr calls below in range.
    if (static_cast<int>(account.size()) != lengths[0] + lengths[1] + lengths[2] || !digitsOnly(account))
        return;
    int start = 0;
    int width = 0;
    if (setup.DepartmentSegment == 2) {
        start = lengths[0];
        width = lengths[1];
    } else if (setup.DepartmentSegment == 3) {
        start = lengths[0] + lengths[1];
        width = lengths[2];
    } else {
        return;
    }
    const std::string segment = account.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(width));
    // A segment with a nonzero digit already names a department and is kept.
    if (segment.find_first_not_of('0') != std::string::npos)
        return;

    std::string department = right(left(run.Department.str(), run.Department.width()), width);
    std::replace(department.begin(), department.end(), ' ', '0');
    // The account as it was becomes the alternate, so a following ValidateAccount falls back to it
    // when GLMASTER lacks the department's account.
    run.AlternateAccount = run.CurrentAccount;
    run.CurrentAccount = account.substr(0, static_cast<std::size_t>(start)) + department +
                         account.substr(static_cast<std::size_t>(start + width));
}

int FindAccount(PostingRun& run, const FixedText& account)
{
    data::Table<data::GLMASTER>& accounts = run.session.access<data::GLMASTER>();
    if (const int code = accounts.tryOpen())
        return code;
    accounts.rec().AccountNumber = account;
    // An account found earlier in the run, with GLMASTER unchanged since, is not read again.
    if (run.AccountsFound.restore(run.session))
        return 0;
    // Copied before the fetch, which works on the same buffer.
    const std::string wanted = accounts.rec().AccountNumber.str();
    const int code = accounts.tryFetch(data::GLMASTER::KeyAccount);
    // Only successful reads are noted, so a missing account is looked up again on the next call.
    if (code == 0)
        run.AccountsFound.note(run.session, wanted);
    return code;
}

} // namespace corlane::cormisc
