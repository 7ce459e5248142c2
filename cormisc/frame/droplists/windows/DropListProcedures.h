#pragma once
// The exported procedures of the drop-down values: BrowseDropList and UpdateDropList. Their
// popups show on `menu` (Qt's menu in the program, a scripted one under test).

#include "framework/QtPopupMenu.h"

#include <memory>

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerDropListProcedures(fw::ProcedureRegistry& registry,
                                std::shared_ptr<fw::PopupMenu> menu = std::make_shared<fw::QtPopupMenu>());

} // namespace corlane::cormisc
