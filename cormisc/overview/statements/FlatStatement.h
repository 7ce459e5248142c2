#pragma once
// The flat financial statement (OVFinancialStatement): one statement layout worked out for the
// current fiscal period as three lists: the balance sheet (one balance per line), the income
// statement (month and year to date per line, for one department) and the subsidiary schedules
// (the accounts of every master line with their total). Totaling lines take their member lines'
// totals wherever those stand, a member placed below included; a cycle counts nothing. Before it
// builds, member lines whose owner line is gone are deleted, in one transaction that checks each
// owner again.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct FlatStatementRow {
    std::string account;
    std::string description;
    Decimal monthToDate; // the balance sheet's Balance
    Decimal yearToDate;
};

struct FlatStatement {
    std::vector<FlatStatementRow> balanceSheet;
    std::vector<FlatStatementRow> incomeStatement;
    std::vector<FlatStatementRow> subsidiarySchedules;
    Decimal profit; // the year-to-date profit of this statement and period, a profit positive
};

// The heading text of a line: tokens replaced, "[Heading]" cutting the text in the income part
// only, cut to 35 and set in by four blanks ("L" headings) or ten.
std::string flatHeadingText(std::string_view description, std::string_view headingType, bool incomePart,
                            std::string_view periodEnd, std::string_view company, std::string_view today);

// Deletes the member lines ("I") whose owner line no longer exists. 0, or the error code.
int removeOrphanLineMembers(data::Session& session);

// `department` is the selected department (blank without departments). 0, or the error code.
int BuildFinancialStatement(data::Session& session, std::uint32_t statementId, const std::string& department,
                            FlatStatement& statement);

} // namespace corlane::cormisc
