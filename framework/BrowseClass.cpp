/*
 * Reads a joined view into a browse list and runs the list's update form on the row the user
 * picks. Orders, range, filter and bound names are only stored when they are set; openRows turns
 * them into view settings at each reading, and nextRow copies each record into a BrowseRow. The
 * record buffers of the session's table managers are the shared state: nextRow leaves the row read
 * in them, fetchRow puts a shown row back, and the form, the cell editor and the select answer
 * work from them. Joins belong before the first reading, because rows and bindings refer to tables
 * by their place in tables_.
 */
#include "framework/BrowseClass.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FilterParser.h"
#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "framework/BrowseValueText.h"
#include "framework/core/ErrorClass.h"
#include "framework/UpdateFormSnapshot.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Strings.h"

#include <QAbstractButton>
#include <QAbstractItemView>

#include <algorithm>
#include <stdexcept>

namespace corlane::fw {

// Where a list field gets its value. The name is looked up once per reading, so nextRow can fill
// each row without searching names. A computed field keeps these defaults, and its null table is
// what nextRow and storeCell test for.
struct BrowseClass::Binding {
    const data::TableDef* table = nullptr; // null: a computed field
    int field = -1;
    int element = 0;
    // Indexes rowIds and records of a BrowseRow, which nextRow fills in the order of tables_.
    std::size_t tableIndex = 0; // the table's place in the view
};

namespace {

// `field` must be a valid index into the table's fields; it is not checked here.
std::string qualifiedName(const data::TableDef& table, int field)
{
    return std::string(table.prefix) + ":" + std::string(table.fields[static_cast<std::size_t>(field)].name);
}

} // namespace

// tables_ starts with the primary table, so entry 0 of a row's rowIds and records is the
// primary's, and joined tables follow in the order of the join calls.
BrowseClass::BrowseClass(WindowBase& window, QAbstractItemView& list, const data::TableDef& primary)
    : BrowseList(window, list), primary_(primary), view_(window.session(), primary), tables_{&primary}
{
}

// Defined here because bindings_ is a vector of Binding, and the header only declares that type.
BrowseClass::~BrowseClass() = default;

// The view and tables_ must learn of the table together: nextRow asks the view for a row id for
// each entry of tables_, and resolveFields looks up a field's table there.
void BrowseClass::join(const data::TableDef& table, int key, std::vector<data::JoinLink> links, data::JoinKind kind)
{
    view_.join(table, key, std::move(links), kind);
    tables_.push_back(&table);
}

// The name goes into computed_ as well as into the list's fields; without that, resolveFields
// would look for it in the view and throw.
int BrowseClass::addComputedField(std::string_view name)
{
    computed_.emplace_back(name);
    return addField(name);
}

// ---- Fields -----------------------------------------------------------------------------------------

bool BrowseClass::isViewField(std::string_view name) const
{
    return view_.filterNames().viewField(name, 0).has_value();
}

// Rebuilds one Binding per list field. openRows calls it first, so fields added since the last
// reading are bound, and a name that is neither computed nor in the view throws before any order,
// range or filter is set.
void BrowseClass::resolveFields()
{
    const data::FilterNames viewNames = view_.filterNames();
    bindings_.assign(static_cast<std::size_t>(fieldCount()), Binding{});
    for (int i = 0; i < fieldCount(); ++i) {
        const std::string& name = fieldName(i);
        // A computed name wins over a view field of the same name, whatever the case of its
        // letters.
        const bool isComputed = std::any_of(computed_.begin(), computed_.end(), [&](const std::string& c) {
            return equalIgnoringAsciiCase(c, name);
        });
        if (isComputed)
            continue;
        const std::optional<data::OrderTerm> term = viewNames.viewField(name, 0);
        if (!term)
            throw std::invalid_argument("the list field " + name + " is no field of the list's view");
        Binding& binding = bindings_[static_cast<std::size_t>(i)];
        binding.table = term->table;
        binding.field = term->field;
        binding.element = term->element;
        binding.tableIndex = static_cast<std::size_t>(
            std::find(tables_.begin(), tables_.end(), term->table) - tables_.begin());
    }
}

// Built afresh at each call, so a name bound after the list was opened counts the next time an
// order or filter text is parsed.
data::FilterNames BrowseClass::names() const
{
    data::FilterNames result = view_.filterNames();
    for (const auto& [name, value] : boundNames_)
        result.bind(name, value);
    return result;
}

// ---- Orders -----------------------------------------------------------------------------------------

int BrowseClass::addSortOrder(int key)
{
    // `key` counts from 0 in the primary table's keys, while the order number returned counts from
    // 1.
    if (key < 0 || key >= static_cast<int>(primary_.keys.size()))
        throw std::invalid_argument("a sort order names a key that " + std::string(primary_.name) + " does not have");
    orders_.push_back({key, {}});
    // The first order added comes into force by itself.
    if (order_ == 0)
        order_ = 1;
    return static_cast<int>(orders_.size());
}

int BrowseClass::addSortOrder(std::string_view orderText)
{
    // Key -1 marks an order given as text. The text is not parsed until it is used, so it may name
    // tables joined or values bound later, and a bad one throws then and not here.
    orders_.push_back({-1, std::string(orderText)});
    if (order_ == 0)
        order_ = 1;
    return static_cast<int>(orders_.size());
}

// Throws when the text cannot be read. replaceSort parses by itself instead, so that a refused
// header sort comes back as false and a problem text.
std::vector<data::OrderTerm> BrowseClass::orderTerms(const std::string& text) const
{
    const data::ParsedOrder parsed = data::parseOrder(text, names());
    if (!parsed.terms)
        throw std::invalid_argument("the sort order \"" + text + "\" cannot be read: " + parsed.problem);
    return *parsed.terms;
}

// A replacement text goes before the current order. Order numbers are one above their index: order
// 2 is orders_[1]. Order 0 sets an empty term list, so that no order of an earlier reading stays
// on the view.
void BrowseClass::applyOrder()
{
    if (replacement_) {
        view_.setOrder(orderTerms(*replacement_));
    } else if (order_ == 0) {
        view_.setOrder(std::vector<data::OrderTerm>{});
    } else if (const Order& order = orders_[static_cast<std::size_t>(order_ - 1)]; order.key >= 0) {
        view_.setOrder(order.key);
    } else {
        view_.setOrder(orderTerms(order.text));
    }
}

// An unknown number or the order already current changes nothing, and a replacement sort then
// stays in force. On a switch the replacement is dropped first and the list is read last, so that
// settings the handler changes count in that reading.
void BrowseClass::setSort(int order)
{
    if (order < 0 || order > static_cast<int>(orders_.size()) || order == order_)
        return;
    order_ = order;
    replacement_.reset();
    if (sortSwitched_)
        sortSwitched_(order);
    resetFromView();
}

// The parse here only tests the text. What is kept is the text itself, which applyOrder parses
// again at each reading. A refused text returns before replacement_ is touched, and the list is
// not read again.
bool BrowseClass::replaceSort(std::string_view orderText, std::string& problem)
{
    const data::ParsedOrder parsed = data::parseOrder(orderText, names());
    if (!parsed.terms) {
        problem = parsed.problem;
        return false;
    }
    replacement_ = std::string(orderText);
    resetFromView();
    return true;
}

void BrowseClass::restoreSort()
{
    replacement_.reset();
}

// With `force` the reset fields are not compared at all. After restoreSort the list needs `force`,
// since dropping the replacement changes no reset field.
void BrowseClass::resetSort(bool force)
{
    if (force || resetValues() != resetSeen_)
        resetFromView();
}

std::string BrowseClass::sortText() const
{
    if (replacement_)
        return *replacement_;
    if (order_ == 0)
        return {};
    const Order& order = orders_[static_cast<std::size_t>(order_ - 1)];
    if (order.key < 0)
        return order.text;
    const data::KeyDef& key = primary_.keys[static_cast<std::size_t>(order.key)];
    std::string text;
    for (const data::KeyComponent& component : key.components) {
        const data::FieldDef& field = primary_.fields[static_cast<std::size_t>(component.field)];
        const std::string name = qualifiedName(primary_, component.field);
        const bool upperCased = key.caseInsensitive && field.type == data::FieldType::String;
        // A case-insensitive key orders its strings without regard to case, so they are written
        // with UPPER to say the same in terms. Such a key with a string GLT:Account ascending and
        // a number GLT:RecordID descending gives "+UPPER(GLT:Account),-GLT:RecordID".
        text += std::string(text.empty() ? "" : ",") + (component.descending ? "-" : "+")
                + (upperCased ? "UPPER(" + name + ")" : name);
    }
    return text;
}

// Finds the column of the first term of the order in force: from the parsed text for a replacement
// or a text order, straight from the first component for a key. With no order, or when that field
// is not in the list, BrowseList decides.
int BrowseClass::sortColumn() const
{
    std::string first;
    if (replacement_ || (order_ > 0 && orders_[static_cast<std::size_t>(order_ - 1)].key < 0)) {
        const std::vector<data::OrderTerm> terms = orderTerms(replacement_ ? *replacement_ : sortText());
        if (!terms.empty())
            first = qualifiedName(*terms.front().table, terms.front().field);
    } else if (order_ > 0) {
        const data::KeyDef& key = primary_.keys[static_cast<std::size_t>(orders_[static_cast<std::size_t>(order_ - 1)].key)];
        if (!key.components.empty())
            first = qualifiedName(primary_, key.components.front().field);
    }
    const int field = first.empty() ? -1 : fieldIndex(first);
    return field < 0 ? BrowseList::sortColumn() : columnOfField(field);
}

// ---- Range, filter, reset fields --------------------------------------------------------------------

void BrowseClass::setRange(int key, std::vector<ValueSource> fixed)
{
    // Empty bounds mean that the range is the fixed values alone.
    setRange(key, std::move(fixed), {}, {});
}

// Stores the sources without calling them. openRows calls them at each reading, so the range
// follows values that change, and a new range shows only once the list is read again.
void BrowseClass::setRange(int key, std::vector<ValueSource> fixed, ValueSource low, ValueSource high)
{
    if (key < 0 || key >= static_cast<int>(primary_.keys.size()))
        throw std::invalid_argument("a range names a key that " + std::string(primary_.name) + " does not have");
    if (static_cast<bool>(low) != static_cast<bool>(high))
        throw std::invalid_argument("a range between two values needs both of them");
    // The low and high bounds share one component and count once: two fixed values with bounds
    // need a key of at least three components.
    const std::size_t components = fixed.size() + (low ? 1 : 0);
    if (components > primary_.keys[static_cast<std::size_t>(key)].components.size())
        throw std::invalid_argument("a range has more values than its key has components");
    range_ = Range{key, std::move(fixed), std::move(low), std::move(high)};
}

void BrowseClass::clearRange()
{
    range_.reset();
}

// Setting either kind of filter drops the other, so that filterPredicate has a single one to
// apply.
void BrowseClass::setFilter(data::Predicate filter)
{
    filter_ = std::move(filter);
    filterText_.reset();
}

void BrowseClass::setFilter(std::string filterText)
{
    filterText_ = std::move(filterText);
    filter_ = data::Predicate();
}

void BrowseClass::bindFilterName(std::string name, ValueSource value)
{
    boundNames_.emplace_back(std::move(name), std::move(value));
}

void BrowseClass::addResetField(ValueSource value)
{
    resetFields_.push_back(std::move(value));
}

// The values come in the order the fields were added, so comparing them with resetSeen_ is
// position by position.
std::vector<data::FieldValue> BrowseClass::resetValues() const
{
    std::vector<data::FieldValue> values;
    for (const ValueSource& field : resetFields_)
        values.push_back(field());
    return values;
}

// resetSeen_ is not updated here; openRows does that in the reading that follows. Without reset
// fields both lists are empty and the answer is false.
bool BrowseClass::resetIfChanged()
{
    if (resetValues() == resetSeen_)
        return false;
    resetFromView();
    return true;
}

// Tells whether the view can range on the key it reads by. A text order has key -1, which never
// equals a range's key because setRange refuses negative ones.
bool BrowseClass::rangeOnOrderKey() const
{
    return range_ && !replacement_ && order_ > 0 && orders_[static_cast<std::size_t>(order_ - 1)].key == range_->key;
}

// The range as a condition, for reading in another order than the range's key; range_ must be set.
// For a key on A, B and C, a fixed value 5 with bounds 10 and 20 gives A = 5 and B >= 10 and B <=
// 20, and C stays free.
data::Predicate BrowseClass::rangePredicate() const
{
    const data::KeyDef& key = primary_.keys[static_cast<std::size_t>(range_->key)];
    // The values compare as the key compares them: upper-cased in a case-insensitive key.
    const auto operands = [&](std::size_t component, const data::FieldValue& value) {
        const int index = key.components[component].field;
        const data::Operand field = data::filter::field(primary_, index);
        const data::Operand bound = data::filter::value(value);
        if (key.caseInsensitive && primary_.fields[static_cast<std::size_t>(index)].type == data::FieldType::String)
            return std::pair<data::Operand, data::Operand>(data::filter::upper(field), data::filter::upper(bound));
        return std::pair<data::Operand, data::Operand>(field, bound);
    };
    data::Predicate condition;
    for (std::size_t i = 0; i < range_->fixed.size(); ++i) {
        const auto [left, right] = operands(i, range_->fixed[i]());
        condition = condition && (left == right);
    }
    if (range_->low) {
        const auto [left, low] = operands(range_->fixed.size(), range_->low());
        const auto [same, high] = operands(range_->fixed.size(), range_->high());
        condition = condition && (left >= low) && (same <= high);
    }
    return condition;
}

data::Predicate BrowseClass::filterPredicate()
{
    if (!filterText_)
        return filter_;
    const data::ParsedFilter parsed = data::parseFilter(*filterText_, names());
    if (parsed.predicate) {
        // Forgetting the refused text lets the same text warn again if it is read once and refused
        // later.
        refusedFilter_.clear();
        return *parsed.predicate;
    }
    // Warned once per text: the list is read again often, and the text does not change.
    if (refusedFilter_ != *filterText_) {
        refusedFilter_ = *filterText_;
        warnViewOpen(FilterRefused, "Invalid Filter Expression: " + parsed.problem);
    }
    return {};
}

void BrowseClass::warnViewOpen(int code, const std::string& text)
{
    window().environment().errors().throwMessage(StandardMessage::ViewOpenFailed, {"", code, text});
}

// Puts the range's fixed values into the primary table's buffer, so that a new row falls within
// the fixed part of the range it is added from. The component between low and high is left alone,
// as bounds give no single value.
void BrowseClass::primeRange()
{
    if (!range_)
        return;
    const data::KeyDef& key = primary_.keys[static_cast<std::size_t>(range_->key)];
    void* record = window().session().manager(primary_).record();
    for (std::size_t i = 0; i < range_->fixed.size(); ++i)
        data::writeField(primary_.fields[static_cast<std::size_t>(key.components[i].field)], record, 0, range_->fixed[i]());
}

// ---- Reading ----------------------------------------------------------------------------------------

int BrowseClass::openRows()
{
    resolveFields();
    applyOrder();
    data::Predicate condition = filterPredicate();
    // Takes off the range of the last reading, which would otherwise stay when the range has been
    // cleared or now has to act as a condition.
    view_.setRange({});
    if (rangeOnOrderKey()) {
        std::vector<data::FieldValue> fixed;
        for (const ValueSource& value : range_->fixed)
            fixed.push_back(value());
        if (range_->low)
            view_.setRange(std::move(fixed), range_->low(), range_->high());
        else
            view_.setRange(std::move(fixed));
    } else if (range_) {
        condition = condition && rangePredicate();
    }
    view_.setFilter(std::move(condition));
    // Noted before the rows are read, so a reset field that changes during the reading still
    // counts as changed afterwards.
    resetSeen_ = resetValues();
    int code = view_.open();
    // A failed open is reported and tried once more with neither filter nor range, keeping the
    // order. The code of the second try goes to the caller without a further warning.
    if (code != data::ErrorCode::Ok) {
        warnViewOpen(code, window().session().errorText());
        view_.setFilter(data::Predicate());
        view_.setRange({});
        code = view_.open();
    }
    return code;
}

// The end of the rows comes back as RecordNotAvailable without a message; another error is shown
// to the user here before its code is returned.
int BrowseClass::nextRow(BrowseRow& row)
{
    data::Session& session = window().session();
    const int code = view_.next();
    if (code == data::ErrorCode::RecordNotAvailable)
        return code;
    if (code != data::ErrorCode::Ok) {
        window().environment().errors().throwMessage(
            StandardMessage::RetrievalFailed, {std::string(primary_.messageName), code, session.errorText()});
        return code;
    }
    for (const data::TableDef* table : tables_) {
        data::TableManager& manager = session.manager(*table);
        const std::int64_t rowId = view_.rowId(*table);
        // The row read is the table's current row, as if its manager had read it.
        manager.adoptRow(rowId);
        row.rowIds.push_back(rowId);
        // The record is kept with the row because the manager's buffer is used again for the next
        // one. fetchRow and storeCell rely on this copy.
        row.records.emplace_back(*table, manager.record());
    }
    row.values.reserve(bindings_.size());
    for (const Binding& binding : bindings_) {
        if (binding.table == nullptr) {
            // An empty string holds the computed field's place, so that values stay in step with
            // the list's fields.
            row.values.emplace_back(std::string());
            continue;
        }
        const void* record = session.manager(*binding.table).record();
        row.values.push_back(
            data::readField(binding.table->fields[static_cast<std::size_t>(binding.field)], record, binding.element));
    }
    return data::ErrorCode::Ok;
}

void BrowseClass::closeRows()
{
    view_.close();
}

// The count itself does not show a failure, only the session's error code does. The code is
// cleared first so that an older error is not taken for a failed count.
bool BrowseClass::countRows(std::int64_t& count)
{
    data::Session& session = window().session();
    session.clearError();
    count = view_.records();
    return session.errorCode() == data::ErrorCode::Ok;
}

// ---- Edit in place ----------------------------------------------------------------------------------

bool BrowseClass::storeCell(int row, int field, const std::string& text, const std::string& picture)
{
    const Binding& binding = bindings_[static_cast<std::size_t>(field)];
    if (binding.table == nullptr || row < 0 || row >= rowCount())
        return false;
    const BrowseRow& shown = model().rows()[static_cast<std::size_t>(row)];
    const std::int64_t rowId = shown.rowIds[binding.tableIndex];
    // Row id 0 means that the joined table has no row here, so there is nothing to write to.
    if (rowId == 0)
        return false;
    data::Session& session = window().session();
    data::TableManager& manager = session.manager(*binding.table);
    // Puts the whole row as it was read into the buffers, whatever they held, so that only the
    // edited field differs from what the user saw.
    fetchRow(shown);

    const RecordSnapshot& whenRead = shown.records[binding.tableIndex];
    const data::FieldDef& def = binding.table->fields[static_cast<std::size_t>(binding.field)];
    if (!storeFieldText(def, manager.record(), binding.element, text, picture))
        return false;
    // Text that leaves the record as it was counts as stored, without a check or a write.
    if (whenRead.sameAs(manager.record()))
        return true;
    // The stored row is checked against the record as this list read it, and the update goes ahead
    // only when the two still agree.
    switch (checkStoredRow(manager, rowId, whenRead)) {
    case StoredRow::Unchanged:
        break;
    case StoredRow::Changed:
        session.context().messages().ask(changedByAnotherStation(window().procedureName()));
        // Read again once the editor has closed, so that the user sees the row as it is now.
        QMetaObject::invokeMethod(&list(), [this] { resetFromView(); }, Qt::QueuedConnection);
        return false;
    case StoredRow::ReadFailed:
        window().environment().errors().throwMessage(
            StandardMessage::RetrievalFailed,
            {std::string(binding.table->messageName), session.errorCode(), session.errorText()});
        return false;
    }
    data::RelationManager relation(session, *binding.table);
    if (relation.update() != data::ErrorCode::Ok)
        return false;

    // The row is put together from the buffers as nextRow does it, which spares reading the whole
    // list. Its new records are what the next edit compares with. `shown` refers into the model,
    // so it must not be used after replaceRow.
    BrowseRow written;
    written.rowIds = shown.rowIds;
    for (const data::TableDef* table : tables_)
        written.records.emplace_back(*table, session.manager(*table).record());
    for (const Binding& each : bindings_)
        written.values.push_back(each.table == nullptr
                                     ? data::FieldValue(std::string())
                                     : data::readField(each.table->fields[static_cast<std::size_t>(each.field)],
                                                       session.manager(*each.table).record(), each.element));
    finishRow(written);
    model().replaceRow(row, std::move(written));
    return true;
}

// ---- Requests ---------------------------------------------------------------------------------------

void BrowseClass::open()
{
    WindowBase& owner = window();
    if (!controls_.insert.empty())
        owner.onAccepted(controls_.insert, [this] { askInsert(); });
    if (!controls_.change.empty())
        owner.onAccepted(controls_.change, [this] { askChange(); });
    if (!controls_.remove.empty())
        owner.onAccepted(controls_.remove, [this] { askDelete(); });
    if (!controls_.select.empty())
        owner.onAccepted(controls_.select, [this] { selectCurrent(); });
    BrowseList::open();
}

// Without a current row the buffers stay as they are.
bool BrowseClass::fetchCurrent()
{
    const BrowseRow* row = currentRowValues();
    if (row == nullptr)
        return false;
    fetchRow(*row);
    return true;
}

// Fills the buffers from the row's own records and does not read the tables, so a form starts from
// what the list shows. A table with row id 0 gets a cleared buffer, or values of an earlier row
// would stay in it.
void BrowseClass::fetchRow(const BrowseRow& row)
{
    data::Session& session = window().session();
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        data::TableManager& manager = session.manager(*tables_[t]);
        if (row.rowIds[t] == 0)
            manager.clear();
        else
            row.records[t].restoreInto(manager.record());
        manager.adoptRow(row.rowIds[t]);
    }
}

bool BrowseClass::runForm(std::uint8_t request, bool keepCurrent)
{
    data::ThreadGlobals& thread = window().session().thread();
    thread.GLOBALREQUEST = request;
    // Reset first, so that an answer left by an earlier form is not taken for this one's.
    thread.GLOBALRESPONSE = 0;
    form_();
    if (thread.GLOBALRESPONSE != data::RequestCompleted)
        return false;
    // After an insert the list goes to the primary manager's current row, so the form must leave
    // the new row current there.
    if (keepCurrent)
        resetFromView();
    else
        resetFromView(window().session().manager(primary_).rowId()); // the row the form added
    return true;
}

bool BrowseClass::askInsert()
{
    if (!form_ || window().request() == data::ViewRecord)
        return false;
    // The order matters: clearing would wipe the range's values, and the prime hook comes last so
    // that it may replace them.
    window().session().manager(primary_).clear();
    primeRange();
    if (prime_)
        prime_();
    return runForm(data::InsertRecord, false);
}

bool BrowseClass::askChange()
{
    // fetchCurrent is tested last, so a request refused for want of a form or in view mode leaves
    // the buffers alone.
    if (!form_ || window().request() == data::ViewRecord || !fetchCurrent())
        return false;
    return runForm(data::ChangeRecord, true);
}

bool BrowseClass::askDelete()
{
    if (!form_ || window().request() == data::ViewRecord || !fetchCurrent())
        return false;
    return runForm(data::DeleteRecord, true);
}

bool BrowseClass::selectCurrent()
{
    // The buffers are filled before the window closes, because the caller takes the chosen row
    // from them.
    if (!fetchCurrent())
        return false;
    window().close(data::RequestCompleted);
    return true;
}

void BrowseClass::activate()
{
    switch (window().request()) {
    case data::SelectRecord:
        selectCurrent();
        return;
    case data::ViewRecord:
        return; // a list opened for view runs no form
    default:
        break;
    }
    // A disabled change button blocks Enter and double-click too. With no such control the form is
    // run directly.
    const QWidget* change = controls_.change.empty() ? nullptr : window().control(controls_.change);
    if (change == nullptr || change->isEnabled())
        askChange();
}

// Insert needs no current row, so it works in an empty list; the other three need one. Select is
// shown only while the window is open for select.
void BrowseClass::updateControls()
{
    const std::uint8_t request = window().request();
    const bool writable = form_ && request != data::ViewRecord;
    const bool hasRow = currentRow() >= 0;
    const auto enable = [this](const std::string& equate, bool enabled) {
        if (QWidget* control = equate.empty() ? nullptr : window().control(equate); control != nullptr)
            control->setEnabled(enabled);
    };
    enable(controls_.insert, writable);
    enable(controls_.change, writable && hasRow);
    enable(controls_.remove, writable && hasRow);
    enable(controls_.select, hasRow);
    if (QWidget* select = controls_.select.empty() ? nullptr : window().control(controls_.select); select != nullptr)
        select->setVisible(request == data::SelectRecord);
}

// Clicking the button runs whatever action the window has given it, so key and button do the same.
// A missing, disabled or hidden button leaves the key unhandled.
bool BrowseClass::pressControl(const std::string& equate)
{
    auto* button = equate.empty() ? nullptr : window().control<QAbstractButton>(equate);
    if (button == nullptr || !button->isEnabled() || button->isHidden())
        return false;
    button->click();
    return true;
}

bool BrowseClass::takeListKey(int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    // Only Ctrl and Alt count, so Insert with Shift or from the keypad still inserts, while
    // Ctrl+Insert goes on to BrowseList.
    const Qt::KeyboardModifiers commands = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    if ((qtKey == Qt::Key_Insert && commands == Qt::NoModifier) || (qtKey == Qt::Key_I && commands == Qt::AltModifier))
        return pressControl(controls_.insert);
    if (qtKey == Qt::Key_Delete && commands == Qt::NoModifier)
        return pressControl(controls_.remove);
    return BrowseList::takeListKey(qtKey, modifiers, text);
}

} // namespace corlane::fw
