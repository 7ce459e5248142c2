#pragma once
// The employee row (PREMP) as the lines of a timesheet leave it, held in memory and written once.
//
// Every line of a timesheet adds its figures to the employee row and rewrote it, in both passes:
// fifteen to thirty writes of one row per check, of which only the last one stays. The lines now
// note the buffer as the row they would have written; the row is written when the computation is
// done with the timesheet, or, when the caller has said that more timesheets of the same
// employee follow in the same pass, when it is done with the last of them. In between, the next
// timesheet's read of the employee takes the noted row, as the store would have given it.
//
// A note takes the buffer as a write would leave it (decimals rounded to their places), so the
// figures the next lines add to are the ones they added to before. A write of the table by
// anything else after a note wrote the buffer, and so the noted figures with it: the note is
// then let go.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

class HeldEmployeeRow {
public:
    HeldEmployeeRow();
    ~HeldEmployeeRow();
    HeldEmployeeRow(const HeldEmployeeRow&) = delete;
    HeldEmployeeRow& operator=(const HeldEmployeeRow&) = delete;

    // The PREMP buffer as it stands is the row a line would have written; `tag` names the line's
    // step in the message of a failed write.
    void note(PayrollRun& payroll, std::string_view tag);
    // Gives the buffer the noted row of `employee` and answers true, when one waits that nothing
    // has written over since; answers false otherwise.
    bool restore(PayrollRun& payroll, std::uint32_t employee);
    // Writes the noted row, if one waits; the buffer keeps its values. The employee's year row
    // that the same lines hold (PayrollRun::StoredPrior) is written with it, and before both the
    // state rows kept for a next timesheet (HeldStateRows), when no timesheet holds them.
    void write(PayrollRun& payroll);

    // Set by the caller before a timesheet is computed: more timesheets of the same employee
    // follow in this pass, so the noted row may wait for them. The timesheet computation clears
    // it when it is done.
    bool moreTimesheetsFollow = false;
    // True when what the timesheet's lines leave may wait for the employee's next timesheet:
    // more follow and the run is still in one of its passes (not cancelled or stopped).
    bool nextTimesheetWaits(const PayrollRun& payroll) const;

private:
    struct Noted;
    std::unique_ptr<Noted> noted_;
};

} // namespace corlane::cormisc::payroll
