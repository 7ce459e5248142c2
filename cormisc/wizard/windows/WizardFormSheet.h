#pragma once
// The layout of the wizard's invoice forms: their fields, each with its prompt (and its lookup
// button), gathered into captioned groups and into the tabs of one sheet, in the order given,
// above the form's buttons. A control on a tab behind another is brought to the front with its
// tab before it takes the focus.

#include <vector>

class QTabWidget;
class QWidget;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

struct WizardFormPart {
    bool tab = false;              // a tab of the form's sheet; otherwise a group
    const char* caption = "";      // "Invoice Totals", "&Ship To"
    std::vector<const char*> rows; // the controls whose rows it holds, as equates, in order
};

// Moves the rows into their groups and tabs; the sheet (named "?SHEET") stands where its first
// tab is listed. Answers the sheet, or null when no part is a tab.
QTabWidget* arrangeWizardForm(fw::WindowBase& form, const std::vector<WizardFormPart>& parts);

// Gives the control the focus, its tab brought to the front first.
void focusWizardControl(fw::WindowBase& form, const char* equate);

// The tab page a control stands on; null when it is on none.
QWidget* wizardTabOf(fw::WindowBase& form, const char* equate);

} // namespace corlane::cormisc
