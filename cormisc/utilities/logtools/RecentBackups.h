#pragma once
// The program information's recent backups: the backup rows of the posting log from the last
// thirty days, newest first (within a day the latest time first), each with its user, its date
// and time and the folder it went to.

#include "runtime/Dates.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct RecentBackup {
    std::string user;   // "(DEM) Demo User", cut to 30; a user no longer known: the bare id
    Date date = 0;
    Time time = 0;
    std::string folder; // the row's text after its first "to "
};

std::vector<RecentBackup> recentBackups(data::Session& session);

} // namespace corlane::cormisc
