/*
 * Lets a script read and click lists and trees through their views, with row and column numbers
 * that follow what is on display. Each public function first gets a visible view from shownList,
 * then resolves the row or column, and only then reads the model or sends mouse events. Whichever
 * step fails first writes errorText and the function answers false. Rows are collected afresh on
 * each call, because plain model indexes do not survive a change of the model.
 */
#include "framework/ListActions.h"

#include "framework/BrowseModel.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QString>
#include <QTableView>
#include <QTreeView>

#include <charconv>
#include <system_error>
#include <vector>

namespace corlane::fw {

namespace {

std::string quotedValue(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The list a user can see: a view that is shown.
QAbstractItemView* shownList(const NamedControl& control, std::string& errorText)
{
    // The cast gives null for a widget of another kind, and a view without a model is refused here
    // too, so later code can use model() unchecked.
    auto* view = qobject_cast<QAbstractItemView*>(control.widget);
    if (view == nullptr || view->model() == nullptr) {
        errorText = describeControl(control) + " is not a list";
        return nullptr;
    }
    // isVisible is also false when a parent is hidden, so a list on a page that is not showing is
    // refused.
    if (!view->isVisible()) {
        errorText = describeControl(control) + " is not shown";
        return nullptr;
    }
    return view;
}

// Tables and trees are asked in their own ways, as the common view class has no call for it. For
// another kind of view no column counts as hidden.
bool columnHidden(const QAbstractItemView& view, int column)
{
    const auto* table = qobject_cast<const QTableView*>(&view);
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    return (table != nullptr && table->isColumnHidden(column)) || (tree != nullptr && tree->isColumnHidden(column));
}

int firstShownColumn(const QAbstractItemView& view)
{
    for (int column = 0; column < view.model()->columnCount(); ++column)
        if (!columnHidden(view, column))
            return column;
    // Reached when the model has no columns or all of them are hidden.
    return 0;
}

// Where a user double-clicks a row: on its text. A tree's node is double-clicked in its tree
// column; a table's row in its first shown column with a header, past the columns without one in
// front of it, which hold only a mark that a click of its own turns (a tag, a line's open or
// closed sign). A table without headers is double-clicked in its first shown column.
int textColumn(const QAbstractItemView& view, int firstShown)
{
    const auto* table = qobject_cast<const QTableView*>(&view);
    if (table == nullptr || table->horizontalHeader()->isHidden())
        return firstShown;
    const QAbstractItemModel& model = *view.model();
    // Example: column 0 has a blank header, column 1 is hidden and column 2 is headed "Date".
    // Starting from 0, the answer is 2. If no shown column has a header, the first shown one is
    // used after all.
    for (int column = firstShown; column < model.columnCount(); ++column)
        if (!columnHidden(view, column) && !model.headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
            return column;
    return firstShown;
}

// The rows under `parent` as the view shows them, each one's expanded nodes after it.
void addShownRows(const QAbstractItemView& view, const QModelIndex& parent, std::vector<QModelIndex>& rows)
{
    const QAbstractItemModel& model = *view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const int column = firstShownColumn(view);
    // Goes depth first, so an expanded A with children A1 and A2, followed by B, is listed as A,
    // A1, A2, B, and row 3 is A2.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, column, parent);
        // Skipping a hidden row skips the nodes under it as well.
        if (tree != nullptr && tree->isRowHidden(row, parent))
            continue;
        rows.push_back(index);
        // Children are looked up under column 0, where Qt's tree models hang them by convention,
        // whichever column is shown first.
        if (tree != nullptr && tree->isExpanded(index))
            addShownRows(view, model.index(row, 0, parent), rows);
    }
}

std::vector<QModelIndex> shownRows(const QAbstractItemView& view)
{
    std::vector<QModelIndex> rows;
    // Starts at the view's root index, so a view set to show one branch of its model lists that
    // branch only.
    addShownRows(view, view.rootIndex(), rows);
    return rows;
}

bool findRow(const NamedControl& control, const QAbstractItemView& view, int row, QModelIndex& index,
             std::string& errorText)
{
    const std::vector<QModelIndex> rows = shownRows(view);
    const int count = static_cast<int>(rows.size());
    // The caller's rows count from 1 and the vector from 0. With three rows, 1 to 3 are accepted
    // and 0 or 4 answers "has 3 rows; there is no row 4" or the like.
    if (row < 1 || row > count) {
        errorText = describeControl(control) + " has " + std::to_string(count) + (count == 1 ? " row" : " rows") +
                    "; there is no row " + std::to_string(row);
        return false;
    }
    index = rows[static_cast<std::size_t>(row - 1)];
    return true;
}

QString headerText(const QAbstractItemModel& model, int column)
{
    // A header broken over two lines, "Fiscal" above "Period", becomes "Fiscal Period". findColumn
    // simplifies the requested name in the same way, so the two can be compared.
    return model.headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// A header as the user names it: without the sort mark of a sorting list ("Amount[+]",
// "Date[-2]").
QString withoutSortMark(const QString& header)
{
    // The mark is removed only at the very end of the header: "Date[-2]" becomes "Date", while
    // "Rate[+] Old" stays as it is.
    static const QRegularExpression mark(QStringLiteral("\\[[+-][0-9]*\\]$"));
    return QString(header).remove(mark).trimmed();
}

// The column headed `column`; in a list that shows no headers, the number of a shown column.
bool findColumn(const NamedControl& control, const QAbstractItemView& view, std::string_view column, int& found,
                std::string& errorText)
{
    const QAbstractItemModel& model = *view.model();
    const QString header = QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size())).simplified();
    // Headers are tried before numbers, so a column headed "2" wins over the second column. With
    // equal headers the leftmost in the model's order is found.
    for (int at = 0; at < model.columnCount(); ++at)
        if (!columnHidden(view, at) && (headerText(model, at).compare(header, Qt::CaseInsensitive) == 0 ||
                                        withoutSortMark(headerText(model, at)).compare(header, Qt::CaseInsensitive) == 0)) {
            found = at;
            return true;
        }
    int number = 0;
    const char* end = column.data() + column.size();
    const auto [stop, error] = std::from_chars(column.data(), end, number);
    // The whole text has to be a number of at least 1; "2x" leaves characters over and is refused,
    // as is an empty text.
    if (error == std::errc() && stop == end && number >= 1) {
        // Counts down over shown columns only. With column 1 hidden, "2" drops to 1 at column 0
        // and to 0 at column 2, which is the one found.
        for (int at = 0; at < model.columnCount(); ++at)
            if (!columnHidden(view, at) && --number == 0) {
                found = at;
                return true;
            }
    }
    errorText = describeControl(control) + " has no column " + quotedValue(column);
    return false;
}

bool findCell(const NamedControl& control, int row, std::string_view column, QModelIndex& cell, std::string& errorText)
{
    const QAbstractItemView* view = shownList(control, errorText);
    QModelIndex index;
    int found = 0;
    // The order matters: a null view ends the test before it is dereferenced, and a wrong row is
    // reported before a wrong column.
    if (view == nullptr || !findRow(control, *view, row, index, errorText) ||
        !findColumn(control, *view, column, found, errorText))
        return false;
    // findRow's index stands in the first shown column, so the cell is its sibling in the same
    // row.
    cell = index.siblingAtColumn(found);
    return true;
}

// Sends the events straight to the widget without moving the real pointer. sendEvent returns after
// the handlers have finished, so if the click opens a modal dialog, this function returns only
// when that dialog has closed.
void sendClick(QWidget& target, const QPoint& at, bool twice)
{
    const QPointF local(at);
    const QPointF global(target.mapToGlobal(at));
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    // The button is no longer held at a release, so the set of pressed buttons is empty although
    // the event still names the left one.
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt reports a real double-click as press, release, double-click, release; the second press is
    // replaced by the double-click event.
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Clicks (or double-clicks) the middle of the row's cell, scrolled into view first.
bool clickIndex(const NamedControl& control, QAbstractItemView& view, const QModelIndex& index, bool twice,
                std::string& errorText)
{
    if (!view.isEnabled()) {
        errorText = describeControl(control) + " is disabled";
        return false;
    }
    // Scrolling has to come before the rectangle is measured, because visualRect answers in
    // viewport coordinates that scrolling shifts.
    view.scrollTo(index);
    const QRect place = view.visualRect(index);
    if (!place.isValid()) {
        errorText = describeControl(control) + " cannot show the row to click";
        return false;
    }
    // An item view takes its mouse events through its viewport, and the rectangle is measured
    // there too.
    sendClick(*view.viewport(), place.center(), twice);
    return true;
}

} // namespace

bool countRows(const NamedControl& control, int& rows, std::string& errorText)
{
    const QAbstractItemView* view = shownList(control, errorText);
    if (view == nullptr)
        return false;
    // rows is set on success only; after a failure it keeps the caller's value.
    rows = static_cast<int>(shownRows(*view).size());
    return true;
}

bool cellText(const NamedControl& control, int row, std::string_view column, std::string& text, std::string& errorText)
{
    QModelIndex cell;
    if (!findCell(control, row, column, cell, errorText))
        return false;
    // DisplayRole gives the formatted text and not the stored value; trimming removes the padding
    // at both ends but keeps blanks inside.
    text = cell.data(Qt::DisplayRole).toString().trimmed().toStdString();
    return true;
}

bool cellIconName(const NamedControl& control, int row, std::string_view column, std::string& name,
                  std::string& errorText)
{
    QModelIndex cell;
    if (!findCell(control, row, column, cell, errorText))
        return false;
    // The model's own icon name comes first, and the name carried by the icon itself is used if
    // that is empty. A cell without either still answers true, with an empty name.
    name = cell.data(BrowseModel::IconNameRole).toString().toStdString();
    if (name.empty())
        name = cell.data(Qt::DecorationRole).value<QIcon>().name().toStdString();
    return true;
}

bool doubleClickRow(const NamedControl& control, int row, std::string& errorText)
{
    QAbstractItemView* view = shownList(control, errorText);
    QModelIndex index;
    if (view == nullptr || !findRow(control, *view, row, index, errorText))
        return false;
    // The row was found in the first shown column; textColumn moves the click on to the column
    // that holds the text.
    return clickIndex(control, *view, index.siblingAtColumn(textColumn(*view, index.column())), true, errorText);
}

bool clickHeader(const NamedControl& control, std::string_view column, std::string& errorText)
{
    QAbstractItemView* view = shownList(control, errorText);
    if (view == nullptr)
        return false;
    // Stays null for a view that is neither a table nor a tree, which is then reported as showing
    // no headers.
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    if (header == nullptr || header->isHidden()) {
        errorText = describeControl(control) + " shows no headers";
        return false;
    }
    int found = 0;
    if (!findColumn(control, *view, column, found, errorText))
        return false;
    if (!view->isEnabled()) {
        errorText = describeControl(control) + " is disabled";
        return false;
    }
    // The position follows horizontal scrolling and columns the user has moved. A section starting
    // at 120 and 80 wide is clicked at x = 160.
    const int position = header->sectionViewportPosition(found);
    const QPoint middle(position + header->sectionSize(found) / 2, header->viewport()->height() / 2);
    sendClick(*header->viewport(), middle, false);
    return true;
}

bool clickRowShowing(const NamedControl& control, std::string_view text, std::string& errorText)
{
    QAbstractItemView* view = shownList(control, errorText);
    if (view == nullptr)
        return false;
    const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    // Only the first shown column of each row is compared, and the first match from the top is
    // clicked, so later rows with the same text are not reached.
    for (const QModelIndex& index : shownRows(*view))
        if (index.data(Qt::DisplayRole).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return clickIndex(control, *view, index, false, errorText);
    errorText = describeControl(control) + " has no row showing " + quotedValue(text);
    return false;
}

} // namespace corlane::fw
