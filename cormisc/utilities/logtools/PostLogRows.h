#pragma once
// The rows of the posting log browser: which POSTLOG rows each tab lists, and what a listed row
// shows (its description, journal or check number, confirmation number or amount, the ACH
// column's state and the red of a posting that finished with warnings or errors). No Qt here.

#include "cordata/tables/POSTLOG.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

enum class PostLogTab { Postings = 1, Backups = 2, Purges = 3, InstantChecks = 4, Abandoned = 5 };

// The ACH column: nothing known, direct-deposit lines kept, an instant check found in the ledger,
// an instant check not posted.
enum class PostLogAch { None = 0, DirectDeposit = 1, CheckPosted = 2, CheckNotPosted = 3 };

// Answers whether the row belongs to the tab; payroll postings (types 1 and 7) only for a user
// who may see them.
bool postLogRowOnTab(const data::POSTLOG::Record& row, PostLogTab tab, bool viewPayrollPostings);

// Whether the tab lists its rows newest first (the purges keep the table's order).
bool postLogTabNewestFirst(PostLogTab tab);

// The description of an abandoned posting of the type; blank for a type without one.
std::string abandonedPostingDescription(int postType);

// The check number and amount of an instant check row's text.
struct InstantCheckTexts {
    std::string checkNo;
    std::string amount;
};
InstantCheckTexts instantCheckTexts(std::string_view text);

// The two parts of a backup or restore row's text.
struct BackupTexts {
    std::string system; // the first 220 characters, leading blanks removed
    std::string user;   // characters 221 to 255
};
BackupTexts backupTexts(std::string_view text);

// What the browser looks up for a row.
struct PostLogLookups {
    std::function<bool(std::string_view confirmationNo)> hasDirectDeposit;
    std::function<bool(std::string_view checkNo)> checkInLedger;
};

struct PostLogListRow {
    std::int32_t recordId = 0;
    bool tagged = false;
    std::string date;        // mm/dd/yy, blank for no date
    std::string time;        // the short time
    std::string userId;
    std::string description; // up to 100 characters
    std::string journalCheck;
    std::string confirmationAmount;
    PostLogAch ach = PostLogAch::None;
    bool red = false;        // a posting that finished with warnings or errors
    Date dateValue = 0;      // for the search and the order by date
    Time timeValue = 0;
    std::string text;        // the row's whole text, for the order by description
};

// The colours of a red row: text and selected text.
inline constexpr int PostLogRedText = 255;
inline constexpr int PostLogRedSelectedText = 14013951;

PostLogListRow postLogListRow(const data::POSTLOG::Record& row, bool tagged, const PostLogLookups& lookups);

// "mm/dd/yy" of a date; blank for 0.
std::string postLogDateText(Date date);
// " 5:30 PM" of a time, trimmed.
std::string postLogTimeText(Time time);

} // namespace corlane::cormisc
