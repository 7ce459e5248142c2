#pragma once
// The date entries of the wizard's invoice forms: the date keys (the keypad's + and -, "[", "]",
// ";", "'", T, W, K, M, H, Y and D) move the date shown; the calendar "Select a Date" opens on
// the entry's date, and the date picked is taken as if typed. F2 presses the entry's calendar
// button (the form puts it beside the entry with its lookup buttons).

#include "cormisc/frame/windows/DateFieldKeys.h"

#include <memory>

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

// The keys of the entry; the calendar button `button` opens the calendar.
std::unique_ptr<DateFieldKeys> wizardDateKeys(fw::WindowBase& form, const char* entry, const char* picture,
                                              const char* button);

// Opens the calendar on the entry's date; a date picked is shown and the entry accepted.
void pickWizardDate(fw::WindowBase& form, const char* entry, const char* picture);

// The date the entry shows; 0 for none.
Date wizardEntryDate(fw::WindowBase& form, const char* entry, const char* picture);

} // namespace corlane::cormisc
