#pragma once
// The numbered buttons of the support toolbox: each button's text and, for a button that runs a
// repair of its own, the repair. Buttons that open a window or ask for parameters first are
// carried out by the toolbox window; a button without either stays inert.

#include "cormisc/support/RepairDescriptor.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

// How the toolbox window carries out a button.
enum class SupportButtonKind {
    Repair,       // runs `repair()` through the repair runner
    Procedure,    // opens the procedure named `procedure` through the registry
    AccountDigits, // asks for the digits (GetFixDigits), then runs button 32
    TicketRepair, // opens FixINTkDet shown, with its completion message
    JobBudgets,   // offers the two repair lists, then button 9, then the job-cost recalculation
    RepairLists,  // offers the two repair lists
    RepairThenJobRecalc, // runs `repair()`, then opens the job-cost recalculation (button 14)
    InvoiceComparison, // compares AR invoices with their lines (button 22), lists what it found
    CostCodeStrip, // asks for the characters (StripCostCodes), then runs button 44
    Inert,        // does nothing
};

struct SupportButton {
    int number = 0;
    std::string text; // "11. Reset flags in GLTrans && GLTransB"
    SupportButtonKind kind = SupportButtonKind::Inert;
    std::function<RepairDescriptor()> repair; // Repair, JobBudgets and RepairThenJobRecalc
    std::string procedure;                    // Procedure
};

// In number order; the window lays them out in columns of 17.
const std::vector<SupportButton>& supportButtons();

// The caution text the window shows when it opens.
const char* supportCautionText();

} // namespace corlane::cormisc
