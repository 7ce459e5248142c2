// Buttons 16, 46 and 48: phases renumbered in job-and-phase order with their billing codes
// following, billing codes given their phase's id, and jobs' creation dates set from their id.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cormisc/support/JobRecordRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace job_record_repairs_test {

void addPhase(RecalculationCompany& company, std::int32_t id, const char* job, const char* phase)
{
    company.add<data::JCPHASE>([&](data::JCPHASE::Record& row) {
        row.RecordID = id;
        row.JobID = job;
        row.PhaseID = phase;
    });
}

// A billing code refers to its phase twice, by the text in PhaseID and by the number in
// JCPRecordID. Both are passed so that a test can make them agree or differ.
void addBillingCode(RecalculationCompany& company, std::int32_t id, const char* job, const char* phase,
                    std::int32_t phaseRecord)
{
    company.add<data::JCBILLCODE>([&](data::JCBILLCODE::Record& row) {
        row.RecordID = id;
        row.JobID = job;
        row.PhaseID = phase;
        row.Code = "01-100L";
        row.JCPRecordID = phaseRecord;
    });
}

struct PhaseView {
    std::int32_t id;
    std::string job;
    std::string phase;
    std::int16_t sort;
};

// Copies the rows in record-id order, so the place in the result can be checked against the new
// number: entry i must carry id i + 1. An order that cannot be set gives an empty list, which the
// caller's size check then catches.
std::vector<PhaseView> phasesById(RecalculationCompany& company)
{
    std::vector<PhaseView> rows;
    data::Table<data::JCPHASE>& phases = company.session().access<data::JCPHASE>();
    phases.clear();
    if (phases.setFirst(data::JCPHASE::KeyRecordID) != 0)
        return rows;
    while (phases.next() == 0)
        rows.push_back({phases.rec().RecordID, std::string(phases.rec().JobID.clip()),
                        std::string(phases.rec().PhaseID.clip()),
                        phases.rec().SortNumber});
    return rows;
}

std::int32_t billingPhaseRecord(RecalculationCompany& company, std::int32_t id)
{
    return company.row<data::JCBILLCODE>(data::JCBILLCODE::KeyRecordID, &data::JCBILLCODE::Record::RecordID, id)
        .JCPRecordID;
}

// The numbers move from 3 to 1 for J-100/P1, from 7 to 2 for J-100/P2 and from 1 to 3 for
// J-200/P1. Since number 1 is in use at the start, each billing code must end at its own phase and
// not at whichever phase held the number before.
TEST(JobRecordRepairsTest, PhasesOfAllJobsAreNumberedInJobAndPhaseOrderWithTheirBillingCodes)
{
    RecalculationCompany company;
    // Ids out of order and overlapping the new numbers: 1 belongs to the last phase.
    addPhase(company, 1, "J-200", "P1");
    addPhase(company, 7, "J-100", "P2");
    addPhase(company, 3, "J-100", "P1");
    addBillingCode(company, 10, "J-100", "P2", 7);
    addBillingCode(company, 11, "J-200", "P1", 1);
    addBillingCode(company, 12, "J-100", "P1", 3);
    company.messages().expect("renumber records in the JCPhase file", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), renumberPhasesRepair(), nullptr), RepairOutcome::Completed);
    const std::vector<PhaseView> phases = phasesById(company);
    ASSERT_EQ(phases.size(), 3u);
    const std::vector<std::string> expected{"J-100/P1", "J-100/P2", "J-200/P1"};
    for (std::size_t i = 0; i < phases.size(); ++i) {
        EXPECT_EQ(phases[i].id, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(phases[i].sort, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(phases[i].job + "/" + phases[i].phase, expected[i]);
    }
    EXPECT_EQ(billingPhaseRecord(company, 12), 1);
    EXPECT_EQ(billingPhaseRecord(company, 10), 2);
    EXPECT_EQ(billingPhaseRecord(company, 11), 3);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Ids 5 and 6 lie above the new numbers 1 and 2, so a phase whose move failed can keep its old id
// without standing in the way of the other.
TEST(JobRecordRepairsTest, APhaseWhoseWriteFailsKeepsItsBillingCodes)
{
    RecalculationCompany company;
    addPhase(company, 5, "J-100", "P1");
    addPhase(company, 6, "J-100", "P2");
    addBillingCode(company, 10, "J-100", "P1", 5);
    addBillingCode(company, 11, "J-100", "P2", 6);
    // The failed save is shown by itself and counted again in a summary, and the run still ends as
    // completed.
    company.messages()
        .expect("renumber records in the JCPhase file", "Yes")
        .expect(" Saving JCPhase", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    // The first move of the first phase fails: it keeps id 5 and the moves after it go on.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "JCPHASE", {}, 1});
    EXPECT_EQ(runRepair(company.session(), renumberPhasesRepair(), nullptr), RepairOutcome::Completed);
    data::disarmFault();
    // Every billing code points at a phase that exists and is its own.
    for (const std::int32_t code : {10, 11}) {
        // Taken as a copy, so that the phase lookup that follows cannot change it before the two
        // are compared.
        const data::JCBILLCODE::Record billing =
            company.row<data::JCBILLCODE>(data::JCBILLCODE::KeyRecordID, &data::JCBILLCODE::Record::RecordID, code);
        // Follows the stored number and not the phase text, so a code left on a number that now
        // belongs to another phase is caught by the comparison.
        const data::JCPHASE::Record& phase =
            company.row<data::JCPHASE>(data::JCPHASE::KeyRecordID, &data::JCPHASE::Record::RecordID,
                                       billing.JCPRecordID);
        EXPECT_EQ(phase.PhaseID.str(), billing.PhaseID.str()) << code;
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The number in JCPRecordID decides and the text follows it. Of the three codes only 10 is
// rewritten, which makes the tally 1.
TEST(JobRecordRepairsTest, BillingCodesTakeThePhaseIdOfThePhaseTheyPointTo)
{
    RecalculationCompany company;
    addPhase(company, 1, "J-100", "FOUND");
    addPhase(company, 2, "J-100", "WALLS");
    addBillingCode(company, 10, "J-100", "OLD", 1);   // takes FOUND
    addBillingCode(company, 11, "J-100", "WALLS", 2); // already right
    addBillingCode(company, 12, "J-100", "LOST", 9);  // its phase is missing: left
    company.messages().expect("with mismatched Phase ID", "Yes");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), billingCodePhaseRepair(), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(tally.fixed, 1);
    auto phaseOf = [&](std::int32_t id) {
        return company.row<data::JCBILLCODE>(data::JCBILLCODE::KeyRecordID, &data::JCBILLCODE::Record::RecordID, id)
            .PhaseID.clip();
    };
    EXPECT_EQ(phaseOf(10), "FOUND");
    EXPECT_EQ(phaseOf(11), "WALLS");
    EXPECT_EQ(phaseOf(12), "LOST");
    EXPECT_EQ(company.messages().remaining(), 0u); // no completion message
}

// Leading blanks are skipped, then two digits are read as a year after 2000: two blanks and 19A
// give 2019, and 2507 gives 2025 with the rest ignored. Without two digits at the start, as in
// 8-100, 7 or an empty id, the answer is 0.
TEST(JobRecordRepairsTest, TheYearAJobIdStandsFor)
{
    struct YearCase {
        const char* jobId;
        int year;
    };
    for (const YearCase& item : std::vector<YearCase>{
             {"08-114", 2008}, {"  19A", 2019}, {"2507", 2025}, {"AB-100", 0}, {"8-100", 0}, {"", 0}, {"7", 0}})
        EXPECT_EQ(jobIdYear(item.jobId), item.year) << item.jobId;
}

// The date before and after the repair, and the year text that UD1 must hold; it is empty where
// the id gives no year.
struct CreationCase {
    const char* jobId;
    Date created;
    Date expected;
    const char* ud1;
};

TEST(JobRecordRepairsTest, CreationDatesOutsideTheJobIdsYearMoveIntoIt)
{
    RecalculationCompany company;
    // J 08-1: lines in 2007, on January 1 2008 and on March 4 2008: takes March 4.
    std::int32_t lineId = 1;
    // Only 2008 dates count for this job. January 1 is passed over although it is in the year, and
    // March 4 is expected over February 2, which is the earlier date but sits on a later record.
    for (const Date date : {makeDate(5, 1, 2007), makeDate(1, 1, 2008), makeDate(3, 4, 2008), makeDate(2, 2, 2008)})
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = lineId++;
            line.JobID = "08-1";
            line.TransDate = date;
        });
    // Its only line is dated 2010, so no ledger date fits and the job falls back to January 1
    // 2009.
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = lineId++;
        line.JobID = "09-1";
        line.TransDate = makeDate(6, 6, 2010); // after the year: no line in 2009
    });
    const std::vector<CreationCase> cases{
        {"08-1", makeDate(4, 5, 2010), makeDate(3, 4, 2008), "2008"},
        {"09-1", makeDate(4, 5, 2010), makeDate(1, 1, 2009), "2009"},
        {"10-1", makeDate(7, 7, 2010), makeDate(7, 7, 2010), "2010"}, // in its year: kept, UD1 set
        {"AB-1", makeDate(7, 7, 2010), makeDate(7, 7, 2010), ""},     // no year in its id: left
    };
    std::int32_t recordId = 1;
    for (const CreationCase& item : cases)
        company.add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
            job.RecordID = recordId++;
            job.JobID = item.jobId;
            job.CreationDate = item.created;
        });
    company.messages().expect("assume they represent the year", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), jobCreationDateRepair(), nullptr), RepairOutcome::Completed);
    for (const CreationCase& item : cases) {
        data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
        // The key field is set on a cleared record and the fetch then loads the rest; the assert
        // stops the test if the job is not found, since the checks below would compare the wrong
        // values.
        jobs.clear();
        jobs.rec().JobID = item.jobId;
        ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0) << item.jobId;
        const data::JCHEADER::Record& job = jobs.rec();
        EXPECT_EQ(job.CreationDate, item.expected) << item.jobId;
        EXPECT_EQ(job.UD1.clip(), item.ud1) << item.jobId;
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace job_record_repairs_test
} // namespace corlane::cormisc::testing
