/*
 * Answers true, after throwing the matching standard message, when the window was asked to insert
 * or delete, and false without any message for every other request, so callers must test the
 * answer before going on.
 */
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"

#include "cordata/Globals.h"
#include "framework/WindowBase.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"

namespace corlane::cormisc {

bool refusesInsertOrDelete(fw::WindowBase& window)
{
    if (window.request() == data::InsertRecord) {
        window.environment().errors().throwMessage(fw::StandardMessage::InsertIllegal);
        return true;
    }
    if (window.request() == data::DeleteRecord) {
        window.environment().errors().throwMessage(fw::StandardMessage::DeleteIllegal);
        return true;
    }
    return false;
}

} // namespace corlane::cormisc
