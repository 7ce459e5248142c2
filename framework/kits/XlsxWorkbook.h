#pragma once
// A new spreadsheet workbook (".xlsx") with one worksheet or more, written cell by cell and
// saved by close(). Cells hold text as given, so account and check numbers keep their leading zeros. The
// file appears only when close() succeeds; libxlsxwriter's own work files go to `workFolder`
// when one is given (a private folder for workbooks that hold bank numbers). No call throws.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace corlane::kits {

// How a cell is shown: as written, centred, or a figure with thousands separators and two
// decimals (negative figures with a minus sign).
enum class XlsxCellStyle { Plain, Centred, Money };

class XlsxWorkbook {
public:
    // The first worksheet is named `firstSheet`, or "Sheet1" when none is given.
    explicit XlsxWorkbook(const std::filesystem::path& file, const std::filesystem::path& workFolder = {},
                          std::string_view firstSheet = {});
    ~XlsxWorkbook(); // a workbook not closed is discarded: no file is written
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Rows and columns count from 1, as the sheet shows them ("B3" is row 3, column 2). Each
    // call answers whether it succeeded; the reason of a failure stays in lastError().
    bool writeText(int row, int column, std::string_view text);
    bool writeText(int row, int column, std::string_view text, XlsxCellStyle style);
    // A number cell (a figure the sheet can add up).
    bool writeNumber(int row, int column, double number);
    bool writeNumber(int row, int column, double number, XlsxCellStyle style);
    // A formula cell ("=SUM(D2:D4)", the "=" optional) with the result it computes today, which a
    // reader that does not compute formulas shows.
    bool writeFormula(int row, int column, std::string_view formula, double result,
                      XlsxCellStyle style = XlsxCellStyle::Plain);
    // The cells from `firstColumn` to `lastColumn` of a row become one, holding `text`.
    bool mergeCells(int row, int firstColumn, int lastColumn, std::string_view text,
                    XlsxCellStyle style = XlsxCellStyle::Plain);
    // The width of the columns, in characters of the sheet's default font.
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    bool selectCell(int row, int column);

    // Sheets, numbered from 1 in their order. addSheet() puts a new sheet last and makes it the
    // one written to; a name the format refuses (empty, over 31 characters, one of []:*?/\, a
    // name already taken) fails. useSheet() makes an existing sheet the one written to;
    // showSheet() the one the workbook opens on.
    bool addSheet(std::string_view name);
    bool useSheet(int number);
    bool showSheet(int number);
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    // Writes the file. False when it could not be written, with the reason in lastError().
    bool close();

    const std::string& lastError() const { return lastError_; }

private:
    bool fail(std::string reason);
    bool checkCell(int row, int column);
    lxw_format* format(XlsxCellStyle style);

    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    lxw_format* centred_ = nullptr;
    lxw_format* money_ = nullptr;
    std::string workFolder_;
    std::string lastError_;
};

// The letters of a column by its number from 1: 1 "A", 26 "Z", 27 "AA", 16384 "XFD"; blank for
// a number below 1.
std::string xlsxColumnName(int column);

} // namespace corlane::kits
