#pragma once
// How test failures show the runtime's values: a Decimal as its number ("-12.50") and fixed-width
// text as its clipped characters in quotes, not as the bytes of the objects. Every test file
// that compares such values includes this header (directly or through its suite's helpers), so
// that all of them print alike.

#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <ostream>

namespace corlane {

inline void PrintTo(const Decimal& value, std::ostream* out)
{
    *out << value.toString();
}

inline void PrintTo(const FixedText& value, std::ostream* out)
{
    *out << '"' << value.clip() << '"';
}

// A printer of each template of its own: GoogleTest's catch-all printer would otherwise match
// String<N> and FixedDecimal<D, P> better than the base class or the conversion above.
template <int N>
void PrintTo(const String<N>& value, std::ostream* out)
{
    PrintTo(static_cast<const FixedText&>(value), out);
}

template <int Digits, int Places>
void PrintTo(const FixedDecimal<Digits, Places>& value, std::ostream* out)
{
    PrintTo(value.value(), out);
}

} // namespace corlane
