/*
 * Reads an order text into sort terms and compares two field values the way such a term asks. The
 * direction is only recorded in the term: the comparison always answers in ascending order, and
 * the caller turns it round.
 */
#include "framework/QueueSortOrder.h"

#include "runtime/Strings.h"

namespace corlane::fw {

std::string withoutBlanks(std::string_view text)
{
    return clip(left(text, static_cast<int>(text.size())));
}

std::vector<QueueSortTerm> queueSortTerms(std::string_view orderText)
{
    std::vector<QueueSortTerm> terms;
    std::size_t start = 0;
    // The start moves one past each comma, so it passes the size only after the last term, and an
    // empty text ends after one blank term.
    while (start <= orderText.size()) {
        const std::size_t comma = orderText.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? orderText.size() : comma;
        std::string term = withoutBlanks(orderText.substr(start, end - start));
        start = end + 1;
        if (term.empty())
            continue;
        QueueSortTerm read;
        if (term.front() == '+' || term.front() == '-') {
            read.descending = term.front() == '-';
            term = withoutBlanks(std::string_view(term).substr(1));
        }
        if (upper(term).rfind("UPPER(", 0) == 0 && term.back() == ')') {
            read.upperCased = true;
            // Drops the 6 characters of "UPPER(" and the closing bracket: "UPPER(TQ:Name)" has 14,
            // so 7 remain, "TQ:Name". The sign must be gone by now for the prefix to match.
            term = withoutBlanks(std::string_view(term).substr(6, term.size() - 7));
        }
        read.field = term;
        if (!read.field.empty())
            terms.push_back(std::move(read));
    }
    return terms;
}

int compareSortValues(const data::FieldValue& a, const data::FieldValue& b, bool upperCased)
{
    const bool aText = std::holds_alternative<std::string>(a);
    const bool bText = std::holds_alternative<std::string>(b);
    // One text value is enough to compare both as text.
    if (aText || bText) {
        std::string left = clip(data::toText(a));
        std::string right = clip(data::toText(b));
        if (upperCased) {
            left = upper(left);
            right = upper(right);
        }
        return left.compare(right) < 0 ? -1 : (left == right ? 0 : 1);
    }
    const Decimal left = data::toDecimal(a);
    const Decimal right = data::toDecimal(b);
    return left < right ? -1 : (right < left ? 1 : 0);
}

} // namespace corlane::fw
