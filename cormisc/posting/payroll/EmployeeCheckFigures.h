#pragma once
// The per-check figures of the employee row that every check of the employee starts from 0.

#include "cordata/tables/PREMP.h"

namespace corlane::cormisc::payroll {

// The check's gross, federal exempt deductions, regular, overtime and premium hours and its six
// exempt wages (SS, MC, FUTA, SUTA, WC, liability) set to 0.
void resetEmployeeCheckFigures(data::PREMP::Record& employee);

} // namespace corlane::cormisc::payroll
