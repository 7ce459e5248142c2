#pragma once
// The run of RecalcAR (exported RECALCAR, the window "Recalculate A/R Balances"): makes the stored
// receivables figures agree with their detail, in one transaction over ARCUST, ARINV, ARINVREC
// and ARRETREC: each customer's balance and last payment as the receivables library computes
// them (CALCARVALUES), the retention links whose billing is a regular invoice, each invoice's
// retention billings applied, its reconciled amounts and pay status, and the discount-only
// receipt links that a receipt carries twice. It ends telling how many customers changed.

#include "cormisc/utilities/UtilityProgress.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcARQuestion =
    "This process will recalculate Current Balance,|Date of Last Payment, and Amount of Last Payment |values for "
    "all selected customers. Are you sure |you wish to perform this procedure at this time?";

// CALCARVALUES of the receivables library: "balance,?,?,lastPaymentDay,lastPaymentAmount".
using CustomerValues = std::function<std::string(std::uint32_t customer, std::uint16_t mode)>;

// The end message for `changed` customers.
std::string recalcAREndText(int changed);

class RecalcARRun {
public:
    RecalcARRun(data::Session& session, CustomerValues values) : session_(session), values_(std::move(values)) {}

    // Answers false when nothing was changed (the tables could not be had, the commit failed).
    bool run();
    UtilityProgress& progress() { return progress_; }
    int changedCustomers() const { return changed_; }

private:
    data::Session& session_;
    CustomerValues values_;
    UtilityProgress progress_;
    int changed_ = 0;
};

} // namespace corlane::cormisc
