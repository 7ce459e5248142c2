/*
 * Turns header presses and stored order texts into a list of sort columns, and that list into
 * header marks and an order text. Presses go through takeHeaderPress() and applyClickMode(),
 * stored orders through setSortOrder(); both meet in applySortColumns(), which marks the headers
 * and calls applyOrder(). Columns are signed numbers counted from 1, a negative one meaning
 * descending, while BrowseList counts from 0, hence the many `- 1`. init() must come first, since
 * it saves the unmarked header texts that the rest relies on.
 */
#include "framework/SortHeaderClass.h"

#include "framework/BrowseClass.h"
#include "framework/BrowseList.h"
#include "framework/QueueSortOrder.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <QAbstractItemView>

#include <cctype>
#include <cstdlib>
#include <string>

namespace corlane::fw {

namespace {

// The predefined registry roots as signed 32-bit values: a storage place naming one of them
// would keep the order in the Windows registry, which this platform does not have.
bool isRegistryRoot(std::string_view place)
{
    // The whole text has to be a number in the range: "-2147483647" counts as a root, while
    // "orders.ini" stops strtoll at its first letter and is taken as a file.
    const std::string text = clip(place);
    if (text.empty())
        return false;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && value >= -2147483648LL && value <= -2147483642LL;
}

} // namespace

SortHeaderClass::~SortHeaderClass() = default;

void SortHeaderClass::init(BrowseList& list, BrowseClass* view, int key, bool noRestore, bool noRestoreToo,
                           std::string_view storagePlace, std::string_view storageSection)
{
    if (initialised_)
        return;
    initialised_ = true;
    headers_.clear();
    sorts_.clear();
    list_ = &list;
    // The display and sorting options get their defaults here, so their setters take effect only
    // when called after init(). A handler given to onApplyOrder() is not reset and already serves
    // the restored order below.
    showIndicator_ = true;
    list.setSortMark(-1, true);
    pressed_ = false;
    pressMode_ = PlainPress;
    upperAllText_ = true;
    upperStringPictures_ = false;
    checkColumns_ = true;
    // Every table of the suite is one store with case-sensitive text, so text columns order
    // through UPPER(); a view over a server that compares without case would not need it.
    view_ = view;
    key_ = view != nullptr ? key : -1;
    currentColumn_ = 0;
    currentSignedColumn_ = 0;
    // Saved before any mark is set. The texts are what restoreHeaders() puts back, and the field
    // numbers decide which columns columnFieldName() knows.
    for (int column = 1; columnExists(column); ++column)
        headers_.push_back({list.columnHeader(column - 1).substr(0, 512), list.fieldIndex(list.columnFieldName(column - 1))});
    severalColumns_ = true;
    list.onHeaderPressed([this](int column, int mode) { takeHeaderPress(column + 1, mode); });
    // When the browse switches its sort itself, the marks no longer hold; clearSort() drops them
    // without touching the browse's new order.
    if (view != nullptr)
        view->onSortSwitched([this](int) { clearSort(); });
    // Comes after the columns and hooks are in place, because restoring applies the order to the
    // list straight away.
    if (!noRestore && !noRestoreToo && !clip(storagePlace).empty() && !clip(storageSection).empty()) {
        setStorage(storagePlace, storageSection);
        restoreSort();
    }
    afterInit();
}

void SortHeaderClass::kill()
{
    if (!initialised_)
        return;
    // The order has to be saved first, since clearSort() empties the columns it is built from.
    // Likewise the header texts go back before headers_ is cleared.
    saveSort();
    clearSort();
    restoreHeaders();
    // Both callbacks hold `this`, so they are emptied while the list and the browse are still
    // reachable.
    list_->onHeaderPressed({});
    if (view_ != nullptr)
        view_->onSortSwitched({});
    headers_.clear();
    sorts_.clear();
    initialised_ = false;
}

bool SortHeaderClass::columnExists(int column) const
{
    return list_ != nullptr && column >= 1 && column <= list_->columnCount();
}

// ---- Presses ----------------------------------------------------------------------------------------

bool SortHeaderClass::takeHeaderPress(int column, int pressMode)
{
    if (!initialised_)
        return false;
    // Ctrl wins over Shift: the list reports the mode so.
    pressMode_ = pressMode == CtrlPress || pressMode == ShiftPress ? pressMode : PlainPress;
    // A column outside the list becomes 0, which stands for no column.
    takeHeaderPressOn(columnExists(column) ? column : 0);
    return true;
}

void SortHeaderClass::takeHeaderPressOn(int column)
{
    // A column that cannot be sorted leaves the present sort as it is. So does a repeated press on
    // the current column when it may not descend, as that press would only reverse it.
    if (column != 0) {
        if (!isSortableColumn(columnFieldName(column)))
            return;
        if (column == std::abs(currentSignedColumn_) && !allowDescending(columnFieldName(column)))
            return;
    }
    currentColumn_ = column;
    pressed_ = true;
    applyClickMode();
    applySortColumns();
    if (std::abs(currentSignedColumn_) != currentColumn_)
        currentSignedColumn_ = currentColumn_;
}

void SortHeaderClass::applyClickMode()
{
    const bool addColumn = pressMode_ == CtrlPress && severalColumns_;
    if (pressMode_ == PlainPress || (pressMode_ == CtrlPress && !severalColumns_)) {
        // On an unsorted list, a first plain press on column 3 gives 3, a second -3, a third 3
        // again, provided the column starts ascending and may descend.
        if (std::abs(currentSignedColumn_) == currentColumn_ && pressed_)
            currentSignedColumn_ = -currentSignedColumn_;
        else
            currentSignedColumn_ = firstDirection(currentColumn_);
        // Replaces the whole list, so columns added by Ctrl drop out.
        sorts_ = {{currentColumn_, currentSignedColumn_}};
    } else if (addColumn) {
        for (SortEntry& entry : sorts_) {
            // A column already in the sort is reversed where it stands and keeps its rank: with
            // columns 2 and 5 sorting, Ctrl on 2 gives -2 and 5.
            if (entry.column == currentColumn_) {
                if (pressed_)
                    entry.signedColumn = -entry.signedColumn;
                return;
            }
        }
        sorts_.push_back({currentColumn_, firstDirection(currentColumn_)});
    } else if (pressMode_ == ShiftPress) {
        resetToDefault();
        pressMode_ = PlainPress;
    }
}

// The signed column of a column pressed into the sort: ascending unless it starts descending.
int SortHeaderClass::firstDirection(int column) const
{
    return startsDescending(columnFieldName(column)) ? -column : column;
}

void SortHeaderClass::applySortColumns()
{
    if (currentColumn_ == 0)
        return;
    if (!columnExists(currentColumn_) || list_->columnWidth(currentColumn_ - 1) == 0) {
        currentColumn_ = std::abs(currentSignedColumn_);
        return;
    }
    // Takes off the marks of the previous sort; columns that no longer sort would otherwise keep
    // theirs.
    restoreHeaders();
    std::string order;
    int last = 0;
    const std::size_t count = sorts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SortEntry& entry = sorts_[i];
        const std::string sign = entry.signedColumn < 0 ? "-" : "+";
        last = entry.signedColumn;
        const std::string place = count > 1 ? std::to_string(i + 1) : std::string();
        // Built from the saved text, not the shown one, so marks do not pile up.
        list_->setColumnHeader(entry.column - 1, columnHeaderText(entry.column) + "[" + sign + place + "]");
        const std::string picture = list_->columnPicture(entry.column - 1);
        // The "@" puts the picture's family letter at index 1, where formatOrderTerm() looks for
        // it; a missing picture stays empty and is treated as text.
        const std::string term = formatOrderTerm(sign, list_->columnFieldName(entry.column - 1),
                                                 (picture.empty() ? std::string() : "@" + picture).substr(0, 10));
        order += (order.empty() ? "" : ",") + term;
    }
    // The list control takes one mark, and with several sort columns the last of them gets it.
    if (last != 0)
        showSortIndicator(last);
    // Added after the marks, so tie-breakers order the rows without showing in any header.
    appendKeyTieBreakers(order);
    applyOrder(order);
    // Without a view there is no browse to reorder, so the list sorts its own rows by the same
    // text.
    if (view_ == nullptr)
        list_->sortRows(order);
    pressed_ = false;
}

// Appends the key's components that do not sort yet, so that rows equal in the chosen columns
// follow the key. With "-GLT:DATE" chosen and a key on GLT:DATE and GLT:ID, both ascending, the
// order becomes "-GLT:DATE,+GLT:ID". A missing view or a key number out of range adds nothing.
void SortHeaderClass::appendKeyTieBreakers(std::string& order) const
{
    if (view_ == nullptr || key_ < 0 || key_ >= static_cast<int>(view_->primary().keys.size()))
        return;
    const data::TableDef& table = view_->primary();
    for (const data::KeyComponent& component : table.keys[static_cast<std::size_t>(key_)].components) {
        const std::string label = upper(std::string(table.prefix) + ":"
                                        + std::string(table.fields[static_cast<std::size_t>(component.field)].name));
        bool sorted = false;
        for (const SortEntry& entry : sorts_) {
            const std::string field = upper(list_->columnFieldName(entry.column - 1));
            sorted = sorted || field == label;
        }
        if (sorted)
            continue;
        order += std::string(order.empty() ? "" : ",") + (component.descending ? "-" : "+") + label;
    }
}

// ---- Orders -----------------------------------------------------------------------------------------

std::string SortHeaderClass::formatOrderTerm(std::string_view sign, std::string_view fieldName,
                                             std::string_view picture) const
{
    // The appended "@S" guarantees a character at index 1: "@N10.2" gives N, and an empty picture
    // gives S.
    const char p = (std::string(picture) + "@S")[1];
    const char family = static_cast<char>(std::toupper(static_cast<unsigned char>(p)));
    // These families order by the plain field; others go through UPPER() while upperAllText_ is
    // on, so "+" and APV:Name without a picture give "+UPPER(APV:Name)".
    if (family == 'N' || family == 'T' || family == 'D' || family == 'E')
        return std::string(sign) + std::string(fieldName);
    if (upperAllText_ || (upperStringPictures_ && p == 'S'))
        return std::string(sign) + "UPPER(" + std::string(fieldName) + ")";
    return std::string(sign) + std::string(fieldName);
}

void SortHeaderClass::applyOrder(const std::string& order)
{
    // A handler replaces the standard step entirely and also receives the blank order that asks
    // for the default.
    if (applyOrder_) {
        applyOrder_(order);
        return;
    }
    if (view_ == nullptr)
        return;
    if (!clip(order).empty()) {
        std::string problem;
        // The locator follows only an order the browse accepted, and only where it has a locator.
        if (view_->replaceSort(order, problem) && view_->locatorMode() != LocatorMode::None)
            view_->setLocatorFromSort();
        return;
    }
    view_->restoreSort();
    view_->resetSort(true);
}

bool SortHeaderClass::isSortableColumn(std::string_view fieldName) const
{
    if (clip(fieldName).empty())
        return false;
    if (!checkColumns_ || view_ == nullptr)
        return true;
    return view_->isViewField(fieldName);
}

void SortHeaderClass::showSortIndicator(int signedColumn)
{
    if (!showIndicator_ || list_ == nullptr)
        return;
    // Signed column to list index and direction: -3 becomes index 2 descending, and 0 becomes -1,
    // no mark.
    list_->setSortMark(signedColumn == 0 ? -1 : std::abs(signedColumn) - 1, signedColumn > 0);
}

void SortHeaderClass::clearSort()
{
    // currentColumn_ is left alone, so getSortColumn() still answers the last pressed column
    // afterwards.
    restoreHeaders();
    currentSignedColumn_ = 0;
    showSortIndicator(0);
    sorts_.clear();
}

void SortHeaderClass::resetToDefault()
{
    clearSort();
    applyOrder(std::string());
}

std::string SortHeaderClass::getSortOrder() const
{
    std::string order;
    // Leaves out UPPER(), "+" and the key's tie-breakers: setSortOrder() reads bare names, and
    // applySortColumns() adds the rest again.
    for (const SortEntry& entry : sorts_)
        order += std::string(order.empty() ? "" : ",") + (entry.signedColumn < 0 ? "-" : "") + columnFieldName(entry.column);
    return order;
}

void SortHeaderClass::setSortOrder(std::string_view orderText)
{
    currentColumn_ = 0;
    currentSignedColumn_ = 0;
    sorts_.clear();
    // Cut before parsing, so a name that crosses the limit is shortened and normally matches no
    // column.
    const std::string text = clip(orderText.substr(0, 255));
    if (text.empty()) {
        restoreHeaders();
        return;
    }
    // With TDL:DESCRIPTION in column 1 and TDL:DUEDATE in column 4, "TDL:DESCRIPTION,-TDL:DUEDATE"
    // gives the entries 1 and -4. Blanks around names and signs are dropped, and empty terms are
    // passed over.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string term = withoutBlanks(std::string_view(text).substr(start, end - start));
        start = end + 1;
        bool descending = false;
        if (!term.empty() && (term.front() == '+' || term.front() == '-')) {
            descending = term.front() == '-';
            term = term.substr(1);
        }
        const std::string name = upper(withoutBlanks(term));
        if (name.empty())
            continue;
        for (int column = 1; columnExists(column); ++column) {
            // A hidden column does not end the search, so a later visible column on the same field
            // can still match.
            if (list_->columnWidth(column - 1) == 0 || upper(list_->columnFieldName(column - 1)) != name)
                continue;
            if (isSortableColumn(name)) {
                // A column that may not descend is kept as ascending rather than skipped.
                const bool reversed = descending && allowDescending(name);
                currentColumn_ = column;
                currentSignedColumn_ = reversed ? -column : column;
                sorts_.push_back({column, currentSignedColumn_});
            }
            // The first visible match settles the term, sortable or not.
            break;
        }
        if (!severalColumns_ && !sorts_.empty())
            break;
    }
    // currentColumn_ is now the last accepted column; when no term was accepted it is 0, and the
    // call returns without changing the browse's order.
    applySortColumns();
}

int SortHeaderClass::getSortColumn() const
{
    if (!initialised_)
        return 0;
    if (sorts_.empty())
        return currentColumn_;
    return sorts_.front().signedColumn;
}

std::string SortHeaderClass::columnFieldName(int column) const
{
    if (column == 0 || !columnExists(column))
        return {};
    const int field = list_->fieldIndex(list_->columnFieldName(column - 1));
    // Matched by field, not by position. A field that had no column at init() gives a blank name,
    // which isSortableColumn() refuses.
    for (const HeaderEntry& entry : headers_)
        if (entry.field == field)
            return upper(list_->fieldName(field));
    return {};
}

std::string SortHeaderClass::columnHeaderText(int column) const
{
    if (!columnExists(column) || static_cast<std::size_t>(column) > headers_.size())
        return {};
    return clip(headers_[static_cast<std::size_t>(column) - 1].text);
}

void SortHeaderClass::restoreHeaders()
{
    // Stops at the shorter of the two lists, so columns added since init() keep their text.
    for (int column = 1; columnExists(column) && static_cast<std::size_t>(column) <= headers_.size(); ++column)
        list_->setColumnHeader(column - 1, headers_[static_cast<std::size_t>(column) - 1].text);
}

// ---- Storage ----------------------------------------------------------------------------------------

void SortHeaderClass::setStorage(std::string_view place, std::string_view section)
{
    storagePlace_ = std::string(place.substr(0, 255));
    storageSection_ = std::string(section.substr(0, 255));
}

std::string SortHeaderClass::storageValueName() const
{
    // The control's object name tells lists apart; two lists with the same name in one section
    // would share one stored order.
    return "SortHeader_" + list_->list().objectName().toStdString();
}

void SortHeaderClass::restoreSort()
{
    // With no place, no section or a registry root as the place, the present order stays;
    // saveSort() uses the same test, so nothing is written there either.
    if (clip(storagePlace_).empty() || clip(storageSection_).empty() || isRegistryRoot(storagePlace_))
        return;
    setSortOrder(IniFile(clip(storagePlace_)).get(clip(storageSection_), storageValueName()));
}

void SortHeaderClass::saveSort()
{
    if (clip(storagePlace_).empty() || clip(storageSection_).empty() || isRegistryRoot(storagePlace_))
        return;
    // A settings file that cannot be written loses only the order of one list.
    (void)IniFile(clip(storagePlace_)).set(clip(storageSection_), storageValueName(), getSortOrder());
}

} // namespace corlane::fw
