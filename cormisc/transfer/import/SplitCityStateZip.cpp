/*
 * Searches a record's address lines in order for the first that holds a state or province code
 * shortly before five digits, and cuts that line into city, state and zip. The matched line is
 * blanked, and what remains fills the two address fields. A first address that only repeats the
 * target name is then dropped and the second moves up. All this happens on copies, so the record
 * stays as it was.
 */
#include "cormisc/transfer/import/SplitCityStateZip.h"

#include "cormisc/transfer/import/ImportColumns.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

constexpr std::array<std::string_view, 65> stateAndProvinceCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC",
    "ND", "OH", "OK", "OR", "PA", "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI",
    "WY", "AB", "BC", "MB", "NB", "NL", "NT", "NS", "NU", "ON", "PE", "QC", "SK", "YT"};

bool iifFiveDigits(const std::u32string& line, std::size_t at)
{
    if (at + 5 > line.size())
        return false;
    for (std::size_t k = at; k < at + 5; ++k)
        if (line[k] < U'0' || line[k] > U'9')
            return false;
    return true;
}

struct CityStateZipMatch {
    bool found = false;
    std::string city, state, zip;
};

// Positions count from 1 as the rule is written: the zip code's first digit at p (4 to n - 4),
// the state code one to three characters before it, at p - 3, p - 4 or p - 5.
CityStateZipMatch matchCityStateZip(const std::string& text)
{
    CityStateZipMatch match;
    // Characters rather than bytes, so that an accented letter counts as one position.
    const std::u32string line = toCharacters(clip(text));
    const int n = static_cast<int>(line.size());
    // In "Springfield, IL 62701" (21 characters) the digits start at p = 17, the last start that
    // leaves room for five, and the code is at s = 14. Five digits with no code before them, such
    // as a street number, are passed over.
    for (int p = 4; p <= n - 4; ++p) {
        if (!iifFiveDigits(line, static_cast<std::size_t>(p - 1)))
            continue;
        for (const int s : {p - 3, p - 4, p - 5}) {
            if (s < 1)
                continue;
            const std::string pair = toUtf8(line.substr(static_cast<std::size_t>(s - 1), 2));
            if (!isStateOrProvinceCode(pair))
                continue;
            match.found = true;
            match.state = pair;
            // Ten characters take in a zip code with its four-digit extension, as in 62701-1234.
            match.zip = clip(toUtf8(line.substr(static_cast<std::size_t>(p - 1), 10)));
            std::string city = clip(left(toUtf8(line.substr(0, static_cast<std::size_t>(s - 1))), s - 1));
            if (!city.empty() && city.back() == ',')
                city.pop_back();
            match.city = clip(sub(city, 1, 30));
            return match;
        }
    }
    return match;
}

} // namespace

bool isStateOrProvinceCode(std::string_view pair)
{
    for (const std::string_view code : stateAndProvinceCodes)
        if (code == pair)
            return true;
    return false;
}

IIFAddress SplitCityStateZip(const IIFRecord& record, std::string_view targetName)
{
    std::array<std::string, 5> lines = {record.ad1, record.ad2, record.ad3, record.ad4, record.ad5};
    IIFAddress address;
    for (std::string& line : lines) {
        if (clip(line).empty())
            continue;
        const CityStateZipMatch match = matchCityStateZip(line);
        if (!match.found)
            continue;
        address.city = match.city;
        address.state = match.state;
        address.zip = match.zip;
        line.clear(); // the matched line is no address line
        break;
    }
    address.address1 = clip(sub(lines[0], 1, 50));
    address.address2 = clip(sub(lines[1], 1, 50));
    // When the second line is empty or was the matched one, the first later line with text takes
    // its place.
    for (std::size_t k = 2; k < lines.size() && address.address2.empty(); ++k)
        address.address2 = clip(sub(lines[k], 1, 50));
    // Both sides are cut to 50 characters, so a longer name still matches.
    if (!address.address1.empty() && address.address1 == clip(sub(targetName, 1, 50))) {
        address.address1 = address.address2;
        address.address2.clear();
    }
    return address;
}

} // namespace corlane::cormisc
