#pragma once
// The viewers' correction save: of the columns a viewer lets the user correct, only those the user
// changed are written, and none when another station changed one of them since the viewer read
// the row.

#include <vector>

namespace corlane::cormisc {

// One correctable column: its field number, whether two records differ in it, and its copy.
template <class Record>
struct CorrectedColumn {
    int field;
    bool (*differs)(const Record&, const Record&);
    void (*copy)(Record& to, const Record& from);
};

enum class ColumnsMerge { Merged, ChangedElsewhere };

// Copies into `stored` each column that `edited` changed against `loaded` and adds its field to
// `fields`; ChangedElsewhere, with `stored` to be thrown away, when the stored row differs from
// `loaded` in one of those columns.
template <class Record>
ColumnsMerge mergeCorrectedColumns(const std::vector<CorrectedColumn<Record>>& columns, const Record& loaded,
                                   const Record& edited, Record& stored, std::vector<int>& fields)
{
    for (const CorrectedColumn<Record>& column : columns) {
        if (!column.differs(edited, loaded))
            continue;
        if (column.differs(stored, loaded))
            return ColumnsMerge::ChangedElsewhere;
        column.copy(stored, edited);
        fields.push_back(column.field);
    }
    return ColumnsMerge::Merged;
}

} // namespace corlane::cormisc
