#pragma once
// The employer accrual lines of a payroll posting, written once after every check of the run:
// the accrual queues that the pay computation filled become summary lines of the "P/R"
// journal, one per kind and department for amounts on accounts and one per kind and job for
// amounts charged to jobs (or one per department or job for all kinds together, when their
// settings are equal), with the job cost charges and their burden.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Writes the lines of OfficeAccrualsQue (left as it is) and of the seven field queues (emptied).
// The GLTRANS buffer holds the run's journal number and the last record id and line number
// written; the lines follow them. Failures are logged and the run goes on; answers 0.
std::uint8_t Accruals(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
