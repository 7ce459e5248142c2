#pragma once
// What a payroll check run has read already of the checks it paid, handed to the register that
// closes the run so that the register does not read the same rows again: the name of every
// employee it paid, by paycheck the employee withholdings of each detail line, and the paycheck
// rows it paid on its journal as it wrote them. The run changes none of them after; the register
// reads whatever is not here.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

// The employee withholdings of a detail line as the register's columns take them: workers'
// compensation (with the additional), unemployment, liability and disability.
using PayrollLineWithholdings = std::array<Decimal, 4>;

PayrollLineWithholdings payrollLineWithholdings(const data::PRDETAIL::Record& line);

struct PayrollCheckRunEmployee {
    std::string fullName;
    PayrollLineEmployee names;
};

struct PayrollCheckRunRows {
    std::unordered_map<std::uint32_t, PayrollCheckRunEmployee> employees;
    // By paycheck (PRTR:TransID), in the key order of its detail lines.
    std::unordered_map<std::uint32_t, std::vector<PayrollLineWithholdings>> withholdings;
    // The paycheck rows the run paid on its journal (paidJournal, 0 for none), in the order it
    // paid them: every row of the journal, since the run's journal is new.
    std::int64_t paidJournal = 0;
    std::vector<data::PRTRANS::Record> paidChecks;
};

} // namespace corlane::cormisc
