#pragma once
// The frame's own words for a report that printed nothing, under "Nothing to Print...": by the
// number of rows of the report's primary table, "The primary file has no records!" (0), "Your
// Limits have excluded the one record!" (1), "... both records!" (2) or "... all n records!".

#include <cstdint>
#include <string>

namespace corlane::cormisc {

inline constexpr const char* NothingToPrintCaption = "Nothing to Print...";

inline std::string primaryFileNote(std::int64_t rows)
{
    if (rows == 0)
        return "The primary file has no records!";
    if (rows == 1)
        return "Your Limits have excluded the one record!";
    if (rows == 2)
        return "Your Limits have excluded both records!";
    return "Your Limits have excluded all " + std::to_string(rows) + " records!";
}

} // namespace corlane::cormisc
