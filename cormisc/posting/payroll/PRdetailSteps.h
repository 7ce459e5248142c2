#pragma once
// The steps of PRdetail, one file each: a timesheet line from its rows to its distribution, the
// line by its kind, its pass-2 shares of the check, and its state and locality totals.

#include "cormisc/posting/payroll/PRdetail.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

// Line kinds (PRTD:RecordType).
namespace LineKind {
inline constexpr std::uint8_t HourlyPay = 1;
inline constexpr std::uint8_t AmountPay = 2;
inline constexpr std::uint8_t TaxableOtherPay = 3;
inline constexpr std::uint8_t NontaxableOtherPay = 4;
inline constexpr std::uint8_t Deduction = 5;
inline constexpr std::uint8_t Salary = 6;
} // namespace LineKind

// Positions of ExemptFlags.
namespace ExemptPosition {
inline constexpr int Federal = 1;
inline constexpr int State = 2;
inline constexpr int Local = 3;
inline constexpr int Other = 4;
inline constexpr int FUTA = 5;
inline constexpr int SUTA = 6;
inline constexpr int WorkersComp = 7;
inline constexpr int Liability = 8;
inline constexpr int SocialSecurity = 9;
inline constexpr int Medicare = 10;
} // namespace ExemptPosition

bool inPassOne(const PayrollRun& payroll);
bool inPassTwo(const PayrollRun& payroll);

// One line of the timesheet, every step in order. Answers the stop byte.
std::uint8_t computeTimesheetLine(TimesheetComputation& computation);
// Step 9: the line's hours, and its hours at the straight-time rate (none on piecework).
void countLineHours(PayrollRun& payroll);
// The line by its kind; answers false for an amount-pay line, whose work ends there.
bool computeLineKind(TimesheetComputation& computation);
// The line's pass-2 shares of the check: its unemployment, workers' compensation and liability
// bases and add-ons.
void takeShareOfCheck(PayrollRun& payroll);
// The line's state, locality and state-year figures (kinds 1, 3 and 6), with the charges of its
// tax state in pass 2.
void addStateAndLocalityTotals(PayrollRun& payroll);
// Pass 1: the second locality's figures of the line and the employee's rewrite.
void addSecondLocalityTotals(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
