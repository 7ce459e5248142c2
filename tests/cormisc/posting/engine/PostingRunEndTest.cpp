// How the posting engine leaves the end of a run in the posting module (RunEnd): the run ended
// through RollbackCommit as the user answered, a run that could not take its tables, a type that
// no routine posts and a posting stopped by the data integrity test.

#include "FakeRunEndings.h"
#include "PostingTestCompany.h"
#include "PostingUsers.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Source routines are registered for a posting type, the user's button answers are queued, and a
// PostingEngine then runs over a test company; the outcome is read from posting.module.RunEnd.
// Some routines end through RollbackCommit, some report that they could not start, and some fail
// the test if they are reached at all. Routines, answers and globals have to be in place before
// runEngine(), which builds the engine and runs it at once. TearDown then requires that no queued
// message is left over.
class PostingRunEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        addUser(posting.session(), {"ABC", "Ann", "", "Baker", "Baker, Ann", MayNotFinishWithErrors, "apple"});
        addUser(posting.session(), {"SUP", "Sue", "P", "Pratt", "Pratt, Sue", MayFinishWithErrors, "Secret"});
        // Starting from NotRun means that the end a test reads was set by its run.
        posting.module.RunEnd = PostingRunEnd::NotRun;
    }

    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u) << "messages the run did not show"; }

    data::Globals& globals() { return posting.globals(); }

    // The labels must stand in the order in which the run will show its messages.
    void answer(const std::vector<std::string>& labels)
    {
        for (const std::string& label : labels)
            posting.company.port.answer(label);
    }

    // A new engine is built per call, so one test can run several postings on the same company.
    // RunEnd is not reset here.
    PostingRunEnd runEngine()
    {
        PostingEngine engine(posting.session(), posting.module, routines, endings, dataIntegrityTest);
        engine.run();
        return posting.module.RunEnd;
    }

    PostingCompany posting;
    SourceRoutineTable routines;
    FakeRunEndings endings;
    // It stays empty unless a test assigns it before runEngine().
    DataIntegrityTest dataIntegrityTest;
};

// ---- Runs that end through RollbackCommit ----------------------------------------------------------

struct EndCase {
    const char* name;
    std::uint8_t runState;
    // 1 is a run without errors, 2 a run with one error.
    int errorLines; // LogErrorCount, the header line counted
    std::uint8_t previewMode;
    const char* userId;
    std::vector<std::string> answers; // button labels, in turn
    PostingRunEnd end;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndCase.
void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunEndAfterRollbackCommitTest : public PostingRunEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RunEndAfterRollbackCommitTest, TheRunEndsAsRollbackCommitEndedIt)
{
    const EndCase& c = GetParam();
    globals().USERID = c.userId;
    posting.module.PreviewMode = c.previewMode;
    routines.add(PostType::GeneralLedger, [&c](PostingRun& run, RunControl& control) {
        // RollbackCommit needs an open transaction to end. A failed ASSERT leaves just this
        // lambda, not the test, so the check of RunEnd still follows.
        ASSERT_EQ(run.session.logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
        // The state and the counts are set by hand, so that each row reaches RollbackCommit
        // without posting a line.
        run.runState = c.runState;
        run.LogErrorCount = static_cast<std::uint16_t>(c.errorLines);
        run.SourceName = "Test Journal posting";
        run.SourceCode = "T/J";
        RollbackCommit(run, control.endings());
    });
    answer(c.answers);

    EXPECT_EQ(runEngine(), c.end);
}

// ABC may not finish with errors: with a count of 3 the choice Finish is answered by a message to
// acknowledge, and Undo has to follow. SUP may, but confirms with Yes. The names become part of
// the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ends, RunEndAfterRollbackCommitTest,
    ::testing::Values(EndCase{"Finished", RunState::WentThrough, 1, 0, "ABC", {"Finish"}, PostingRunEnd::Completed},
                      EndCase{"Undone", RunState::WentThrough, 1, 0, "ABC", {"Undo"}, PostingRunEnd::Undone},
                      EndCase{"FinishedWithErrors", RunState::WentThrough, 2, 0, "SUP", {"Finish", "Yes"},
                              PostingRunEnd::Completed},
                      EndCase{"UndoneWithErrors", RunState::WentThrough, 2, 0, "SUP", {"Undo"}, PostingRunEnd::Undone},
                      EndCase{"NotAllowedToFinishWithErrors", RunState::WentThrough, 3, 0, "ABC",
                              {"Finish", "OK", "Undo"}, PostingRunEnd::Undone},
                      EndCase{"NothingToPost", RunState::NothingToPost, 1, 0, "ABC", {"OK"},
                              PostingRunEnd::NothingToPost},
                      EndCase{"Stopped", RunState::Stopped, 2, 0, "ABC", {"OK"}, PostingRunEnd::Halted},
                      EndCase{"TerminatedByTheMissingAccountsTest", RunState::Terminated, 2, 0, "ABC", {},
                              PostingRunEnd::Halted},
                      EndCase{"Preview", RunState::WentThrough, 1, 1, "ABC", {"Undo"}, PostingRunEnd::Previewed},
                      EndCase{"StoppedPreview", RunState::Stopped, 2, 1, "ABC", {"OK"}, PostingRunEnd::Halted}),
    [](const ::testing::TestParamInfo<EndCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Runs that never reach RollbackCommit ---------------------------------------------------------

TEST_F(PostingRunEndTest, ARunThatCannotTakeItsTablesOrEmptyItsLogEndsTablesHeld)
{
    routines.add(PostType::GeneralLedger, [](PostingRun& run, RunControl&) {
        // NoExclusiveAccess opens its message with HaltText, so the text is set first.
        run.HaltText = "Error32, LOGOUT failed:";
        NoExclusiveAccess(run);
    });
    routines.add(PostType::Equipment, [](PostingRun& run, RunControl&) { CvtLogProblem(run, 32); });
    answer({"OK", "OK"});

    EXPECT_EQ(runEngine(), PostingRunEnd::TablesHeld);
    // Without this the second check could pass on the end left by the first run.
    posting.module.RunEnd = PostingRunEnd::NotRun;
    globals().POSTTYPE = PostType::Equipment;
    EXPECT_EQ(runEngine(), PostingRunEnd::TablesHeld);
}

TEST_F(PostingRunEndTest, ARunLogThatTheStorageFailedToStartEndsAsAStartThatFailed)
{
    // The same call with code 32 ends as TablesHeld; 90 is not a table held by others, so the end
    // is Refused.
    routines.add(PostType::Equipment, [](PostingRun& run, RunControl&) { CvtLogProblem(run, 90); });
    globals().POSTTYPE = PostType::Equipment;
    answer({"OK"});

    EXPECT_EQ(runEngine(), PostingRunEnd::Refused);
}

TEST_F(PostingRunEndTest, ATypeThatNoRoutinePostsEndsUnknownType)
{
    routines.add(PostType::GeneralLedger, [](PostingRun&, RunControl&) { FAIL() << "the routine ran"; });
    globals().POSTTYPE = 57;
    answer({"OK"});

    EXPECT_EQ(runEngine(), PostingRunEnd::UnknownType);

    globals().POSTTYPE = PostType::ProgramStarted + PostType::Equipment; // not available
    answer({"OK"});
    EXPECT_EQ(runEngine(), PostingRunEnd::UnknownType);
}

TEST_F(PostingRunEndTest, APostingStoppedByTheDataIntegrityTestEndsRefused)
{
    routines.add(PostType::Equipment, [](PostingRun&, RunControl&) { FAIL() << "the routine ran"; });
    globals().POSTTYPE = PostType::Equipment;
    data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.tryOpen(), 0);
    // The stored row is read into the record first, so that the update changes this one field and
    // keeps the rest.
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().DataIntegrityTests = AllDataIntegrityGroups;
    ASSERT_EQ(systems.tryUpdate(), 0);
    // The posting is stopped by setting CLOSEALL to 9; the routine registered above proves that
    // this happens before any posting starts.
    dataIntegrityTest = [](PostingRun& run) { run.globals().CLOSEALL = 9; };

    EXPECT_EQ(runEngine(), PostingRunEnd::Refused);
}

} // namespace
} // namespace corlane::cormisc::testing
