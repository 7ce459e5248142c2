/*
 * Steps through the words of an editable control and asks the user about those the checker does
 * not know. accessFor hides the kind of control behind a pair of functions, nextWord finds the
 * word boundaries, and spellCheckControl joins them in a loop that moves forward only. Positions
 * are offsets into the text as it stands at that moment, so the text is read again for each word.
 */
#include "framework/ControlSpellCheck.h"

#include "framework/core/DialogPort.h"
#include "framework/SpellChecker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace corlane::fw {

namespace {

// The text of a control and the way to change a stretch of it.
struct TextAccess {
    // Both functions hold a bare pointer to the control or its line edit, so they are valid only
    // while it lives.
    std::function<QString()> text;
    std::function<void(int start, int length, const QString& replacement)> replace;
};

void replaceInDocument(QTextDocument& document, int start, int length, const QString& replacement)
{
    // Through a cursor, so that the formatting around the word stays.
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
}

bool accessFor(QWidget& control, TextAccess& access)
{
    QLineEdit* line = qobject_cast<QLineEdit*>(&control);
    // A combo box that is not editable has no line edit, so line stays null and the control is
    // refused at the end.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo != nullptr)
        line = combo->lineEdit();
    if (line != nullptr) {
        if (line->isReadOnly())
            return false;
        access.text = [line] { return line->text(); };
        access.replace = [line](int start, int length, const QString& replacement) {
            QString text = line->text();
            line->setText(text.replace(start, length, replacement));
        };
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control); plain != nullptr) {
        if (plain->isReadOnly())
            return false;
        access.text = [plain] { return plain->toPlainText(); };
        access.replace = [plain](int start, int length, const QString& replacement) {
            replaceInDocument(*plain->document(), start, length, replacement);
        };
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(&control); rich != nullptr) {
        if (rich->isReadOnly())
            return false;
        access.text = [rich] { return rich->toPlainText(); };
        access.replace = [rich](int start, int length, const QString& replacement) {
            replaceInDocument(*rich->document(), start, length, replacement);
        };
        return true;
    }
    return false;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// The next word at or after `from`: letters, with apostrophes between them ("don't"). A run
// of letters that touches a digit ("A123") is a code, not a word, and is passed over.
bool nextWord(const QString& text, int from, int& start, int& length)
{
    const int size = static_cast<int>(text.size());
    int i = from;
    while (i < size) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        const int begin = i;
        // An apostrophe counts only with a letter after it, so "dogs'" gives "dogs" while "don't"
        // stays whole. The first character is a letter, so i moves on at least once and the outer
        // loop ends.
        while (i < size && (text[i].isLetterOrNumber() || text[i].isMark()
                            || (isApostrophe(text[i]) && i + 1 < size && text[i + 1].isLetter())))
            ++i;
        // The run can also start just after a digit: in "3rd" it is "rd", and looking one
        // character back is what rejects it.
        bool hasDigit = begin > 0 && text[begin - 1].isDigit();
        for (int j = begin; j < i && !hasDigit; ++j)
            hasDigit = text[j].isDigit();
        if (!hasDigit) {
            start = begin;
            length = i - begin;
            return true;
        }
    }
    return false;
}

} // namespace

SpellCheckResult spellCheckControl(QWidget& control, SpellChecker& checker, DialogPort& dialogs)
{
    if (!checker.available())
        return SpellCheckResult::NoDictionary;
    TextAccess access;
    if (!accessFor(control, access))
        return SpellCheckResult::Complete;

    int position = 0;
    int start = 0;
    int length = 0;
    while (nextWord(access.text(), position, start, length)) {
        const QString text = access.text();
        const std::string word = text.mid(start, length).toStdString();
        // The next search starts behind this word, so an unknown word left in place is not asked
        // about again at the same spot.
        position = start + length;
        if (checker.isKnown(word))
            continue;
        const SpellAnswer answer = dialogs.askSpelling({word, text.toStdString(), checker.suggestions(word)});
        switch (answer.action) {
        case SpellAnswer::Action::Replace: {
            const QString replacement = QString::fromStdString(answer.replacement);
            access.replace(start, length, replacement);
            // Counted from the new text, so the replacement itself is not checked: "alot" at 2
            // replaced by "a lot" moves on to 7, where the old end was 6.
            position = start + static_cast<int>(replacement.size());
            break;
        }
        case SpellAnswer::Action::IgnoreAll:
            checker.ignoreAll(word);
            break;
        case SpellAnswer::Action::Ignore:
            break;
        case SpellAnswer::Action::Stop:
            // Replacements already made stay in the control.
            return SpellCheckResult::Stopped;
        }
    }
    return SpellCheckResult::Complete;
}

} // namespace corlane::fw
