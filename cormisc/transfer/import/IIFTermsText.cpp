/*
 * Takes payment terms apart by position: the due part starts at "NET" in any letter case, and the
 * discount part is built around "%". Days or a rate that do not parse as a number become zero
 * instead of an error.
 */
#include "cormisc/transfer/import/IIFTerms.h"

#include "runtime/Strings.h"

#include <optional>

namespace corlane::cormisc {

namespace {

// A number of up to two characters ("30", "3 "); text that is no number gives 0.
std::uint8_t iifTermsDays(std::string_view text)
{
    const std::optional<Decimal> value = Decimal::parse(clip(text));
    if (!value || value->isNegative() || value->toInt() > 255)
        return 0;
    return static_cast<std::uint8_t>(value->toInt());
}

// A rate is rounded to two decimals and has to fit five digits in all; an overflow gives zero, as
// other bad text does.
Decimal iifTermsRate(std::string_view text)
{
    try {
        const std::optional<Decimal> value = Decimal::parse(clip(left(text, static_cast<int>(text.size()))));
        if (!value || !value->roundedTo(2).fits(5, 2))
            return Decimal();
        return value->roundedTo(2);
    } catch (const DecimalOverflow&) {
        return Decimal();
    }
}

} // namespace

IIFTerms parseIIFTerms(std::string_view text)
{
    IIFTerms terms;
    std::string written = clip(text);
    if (written.empty())
        return terms;
    if (upper(written) == "DUE ON RECEIPT") {
        terms.dueTerms = written;
        terms.dueType = "N";
        return terms;
    }
    // "2% 10 Net 30" has NET at 7: the due terms are "Net 30" with 30 days from position 11, the
    // text is cut to "2% 10", and the "%" at 2 then gives rate 2 and 10 days.
    const int p = instring("NET", upper(written));
    if (p > 0) {
        terms.dueTerms = clip(sub(written, p, 6));
        terms.dueType = "N";
        terms.dueDays = iifTermsDays(sub(written, p + 4, 2));
        const std::size_t first = written.find_first_not_of(' ');
        if (first != std::string::npos && written[first] != 'N' && written[first] != 'n')
            written = clip(left(sub(written, 1, p - 1), p - 1));
    }
    const int q = instring("%", written);
    if (q > 0) {
        terms.discountTerms = written;
        terms.discountType = "N";
        terms.discountRate = iifTermsRate(sub(written, 1, q - 1));
        terms.discountDays = iifTermsDays(sub(written, q + 2, 2));
    }
    return terms;
}

} // namespace corlane::cormisc
