/*
 * Enters the recalculation, repair and rebuild utilities in the procedure registry, each under a
 * name and a description with a lambda that opens its window. Nothing runs at registration: the
 * session and the window environment arrive as arguments when an entry is called, so one
 * registration serves whatever session the caller hands over. Utilities that reach other
 * procedures are also given the registry, which their lambdas hold by reference.
 */
#include "cormisc/utilities/recalculation/windows/RecalculationProcedures.h"

#include "cormisc/utilities/recalculation/windows/RecalcPayrollWindow.h"
#include "cormisc/utilities/recalculation/windows/RecalculationWindows.h"
#include "cormisc/utilities/recalculation/windows/RebuildWindows.h"
#include "cormisc/utilities/recalculation/windows/ComparePRWindow.h"
#include "cormisc/utilities/recalculation/windows/RecalcJobCostWindow.h"
#include "cormisc/utilities/recalculation/windows/RecalcInventoryWindow.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

// The registry must still exist at the same address when an entry is called, because the payroll,
// comparison and inventory lambdas keep a reference to it instead of a copy.
void registerRecalculationProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("RecalcPayroll", "Recalculate Year to Date Figures",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     // The int that the window function returns is dropped here, as in the other
                     // entries, so a caller cannot take the window's response from the entry
                     // itself.
                     RecalcPayroll(session, environment, registry);
                 });
    registry.add("RecalcAP", "Recalculate Vendor Paid Amounts",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecalcAP(session, environment); });
    registry.add("RecalcAR", "Recalculate A/R Balances",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecalcAR(session, environment); });
    // The description belongs to the entry alone: this utility's own window is built without a
    // title, and so is that of UTRepairFiles.
    registry.add("RecalcAdditionalMedicare160b", "Recalculate Additional Medicare",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     RecalcAdditionalMedicare160b(session, environment);
                 });
    registry.add("UTRepairFiles", "Repair Files",
                 [](data::Session& session, fw::WindowEnvironment& environment) { UTRepairFiles(session, environment); });
    // The rebuilds of stored totals.
    registry.add("RecalcGLBal", "Recalculate Balances",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecalcGLBal(session, environment); });
    registry.add("RecalcEquipment", "Recalculate Equipment Costs",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecalcEquipment(session, environment); });
    registry.add("PayrollAccruals", "Payroll Accruals",
                 [](data::Session& session, fw::WindowEnvironment& environment) { PayrollAccruals(session, environment); });
    registry.add("ComparePR", "Compare Payroll Totals with Transaction Detail",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     ComparePR(session, environment, &registry);
                 });
    // The job cost rebuild.
    registry.add("RecalcJobCost", "Recalculate Job Cost Totals",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecalcJobCost(session, environment); });
    // The inventory rebuild.
    registry.add("RecalcInventory", "Recalculate Inventory Balances",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     RecalcInventory(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
