// A backup taken while another station posts: the snapshot reads the company as it stood before
// the station's transaction, never half a posting, and a backup after the station committed holds
// the whole posting.

#include "BackupCompany.h"

#include "cordata/Transaction.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/RestoreRun.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::backup {
namespace {

using testing::orderedDump;
using testing::withoutLog;

// Another station's half-done posting: two balancing lines written in its open transaction.
void writeTwoLines(data::Session& station, int firstId)
{
    data::Table<data::GLTRANS>& lines = station.access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    for (int i = 0; i < 2; ++i) {
        lines.clear();
        lines.rec().RecordID = firstId + i;
        lines.rec().AccountNumber = i == 0 ? "1000" : "4000";
        lines.rec().JournalID = "G/J";
        lines.rec().CreditDebit = i == 0 ? "D" : "C";
        lines.rec().Amount = Decimal(125);
        lines.rec().Description = "posted by the other station";
        ASSERT_EQ(lines.insert(), 0);
    }
}

TEST(BackupWhilePosting, TheSnapshotHoldsTheCompanyWithoutTheOtherStationsOpenTransaction)
{
    testing::BackupCompany company;
    data::Session& session = company.session();
    const auto before = withoutLog(orderedDump(session));

    BackupRequest request;
    request.destination = company.destination();
    request.maxBackups = 3;
    request.compressed = true;
    company.company.port.expect("Backup Complete", 1);
    BackupRun run(session, request);
    ASSERT_TRUE(run.start());
    // The backup information and the log row of the backup, which the generation holds.
    for (int step = 0; step < 2; ++step)
        ASSERT_TRUE(run.step()) << run.failure();

    std::unique_ptr<data::Company> other;
    std::string errorText;
    ASSERT_EQ(data::Company::open(company.company.folders(), other, errorText), 0) << errorText;
    {
        data::Session station(*other, company.company.globals, company.company.context, company.company.errors);
        ASSERT_EQ(station.logout(1, {&data::GLTRANS::def()}), 0) << station.errorText();
        writeTwoLines(station, 900001);
        // The snapshots and their check, while the station's posting is open.
        for (int step = 0; step < 2; ++step)
            ASSERT_TRUE(run.step()) << run.failure();
        ASSERT_EQ(station.commit(), 0);
    }
    while (run.step()) {
    }
    ASSERT_EQ(run.outcome(), BackupOutcome::Complete) << run.failure();
    other.reset();
    const auto posted = withoutLog(orderedDump(session));
    ASSERT_NE(posted, before);

    company.company.port.expect("Restore Complete", 1);
    RestoreRequest restore;
    restore.source = company.destination();
    restore.generation = "001";
    EXPECT_EQ(RestoreRun(session, restore).runToEnd(), RestoreOutcome::Restored);
    EXPECT_EQ(withoutLog(orderedDump(session)), before) << "no line of the open posting is in the generation";
}

} // namespace
} // namespace corlane::cormisc::backup
