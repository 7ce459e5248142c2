// How the one-job overview finds its job: by the id in JOBFIELD (fetched, made the chain's root,
// JOBFIELD cleared, GLOBALREPORTLIMIT 0), by the buffer, or by the picker when the buffer is
// blank; an id that names no job is told and opens nothing.

#include "cormisc/overview/jobs/JobOverviewEntry.h"

#include "JobOverviewCompany.h"
#include "cordata/Globals.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::JobOverviewCompany;

// The job is found by its id alone here, since the buffer is emptied first. Besides the record,
// the call must leave the session ready: JOBFIELD blank, the report limit at 0 and the thread's
// request set to ChangeRecord.
TEST(JobOverviewEntry, AJobIdInJobFieldIsFetchedAndMakesTheOverviewTheRoot)
{
    JobOverviewCompany company;
    company.job("100000");
    data::Session& session = company.session();
    // add() leaves the row it inserted in the table's buffer, so without this clear the test could
    // pass by way of the buffer and say nothing about JOBFIELD.
    session.access<data::JCHEADER>().clear(); // the buffer holds no job
    session.globals().JOBFIELD = "2701";
    // A value other than 0, so that the reset to 0 checked below can be seen.
    session.globals().GLOBALREPORTLIMIT = 7777;
    data::JCHEADER::Record job;
    bool root = false;
    bool picked = false;
    // The picker stub notes its call and returns true in one expression, so a needless question
    // shows up in picked even though the overview would still open.
    ASSERT_TRUE(takeOverviewJob(session, job, root, [&] { return picked = true; }));
    EXPECT_TRUE(root);
    EXPECT_FALSE(picked);
    EXPECT_EQ(job.JobName.str(), "Harbor View Clinic");
    EXPECT_EQ(session.globals().JOBFIELD.str(), "");
    EXPECT_EQ(session.globals().GLOBALREPORTLIMIT, 0);
    EXPECT_EQ(session.thread().GLOBALREQUEST, data::ChangeRecord);
}

// The id 9999 has no row, although job 2701 is on file and still in the buffer. The call must
// neither fall back on that buffer nor open the overview, and it still clears JOBFIELD.
TEST(JobOverviewEntry, AnIdThatNamesNoJobIsToldAndOpensNothing)
{
    JobOverviewCompany company;
    company.job("100000");
    data::Session& session = company.session();
    session.globals().JOBFIELD = "9999";
    // The message has to be announced before the call that shows it; remaining() at 0 afterwards
    // proves that it was shown.
    company.company.port.expect("Job 9999 is not on file.", 1);
    data::JCHEADER::Record job;
    bool root = false;
    // This picker would agree to any question, so a false result shows that a failed id does not
    // lead on to the picker.
    EXPECT_FALSE(takeOverviewJob(session, job, root, [] { return true; }));
    EXPECT_EQ(session.globals().JOBFIELD.str(), "");
    EXPECT_EQ(company.company.port.remaining(), 0U);
}

// One start without an id in JOBFIELD: what the buffer holds, what the picker would answer, and
// whether the overview then opens and the picker is asked.
struct BufferCase {
    const char* name;
    bool jobInBuffer;
    bool pickerChooses;
    bool opens;
    bool asksPicker;
};

class JobOverviewEntryBuffer : public ::testing::TestWithParam<BufferCase> {};

TEST_P(JobOverviewEntryBuffer, TakesTheBufferOrAsksThePicker)
{
    const BufferCase& c = GetParam();
    JobOverviewCompany company;
    const data::JCHEADER::Record stored = company.job("100000");
    data::Session& session = company.session();
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    // job() has just left 2701 in the buffer; it is emptied so that the case alone decides whether
    // a job is there.
    jobs.clear();
    if (c.jobInBuffer)
        jobs.rec() = stored;
    session.globals().GLOBALREPORTLIMIT = 7777;
    bool asked = false;
    data::JCHEADER::Record job;
    // Starts as true so that the check below proves the call sets it to false when no id was
    // given.
    bool root = true;
    // The picker hands over its choice through the JCHEADER buffer and returns only whether one
    // was made, so the job must be read from the buffer after the picker returns.
    const bool opens = takeOverviewJob(session, job, root, [&] {
        asked = true;
        if (c.pickerChooses)
            jobs.rec() = stored;
        return c.pickerChooses;
    });
    EXPECT_EQ(opens, c.opens);
    EXPECT_EQ(asked, c.asksPicker);
    EXPECT_FALSE(root);
    EXPECT_EQ(session.globals().GLOBALREPORTLIMIT, 7777); // left as the caller set it
    if (opens) {
        EXPECT_EQ(job.JobID.str(), "2701");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JobOverviewEntryBuffer,
                         ::testing::Values(BufferCase{"JobInTheBuffer", true, false, true, false},
                                           BufferCase{"PickedFromTheList", false, true, true, true},
                                           BufferCase{"NothingPicked", false, false, false, true}),
                         testing::CaseName());

} // namespace
} // namespace corlane::cormisc
