#pragma once
// The seven envelope sizes the envelope form offers, in its order, with the size shown on the
// form, the page printed and the printer's paper number. Measures in thousandths of an inch.

#include <optional>
#include <span>
#include <string_view>

namespace corlane::cormisc {

struct EnvelopeSize {
    std::string_view name;
    int shownWidth;
    int shownHeight;
    int printedWidth;
    int printedHeight;
    int paperNumber;
};

std::span<const EnvelopeSize> envelopeSizes();
// The size of that name (trailing blanks ignored), none for a name outside the seven.
std::optional<EnvelopeSize> findEnvelopeSize(std::string_view name);

} // namespace corlane::cormisc
