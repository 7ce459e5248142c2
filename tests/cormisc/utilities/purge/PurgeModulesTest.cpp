// The activity log purge and the removal of a re-used job's detail, each in the purge frame, and
// "Proceed With Purge" from the checks to the reset of the settings.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PRLIMITS.h"
#include "cormisc/utilities/purge/PurgeActivityLog.h"
#include "cormisc/utilities/purge/PurgeHistory.h"
#include "cormisc/utilities/purge/PurgeJobCosts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_modules_test {

// Progress and counters are local and dropped on return, so a test can judge a run only by its
// outcome, the tables and the messages. Answers to the questions asked during the run must be
// queued before the call.
PurgeOutcome runModule(PurgeCompany& company, PurgeModule& module, const PurgeSettings& settings)
{
    UtilityProgress progress;
    PurgeCounters counters;
    return runPurgeModule(company.session(), settings, module, progress, counters);
}

// setStored() puts the walk back at the start in stored order, so the function can be called again
// after a purge on the same table object.
std::vector<Date> activityDates(PurgeCompany& company)
{
    std::vector<Date> dates;
    data::Table<data::USERLOG>& log = company.session().access<data::USERLOG>();
    log.setStored();
    while (log.tryNext() == 0)
        dates.push_back(log.rec().Date);
    return dates;
}

// Each line's job as it stands: "id job subsidiary".
std::vector<std::string> jobDetail(PurgeCompany& company)
{
    // A line whose job was removed reads "30  N 0.0000", with two spaces because the job is blank,
    // while an untouched line of J100 reads "31 J100 J 1.2345".
    std::vector<std::string> lines;
    data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
    journal.clear();
    // Walking by the RecordID key gives the lines in ascending id, so the expected lists can be
    // written in that order. The floor of 30 keeps the result to the lines numbered from there on,
    // which is where addJobLines starts.
    journal.setFirst(data::GLTRANS::KeyRecordID);
    while (journal.tryNext() == 0)
        if (journal.rec().RecordID >= 30)
            lines.push_back(std::to_string(journal.rec().RecordID) + " " + std::string(journal.rec().JobID.clip()) +
                            " " + std::string(journal.rec().SubsidiaryID.clip()) + " " +
                            journal.rec().SubsidiaryQuantity.toString(4));
    return lines;
}

void addJobLines(PurgeCompany& company)
{
    company.addLine({30, "2000", 2, "1.00", "D", 1, "", "J100", 5});
    company.addLine({31, "2000", 4, "1.00", "D", 1, "", "J100", 5});
    company.addLine({32, "2000", 2, "1.00", "D", 1, "", "J150", 5});
    company.addLine({33, "2000", 2, "1.00", "D", 1, "", "J200", 5});
}

// The one entry expected to stay is dated 02/01/27, the day after the cut-off, so a comparison
// that reached a single day too far would empty the log and fail here.
TEST(PurgeActivityLogTest, EntriesDatedOnTheCutoffGoAndLaterOnesStay)
{
    PurgeCompany company;
    PurgeSettings settings;
    settings.dateTo = makeDate(1, 31, 2027);
    PurgeActivityLog module;
    company.messages().expect("Activity Log Detail Purge has been completed.", "&OK");
    EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Committed);
    EXPECT_EQ(activityDates(company), (std::vector<Date>{makeDate(2, 1, 2027)}));
    EXPECT_EQ(company.auditTexts(),
              (std::vector<std::string>{"G: Purged Activity Log Entries for dates through 01/31/27."}));
}

// Each half builds its own company, so the failed delete cannot be helped or hidden by what the
// undone run did.
TEST(PurgeActivityLogTest, UndoAndAFailedDeleteKeepEveryEntryAndWriteNoAuditRow)
{
    PurgeSettings settings;
    settings.dateTo = makeDate(1, 31, 2027);
    {
        PurgeCompany company;
        const auto before = company.state();
        PurgeActivityLog module;
        company.messages().expect("Activity Log Detail Purge has been completed.", "&Undo");
        EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Undone);
        EXPECT_EQ(company.state(), before);
    }
    {
        PurgeCompany company;
        const auto before = company.state();
        PurgeActivityLog module;
        // Only the message of the failing step is queued: the run breaks off while deleting and is
        // not expected to get to the completion question.
        company.messages().expect(" Deleting UserLog", "&OK");
        // The fault is armed after the snapshot and disarmed before the state is read again, so
        // only the purge itself meets it. It is set through free functions and not on the company,
        // so it has to be disarmed before another test runs.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "USERLOG", {}, 2});
        EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Failed);
        data::disarmFault();
        EXPECT_EQ(company.state(), before);
    }
}

// Of the two J100 lines only 30 is cleared, to a blank job, "N" and a zero quantity; 31 lies past
// period 3, and 32 and 33 belong to other jobs. The journal lines themselves stay.
TEST(PurgeJobCostsTest, ASingleJobLosesItsDetailUpToTheCutoffAndTheAuditNamesIt)
{
    PurgeCompany company;
    addJobLines(company);
    PurgeSettings settings;
    settings.fpTo = 3;
    settings.jobLimitType = "S";
    settings.purgeJobID = "J100";
    PurgeJobCosts module;
    company.messages().expect("Job Cost Removal has been completed.", "&OK");
    EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Committed);
    EXPECT_EQ(jobDetail(company), (std::vector<std::string>{"30  N 0.0000", "31 J100 J 1.2345", "32 J150 J 1.2345",
                                                            "33 J200 J 1.2345"}));
    EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{"G: Purged Job Cost Detail for job (J100)Harbor Street "
                                                              "Garage, through fiscal period (3)FEB27,"}));
}

TEST(PurgeJobCostsTest, AListSkipsTheJobsBetweenItsJobsAndIsUsedOnceByACommittedPurge)
{
    PurgeCompany company;
    addJobLines(company);
    company.add<data::JCLIMITS>([](data::JCLIMITS::Record& row) {
        row.Report = "Purge";
        row.ReportTitle = "Job List";
    });
    // The row just added is still in the table's record buffer, so its LimitID is read without a
    // fetch. Any other use of JCLIMITS between the two statements could put a different row there.
    const std::uint32_t limit = company.session().access<data::JCLIMITS>().rec().LimitID;
    // J200 is entered before J100 so that the sorted result below proves purgeJobList() orders by
    // job and not by entry. J150 lies between them and is left out, which tells a list from a
    // range.
    for (const char* job : {"J200", "J100"})
        company.add<data::LIMLIST>([&](data::LIMLIST::Record& row) {
            row.LimitFile = "JCLimits";
            row.LimitID = limit;
            row.LimitType = "JobID";
            row.StringValue = job;
        });
    EXPECT_EQ(purgeJobList(company.session()), (std::vector<std::string>{"J100", "J200"}));
    PurgeSettings settings;
    settings.fpTo = 3;
    settings.jobLimitType = "L";
    {
        // The undone run and the committed one share a company: the second can only succeed if
        // Undo gave back both the journal lines and the two list rows.
        PurgeJobCosts undone(purgeJobList(company.session()));
        company.messages().expect("Job Cost Removal has been completed.", "&Undo");
        EXPECT_EQ(runModule(company, undone, settings), PurgeOutcome::Undone);
        EXPECT_EQ(purgeJobList(company.session()).size(), 2u);
    }
    PurgeJobCosts module(purgeJobList(company.session()));
    company.messages().expect("Job Cost Removal has been completed.", "&OK");
    EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Committed);
    EXPECT_EQ(jobDetail(company), (std::vector<std::string>{"30  N 0.0000", "31 J100 J 1.2345", "32 J150 J 1.2345",
                                                            "33  N 0.0000"}));
    EXPECT_TRUE(purgeJobList(company.session()).empty());
}

TEST(PurgeJobCostsTest, AFailedWriteOfALineOrOfTheListUndoesTheRemoval)
{
    // Both entries deduce to the same tuple type, which the braced list needs; a further case must
    // use the same three element types.
    for (const auto& [operation, table, step] :
         {std::tuple{data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
          std::tuple{data::FaultOperation::Delete, "LIMLIST", " Deleting LimList"}}) {
        PurgeCompany company;
        addJobLines(company);
        company.add<data::JCLIMITS>([](data::JCLIMITS::Record& row) {
            row.Report = "Purge";
            row.ReportTitle = "Job List";
        });
        const std::uint32_t limit = company.session().access<data::JCLIMITS>().rec().LimitID;
        company.add<data::LIMLIST>([&](data::LIMLIST::Record& row) {
            row.LimitFile = "JCLimits";
            row.LimitID = limit;
            row.LimitType = "JobID";
            row.StringValue = "J100";
        });
        const std::vector<std::string> before = jobDetail(company);
        PurgeSettings settings;
        settings.fpTo = 3;
        settings.jobLimitType = "L";
        PurgeJobCosts module(purgeJobList(company.session()));
        company.messages().expect(step, "&OK");
        data::armFault({data::FaultAction::Fail, operation, table, {}, 1});
        EXPECT_EQ(runModule(company, module, settings), PurgeOutcome::Failed) << table;
        data::disarmFault();
        EXPECT_EQ(jobDetail(company), before) << table;
        EXPECT_EQ(purgeJobList(company.session()), (std::vector<std::string>{"J100"})) << table;
        EXPECT_TRUE(company.auditTexts().empty()) << table;
    }
}

// proceed() returns an empty optional when no module was run, so EXPECT_FALSE means "nothing
// started" and not "failed".
TEST(PurgeHistoryRunTest, ProceedChecksAsksRunsTheModuleAndResetsTheChoice)
{
    PurgeCompany company;
    PurgeHistoryRun run(company.session());
    PurgeSettings settings;
    company.messages().expect("Please select a file to be purged", "&OK");
    EXPECT_FALSE(run.proceed(settings));

    settings.fileToPurge = "Activity Log";
    settings.dateTo = makeDate(1, 31, 2027);
    company.messages().expect("remove records from the UserLog", "&No");
    EXPECT_FALSE(run.proceed(settings));
    // Answering No leaves the settings as they were, and the next call goes on with the same
    // choice.
    EXPECT_EQ(settings.fileToPurge, "Activity Log");
    EXPECT_EQ(activityDates(company).size(), 3u);

    // The two answers are queued in the order they are asked: the confirmation before the module
    // starts, then its completion question.
    company.messages().expect("remove records from the UserLog", "&Yes");
    company.messages().expect("Activity Log Detail Purge has been completed.", "&OK");
    EXPECT_EQ(run.proceed(settings), PurgeOutcome::Committed);
    // proceed() takes the settings by reference and blanks them after the commit, so the same
    // object cannot start the purge a second time without a new choice.
    EXPECT_EQ(settings.fileToPurge, "");
    EXPECT_EQ(settings.dateTo, 0);
    EXPECT_EQ(activityDates(company).size(), 1u);
}

TEST(PurgeHistoryRunTest, TheEmployeeListRowIsMadeOnceAndFoundByItsReportName)
{
    PurgeCompany company;
    const std::uint32_t made = ensurePurgeEmployeeList(company.session());
    EXPECT_NE(made, 0u);
    // The second call must return the id of the first; a lookup that missed the row would add
    // another and also break the count of one below.
    EXPECT_EQ(ensurePurgeEmployeeList(company.session()), made);
    EXPECT_EQ(company.rows(data::PRLIMITS::def()).size(), 1u);
}

} // namespace purge_modules_test
} // namespace corlane::cormisc::testing
