/*
 * Makes the user-defined field test and the two report limit footers callable by name through the
 * procedure registry. Each entry pairs a name and a title with a lambda that forwards the session;
 * only USERDEFTEST also takes arguments and returns a value.
 */
#include "cormisc/limits/LimitTestProcedures.h"

#include "cordata/Session.h"
#include "cormisc/limits/BuildAPLimitFooter.h"
#include "cormisc/limits/BuildLimitFooter.h"
#include "cormisc/limits/UserDefTest.h"
#include "framework/core/ProcedureRegistry.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

void registerLimitTestProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("USERDEFTEST", "User-Defined Field Test",
                 {{fw::textParameter("kind"), fw::wholeParameter<std::int32_t>("limitId"),
                   fw::textParameter("limitsTable")},
                  fw::ValueType::WholeNumber},
                 [](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     // Arguments are picked by position, so these indexes must follow the order of
                     // the parameters declared above: kind, limitId, limitsTable.
                     return fw::ProcedureValue::ofWholeNumber(USERDEFTEST(session, arguments[0].text(),
                                                                    arguments[1].wholeNumber(), arguments[2].text()));
                 });
    registry.add("BUILDLIMITFOOTER", "GL Report Limit Footer",
                 [](data::Session& session, fw::WindowEnvironment&) { BUILDLIMITFOOTER(session); });
    registry.add("BUILDAPLIMITFOOTER", "AP Report Limit Footer",
                 [](data::Session& session, fw::WindowEnvironment&) { BUILDAPLIMITFOOTER(session); });
}

} // namespace corlane::cormisc
