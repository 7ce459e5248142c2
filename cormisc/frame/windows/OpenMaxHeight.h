#pragma once
// The user's choice to have windows open at full height: while OPENMAX is 1 a window that honours
// it takes the height MAXHEIGHT (in dialog units, eight to the height of the window's font) as it
// opens, after its kept place and size; its width stays. A MAXHEIGHT of 0 keeps the height.

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

// Called from the window's open().
void openAtUsersFullHeight(fw::WindowBase& window);

// MAXHEIGHT's dialog units in pixels for a font `fontHeight` pixels high.
int dialogUnitsHigh(int units, int fontHeight);

} // namespace corlane::cormisc
