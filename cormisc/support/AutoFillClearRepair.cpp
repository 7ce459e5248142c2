#include "cormisc/support/AutoFillClearRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cormisc/support/RepairWalks.h"

#include <string>

namespace corlane::cormisc {

namespace {

RepairDescriptor buildClearAutoFillRepair()
{
    RepairDescriptor repair;
    repair.title = "33. Clear Auto-Fill Data";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Removing Auto-Fill Values";
    repair.confirmation.text =
        "This process will remove all stored Auto-Fill field|values. Are you sure you want to proceed?";
    repair.taken = {&data::EASYAUTOENTRY::def()};
    RepairWalk walk = repairWalkInFileOrder<data::EASYAUTOENTRY>(
        " Saving EasyAutoEntry", [](data::Session&, data::EASYAUTOENTRY::Record&) { return RowVerdict::Remove; });
    walk.removeTag = " Removing EasyAutoEntry.tps File.";
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [](const RepairTally&) { return std::string("The values have been removed."); };
    return repair;
}

} // namespace

const RepairDescriptor& clearAutoFillRepair()
{
    static const RepairDescriptor repair = buildClearAutoFillRepair();
    return repair;
}

} // namespace corlane::cormisc
