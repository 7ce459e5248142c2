#pragma once
// The equipment time of a timesheet line: the use of a unit that the line carries becomes a
// usage entry, either straight in the usage log, marked for the equipment posting at the end
// of the payroll run, or in the equipment batch that the payroll batch names.

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

// Marks the entries that the equipment posting of the same payroll run takes.
inline constexpr unsigned char EquipmentTimeForThisRun = 99;

// Writes the entry of the line in the PRTIMDET buffer (its timesheet in PRTIMHD, its payroll
// batch in PRBATCH, the company in SYSTEMS). Failures are logged; the entry is completed as far
// as it can be, and a failed insert leaves none.
void LogEquipmentTime(PostingRun& run);

} // namespace corlane::cormisc::payroll
