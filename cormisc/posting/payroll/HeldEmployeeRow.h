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
#include <functional>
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

    // Set by the caller before the last timesheet of a pass when its own write of the employee
    // row follows (writeCarried) with nothing reading the stored row in between: write() then
    // writes the state and year rows as always and leaves the noted row for that write.
    bool carryToNextWrite = false;
    // The caller's write of the buffer (`attempt`, answering its error code), which carries the
    // noted row left for it while that is still the buffer's row and nothing has written the
    // table since. When that one write is refused, the two writes are made one after the other
    // as before: the noted row (its failure logged as write() logs it), then `attempt` again.
    // Answers the code of the caller's write, which logs its own failure.
    //
    // With `carryOnAs`, the caller's write is carried on in turn: when it would carry the noted
    // row, the buffer (as the write would leave it) becomes the noted row, left for the next
    // write of the row in the same way, and the answer is 0. The caller says so only when that
    // next write, or writeCarriedAlone, follows with nothing reading the stored row in between.
    // A refused write of what waits is made again write by write, each logged as its own write
    // logged it: the lines' rows as write() logs them, a carried-on write as "PREmp Write
    // Error", the code, ", " and `carryOnAs`.
    int writeCarried(PayrollRun& payroll, const std::function<int()>& attempt, std::string_view carryOnAs = {});
    // The noted row left for a write that did not come (the run stopped first), written alone.
    void writeCarriedAlone(PayrollRun& payroll);

private:
    struct Noted;
    struct Write;
    void writeRows(PayrollRun& payroll, bool carry);
    void writeNoted(PayrollRun& payroll);
    int noteRefusal(int code);
    std::unique_ptr<Noted> noted_;
    enum class RunWrites { None, Written, Refused }; // the run's writes of the row so far
    RunWrites writes_ = RunWrites::None;
};

} // namespace corlane::cormisc::payroll
