/*
 * Holds the auto-fill history in a queue in memory, where it can be sorted by any column without
 * reading the table again. Deleting and changing work on the table first and on the queue after
 * it, so a failed write leaves the entry matching its row. Rows are found by the key copies kept
 * in the entry, not by the texts shown. Positions count from 1, and get() brings the entry into
 * the queue's buffer, on which the later steps work.
 */
#include "cormisc/frame/droplists/AutoFillValueList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

constexpr std::array<const char*, AutoFillColumns> HeaderNames{"Window", "Field", "Auto-Fill Value"};

// A column other than field or value falls back to the window.
const std::string& sortKey(const AutoFillEntry& entry, int column)
{
    switch (column) {
    case FieldColumn:
        return entry.upperField;
    case ValueColumn:
        return entry.upperValue;
    default:
        return entry.upperWindow;
    }
}

// The shown texts and the key copies start out equal. Later `value` may be edited while `line`
// still holds what the table has, and change() tells an edit by that difference.
AutoFillEntry entryOf(const data::EASYAUTOENTRY::Record& row, std::int32_t sequence)
{
    AutoFillEntry entry;
    entry.section = row.SECTIONNAME.str();
    entry.control = row.CONTROLNAME.str();
    entry.line = row.LINE.str();
    entry.filter = row.FILTERSTR.str();
    entry.window = entry.section;
    entry.field = entry.control;
    entry.value = entry.line;
    entry.sequence = sequence;
    entry.upperWindow = upper(entry.window);
    entry.upperField = upper(entry.field);
    entry.upperValue = upper(entry.value);
    return entry;
}

AutoFillPlace placeOf(const AutoFillEntry& entry)
{
    return {entry.section, entry.control, entry.filter};
}

} // namespace

bool AutoFillValueList::load(data::Session& session)
{
    // The sort state is reset before the table is opened, so even a failed load leaves an empty
    // list with the mark on the first column.
    entries_.free();
    markedColumn_ = WindowColumn;
    descending_ = false;
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    if (history.tryOpen() != 0 || history.setStored() != 0)
        return false;
    std::int32_t sequence = 0;
    for (;;) {
        const int code = history.tryNext();
        // This code is the normal end of the table. Any other error drops the rows read so far, so
        // a partial list is never shown.
        if (code == data::ErrorCode::RecordNotAvailable)
            break;
        if (code != 0) {
            entries_.free();
            return false;
        }
        // Numbers start at 1, which leaves 0 free to mean "no entry".
        entries_.buffer = entryOf(history.rec(), ++sequence);
        entries_.add();
    }
    sortByStart();
    return true;
}

std::string AutoFillValueList::header(int column) const
{
    if (column < 0 || column >= AutoFillColumns)
        return {};
    std::string text = HeaderNames[static_cast<std::size_t>(column)];
    if (column == markedColumn_)
        text += descending_ ? "[-]" : "[+]";
    return text;
}

void AutoFillValueList::pressHeader(int column, bool shift)
{
    // Shift is tested before the column is checked, so it works with any column number.
    if (shift) {
        sortByStart();
        markedColumn_ = -1;
        descending_ = false;
        return;
    }
    if (column < 0 || column >= AutoFillColumns)
        return;
    // This must be worked out before markedColumn_ changes, as it compares with the old mark. With
    // column 0 marked "[+]", pressing 0 gives descending, pressing it again ascending, and
    // pressing 2 ascending on column 2.
    descending_ = column == markedColumn_ && !descending_;
    markedColumn_ = column;
    if (descending_)
        entries_.sort([column](const AutoFillEntry& a, const AutoFillEntry& b) {
            // Swapping the two sides reverses the order and still answers false for equal keys, as
            // a sort comparison must.
            return sortKey(b, column) < sortKey(a, column);
        });
    else
        entries_.sort([column](const AutoFillEntry& a, const AutoFillEntry& b) {
            return sortKey(a, column) < sortKey(b, column);
        });
}

std::size_t AutoFillValueList::positionOf(std::int32_t sequence) const
{
    const std::vector<AutoFillEntry>& all = entries_.entries();
    for (std::size_t at = 0; at < all.size(); ++at)
        if (all[at].sequence == sequence)
            return at + 1;
    return 0;
}

int AutoFillValueList::remove(data::Session& session, std::size_t position)
{
    if (entries_.get(position) != 0)
        return QueueEntryNotFound;
    const AutoFillEntry& entry = entries_.buffer;
    // A hit also makes the row current in the table, and that is the row the delete below acts on.
    const int found = findRememberedValue(session, placeOf(entry), entry.line);
    if (found == 0) {
        if (const int code = session.access<data::EASYAUTOENTRY>().remove(); code != 0)
            return code;
    } else if (found != data::ErrorCode::RecordNotFound) {
        // A row that is already gone is no failure: the entry is then removed as well.
        return found;
    }
    return entries_.remove();
}

int AutoFillValueList::change(data::Session& session, std::size_t position)
{
    if (entries_.get(position) != 0)
        return QueueEntryNotFound;
    AutoFillEntry& entry = entries_.buffer;
    if (entry.value == entry.line)
        return 0;
    // The row is looked up by its old value, since that is still its key in the table.
    if (findRememberedValue(session, placeOf(entry), entry.line) == 0) {
        data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
        history.rec().LINE = entry.value;
        if (const int code = history.update(); code != 0) {
            // The shown text goes back to the stored value, and put() writes that into the queue,
            // so the list does not show a value the table refused.
            entry.value = entry.line;
            entries_.put();
            return code;
        }
    }
    // The key copy must follow the new value, or the next change or delete would look for the old
    // row. The sort key is renewed too, but the entry keeps its place until the next sort.
    entry.line = entry.value;
    entry.upperValue = upper(entry.value);
    return entries_.put();
}

void AutoFillValueList::sortByStart()
{
    entries_.sort(orderBy(ascending(&AutoFillEntry::upperWindow), ascending(&AutoFillEntry::upperField),
                          ascending(&AutoFillEntry::upperValue)));
}

} // namespace corlane::cormisc
