/*
 * Carries out on a widget what a user would do with mouse and keyboard, and reads back the text a
 * widget shows. Each action casts the control's widget to the kind it handles, refuses with a text
 * in errorText when kind or state does not fit, and then moves focus and raises the signals that a
 * user's input would raise, so that the handlers WindowBase connected to those signals run.
 * enterValue hands over to one helper per kind of widget, and editCell builds on selectRow.
 * Nothing is kept between calls.
 */
#include "framework/UserActions.h"

#include "framework/ChartView.h"
#include "framework/ListActions.h"
#include "framework/WindowBase.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QValidator>

#include <optional>
#include <utility>
#include <vector>

namespace corlane::fw {

namespace {

// The view need not end in a null character, so its length is passed along with its data.
QString fromUtf8Value(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string quotedValue(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// A user reaches only a control that is shown and enabled.
bool reachable(const NamedControl& control, std::string& errorText)
{
    // A control on a tab page that is not in front counts as not shown, since Qt hides such pages;
    // selectTab has to come first. A control both hidden and disabled is reported as not shown.
    if (!control.widget->isVisible())
        errorText = describeControl(control) + " is not shown";
    else if (!control.widget->isEnabled())
        errorText = describeControl(control) + " is disabled";
    else
        return true;
    return false;
}

// A click moves the focus to a control that takes it from the mouse; a control the focus leaves
// tells so (an entry finishes its editing), as it does for a user.
void focusAsAClickDoes(QWidget& control)
{
    // The policy is a set of bits: StrongFocus and WheelFocus contain ClickFocus too, so the bit
    // is tested instead of comparing the whole value.
    if ((control.focusPolicy() & Qt::ClickFocus) != 0)
        control.setFocus(Qt::MouseFocusReason);
}

bool enterText(QLineEdit& line, const NamedControl& control, std::string_view value, std::string& errorText)
{
    if (line.isReadOnly()) {
        errorText = describeControl(control) + " is read-only";
        return false;
    }
    QString text = fromUtf8Value(value);
    int position = 0;
    const QValidator* validator = line.validator();
    // Checked before the focus moves, so a refused value leaves the entry as it was. An
    // Intermediate answer is refused as well: with a QIntValidator for 10 to 99, "5" could still
    // become valid but is not yet. The validator may rewrite text, and the rewritten text is what
    // goes in.
    if (text.size() > line.maxLength() ||
        (validator != nullptr && validator->validate(text, position) != QValidator::Acceptable)) {
        errorText = describeControl(control) + " does not take " + quotedValue(value);
        return false;
    }
    // Typed in and left, as with the Tab key: leaving the entry finishes its editing, which the
    // window takes as the entry accepted. A window that does not take the focus (it is not the
    // active one) is told the editing finished all the same.
    line.setFocus(Qt::TabFocusReason);
    const bool focused = line.hasFocus();
    // Selecting everything makes the insert replace the old text, and an empty value clears the
    // entry. setText would not do here: it emits no textEdited and marks the entry as unmodified.
    line.selectAll();
    line.insert(text);
    // An input mask can drop or change characters, so what the entry now holds is compared with
    // what was meant to go in.
    if (line.text() != text) {
        errorText = describeControl(control) + " does not take " + quotedValue(value);
        return false;
    }
    // Losing the focus makes the entry emit editingFinished by itself; emitting it by hand only in
    // the other branch keeps the window's accepted step from running twice.
    if (focused)
        line.clearFocus();
    else
        Q_EMIT line.editingFinished();
    return true;
}

bool pickItem(QComboBox& list, const NamedControl& control, std::string_view value, std::string& errorText)
{
    // MatchFixedString compares the whole text without regard to case, and the first match wins:
    // with the items "Red" and "RED", the value "red" picks "Red".
    const int index = list.findText(fromUtf8Value(value), Qt::MatchFixedString);
    if (index < 0) {
        errorText = describeControl(control) + " has no item " + quotedValue(value);
        return false;
    }
    focusAsAClickDoes(list);
    // setCurrentIndex does not emit activated, the signal WindowBase connects for a drop list, so
    // without the emits below the accepted step would not run. They are sent even when the item
    // was already current, as when a user picks the same item again.
    list.setCurrentIndex(index);
    // What the list tells when a user picks an item from it.
    Q_EMIT list.activated(index);
    Q_EMIT list.textActivated(list.itemText(index));
    return true;
}

bool checkBox(QAbstractButton& box, const NamedControl& control, std::string_view value, std::string& errorText)
{
    const QString state = fromUtf8Value(value);
    // Only the words on and off count, in any case; an empty value or "yes" is refused below.
    const bool on = state.compare(QStringLiteral("on"), Qt::CaseInsensitive) == 0;
    if (!on && state.compare(QStringLiteral("off"), Qt::CaseInsensitive) != 0) {
        errorText = describeControl(control) + " takes on or off, not " + quotedValue(value);
        return false;
    }
    // Clicking a radio button that is on does not turn it off, so the request is refused instead
    // of being reported as done. Asking for "off" on one that is already off passes.
    if (!on && qobject_cast<QRadioButton*>(&box) != nullptr && box.isChecked()) {
        errorText = describeControl(control) + " cannot be set off; set another one of its group on";
        return false;
    }
    focusAsAClickDoes(box);
    // A click toggles, so it is made only when the state differs: a box that is on and is told
    // "on" gets no click, and its accepted step does not run.
    if (box.isChecked() != on)
        box.click();
    return true;
}

bool enterPlainText(QPlainTextEdit& box, const NamedControl& control, std::string_view value, std::string& errorText)
{
    // setPlainText also works on a read-only box, so this check is what keeps such a box
    // unchanged.
    if (box.isReadOnly()) {
        errorText = describeControl(control) + " is read-only";
        return false;
    }
    // QPlainTextEdit has no editingFinished signal, so nothing is emitted afterwards and the box
    // keeps the focus.
    box.setFocus(Qt::TabFocusReason);
    box.setPlainText(fromUtf8Value(value));
    return true;
}

// Typed into a spin box, a date or a time entry and left, as with the Tab key; refused when the
// box does not take the text (a date it cannot read, a number outside its range).
bool enterSpinText(QAbstractSpinBox& box, const NamedControl& control, std::string_view value, std::string& errorText)
{
    if (box.isReadOnly()) {
        errorText = describeControl(control) + " is read-only";
        return false;
    }
    // The box's own lineEdit() accessor is protected, so the inner entry is found as a child. A
    // box without one is refused below.
    auto* line = box.findChild<QLineEdit*>();
    QString text = fromUtf8Value(value);
    int position = 0;
    // A date or time is taken only as the entry's format writes it, and only within its range.
    auto* dateTime = qobject_cast<QDateTimeEdit*>(&box);
    // The text must parse by the display format: under "dd.MM.yyyy", "31.02.2024" gives an invalid
    // value because there is no such day. For a plain spin box the value stays unused.
    const QDateTime typed = dateTime != nullptr ? QDateTime::fromString(text, dateTime->displayFormat()) : QDateTime();
    // The date range is tested only when the entry shows a date section. For a time entry such as
    // "HH:mm", fromString fills in a default date that nobody typed, and comparing it with the
    // minimum date could refuse a good time. With a minimum of 01.01.2024, the date 31.12.2023 is
    // refused.
    if (line == nullptr || box.validate(text, position) != QValidator::Acceptable ||
        (dateTime != nullptr &&
         (!typed.isValid() || ((dateTime->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0 &&
                               (typed.date() < dateTime->minimumDate() || typed.date() > dateTime->maximumDate()))))) {
        errorText = describeControl(control) + " does not take " + quotedValue(value);
        return false;
    }
    box.setFocus(Qt::TabFocusReason);
    const bool focused = box.hasFocus();
    line->setText(text);
    // Turns the typed text into the box's value now, so that a handler of editingFinished reads
    // the new value.
    box.interpretText();
    // As for an entry, leaving the box emits editingFinished, so it is emitted by hand only when
    // the box never had the focus.
    if (focused)
        box.clearFocus();
    else
        Q_EMIT box.editingFinished();
    return true;
}

// The first column the list shows, where a click on a row lands.
int firstShownColumn(const QAbstractItemView& view, const QAbstractItemModel& model)
{
    const auto* table = qobject_cast<const QTableView*>(&view);
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    // Tables and trees each have their own isColumnHidden; any other kind of view counts every
    // column as shown and so answers column 0. Column 0 is also the answer when all columns are
    // hidden.
    for (int column = 0; column < model.columnCount(); ++column)
        if (!(table != nullptr && table->isColumnHidden(column)) && !(tree != nullptr && tree->isColumnHidden(column)))
            return column;
    return 0;
}

} // namespace

bool enterValue(const NamedControl& control, std::string_view value, std::string& errorText)
{
    // These widget classes are siblings in Qt, none derived from another, so at most one of the
    // six casts succeeds and the order of the tests below does not decide anything.
    auto* line = qobject_cast<QLineEdit*>(control.widget);
    auto* list = qobject_cast<QComboBox*>(control.widget);
    auto* box = qobject_cast<QAbstractButton*>(control.widget);
    auto* text = qobject_cast<QPlainTextEdit*>(control.widget);
    auto* spin = qobject_cast<QAbstractSpinBox*>(control.widget);
    auto* rows = qobject_cast<QAbstractItemView*>(control.widget);
    // A button counts only when it is checkable; a plain push button is refused here and belongs
    // to pressButton. The kind is judged before the state, so a hidden control of the wrong kind
    // is reported for its kind.
    if (line == nullptr && list == nullptr && text == nullptr && spin == nullptr && rows == nullptr &&
        (box == nullptr || !box->isCheckable())) {
        errorText = describeControl(control) +
                    " cannot be set: set takes an entry, a spin box, a drop list, a list or a check box";
        return false;
    }
    if (!reachable(control, errorText))
        return false;
    if (spin != nullptr)
        return enterSpinText(*spin, control, value, errorText);
    if (rows != nullptr)
        return clickRowShowing(control, value, errorText);
    if (line != nullptr)
        return enterText(*line, control, value, errorText);
    if (list != nullptr)
        return pickItem(*list, control, value, errorText);
    if (text != nullptr)
        return enterPlainText(*text, control, value, errorText);
    // With the other five casts null, the first test has made certain that box is set and
    // checkable.
    return checkBox(*box, control, value, errorText);
}

// Takes any button, so a check box is toggled by it. click() runs the connected handlers before it
// returns, so a window that the button opens with run() has ended by the time this answers.
bool pressButton(const NamedControl& control, std::string& errorText)
{
    auto* button = qobject_cast<QAbstractButton*>(control.widget);
    if (button == nullptr) {
        errorText = describeControl(control) + " is not a button";
        return false;
    }
    if (!reachable(control, errorText))
        return false;
    focusAsAClickDoes(*button);
    button->click();
    return true;
}

bool selectRow(const NamedControl& control, int row, std::string& errorText)
{
    auto* view = qobject_cast<QAbstractItemView*>(control.widget);
    if (view == nullptr) {
        errorText = describeControl(control) + " is not a list";
        return false;
    }
    if (!reachable(control, errorText))
        return false;
    QAbstractItemModel* model = view->model();
    // A list without a model counts as having no rows, so each row number is refused below and the
    // null model is never used.
    const int rows = model != nullptr ? model->rowCount() : 0;
    if (row < 1 || row > rows) {
        errorText = describeControl(control) + " has " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
                    "; there is no row " + std::to_string(row);
        return false;
    }
    const QModelIndex index = model->index(row - 1, firstShownColumn(*view, *model));
    // A click's focus makes no row current by itself, as a tab into an empty list would.
    focusAsAClickDoes(*view);
    view->scrollTo(index);
    // The selection model tells currentChanged only when the current cell really changes, so the
    // window's new-selection step does not run again for a cell that is already current.
    view->setCurrentIndex(index);
    return true;
}

bool clickChartPoint(const NamedControl& control, int point, std::string& errorText)
{
    auto* chart = qobject_cast<ChartView*>(control.widget);
    if (chart == nullptr) {
        errorText = describeControl(control) + " is not a chart";
        return false;
    }
    if (!reachable(control, errorText))
        return false;
    // A chart just shown (a radio button that chose it) is laid out before its bars are found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The first series whose bar there can be hit (a bar of no height cannot).
    std::optional<QPointF> at;
    const std::size_t seriesCount = chart->chart().series.size();
    // Testing the point here keeps a zero or negative one from reaching positionOf, which counts
    // from 0. The loop ends at the first series that gives a position.
    for (std::size_t series = 0; series < seriesCount && !at && point >= 1; ++series) {
        const std::optional<QPointF> middle = chart->positionOf(static_cast<int>(series), point - 1);
        // The position is checked by asking the chart what lies there: for point 3, positionOf is
        // asked for index 2, and pointAt must answer index 2 as well. Otherwise the next series is
        // tried.
        const std::optional<report::ChartHit> hit = middle ? chart->pointAt(*middle) : std::nullopt;
        if (hit && hit->point == point - 1)
            at = middle;
    }
    if (!at) {
        // Tells two refusals apart. In a chart of 5 points, point 7 gives "draws 5 points; there
        // is no point 7", while point 3 with no bar to hit gives "draws 5 points; no bar of point
        // 3 can be clicked". The count is that of the first series.
        const std::size_t points = seriesCount == 0 ? 0 : chart->chart().series.front().points.size();
        errorText = describeControl(control) + " draws " + std::to_string(points) + (points == 1 ? " point" : " points") +
                    (point >= 1 && static_cast<std::size_t>(point) <= points ? "; no bar of point " : "; there is no point ") +
                    std::to_string(point) + (point >= 1 && static_cast<std::size_t>(point) <= points ? " can be clicked" : "");
        return false;
    }
    const QPointF global = chart->mapToGlobal(*at);
    // A real mouse event is sent, so the chart's own mouse handling runs. sendEvent delivers it
    // before returning and does not take ownership, so the event can live on the stack.
    QMouseEvent press(QEvent::MouseButtonPress, *at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &press);
    return true;
}

bool editCell(const NamedControl& control, int row, std::string_view column, std::string_view value,
              std::string& errorText)
{
    // Success here also means that the control is a list, that it has a model and that the row
    // exists, which is why view and model are used below without a test. The row stays current
    // even if the column is then refused.
    if (!selectRow(control, row, errorText))
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(control.widget);
    QAbstractItemModel* model = view->model();
    const QString header = fromUtf8Value(column).trimmed();
    int found = -1;
    // Headings are compared without surrounding blanks and hidden columns are searched too. When
    // two columns have the same heading, the first one is taken.
    for (int at = 0; at < model->columnCount() && found < 0; ++at)
        if (model->headerData(at, Qt::Horizontal).toString().trimmed().compare(header, Qt::CaseInsensitive) == 0)
            found = at;
    if (found < 0) {
        errorText = describeControl(control) + " has no column " + quotedValue(column);
        return false;
    }
    const QModelIndex cell = model->index(row - 1, found);
    if ((model->flags(cell) & Qt::ItemIsEditable) == 0) {
        errorText = describeControl(control) + ": the column " + quotedValue(column) + " is not edited in place";
        return false;
    }
    // Making the cell current first lets the new-selection step run before the value changes, as
    // it does when a user goes to a cell and then edits it.
    view->setCurrentIndex(cell);
    // The value goes straight to the model under EditRole and no editor is opened; the model's own
    // false answer is the refusal.
    if (!model->setData(cell, fromUtf8Value(value), Qt::EditRole)) {
        errorText = describeControl(control) + ": the cell of row " + std::to_string(row) + " under " +
                    quotedValue(column) + " does not take " + quotedValue(value);
        return false;
    }
    return true;
}

bool selectTab(const WindowBase& window, std::string_view name, std::string& errorText)
{
    // An equate may be written with or without its leading "?", while page names are stored
    // without it, so "?General" looks for "General". The caption is compared with the name as
    // given.
    const QString equate = fromUtf8Value(name.starts_with('?') ? name.substr(1) : name);
    // An unnamed page must not match: the name "?" leaves an empty equate, which would otherwise
    // equal the empty name of each unnamed page.
    const auto named = [](const QString& one, const QString& other) {
        return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) == 0;
    };
    // All matches are gathered instead of stopping at the first, so a name that fits tabs on two
    // sheets is refused as ambiguous. A tab that matches by both caption and equate is entered
    // once.
    std::vector<std::pair<QTabWidget*, int>> matches;
    for (QWidget* control : window.controls())
        if (auto* sheet = qobject_cast<QTabWidget*>(control); sheet != nullptr)
            for (int tab = 0; tab < sheet->count(); ++tab)
                if (namesCaption(name, sheet->tabText(tab).toStdString()) ||
                    named(sheet->widget(tab)->objectName(), equate))
                    matches.emplace_back(sheet, tab);
    const std::string described = "the tab " + quotedValue(name) + " in window " + window.procedureName();
    if (matches.size() != 1) {
        errorText = matches.empty() ? "no tab named " + quotedValue(name) + " in window " + window.procedureName()
                                    : "several tabs are named " + quotedValue(name) + " in window " + window.procedureName();
        return false;
    }
    auto [sheet, tab] = matches.front();
    // Only the sheet must be shown, not the page, because a page that is not in front is hidden
    // until it is chosen. For a sheet inside another sheet, the outer tab has to be brought
    // forward first.
    if (!sheet->isVisible())
        errorText = described + " is not shown";
    else if (!sheet->isEnabled() || !sheet->isTabEnabled(tab))
        errorText = described + " is disabled";
    else {
        sheet->setCurrentIndex(tab);
        return true;
    }
    return false;
}

// Reads a control whether or not it is shown or enabled, unlike the actions above. A spin box's
// text includes its prefix and suffix. When the answer is false, text is left untouched.
bool shownText(const QWidget& control, std::string& text)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        text = line->text().toStdString();
    else if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control))
        text = box->toPlainText().toStdString();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        // A label marks a shortcut letter only when it labels a control.
        text = label->buddy() != nullptr ? shownCaption(label->text().toStdString()) : label->text().toStdString();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        text = spin->text().toStdString();
    else if (const auto* list = qobject_cast<const QComboBox*>(&control))
        text = list->currentText().toStdString();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->isCheckable() ? (button->isChecked() ? "on" : "off") : shownCaption(button->text().toStdString());
    else
        return false;
    return true;
}

} // namespace corlane::fw
