#pragma once
// The runtime's key codes: the Windows virtual-key code of the key, plus 256 with Shift, 512
// with Ctrl and 1024 with Alt (Shift+Tab is 265, Ctrl+H is 584). Alerts and the field editors
// speak in these codes; this turns Qt's key events into them.

#include <Qt>

class QKeyEvent;

namespace corlane::fw {

inline constexpr int ShiftKeyCode = 256;
inline constexpr int CtrlKeyCode = 512;
inline constexpr int AltKeyCode = 1024;

inline constexpr int TabKeyCode = 9;
inline constexpr int EnterKeyCode = 13;
inline constexpr int EscKeyCode = 27;
inline constexpr int F1KeyCode = 112;
inline constexpr int F2KeyCode = 113;
inline constexpr int F7KeyCode = 118;
inline constexpr int F10KeyCode = 121;
inline constexpr int F12KeyCode = 123;
// The keys of the forms' history: Ctrl with one of them recalls the last saved record's value.
inline constexpr int GraveAccentKeyCode = 192;
inline constexpr int ApostropheKeyCode = 222;
// The key that opens the pop-up calculator on the focused entry.
inline constexpr int CalculatorKeyCode = F12KeyCode;

// A letter key's code is its upper-case letter ('C' is 67).
constexpr int letterKeyCode(char letter)
{
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

// The code of a key with its modifiers; 0 for a key the runtime has no code for (a modifier
// key pressed alone, for one).
int runtimeKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int runtimeKeyCode(const QKeyEvent& event);

} // namespace corlane::fw
