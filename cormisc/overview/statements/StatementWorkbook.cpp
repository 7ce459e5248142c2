/*
 * Lays a summed statement out as workbook cells and then writes those cells. Planning goes over
 * the rows twice: first the written rows get their sheets, row numbers and cell references, then
 * texts, figures and formulas are made, which may point at rows further down or on other sheets.
 * The references are kept on the statement's own rows, so planning changes the statement. Writing
 * sets up the sheets in the plan's order, puts in the cells one by one and stops at the first
 * failure. Each cell finds its sheet by name, which ties the two halves together.
 */
#include "cormisc/overview/statements/StatementWorkbook.h"

#include "framework/kits/XlsxWorkbook.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace corlane::cormisc {

namespace statement_workbook_detail {

// The name also decides the layout: a sheet not called this is treated as an income sheet, with a
// month and a year column.
constexpr const char* BalanceSheetName = "Balance Sheet";
constexpr int ColumnA = 1;
constexpr int ColumnB = 2;
constexpr int ColumnC = 3;
constexpr int ColumnD = 4;
constexpr int ColumnE = 5;
constexpr int ColumnM = 13;

struct PlacedRow {
    std::size_t index = 0; // in the statement's rows
    std::string sheet;
    int row = 0;
};

// An expanded master account has a title row above its accounts and a total row under them. The
// total's row stays 0 until closePendingMaster places it.
struct MasterTotal {
    std::size_t index = 0; // the master account line's own row
    std::string sheet;
    int titleRow = 0;
    int row = 0;
};

std::string cellName(int column, int row)
{
    return kits::xlsxColumnName(column) + std::to_string(row);
}

class WorkbookPlanner {
public:
    WorkbookPlanner(FinancialStatement& statement, const StatementExportOptions& options)
        : statement_(statement), rows_(statement.rows), options_(options)
    {
    }

    StatementWorkbookPlan run()
    {
        plan_.sheets = statementSheetNames(statement_);
        // References left by an earlier plan would be taken for real cells, while an empty one is
        // what makes totalTerms write the figure itself.
        for (StatementRow& row : rows_) {
            row.mtdCell.clear();
            row.ytdCell.clear();
        }
        place();
        for (const PlacedRow& placed : placed_)
            writeRow(placed);
        for (const MasterTotal& total : totals_)
            writeMasterTotal(total);
        return std::move(plan_);
    }

private:
    bool incomeSheet(const std::string& sheet) const { return sheet != BalanceSheetName; }

    // These names have to match those of statementSheetNames letter for letter; a cell whose sheet
    // is not in that list makes the writing fail.
    std::string sheetOf(const StatementRow& row, bool incomePart) const
    {
        if (!incomePart || row.department == BalanceSheetDepartment)
            return BalanceSheetName;
        if (!statement_.usesDepartments())
            return "Income Statement";
        if (upper(row.department) == ConsolidatedDepartment)
            return "Consolidated Statement";
        return "Department " + clip(row.department) + " Statement";
    }

    // TA and TI rows only feed totals, and an SA line shows through the account row under it, so
    // none of them takes up a sheet row.
    bool written(const StatementRow& row) const
    {
        if (row.type == "TA" || row.type == "TI" || row.type == "SA")
            return false;
        return row.type != "MD" || options_.expandMasterAccounts;
    }

    void setReferences(StatementRow& row, const std::string& sheet, int number)
    {
        // A row that is not a debit is referred to with a minus, and totalFormula puts another
        // before the SUM of a total that is not a debit. With a credit row showing 500 in D5 and a
        // debit row showing 300 in D7, a credit total reads =-SUM(-D5,D7), so 500 - 300 = 200.
        const std::string sign = row.isDebit() ? "" : "-";
        if (incomeSheet(sheet)) {
            row.mtdCell = sign + cellName(ColumnD, number);
            row.ytdCell = sign + cellName(ColumnE, number);
        } else {
            // The balance sheet has no month column, so mtdCell stays empty and a month total that
            // refers here takes the figure instead.
            row.ytdCell = sign + cellName(ColumnD, number);
        }
        sheetOfRow_[row.id] = sheet;
    }

    void closePendingMaster()
    {
        if (!pending_)
            return;
        MasterTotal total = *pending_;
        // The total takes the next free row of its sheet. From here on other formulas refer to
        // this row and not to the title, which holds no figure.
        total.row = ++nextRow_[total.sheet];
        setReferences(rows_[total.index], total.sheet, total.row);
        totals_.push_back(total);
        pending_.reset();
    }

    // Every written row gets its sheet and row number, and its cell references, before any cell
    // is made.
    void place()
    {
        bool incomePart = false;
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            StatementRow& row = rows_[at];
            // This comes before the new row is numbered, or the total would land below a row of
            // the next line.
            if (pending_ && row.groupId != rows_[pending_->index].groupId)
                closePendingMaster();
            // Once a row starts the income part, the rows after it stay in it; sheetOf sends only
            // those of the balance-sheet department back.
            incomePart = incomePart || row.statementStart != 0;
            if (!written(row))
                continue;
            const std::string sheet = sheetOf(row, incomePart);
            const int number = ++nextRow_[sheet];
            placed_.push_back({at, sheet, number});
            if (row.isHeading())
                continue;
            if (row.type == "MA" && options_.expandMasterAccounts)
                pending_ = MasterTotal{at, sheet, number, 0};
            else
                setReferences(row, sheet, number);
        }
        closePendingMaster();
    }

    void addText(const std::string& sheet, int row, int column, std::string text, bool centred = false,
                 int lastColumn = 0)
    {
        StatementCell cell;
        cell.sheet = sheet;
        cell.row = row;
        cell.column = column;
        cell.lastColumn = lastColumn;
        cell.centred = centred;
        cell.text = std::move(text);
        plan_.cells.push_back(std::move(cell));
    }

    void addFigure(const std::string& sheet, int row, int column, const Decimal& shown, std::string formula,
                   int lastColumn = 0)
    {
        StatementCell cell;
        cell.sheet = sheet;
        cell.row = row;
        cell.column = column;
        cell.lastColumn = lastColumn;
        // An empty formula makes a plain number cell, and callers rely on that. A formula cell
        // carries its figure as well, which is handed to writeFormula beside the text.
        cell.kind = formula.empty() ? StatementCell::Kind::Number : StatementCell::Kind::Formula;
        cell.text = std::move(formula);
        cell.number = shown;
        plan_.cells.push_back(std::move(cell));
    }

    std::string rowText(const StatementRow& row) const
    {
        std::string text = clip(row.description);
        // Without the master accounts' detail an account row shows its description alone.
        const std::string prefix = clip(row.account) + " ";
        // For account 1010, "1010 Cash" becomes "Cash". A row without an account is left out
        // because its prefix would be a single blank.
        if (row.type == "SD" && !options_.expandMasterAccounts && !row.account.empty() && text.rfind(prefix, 0) == 0)
            text = text.substr(prefix.size());
        return text;
    }

    // The rows after a line's own row that belong to it on its sheet.
    std::vector<std::size_t> membersOf(std::size_t at) const
    {
        std::vector<std::size_t> members;
        for (std::size_t next = at + 1; next < rows_.size(); ++next) {
            const StatementRow& row = rows_[next];
            // These are the same bounds that the summing of the statement uses. If the two
            // differed, a formula would add other rows than the figure stored with it.
            if (row.groupId != rows_[at].groupId || row.department != rows_[at].department || row.isLineWithMembers() ||
                row.isHeading())
                break;
            members.push_back(next);
        }
        return members;
    }

    // A reference to another row's cell as the formula on `sheet` writes it: the sheet's name
    // goes before a cell of another sheet.
    std::string reference(const std::string& cell, std::uint32_t rowId, const std::string& sheet) const
    {
        const auto found = sheetOfRow_.find(rowId);
        if (found == sheetOfRow_.end() || found->second == sheet)
            return cell;
        // The minus has to stand before the sheet name: -D12 on the income sheet becomes -'Income
        // Statement'!D12.
        const bool negative = !cell.empty() && cell.front() == '-';
        return std::string(negative ? "-" : "") + "'" + found->second + "'!" + cell.substr(negative ? 1 : 0);
    }

    // The terms of a total's formula: the cell of each member, or the member's figure itself
    // where no cell holds it (an account that no written row shows).
    std::vector<std::string> totalTerms(std::size_t at, const std::string& sheet, bool monthToDate) const
    {
        std::vector<std::string> terms;
        for (const std::size_t member : membersOf(at)) {
            const StatementRow& row = rows_[member];
            const StatementRow* carrier = &row;
            if (row.type == "TA" || row.type == "TI") {
                // TA and TI rows have no cell of their own, so the row recorded as carrying their
                // figure is used. Without an entry the carrier is null and the member's own figure
                // goes into the formula.
                const auto entry = std::find_if(statement_.totals.begin(), statement_.totals.end(),
                                                [&row](const StatementTotal& total) { return total.memberRow == row.id; });
                carrier = entry == statement_.totals.end() ? nullptr : statement_.rowById(entry->memberRecord);
            }
            const std::string cell = carrier == nullptr ? std::string() : (monthToDate ? carrier->mtdCell : carrier->ytdCell);
            if (!cell.empty())
                terms.push_back(reference(cell, carrier->id, sheet));
            else
                terms.push_back((monthToDate ? row.monthToDate : row.yearToDate).toString(2));
        }
        return terms;
    }

    std::string totalFormula(std::size_t at, const std::string& sheet, bool monthToDate) const
    {
        const std::vector<std::string> terms = totalTerms(at, sheet, monthToDate);
        // Without terms there is no formula, and the cell shows the computed figure as a plain
        // number.
        if (terms.empty())
            return {};
        std::string list;
        for (const std::string& term : terms)
            list += (list.empty() ? "" : ",") + term;
        return std::string("=") + (rows_[at].isDebit() ? "" : "-") + "SUM(" + list + ")";
    }

    void writeRow(const PlacedRow& placed)
    {
        const StatementRow& row = rows_[placed.index];
        const bool income = incomeSheet(placed.sheet);
        if (row.type == "CH" || row.type == "PH")
            addText(placed.sheet, placed.row, ColumnA, rowText(row), true, income ? ColumnE : ColumnM);
        else
            addText(placed.sheet, placed.row, row.type == "MD" ? ColumnC : ColumnB, rowText(row));
        if (row.statementHeading != 0) {
            addText(placed.sheet, placed.row, ColumnD, clip(options_.periodDescription), true);
            addText(placed.sheet, placed.row, ColumnE, "Year to Date", true);
        }
        // An expanded master line is only a title here; writeMasterTotal writes its figures.
        if (row.isHeading() || (row.type == "MA" && options_.expandMasterAccounts))
            return;
        const bool totaled = options_.exportFormulas && (row.type == "TO" || row.type == "CT");
        const Decimal monthToDate = shownFigure(row, row.monthToDate);
        const Decimal yearToDate = shownFigure(row, row.yearToDate);
        if (income) {
            addFigure(placed.sheet, placed.row, ColumnD, monthToDate,
                      totaled ? totalFormula(placed.index, placed.sheet, true) : std::string());
            addFigure(placed.sheet, placed.row, ColumnE, yearToDate,
                      totaled ? totalFormula(placed.index, placed.sheet, false) : std::string());
        } else {
            // The figure starts in D and is merged to the right by the indent: 2 gives 2 + 4 = 6,
            // so D to F, and 0 leaves D alone.
            addFigure(placed.sheet, placed.row, ColumnD, yearToDate,
                      totaled ? totalFormula(placed.index, placed.sheet, false) : std::string(), row.indent + ColumnD);
        }
    }

    void writeMasterTotal(const MasterTotal& total)
    {
        const StatementRow& master = rows_[total.index];
        const bool income = incomeSheet(total.sheet);
        addText(total.sheet, total.row, ColumnB, "Total " + clip(master.description));
        // With the title in row 5 and the total in row 9, the sum covers D6:D8. Without accounts
        // the total is in row 6, and a first row of 6 against a last row of 5 turns the sum off.
        const int firstDetail = total.titleRow + 1;
        const int lastDetail = total.row - 1;
        // A master line without accounts totals nothing: its figure, never a sum over itself.
        const bool summed = options_.exportFormulas && lastDetail >= firstDetail;
        const auto sum = [&](int column) {
            return summed ? "=SUM(" + cellName(column, firstDetail) + ":" + cellName(column, lastDetail) + ")"
                          : std::string();
        };
        if (income) {
            addFigure(total.sheet, total.row, ColumnD, shownFigure(master, master.monthToDate), sum(ColumnD));
            addFigure(total.sheet, total.row, ColumnE, shownFigure(master, master.yearToDate), sum(ColumnE));
        } else {
            addFigure(total.sheet, total.row, ColumnD, shownFigure(master, master.yearToDate), sum(ColumnD),
                      master.indent + ColumnD);
        }
    }

    FinancialStatement& statement_;
    std::vector<StatementRow>& rows_;
    const StatementExportOptions& options_;
    StatementWorkbookPlan plan_;
    // The last row used on each sheet; a sheet not seen yet reads as 0, so its first row is 1.
    std::map<std::string, int> nextRow_;
    std::unordered_map<std::uint32_t, std::string> sheetOfRow_;
    std::vector<PlacedRow> placed_;
    std::vector<MasterTotal> totals_;
    // The expanded master line that still waits for its total row; at most one is open at a time.
    std::optional<MasterTotal> pending_;
};

bool writeSheetWidths(kits::XlsxWorkbook& workbook, bool balanceSheet)
{
    // The widths go to the sheet last chosen with useSheet. On the balance sheet the narrow
    // columns E to M are the steps by which merged figures widen with the indent.
    bool written = workbook.setColumnWidth(ColumnA, ColumnB, 2) && workbook.setColumnWidth(ColumnC, ColumnC, 44);
    if (balanceSheet)
        return written && workbook.setColumnWidth(ColumnD, ColumnD, 14) && workbook.setColumnWidth(ColumnE, ColumnM, 2);
    return written && workbook.setColumnWidth(ColumnD, ColumnE, 14);
}

bool writeCell(kits::XlsxWorkbook& workbook, const StatementCell& cell)
{
    const kits::XlsxCellStyle style = cell.kind == StatementCell::Kind::Text
                                          ? (cell.centred ? kits::XlsxCellStyle::Centred : kits::XlsxCellStyle::Plain)
                                          : kits::XlsxCellStyle::Money;
    // For text the merge already writes the content, so the switch does not write it again. A
    // figure's cells are merged with empty text first and its value is written afterwards.
    if (cell.lastColumn > cell.column && !workbook.mergeCells(cell.row, cell.column, cell.lastColumn,
                                                              cell.kind == StatementCell::Kind::Text ? cell.text : "",
                                                              style))
        return false;
    switch (cell.kind) {
    case StatementCell::Kind::Text:
        return cell.lastColumn > cell.column || workbook.writeText(cell.row, cell.column, cell.text, style);
    case StatementCell::Kind::Number:
        return workbook.writeNumber(cell.row, cell.column, cell.number.toDouble(), style);
    case StatementCell::Kind::Formula:
        return workbook.writeFormula(cell.row, cell.column, cell.text, cell.number.toDouble(), style);
    }
    return false;
}

} // namespace statement_workbook_detail

std::vector<std::string> statementSheetNames(const FinancialStatement& statement)
{
    std::vector<std::string> names{statement_workbook_detail::BalanceSheetName};
    if (!statement.usesDepartments()) {
        names.push_back("Income Statement");
        return names;
    }
    // A consolidated department in the list is skipped because its sheet is added last in any
    // case; otherwise two sheets would get the same name.
    for (const std::string& department : statement.departments)
        if (upper(department) != ConsolidatedDepartment)
            names.push_back("Department " + clip(department) + " Statement");
    names.push_back("Consolidated Statement");
    return names;
}

StatementWorkbookPlan planStatementWorkbook(FinancialStatement& statement, const StatementExportOptions& options)
{
    return statement_workbook_detail::WorkbookPlanner(statement, options).run();
}

StatementProgressCounter::StatementProgressCounter(const StatementExportProgress& progress, std::size_t total)
    : progress_(progress), total_(total)
{
    if (progress_) {
        progress_(0);
        told_ = 0;
    }
}

void StatementProgressCounter::advance()
{
    ++done_;
    if (!progress_)
        return;
    // The percentage is rounded down: 3 of 8 cells give 300 / 8 = 37. The callback runs only when
    // the whole percent rises, so thousands of cells cause at most 100 calls here.
    const int percent = total_ == 0 ? 100 : static_cast<int>(std::min(done_, total_) * 100 / total_);
    if (percent > told_) {
        told_ = percent;
        progress_(percent);
    }
}

bool writeStatementWorkbook(const StatementWorkbookPlan& plan, kits::XlsxWorkbook& workbook, std::string& errorText,
                            const StatementExportProgress& progress)
{
    using namespace statement_workbook_detail;
    std::map<std::string, int> sheetNumbers;
    for (std::size_t at = 0; at < plan.sheets.size(); ++at) {
        const int number = static_cast<int>(at) + 1;
        // Sheet 1 is neither added nor named here, so the workbook must come with it, and formulas
        // refer to it by the plan's first name.
        if ((number > 1 && !workbook.addSheet(plan.sheets[at])) || !workbook.useSheet(number) ||
            !writeSheetWidths(workbook, plan.sheets[at] == BalanceSheetName)) {
            errorText = workbook.lastError();
            return false;
        }
        sheetNumbers[plan.sheets[at]] = number;
    }
    StatementProgressCounter written(progress, plan.cells.size());
    for (const StatementCell& cell : plan.cells) {
        const auto sheet = sheetNumbers.find(cell.sheet);
        // The sheet is chosen again for each cell because the plan follows the statement's rows,
        // with the master totals at the end, and is not grouped by sheet.
        if (sheet == sheetNumbers.end() || !workbook.useSheet(sheet->second) || !writeCell(workbook, cell)) {
            errorText = sheet == sheetNumbers.end() ? "the workbook has no sheet \"" + cell.sheet + "\""
                                                    : workbook.lastError();
            return false;
        }
        written.advance();
    }
    // Each sheet is left with its first cell selected, and going down from the last one ends on
    // sheet 1.
    for (int number = static_cast<int>(plan.sheets.size()); number >= 1; --number)
        if (!workbook.useSheet(number) || !workbook.selectCell(1, 1)) {
            errorText = workbook.lastError();
            return false;
        }
    if (!workbook.showSheet(1)) {
        errorText = workbook.lastError();
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
