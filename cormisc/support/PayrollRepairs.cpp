/*
 * Builds the descriptor of the repair that zeroes DytdSUTA in the PREMP rows, walking them by the
 * employee key. The accessor builds it on its first call and returns the same object afterwards.
 */
#include "cormisc/support/PayrollRepairs.h"

#include "cordata/tables/PREMP.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc {

namespace {

RepairDescriptor buildClearDeltaSutaRepair()
{
    RepairDescriptor repair;
    repair.title = "1.  Clear Delta YTD SUTA";
    repair.confirmation.form = RepairConfirmation::Form::Warning;
    repair.confirmation.text = "This program will ZERO the DytdSUTA field.  Print any |unpaid checks first before "
                               "running this option.  YOU SHOULD ONLY PERFORM THIS PROCEDURE IF YOU HAVE BEEN "
                               "|INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT TECHNICIAN!||Proceed?";
    // Taken like every other repair: one held by another station changes nothing.
    repair.taken = {&data::PREMP::def()};
    RepairWalk walk = repairWalkByKey<data::PREMP>(
        " Saving PREmp", data::PREMP::KeyEmployeeID, [](data::Session&, data::PREMP::Record& employee) {
            // No test of the old amount: a row already at zero is written again, so the walk's
            // writes do not show how many employees had an amount. Repeating the repair gives the
            // same result.
            employee.DytdSUTA = Decimal(0);
            return RowVerdict::Write;
        });
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

const RepairDescriptor& clearDeltaSutaRepair()
{
    static const RepairDescriptor repair = buildClearDeltaSutaRepair();
    return repair;
}

} // namespace corlane::cormisc
