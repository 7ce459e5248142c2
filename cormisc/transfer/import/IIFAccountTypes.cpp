#include "cormisc/transfer/import/IIFAccountTypes.h"

#include <array>

namespace corlane::cormisc {

namespace {

// Other assets, cost of goods sold, expenses and other expenses carry debit balances like the
// other asset accounts, so they are marked "D" here; the user may still change any of them.
constexpr std::array<IIFAccountTypeRule, 16> iifAccountTypeRules = {{
    {"BANK", "D", "C", 1, 100},
    {"AR", "D", "U", 2, 110},
    {"OCASSET", "D", "U", 3, 170},
    {"FIXASSET", "D", "U", 4, 150},
    {"OASSET", "D", "U", 5, 160},
    {"AP", "C", "U", 6, 200},
    {"CCARD", "C", "V", 7, 210},
    {"OCLIAB", "C", "U", 8, 220},
    {"LTLIAB", "C", "U", 9, 230},
    {"EQUITY", "C", "U", 10, 300},
    {"INC", "C", "S", 11, 400},
    {"COGS", "D", "U", 12, 450},
    {"EXP", "D", "U", 13, 600},
    {"EXINC", "C", "U", 14, 700},
    {"EXEXP", "D", "U", 15, 700},
    {"NONPOSTING", "D", "U", 16, 900},
}};

constexpr IIFAccountTypeRule otherIIFAccountType = {"", "C", "U", 0, 900};

} // namespace

const IIFAccountTypeRule& iifAccountTypeRule(std::string_view type)
{
    for (const IIFAccountTypeRule& rule : iifAccountTypeRules)
        if (rule.type == type)
            return rule;
    return otherIIFAccountType;
}

} // namespace corlane::cormisc
