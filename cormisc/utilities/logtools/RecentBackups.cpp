/*
 * Walks the posting log's rows of type "B", copies those new enough, then looks up each row's user
 * and folder and sorts the result newest first.
 */
#include "cormisc/utilities/logtools/RecentBackups.h"

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

std::string recentBackupUser(data::Session& session, const std::string& userId)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    users.clear();
    users.rec().UserID = userId;
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0)
        return userId;
    return sub("(" + userId + ") " + clip(users.rec().FullName.str()), 1, 30);
}

} // namespace

std::vector<RecentBackup> recentBackups(data::Session& session)
{
    // The day thirty days back still counts: with today as day 80000, a row of day 79970 is kept
    // and one of 79969 is not.
    const Date earliest = session.context().today() - 30;
    std::vector<RecentBackup> found;
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    log.clear();
    log.rec().Type = "B";
    log.setPrefix(data::POSTLOG::KeyType, 1);
    std::vector<data::POSTLOG::Record> rows;
    while (log.tryNext() == 0)
        if (log.rec().Date >= earliest)
            rows.push_back(log.rec());
    for (const data::POSTLOG::Record& row : rows) {
        const std::string text = row.Error.str();
        // The position plus 3 skips "to ": in "Backup to /save" the word starts at 8, so the
        // folder is taken from 11.
        const int to = instring("to", text);
        RecentBackup backup{recentBackupUser(session, clip(row.UserID.str())), row.Date, row.Time,
                            clip(sub(text, to + 3, 210))};
        found.push_back(std::move(backup));
    }
    // Rows of equal date and time keep the log's order.
    std::stable_sort(found.begin(), found.end(), [](const RecentBackup& a, const RecentBackup& b) {
        return a.date != b.date ? a.date > b.date : a.time > b.time;
    });
    return found;
}

} // namespace corlane::cormisc
