#pragma once
// A built statement laid out as a workbook: the sheet "Balance Sheet", then one income
// statement per department in ascending order and "Consolidated Statement" (without
// departments the one sheet "Income Statement"), each row placed cell by cell with its figures
// or with the formulas that add them up. The layout is worked out whole before any cell is
// written, so a total refers to its members wherever they stand, above or below it.

#include "cormisc/overview/statements/StatementRows.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::kits {
class XlsxWorkbook;
}

namespace corlane::cormisc {

// Told the percent written (0 to 100) each time it grows while an export writes its file.
using StatementExportProgress = std::function<void(int percent)>;

struct StatementExportOptions {
    bool expandMasterAccounts = true;
    bool exportFormulas = true;
    std::string periodDescription; // the selected period's, for the statement heading's column
    StatementExportProgress progress; // none: nobody is told
};

// Counts the parts of an export written and tells the progress when the percent grows.
class StatementProgressCounter {
public:
    StatementProgressCounter(const StatementExportProgress& progress, std::size_t total);
    void advance();

private:
    const StatementExportProgress& progress_;
    std::size_t total_;
    std::size_t done_ = 0;
    int told_ = -1;
};

// One cell to write.
struct StatementCell {
    enum class Kind { Text, Number, Formula };
    std::string sheet;
    int row = 0;
    int column = 0;
    int lastColumn = 0;   // > column: the cells up to it are merged
    Kind kind = Kind::Text;
    bool centred = false;
    std::string text;     // a text, or a formula beginning with "="
    Decimal number;       // a figure as shown, or the result of the formula
};

struct StatementWorkbookPlan {
    std::vector<std::string> sheets; // in the workbook's order
    std::vector<StatementCell> cells;
};

// The sheets' names in order for the statement's departments.
std::vector<std::string> statementSheetNames(const FinancialStatement& statement);

// Lays the statement out; the rows' MTDCell and YTDCell get their references (cleared first).
StatementWorkbookPlan planStatementWorkbook(FinancialStatement& statement, const StatementExportOptions& options);

// Writes a plan into a workbook whose first sheet is the plan's first; false with the kit's
// reason in `errorText` when a sheet or cell cannot be written.
bool writeStatementWorkbook(const StatementWorkbookPlan& plan, kits::XlsxWorkbook& workbook, std::string& errorText,
                            const StatementExportProgress& progress = {});

} // namespace corlane::cormisc
