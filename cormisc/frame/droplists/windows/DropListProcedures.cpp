#include "cormisc/frame/droplists/windows/DropListProcedures.h"

#include "cormisc/frame/droplists/windows/BrowseDropList.h"
#include "cormisc/frame/droplists/windows/UpdateDropList.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerDropListProcedures(fw::ProcedureRegistry& registry, std::shared_ptr<PopupMenu> menu)
{
    registry.add("BrowseDropList", "Dropdown List Values",
                 [menu](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseDropList(session, environment, *menu);
                 });
    registry.add("UpdateDropList", "Dropdown List Value",
                 [menu](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateDropList(session, environment, *menu);
                 });
}

} // namespace corlane::cormisc
