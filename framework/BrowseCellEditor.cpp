/*
 * Paints list cells and runs their in-place editors, driven by a map from column to editor
 * settings. A column without settings falls back to Qt's standard delegate at each step. For the
 * others an editor is created, loaded from the model's edit text and later written back as text,
 * with the widget's type deciding how. Creation and destruction also keep the count of open
 * editors that editing() reports.
 */
#include "framework/BrowseCellEditor.h"

#include "framework/BrowseModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace corlane::fw {

// The pointer leads into the map and stays valid until that column's settings are removed.
const CellEditor* BrowseCellEditor::editor(int column) const
{
    const auto found = editors_.find(column);
    return found == editors_.end() ? nullptr : &found->second;
}

void BrowseCellEditor::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem styled(option);
    if (option.state.testFlag(QStyle::State_Selected)) {
        // A row's own selected colours take the place of the desktop's highlight.
        const QVariant foreground = index.data(BrowseModel::SelectedForegroundRole);
        const QVariant background = index.data(BrowseModel::SelectedBackgroundRole);
        // An invalid value means the row has no colour of its own, and the desktop's stays.
        if (foreground.isValid())
            styled.palette.setColor(QPalette::HighlightedText, foreground.value<QColor>());
        if (background.isValid())
            styled.palette.setColor(QPalette::Highlight, background.value<QColor>());
    }
    QStyledItemDelegate::paint(painter, styled, index);
}

QWidget* BrowseCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* created = makeEditor(parent, option, index);
    // Only a real widget is counted, because destroyEditor takes one off for each; counting a null
    // would leave editing() true for good.
    if (created != nullptr)
        ++openEditors_;
    return created;
}

void BrowseCellEditor::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    --openEditors_;
    QStyledItemDelegate::destroyEditor(editor, index);
}

QWidget* BrowseCellEditor::makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellEditor* config = editor(index.column());
    if (config == nullptr)
        return QStyledItemDelegate::createEditor(parent, option, index);
    switch (config->kind) {
    case CellEditorKind::Entry:
        return new QLineEdit(parent);
    case CellEditorKind::UpperEntry: {
        auto* entry = new QLineEdit(parent);
        // textEdited fires for the user's typing but not for setText, so the handler does not call
        // itself. setText moves the cursor to the end, so its place is restored: typing x in the
        // middle of ABCD gives ABXCD with the cursor at 3, not 5.
        QObject::connect(entry, &QLineEdit::textEdited, entry, [entry](const QString& text) {
            const int cursor = entry->cursorPosition();
            entry->setText(text.toUpper());
            entry->setCursorPosition(cursor);
        });
        return entry;
    }
    case CellEditorKind::DropList: {
        auto* list = new QComboBox(parent);
        for (const std::string& choice : config->choices)
            list->addItem(QString::fromStdString(choice));
        return list;
    }
    case CellEditorKind::CheckBox:
        return new QCheckBox(parent);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void BrowseCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const CellEditor* config = this->editor(index.column());
    const QString text = index.data(Qt::EditRole).toString();
    if (config == nullptr) {
        QStyledItemDelegate::setEditorData(editor, index);
    } else if (auto* entry = qobject_cast<QLineEdit*>(editor); entry != nullptr) {
        entry->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor); list != nullptr) {
        // A text that is not among the choices gives index -1, so nothing is selected;
        // setModelData then writes nothing and the field keeps its value.
        list->setCurrentIndex(list->findText(text));
    } else if (auto* check = qobject_cast<QCheckBox*>(editor); check != nullptr) {
        // Only an exact match ticks the box: with the default values "1" does, while "0" and "5"
        // do not.
        check->setChecked(text == QString::fromStdString(config->checkedValue));
    }
}

void BrowseCellEditor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const CellEditor* config = this->editor(index.column());
    if (config == nullptr) {
        QStyledItemDelegate::setModelData(editor, model, index);
    } else if (auto* entry = qobject_cast<QLineEdit*>(editor); entry != nullptr) {
        model->setData(index, entry->text(), Qt::EditRole);
    } else if (auto* list = qobject_cast<QComboBox*>(editor); list != nullptr) {
        if (list->currentIndex() >= 0)
            model->setData(index, list->currentText(), Qt::EditRole);
    } else if (auto* check = qobject_cast<QCheckBox*>(editor); check != nullptr) {
        model->setData(index, QString::fromStdString(check->isChecked() ? config->checkedValue : config->uncheckedValue),
                       Qt::EditRole);
    }
}

} // namespace corlane::fw
