#pragma once
// The journal lines under the "Costs by Billing Phase" list: those of the selected code row of
// the job, each with its journal, date, a description naming the employee, vendor or customer
// and the invoice, its quantity, unit and amount (credits negated).

#include "cormisc/overview/jobs/JobBillingPhases.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PhaseTransactionRow {
    std::string journal; // "A/P 1052-3"
    Date date = 0;
    std::string description; // up to 60 characters
    Decimal quantity;        // two places
    std::string unit;
    Decimal amount;
};

// Whether a row of the phase list is a code row (its type blank, its code neither blank nor
// the subtotal's "     Total"): only such a row lists journal lines.
bool isBillingPhaseDetailRow(const BillingPhaseRow& row);

// The job's journal lines of the row's code, in the job key's order. Under the base contract the
// lines of no change order, and those of change orders too with `internalInBase`; under a change
// order, the lines of that change order. A row that is not
// a code row lists nothing. Answers 0 or the error code of the read that failed, `rows` then
// left as it was.
int ShowPhaseTransactions(data::Session& session, std::string_view jobId, const BillingPhaseRow& row,
                          bool internalInBase, std::vector<PhaseTransactionRow>& rows);

// The line's description as the list shows it (see ShowPhaseTransactions).
struct PhaseTransactionNames {
    std::string who;        // "(12) Lopez, Ray", "(310) Prairie Ready Mix" or blank
    std::string invoice;    // "APInv#1052 - ", "AP Invoice - ", "ARInv#1001 - ", "AR Billing - " or blank
    std::string itemName;   // the inventory item's description for an "INV" line, else blank
};
std::string phaseTransactionDescription(std::string_view journalId, std::string_view lineDescription,
                                        const PhaseTransactionNames& names);

// "1 Record", "12 Records".
std::string phaseRecordCountText(std::size_t count);

} // namespace corlane::cormisc
