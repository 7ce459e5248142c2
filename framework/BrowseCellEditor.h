#pragma once
// The delegate of a list: paints a selected cell in its own selected colours, and gives the
// columns that are edited in place their cell editor (an entry, an upper-case entry, a drop
// list or a check box). What an editor holds goes back to the model as text, which the list
// stores into the field through the column's picture.

#include <QStyledItemDelegate>

#include <map>
#include <string>
#include <vector>

namespace corlane::fw {

enum class CellEditorKind { Entry, UpperEntry, DropList, CheckBox };

struct CellEditor {
    CellEditorKind kind = CellEditorKind::Entry;
    std::vector<std::string> choices; // a drop list's values
    std::string checkedValue = "1";   // a check box's values
    std::string uncheckedValue = "0";
};

class BrowseCellEditor : public QStyledItemDelegate {
public:
    explicit BrowseCellEditor(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    void setEditor(int column, CellEditor editor) { editors_[column] = std::move(editor); }
    void removeEditor(int column) { editors_.erase(column); }
    const CellEditor* editor(int column) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Whether a cell editor is open: the keys then belong to it.
    bool editing() const { return openEditors_ > 0; }

private:
    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    std::map<int, CellEditor> editors_;
    mutable int openEditors_ = 0;
};

} // namespace corlane::fw
