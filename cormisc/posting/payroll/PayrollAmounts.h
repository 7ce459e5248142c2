#pragma once
// The number types of the payroll computation's working figures. Every amount, hour count and
// rate is exact: a figure kept with a fixed number of places keeps them (a store rounds half
// away from zero), but is held 31 digits wide, so that a total of a whole run never overflows
// the way a 7.2 or 11.2 figure would; a figure without fixed places is a plain Decimal.

#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"

namespace corlane::cormisc::payroll {

using Cents = FixedDecimal<31, 2>;     // money and hours to the cent
using Exact = FixedDecimal<31, 15>;    // sums and carries kept to the runtime's 15 places
using InHand = FixedDecimal<31, 14>;   // the amount in hand (WorkDecimal)

// Adds `amount` to a fixed-places figure, rounding the sum to the figure's places.
template <int Digits, int Places>
void addTo(FixedDecimal<Digits, Places>& figure, const Decimal& amount)
{
    figure = Decimal(figure) + amount;
}

inline void addTo(Decimal& figure, const Decimal& amount) { figure += amount; }

} // namespace corlane::cormisc::payroll
