/*
 * Works out, by value, what one deposit line becomes when a signed receipt amount joins it; the
 * line passed in is left unchanged.
 */
#include "cormisc/posting/sources/receivables/DepositLineJoin.h"

namespace corlane::cormisc {

DepositLineAmount joinDeposit(const DepositLineAmount& line, const Decimal& deposit)
{
    const Decimal size = deposit.abs();
    const bool sameSide = deposit.isNegative() ? line.side == 'C' : line.side == 'D';
    DepositLineAmount joined = line;
    if (sameSide) {
        joined.amount = line.amount + size;
    } else if (size >= line.amount) {
        // A 'D' line of 40 joined by -100 becomes 60 'C'; joined by -40 it becomes 0 'C'.
        joined.amount = size - line.amount;
        joined.side = line.side == 'C' ? 'D' : 'C';
    } else {
        joined.amount = line.amount - size;
    }
    return joined;
}

} // namespace corlane::cormisc
