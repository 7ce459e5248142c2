#pragma once
// What the limit list editor (UpdateLimList) works on, without its window: the kind shown, the
// Available and Included lists with their selections, headers and sort marks, the filter flags,
// the locator and the record counts, and the moves, sorts and saves between them. The window
// shows these lists and hands every user action to this object, so each can be driven by a test
// without widgets.

#include "cormisc/limits/LimitFilterFlags.h"
#include "cormisc/limits/LimitListEntry.h"
#include "cormisc/limits/LimitListKinds.h"
#include "cormisc/limits/LimitListOwner.h"
#include "cormisc/limits/LimitListStore.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
class TableManager;
}

namespace corlane::cormisc {

// One of the two lists: its entries, the selected entry (from 0; -1 none), the two header texts
// (ID and Description, each maybe ending in "[+]" or "[-]") and the record count text.
struct LimitList {
    std::vector<LimitListEntry> entries;
    int selected = -1;
    std::array<std::string, 2> headers;
    std::string countText;

    const LimitListEntry* selectedEntry() const;
    void select(int position); // kept inside the list; -1 when it is empty
    void selectId(const std::string& id); // the entry with that id (else the last)
};

// The column of a header text's mark, and whether it is descending; none when unmarked.
struct HeaderMark {
    bool marked = false;
    LimitListColumn column = LimitListColumn::Id;
    bool descending = false;
};
HeaderMark headerMark(const std::array<std::string, 2>& headers);
// The header text without its mark.
std::string plainHeader(std::string_view header);

class LimitListEditor {
public:
    LimitListEditor(data::Session& session, LimitListOwner owner, std::filesystem::path corlaneIni);

    const LimitListOwner& owner() const { return owner_; }
    // The kind shown: one of the twenty (null for any other value of `kindCode()`).
    const LimitListKind* kind() const { return kind_; }
    const std::string& kindCode() const { return kindCode_; }
    bool numeric() const;

    LimitList& available() { return pick_; }
    LimitList& included() { return used_; }
    const LimitList& available() const { return pick_; }
    const LimitList& included() const { return used_; }
    LimitFilterFlags& flags() { return flags_; }
    // The Available column the locator searches.
    LimitListColumn locatorColumn() const { return locatorColumn_; }
    // The locator text as the user sees it.
    std::string locatorText() const;

    // Sets the editor up for a kind (LoadListKind): headers, flags from the settings file, the
    // Available list built and the Included list loaded from the owner's stored rows.
    void loadListKind(std::string_view kindCode);

    // The moves between the lists, as the buttons, keys, double-clicks and drops make them.
    void addSelected();
    void removeSelected();
    void addAllRecords();
    void removeAllRecords();
    // A header click on a list's column: the Available list's column sorts ascending unless its
    // header is marked ascending; the Included list's descending unless marked descending.
    void sortPickByHeader(LimitListColumn column);
    void sortUsedByHeader(LimitListColumn column);
    // A list sorted by a column in the direction given: that column's header carries the mark,
    // the other none, and the selected entry stays selected; sorting the Available list also
    // moves the locator to the column.
    void sortPick(LimitListColumn column, bool descending);
    void sortUsed(LimitListColumn column, bool descending);
    // After a filter check box changed: the Available list built again.
    void refillPickList();

    // The type-ahead locator: one key typed on the Available list.
    void typeLocator(char key);
    void backspaceLocator();
    void clearLocator() { locator_.clear(); }

    // Moves the available entries that match the rows of a saved list into the Included list,
    // after the Included list has been emptied.
    void retrieve(const std::vector<LimitListValue>& saved);

    // The values the Included list stands for, ordered as they are written.
    std::vector<LimitListValue> includedValues();

    // OK: replaces the owner's list of this kind (saved-list mode: every kind under the saved
    // list) by the Included list, whole or not at all; a saved list's header row, given, is
    // written back in the same transaction. 0 when it was replaced.
    int save(data::TableManager* savedListHeader = nullptr);

private:
    void buildPickList();
    void dropIncludedFromPickList();
    void loadIncluded();
    void sortByMark(LimitList& list);
    void sortByColumn(LimitList& list, LimitListColumn column, bool descending);
    void sortBy(LimitList& list, LimitListColumn column, bool descending, bool numberForId);
    void shade(LimitList& list);
    void shadeBoth();
    bool passesFilters(const LimitListEntry& entry) const;

    data::Session& session_;
    LimitListOwner owner_;
    std::filesystem::path corlaneIni_;
    const LimitListKind* kind_ = nullptr;
    std::string kindCode_;
    LimitList pick_;
    LimitList used_;
    LimitFilterFlags flags_;
    LimitListColumn locatorColumn_ = LimitListColumn::Description;
    std::string locator_; // a typed blank is kept as a tab until the next character
};

} // namespace corlane::cormisc
