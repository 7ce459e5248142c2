// The posting log's copy of a run: one "P" row per run-log line with the run's stamp, the
// memory line last and in the buffer, the payroll run's two journals, and a failed copy that
// stops before the commit.

#include "RunEndCompany.h"

#include "cormisc/posting/engine/PostingLog.h"

#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class PostingLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.startRunLog();
        logError(*posting.run, "Error! Account 1234 is missing", "GLposting07");
        logWarning(*posting.run, "Period 3 is closed");
        posting.addStation(1, "ABC");
        posting.addStation(2, "XYZ");
        posting.session().rec<data::GLTRANS>().JournalNo = Decimal(11);
        posting.run->HaltText = "General Ledger posting Completed";
        posting.run->MemoryStatus.AvailPhys = 1024ULL * 1048576;               // 1,024.0 MB
        posting.run->MemoryStatus.AvailPageFile = 512ULL * 1048576 + 524288;    // 512.5 MB
        posting.run->MemoryStatus.AvailVirtual = 3ULL * 1024 * 1048576 + 104858; // 3,072.1 MB
    }

    RunEndCompany posting;
};

TEST_F(PostingLogTest, CopiesEveryRunLogLineWithTheRunsStampAndEndsWithTheMemoryLine)
{
    const std::vector<std::string> runLog = posting.runLog();
    ASSERT_EQ(runLog.size(), 3u);

    ASSERT_TRUE(AddPostError(*posting.run));

    const std::vector<data::POSTLOG::Record> rows = posting.postLog();
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> tags{"", "GLposting07", "", ""};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const data::POSTLOG::Record& row = rows[i];
        if (i < runLog.size()) {
            EXPECT_EQ(row.Error.str(), runLog[i]);
        }
        EXPECT_EQ(row.Type.str(), "P");
        EXPECT_EQ(row.UserID.str(), "ABC");
        EXPECT_EQ(row.JournalID, 11);
        EXPECT_EQ(row.VersionNumber, dec("2.00"));
        EXPECT_EQ(row.UsersOnline, 2);
        EXPECT_EQ(row.Date, makeDate(11, 5, 2024));
        EXPECT_EQ(row.Time, makeTime(14, 7, 33));
        EXPECT_EQ(row.ConfirmationNo.str(), RunFiles);
        EXPECT_EQ(row.ErrorCode.str(), tags[i]);
    }
    // LogErrorCount is 2 (the header and one error); the memory line counts one more, and the
    // warning is not added in.
    EXPECT_EQ(rows.back().Error.str(), "0003  General Ledger posting Completed 2:07 PM  11/05/24     "
                                       "Ac: 1,024.0  Pg: 512.5  Vr: 3,072.1");
    EXPECT_EQ(posting.session().rec<data::POSTLOG>().RecordID, rows.back().RecordID);
}

TEST_F(PostingLogTest, StationsGoneWithoutLoggingOffAreNotCountedOnlineAndTheirRowsAreRemoved)
{
    posting.addStation(3, "ABC", 90 * 100);           // this user's program, killed 90 seconds ago
    posting.addStation(4, "DEF", 89 * 100);           // signed within the last 90 seconds
    posting.addStation(5, "GHI", 3 * 60 * 60 * 100);  // hours ago

    ASSERT_TRUE(AddPostError(*posting.run));

    for (const data::POSTLOG::Record& row : posting.postLog())
        EXPECT_EQ(row.UsersOnline, 3);
    EXPECT_EQ(posting.stationIds(), (std::vector<std::int32_t>{1, 2, 4}));
}

TEST_F(PostingLogTest, GivesAPayrollRunsFirstLinesThePayrollJournalAndTheRestTheEquipmentJournal)
{
    posting.session().rec<data::GLTRANS>().JournalNo = Decimal(12); // the equipment journal's last line
    posting.run->EquipmentJournal = 2;
    posting.run->FirstJournalLines = 2;

    ASSERT_TRUE(AddPostError(*posting.run));

    std::vector<std::int32_t> journals;
    for (const data::POSTLOG::Record& row : posting.postLog())
        journals.push_back(row.JournalID);
    EXPECT_EQ(journals, (std::vector<std::int32_t>{11, 11, 12, 12}));
    EXPECT_EQ(posting.run->EquipmentJournal, 0);
}

TEST_F(PostingLogTest, AFailedCopyIsLoggedAndAnsweredSoThatTheRunIsNotCommitted)
{
    // Another session holds the company store: the run's writes are refused.
    std::unique_ptr<data::Session> other = posting.company.newSession();
    ASSERT_EQ(other->logout(5, {&data::POSTLOG::def()}), 0);

    const PostingStepResult copied = AddPostError(*posting.run);

    EXPECT_TRUE(copied.failed());
    EXPECT_NE(copied.text.find("PostLog"), std::string::npos) << copied.text;
    EXPECT_EQ(posting.run->PostLogFailed, 1);
    const std::vector<std::string> runLog = posting.runLog();
    ASSERT_EQ(runLog.size(), 4u);
    EXPECT_EQ(runLog.back().substr(15), "Error Inserting PostLog record, AddPostError02");
    EXPECT_EQ(posting.run->LogErrorCount, 3);
    ASSERT_EQ(other->rollback(), 0);
    EXPECT_TRUE(posting.postLog().empty());
}

} // namespace
} // namespace corlane::cormisc::testing
