/*
 * Flags the employee of the PRTIMHD row in the buffer, which must be loaded before the call.
 */
#include "cormisc/posting/payroll/AddToEmpQue.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

void AddToEmpQue(PayrollRun& payroll)
{
    const auto employee = static_cast<std::int32_t>(payroll.run.session.rec<data::PRTIMHD>().EmployeeID);
    // A hit leaves the stored entry in the buffer, so put changes the flag and keeps its other
    // fields.
    if (payroll.EmpQueIndex.find(payroll.EmpQue, employee) == 0) {
        payroll.EmpQue.buffer.QTYPICALTAXABLE = 1;
        payroll.EmpQue.put();
        return;
    }
    payroll.EmpQue.buffer = EmployeeEntry{};
    payroll.EmpQue.buffer.QEMPID = employee;
    payroll.EmpQue.buffer.QTYPICALTAXABLE = 1;
    payroll.EmpQue.add();
}

} // namespace corlane::cormisc::payroll
