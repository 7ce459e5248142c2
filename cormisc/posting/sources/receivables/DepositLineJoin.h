#pragma once
// A receipt joining the deposit line of its cash account and deposit reference: the line keeps a
// positive amount on its side ('D' money in, 'C' money out). A deposit on the line's own side
// adds to it; one on the other side takes from it, and turns the line to the other side when it
// is as large as the line or larger.

#include "runtime/Decimal.h"

namespace corlane::cormisc {

struct DepositLineAmount {
    Decimal amount; // never negative
    char side = 'D';
};

DepositLineAmount joinDeposit(const DepositLineAmount& line, const Decimal& deposit);

} // namespace corlane::cormisc
