#pragma once
// The print choice menu of the overview windows' print buttons: a left click previews; a right
// click offers "&Preview the Report to Screen" (the same as a left click), "Print Report Directly
// to Default Printer" (this one print, GLO:PRINTPREVIEW 0 until the print sets it back) and
// "Cancel".

class QPushButton;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

inline constexpr const char* PrintChoiceMenuItems =
    "&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel";

void installPrintChoiceMenu(fw::WindowBase& window, QPushButton& button);

} // namespace corlane::cormisc
