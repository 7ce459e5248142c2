/*
 * Stores and finds typed values through one key, KEY_LINE, made of the three place fields and then
 * the value. Listing reads by the first three components, while a single look-up uses all four.
 * Remembering a value looks it up first and inserts it if it is missing. The functions share the
 * session's one EASYAUTOENTRY buffer, so a call replaces the row that was current there.
 */
#include "cormisc/frame/droplists/AutoFillHistory.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The three components of KEY_LINE that name a field's place; the fourth is the value.
constexpr int PlaceComponents = 3;

void primePlace(data::EASYAUTOENTRY::Record& row, const AutoFillPlace& place)
{
    row.SECTIONNAME = place.section;
    row.CONTROLNAME = place.control;
    row.FILTERSTR = place.filter;
}

} // namespace

std::vector<std::string> rememberedValues(data::Session& session, const AutoFillPlace& place)
{
    std::vector<std::string> values;
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    if (history.tryOpen() != 0)
        return values;
    history.clear();
    primePlace(history.rec(), place);
    // The prefix is taken from the buffer, so the place must be primed before this call.
    if (history.setPrefix(data::EASYAUTOENTRY::KEY_LINE, PlaceComponents) != 0)
        return values;
    // Any code other than 0 ends the loop, and the values read until then are returned.
    while (history.tryNext() == 0)
        values.push_back(history.rec().LINE.str());
    return values;
}

int findRememberedValue(data::Session& session, const AutoFillPlace& place, std::string_view value)
{
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    if (const int code = history.tryOpen(); code != 0)
        return code;
    history.clear();
    primePlace(history.rec(), place);
    history.rec().LINE = value;
    return history.tryFetch(data::EASYAUTOENTRY::KEY_LINE);
}

int rememberValue(data::Session& session, const AutoFillPlace& place, std::string_view value)
{
    const std::string line = clip(value);
    if (line.empty())
        return 0;
    const int found = findRememberedValue(session, place, line);
    // Only a definite "not found" leads to an insert. A value already stored answers 0, and
    // another error goes back to the caller.
    if (found != data::ErrorCode::RecordNotFound)
        return found;
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    // The look-up has used this buffer, so the new row is built from a cleared one.
    history.clear();
    primePlace(history.rec(), place);
    history.rec().LINE = line;
    return history.tryInsert();
}

} // namespace corlane::cormisc
