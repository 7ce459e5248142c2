/*
 * Words the description of a move and writes it as one row of the posting log. The caller picks
 * the text function that fits the kind of move and hands its result to WriteMoveLogRecord, which
 * opens the log, numbers a cleared row, fills it and inserts it. The first step that fails ends
 * the work with its code and text.
 */
#include "cormisc/utilities/moves/MoveLogRecord.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "runtime/RuntimeContext.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

std::string movedText(std::int64_t moved, std::string_view what)
{
    return "Moved " + std::to_string(moved) + std::string(what);
}

std::string sideText(std::string_view first, std::string_view second)
{
    return std::string(first) + " " + std::string(second);
}

} // namespace

std::string accountMoveText(std::int64_t moved, std::string_view from, std::string_view to)
{
    return movedText(moved, " transactions from Account ") + std::string(from) + " to Account " + std::string(to) + ".";
}

std::string jobMoveText(std::int64_t moved, std::string_view jobFrom, std::string_view codeFrom,
                        std::string_view jobTo, std::string_view codeTo)
{
    return movedText(moved, " job transactions from ") + sideText(jobFrom, codeFrom) + " to " +
           sideText(jobTo, codeTo) + ".";
}

std::string equipmentMoveText(std::int64_t moved, std::string_view unitFrom, std::string_view categoryFrom,
                              std::string_view unitTo, std::string_view categoryTo)
{
    return movedText(moved, " equipment transactions from ") + sideText(unitFrom, categoryFrom) + " to " +
           sideText(unitTo, categoryTo) + ".";
}

PostingStepResult WriteMoveLogRecord(data::Session& session, std::string_view confirmationNo,
                                     const std::string& description)
{
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (const int code = log.tryOpen())
        return {code, session.errorText() + " Opening PostLog"};
    // The count of stations is only information for the row: when their table does not open it is
    // logged as 0 and the move goes on.
    const std::int64_t online = stations.tryOpen() == 0 ? stations.records() : 0;
    // Clearing comes before the numbering, as a clear afterwards would wipe the number just given
    // to the row.
    log.clear();
    if (const int code = log.tryPrimeAutoInc())
        return {code, session.errorText() + " Numbering PostLog"};
    data::POSTLOG::Record& row = log.rec();
    row.Type = "M";
    row.Error = description;
    row.UserID = session.globals().USERID;
    row.JournalID = 0;
    // The level is taken from the SYSTEMS record as the session holds it; it is not read here, so
    // it must have been loaded before.
    row.VersionNumber = session.rec<data::SYSTEMS>().DATAREVISIONLEVEL;
    // The field is one byte: 300 stations are logged as 255, where a plain cast would give 44.
    row.UsersOnline = static_cast<std::uint8_t>(std::clamp<std::int64_t>(online, 0, 255));
    row.ConfirmationNo = confirmationFileText(confirmationNo);
    row.Date = session.context().today();
    row.Time = session.context().clock();
    row.PostType = MovePostType;
    if (const int code = log.tryInsert())
        return {code, session.errorText() + " Saving PostLog"};
    return {};
}

} // namespace corlane::cormisc
