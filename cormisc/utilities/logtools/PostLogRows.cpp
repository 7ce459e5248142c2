/*
 * Decides which POSTLOG rows a tab lists and builds the texts shown for each. The type letter
 * steers both: postLogRowOnTab tests it against the tab, and postLogListRow uses it to choose how
 * the free text in Error is cut up and which lookup is asked. Positions in that text count from 1,
 * with 0 for not found, so the offsets depend on the exact layout the text was written in. Nothing
 * is kept between calls.
 */
#include "cormisc/utilities/logtools/PostLogRows.h"

#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

bool postLogPayrollType(int postType)
{
    return postType == 1 || postType == 7;
}

// The text between the label and the next label: it starts at the second character after the
// label (one blank follows it) and ends at the third character before the next label.
std::string postLogTextBetween(std::string_view text, std::string_view label, std::string_view nextLabel)
{
    const int at = instring(label, text);
    if (at == 0)
        return {};
    // For "Check#: 1234  Date:" the label is found at 1 and is 7 long, so the value starts at 9;
    // "Date:" is at 15, which gives a length of 15 - 2 - 9 = 4 and the text "1234". Searching from
    // the value's start keeps an earlier "Date:" from being taken for the end.
    const int from = at + static_cast<int>(label.size()) + 1;
    const int next = instring(nextLabel, text, 1, from);
    if (next == 0)
        return clip(sub(text, from, static_cast<int>(text.size()) - from + 1));
    const int length = next - 2 - from;
    return length > 0 ? clip(sub(text, from, length)) : std::string();
}

} // namespace

bool postLogRowOnTab(const data::POSTLOG::Record& row, PostLogTab tab, bool viewPayrollPostings)
{
    // The payroll rule comes before the type test, so it hides abandoned payroll rows as well as
    // completed ones. The backups tab is exempt: its rows are listed whatever their PostType
    // holds.
    if (tab != PostLogTab::Backups && postLogPayrollType(row.PostType) && !viewPayrollPostings)
        return false;
    const std::string type(row.Type.clip());
    switch (tab) {
    case PostLogTab::Postings:
        return (type == "P" && instring("Completed", row.Error.clip()) > 0) || type == "M";
    case PostLogTab::Backups:
        return type == "B" || type == "R";
    case PostLogTab::Purges:
        return type == "G";
    case PostLogTab::InstantChecks:
        return type == "C" || type == "D";
    case PostLogTab::Abandoned:
        return type == "A";
    }
    return false;
}

bool postLogTabNewestFirst(PostLogTab tab)
{
    return tab != PostLogTab::Purges;
}

std::string abandonedPostingDescription(int postType)
{
    static const std::array<const char*, 17> descriptions{
        "Abandoned Payroll Posting",
        "Abandoned Accounts Receivable Posting",
        "Abandoned Receipt Posting",
        "Abandoned General Ledger Posting",
        "Abandoned Equipment Posting",
        "Abandoned Accounts Payable Check Posting",
        "Abandoned Payroll Check Posting",
        "Abandoned Job Closing Posting",
        "Abandoned Accounts Payable Posting",
        "Abandoned Accounts Payable Check Void Posting",
        "Abandoned Inventory Pick Ticket Posting",
        "Abandoned Accounts Receivable Invoice Void Posting",
        "Abandoned Inventory Adjustment Posting",
        "Abandoned Accounts Payable Invoice Void Posting",
        "Abandoned Job Re-Opening Posting",
        "Abandoned Accounts Receivable Receipt Void Posting",
        "Abandoned Cash Register Posting"};
    // Posting types count from 1 and the table from 0, so type 9 reads entry 8, the accounts
    // payable posting. The order of the table is therefore its key: a new type goes at the end.
    if (postType < 1 || postType > static_cast<int>(descriptions.size()))
        return {};
    return descriptions[static_cast<std::size_t>(postType - 1)];
}

InstantCheckTexts instantCheckTexts(std::string_view text)
{
    // Characters 14 and 15 tell which of two layouts the text has; each has its own labels for the
    // number and the amount, and a label that is not found gives a blank text.
    if (sub(text, 14, 2) == "AP")
        return {postLogTextBetween(text, "Check#:", "Date:"), postLogTextBetween(text, "Amt:", "Payee:")};
    return {postLogTextBetween(text, "Check No:", "Check Date:"), postLogTextBetween(text, "Amount:", "Payee:")};
}

BackupTexts backupTexts(std::string_view text)
{
    std::string_view system = text.substr(0, std::min<std::size_t>(text.size(), 220));
    while (!system.empty() && system.front() == ' ')
        system.remove_prefix(1);
    return {clip(system), clip(sub(text, 221, 35))};
}

std::string postLogDateText(Date date)
{
    if (date == 0)
        return {};
    return clip(Picture::parse("@d01").format(Decimal(static_cast<int>(date))));
}

std::string postLogTimeText(Time time)
{
    // Unlike a zero date, a zero time gets no early return and goes through the picture like any
    // other value.
    std::string text = Picture::parse("@t7").format(Decimal(static_cast<int>(time)));
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return clip(text);
}

PostLogListRow postLogListRow(const data::POSTLOG::Record& row, bool tagged, const PostLogLookups& lookups)
{
    PostLogListRow shown;
    shown.recordId = row.RecordID;
    shown.tagged = tagged;
    shown.date = postLogDateText(row.Date);
    shown.time = postLogTimeText(row.Time);
    shown.userId = row.UserID.str();
    const std::string text = row.Error.str();
    shown.description = clip(sub(text, 1, 100));
    shown.dateValue = row.Date;
    shown.timeValue = row.Time;
    shown.text = clip(text);
    // Types without a branch below (M, B, R, G and D) keep the first 100 characters as their
    // description, with blank journal and confirmation columns and no ACH state.
    const std::string type(row.Type.clip());
    if (type == "P") {
        // Calling an empty std::function throws, so each lookup is tested first. Without one, a
        // posting keeps no ACH state, but an instant check is shown as not posted.
        if (lookups.hasDirectDeposit && lookups.hasDirectDeposit(row.ConfirmationNo.clip()))
            shown.ach = PostLogAch::DirectDeposit;
        shown.journalCheck = std::to_string(row.JournalID);
        shown.confirmationAmount = row.ConfirmationNo.str();
        // The description lies between a six-character lead and the blank before the word: in
        // "0001: Payroll Completed" the word is at 15, so 15 - 8 = 7 characters from position 7
        // give "Payroll".
        if (const int at = instring("COMPLETED", upper(text)); at > 0)
            shown.description = clip(sub(text, 7, at - 8));
        // This compares text, which agrees with numeric order as long as the row opens with four
        // digits: "0003" is red, "0002" is not.
        shown.red = left(text, 4) > std::string("0002");
    } else if (type == "A") {
        shown.confirmationAmount = row.ConfirmationNo.str();
        if (std::string described = abandonedPostingDescription(row.PostType); !described.empty())
            shown.description = described;
    } else if (type == "C") {
        const InstantCheckTexts check = instantCheckTexts(text);
        shown.journalCheck = check.checkNo;
        shown.confirmationAmount = check.amount;
        const bool posted = lookups.checkInLedger && lookups.checkInLedger(check.checkNo);
        shown.ach = posted ? PostLogAch::CheckPosted : PostLogAch::CheckNotPosted;
    }
    return shown;
}

} // namespace corlane::cormisc
