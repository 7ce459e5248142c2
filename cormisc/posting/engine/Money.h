#pragma once
// The steps that posting amounts are rounded to.

#include "runtime/Decimal.h"

namespace corlane::cormisc {

inline const Decimal Cent = Decimal::fromScaled(1, 2);
inline const Decimal HalfCent = Decimal::fromScaled(5, 3);

} // namespace corlane::cormisc
