#pragma once
// The sixteen QuickBooks account types and what an imported account of each becomes: its usual
// balance side, its account type, its place in the statement's sort order and the series its
// number is taken from when the file gives none.

#include <string_view>

namespace corlane::cormisc {

struct IIFAccountTypeRule {
    std::string_view type;   // the QuickBooks ACCNTTYPE, compared exactly
    std::string_view side;   // "D" debit-balance account, "C" credit
    std::string_view accountType; // "C" cash, "S" sales, "V" credit card, "U" none of these
    int sortId = 0;          // 1 to 16; 0 for a type that is none of the sixteen
    int seriesStart = 900;   // the counter a numberless account's series starts from
};

// The rule of `type`; a type that is none of the sixteen gets "C", "U", 0 and the 900 series.
const IIFAccountTypeRule& iifAccountTypeRule(std::string_view type);

} // namespace corlane::cormisc
