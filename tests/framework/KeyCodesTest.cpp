/*
 * Checks the translation of Qt keys and modifiers into the runtime's numeric key codes. Shift adds
 * 256, Ctrl 512 and Alt 1024 to the key's base code, so Shift+T is 84 + 256 = 340.
 */
#include "framework/KeyCodes.h"

#include <gtest/gtest.h>

namespace corlane::fw {
namespace {

TEST(KeyCodesTest, QtKeysBecomeTheRuntimesKeyCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Backtab gives 265, which is Tab's 9 + 256, whether or not Qt reports Shift with it. Plus and
    // Minus have different codes on the keypad and on the main keys, so the keypad modifier
    // selects the base code. Shift pressed alone gives 0.
    const Case cases[] = {
        {Qt::Key_F7, Qt::NoModifier, 118},
        {Qt::Key_F10, Qt::NoModifier, 121},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 265},
        {Qt::Key_Backtab, Qt::NoModifier, 265},
        {Qt::Key_Return, Qt::ShiftModifier, 269},
        {Qt::Key_T, Qt::NoModifier, 84},
        {Qt::Key_T, Qt::ShiftModifier, 340},
        {Qt::Key_H, Qt::ControlModifier, 584},
        {Qt::Key_Apostrophe, Qt::ControlModifier, 734},
        {Qt::Key_QuoteLeft, Qt::ControlModifier, 704},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::NoModifier, 187},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219},
        {Qt::Key_BracketRight, Qt::NoModifier, 221},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, 66 + 512 + 1024},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Shift, Qt::ShiftModifier, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(runtimeKeyCode(test.key, test.modifiers), test.code) << "key " << test.key;
}

} // namespace
} // namespace corlane::fw
