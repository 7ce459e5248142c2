/*
 * Runs a list control as a paged browse: reset opens the rows, loadPage appends them to the model
 * a page at a time, and searching, tagging all and restoring a position load further pages as they
 * need them. Keys pass through takeListKey before the control sees them, and header presses reach
 * the handler together with the modifiers held. Columns refer to fields by index into fields_, and
 * every change of the column set goes through applyColumns. While locating_ is set, a selection
 * change leaves the typed locator text alone. The model, delegate and filters belong to the
 * BrowseList, which takes them off the control when it is destroyed.
 */
#include "framework/BrowseList.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/BrowseColumnFit.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/BrowseTags.h"
#include "framework/BrowseValueText.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <stdexcept>

namespace corlane::fw {

namespace {

// Hands the keys typed in the list to its BrowseList before the list control sees them.
class ListKeys : public QObject {
public:
    explicit ListKeys(BrowseList& browse) : browse_(browse) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // True stops the event here, so takeListKey decides whether the control also acts on the
        // key.
        return browse_.takeListKey(key->key(), key->modifiers(), key->text().toStdString());
    }

private:
    BrowseList& browse_;
};

// Keeps the modifiers of the last press on the list's header: a header press (sectionClicked)
// tells only its column, and its mode is the keys held when it was pressed.
class HeaderPresses : public QObject {
public:
    // Writes straight into a member of the BrowseList, which owns this filter.
    explicit HeaderPresses(Qt::KeyboardModifiers& modifiers) : modifiers_(modifiers) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            modifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
        // The press is only noted, never consumed, so that the header still turns it into a click
        // or a resize.
        return QObject::eventFilter(watched, event);
    }

private:
    Qt::KeyboardModifiers& modifiers_;
};

// The tag marks, drawn as the desktop draws a check box.
QIcon tagMark(QWidget& list, bool on)
{
    const int side = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
    QPixmap pixmap(side, side);
    // A new pixmap has undefined contents, and the style paints only the indicator itself.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, side, side);
    option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    list.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &list);
    return QIcon(pixmap);
}

bool startsWith(std::string_view text, std::string_view start)
{
    // substr clips at the end, so a text shorter than `start` compares unequal. An empty `start`
    // would match everything, which is why locate refuses it.
    return text.substr(0, start.size()) == start;
}

} // namespace

BrowseList::BrowseList(WindowBase& window, QAbstractItemView& list)
    : window_(window),
      list_(list),
      model_(std::make_unique<BrowseModel>(*this)),
      editor_(std::make_unique<BrowseCellEditor>()),
      keys_(std::make_unique<ListKeys>(*this)),
      headerPresses_(std::make_unique<HeaderPresses>(headerModifiers_))
{
    // The object name is the key under which the window's callbacks are registered below, so it is
    // checked before anything on the list is changed.
    const std::string equate = list.objectName().toStdString();
    if (equate.empty())
        throw std::invalid_argument("a list must carry its field equate before it is made a browse list");
    // Qt takes ownership of neither the model nor the delegate; both stay with the unique_ptrs of
    // this object.
    list.setModel(model_.get());
    list.setItemDelegate(editor_.get());
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing stays off until setEditInPlace names a column.
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto* table = qobject_cast<QTableView*>(&list); table != nullptr) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 6);
        table->setWordWrap(false);
    }
    if (auto* tree = qobject_cast<QTreeView*>(&list); tree != nullptr) {
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
    }
    list.installEventFilter(keys_.get());

    if (QHeaderView* columns = header(); columns != nullptr) {
        // A header emits sectionClicked only while its sections are clickable.
        columns->setSectionsClickable(true);
        // The header is a scroll area, so mouse presses arrive at its viewport and a filter on the
        // header itself would not see them.
        columns->viewport()->installEventFilter(headerPresses_.get());
        // keys_ serves as the context object: Qt drops the connection when it is destroyed, so the
        // lambda's `this` is not used after that.
        QObject::connect(columns, &QHeaderView::sectionClicked, keys_.get(), [this](int column) {
            if (!headerPressed_)
                return;
            // Ctrl wins over Shift, as the sortable headers read it.
            const int mode = headerModifiers_.testFlag(Qt::ControlModifier) ? CtrlPress
                             : headerModifiers_.testFlag(Qt::ShiftModifier) ? ShiftPress
                                                                            : PlainPress;
            headerPressed_(column, mode);
        });
    }
    QObject::connect(&list, &QAbstractItemView::clicked, keys_.get(), [this](const QModelIndex& index) {
        // The press has already made the clicked row current by the time `clicked` comes, so
        // toggleTag can work on the current row.
        if (tags_ && index.isValid() && index.column() == model_->tagColumn())
            toggleTag();
    });
    window.onAccepted(equate, [this] { activate(); });
    window.onNewSelection(equate, [this] { newSelection(); });
}

// The list is only referenced and may live on, so it must let go of the filters, delegate and
// model before the members holding them are destroyed.
BrowseList::~BrowseList()
{
    if (QHeaderView* columns = header(); columns != nullptr)
        columns->viewport()->removeEventFilter(headerPresses_.get());
    list_.removeEventFilter(keys_.get());
    list_.setItemDelegate(nullptr);
    list_.setModel(nullptr);
}

// Null for a view that is neither a table nor a tree; callers check for it and then leave out
// widths, sort mark and fitting.
QHeaderView* BrowseList::header() const
{
    if (auto* table = qobject_cast<QTableView*>(&list_); table != nullptr)
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&list_); tree != nullptr)
        return tree->header();
    return nullptr;
}

// ---- Fields and columns ---------------------------------------------------------------------------

int BrowseList::addField(std::string_view name)
{
    // Adding a known name, in any ASCII case, gives its existing index. New names go at the end,
    // so the indexes held by columns, tags and locator stay valid.
    if (const int found = fieldIndex(name); found >= 0)
        return found;
    fields_.emplace_back(name);
    return static_cast<int>(fields_.size()) - 1;
}

int BrowseList::fieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (equalIgnoringAsciiCase(fields_[i], name))
            return static_cast<int>(i);
    return -1;
}

// Throws before the field is added when the format is bad, so a refused column leaves the list as
// it was. The field comes from the name given; a #n# in the format does not choose it.
void BrowseList::addColumn(std::string_view field, std::string_view format)
{
    const ParsedColumnFormat parsed = parseColumnFormat(format);
    if (!parsed.columns)
        throw std::invalid_argument("the column format \"" + std::string(format) + "\" cannot be read: " + parsed.problem);
    if (parsed.columns->size() != 1)
        throw std::invalid_argument("the column format \"" + std::string(format) + "\" must describe one column");
    std::vector<BrowseColumn> columns = model_->columns();
    columns.push_back({parsed.columns->front(), addField(field), false});
    applyColumns(std::move(columns));
}

// Applies all columns or none: on false the list is unchanged and `problem` tells why.
bool BrowseList::setFormat(std::string_view format, std::string& problem)
{
    const ParsedColumnFormat parsed = parseColumnFormat(format);
    if (!parsed.columns) {
        problem = parsed.problem;
        return false;
    }
    std::vector<BrowseColumn> columns;
    int next = 0;
    for (const BrowseColumnFormat& column : *parsed.columns) {
        // A column without #n# shows the field after the previous column's. With three fields,
        // "40L#2#30L" shows fields 2 and 3; one more plain column would ask for field 4 and be
        // refused as column 3.
        const int field = column.field > 0 ? column.field - 1 : next;
        if (field >= fieldCount()) {
            problem = "column " + std::to_string(columns.size() + 1) + " would show field " + std::to_string(field + 1)
                      + ", but the list has " + std::to_string(fieldCount()) + " fields";
            return false;
        }
        columns.push_back({column, field, false});
        next = field + 1;
    }
    applyColumns(std::move(columns));
    return true;
}

namespace {

// The columns as format text; `widths` (dialog units), when given, in place of their own.
std::string formatText(const std::vector<BrowseColumn>& columns, const std::vector<int>& widths)
{
    std::string text;
    int next = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        BrowseColumnFormat format = columns[c].format;
        // The reverse of the rule in setFormat: a number is written only where a column does not
        // follow its predecessor. Columns on field indexes 0, 2 and 3 give a #3# on the second
        // alone.
        format.field = columns[c].field == next ? 0 : columns[c].field + 1;
        if (c < widths.size())
            format.width = widths[c];
        text += format.text();
        next = columns[c].field + 1;
    }
    return text;
}

} // namespace

std::string BrowseList::format() const
{
    // Widths as they were set, not as they now stand on the screen; currentFormat gives those.
    return formatText(model_->columns(), {});
}

std::string BrowseList::currentFormat() const
{
    std::vector<int> widths;
    // At least 1, since it divides below.
    const int characterWidth = std::max(list_.fontMetrics().averageCharWidth(), 1);
    for (int c = 0; c < columnCount(); ++c)
        widths.push_back((columnWidth(c) * 4 + characterWidth / 2) / characterWidth);
    return formatText(model_->columns(), widths);
}

void BrowseList::setColumnField(int column, std::string_view field)
{
    // Checked before addField, so that a column out of range does not leave a new field behind.
    if (column < 0 || column >= columnCount())
        return;
    std::vector<BrowseColumn> columns = model_->columns();
    columns[static_cast<std::size_t>(column)].field = addField(field);
    applyColumns(std::move(columns));
}

// The one way to change the column set. It takes a full new vector: callers copy the model's
// columns, change the copy and pass it in, and the incoming `editable` flags are overwritten.
void BrowseList::applyColumns(std::vector<BrowseColumn> columns)
{
    // A column edited in place stays so whatever it shows.
    for (std::size_t c = 0; c < columns.size(); ++c)
        columns[c].editable = editor_->editor(static_cast<int>(c)) != nullptr;
    // Read before the columns are replaced and selected again afterwards, so that the position
    // holds even if the model's change drops the current index.
    const int current = currentRow();
    model_->setColumns(std::move(columns));
    showColumnWidths();
    if (current >= 0)
        selectRow(current);
}

void BrowseList::showColumnWidths()
{
    QHeaderView* columns = header();
    if (columns == nullptr)
        return;
    // Widths are dialog units: a quarter of the font's average character width each, rounded
    // both ways so that a width read back is the width given.
    const int characterWidth = list_.fontMetrics().averageCharWidth();
    for (int c = 0; c < columnCount(); ++c) {
        const BrowseColumnFormat& format = model_->columns()[static_cast<std::size_t>(c)].format;
        columns->resizeSection(c, (format.width * characterWidth + 2) / 4);
        // Fixed only stops the user from dragging the edge; resizeSection and the fitting below
        // still work on such a column.
        columns->setSectionResizeMode(c, format.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    // Must follow the loop, which would otherwise set the widened columns back to their format
    // widths.
    fitColumns(list_, *columns);
}

int BrowseList::columnCount() const
{
    return static_cast<int>(model_->columns().size());
}

std::string BrowseList::columnHeader(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    return model_->columns()[static_cast<std::size_t>(column)].format.header;
}

void BrowseList::setColumnHeader(int column, const std::string& header)
{
    model_->setColumnHeader(column, header);
}

std::string BrowseList::columnFieldName(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    // Two steps: the column gives a field index, and the index gives the name.
    return fields_[static_cast<std::size_t>(model_->columns()[static_cast<std::size_t>(column)].field)];
}

std::string BrowseList::columnPicture(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    return model_->columns()[static_cast<std::size_t>(column)].format.picture;
}

int BrowseList::columnWidth(int column) const
{
    const QHeaderView* columns = header();
    // In pixels, unlike the width in a column's format.
    return columns == nullptr || column < 0 || column >= columnCount() ? 0 : columns->sectionSize(column);
}

int BrowseList::columnOfField(int field) const
{
    // When several columns show the same field, the leftmost is given.
    for (int c = 0; c < columnCount(); ++c)
        if (model_->columns()[static_cast<std::size_t>(c)].field == field)
            return c;
    return -1;
}

void BrowseList::onHeaderPressed(std::function<void(int column, int pressMode)> handler)
{
    // Replaces the previous handler; with an empty one, header presses do nothing.
    headerPressed_ = std::move(handler);
}

void BrowseList::setSortMark(int column, bool ascending)
{
    QHeaderView* columns = header();
    if (columns == nullptr)
        return;
    // Any column out of range, such as -1, takes the mark away. The mark only shows an order; the
    // rows are not sorted here.
    if (column < 0 || column >= columnCount()) {
        columns->setSortIndicatorShown(false);
        return;
    }
    columns->setSortIndicatorShown(true);
    columns->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// ---- Reading --------------------------------------------------------------------------------------

void BrowseList::open()
{
    // Nothing to find again, so the first row becomes current.
    reset(std::nullopt, -1);
}

void BrowseList::resetFromView()
{
    const BrowseRow* current = currentRowValues();
    // The current row is copied into the optional because reset empties the model, and the pointer
    // leads into the model's rows.
    reset(current != nullptr ? std::optional<BrowseRow>(*current) : std::nullopt, currentRow());
}

void BrowseList::resetFromView(std::int64_t currentRowId)
{
    // Only the first row id counts in sameRow, so a row holding nothing but that id is enough to
    // search with. If it is not found, the list stays at the current position.
    BrowseRow wanted;
    wanted.rowIds = {currentRowId};
    reset(wanted, currentRow());
}

// Reads the list afresh and chooses the current row in three steps: the row `keep`, else the row
// at `keepPosition`, else the first. The caller must take both arguments before the call, since
// the old rows are dropped here.
void BrowseList::reset(const std::optional<BrowseRow>& keep, int keepPosition)
{
    model_->setGreenBar(window_.session().globals().GLO_LISTBOXGREENBAR);
    closeRows();
    const int code = openRows();
    opened_ = true;
    // An open that returns a nonzero code leaves the list empty, because loadPage then reads
    // nothing.
    atEnd_ = code != 0;
    locatorText_.clear();
    model_->setRows({});
    loadPage();

    int target = -1;
    if (keep) {
        // `searched` runs on across pages, so no row is compared twice. A row that no longer
        // exists is only given up after the whole list has been loaded.
        for (int searched = 0; target < 0;) {
            for (; searched < rowCount() && target < 0; ++searched)
                if (sameRow(model_->rows()[static_cast<std::size_t>(searched)], *keep))
                    target = searched;
            if (target >= 0 || !loadPage())
                break;
        }
    }
    if (target < 0 && keepPosition >= 0) {
        // The row is gone (deleted, or filtered out): the row now at its place.
        while (rowCount() <= keepPosition && loadPage()) {
        }
        // If the last of 10 rows was current (position 9) and is gone, min(9, 8) selects the new
        // last row. With no rows the result is -1, and selectRow then clears the selection.
        target = std::min(keepPosition, rowCount() - 1);
    }
    if (target < 0 && rowCount() > 0)
        target = 0;
    locating_ = true;
    selectRow(target);
    locating_ = false;
    refreshCount();
    if (QHeaderView* columns = header(); columns != nullptr)
        fitColumns(list_, *columns);
    afterChange();
}

// Appends up to pageRows_ rows and tells whether there were any. With pages of 20 and 45 rows,
// three calls add 20, 20 and 5, and the fourth returns false. Loops over it end because a page
// that adds nothing gives false.
bool BrowseList::loadPage()
{
    if (atEnd_)
        return false;
    std::vector<BrowseRow> rows;
    while (static_cast<int>(rows.size()) < pageRows_) {
        BrowseRow row;
        // Any nonzero code ends the reading until the next reset; the row being filled is dropped,
        // while the rows before it in the page are kept.
        if (nextRow(row) != 0) {
            atEnd_ = true;
            break;
        }
        finishRow(row);
        rows.push_back(std::move(row));
    }
    const bool loaded = !rows.empty();
    model_->appendRows(std::move(rows));
    return loaded;
}

void BrowseList::loadMore()
{
    loadPage();
}

void BrowseList::loadAll()
{
    while (loadPage()) {
    }
}

// Gives each row a value and a cell for every field known at this moment, before queueRecord_ sees
// it. Fields added later are not filled into rows already loaded, so readers of a single value
// check the size first.
void BrowseList::finishRow(BrowseRow& row)
{
    row.values.resize(fields_.size());
    row.cells.resize(fields_.size());
    if (queueRecord_)
        queueRecord_(row);
}

bool BrowseList::sameRow(const BrowseRow& a, const BrowseRow& b) const
{
    // Rows without ids never match, not even each other, so such a list is restored by position.
    return !a.rowIds.empty() && !b.rowIds.empty() && a.rowIds.front() == b.rowIds.front();
}

int BrowseList::rowCount() const
{
    return model_->rowCount();
}

int BrowseList::currentRow() const
{
    const QModelIndex current = list_.currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Null without a current row. The pointer leads into the model's rows, so do not hold it over a
// call that loads or replaces them.
const BrowseRow* BrowseList::currentRowValues() const
{
    const int row = currentRow();
    return row < 0 ? nullptr : &model_->rows()[static_cast<std::size_t>(row)];
}

void BrowseList::selectRow(int row)
{
    // A row out of range is a request for no current row, which reset uses for an empty list.
    if (row < 0 || row >= rowCount()) {
        list_.setCurrentIndex(QModelIndex());
        list_.clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    list_.setCurrentIndex(index);
    list_.scrollTo(index);
}

void BrowseList::newSelection()
{
    // A selection made by the locator itself must not wipe the text being typed; one made by the
    // user starts the next search afresh.
    if (!locating_)
        locatorText_.clear();
    afterChange();
}

// ---- Locator --------------------------------------------------------------------------------------

void BrowseList::setLocator(LocatorMode mode, int column)
{
    locatorMode_ = mode;
    locatorColumn_ = column;
    locatorField_ = -1;
    locatorText_.clear();
}

void BrowseList::setLocatorField(LocatorMode mode, std::string_view field)
{
    // Has to come first, because setLocator clears the locator field.
    setLocator(mode);
    locatorField_ = addField(field);
}

std::string BrowseList::locatorCellText(int row) const
{
    // A column is compared by the text it shows; a locator field need not be shown at all, and its
    // value is formatted without a picture.
    if (locatorField_ < 0)
        return model_->cellText(row, locatorColumn());
    const BrowseRow& values = model_->rows()[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(locatorField_) >= values.values.size())
        return {};
    return formatFieldValue(values.values[static_cast<std::size_t>(locatorField_)], {});
}

int BrowseList::locatorColumn() const
{
    // Without a column of its own the locator follows the sort, so it changes column when the sort
    // does.
    return locatorColumn_ >= 0 ? locatorColumn_ : sortColumn();
}

bool BrowseList::locate(std::string_view text)
{
    // Both sides are compared in upper case, so case does not matter. The search begins at the
    // first row, not at the current one.
    const std::string needle = upper(text);
    if (needle.empty() || (locatorField_ < 0 && (locatorColumn() < 0 || locatorColumn() >= columnCount())))
        return false;
    locating_ = true;
    const bool found = locateFrom(0, needle);
    locating_ = false;
    return found;
}

// Loads further pages until a row matches, so a text that is nowhere in the list loads all of it.
// On a miss the selection stays where it was.
bool BrowseList::locateFrom(int firstRow, const std::string& needle)
{
    for (int row = firstRow;;) {
        for (; row < rowCount(); ++row)
            if (startsWith(upper(locatorCellText(row)), needle)) {
                selectRow(row);
                return true;
            }
        if (!loadPage())
            return false;
    }
}

// ---- Keys -----------------------------------------------------------------------------------------

bool BrowseList::takeListKey(int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    // A key an open cell editor did not take (its Enter, once it has committed) is not the list's.
    if (editor_->editing())
        return false;
    // Shift is left out on purpose of the test, so capitals and shifted signs can be typed into
    // the locator.
    const Qt::KeyboardModifiers commands = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    const QModelIndex current = list_.currentIndex();
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (commands != Qt::NoModifier)
            return false;
        if (current.isValid() && model_->flags(current).testFlag(Qt::ItemIsEditable)) {
            list_.edit(current);
        } else if (current.isValid()) {
            // Through the list's own signal, so that the window takes it as every activation.
            Q_EMIT list_.activated(current);
        }
        return true;
    case Qt::Key_Space:
        // Without tags a space goes on to the locator like any other character, so it can be part
        // of a searched text.
        if (!tags_ || commands != Qt::NoModifier)
            break;
        toggleTag();
        return true;
    case Qt::Key_Backspace:
        // Falls through to the printable test, which a backspace does not pass, so the control
        // gets the key.
        if (locatorMode_ != LocatorMode::Incremental || locatorText_.empty())
            break;
        locatorText_.pop_back();
        if (!locatorText_.empty()) {
            // A copy, because locate moves the selection and so may run the selection handling;
            // the shortened text is put back whatever that did. From "SMI" the search goes to the
            // first row starting with "SM"; deleting the last character leaves the selection
            // alone.
            const std::string kept = locatorText_;
            locate(kept);
            locatorText_ = kept;
        }
        return true;
    default:
        break;
    }
    // The text is UTF-8, so one byte means one ASCII character; control characters and DEL are
    // excluded.
    const bool printable = text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7f;
    if (locatorMode_ == LocatorMode::None || commands != Qt::NoModifier || !printable)
        return false;
    // Each key is a search of its own here and nothing is collected.
    if (locatorMode_ == LocatorMode::Step) {
        locate(text);
        return true;
    }
    const std::string typed = locatorText_ + text;
    // A character that leads nowhere is not added: after "SM", an X without a match leaves "SM",
    // and the next key extends that. The key still counts as taken.
    if (locate(typed))
        locatorText_ = typed;
    return true;
}

// ---- Tags -----------------------------------------------------------------------------------------

void BrowseList::setTags(Queue<data::TagEntry>& tags, std::string_view idField, int column)
{
    tags_ = std::make_unique<BrowseTags>(tags);
    // The id field is added if the list lacks it, so tags work on a field that no column shows.
    tagField_ = addField(idField);
    model_->setIcon(TaggedIcon, tagMark(list_, true));
    model_->setIcon(UntaggedIcon, tagMark(list_, false));
    model_->setTagColumn(column);
}

std::int32_t BrowseList::tagId(const BrowseRow& row) const
{
    // 0 stands for a row without a usable id: no tag field set, or a row loaded before the field
    // was added.
    if (tagField_ < 0 || static_cast<std::size_t>(tagField_) >= row.values.size())
        return 0;
    return static_cast<std::int32_t>(data::toWhole(row.values[static_cast<std::size_t>(tagField_)]));
}

bool BrowseList::isTagged(const BrowseRow& row) const
{
    return tags_ && tags_->isTagged(tagId(row));
}

bool BrowseList::toggleTag()
{
    const int row = currentRow();
    if (!tags_ || row < 0)
        return false;
    // The tag set is changed first and the row announced after, so that the mark is redrawn from
    // the new state.
    const bool tagged = tags_->toggle(tagId(model_->rows()[static_cast<std::size_t>(row)]));
    model_->rowsChanged(row, row);
    return tagged;
}

std::vector<std::int32_t> BrowseList::taggableIds()
{
    // Ids are taken from loaded rows, so the rest must be read first; otherwise only the pages
    // seen so far would be tagged or reversed.
    loadAll();
    std::vector<std::int32_t> ids;
    for (const BrowseRow& row : model_->rows())
        ids.push_back(tagId(row));
    return ids;
}

void BrowseList::tagAll()
{
    if (!tags_)
        return;
    tags_->tagAll(taggableIds());
    model_->rowsChanged(0, rowCount() - 1);
}

void BrowseList::untagAll()
{
    if (!tags_)
        return;
    // Needs no ids, so unlike tagAll and reverseTags it does not load the rest of the list.
    tags_->untagAll();
    model_->rowsChanged(0, rowCount() - 1);
}

void BrowseList::reverseTags()
{
    if (!tags_)
        return;
    tags_->reverse(taggableIds());
    model_->rowsChanged(0, rowCount() - 1);
}

// ---- Record count ---------------------------------------------------------------------------------

void BrowseList::setRecordCountControl(QLabel& label)
{
    // Only the address is kept, so the label must live as long as counts are refreshed.
    recordCountLabel_ = &label;
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setVisible(window_.session().globals().GLO_RECORDCOUNTS != 0);
}

void BrowseList::refreshCount()
{
    if (recordCountLabel_ == nullptr)
        return;
    // Looked up at each refresh, so a changed setting takes effect at the next reset. When counts
    // are off, the rows are not counted at all.
    if (window_.session().globals().GLO_RECORDCOUNTS == 0) {
        recordCountLabel_->hide();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::int64_t count = 0;
    const bool read = countRows(count);
    // Qt stacks override cursors, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    // A count that could not be read leaves the last one shown.
    if (read) {
        recordCount_ = count;
        recordCountLabel_->setText(QString::fromStdString(recordCountText(count)));
    }
    recordCountLabel_->show();
}

// ---- Edit in place --------------------------------------------------------------------------------

void BrowseList::setEditInPlace(int column, CellEditor editor)
{
    // Editors are held by column position; applyColumns asks for them there whenever the columns
    // are replaced.
    editor_->setEditor(column, std::move(editor));
    model_->setColumnEditable(column, true);
    // Enter is not among these triggers: takeListKey opens the editor for it when the current cell
    // is editable.
    list_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

bool BrowseList::writeCell(int row, int column, const std::string& text)
{
    // The row or column may no longer exist when the text arrives, in which case nothing is
    // stored.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    const BrowseColumn& edited = model_->columns()[static_cast<std::size_t>(column)];
    // Passes the field index instead of the column, since columns can be rearranged, and the
    // picture, since the text was typed in its form.
    return storeCell(row, edited.field, text, edited.format.picture);
}

} // namespace corlane::fw
