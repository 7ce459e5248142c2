// The recent backups of the program information: thirty days back, newest first, the user by
// name or, when the user is gone, by the bare id.

#include "cormisc/utilities/logtools/LogToolsCompany.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/logtools/RecentBackups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recent_backups_test {

// Gives the list rows in mixed order and compares the whole result as text, so order, selection,
// user and folder are all settled by one comparison.
TEST(RecentBackupsTest, ThirtyDaysBackNewestFirstWithTheUserByName)
{
    LogToolsCompany company;
    company.changeUser([](data::USERFILE::Record& user) { user.FullName = "Dana Emery"; });
    // The thirty days are counted back from the company's own day, which has to be this one: a
    // day's difference would drop the row at 30 or let in the one at 31.
    const Date today = makeDate(6, 3, 2027);
    struct Row {
        const char* type;
        Date date;
        Time time;
        const char* user;
        const char* text;
    };
    // Day 30 is still in and day 31 is out. The two backups of today are ordered by their time,
    // and the restore is left out although it is the newest.
    const std::vector<Row> rows{
        {"B", today - 30, makeTime(9, 0, 0), "DEM", "Compressed Data File Backup #001 to /mnt/a"},
        {"B", today - 31, makeTime(9, 0, 0), "DEM", "Compressed Data File Backup #000 to /mnt/old"},
        {"B", today, makeTime(8, 0, 0), "OLD", "Uncompressed Data File Backup #002 to /mnt/b"},
        {"B", today, makeTime(17, 30, 0), "DEM", "Compressed Data File Backup #003 to /mnt/c"},
        {"R", today, makeTime(18, 0, 0), "DEM", "Restore of Data File Backup #003 from /mnt/c"},
    };
    for (const Row& row : rows)
        company.add<data::POSTLOG>([&](data::POSTLOG::Record& log) {
            log.Type = row.type;
            log.Date = row.date;
            log.Time = row.time;
            log.UserID = row.user;
            log.Error = row.text;
        });
    std::vector<std::string> listed;
    // Each backup becomes its distance in days, its user and its folder, which is what follows
    // "to" in the log text: "-30" stands for the oldest one kept.
    for (const RecentBackup& backup : recentBackups(company.session()))
        listed.push_back(std::to_string(backup.date - today) + " " + backup.user + " " + backup.folder);
    EXPECT_EQ(listed, (std::vector<std::string>{"0 (DEM) Dana Emery /mnt/c", "0 OLD /mnt/b", "-30 (DEM) Dana Emery /mnt/a"}));
}

} // namespace recent_backups_test
} // namespace corlane::cormisc::testing
