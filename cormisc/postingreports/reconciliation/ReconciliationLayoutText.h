#pragma once
// The layout text of a reconciliation layout row made from its field lists: the inverse of
// ParseReconciliationLayout (ReconciliationLayout.h), as the setup form stores it.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include <string>

namespace corlane::cormisc {

// The layout text's width in its JCLIMITS row.
inline constexpr std::size_t ReconciliationLayoutTextWidth = 500;

struct ReconciliationLayoutText {
    std::string text;
    std::string refusal; // blank when the text can be stored; else the message for the user
};

// The detail entries first, then "#R2" to "#R5", each followed by its kind's entries, for each
// kind that has any. A "USD" text that holds ">" or "#R" would be read back as another entry, and
// a text longer than the row's 500 characters would lose its last entries: both are refused.
ReconciliationLayoutText writeReconciliationLayout(const ReconciliationFieldLists& lists);

// One entry: ">", the code, the length as three digits, "L"/"R", "S"/"Z", "Y"/"N" and, for
// "USD", its text without trailing blanks.
std::string reconciliationLayoutEntry(const ReconciliationField& field);

} // namespace corlane::cormisc
