/*
 * Keeps the fixed table of envelope sizes and looks entries up by name. The table has static
 * storage, so the span and the names inside returned copies stay valid.
 */
#include "cormisc/envelopes/EnvelopeSizes.h"

#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

// "Personal" is shown 6.5 inches wide and printed 6.25 inches wide; both stand.
constexpr std::array<EnvelopeSize, 7> EnvelopeSizeTable{{
    {"Personal", 6500, 3562, 6250, 3562, 38},
    {"Monarch", 7500, 3875, 7500, 3875, 37},
    {"#9", 8875, 3875, 8875, 3875, 19},
    {"#10", 9500, 4125, 9500, 4125, 20},
    {"#11", 10375, 4500, 10375, 4500, 21},
    {"#12", 11000, 4750, 11000, 4750, 22},
    {"#14", 11500, 5000, 11500, 5000, 23},
}};

} // namespace

std::span<const EnvelopeSize> envelopeSizes()
{
    return EnvelopeSizeTable;
}

// Matching is exact and case-sensitive after clipping: "#10  " finds 9500 x 4125 with paper number
// 20.
std::optional<EnvelopeSize> findEnvelopeSize(std::string_view name)
{
    const std::string wanted = clip(name);
    for (const EnvelopeSize& size : EnvelopeSizeTable)
        if (size.name == wanted)
            return size;
    return std::nullopt;
}

} // namespace corlane::cormisc
