#pragma once
// The employee's deduction rows (PREMPD) in priority order as a deduction pass last read them,
// kept while the table has had no write and no transaction has been rolled back: the pre-tax
// pass reads them and the post-tax pass after the withholding, which writes none of them, lists
// the same rows.

#include "cordata/tables/PREMPD.h"
#include "cormisc/payroll/TableWrites.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc::payroll {

struct EmployeeDeductionsKept {
    bool known = false;
    std::int32_t employee = 0;
    TableWriteMark stand; // the deduction rows' table's when the rows were read
    std::vector<data::PREMPD::Record> rows;
};

} // namespace corlane::cormisc::payroll
