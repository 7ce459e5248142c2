#pragma once
// The runtime's control types, as the keyboard navigation and the clipboard popup tell a
// window's Qt controls apart.

class QWidget;

namespace corlane::cormisc {

enum class ControlType {
    Other = 0,
    Entry = 8,        // QLineEdit
    Button = 9,       // any other push or tool button
    CheckBox = 12,    // QCheckBox
    List = 14,        // a table, tree or list view
    ComboBox = 15,    // a combo box whose list is always shown (Qt has none)
    SpinBox = 16,     // QSpinBox, QDoubleSpinBox and the date and time edits
    TextBox = 17,     // QPlainTextEdit
    RadioButton = 21, // QRadioButton
    DropList = 33,    // a QComboBox that cannot be typed in
    DropCombo = 34,   // a QComboBox that can be typed in
    RichTextBox = 40, // QTextEdit
};

ControlType controlType(const QWidget& control);

// A text or rich-text box holds a single line when its document is limited to one block; any
// other control answers false.
bool isSingleLine(const QWidget& control);

} // namespace corlane::cormisc
