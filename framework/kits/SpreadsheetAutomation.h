#pragma once
// The spreadsheet calls the exports make: a workbook made new or opened from a file (a template
// the user keeps), sheets inserted, chosen and renamed, text written into cells by their address
// ("B3"), a cell selected, and the workbook saved under a name. No spreadsheet program is
// started: the workbook is written by this program itself (XlsxWorkbook for a new one,
// XlsxTemplate for one opened from a file), so Init always succeeds and Kill only lets the
// workbook go.
//
// SaveAs takes the name without its extension and adds the one of the format; both formats the
// exports ask for give an Open XML workbook (".xlsx"), the only one written here, and
// GetFileName tells the name it was saved under. A text written stands in the saved file
// exactly as passed, as text. Every call answers whether it succeeded, the reason of a failure
// in lastError(); none throws.

#include "framework/kits/XlsxTemplate.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::kits {

// The formats SaveAs is asked for.
inline constexpr int SpreadsheetOpenXmlFormat = 51;   // ".xlsx"
inline constexpr int SpreadsheetBinaryFormat = -4143; // ".xls" once; written as ".xlsx" here

class SpreadsheetAutomation {
public:
    // libxlsxwriter's work files go to `workFolder` when one is given.
    explicit SpreadsheetAutomation(std::filesystem::path workFolder = {});

    bool Init(int first = 0, int second = 0);
    void Kill(int how = 1);

    // A new workbook of one sheet ("Sheet1"), or the sheets of the workbook in `file`; either
    // takes the place of the workbook held before, which is not saved.
    bool NewWorkbook();
    bool OpenWorkbook(const std::filesystem::path& file);

    // A new sheet after the last ("Sheet2" ...), chosen for the calls that follow. A workbook
    // opened from a file keeps the sheets it has.
    bool InsertWorksheet();
    // By name (case not minded) or by number from 1 ("2").
    bool SelectWorksheet(std::string_view nameOrNumber);
    bool SelectWorksheet(int number);
    // The chosen sheet's new name: not empty, at most 31 characters, none of []:*?/\, no other
    // sheet's name.
    bool RenameWorksheet(std::string_view name);

    static std::string ColumnName(int column); // 1 "A", 26 "Z", 27 "AA"
    bool WriteToCell(std::string_view text, std::string_view address);
    bool SelectCells(std::string_view address);

    bool SaveAs(const std::filesystem::path& name, int format);
    const std::string& GetFileName() const { return savedAs_; }

    const std::string& lastError() const { return lastError_; }

private:
    struct Sheet {
        std::string name;
        XlsxCellTexts cells;
        int selectedRow = 0; // 0: none selected
        int selectedColumn = 0;
    };

    bool fail(std::string reason);
    bool held();
    bool saveNew(const std::filesystem::path& file);

    std::filesystem::path workFolder_;
    bool open_ = false;
    bool fromFile_ = false;
    XlsxTemplate template_;
    std::vector<Sheet> sheets_;
    std::size_t chosen_ = 0;
    std::string savedAs_;
    std::string lastError_;
};

} // namespace corlane::kits
