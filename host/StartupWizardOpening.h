#pragma once
// The start-up wizard as the main program opens it: by itself, once the main window shows, for
// a company not yet through its start-up (SYS:NoStartupWizard 0). It opens marked as started by
// the program (DECIMALVARIABLE 41101), so that its first step offers to keep it closed.

namespace corlane::data {
struct Globals;
}

namespace corlane::host {

class MainWindow;

inline constexpr const char* StartupWizardName = "STARTUPWIZARD";

// Queues the wizard's opening on the window's event loop when the company is due for it.
void openStartupWizardWhenDue(MainWindow& window, data::Globals& globals);

} // namespace corlane::host
