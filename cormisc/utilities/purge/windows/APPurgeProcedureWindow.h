#pragma once
// APPurgeProcedure, the window "Removing Accounts Payable Invoice Detail...": it removes the
// fully paid payables invoices within the limits it is handed as soon as it opens, showing the
// percent done as a number followed by "%" and as a bar (the removal then asks to keep or undo
// it), and stays open until the user closes it.

#include "cormisc/utilities/purge/PurgePaidPayables.h"

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int APPurgeProcedure(data::Session& session, fw::WindowEnvironment& environment, const PaidPayablesLimits& limits);

} // namespace corlane::cormisc
