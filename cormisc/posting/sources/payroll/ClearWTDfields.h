#pragma once
// ClearWTDfields: the week-to-date figures that the payroll run gathers start from 0, one row
// per step, before the run's journal number is taken: the deductions of every employee on the
// employee list (PREMPD), the deduction definitions (PRDED), the union fringes (PRFRINGE), the
// states' and the localities' run totals (PRSTATE, PRLOCAL). Each group has the caption of its
// close question. A row that cannot be written is logged and the reset goes on; nothing else is
// changed (the check figures of the employee, state and locality rows are cleared when each
// check is begun). Once done the progress counter is raised by 3. An employee listed again (once
// per timesheet) whose rows were all reset already takes its step without a second walk. The
// employees' rows are walked for their ids alone and written at 0 a hundred or so at a time,
// each alone when a write of many fails, a refused row logged as its own write logged it; those
// of a cancelled run are written when the reset is let go. The PREMPD buffer is left as a walk
// and write of each row leave it: on the last row walked, whole, at 0.

#include "cormisc/posting/sources/payroll/PayrollPostingWork.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

class PayrollRun;

class ClearWTDfields {
public:
    ClearWTDfields(PayrollRun& payroll, const PayrollPostingWork& work);
    ~ClearWTDfields();
    ClearWTDfields(const ClearWTDfields&) = delete;
    ClearWTDfields& operator=(const ClearWTDfields&) = delete;

    // Resets the next row; false when every group is done.
    bool step();
    // The caption of the close question of the group in hand.
    std::string caption() const;

private:
    enum class Group { EmployeeDeductions, Deductions, Fringes, States, Localities, Done };

    bool stepEmployeeDeductions();
    template <class Table, class Reset>
    bool stepTable(Group next, const Reset& reset, const char* failure);
    void holdEmployeeDeductions(std::uint32_t employee);
    bool heldOf(std::uint32_t employee) const;
    void writeHeldRows();
    void leaveLastRow();

    // An employee whose rows wait in heldRows_: how many, and whether its walk ended.
    struct HeldEmployee {
        std::uint32_t employee = 0;
        std::size_t rows = 0;
        bool walked = false;
    };
    static constexpr std::size_t RowsAWrite = 100;

    PayrollRun& payroll_;
    const PayrollPostingWork& work_;
    Group group_ = Group::EmployeeDeductions;
    std::size_t employeeAt_ = 0;
    std::set<std::uint32_t> employeesReset_; // every deduction row of theirs written at 0
    std::vector<std::int64_t> heldRows_;      // to be written at 0, employee after employee
    std::vector<HeldEmployee> heldEmployees_; // whose rows those are, in the same order
    std::int32_t lastRow_ = 0;                // PRED:RecordID of the last row walked
    bool lastWalkGaveRows_ = false;           // and the last walk gave it
    bool positioned_ = false;
};

} // namespace corlane::cormisc::payroll
