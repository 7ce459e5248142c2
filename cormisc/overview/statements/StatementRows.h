#pragma once
// The rows of a built financial statement: one row per statement row of every sheet
// (MasterQueue), one row per member of a totaling line (TotalQueue) and the sheets to build
// (DepartmentQueue). Figures keep the ledger's sign (debits positive); a line whose CreditDebit
// is not "D" is shown and exported with its sign turned.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The department of the balance-sheet rows, and the one sheet of a company without departments.
inline constexpr const char* BalanceSheetDepartment = "BAL";
inline constexpr const char* NoDepartments = "NONE";
inline constexpr const char* ConsolidatedDepartment = "CON";

struct StatementRow {
    std::uint8_t expand = 0;
    std::uint32_t id = 0;           // 1, 2, 3 ... in order of building, over all sheets
    std::uint16_t groupId = 0;      // the statement line the row belongs to
    std::string type;               // its StatementRowCode: "CH", "SA", "SD", "MA", "TO", "TI" ...
    std::string account;            // for SA, SD, MD and TA rows
    std::uint32_t memberGroup = 0;  // for TI, CI and CD rows: the member line
    std::string description;
    Decimal monthToDate;
    Decimal yearToDate;
    std::string creditDebit;        // the line's GLG:CreditDebit
    std::string department;         // "BAL", or the sheet's department
    std::uint8_t statementStart = 0;
    std::uint8_t indent = 0;
    std::uint8_t statementHeading = 0; // the line's description holds "[HEADING]"
    std::string mtdCell;            // filled by the workbook export
    std::string ytdCell;

    bool isDebit() const { return creditDebit == "D"; }
    // The rows that stand for a line with members: SA, MA, TO, CA and CT.
    bool isLineWithMembers() const;
    bool isHeading() const { return type.size() == 2 && type[1] == 'H'; }
};

struct StatementTotal {
    std::uint32_t groupId = 0;      // the totaling line
    std::uint32_t memberRecord = 0; // the StatementRow id that carries the member's figures
    std::uint32_t memberRow = 0;    // the TA or TI row this entry stands for
};

struct FinancialStatement {
    std::uint32_t statementId = 1;
    int fiscalPeriod = 0;
    std::string title;                      // the window's title for this build
    std::vector<StatementRow> rows;         // MasterQueue
    std::vector<StatementTotal> totals;     // TotalQueue
    std::vector<std::string> departments;   // DepartmentQueue, sorted
    Decimal profit;                         // StatementProfit, ledger-signed: a profit is negative
    std::vector<std::string> problems;      // layouts the sums could not follow (a cycle)

    bool usesDepartments() const { return !(departments.size() == 1 && departments.front() == NoDepartments); }
    const StatementRow* rowById(std::uint32_t id) const;
    StatementRow* rowById(std::uint32_t id);
};

// A ledger figure as a line shows it: turned for a line that is not a debit line.
Decimal shownFigure(const StatementRow& row, const Decimal& ledger);

} // namespace corlane::cormisc
