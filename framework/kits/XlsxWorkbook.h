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

namespace corlane::kits {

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
    // A number cell (a figure the sheet can add up).
    bool writeNumber(int row, int column, double number);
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

    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    std::string workFolder_;
    std::string lastError_;
};

// The letters of a column by its number from 1: 1 "A", 26 "Z", 27 "AA", 16384 "XFD"; blank for
// a number below 1.
std::string xlsxColumnName(int column);

} // namespace corlane::kits
