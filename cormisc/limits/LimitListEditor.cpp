/*
 * Keeps the two lists of the limit editor, the Available entries in pick_ and the Included ones in
 * used_, and moves entries between them. loadListKind comes first, because it sets the kind, the
 * flags and the headers that the other methods work from. The mark at the end of a header, [+] or
 * [-], records the sort order of its list; moves read it back and sort again. After a change the
 * lists are shaded anew, which also refreshes their record counts. All changes stay in memory
 * until save hands the included values over.
 */
#include "cormisc/limits/LimitListEditor.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/limits/LimitListKinds.h"
#include "cormisc/limits/PickListBuilders.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace corlane::cormisc {

namespace {

constexpr std::string_view Ascending = "[+]";
constexpr std::string_view Descending = "[-]";
constexpr std::size_t LocatorWidth = 20;

bool endsWith(std::string_view text, std::string_view tail)
{
    // Trailing blanks are removed first, so a padded header still shows its mark.
    const std::string clipped = clip(text);
    return clipped.size() >= tail.size() && std::string_view(clipped).substr(clipped.size() - tail.size()) == tail;
}

std::size_t columnSlot(LimitListColumn column)
{
    // The slots are 0 and 1, which lets sortByColumn reach the other column as 1 - slot.
    return column == LimitListColumn::Id ? 0 : 1;
}

std::string countText(std::size_t count)
{
    const std::string number = clip(left(format(Decimal(static_cast<long long>(count)), "@n10"), 10));
    return number + (count == 1 ? " Record" : " Records");
}

std::string lowerCased(char key)
{
    return lower(std::string(1, key));
}

} // namespace

const LimitListEntry* LimitList::selectedEntry() const
{
    if (selected < 0 || static_cast<std::size_t>(selected) >= entries.size())
        return nullptr;
    // The pointer leads into the vector and becomes invalid when entries are added or erased, so
    // callers copy the entry before they move it.
    return &entries[static_cast<std::size_t>(selected)];
}

void LimitList::selectId(const std::string& id)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const LimitListEntry& entry) { return entry.id == id; });
    // An id that is not found gives the position just past the end, which select pulls back to the
    // last entry.
    select(static_cast<int>(found - entries.begin()));
}

void LimitList::select(int position)
{
    if (entries.empty()) {
        selected = -1;
        return;
    }
    // A position outside the list goes to its nearest end: with four entries, 4 becomes 3. An
    // empty list has the selection -1.
    selected = std::clamp(position, 0, static_cast<int>(entries.size()) - 1);
}

HeaderMark headerMark(const std::array<std::string, 2>& headers)
{
    for (LimitListColumn column : {LimitListColumn::Id, LimitListColumn::Description}) {
        const std::string& header = headers[columnSlot(column)];
        // The id header is tested first, so its mark would win if both headers carried one.
        if (endsWith(header, Ascending))
            return {true, column, false};
        if (endsWith(header, Descending))
            return {true, column, true};
    }
    return {};
}

std::string plainHeader(std::string_view header)
{
    const std::string clipped = clip(header);
    if (endsWith(clipped, Ascending) || endsWith(clipped, Descending))
        return clipped.substr(0, clipped.size() - Ascending.size());
    return clipped;
}

LimitListEditor::LimitListEditor(data::Session& session, LimitListOwner owner, std::filesystem::path corlaneIni)
    : session_(session), owner_(std::move(owner)), corlaneIni_(std::move(corlaneIni))
{
}

bool LimitListEditor::numeric() const
{
    return kind_ != nullptr && kind_->numeric;
}

std::string LimitListEditor::locatorText() const
{
    return locator_;
}

// Sets the editor up for a kind, and the order of the steps matters: flags and headers first, then
// the Available list, then the stored Included list, which takes its matches out of the Available
// one. An unknown code leaves the Available list and both headers empty.
void LimitListEditor::loadListKind(std::string_view kindCode)
{
    kindCode_ = clip(kindCode);
    kind_ = findLimitListKind(kindCode_);
    locatorColumn_ = LimitListColumn::Description;
    locator_.clear();
    std::array<std::string, 2> headers;
    if (kind_ != nullptr) {
        const bool idMarked = kind_->builtSort == LimitListColumn::Id;
        headers = {std::string(kind_->idHeader) + (idMarked ? std::string(Ascending) : ""),
                   std::string(kind_->descriptionHeader) + (idMarked ? "" : std::string(Ascending))};
        // The flags must be read before buildPickList, which passes them on to the query for the
        // entries.
        readFilterFlags(*kind_, corlaneIni_, flags_);
    }
    pick_.headers = headers;
    used_.headers = headers;
    // Entries of the kind loaded before must go first, otherwise dropIncludedFromPickList would
    // remove values of the new kind that happen to equal them.
    used_.entries.clear();
    buildPickList();
    if (kind_ == nullptr || !kind_->locatesByDescription)
        locatorColumn_ = LimitListColumn::Id;
    // Runs after the Available list is built, because stored values take their colours from the
    // matching entries there.
    loadIncluded();
    shadeBoth();
    pick_.select(0);
    used_.select(0);
}

void LimitListEditor::buildPickList()
{
    pick_.entries.clear();
    if (kind_ == nullptr)
        return;
    // The qualified name reaches the free function; the bare name would find this method.
    pick_.entries = cormisc::buildPickList(session_, *kind_, flags_);
    switch (kind_->loadedOrder) {
    case LoadedOrder::SortText:
        sortBy(pick_, LimitListColumn::Description, false, false);
        break;
    case LoadedOrder::Number:
        sortBy(pick_, LimitListColumn::Id, false, true);
        break;
    case LoadedOrder::Id:
        sortBy(pick_, LimitListColumn::Id, false, false);
        break;
    }
    dropIncludedFromPickList();
}

void LimitListEditor::dropIncludedFromPickList()
{
    // By a set of the included values: both lists may hold tens of thousands of entries.
    std::unordered_set<std::uint32_t> numbers;
    std::unordered_set<std::string> ids;
    for (const LimitListEntry& used : used_.entries) {
        // Numeric kinds are compared by number and the others by id, so only one of the two sets
        // is filled.
        if (numeric())
            numbers.insert(used.number);
        else
            ids.insert(used.id);
    }
    std::erase_if(pick_.entries, [&](const LimitListEntry& entry) {
        return numeric() ? numbers.count(entry.number) != 0 : ids.count(entry.id) != 0;
    });
}

void LimitListEditor::loadIncluded()
{
    // Without a known owner there is no stored list to read, and Included stays empty.
    if (!owner_.known)
        return;
    const std::vector<LimitListValue> stored = readLimitList(session_, owner_.file, owner_.id, kindCode_);
    if (stored.empty())
        return;
    // The Available entries by value, so that each stored row finds its entry at once.
    std::unordered_map<std::string, std::size_t> available;
    for (std::size_t at = 0; at < pick_.entries.size(); ++at) {
        const LimitListEntry& entry = pick_.entries[at];
        // The key is the number in digits for numeric kinds, the same form that each stored value
        // gets below. When values repeat, emplace keeps the first position.
        available.emplace(numeric() ? std::to_string(entry.number) : entry.id, at);
    }
    // Matches are only marked during the loop. Erasing them at once would shift the positions held
    // in the map.
    std::vector<bool> taken(pick_.entries.size(), false);
    for (const LimitListValue& value : stored) {
        LimitListEntry entry;
        if (numeric()) {
            entry.id = std::to_string(value.number);
            entry.number = value.number;
        } else {
            entry.id = clip(value.text);
        }
        const auto found = available.find(entry.id);
        // A stored value without a match, or one whose match is already taken, is still listed as
        // Included; it only goes without the copied colours.
        if (found != available.end() && !taken[found->second]) {
            const LimitListEntry& match = pick_.entries[found->second];
            // Only the foregrounds are copied, since shade sets the backgrounds by position.
            entry.idColours.foreground = match.idColours.foreground;
            entry.idColours.selectedForeground = match.idColours.selectedForeground;
            entry.descriptionColours.foreground = match.descriptionColours.foreground;
            entry.descriptionColours.selectedForeground = match.descriptionColours.selectedForeground;
            taken[found->second] = true;
        }
        if (kind_ != nullptr)
            describeIncludedEntry(session_, *kind_, entry);
        used_.entries.push_back(std::move(entry));
    }
    std::size_t at = 0;
    // The counter steps through the marks together with the entries, so the list must still have
    // the length it had when the marks were made.
    std::erase_if(pick_.entries, [&](const LimitListEntry&) { return taken[at++]; });
    const LoadedOrder order = kind_ != nullptr ? kind_->loadedOrder : LoadedOrder::Id;
    if (order == LoadedOrder::SortText)
        sortBy(used_, LimitListColumn::Description, false, false);
    else
        sortBy(used_, LimitListColumn::Id, false, order == LoadedOrder::Number);
}

void LimitListEditor::sortBy(LimitList& list, LimitListColumn column, bool descending, bool numberForId)
{
    const auto less = [&](const LimitListEntry& a, const LimitListEntry& b) {
        // Descriptions are ordered by the entry's sort text, not by the description shown.
        if (column == LimitListColumn::Description)
            return a.sortText < b.sortText;
        // By number 9 comes before 10, while as text "10" comes before "9".
        if (numberForId)
            return a.number < b.number;
        return a.id < b.id;
    };
    // The operands are swapped instead of reversing the result, so that equal entries keep their
    // earlier order in both directions.
    if (descending)
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [&](const LimitListEntry& a, const LimitListEntry& b) { return less(b, a); });
    else
        std::stable_sort(list.entries.begin(), list.entries.end(), less);
}

void LimitListEditor::sortByMark(LimitList& list)
{
    const HeaderMark mark = headerMark(list.headers);
    // Without a mark the entries stay as they are, so a newly appended one remains at the end.
    if (mark.marked)
        sortBy(list, mark.column, mark.descending, numeric());
}

void LimitListEditor::shade(LimitList& list)
{
    const std::int32_t greenBar = session_.globals().GLO_LISTBOXGREENBAR;
    for (std::size_t at = 0; at < list.entries.size(); ++at) {
        // Positions count from 1: the odd ones are shaded.
        const std::int32_t background = at % 2 == 0 ? greenBar : NoColour;
        list.entries[at].idColours.background = background;
        list.entries[at].descriptionColours.background = background;
    }
    // The count is renewed only here, so each change in the size of a list has to be followed by
    // shading it.
    list.countText = countText(list.entries.size());
}

void LimitListEditor::shadeBoth()
{
    shade(used_);
    shade(pick_);
}

// Decides whether an entry that leaves Included may show up under Available: green ones need the
// inactive flag, red ones the closed flag, and entries of default status always pass.
bool LimitListEditor::passesFilters(const LimitListEntry& entry) const
{
    switch (entry.status()) {
    case LimitStatus::Green:
        return flags_.inactive();
    case LimitStatus::Red:
        return flags_.closed();
    case LimitStatus::Default:
        break;
    }
    return true;
}

void LimitListEditor::addSelected()
{
    const LimitListEntry* selected = pick_.selectedEntry();
    if (selected == nullptr)
        return;
    // A copy is needed, because the erase below invalidates the pointer.
    const LimitListEntry moved = *selected;
    const int position = pick_.selected;
    pick_.entries.erase(pick_.entries.begin() + position);
    used_.entries.push_back(moved);
    sortByMark(used_);
    // The selection follows the entry by its id and only after the sort, which may have moved it
    // from the end.
    used_.selectId(moved.id);
    // The same position now holds the entry that followed, so repeated calls work down the list;
    // after the last entry it falls back to the new last one.
    pick_.select(position);
    shadeBoth();
    locator_.clear();
}

void LimitListEditor::removeSelected()
{
    const LimitListEntry* selected = used_.selectedEntry();
    if (selected == nullptr)
        return;
    const LimitListEntry moved = *selected;
    const int position = used_.selected;
    // An entry that the filters exclude leaves Included without appearing under Available.
    if (passesFilters(moved)) {
        pick_.entries.push_back(moved);
        sortByMark(pick_);
        pick_.selectId(moved.id);
        shade(pick_);
    }
    used_.entries.erase(used_.entries.begin() + position);
    used_.select(position);
    shade(used_);
    locator_.clear();
}

void LimitListEditor::addAllRecords()
{
    if (pick_.entries.empty())
        return;
    // Entries are appended from last to first. The sort that follows leaves this reversed order
    // only among equal entries, or for the whole block when no header is marked.
    for (auto entry = pick_.entries.rbegin(); entry != pick_.entries.rend(); ++entry)
        used_.entries.push_back(*entry);
    pick_.entries.clear();
    pick_.select(0);
    sortByMark(used_);
    shadeBoth();
    used_.select(0);
    locator_.clear();
}

void LimitListEditor::removeAllRecords()
{
    if (used_.entries.empty())
        return;
    bool wentBack = false;
    for (auto entry = used_.entries.rbegin(); entry != used_.entries.rend(); ++entry) {
        if (passesFilters(*entry)) {
            pick_.entries.push_back(*entry);
            wentBack = true;
        }
    }
    used_.entries.clear();
    used_.select(0);
    // When no entry came back, the Available list keeps its order and its selection.
    if (wentBack) {
        sortByMark(pick_);
        shade(pick_);
        pick_.select(0);
    }
    shade(used_);
    locator_.clear();
}

void LimitListEditor::sortPickByHeader(LimitListColumn column)
{
    // Sorts ascending at first and descending when the column is already marked ascending.
    sortPick(column, endsWith(pick_.headers[columnSlot(column)], Ascending));
}

void LimitListEditor::sortUsedByHeader(LimitListColumn column)
{
    // The reverse of the Available list: the first call on a column sorts descending, and the next
    // one ascending.
    sortUsed(column, !endsWith(used_.headers[columnSlot(column)], Descending));
}

void LimitListEditor::sortPick(LimitListColumn column, bool descending)
{
    // The locator searches the column the Available list was last sorted by. The Included list has
    // no locator, so sortUsed leaves this alone.
    locatorColumn_ = column;
    sortByColumn(pick_, column, descending);
}

void LimitListEditor::sortUsed(LimitListColumn column, bool descending)
{
    sortByColumn(used_, column, descending);
}

void LimitListEditor::sortByColumn(LimitList& list, LimitListColumn column, bool descending)
{
    const LimitListEntry* selected = list.selectedEntry();
    // The id is copied before the sort, because afterwards the pointer leads to whichever entry
    // stands at the old position. From then on the pointer only tells whether there was a
    // selection.
    const std::string remembered = selected != nullptr ? selected->id : std::string();
    const std::size_t slot = columnSlot(column);
    // The old mark is removed first, so "Name[+]" becomes "Name[-]" and marks do not pile up.
    list.headers[slot] = plainHeader(list.headers[slot]) + std::string(descending ? Descending : Ascending);
    list.headers[1 - slot] = plainHeader(list.headers[1 - slot]);
    sortBy(list, column, descending, kind_ != nullptr && kind_->idSortsByNumber);
    if (selected != nullptr)
        list.selectId(remembered);
    shade(list);
}

void LimitListEditor::refillPickList()
{
    const int position = pick_.selected;
    buildPickList();
    // buildPickList leaves the entries in the kind's loaded order, so the order shown by the
    // header has to be applied again.
    sortByMark(pick_);
    shade(pick_);
    pick_.select(position < 0 ? 0 : position);
}

void LimitListEditor::typeLocator(char key)
{
    // At 20 characters further keys are dropped, and the search simply runs again with the same
    // text.
    if (locator_.size() < LocatorWidth) {
        // A blank typed last is kept as a tab, so that it survives at the end of the text; it
        // becomes a blank once another character follows.
        std::replace(locator_.begin(), locator_.end(), '\t', ' ');
        locator_ += key == ' ' ? std::string("\t") : lowerCased(key);
    }
    if (locator_.empty()) {
        pick_.select(0);
        return;
    }
    const std::size_t length = locator_.size();
    // The first character searches from the top. Later ones start at the selected entry, so with
    // entry 5 selected after "n", typing "o" looks for "no" from 5 onwards.
    const int start = length > 1 && pick_.selected > 0 ? pick_.selected : 0;
    for (std::size_t at = static_cast<std::size_t>(start); at < pick_.entries.size(); ++at) {
        const LimitListEntry& entry = pick_.entries[at];
        const std::string& column = locatorColumn_ == LimitListColumn::Id ? entry.id : entry.description;
        const std::string text = left(column, static_cast<int>(column.size()));
        // The start of the column is compared without regard to case. If nothing matches, the
        // selection stays where it was.
        if (lower(sub(text, 1, static_cast<int>(length))) == locator_) {
            pick_.select(static_cast<int>(at));
            return;
        }
    }
}

void LimitListEditor::backspaceLocator()
{
    if (!locator_.empty())
        locator_.pop_back();
    if (locator_.empty()) {
        pick_.select(0);
        return;
    }
    // Search again for the shorter text, as if its last character had just been typed.
    const char last = locator_.back();
    // The last character is taken off because typeLocator appends it again. A tab is passed as the
    // blank it stands for, which typeLocator turns back into a tab.
    locator_.pop_back();
    typeLocator(last == '\t' ? ' ' : last);
}

// Replaces the Included list by a saved one. Only values that have an Available entry can be taken
// over, so saved rows without one are left out.
void LimitListEditor::retrieve(const std::vector<LimitListValue>& saved)
{
    // Remembered first, because removeAllRecords may move the selection to the top.
    const int pickPosition = pick_.selected;
    // Runs before the maps are built: it returns entries to the Available list, where saved rows
    // can match them, and may reorder it.
    removeAllRecords();
    // The Available entries by number and by id; the first of equal values matches first.
    std::unordered_map<std::uint32_t, std::size_t> byNumber;
    std::unordered_map<std::string, std::size_t> byId;
    for (std::size_t at = 0; at < pick_.entries.size(); ++at) {
        byNumber.emplace(pick_.entries[at].number, at);
        byId.emplace(pick_.entries[at].id, at);
    }
    std::vector<bool> taken(pick_.entries.size(), false);
    std::string lastMoved;
    for (const LimitListValue& row : saved) {
        std::optional<std::size_t> match;
        // A number of 0 counts as no number, so such a row is matched by its text alone.
        if (const auto found = byNumber.find(row.number); row.number != 0 && found != byNumber.end())
            match = found->second;
        const std::string text = clip(row.text);
        if (!match && !text.empty())
            if (const auto found = byId.find(text); found != byId.end())
                match = found->second;
        // A saved row that repeats an earlier one finds its entry taken and is skipped, so no
        // entry is moved twice.
        if (!match || taken[*match])
            continue;
        taken[*match] = true;
        lastMoved = pick_.entries[*match].id;
        used_.entries.push_back(pick_.entries[*match]);
    }
    std::size_t at = 0;
    std::erase_if(pick_.entries, [&](const LimitListEntry&) { return taken[at++]; });
    sortByMark(used_);
    used_.selectId(lastMoved);
    pick_.select(pickPosition < 0 ? 0 : pickPosition);
    shadeBoth();
    locator_.clear();
}

std::vector<LimitListValue> LimitListEditor::includedValues()
{
    // Sorts the Included list itself, not a copy, so that the values are handed over in ascending
    // order of id whatever order was shown.
    sortBy(used_, LimitListColumn::Id, false, numeric());
    std::vector<LimitListValue> values;
    values.reserve(used_.entries.size());
    for (const LimitListEntry& entry : used_.entries)
        values.push_back(limitListValue(kindCode_, numeric(), entry));
    return values;
}

int LimitListEditor::save(data::TableManager* savedListHeader)
{
    // An owner that JOBFIELD does not name has no list: nothing is written under it.
    if (!owner_.known)
        return data::ErrorCode::RecordNotFound;
    // Passes on the result code of replaceLimitList, which receives the complete set of included
    // values and not just the changes.
    return replaceLimitList(session_, owner_, kindCode_, owner_.savedList, includedValues(), savedListHeader);
}

} // namespace corlane::cormisc
