/*
 * Holds a workbook in memory as a list of sheets with the texts written into them, and turns it
 * into an .xlsx file when it is saved. NewWorkbook or OpenWorkbook has to succeed first; the calls
 * that edit or save check this through held(). Writing, selecting and renaming act on the chosen
 * sheet. A new workbook is built whole from the held sheets, while one opened from a file is saved
 * by handing the sheet names and written texts to template_, which merges them into a copy of that
 * file.
 */
#include "framework/kits/SpreadsheetAutomation.h"

#include "framework/kits/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace corlane::kits {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LongestSheetName = 31;
constexpr int MaxSheetRows = 1048576;
constexpr int MaxSheetColumns = 16384;

// Folds case for comparing names and extensions. It works byte by byte, and the unsigned char
// parameter keeps bytes above 127 from reaching toupper as negative values.
std::string spreadsheetUpper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// "B3" (or "b3", "$B$3") as row 3, column 2; false for anything else or a cell off the sheet.
bool spreadsheetCellOf(std::string_view address, int& row, int& column)
{
    std::size_t i = 0;
    const auto skipDollar = [&] {
        if (i < address.size() && address[i] == '$')
            ++i;
    };
    skipDollar();
    long long letters = 0;
    const std::size_t first = i;
    // Letters count in base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28. The loop stops
    // once the value passes the last column, so a long run of letters cannot overflow; the letters
    // left over then fail the digit check below.
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])) && letters <= MaxSheetColumns)
        letters = letters * 26 + (std::toupper(static_cast<unsigned char>(address[i++])) - 'A' + 1);
    if (i == first)
        return false;
    skipDollar();
    long long number = 0;
    const std::size_t digits = i;
    while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])) && number <= MaxSheetRows)
        number = number * 10 + (address[i++] - '0');
    // The last column, "XFD", is 24 * 676 + 6 * 26 + 4 = 16384. Anything after the digits, as in
    // "B3:C4", is refused, and row and column are set only on success.
    if (i == digits || i != address.size() || number < 1 || number > MaxSheetRows || letters > MaxSheetColumns)
        return false;
    row = static_cast<int>(number);
    column = static_cast<int>(letters);
    return true;
}

bool spreadsheetNameAllowed(std::string_view name)
{
    if (name.empty() || name.size() > LongestSheetName || name.front() == '\'' || name.back() == '\'')
        return false;
    return name.find_first_of("[]:*?/\\") == std::string_view::npos;
}

// The name without a spreadsheet extension of its own, so that "Export.xlsx" and "Export" save
// alike.
fs::path spreadsheetBaseName(const fs::path& name)
{
    const std::string extension = spreadsheetUpper(name.extension().string());
    if (extension == ".XLSX" || extension == ".XLS")
        return fs::path(name).replace_extension();
    return name;
}

} // namespace

SpreadsheetAutomation::SpreadsheetAutomation(fs::path workFolder) : workFolder_(std::move(workFolder)) {}

// Always answers false, so a caller can record the reason and return in one statement. A later
// success does not clear the reason.
bool SpreadsheetAutomation::fail(std::string reason)
{
    lastError_ = std::move(reason);
    return false;
}

bool SpreadsheetAutomation::Init(int, int)
{
    return true;
}

// Also the common start of NewWorkbook and OpenWorkbook. The name last saved under and the last
// error outlive it.
void SpreadsheetAutomation::Kill(int)
{
    open_ = false;
    fromFile_ = false;
    sheets_.clear();
    chosen_ = 0;
}

// Guards the calls that need a workbook. An open workbook always has at least one sheet and
// chosen_ is always a valid index into sheets_, so callers index without checking again.
bool SpreadsheetAutomation::held()
{
    return open_ || fail("no workbook is open");
}

bool SpreadsheetAutomation::NewWorkbook()
{
    Kill(1);
    sheets_.push_back({"Sheet1", {}, 0, 0});
    open_ = true;
    return true;
}

bool SpreadsheetAutomation::OpenWorkbook(const fs::path& file)
{
    // The old workbook goes before the file is tried, so after a failed open no workbook is held.
    Kill(1);
    if (!template_.open(file))
        return fail(template_.lastError());
    // Just the names are taken over. The cells stay empty here and collect what WriteToCell adds;
    // the file's own cells remain in the file until saveCopy merges the two.
    for (const XlsxTemplateSheet& sheet : template_.sheets())
        sheets_.push_back({sheet.name, {}, 0, 0});
    open_ = true;
    fromFile_ = true;
    return true;
}

bool SpreadsheetAutomation::InsertWorksheet()
{
    if (!held())
        return false;
    if (fromFile_)
        return fail("a workbook opened from a file keeps its sheets");
    // Counting starts one past the number of sheets and goes on while the name is taken: with a
    // single sheet renamed to "sheet2", "Sheet2" is passed over and "Sheet3" is used.
    for (int number = static_cast<int>(sheets_.size()) + 1;; ++number) {
        const std::string name = "Sheet" + std::to_string(number);
        const bool taken = std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& sheet) {
            return spreadsheetUpper(sheet.name) == spreadsheetUpper(name);
        });
        if (!taken) {
            sheets_.push_back({name, {}, 0, 0});
            chosen_ = sheets_.size() - 1;
            return true;
        }
    }
}

bool SpreadsheetAutomation::SelectWorksheet(int number)
{
    if (!held())
        return false;
    if (number < 1 || number > static_cast<int>(sheets_.size()))
        return fail("the workbook has no sheet " + std::to_string(number));
    chosen_ = static_cast<std::size_t>(number - 1);
    return true;
}

bool SpreadsheetAutomation::SelectWorksheet(std::string_view nameOrNumber)
{
    if (!held())
        return false;
    // Names are tried before numbers, so a sheet named "2" is found by "2" even when it is not the
    // second one.
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (spreadsheetUpper(sheets_[i].name) == spreadsheetUpper(nameOrNumber)) {
            chosen_ = i;
            return true;
        }
    int number = 0;
    const auto [end, error] = std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), number);
    // The whole text has to be a number: "2a" stops at the "a", and " 2" fails at once because
    // from_chars skips no blanks. The range is checked by the other overload.
    if (error == std::errc() && end == nameOrNumber.data() + nameOrNumber.size())
        return SelectWorksheet(number);
    return fail("the workbook has no sheet \"" + std::string(nameOrNumber) + "\"");
}

bool SpreadsheetAutomation::RenameWorksheet(std::string_view name)
{
    if (!held())
        return false;
    if (!spreadsheetNameAllowed(name))
        return fail("a sheet cannot be named \"" + std::string(name) + "\"");
    // The chosen sheet itself is left out of the comparison, so that "data" can be renamed to
    // "Data".
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (i != chosen_ && spreadsheetUpper(sheets_[i].name) == spreadsheetUpper(name))
            return fail("the workbook has a sheet named \"" + std::string(name) + "\" already");
    sheets_[chosen_].name = std::string(name);
    return true;
}

std::string SpreadsheetAutomation::ColumnName(int column)
{
    return xlsxColumnName(column);
}

bool SpreadsheetAutomation::WriteToCell(std::string_view text, std::string_view address)
{
    if (!held())
        return false;
    int row = 0;
    int column = 0;
    if (!spreadsheetCellOf(address, row, column))
        return fail("\"" + std::string(address) + "\" is not a cell of the sheet");
    // A second text for the same cell replaces the first.
    sheets_[chosen_].cells[{row, column}] = std::string(text);
    return true;
}

bool SpreadsheetAutomation::SelectCells(std::string_view address)
{
    if (!held())
        return false;
    int row = 0;
    int column = 0;
    if (!spreadsheetCellOf(address, row, column))
        return fail("\"" + std::string(address) + "\" is not a cell of the sheet");
    sheets_[chosen_].selectedRow = row;
    sheets_[chosen_].selectedColumn = column;
    return true;
}

bool SpreadsheetAutomation::SaveAs(const fs::path& name, int format)
{
    if (!held())
        return false;
    if (format != SpreadsheetOpenXmlFormat && format != SpreadsheetBinaryFormat)
        return fail("the workbook cannot be saved in format " + std::to_string(format));
    if (name.empty())
        return fail("the workbook needs a name to be saved under");
    // "Export.xls" becomes "Export" and then "Export.xlsx". The extension is appended, not
    // replaced, so a name with a dot of its own, such as "Report.v2", becomes "Report.v2.xlsx".
    fs::path file = spreadsheetBaseName(name);
    file += ".xlsx";
    bool saved = false;
    if (fromFile_) {
        std::vector<std::string> names;
        std::vector<XlsxCellTexts> cells;
        for (const Sheet& sheet : sheets_) {
            names.push_back(sheet.name);
            cells.push_back(sheet.cells);
        }
        // chosen_ counts from 0 and the shown sheet from 1. The template keeps its own error text,
        // so it is copied here; saveNew records its reason itself.
        saved = template_.saveCopy(file, names, cells, static_cast<int>(chosen_) + 1);
        if (!saved)
            lastError_ = template_.lastError();
    } else {
        saved = saveNew(file);
    }
    // A failed save leaves the earlier name in place. The workbook stays open either way and can
    // be written to and saved again.
    if (saved)
        savedAs_ = file.string();
    return saved;
}

bool SpreadsheetAutomation::saveNew(const fs::path& file)
{
    // The first sheet's name is given at construction, so the loop below selects sheet 1 and adds
    // just the ones after it. sheets_ must not be empty, which held() in SaveAs ensures.
    XlsxWorkbook book(file, workFolder_, sheets_.front().name);
    bool written = true;
    // The first failed step ends both loops and skips the steps after them, so the reason read at
    // the end is that of the step that failed.
    for (std::size_t i = 0; written && i < sheets_.size(); ++i) {
        const Sheet& sheet = sheets_[i];
        written = i == 0 ? book.useSheet(1) : book.addSheet(sheet.name);
        for (auto it = sheet.cells.begin(); written && it != sheet.cells.end(); ++it)
            written = book.writeText(it->first.first, it->first.second, it->second);
        if (written && sheet.selectedRow > 0)
            written = book.selectCell(sheet.selectedRow, sheet.selectedColumn);
    }
    // Done after the loop, when the sheet to be shown has been added whatever its position.
    if (written)
        written = book.showSheet(static_cast<int>(chosen_) + 1);
    if (written)
        written = book.close();
    if (!written)
        return fail(book.lastError());
    return true;
}

} // namespace corlane::kits
