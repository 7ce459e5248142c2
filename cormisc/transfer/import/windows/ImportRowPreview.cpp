/*
 * Feeds a browse grid from an import's row list, one row per call. openRows puts the read position
 * back to 0, nextRow turns the row at that position into grid values and steps on, and countRows
 * gives the total without reading. The values go out in ImportField order, the same order in which
 * the constructor added the fields.
 */
#include "cormisc/transfer/import/windows/ImportRowPreview.h"

#include "cordata/FieldValue.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "framework/BrowseRow.h"

namespace corlane::cormisc {

namespace {

// Returned for a missing list, the end of the list and a failed read alike; 0 means a row was
// delivered.
constexpr int RecordNotAvailable = 33;

data::FieldValue previewValue(const ImportRow& row, ImportField field)
{
    switch (importFieldDef(field).kind) {
    case ImportValueKind::Text:
        return data::FieldValue(row.text(field));
    case ImportValueKind::Amount:
        return data::FieldValue(row.amount(field));
    case ImportValueKind::Whole:
    case ImportValueKind::Date:
        break;
    }
    // Dates leave as their whole number, just as plain whole fields do.
    return data::FieldValue(row.whole(field));
}

} // namespace

ImportRowPreview::ImportRowPreview(fw::WindowBase& window, QAbstractItemView& list) : BrowseList(window, list)
{
    for (int at = 0; at < ImportFieldCount; ++at)
        addField(previewFieldName(static_cast<ImportField>(at)));
}

int ImportRowPreview::openRows()
{
    next_ = 0;
    return 0;
}

int ImportRowPreview::nextRow(fw::BrowseRow& row)
{
    if (rows_ == nullptr || next_ >= rows_->size() || !rows_->read(next_, read_))
        return RecordNotAvailable;
    row.rowIds = {static_cast<std::int64_t>(next_) + 1};
    row.values.clear();
    row.values.reserve(static_cast<std::size_t>(ImportFieldCount));
    for (int at = 0; at < ImportFieldCount; ++at)
        row.values.push_back(previewValue(read_, static_cast<ImportField>(at)));
    ++next_;
    return 0;
}

bool ImportRowPreview::countRows(std::int64_t& count)
{
    count = rows_ == nullptr ? 0 : static_cast<std::int64_t>(rows_->size());
    return true;
}

} // namespace corlane::cormisc
