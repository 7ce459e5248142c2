// The job-cost primitives: the job check, the job's totals, the burden of a line by its mode,
// and the burden and contra lines after the run's last line.

#include "PostingTestCompany.h"
#include "TestJournalPosting.h"

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Checks the job-cost primitives, above all the path of a burden. Burden takes the line, the cost
// row in the JCCOST buffer and the run's base cost and units, and queues a contra and, depending
// on the mode, a cost entry. AddBurden and AddBurdenContra write the queues as ledger lines, the
// first also charging the target cost line and its job. Setup targets must be in place before
// PrepareBurden, and the cost row must be read before Burden.
const std::string LaborLine = jobCostRecordId("100", "01-100", "L", "A");
const std::string OverheadLine = jobCostRecordId("100", "01-900", "B", "OH");

class PostingJobCostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        // Labor carries 25 percent of cost plus 2.50 per unit, equipment 10 percent and no unit
        // rate. The overhead line has no rates but has account 7000, to which burden charged to it
        // is posted.
        posting.addCostLine("100", "01-100", "L", "A", "25", "2.50");
        posting.addCostLine("100", "01-900", "B", "OH", "0", "0", "7000");
        posting.addCostLine("100", "02-100", "E", "A", "10", "0");
        data::SYSTEMS::Record& setup = posting.session().rec<data::SYSTEMS>();
        // Slots follow the order L, M, S, E, G, so 0 is labor and 3 is equipment, while
        // BurdenTypeIndex counts the same types from 1.
        setup.BurdenTargets[0] = "6000";
        setup.BurdenContraAccounts[0] = "6100";
        setup.BurdenTargets[3] = "Distribute";
        setup.BurdenContraAccounts[3] = "6100";
        run = posting.newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
        ASSERT_EQ(StartTestJournal(*run), 0);
        PrimeGLTrans(*run);
    }

    data::GLTRANS::Record& line() { return posting.session().rec<data::GLTRANS>(); }

    // The line of `job` and `type` with its cost row in the JCCOST buffer, burdened.
    void burdenLine(const char* job, const char* type, const std::string& costLine, double cost, double units)
    {
        line().JobID = job;
        line().CostType = type;
        // Called for its side effect: the row it reads stays in the JCCOST buffer, where Burden
        // finds the rates.
        posting.costLine(costLine);
        run->BurdenBaseCost = cost;
        run->BurdenBaseUnits = units;
        Burden(*run);
    }

    std::string lastLogLine() { return posting.runLog().back(); }

    PostingCompany posting;
    std::unique_ptr<PostingRun> run;
};

// Widths are 10 for the job, 10 for the cost code, 1 for the type and 3 for the group, 24 in all.
// The trailing blanks belong to the key.
TEST(JobCostRecordId, PadsEachPartToItsWidth)
{
    EXPECT_EQ(jobCostRecordId("100", "01-100", "L", "A"), "100       01-100    L" "A  ");
    EXPECT_EQ(jobCostRecordId("100", "01-100", "L", "A").size(), 24u);
}

// Job 150 sorts before an existing job and 999 after the last one, and of these two only 999 gets
// an error text in front of the message.
TEST_F(PostingJobCostTest, CheckJobLogsAClosedOrMissingJob)
{
    struct Case {
        const char* job;
        std::string logged; // empty: nothing
    };
    const std::vector<Case> cases{
        {"100", ""},
        {"200", "Error:  Posting a Transaction to a Closed Job! JOB: 200 Labor Account"},
        {"150", "JCHeader Read Error, CheckJob - JOB: 150 Labor Account"},
        {"999", "Record Not Available JCHeader Read Error, CheckJob - JOB: 999 Labor Account"},
    };
    for (const Case& c : cases) {
        // Messages of earlier cases stay in the log, so silence is judged by its size. For a
        // logged case the first 15 characters are cut: four digits, a blank, the time and two
        // blanks.
        const std::size_t before = posting.runLog().size();
        line().JobID = c.job;
        run->AccountLabel = "Labor Account";
        CheckJob(*run);
        if (c.logged.empty())
            EXPECT_EQ(posting.runLog().size(), before) << c.job;
        else
            EXPECT_EQ(lastLogLine().substr(15), c.logged) << c.job;
        EXPECT_TRUE(run->AccountLabel.empty());
    }
}

// The cost type picks one job figure, given here as a member pointer; an unknown type such as X
// still raises the total. Labor is left to the next test because it raises hours too.
TEST_F(PostingJobCostTest, TheJobTotalsTakeTheCostByItsType)
{
    struct Case {
        const char* type;
        Decimal data::JCHEADER::Record::*raised; // nullptr: the total only
    };
    const std::vector<Case> cases{
        {"M", &data::JCHEADER::Record::MaterialCostToDate},   {"S", &data::JCHEADER::Record::SubcontractCostToDate},
        {"E", &data::JCHEADER::Record::EquipmentCostToDate},  {"G", &data::JCHEADER::Record::GeneralCostToDate},
        {"B", &data::JCHEADER::Record::BurdenCostToDate},     {"X", nullptr},
    };
    for (const Case& c : cases) {
        PostingCompany company;
        company.setUp();
        auto costRun = company.newRun();
        company.addCostLine("100", "03-000", c.type, "");
        company.costLine(jobCostRecordId("100", "03-000", c.type, ""));
        costRun->JobCostAmount = dec("50.00");

        FillJCHeaderTotals(*costRun);

        const data::JCHEADER::Record job = company.job("100");
        EXPECT_EQ(job.TotalCostToDate, dec("50.00")) << c.type;
        // All six figures are compared, so a cost also booked to a second one fails. For X the
        // pointer is null, matches no field, and all six must be zero.
        for (Decimal data::JCHEADER::Record::*field :
             {&data::JCHEADER::Record::LaborCostToDate, &data::JCHEADER::Record::MaterialCostToDate,
              &data::JCHEADER::Record::SubcontractCostToDate, &data::JCHEADER::Record::EquipmentCostToDate,
              &data::JCHEADER::Record::GeneralCostToDate, &data::JCHEADER::Record::BurdenCostToDate})
            EXPECT_EQ(job.*field, field == c.raised ? dec("50.00") : Decimal(0)) << c.type;
        EXPECT_EQ(costRun->JobCostAmount, Decimal(0));
    }
}

TEST_F(PostingJobCostTest, LaborRaisesTheHoursAndLaborFiguresToo)
{
    posting.costLine(LaborLine);
    run->JobCostAmount = dec("1000.00");
    run->LineHours = 8;
    // The three parts add up to the line: 6 + 1.5 + 0.5 = 8 hours and 700 + 200 + 100 = 1000.00.
    // Places count from 0 here but the job's fields from 1, so place 1 lands in LaborHours2 and
    // place 2 in LaborAmount3.
    run->LineLaborHours = {6, 1.5, 0.5};
    run->LineLaborAmount = {dec("700.00"), dec("200.00"), dec("100.00")};

    FillJCHeaderTotals(*run);

    const data::JCHEADER::Record job = posting.job("100");
    EXPECT_EQ(job.LaborCostToDate, dec("1000.00"));
    EXPECT_EQ(job.TotalManHours, dec("8.00"));
    EXPECT_EQ(job.LaborHours2, dec("1.50"));
    EXPECT_EQ(job.LaborAmount3, dec("100.00"));
    EXPECT_EQ(run->LineHours, 0);
    EXPECT_EQ(run->LineLaborHours[0], 0);
    EXPECT_EQ(run->LineLaborAmount[1], Decimal(0));
}

// Job 300 has a cost line but no header. Going on after the failed read could charge the 10.00 to
// whichever job the buffer still held.
TEST_F(PostingJobCostTest, AMissingJobIsLoggedAndNoOtherJobIsTouched)
{
    posting.addCostLine("300", "01-100", "L", "A");
    posting.job("100"); // the buffer stands on another job's row
    posting.costLine(jobCostRecordId("300", "01-100", "L", "A"));
    run->JobCostAmount = dec("10.00");

    FillJCHeaderTotals(*run);

    EXPECT_EQ(lastLogLine(), "0002 14:07:33  JCHeader Read Error35, FillJCHeaderTotals01 Job:300");
    EXPECT_EQ(posting.job("100").TotalCostToDate, Decimal(0));
    EXPECT_EQ(posting.job("200").TotalCostToDate, Decimal(0));
}

TEST_F(PostingJobCostTest, BurdenIsAPercentOfTheCostPlusARatePerUnit)
{
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);

    ASSERT_EQ(run->BurdenCostQue.size(), 1u);
    // 1000.00 at 25 percent is 250.00, and 8 units at 2.50 add 20.00.
    EXPECT_EQ(run->BurdenCostQue[0].Amount, dec("270.00"));
    EXPECT_EQ(run->BurdenCostQue[0].Account, "6000");
    EXPECT_EQ(run->BurdenCostQue[0].Type, 1);
    ASSERT_EQ(run->BurdenContraQue.size(), 1u);
    EXPECT_EQ(run->BurdenContraQue[0].Amount, dec("270.00"));
    EXPECT_EQ(run->BurdenContraQue[0].Account, "6100");
    // Five type letters, then a mode for each. Labor's is G; the equipment place still reads 0
    // although setup gives it a target, and no equipment line has been burdened at this point.
    EXPECT_EQ(run->BurdenModes, "LMSEGG0000");
}

// An account number gives mode G, a cost code with type and group gives J, and the word Distribute
// gives D. G and J queue a cost entry, with the job kept just for J; D queues none. The contra is
// queued in all three.
TEST_F(PostingJobCostTest, TheTargetDecidesTheMode)
{
    struct Case {
        const char* target;
        const char* modes;
        const char* queuedAccount;  // mode G
        const char* queuedTarget;   // mode J
    };
    const std::vector<Case> cases{
        {"6000", "LMSEGG0000", "6000", ""},
        {"01-900BOH", "LMSEGJ0000", "", "01-900BOH"},
        {"Distribute", "LMSEGD0000", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        posting.session().rec<data::SYSTEMS>().BurdenTargets[0] = c.target;
        run->BurdenCostQue.clear();
        run->BurdenContraQue.clear();
        PrepareBurden(*run, true);
        burdenLine("100", "L", LaborLine, 1000.00, 8);
        EXPECT_EQ(run->BurdenModes, c.modes) << c.target;
        if (c.queuedAccount == nullptr) {
            EXPECT_TRUE(run->BurdenCostQue.empty()) << c.target;
        } else {
            ASSERT_EQ(run->BurdenCostQue.size(), 1u) << c.target;
            EXPECT_EQ(run->BurdenCostQue[0].Account, c.queuedAccount);
            EXPECT_EQ(run->BurdenCostQue[0].CodeTypeGroup, c.queuedTarget);
            EXPECT_EQ(run->BurdenCostQue[0].JobID, std::string(c.queuedTarget).empty() ? "" : "100");
        }
        EXPECT_EQ(run->BurdenContraQue.size(), 1u) << c.target;
    }
}

// The burden goes onto the cost line being burdened, so the burdened cost is 1000 + 270 = 1270.
// The target changes after a first PrepareBurden, and the second call has to take up the new one.
TEST_F(PostingJobCostTest, DistributeModeBurdensTheCostLineItself)
{
    PrepareBurden(*run, true);
    posting.session().rec<data::SYSTEMS>().BurdenTargets[0] = "Distribute";
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);

    EXPECT_EQ(posting.session().rec<data::JCCOST>().BurdenToDate, dec("270.00"));
    EXPECT_DOUBLE_EQ(run->BurdenedCost, 1270.00);
}

// Burden must not attract burden of its own, so type B gets index 0 and queues nothing. Equipment
// is the fourth type, and 500.00 at 10 percent gives 50.00.
TEST_F(PostingJobCostTest, OnlyTheFiveBurdenTypesCarryBurden)
{
    PrepareBurden(*run, true);
    burdenLine("100", "B", OverheadLine, 500.00, 0);
    EXPECT_EQ(run->BurdenTypeIndex, 0);
    EXPECT_TRUE(run->BurdenContraQue.empty());

    burdenLine("100", "E", jobCostRecordId("100", "02-100", "E", "A"), 500.00, 0);
    EXPECT_EQ(run->BurdenTypeIndex, 4);
    EXPECT_EQ(run->BurdenContraQue.at(0).Amount, dec("50.00"));
}

// The second line adds 25 percent of 100.00 to the 270.00 already queued, making 295.00; without
// merging there would be two entries in each queue.
TEST_F(PostingJobCostTest, LinesOfOneJobTypeAndTargetShareOneEntry)
{
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);
    burdenLine("100", "L", LaborLine, 100.00, 0);
    ASSERT_EQ(run->BurdenCostQue.size(), 1u);
    EXPECT_EQ(run->BurdenCostQue[0].Amount, dec("295.00"));
    ASSERT_EQ(run->BurdenContraQue.size(), 1u);
    EXPECT_EQ(run->BurdenContraQue[0].Amount, dec("295.00"));
}

TEST_F(PostingJobCostTest, ABurdenOnAMissingJobIsLogged)
{
    PrepareBurden(*run, true);
    // Set by hand, without reading a cost row, because the missing job header has to end the call
    // before anything is queued.
    line().JobID = "999";
    line().CostType = "L";
    Burden(*run);
    EXPECT_EQ(lastLogLine(), "0002 14:07:33  JCHeader Read Error35, Burden01");
    EXPECT_TRUE(run->BurdenContraQue.empty());
}

TEST_F(PostingJobCostTest, JobBurdenChargesTheTargetCostLineAndItsJob)
{
    posting.session().rec<data::SYSTEMS>().BurdenTargets[0] = "01-900BOH";
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);

    AddBurden(*run);
    AddBurdenContra(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 2u);
    // In mode J the account comes from the target cost line, not from setup. The target's parts
    // are split over CostCode, CostType and GroupCode, and SubsidiaryCode holds the full padded
    // key.
    EXPECT_EQ(lines[0].AccountNumber, "7000");
    EXPECT_EQ(lines[0].Description, "Labor Burden");
    EXPECT_EQ(lines[0].CreditDebit, "D");
    EXPECT_EQ(lines[0].Amount, dec("270.00"));
    EXPECT_EQ(lines[0].JobID, "100");
    EXPECT_EQ(lines[0].CostCode, "01-900");
    EXPECT_EQ(lines[0].CostType, "B");
    EXPECT_EQ(lines[0].GroupCode, "OH");
    EXPECT_EQ(lines[0].CodeTypeGroup, "01-900BOH");
    EXPECT_EQ(lines[0].SubsidiaryCode, OverheadLine);
    EXPECT_EQ(lines[0].SubsidiaryID, "J");
    EXPECT_EQ(lines[0].FiscalPeriod, Decimal(3));
    EXPECT_EQ(lines[0].RecordID, 1);
    EXPECT_EQ(lines[1].AccountNumber, "6100");
    EXPECT_EQ(lines[1].Description, "Labor Burden Contra");
    EXPECT_EQ(lines[1].CreditDebit, "C");
    EXPECT_EQ(lines[1].Amount, dec("270.00"));
    EXPECT_EQ(lines[1].RecordID, 2);

    const data::JCCOST::Record overhead = posting.costLine(OverheadLine);
    EXPECT_EQ(overhead.CostThisPosting, dec("270.00"));
    EXPECT_EQ(overhead.CostToDate, dec("270.00"));
    const data::JCHEADER::Record job = posting.job("100");
    EXPECT_EQ(job.TotalCostToDate, dec("270.00"));
    EXPECT_EQ(job.BurdenCostToDate, dec("270.00"));
    EXPECT_EQ(posting.balance("7000", 3).Balance, dec("270.00"));
    EXPECT_EQ(posting.balance("6100", 3).Balance, dec("-270.00"));
    // Burden and contra of one run: the difference returns to where it was.
    EXPECT_EQ(run->OutOfBalance, Decimal(0));
    // Writing empties both queues, so a later call does not post the same burden twice.
    EXPECT_TRUE(run->BurdenCostQue.empty());
    EXPECT_TRUE(run->BurdenContraQue.empty());
}

TEST_F(PostingJobCostTest, AccountBurdenPostsToTheTargetAccount)
{
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);
    AddBurden(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].AccountNumber, "6000");
    EXPECT_EQ(lines[0].SubsidiaryID, "N");
    EXPECT_TRUE(lines[0].JobID.empty());
    // Only the burden has been written here, so the difference stands at 270.00 until a contra
    // takes it back.
    EXPECT_EQ(run->OutOfBalance, dec("270.00"));
}

// The amount still posts when the target cost line is not found: the read error is logged, the
// account falls back to 9999 with a second message, and the line carries no subsidiary code.
TEST_F(PostingJobCostTest, AMissingTargetCostLineTurnsTheBurdenIntoAMissingAccountsLine)
{
    posting.session().rec<data::SYSTEMS>().BurdenTargets[0] = "09-999BOH";
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);
    AddBurden(*run);

    const std::vector<std::string> log = posting.runLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "0002 14:07:33  JCCost Read Error35, AddBurden02 - Subsidiary Code: " +
                          clip(jobCostRecordId("100", "09-999", "B", "OH")));
    EXPECT_EQ(log[2], "0003 14:07:33  Error! Missing JCCost Record -  Used: 9999.");
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].AccountNumber, MissingAccount);
    EXPECT_EQ(lines[0].SubsidiaryID, "N");
    EXPECT_TRUE(lines[0].SubsidiaryCode.empty());
}

// -400.00 at 25 percent is -100.00. The amount is written positive and the sides swap, so the pair
// still cancels.
TEST_F(PostingJobCostTest, ACreditBurdenPostsOnTheCreditSideAndItsContraOnTheDebitSide)
{
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, -400.00, 0);
    AddBurden(*run);
    AddBurdenContra(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].CreditDebit, "C");
    EXPECT_EQ(lines[0].Amount, dec("100.00"));
    EXPECT_EQ(lines[1].CreditDebit, "D");
    EXPECT_EQ(lines[1].Amount, dec("100.00"));
    EXPECT_EQ(run->OutOfBalance, Decimal(0));
}

// 0.004 rounds to 0.00, and such a line is left out. The entries go straight into the queues, so
// no job or cost row is needed.
TEST_F(PostingJobCostTest, ABurdenUnderHalfACentWritesNoLine)
{
    run->BurdenCostQue.push_back(BurdenCostEntry{"6000", "", "", dec("0.004"), "", 1});
    run->BurdenContraQue.push_back(BurdenContraEntry{"6100", 1, "", dec("0.004")});
    AddBurden(*run);
    AddBurdenContra(*run);
    EXPECT_TRUE(posting.journalLines().empty());
}

// Had the refused line counted, the account and the difference would show 270.00 with no line
// behind it.
TEST_F(PostingJobCostTest, AFailedBurdenLineIsLoggedAndCountsNowhere)
{
    posting.addHistoryLine(1, 7, "1000", "D", "1.00");
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);
    line().RecordID = 0; // the burden line takes id 1, which is taken

    AddBurden(*run);

    EXPECT_EQ(lastLogLine(), "0002 14:07:33  GLTrans Write Error40, AddBurden04");
    EXPECT_EQ(posting.balance("6000", 3).Balance, Decimal(0));
    EXPECT_EQ(run->OutOfBalance, Decimal(0));
}

// The ledger line has to succeed before the cost line and the job are charged. In the other order
// the job would carry 270.00 that the ledger does not.
TEST_F(PostingJobCostTest, AJobBurdenLineThatCannotBeWrittenChargesNeitherTheCostLineNorTheJob)
{
    posting.session().rec<data::SYSTEMS>().BurdenTargets[0] = "01-900BOH";
    posting.addHistoryLine(1, 7, "1000", "D", "1.00");
    PrepareBurden(*run, true);
    burdenLine("100", "L", LaborLine, 1000.00, 8);
    line().RecordID = 0; // the burden line takes id 1, which is taken
    // Read after Burden and before AddBurden, so the comparison shows the effect of AddBurden
    // alone.
    const data::JCHEADER::Record jobBefore = posting.job("100");

    AddBurden(*run);

    EXPECT_EQ(lastLogLine(), "0002 14:07:33  GLTrans Write Error40, AddBurden04");
    const data::JCCOST::Record overhead = posting.costLine(OverheadLine);
    EXPECT_EQ(overhead.CostThisPosting, Decimal(0));
    EXPECT_EQ(overhead.CostToDate, Decimal(0));
    const data::JCHEADER::Record job = posting.job("100");
    EXPECT_EQ(job.TotalCostToDate, jobBefore.TotalCostToDate);
    EXPECT_EQ(job.BurdenCostToDate, jobBefore.BurdenCostToDate);
    EXPECT_EQ(posting.balance("7000", 3).Balance, Decimal(0));
    EXPECT_EQ(run->OutOfBalance, Decimal(0));
}

} // namespace
} // namespace corlane::cormisc::testing
