// A run of reads on a company in SQLite files: its reads see the company as of one moment,
// while another program's commit shows at the first read after the run; a write made during the
// run, or a transaction begun in it, is committed as it would be outside a run, for the other
// program to see at once; a walk goes on over a write made in its middle.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

#include <memory>

namespace corlane::data::testing::read_run_test {
namespace {

// One program's view of the company: its own Company, connections and session.
struct Station {
    explicit Station(const CompanyFolders& folders)
    {
        std::string errorText;
        code = Company::open(folders, company, errorText);
        if (code == 0)
            session = std::make_unique<Session>(*company, globals, context, errors);
    }
    Table<GLTRANS>& gl() { return session->access<GLTRANS>(); }

    int add(int id)
    {
        gl().clear();
        gl().rec().RecordID = id;
        gl().rec().Amount = *Decimal::parse("1.00");
        return gl().tryInsert();
    }
    bool has(int id)
    {
        gl().clear();
        gl().rec().RecordID = id;
        return gl().tryFetch(GLTRANS::KeyRecordID) == 0;
    }

    int code = 0;
    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    Globals globals;
    RecordingErrorHandler errors;
    std::unique_ptr<Company> company;
    std::unique_ptr<Session> session;
};

class ReadRunTest : public ::testing::Test {
protected:
    ReadRunTest()
    {
        folders_ = {root_.path() / "data", root_.path() / "control", root_.path() / "user"};
        std::filesystem::create_directories(folders_.data);
        std::filesystem::create_directories(folders_.control);
        reader_ = std::make_unique<Station>(folders_);
        other_ = std::make_unique<Station>(folders_);
    }
    void SetUp() override
    {
        ASSERT_EQ(reader_->code, 0);
        ASSERT_EQ(other_->code, 0);
        ASSERT_EQ(reader_->gl().open(), 0);
        ASSERT_EQ(other_->gl().open(), 0);
        ASSERT_EQ(reader_->add(1), 0);
    }

    testsupport::TempFolder root_;
    CompanyFolders folders_;
    std::unique_ptr<Station> reader_;
    std::unique_ptr<Station> other_;
};

TEST_F(ReadRunTest, ItsReadsSeeOneMomentAndTheFirstReadAfterItSeesTheRest)
{
    {
        const ReadRun run(*reader_->session);
        EXPECT_TRUE(reader_->has(1));
        ASSERT_EQ(other_->add(2), 0);
        EXPECT_FALSE(reader_->has(2)) << "the run reads the company as it was at its first read";
    }
    EXPECT_TRUE(reader_->has(2));
}

TEST_F(ReadRunTest, AWriteInTheRunIsCommittedAtOnceAndTheReadsAfterItAreFresh)
{
    const ReadRun run(*reader_->session);
    EXPECT_TRUE(reader_->has(1));
    ASSERT_EQ(reader_->add(3), 0);
    EXPECT_TRUE(other_->has(3)) << "the write did not wait for the run to end";
    ASSERT_EQ(other_->add(4), 0);
    EXPECT_TRUE(reader_->has(4)) << "the write ended the old snapshot";
    EXPECT_TRUE(other_->has(1));
}

TEST_F(ReadRunTest, ATransactionBegunInTheRunCommitsOrRollsBackAsAlways)
{
    const ReadRun run(*reader_->session);
    EXPECT_TRUE(reader_->has(1));
    ASSERT_EQ(reader_->session->logout(1, {&GLTRANS::def()}), 0);
    ASSERT_EQ(reader_->add(5), 0);
    ASSERT_EQ(reader_->session->commit(), 0);
    EXPECT_TRUE(other_->has(5));

    ASSERT_EQ(reader_->session->logout(1, {&GLTRANS::def()}), 0);
    ASSERT_EQ(reader_->add(6), 0);
    ASSERT_EQ(reader_->session->rollback(), 0);
    EXPECT_FALSE(reader_->has(6));
    EXPECT_FALSE(other_->has(6));
    EXPECT_EQ(other_->session->logout(1, {&GLTRANS::def()}), 0) << "the run keeps no lock the other needs to write";
    EXPECT_EQ(other_->session->rollback(), 0);
}

TEST_F(ReadRunTest, AWalkGoesOnOverAWriteMadeInItsMiddle)
{
    for (int id = 2; id <= 5; ++id)
        ASSERT_EQ(reader_->add(id), 0);
    const ReadRun run(*reader_->session);
    ASSERT_EQ(reader_->gl().setFirst(GLTRANS::KeyRecordID), 0);
    std::vector<int> walked;
    while (reader_->gl().tryNext() == 0) {
        walked.push_back(static_cast<int>(reader_->gl().rec().RecordID));
        if (walked.size() == 2) {
            reader_->gl().rec().Amount = *Decimal::parse("2.00");
            ASSERT_EQ(reader_->gl().tryUpdate(), 0);
        }
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(other_->has(2));
    EXPECT_EQ(other_->gl().rec().Amount, *Decimal::parse("2.00"));
}

} // namespace
} // namespace corlane::data::testing::read_run_test
