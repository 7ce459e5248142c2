#pragma once
// The payroll transactions not marked paid (PRTR:Paid not 1), in transaction order, with their
// employees' names: the list of "Fix Payroll Transactions that Failed to Create an ACH Entry".

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct UnpaidPayrollTransaction {
    std::uint32_t transId = 0;
    std::uint32_t employeeId = 0;
    std::string employeeName; // blank when the employee is gone
    int payFlag = 0;
    Date periodEnd = 0;
    int fpPaid = 0;
    std::string fpPaidLabel;
    Decimal netPay;
};

std::vector<UnpaidPayrollTransaction> readUnpaidPayrollTransactions(data::Session& session);

// The fiscal periods, latest first, as "number  description" choices.
struct PayrollPeriodChoice {
    int period = 0;
    std::string description;
};
std::vector<PayrollPeriodChoice> fiscalPeriodsLatestFirst(data::Session& session);

} // namespace corlane::cormisc
