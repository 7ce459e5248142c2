/*
 * Turns the current GLLIMITS row into the footer lines of a general-ledger report and appends them
 * to the session's RPTLIMITQ queue. The entry point takes the limits table name from the queue and
 * goes on only for "GLLimits". The row is read from the session's buffer without being fetched, so
 * the caller must have loaded it. Account lists come from LIMLIST and user names from USERFILE,
 * and those lookups move the session's buffers of these tables.
 */
#include "cormisc/limits/BuildLimitFooter.h"

#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/limits/LimitFooterLines.h"
#include "cormisc/frame/PlainNumber.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

constexpr std::string_view GeneralLedgerJoiner = " TO ";

// The first column must agree with the report name stored in the limits row, apart from trailing
// blanks.
constexpr std::array<FooterMenuPath, 9> GeneralLedgerMenuPaths{{
    {"Budget Proof Listing", "General Ledger > Budgets > Print a Budget Listing"},
    {"Cash Disbursements", "General Ledger > Reports > Cash Disbursements"},
    {"Chart of Accounts Listing", "General Ledger > Reports > Chart of Accounts Listing"},
    {"Check Register", "General Ledger > Reports > Check Registers"},
    {"General Ledger Detail", "General Ledger > Reports > Detail by Account"},
    {"Subsidiary Schedule", "General Ledger > Reports > Subsidiary Schedule"},
    {"Transaction Edit Listing", "General Ledger > Transactions > Proof List Tagged Batches"},
    {"Transaction File Listing", "General Ledger > Reports > Transaction Report"},
    {"Trial Balance", "General Ledger > Reports > Trial Balance"},
}};

// Leaving out executive payroll rows concerns the reports that list transactions.
bool listsTransactions(std::string_view report)
{
    // inlist gives the position of the match, counted from 1, and zero when there is none.
    return inlist(report, {"General Ledger Detail", "Transaction File Listing", "Cash Disbursements",
                           "Check Register"}) != 0;
}

// The runtime's "D1" text, its leading blank of a one-digit month kept.
std::string dateText(Date date) { return clip(format(Decimal(date), "D1")); }

void showError(data::Session& session)
{
    // Takes its text from the session's last error, so it has to be called before another table
    // operation can replace that error.
    Message message;
    message.text = session.errorText();
    session.context().messages().ask(message);
}

// "Accounts:" and the accounts of the row's list, as one line.
std::string accountListLine(data::Session& session, std::uint32_t limitId)
{
    std::string line = "Accounts:";
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    // On failure the user sees the error, yet the bare label is still returned, so the footer
    // shows that an account list was chosen.
    if (list.tryOpen() != 0) {
        showError(session);
        return line;
    }
    // Cleared first so that no field of an earlier row lingers in the buffer; then the three
    // leading key fields are set, which the prefix of 3 holds fixed.
    list.clear();
    list.rec().LimitFile = "GLLimits";
    list.rec().LimitID = limitId;
    list.rec().LimitType = "GLAccount";
    // With accounts 1000 and 2000 the line grows from "Accounts:" to "Accounts: 1000" and then
    // "Accounts: 1000 2000". If the prefix cannot be set, the label stays alone.
    if (list.setPrefix(data::LIMLIST::KEYLIMIT, 3) == 0)
        while (list.tryNext() == 0)
            line = clip(line) + " " + std::string(list.rec().StringValue.clip());
    return line;
}

// Whose transactions the report shows: several users as the field holds them, one user with the
// name USERFILE gives.
std::string usersLine(data::Session& session, std::string_view users)
{
    // A comma marks a list of users. It is printed unchanged and no names are looked up.
    if (users.find(',') != std::string_view::npos)
        return "Transactions by users: " + std::string(users);
    data::Table<data::USERFILE>& userFile = session.access<data::USERFILE>();
    userFile.clear();
    // Only the first three characters form the search key, while the printed line shows the field
    // as passed.
    userFile.rec().UserID = sub(users, 1, 3);
    // The fetch is tried only if the table opened. Both failures read "(Not found)" in the footer,
    // with no message shown.
    if (userFile.tryOpen() != 0 || userFile.tryFetch(data::USERFILE::KeyUserID) != 0)
        return "Transactions by user " + std::string(users) + " (Not found)";
    return "Transactions by user " + std::string(users) + " (" + std::string(userFile.rec().FirstName.clip()) + " " +
           std::string(userFile.rec().LastName.clip()) + ")";
}

void addLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::GLLIMITS::Record& limits = session.rec<data::GLLIMITS>();
    // Runs through the whole table without stopping. The names differ, so at most one path is
    // added, and an unlisted report gets none.
    for (const FooterMenuPath& path : GeneralLedgerMenuPaths)
        if (comparePadded(limits.Report, path.report) == 0)
            addFooterLine(queue, path.line);
    addFooterLine(queue, "Report Title: " + limits.ReportTitle.str());
    if (limits.SubsidiaryKind == "J")
        addFooterLine(queue, "Jobs Only");
    else if (limits.SubsidiaryKind == "E")
        addFooterLine(queue, "Equipment Only");
    if (!limits.JournalTypes.empty())
        addFooterLine(queue, "Journal Types: " + limits.JournalTypes.str());
    // Passes Shown for a failed period lookup, where the payables footers pass Silent.
    if (limits.PeriodMode == 1)
        addFooterLine(queue, fiscalPeriodLine(session, limits.PeriodFrom, limits.PeriodTo, PeriodLookupFailure::Shown));
    if (limits.DateMode == 1)
        addFooterLine(queue, "Transaction Dates from " + footerRange(dateText(limits.DateFrom), GeneralLedgerJoiner,
                                                                     dateText(limits.DateTo)));
    if (limits.RefMode == 1)
        addFooterLine(queue, "Reference Numbers from " + footerRange(std::to_string(limits.RefFrom), GeneralLedgerJoiner,
                                                                     std::to_string(limits.RefTo)));
    if (limits.AdjustingOnly == 1)
        addFooterLine(queue, "Adjusting Entries Only");
    if (limits.SkipInactive == 1)
        addFooterLine(queue, "Inactive Accounts have been Skipped");
    if (limits.AmountMode == 1)
        addFooterLine(queue, "Amounts from " + footerRange(footerAmount(session, limits.AmountFrom), GeneralLedgerJoiner,
                                                           footerAmount(session, limits.AmountTo)));
    // Mode 1 prints the range from the row, mode 2 the list from LIMLIST, and any other mode no
    // account line.
    if (limits.AccountMode == 1)
        addFooterLine(queue, "Accounts: " + footerRange(limits.AccountFrom, GeneralLedgerJoiner, limits.AccountTo));
    else if (limits.AccountMode == 2)
        addFooterLine(queue, accountListLine(session, limits.LimitID));
    if (limits.JournalMode == 1)
        addFooterLine(queue, "Journals from " + footerRange(plainNumberText(limits.JournalFrom), GeneralLedgerJoiner,
                                                            plainNumberText(limits.JournalTo)));
    addGeneralLedgerSelectionLines(session, queue, GeneralLedgerJoiner);
    // Balances after each period are mentioned only when the range covers more than one: periods 1
    // to 3 qualify, 3 to 3 does not. PeriodMode is tested too, because the period fields count
    // only when that limit is on.
    if (limits.Report == "General Ledger Detail" && limits.PeriodMode == 1 &&
        limits.PeriodFrom < limits.PeriodTo && limits.PeriodBalances == 1)
        addFooterLine(queue, "Print Balances after each Fiscal Period");
    // Says that rows were left out when EXECPR is zero. A Trial Balance does not get the line, as
    // it is not among the reports that list transactions.
    if (listsTransactions(limits.Report) && session.globals().EXECPR == 0)
        addFooterLine(queue, "Executive Payroll Records Excluded");
    if (!limits.UserList.empty())
        addFooterLine(queue, usersLine(session, limits.UserList));
}

} // namespace

void BUILDLIMITFOOTER(data::Session& session)
{
    LimitFooterQueue& queue = session.globals().RPTLIMITQ;
    // The table name is taken off before the test, so a request for another table ends here with
    // no line added.
    if (takeFooterLimitsTable(queue) != "GLLimits")
        return;
    addLines(session, queue);
}

} // namespace corlane::cormisc
