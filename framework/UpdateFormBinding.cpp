/*
 * Carries one value between a record's field and a widget, whose Qt class, tried in turn, decides
 * how. Entries and labels show the value through the picture, check boxes compare it with their
 * checked value, and text boxes use its plain text. display() and accept() have to agree on this
 * for each kind of control, because a form shows a value again right after accepting it.
 */
#include "framework/UpdateFormBinding.h"

#include "cordata/FieldValue.h"
#include "framework/BrowseValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace corlane::fw {

void FieldBinding::display(const void* record) const
{
    const data::FieldValue value = data::readField(*field, record, 0);
    const QString shown = QString::fromStdString(formatFieldValue(value, picture));
    if (auto* entry = qobject_cast<QLineEdit*>(control); entry != nullptr) {
        entry->setText(shown);
    } else if (auto* check = qobject_cast<QCheckBox*>(control); check != nullptr) {
        // With "Y" and "N" as check values, a field holding "Y" ticks the box and any other
        // content leaves it clear.
        check->setChecked(formatFieldValue(value, {}) == checkedValue);
    } else if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr) {
        // A drop list's items may carry the stored value apart from the text they show.
        int found = list->findData(QString::fromStdString(data::toText(value)));
        if (found < 0)
            found = list->findText(shown);
        // With no match the index is -1, which leaves the list without a current item.
        list->setCurrentIndex(found);
        if (found < 0 && list->isEditable())
            list->setEditText(shown);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control); text != nullptr) {
        text->setPlainText(QString::fromStdString(data::toText(value)));
    } else if (auto* label = qobject_cast<QLabel*>(control); label != nullptr) {
        label->setText(shown);
    }
}

bool FieldBinding::accept(void* record) const
{
    if (auto* entry = qobject_cast<QLineEdit*>(control); entry != nullptr)
        return storeFieldText(*field, record, 0, entry->text().toStdString(), picture);
    if (auto* check = qobject_cast<QCheckBox*>(control); check != nullptr)
        return storeFieldText(*field, record, 0, check->isChecked() ? checkedValue : uncheckedValue, {});
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr) {
        const QVariant stored = list->currentData();
        // An item's data is the stored value itself and takes no picture; only the visible text is
        // read back through it.
        if (stored.isValid())
            return storeFieldText(*field, record, 0, stored.toString().toStdString(), {});
        return storeFieldText(*field, record, 0, list->currentText().toStdString(), picture);
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control); text != nullptr)
        return storeFieldText(*field, record, 0, text->toPlainText().toStdString(), {});
    return true;
}

bool FieldBinding::takesInput() const
{
    return qobject_cast<QLabel*>(control) == nullptr;
}

void FieldBinding::setReadOnly(bool readOnly) const
{
    // Read-only entries and text boxes still let the user select and copy; the other input
    // controls have no such state and are disabled.
    if (auto* entry = qobject_cast<QLineEdit*>(control); entry != nullptr)
        entry->setReadOnly(readOnly);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control); text != nullptr)
        text->setReadOnly(readOnly);
    else if (takesInput())
        control->setEnabled(!readOnly);
}

} // namespace corlane::fw
