#pragma once
// An existing workbook (".xlsx") written into as a copy: its sheets are read from the file, text
// cells are written into chosen sheets and sheets renamed, and the copy is saved under another
// name (or the same). Everything the program does not change goes over as it was: the other
// cells, shared strings, styles, column widths, pictures. A written cell keeps the style of the
// cell it replaces and holds its text as text.
//
// The file is read when it is opened and again when the copy is saved; the copy appears whole
// under its name or not at all. No call throws.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::kits {

// The text cells written into one sheet, by (row, column), both from 1.
using XlsxCellTexts = std::map<std::pair<int, int>, std::string>;

struct XlsxTemplateSheet {
    std::string name; // as the workbook shows it
    std::string part; // its member in the file ("xl/worksheets/sheet1.xml")
};

class XlsxTemplate {
public:
    // Reads the workbook's sheets; false with the reason in lastError() when the file is not a
    // workbook that can be read.
    bool open(const std::filesystem::path& file);
    const std::vector<XlsxTemplateSheet>& sheets() const { return sheets_; }

    // Writes the copy into `target`: `names` are the sheets' names in order (as many as
    // sheets()), `cells` the texts written into each (as many, or fewer), `shown` the sheet the
    // workbook opens on (from 1; 0 leaves it as it was). False with the reason in lastError().
    bool saveCopy(const std::filesystem::path& target, const std::vector<std::string>& names,
                  const std::vector<XlsxCellTexts>& cells, int shown);

    const std::string& lastError() const { return lastError_; }

private:
    bool fail(std::string reason);

    std::filesystem::path file_;
    std::string workbookPart_;
    std::vector<XlsxTemplateSheet> sheets_;
    std::string lastError_;
};

} // namespace corlane::kits
