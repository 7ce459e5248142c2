/*
 * Recognises a missing fiscal period label and builds one from the period number.
 */
#include "cormisc/posting/sources/course/PeriodLabel.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

bool periodLabelMissing(std::string_view label)
{
    // The explicit length 2 keeps the NUL in the searched set.
    return label.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

std::string periodNumberLabel(std::int32_t period)
{
    return right(std::to_string(period), 5);
}

} // namespace corlane::cormisc
