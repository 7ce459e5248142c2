/*
 * Ties the names that callers use, such as the limit list editor's calls through the registry, to
 * the functions behind them, and wraps those whose signatures differ from a plain session and
 * environment.
 */
#include "cormisc/limits/windows/LimitWindowNames.h"
#include "cormisc/limits/windows/LimitWindowProcedures.h"

#include "cormisc/frame/editors/GetCase.h"
#include "cormisc/limits/windows/BrowseSavedLists.h"
#include "cormisc/limits/windows/DuplicateLimList.h"
#include "cormisc/limits/windows/GetSavedListName.h"
#include "framework/core/ProcedureRegistry.h"

#include <vector>

namespace corlane::cormisc {

void registerLimitWindowProcedures(fw::ProcedureRegistry& registry)
{
    // The single text parameter declared here is what makes arguments[0] valid in the handler, so
    // the two must change together.
    registry.add("GETCASE", "Capitalisation Mode", {{fw::textParameter("request")}, fw::ValueType::Text},
                 [](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     return fw::ProcedureValue::ofText(GETCASE(session, arguments[0].text()));
                 });
    registry.add(std::string(GetSavedListNameName), "Name a Saved List", GetSavedListName);
    registry.add(std::string(BrowseSavedListsName), "Saved Report Limit Lists",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseSavedLists(session, environment, registry);
                 });
    registry.add(std::string(DuplicateLimListName), "Duplicate an Existing List", DuplicateLimList);
}

} // namespace corlane::cormisc
