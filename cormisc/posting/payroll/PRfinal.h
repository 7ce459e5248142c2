#pragma once
// PRfinal: the payroll run's summary journal lines, written once after every check and void of
// the run: the direct deposits that voids took back, the wages payable, federal withholding,
// social security, Medicare and Tier II (employee and employer), the earned income credit taken
// back from the tax deposit, federal unemployment, each state's ten liabilities, each
// locality's withholding, each deduction and match, each fringe. Every line goes through
// GLTaddPR; a total that rounds to 0.00 writes no line; a positive total is a credit, a negative
// one a debit of its absolute value.
//
// With SYS:PayrollLiabilitiesToAP set, the federal, social security, Medicare, Tier II, federal
// unemployment, state and local liabilities are queued in PRcreateAPQue (payee, AP batch, the
// account posted, the description's first 40 characters) for PRcreateAP; an employer accrual
// joins the employee entry just before it when both have one payee and one account. The earned
// income credit transfer lowers the entries it takes back. SYS:EICCarryForward is updated in the
// SYSTEMS buffer (the run writes SYSTEMS back).
//
// The state, locality, deduction and fringe loops ask `cancelled` between two rows; when it
// answers true (the user chose to cancel: run state 4), PRfinal returns without the remaining
// steps. Failures are logged; the answer is always 0.

#include <cstdint>
#include <functional>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Asked between two rows of a loop with the caption of its question; true when the posting is
// to stop there.
using SummaryCancelCheck = std::function<bool(std::string_view caption)>;

std::uint8_t PRfinal(PayrollRun& payroll, const SummaryCancelCheck& cancelled);

} // namespace corlane::cormisc::payroll
