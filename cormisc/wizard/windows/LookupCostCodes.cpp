/*
 * Shows a pick list of the JCCODE cost codes, in KeyCostCode order, by handing a fixed description
 * of the list to the generic picker.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/tables/JCCODE.h"
#include "framework/GenericPicker.h"

namespace corlane::cormisc {

void LookupCostCodes(data::Session& session, fw::WindowEnvironment& environment)
{
    // Built once, on the first call, and reused later, as nothing in it depends on the session.
    static const fw::GenericPickerConfig lookup{"LookupCostCodes",
                                                "Cost Code Lookup",
                                                &data::JCCODE::def(),
                                                "KeyCostCode",
                                                {{"JCD:CostCode", "50L(2)|M~Cost Code~@s10@"},
                                                 {"JCD:DESCRIPTION", "160L(2)|M~Description~@s30@"}},
                                                {}};
    fw::runGenericPicker(session, environment, lookup);
}

} // namespace corlane::cormisc
