#pragma once
// The rows the payroll check reports read of one paycheck: its detail lines and deductions, and
// the employee and deduction definitions they name. A row that is not on file comes back blank
// (or as none), never as the row read before it.

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

std::vector<data::PRDETAIL::Record> checkDetails(data::Session& session, std::uint32_t transId);
std::vector<data::PRTDED::Record> checkDeductions(data::Session& session, std::uint32_t transId);
// The employee, or a blank row when the id is not on file.
data::PREMP::Record payrollEmployee(data::Session& session, std::uint32_t employeeId);
std::optional<data::PRDED::Record> payrollDeduction(data::Session& session, std::uint16_t dedNumber);

} // namespace corlane::cormisc
