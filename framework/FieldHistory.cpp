/*
 * Copies the contents of chosen controls into a map held by the session and puts them back on a
 * key press. Controls are looked up by name each time, so a name can be added before its control
 * exists. save writes the values and recall reads the one for the focused control; both build the
 * map key with nameOf, which is what makes them meet.
 */
#include "framework/FieldHistory.h"

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <cstdlib>

namespace corlane::fw {

void FieldHistory::add(std::string_view equate)
{
    if (!equate.empty() && equate.front() == '?')
        equate.remove_prefix(1);
    fields_.emplace_back(equate);
    // The key is bound once for all fields. The lambda holds this object's address, so the object
    // must stay in place as long as the window can call it.
    if (keyBound_)
        return;
    keyBound_ = true;
    window_.onAlertKey(key_, [this] { recall(); });
}

std::string FieldHistory::nameOf(const std::string& equate) const
{
    // Upper case makes spellings agree: in a procedure named Form, "inpu:itemid" and "INPU:ItemID"
    // both become "Form|INPU:ITEMID".
    return window_.procedureName() + "|" + upper(equate);
}

void FieldHistory::save()
{
    for (const std::string& equate : fields_)
        if (const std::optional<std::string> value = valueOf(equate))
            window_.session().fieldHistory()[nameOf(equate)] = *value;
}

// What a history field holds: an entry's text, a check box's "1" or "0", a drop list's row.
std::optional<std::string> FieldHistory::valueOf(const std::string& equate) const
{
    if (const auto* entry = window_.control<QLineEdit>(equate); entry != nullptr)
        return entry->text().toStdString();
    if (const auto* text = window_.control<QPlainTextEdit>(equate); text != nullptr)
        return text->toPlainText().toStdString();
    if (const auto* box = window_.control<QCheckBox>(equate); box != nullptr)
        return std::string(box->isChecked() ? "1" : "0");
    if (const auto* list = window_.control<QComboBox>(equate); list != nullptr)
        return std::to_string(list->currentIndex());
    return std::nullopt;
}

void FieldHistory::recall()
{
    QWidget* focused = QApplication::focusWidget();
    // When the focus is nowhere or in another window, the window's own record of its focused child
    // decides.
    if (focused == nullptr || focused->window() != &window_.window())
        focused = window_.window().focusWidget();
    for (const std::string& equate : fields_) {
        QWidget* field = window_.control(equate);
        if (field == nullptr || field != focused || !field->isEnabled())
            continue;
        const auto& remembered = window_.session().fieldHistory();
        const auto saved = remembered.find(nameOf(equate));
        if (saved == remembered.end())
            return;
        if (auto* entry = qobject_cast<QLineEdit*>(field); entry != nullptr) {
            if (!entry->isReadOnly())
                entry->setText(QString::fromStdString(saved->second));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(field); text != nullptr) {
            if (!text->isReadOnly())
                text->setPlainText(QString::fromStdString(saved->second));
        } else if (auto* box = qobject_cast<QCheckBox*>(field); box != nullptr) {
            box->setChecked(saved->second == "1");
        } else if (auto* list = qobject_cast<QComboBox*>(field); list != nullptr) {
            // Undoes the to_string in valueOf; -1, no row chosen, comes back as -1 and clears the
            // selection.
            list->setCurrentIndex(std::atoi(saved->second.c_str()));
        }
        return;
    }
}

} // namespace corlane::fw
