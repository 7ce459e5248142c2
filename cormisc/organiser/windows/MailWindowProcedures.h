#pragma once
// The organiser's windows: the e-mail composer (SENDEMAILMESSAGE), the mail server settings
// (SETUPEMAILMESSAGE), the contact and phone forms (UPDATECONTACT, UPDATEPHONE). The contact
// form's popups show on `menu` (Qt's menu in the program, a scripted one under test).

#include "framework/QtPopupMenu.h"

#include <memory>

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerMailWindowProcedures(fw::ProcedureRegistry& registry,
                                       std::shared_ptr<fw::PopupMenu> menu = std::make_shared<fw::QtPopupMenu>());

} // namespace corlane::cormisc
