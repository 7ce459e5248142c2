/*
 * Turns an area code into the finished sentence that a tax report prints in its footer. The table
 * holds whole sentences, so a match is returned as it stands and nothing is assembled. The lookup
 * scans from the top and takes the first match; the country is consulted only when no code
 * matches. The table is constant and the answer is a new string, so calls share no changing state.
 */
#include "cormisc/limits/TaxAreaNames.h"

#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

// Both members are views of string literals, so a row owns no text. The array's size is written
// out: a row added without raising 66 does not compile, while a size above the number of rows
// would leave entries with an empty code and an empty sentence, which a blank code would then
// match.
struct TaxArea {
    // Each code stands once in the table, so the order of the rows does not change an answer.
    std::string_view code;
    // Kept whole because the wording is not uniform: some rows lack " only", and "Northwest Terr."
    // is shortened.
    std::string_view line;
};

// In the order the codes are tested. Alaska, Arizona and Arkansas have always been written
// without " only".
constexpr std::array<TaxArea, 66> TaxAreas{{
    {"AL", "Includes Taxes for Alabama only"},
    {"AK", "Includes Taxes for Alaska"},
    {"AZ", "Includes Taxes for Arizona"},
    {"AR", "Includes Taxes for Arkansas"},
    {"CA", "Includes Taxes for California only"},
    {"CO", "Includes Taxes for Colorado only"},
    {"CT", "Includes Taxes for Connecticut only"},
    {"DE", "Includes Taxes for Delaware only"},
    {"DC", "Includes Taxes for District of Columbia only"},
    {"FL", "Includes Taxes for Florida only"},
    {"GA", "Includes Taxes for Georgia only"},
    {"HI", "Includes Taxes for Hawaii only"},
    {"ID", "Includes Taxes for Idaho only"},
    {"IL", "Includes Taxes for Illinois only"},
    {"IN", "Includes Taxes for Indiana only"},
    {"IA", "Includes Taxes for Iowa only"},
    {"KS", "Includes Taxes for Kansas only"},
    {"KY", "Includes Taxes for Kentucky only"},
    {"LA", "Includes Taxes for Louisiana only"},
    {"ME", "Includes Taxes for Maine only"},
    {"MD", "Includes Taxes for Maryland only"},
    {"MA", "Includes Taxes for Massachusetts only"},
    {"MI", "Includes Taxes for Michigan only"},
    {"MN", "Includes Taxes for Minnesota only"},
    {"MS", "Includes Taxes for Mississippi only"},
    {"MO", "Includes Taxes for Missouri only"},
    {"MT", "Includes Taxes for Montana only"},
    {"NE", "Includes Taxes for Nebraska only"},
    {"NV", "Includes Taxes for Nevada only"},
    {"NH", "Includes Taxes for New Hampshire only"},
    {"NJ", "Includes Taxes for New Jersey only"},
    {"NM", "Includes Taxes for New Mexico only"},
    {"NY", "Includes Taxes for New York only"},
    {"NC", "Includes Taxes for North Carolina only"},
    {"ND", "Includes Taxes for North Dakota only"},
    {"OH", "Includes Taxes for Ohio only"},
    {"OK", "Includes Taxes for Oklahoma only"},
    {"OR", "Includes Taxes for Oregon only"},
    {"PA", "Includes Taxes for Pennsylvania only"},
    {"PR", "Includes Taxes for Puerto Rico only"},
    {"RI", "Includes Taxes for Rhode Island only"},
    {"SC", "Includes Taxes for South Carolina only"},
    {"SD", "Includes Taxes for South Dakota only"},
    {"TN", "Includes Taxes for Tennessee only"},
    {"TX", "Includes Taxes for Texas only"},
    {"UT", "Includes Taxes for Utah only"},
    {"VT", "Includes Taxes for Vermont only"},
    {"VA", "Includes Taxes for Virginia only"},
    {"WA", "Includes Taxes for Washington only"},
    {"WV", "Includes Taxes for West Virginia only"},
    {"WI", "Includes Taxes for Wisconsin only"},
    {"WY", "Includes Taxes for Wyoming only"},
    {"OS", "Includes Taxes for Overseas only"},
    {"AB", "Includes Taxes for Alberta only"},
    {"BC", "Includes Taxes for British Columbia only"},
    {"MB", "Includes Taxes for Manitoba only"},
    {"NB", "Includes Taxes for New Brunswick only"},
    {"NL", "Includes Taxes for Newfoundland only"},
    {"NT", "Includes Taxes for Northwest Terr. only"},
    {"NS", "Includes Taxes for Nova Scotia only"},
    {"NU", "Includes Taxes for Nunavut only"},
    {"ON", "Includes Taxes for Ontario only"},
    {"PE", "Includes Taxes for Prince Edward Island only"},
    {"QC", "Includes Taxes for Quebec only"},
    {"SK", "Includes Taxes for Saskatchewan only"},
    {"YT", "Includes Taxes for Yukon only"},
}};

} // namespace

// The code wins over the country: "TX" with "Canada" still answers the Texas line. A blank code
// matches no row, so with "Canada" it answers "All Provinces".
std::string taxAreaFooterLine(std::string_view code, std::string_view country)
{
    // The padded comparison ignores trailing blanks, so "TX" and "TX   " from a wider field find
    // the same row.
    for (const TaxArea& area : TaxAreas)
        if (comparePadded(area.code, code) == 0)
            return std::string(area.line);
    if (comparePadded(country, "Canada") == 0)
        return "Includes Taxes for All Provinces";
    // Also the answer for a blank country or one other than Canada, so the function has a line for
    // whatever it is given.
    return "Includes Taxes for All States";
}

} // namespace corlane::cormisc
