#pragma once
// What a payroll check run has read already of the checks it paid, handed to the register that
// closes the run so that the register does not read the same rows again: the name of every
// employee it paid, by paycheck the employee withholdings of each detail line, and the paycheck
// rows it paid on its journal as it wrote them (in the fields the register reads). The run changes
// none of them after; the register reads whatever is not here.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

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

// The fields of a paycheck row (PRTRANS) the register reads, as the row holds them.
struct PayrollRegisterPaycheck {
    std::uint32_t TransID = 0;
    std::uint32_t EmployeeID = 0;
    String<15> CHECKNO;
    Date CHECKDATE = 0;
    std::uint8_t DirectDeposit = 0;
    String<12> CheckingAccount;
    Decimal REGHOURS, OVTHOURS, PREMIUMHOURS;
    Decimal GROSSPAY, NONTAXPAY, FEDWAGES;
    Decimal FEDERAL, SSWITHHELD, MCWITHHELD, T2WITHHELD, State, Local;
    Decimal NETPAY;
};

PayrollRegisterPaycheck payrollRegisterPaycheckOf(const data::PRTRANS::Record& row);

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
    std::vector<PayrollRegisterPaycheck> paidChecks;
};

} // namespace corlane::cormisc
