#pragma once
// An import layout (a source's column layout: 4-character groups of a field code and a
// two-digit width) as the grid of the source editor and the preview list of the import window
// see it. Each window keeps its own FieldQueue.

#include "cormisc/transfer/import/ImportRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

inline constexpr int ImportLayoutWidth = 500;
inline constexpr int ImportWidthLimit = 99;
inline constexpr std::size_t PreviewFormatWidth = 2000;

struct FieldQueueEntry {
    int number = 0;      // FQNUMBER: the column of the file, from 1
    std::string column;  // FQCOLUMN: its spreadsheet letters
    std::string field;   // FQFIELD: the field's name
    int length = 0;      // FQLENGTH: the width, 0 to 99
    int position = 0;    // FQPOSITION: the start in a fixed-position line
};

using FieldQueue = std::vector<FieldQueueEntry>;

// One group of a layout.
struct LayoutGroup {
    std::string code; // two characters
    int width = 0;    // two blanks read as 0
};

// The whole groups of a layout; characters after the last whole group are ignored.
std::vector<LayoutGroup> layoutGroups(std::string_view layout);

// LoadFieldQueue: one row per group, named by its code ("Unused" for a code the table lacks),
// numbered and placed (RenumberFieldQueue).
FieldQueue LoadFieldQueue(std::string_view layout);
// Sorts by FQNUMBER, then numbers the rows from 1 and places each after the one before it.
void RenumberFieldQueue(FieldQueue& queue);
// AppendFieldCode: the code of the entry's field name appended after the layout's last
// non-blank character; false, with the layout unchanged, when the name has no code.
bool AppendFieldCode(std::string& layout, const FieldQueueEntry& entry);
// BuildImportLayout: the layout of the grid, group by group. A row whose name has no code
// would shift every later column, so the layout is not built: false, and `problem` names the row.
bool BuildImportLayout(const FieldQueue& queue, std::string& layout, std::string& problem);

// What the preview list of the import window shows for a layout.
struct PreviewColumns {
    std::string format;               // the list's format, one column per group
    std::vector<ImportField> fields;  // the ImportRow field each column shows, in order
    bool cut = false;                 // columns past the format's 2000 characters were left out
};
// LoadImportColumns: the preview columns of a layout. Columns that no longer fit the format's
// 2000 characters are left out whole (never cut inside a column), and `cut` says so.
PreviewColumns LoadImportColumns(std::string_view layout, FieldQueue& queue);

// The name of a preview field in the list ("IQCOSTCODE").
std::string previewFieldName(ImportField field);

} // namespace corlane::cormisc
