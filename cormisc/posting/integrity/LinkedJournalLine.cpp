/*
 * Finds the newest journal line that points to a record by walking a link key backwards, and
 * leaves that line in the session's GLTRANS buffer for the caller.
 */
#include "cormisc/posting/integrity/LinkedJournalLine.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"

#include <string_view>

namespace corlane::cormisc {

int newestLinkedLine(data::Session& session, int key, JournalLink link, PassedOverLine passOver)
{
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    int code = journal.last(key);
    while (code == data::ErrorCode::Ok) {
        const data::GLTRANS::Record& line = journal.rec();
        // Ids fall as the key is read backwards, so past the first 0 no line can point to a
        // record.
        if (line.*link <= 0)
            return data::ErrorCode::RecordNotAvailable;
        if (passOver == nullptr || !passOver(line))
            return data::ErrorCode::Ok;
        code = journal.tryPrevious();
    }
    return code;
}

bool isInstantCheckLine(const data::GLTRANS::Record& line)
{
    std::string_view description = line.Description.clip();
    const std::size_t first = description.find_first_not_of(' ');
    // A blank description must leave here, because substr throws on npos.
    if (first == std::string_view::npos)
        return false;
    return description.substr(first).starts_with("Instant Check");
}

} // namespace corlane::cormisc
