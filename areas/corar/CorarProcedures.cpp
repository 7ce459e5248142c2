#include "areas/corar/CorarProcedures.h"

#include "cordata/tables/ARLIMITS.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorarProcedures(fw::ProcedureRegistry& registry)
{
    // The limits of the days-sales-outstanding report, which the company overview's DSO figure
    // opens: a list of the saved receivables limits until the receivables library brings its own.
    const fw::GenericPickerConfig dsoLimits{"LIMITARDSO",
                                            "Days Sales Outstanding",
                                            &data::ARLIMITS::def(),
                                            "KeyLimitID",
                                            {{"ARL:Report", "120L(2)|M~Report~@s30@"},
                                             {"ARL:ReportTitle", "160L(2)|M~Title~@s40@"}},
                                            {}};
    registry.add(dsoLimits.procedure, dsoLimits.title,
                 [dsoLimits](data::Session& session, fw::WindowEnvironment& environment) {
                     fw::runGenericPicker(session, environment, dsoLimits);
                 });
}

} // namespace corlane::areas
