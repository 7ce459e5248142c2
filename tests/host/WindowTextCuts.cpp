/*
 * Finds the texts of an open window that do not fit where they are drawn, and returns one readable
 * line for each. cutTexts walks the window's child controls, passes over hidden ones and those
 * that are parts of another, and hands the rest by kind to a lookAt function, which compares the
 * room the text needs with the room the control has. A list goes from lookAtList through
 * lookAtRows, which calls itself for open tree branches, down to lookAtCell. The functions share
 * one vector of findings and append to it. Sizes are read as they stand, so the window has to be
 * shown and laid out first.
 */
#include "WindowTextCuts.h"

#include "framework/ChartView.h"
#include "framework/report/ChartGeometry.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QChar>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPixmap>
#include <QRectF>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QSize>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::host::testing {

namespace window_text_cuts {

// Rows of a list looked at: more than any window shows at its opening size.
constexpr int RowsLooked = 200;

// The caption as drawn: "&&" is one ampersand, a single "&" marks the access key.
QString shownCaption(const QString& caption)
{
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // "&Save" gives "Save" and "Nuts && Bolts" gives "Nuts & Bolts". The extra step of i
            // keeps the second ampersand of a pair from being taken for the start of another mark.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

// A font's horizontal advance knows no line breaks, so each line is measured alone and the widest
// one counts. An empty text gives 0.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::string nameOf(const QWidget& control)
{
    // Names that start with "qt_" are those Qt gives its own inner widgets and would tell a reader
    // little, so such a control, like one without a name, is reported by its class.
    const QString name = control.objectName();
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
        return name.toStdString();
    return control.metaObject()->className();
}

// Builds a line such as: OKBUTTON: caption "Save" needs 60 px, has 52. Heights use the same form,
// and the words in what say so.
std::string finding(const QWidget& control, const char* what, const QString& text, int needs, int has)
{
    return nameOf(control) + ": " + what + " \"" + text.toStdString() + "\" needs " + std::to_string(needs) +
           " px, has " + std::to_string(has);
}

// Controls that belong to another control (a spin box's arrows, a sheet's scroll buttons, a
// list's header) are looked at with their owner.
bool partOfAnother(const QWidget& control)
{
    // The climb goes past the direct parent because a part can sit several levels below its owner,
    // as the list in a combo box's popup does.
    for (const QWidget* owner = control.parentWidget(); owner != nullptr; owner = owner->parentWidget())
        if (qobject_cast<const QTabBar*>(owner) != nullptr || qobject_cast<const QAbstractSpinBox*>(owner) != nullptr ||
            qobject_cast<const QComboBox*>(owner) != nullptr || qobject_cast<const QScrollBar*>(owner) != nullptr ||
            qobject_cast<const QHeaderView*>(owner) != nullptr)
            return true;
    return control.objectName().startsWith(QStringLiteral("qt_"));
}

void lookAtButton(const QAbstractButton& button, std::vector<std::string>& cuts)
{
    const QString caption = shownCaption(button.text()).trimmed();
    // A picture whose file the program lacks draws nothing.
    const bool picture = !button.icon().pixmap(button.iconSize()).isNull();
    // Check boxes and radio buttons have no push button face, so they are measured by their size
    // hint below and not by the contents rectangle.
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr || qobject_cast<const QRadioButton*>(&button) != nullptr;
    if (caption.isEmpty()) {
        // A flat button draws no face (a click area over a figure); a box without caption has
        // its prompt beside it.
        const auto* push = qobject_cast<const QPushButton*>(&button);
        const bool faceless = push != nullptr && push->isFlat();
        if (!picture && !faceless && !box)
            cuts.push_back(nameOf(button) + ": a button with neither caption nor picture");
        return;
    }
    if (box) {
        // Their size hint is the indicator, its spacing and the caption, nothing more.
        if (button.sizeHint().width() > button.width())
            cuts.push_back(finding(button, "caption", caption, button.sizeHint().width(), button.width()));
        return;
    }
    // An icon-only tool button with a picture does not draw its caption, so there is nothing to
    // measure. One without a picture goes on and has its caption measured.
    if (const auto* tool = qobject_cast<const QToolButton*>(&button);
        tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && picture)
        return;
    const QFontMetrics metrics(button.font());
    int needs = widestLine(metrics, caption);
    // The picture stands beside the caption and takes its width from the same room, with four
    // pixels between the two.
    if (picture)
        needs += button.iconSize().width() + 4;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    // The style says how much of the button is left for the caption inside its bevel and margins,
    // which differ from style to style.
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The first test catches a caption wider than its room, the second one that fits but ends too
    // near the edge. With a button 80 wide and contents 78 wide from 2, a caption of 76 fits, but
    // 80 - 2 - 76 leaves 2 pixels, less than 3, and is reported as needing 81 of 80.
    if (needs > contents.width())
        cuts.push_back(finding(button, "caption", caption, needs, contents.width()));
    // A caption that runs up to its button's edge reads as running over it: where it starts at
    // the left of its room, three pixels stay clear before the edge.
    else if (constexpr int Clear = 3; button.width() - contents.left() - needs < Clear)
        cuts.push_back(finding(button, "caption against the edge", caption, contents.left() + needs + Clear,
                               button.width()));
}

void lookAtLabel(const QLabel& label, std::vector<std::string>& cuts)
{
    // A label with a buddy shows its "&" as the underline of its access key.
    const QString text = label.buddy() != nullptr ? shownCaption(label.text()).trimmed() : label.text().trimmed();
    // Rich text is left out because plain font metrics would measure its tags as if they were
    // drawn.
    if (text.isEmpty() || Qt::mightBeRichText(text))
        return;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // Wrapped text gives way in height, so the height it takes at the present width is compared.
    // That height includes the label's own margins, hence the whole label's height and not that of
    // room.
    if (label.wordWrap()) {
        const int needs = label.heightForWidth(label.width());
        if (needs > label.height())
            cuts.push_back(finding(label, "wrapped text (height)", text, needs, label.height()));
        return;
    }
    const QFontMetrics metrics(label.font());
    int indent = label.indent();
    // A negative indent is QLabel's default and means that the label works it out: half the width
    // of an "x" when it has a frame, otherwise none. Horizontally centred text is not indented, so
    // the next step takes nothing off for it.
    if (indent < 0)
        indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int has = room.width() - ((label.alignment() & Qt::AlignHCenter) != 0 ? 0 : indent);
    const int needs = widestLine(metrics, text);
    if (needs > has)
        cuts.push_back(finding(label, "text", text, needs, has));
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    // The last line needs its ascent and descent, and each line before it a full line spacing.
    // With ascent 12, descent 3 and spacing 16, two lines need 15 + 16 = 31. One pixel over is let
    // pass, so a room of 30 is accepted and one of 29 is reported.
    const int tall = metrics.ascent() + metrics.descent() + (lines - 1) * metrics.lineSpacing();
    if (tall > room.height() + 1)
        cuts.push_back(finding(label, "text (height)", text, tall, room.height()));
}

void lookAtLineEdit(const QLineEdit& edit, std::vector<std::string>& cuts)
{
    const QString text = edit.displayText();
    // An entry that masks or hides its input does not show the value itself, so its width says
    // nothing about a cut.
    if (text.trimmed().isEmpty() || edit.echoMode() != QLineEdit::Normal)
        return;
    // The frame is drawn on both sides: an entry 100 wide with a frame of 2 and no text margins
    // has 100 - 4 - 4 = 92 pixels for its value.
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins margins = edit.textMargins();
    // Two pixels of the line's own margin on each side.
    const int has = edit.width() - 2 * frame - margins.left() - margins.right() - 4;
    const int needs = QFontMetrics(edit.font()).horizontalAdvance(text.trimmed());
    if (needs > has)
        cuts.push_back(finding(edit, "value", text.trimmed(), needs, has));
}

void lookAtGroup(const QGroupBox& group, std::vector<std::string>& cuts)
{
    const QString title = shownCaption(group.title()).trimmed();
    if (title.isEmpty())
        return;
    // The title stands in from the frame's corner.
    const int needs = QFontMetrics(group.font()).horizontalAdvance(title) + 12;
    if (needs > group.width())
        cuts.push_back(finding(group, "title", title, needs, group.width()));
}

void lookAtCell(const QAbstractItemView& view, const QModelIndex& index, std::vector<std::string>& cuts)
{
    const QString text = index.data(Qt::DisplayRole).toString().trimmed();
    if (text.isEmpty())
        return;
    // What the list's delegate asks for the cell: its text in the cell's font within the
    // style's margins, beside its picture; it elides the text in less.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    // A view without an icon size of its own gets 16 by 16 here, so that the delegate has a
    // definite size to reckon with for a cell's picture.
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
    const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    if (delegate == nullptr)
        return;
    const int needs = delegate->sizeHint(option, index).width();
    // A tree's first column leaves its indentation out of the cell.
    const QRect room = view.visualRect(index);
    // A cell without a visible rectangle has no width to compare with.
    if (room.isEmpty())
        return;
    if (needs > room.width())
        cuts.push_back(finding(view, ("cell (row " + std::to_string(index.row() + 1) + ", column " +
                                      std::to_string(index.column() + 1) + ")")
                                         .c_str(),
                               text, needs, room.width()));
}

// looked is passed by reference so that the limit holds for the whole list and not for each
// branch. An open row with three children brings it from 0 to 3 inside the call, then to 4 for the
// row itself. Hidden rows count too, since continue still runs the loop's steps. The view must
// have a model, which lookAtList checks beforehand.
void lookAtRows(const QAbstractItemView& view, const QModelIndex& parent, int& looked, std::vector<std::string>& cuts)
{
    const QAbstractItemModel& model = *view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const auto* table = qobject_cast<const QTableView*>(&view);
    for (int row = 0; row < model.rowCount(parent) && looked < RowsLooked; ++row, ++looked) {
        if ((tree != nullptr && tree->isRowHidden(row, parent)) || (table != nullptr && table->isRowHidden(row)))
            continue;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            if ((tree != nullptr && tree->isColumnHidden(column)) || (table != nullptr && table->isColumnHidden(column)))
                continue;
            lookAtCell(view, model.index(row, column, parent), cuts);
        }
        // A tree hangs a row's children on the index of its first column. Closed branches are
        // passed over because their rows are not drawn.
        const QModelIndex child = model.index(row, 0, parent);
        if (tree != nullptr && tree->isExpanded(child))
            lookAtRows(view, child, looked, cuts);
    }
}

// A graph as it lays itself out in its control: no text elided, no two steps of its value axis
// reading the same.
void lookAtChart(const fw::ChartView& view, std::vector<std::string>& cuts)
{
    const report::ChartGeometry geometry = report::layOutChart(view.chart(), QRectF(view.rect()), view.logicalDpiX());
    std::vector<const report::ChartText*> texts = {&geometry.title, &geometry.valueAxisTitle, &geometry.categoryAxisTitle};
    for (const auto* many : {&geometry.titleMore, &geometry.categoryLabels, &geometry.valueAxisLabels})
        for (const report::ChartText& text : *many)
            texts.push_back(&text);
    // The layout has already shortened what did not fit, so the sign of a cut is the ellipsis
    // character in the text and no widths are compared.
    for (const report::ChartText* text : texts)
        if (text->text.contains(QChar(0x2026)))
            cuts.push_back(nameOf(view) + ": graph text \"" + text->text.toStdString() + "\" is elided");
    for (const report::ChartLegendEntry& entry : geometry.legend)
        if (entry.text.contains(QChar(0x2026)))
            cuts.push_back(nameOf(view) + ": legend \"" + entry.text.toStdString() + "\" is elided");
    // Neighbouring labels read alike when the steps are finer than the number format shows: "0",
    // "1", "1", "2" gives one finding. Starting at 1 also keeps an axis with no labels or a single
    // one out of the loop.
    for (std::size_t at = 1; at < geometry.valueAxisLabels.size(); ++at)
        if (geometry.valueAxisLabels[at].text == geometry.valueAxisLabels[at - 1].text)
            cuts.push_back(nameOf(view) + ": two steps of the value axis read \"" +
                           geometry.valueAxisLabels[at].text.toStdString() + "\"");
}

// Returns null for a view that is neither a table nor a tree; lookAtList then goes straight to the
// rows.
QHeaderView* headerOf(const QAbstractItemView& view)
{
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->header();
    return nullptr;
}

void lookAtList(const QAbstractItemView& view, std::vector<std::string>& cuts)
{
    if (view.model() == nullptr)
        return;
    if (QHeaderView* header = headerOf(view); header != nullptr && header->isVisible()) {
        for (int section = 0; section < header->count(); ++section) {
            // A column that is hidden or has been given no width shows no header, so its text is
            // not missed by anyone.
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = view.model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            // The header's own hint covers the text together with the margins around it. Sections
            // are numbered as in the model, so the column named in a finding stays the same when
            // columns are moved on screen.
            const int needs = header->sectionSizeHint(section);
            if (needs > header->sectionSize(section))
                cuts.push_back(finding(view, ("header of column " + std::to_string(section + 1)).c_str(), text, needs,
                                       header->sectionSize(section)));
        }
    }
    int looked = 0;
    lookAtRows(view, QModelIndex(), looked, cuts);
}

} // namespace window_text_cuts

// Returns an empty vector when nothing is found. A control counts as visible when its parents are
// shown as well, so the controls on a tab page that is not in front are passed over; to have them
// looked at, bring that page forward and call again.
std::vector<std::string> cutTexts(QWidget& window)
{
    using namespace window_text_cuts;
    std::vector<std::string> cuts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || partOfAnother(*control))
            continue;
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            lookAtButton(*button, cuts);
        else if (const auto* label = qobject_cast<QLabel*>(control))
            lookAtLabel(*label, cuts);
        else if (const auto* edit = qobject_cast<QLineEdit*>(control))
            lookAtLineEdit(*edit, cuts);
        else if (const auto* view = qobject_cast<QAbstractItemView*>(control))
            lookAtList(*view, cuts);
        else if (const auto* chart = qobject_cast<fw::ChartView*>(control))
            lookAtChart(*chart, cuts);
        if (const auto* group = qobject_cast<QGroupBox*>(control))
            lookAtGroup(*group, cuts);
    }
    return cuts;
}

} // namespace corlane::host::testing
