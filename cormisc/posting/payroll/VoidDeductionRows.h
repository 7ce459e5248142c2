#pragma once
// The deduction definitions (PRDED) whose week-to-date figures the void pass takes back, held
// from their first read until the pass ends. Every deduction row of every reversed paycheck
// lowers the figures of its deduction, and a company has a few deductions, so the same rows
// would be read and rewritten paycheck after paycheck; in the pass nothing else writes them, and
// what else reads them there is the definition (its flags, names and accounts), which the pass
// never changes. Each row is read once, raised in memory in the order the paychecks come, and
// written once by writeAll, with the values a write per deduction row would have left (each
// raise is the same sum on the same running figure, rounded as a write rounds it).
//
// The pass (PRLoopVoids) writes them when it ends; a caller that reverses paychecks on its own
// (PRTransVoid without the pass) writes them when it is done.

#include "cordata/tables/PRDED.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

class VoidDeductionRows {
public:
    // The deduction's week-to-date amount and match raised by `amount` and `match` (the other
    // pay too, on a deduction line of the run), as the posting's write of the deduction's totals
    // raises them; nothing when the deduction is 0 or both figures are. The PRDED buffer is left
    // on the raised row. A definition that cannot be read is logged, and the buffer emptied so
    // that no later step takes another deduction's row for it.
    void raise(PayrollRun& payroll, std::uint16_t number, const Decimal& amount, const Decimal& match);
    // The deduction's definition into the PRDED buffer, as the table's current row: the held row
    // when the deduction is held, else the row read (then held). The read's error code (0 when
    // read or held).
    int load(data::Session& session, std::uint16_t number);
    // Every held row written over its stored row, then let go; a row that cannot be read again
    // or written is logged.
    void writeAll(PostingRun& run);
    bool empty() const { return rows_.empty(); }

private:
    data::PRDED::Record* row(data::Session& session, std::uint16_t number, int& code);

    HeldRows<data::PRDED> rows_{data::PRDED::KeyDedNumber}; // in the order first read
};

} // namespace corlane::cormisc::payroll
