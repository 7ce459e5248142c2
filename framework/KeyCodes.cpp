/*
 * Translates a Qt key and its modifiers into one runtime key code. The overload for events unpacks
 * the event and calls the other, which looks for a keypad code first, falls back to the code of
 * the main keyboard, and then adds the modifiers' amounts. Zero means "no code" in both lookup
 * functions and in the final answer.
 */
#include "framework/KeyCodes.h"

#include <QKeyEvent>

namespace corlane::fw {

namespace {

// Keys of the numeric keypad, which have codes of their own.
int keypadCode(int key)
{
    // Qt gives keypad digits the same key values as the digit row, so the caller must have seen
    // the keypad flag. Keypad 5 is 96 + 5 = 101, while 5 on the digit row is 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    // Either decimal sign of a keypad gives the one decimal code.
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return EnterKeyCode;
    default: return 0;
    }
}

int plainCode(int key)
{
    // Qt numbers the letters, the digits and the function keys in unbroken runs, so an offset is
    // enough: C is 65 + 2 = 67 and F7 is 112 + 6 = 118.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return F1KeyCode + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TabKeyCode;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EnterKeyCode;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return EscKeyCode;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // The punctuation keys of a US keyboard, by the key, whichever of its two signs it typed.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

} // namespace

int runtimeKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // A keypad key without a code of its own is looked up as a plain key: with Num Lock off,
    // keypad 7 arrives as Home and gives 36.
    const int code = modifiers.testFlag(Qt::KeypadModifier) && keypadCode(qtKey) != 0 ? keypadCode(qtKey)
                                                                                       : plainCode(qtKey);
    // Must come before the modifiers are added; otherwise Shift pressed alone would answer 256
    // instead of 0.
    if (code == 0)
        return 0;
    // Qt reports Shift+Tab as Backtab, with or without the Shift flag.
    const bool shift = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    // The plain codes stay below 256, so the sums cannot collide: Ctrl+Shift+Tab is 9 + 256 + 512
    // = 777.
    return code + (shift ? ShiftKeyCode : 0) + (modifiers.testFlag(Qt::ControlModifier) ? CtrlKeyCode : 0)
           + (modifiers.testFlag(Qt::AltModifier) ? AltKeyCode : 0);
}

int runtimeKeyCode(const QKeyEvent& event)
{
    return runtimeKeyCode(event.key(), event.modifiers());
}

} // namespace corlane::fw
