#pragma once
// The employee's deduction rows (PREMPD) in priority order as a deduction pass last read them,
// kept while the table has had no write and no transaction has been rolled back: the pre-tax
// pass reads them and the post-tax pass after the withholding, which writes none of them, lists
// the same rows.

#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <map>
#include <vector>

namespace corlane::cormisc::payroll {

struct EmployeeDeductionsKept {
    bool known = false;
    std::int32_t employee = 0;
    TableWriteMark stand; // the deduction rows' table's when the rows were read
    std::vector<data::PREMPD::Record> rows;
    TableWriteCounter writes{data::PREMPD::def()}; // finds the deduction rows' table's mark
};

// The employee's prior-year rows (PRPRIORD) of the payroll year by deduction number, as the
// deduction passes last read or added them, kept on the same terms: the post-tax pass reads the
// rows the pre-tax pass read or added. An insert of the passes keeps the others, as it is the only
// write since they were read.
struct PriorDeductionsKept {
    using Row = KeptRow<data::PRPRIORD>;
    bool known = false;
    std::int32_t employee = 0;
    std::int16_t year = 0;
    TableWriteMark stand; // the prior-year rows' table's when the rows were read
    std::map<std::uint16_t, Row> rows;
    TableWriteCounter writes{data::PRPRIORD::def()}; // finds the prior-year rows' table's mark
};

} // namespace corlane::cormisc::payroll
