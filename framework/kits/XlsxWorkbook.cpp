/*
 * Builds a new workbook in memory through libxlsxwriter and hands it to the disk in close(). The
 * writing methods go to the sheet that sheet_ points at: the first one after construction, then
 * whichever addSheet() or useSheet() chose last. They turn positions counted from 1 into the
 * library's positions counted from 0, once checkCell() has let them through. A failure is kept as
 * text in lastError_ and answered with false, and a constructor that fails leaves its reason there
 * for the calls that follow. After close() the library's pointers are gone and the object takes no
 * more cells.
 */
#include "framework/kits/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <string>

namespace corlane::kits {

namespace {

// The largest sheet the format allows.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

std::string xlsxErrorText(lxw_error error)
{
    return lxw_strerror(error);
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const std::filesystem::path& file, const std::filesystem::path& workFolder,
                           std::string_view firstSheet)
    : workFolder_(workFolder.string())
{
    lxw_workbook_options options{};
    // With constant_memory off the cells stay in memory until the close, so callers may write rows
    // in whatever order they like; the library's constant memory mode needs them from top to
    // bottom.
    options.constant_memory = LXW_FALSE;
    // A null tmpdir leaves the choice of temporary folder to libxlsxwriter.
    options.tmpdir = workFolder_.empty() ? nullptr : workFolder_.data();
    options.use_zip64 = LXW_FALSE;
    workbook_ = workbook_new_opt(file.c_str(), &options);
    if (workbook_ == nullptr) {
        lastError_ = "the workbook " + file.string() + " cannot be made";
        return;
    }
    const std::string name(firstSheet);
    // A null name makes the library choose its own default, "Sheet1".
    sheet_ = workbook_add_worksheet(workbook_, name.empty() ? nullptr : name.c_str());
    if (sheet_ == nullptr)
        lastError_ = "the workbook " + file.string() + " cannot take a worksheet";
    else
        sheets_.push_back(sheet_);
}

XlsxWorkbook::~XlsxWorkbook()
{
    // libxlsxwriter writes the file only in workbook_close(): a workbook freed without it leaves
    // no file and leaves alone any file of that name.
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_);
}

// Answers false so that a caller can record the reason and return in one statement. A later
// success does not clear the reason.
bool XlsxWorkbook::fail(std::string reason)
{
    lastError_ = std::move(reason);
    return false;
}

// Keeps the row and column casts in the callers in range: a row of 0 would otherwise become -1 and
// wrap to a huge unsigned number.
bool XlsxWorkbook::checkCell(int row, int column)
{
    // When the constructor failed, its reason is repeated here, so the caller learns why there is
    // no sheet.
    if (sheet_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " lies outside the sheet");
    return true;
}

// Null means no format to libxlsxwriter. The other styles are made on first use and shared by all
// cells of that style in the workbook, which owns and frees them.
lxw_format* XlsxWorkbook::format(XlsxCellStyle style)
{
    if (workbook_ == nullptr || style == XlsxCellStyle::Plain)
        return nullptr;
    // A reference to the member pointer, so that the format made below is remembered for the next
    // call.
    lxw_format*& made = style == XlsxCellStyle::Centred ? centred_ : money_;
    if (made == nullptr) {
        made = workbook_add_format(workbook_);
        if (made != nullptr && style == XlsxCellStyle::Centred)
            format_set_align(made, LXW_ALIGN_CENTER);
        // The part after the semicolon is for negative figures: 1234.5 shows as 1,234.50 and
        // -1234.5 as -1,234.50.
        if (made != nullptr && style == XlsxCellStyle::Money)
            format_set_num_format(made, "#,##0.00;-#,##0.00");
    }
    return made;
}

bool XlsxWorkbook::writeText(int row, int column, std::string_view text, XlsxCellStyle style)
{
    if (!checkCell(row, column))
        return false;
    // The library wants text ending in a zero byte, which a string_view does not promise, hence
    // the copy.
    const std::string value(text);
    const lxw_error error = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1),
                                                   static_cast<lxw_col_t>(column - 1), value.c_str(), format(style));
    if (error != LXW_NO_ERROR)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " cannot be written: " +
                    xlsxErrorText(error));
    return true;
}

bool XlsxWorkbook::writeNumber(int row, int column, double number, XlsxCellStyle style)
{
    if (!checkCell(row, column))
        return false;
    const lxw_error error = worksheet_write_number(sheet_, static_cast<lxw_row_t>(row - 1),
                                                   static_cast<lxw_col_t>(column - 1), number, format(style));
    if (error != LXW_NO_ERROR)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " cannot be written: " +
                    xlsxErrorText(error));
    return true;
}

// libxlsxwriter computes nothing: `result` is stored beside the formula as given, and stays on
// show until a program recalculates the sheet.
bool XlsxWorkbook::writeFormula(int row, int column, std::string_view formula, double result, XlsxCellStyle style)
{
    if (!checkCell(row, column))
        return false;
    const std::string text(formula);
    const lxw_error error =
        worksheet_write_formula_num(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                    text.c_str(), format(style), result);
    if (error != LXW_NO_ERROR)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " cannot take its formula: " +
                    xlsxErrorText(error));
    return true;
}

bool XlsxWorkbook::mergeCells(int row, int firstColumn, int lastColumn, std::string_view text, XlsxCellStyle style)
{
    if (!checkCell(row, firstColumn) || !checkCell(row, lastColumn))
        return false;
    // The library refuses to merge a single cell, so that case becomes a plain write. A last
    // column left of the first ends here too: from 5 to 3, the text goes into column 5 alone.
    if (lastColumn <= firstColumn)
        return writeText(row, firstColumn, text, style);
    const std::string value(text);
    const auto r = static_cast<lxw_row_t>(row - 1);
    const lxw_error error = worksheet_merge_range(sheet_, r, static_cast<lxw_col_t>(firstColumn - 1), r,
                                                  static_cast<lxw_col_t>(lastColumn - 1), value.c_str(), format(style));
    if (error != LXW_NO_ERROR)
        return fail("the cells " + xlsxColumnName(firstColumn) + std::to_string(row) + ":" + xlsxColumnName(lastColumn) +
                    std::to_string(row) + " cannot be merged: " + xlsxErrorText(error));
    return true;
}

bool XlsxWorkbook::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    // Row 1 is within range on any sheet, so these two checks test just the columns.
    if (!checkCell(1, firstColumn) || !checkCell(1, lastColumn))
        return false;
    const lxw_error error = worksheet_set_column(sheet_, static_cast<lxw_col_t>(firstColumn - 1),
                                                 static_cast<lxw_col_t>(lastColumn - 1), width, nullptr);
    if (error != LXW_NO_ERROR)
        return fail("the columns " + xlsxColumnName(firstColumn) + ":" + xlsxColumnName(lastColumn) +
                    " cannot take their width: " + xlsxErrorText(error));
    return true;
}

bool XlsxWorkbook::writeText(int row, int column, std::string_view text)
{
    return writeText(row, column, text, XlsxCellStyle::Plain);
}

bool XlsxWorkbook::writeNumber(int row, int column, double number)
{
    return writeNumber(row, column, number, XlsxCellStyle::Plain);
}

bool XlsxWorkbook::selectCell(int row, int column)
{
    if (sheet_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " lies outside the sheet");
    // The same cell is given as both corners of the range, which selects one cell.
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    worksheet_set_selection(sheet_, r, c, r, c);
    return true;
}

bool XlsxWorkbook::addSheet(std::string_view name)
{
    if (workbook_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    const std::string text(name);
    // libxlsxwriter checks the name as the format wants it, against the sheets already there too.
    if (text.empty() || workbook_validate_sheet_name(workbook_, text.c_str()) != LXW_NO_ERROR)
        return fail("the workbook cannot take a sheet named \"" + text + "\"");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, text.c_str());
    if (sheet == nullptr)
        return fail("the workbook cannot take a sheet named \"" + text + "\"");
    // The new sheet becomes current only after it was made; after a failure, writing goes on in
    // the sheet used before.
    sheets_.push_back(sheet);
    sheet_ = sheet;
    return true;
}

bool XlsxWorkbook::useSheet(int number)
{
    // close() empties the list, so a closed workbook has no sheet to choose and answers this way
    // too.
    if (number < 1 || number > sheetCount())
        return fail("the workbook has no sheet " + std::to_string(number));
    sheet_ = sheets_[static_cast<std::size_t>(number - 1)];
    return true;
}

bool XlsxWorkbook::showSheet(int number)
{
    if (number < 1 || number > sheetCount())
        return fail("the workbook has no sheet " + std::to_string(number));
    // Changes the sheet shown on opening but not sheet_, so the following cells still go where
    // they went before.
    worksheet_activate(sheets_[static_cast<std::size_t>(number - 1)]);
    return true;
}

bool XlsxWorkbook::close()
{
    if (workbook_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    // The name is copied first because workbook_close() frees the workbook and its strings.
    const std::string file = workbook_->filename != nullptr ? workbook_->filename : "";
    const lxw_error error = workbook_close(workbook_);
    // workbook_close() frees the workbook with its sheets and formats even when it fails. Clearing
    // the pointers keeps the destructor from freeing them again and makes later calls fail in the
    // checks above.
    workbook_ = nullptr;
    sheet_ = nullptr;
    centred_ = nullptr;
    money_ = nullptr;
    sheets_.clear();
    if (error != LXW_NO_ERROR) {
        // What a failed close left under the name is removed, so that no partial workbook is taken
        // for a good one. An error of the removal is dropped in favour of the library's reason.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return fail("the workbook " + file + " cannot be written: " + xlsxErrorText(error));
    }
    return true;
}

// Counts in base 26 with digits from 1 to 26 and no zero, which is why 1 is taken off before each
// division. For 28, 27 % 26 gives "B" and 27 / 26 leaves 1, which gives "A": "AB". For 52, 51 % 26
// gives "Z" and 51 / 26 leaves 1: "AZ".
std::string xlsxColumnName(int column)
{
    std::string letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        // The last letter is found first, so each further one goes in front.
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace corlane::kits
