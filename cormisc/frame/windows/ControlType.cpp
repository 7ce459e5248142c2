#include "cormisc/frame/windows/ControlType.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>

namespace corlane::cormisc {

ControlType controlType(const QWidget& control)
{
    // Subclasses before their bases: a radio button and a check box are buttons too.
    if (qobject_cast<const QLineEdit*>(&control) != nullptr)
        return ControlType::Entry;
    if (qobject_cast<const QRadioButton*>(&control) != nullptr)
        return ControlType::RadioButton;
    if (qobject_cast<const QCheckBox*>(&control) != nullptr)
        return ControlType::CheckBox;
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr)
        return ControlType::Button;
    if (const auto* combo = qobject_cast<const QComboBox*>(&control); combo != nullptr)
        return combo->isEditable() ? ControlType::DropCombo : ControlType::DropList;
    if (qobject_cast<const QAbstractSpinBox*>(&control) != nullptr)
        return ControlType::SpinBox;
    if (qobject_cast<const QPlainTextEdit*>(&control) != nullptr)
        return ControlType::TextBox;
    if (qobject_cast<const QTextEdit*>(&control) != nullptr)
        return ControlType::RichTextBox;
    if (qobject_cast<const QAbstractItemView*>(&control) != nullptr)
        return ControlType::List;
    return ControlType::Other;
}

bool isSingleLine(const QWidget& control)
{
    const QTextDocument* document = nullptr;
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control); text != nullptr)
        document = text->document();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(&control); rich != nullptr)
        document = rich->document();
    return document != nullptr && document->maximumBlockCount() == 1;
}

} // namespace corlane::cormisc
