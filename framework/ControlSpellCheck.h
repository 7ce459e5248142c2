#pragma once
// The spell check of one control (F7): every word of its text that the dictionary does not know
// is put to the user through the dialog port, and a replacement goes straight into the control.

class QWidget;

namespace corlane::fw {

class DialogPort;
class SpellChecker;

enum class SpellCheckResult {
    Complete,     // every word was looked at (also when the control holds no text to check)
    Stopped,      // the user ended the check
    NoDictionary, // the checker has no dictionary
};

// Checks a line edit, a text box or an editable combo box; any other control, or one that is
// read-only, has nothing to check.
SpellCheckResult spellCheckControl(QWidget& control, SpellChecker& checker, DialogPort& dialogs);

} // namespace corlane::fw
