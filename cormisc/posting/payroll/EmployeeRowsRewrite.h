/*
 * Reads and rewrites go through the holder that payroll.HeldStates gives for the table, and to the
 * table itself when there is no holder or the holder does not take the row. The table's record
 * buffer carries the row between the steps, so a caller's changes must be in it before the
 * rewrite.
 */
#pragma once
// The held-row reads and rewriteEmployeeRow<T> of EmployeeRows.h.

#include "cordata/Session.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

template <class T, class IsRow>
int readEmployeeRow(PayrollRun& payroll, int key, IsRow isRow)
{
    HeldRows<T>* held = payroll.HeldStates.rowsOf<T>();
    data::Session& session = payroll.run.session;
    if (held != nullptr && held->load(session, isRow))
        return 0;
    const int code = session.access<T>().tryFetch(key);
    // A failed fetch is never handed to the holder; its code goes back to the caller.
    if (code == 0 && held != nullptr)
        held->holdRead(session);
    return code;
}

template <class T>
void holdEmployeeRow(PayrollRun& payroll)
{
    if (HeldRows<T>* held = payroll.HeldStates.rowsOf<T>())
        held->holdRead(payroll.run.session);
}

template <class T>
bool raiseHeldRow(PayrollRun& payroll, std::string_view tag)
{
    HeldRows<T>* held = payroll.HeldStates.rowsOf<T>();
    return held != nullptr && held->raiseFromBuffer(payroll.run.session, std::string(tag));
}

template <class T>
void rewriteEmployeeRow(PayrollRun& payroll, std::string_view what, std::string_view tag)
{
    if (raiseHeldRow<T>(payroll, tag))
        return;
    if (const int code = payroll.run.session.access<T>().tryUpdate()) {
        // With employee text 1204, code 5 and tag PRx, ": PRState Write Error" gives "Emp#1204:
        // PRState Write Error5, PRx".
        logError(payroll.run,
                 "Emp#" + employeeText(payroll) + std::string(what) + std::to_string(code) + ", " + std::string(tag), tag);
    }
}

} // namespace corlane::cormisc::payroll
