// The job's attachments flag as the overview's close leaves it: written only when it differs from
// the row on file, alone, so that the totals a posting wrote while the overview was open are
// kept; a failed write is told and leaves the row as it was.

#include "cormisc/overview/jobs/JobAttachmentsFlag.h"

#include "JobOverviewCompany.h"
#include "cordata/FaultInjector.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Puts one job on file, lets storeJobAttachmentsFlag bring its flag into line with a given state,
// and reads the row back to see what was really written. The tests and the function share the
// company's session, and with it the JCHEADER buffer that stored() fills and tryUpdate() writes
// from. A row therefore has to be read before its fields are changed. The failure tests also arm a
// fault, which has to be disarmed before the row is checked.
class JobAttachmentsFlag : public ::testing::Test {
protected:
    JobAttachmentsFlag() { company.job("100000", "80000", "20000"); }

    // An ASSERT that fails leaves the test body at once, past any disarm further down, so the
    // destructor makes sure an armed fault does not reach the next test.
    ~JobAttachmentsFlag() override { data::disarmFault(); }

    data::JCHEADER::Record stored() { return company.storedJob(); }

    void setOnFile(std::uint8_t flag)
    {
        data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
        // Called for its effect on the buffer, not for its result: the update below writes the
        // whole record that this read has loaded.
        stored();
        jobs.rec().Attachments = flag;
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    JobOverviewCompany company;
};

struct FlagCase {
    const char* name;
    std::uint8_t onFile;
    bool hasAttachments; // as the Attachments tab shows it
    bool written;
    std::uint8_t after;
};

// Joins the fixture to a parameter, so the table-driven cases start from the same job as the plain
// TEST_F tests.
class JobAttachmentsFlagCases : public JobAttachmentsFlag, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(JobAttachmentsFlagCases, FollowsTheAttachmentsTabAndIsWrittenOnlyWhenItChanges)
{
    setOnFile(GetParam().onFile);
    const JobAttachmentsFlagWrite outcome =
        storeJobAttachmentsFlag(company.session(), "2701", GetParam().hasAttachments);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_EQ(outcome.written, GetParam().written);
    EXPECT_EQ(stored().Attachments, GetParam().after);
    EXPECT_EQ(company.session().rec<data::JCHEADER>().Attachments, GetParam().after) << "the buffer holds the row";
}

// The flag is written in the two cases where the row and the tab disagree; in the other two the
// outcome must report no write and the flag keeps its value.
INSTANTIATE_TEST_SUITE_P(Cases, JobAttachmentsFlagCases,
                         ::testing::Values(FlagCase{"FirstAttachment", 0, true, true, 1},
                                           FlagCase{"LastAttachmentDeleted", 1, false, true, 0},
                                           FlagCase{"StillAttached", 1, true, false, 1},
                                           FlagCase{"StillWithout", 0, false, false, 0}),
                         testing::CaseName());

TEST_F(JobAttachmentsFlag, APostingMadeMeanwhileKeepsItsTotalsAndOnlyTheFlagIsWritten)
{
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    stored(); // the overview reads the job as it opens
    jobs.rec().TotalCostToDate = amount("45000"); // a posting while the overview is open
    jobs.rec().Billed = amount("30000");
    ASSERT_EQ(jobs.tryUpdate(), 0);
    const JobAttachmentsFlagWrite outcome = storeJobAttachmentsFlag(company.session(), "2701", true);
    EXPECT_TRUE(outcome.written);
    const data::JCHEADER::Record after = stored();
    EXPECT_EQ(after.Attachments, 1);
    EXPECT_EQ(Decimal(after.TotalCostToDate), amount("45000"));
    EXPECT_EQ(Decimal(after.Billed), amount("30000"));
    // This is the 80000 the fixture gave the job; the posting did not touch it, and the flag's
    // write must not either.
    EXPECT_EQ(Decimal(after.EstimatedTotalCost), amount("80000"));
}

TEST_F(JobAttachmentsFlag, AFailedWriteOrCommitIsToldAndLeavesTheRowAsItWas)
{
    // The first point fails the update itself, the second fails the commit after the update, so
    // the second pass shows that a row already changed inside the transaction is put back.
    for (const char* point : {"update:JCHEADER", "commit"}) {
        data::Fault fault;
        std::string why;
        ASSERT_TRUE(data::parseFault(point, fault, why)) << why;
        data::armFault(fault);
        const JobAttachmentsFlagWrite outcome = storeJobAttachmentsFlag(company.session(), "2701", true);
        data::disarmFault();
        EXPECT_FALSE(outcome.written) << point;
        ASSERT_TRUE(outcome.failure.has_value()) << point;
        EXPECT_NE(outcome.failure->text.find(" Saving JCHeader"), std::string::npos) << outcome.failure->text;
        // The flag being still 0 also matters to the next pass: storing true differs from the row
        // again, so a write is attempted and can meet its fault.
        EXPECT_EQ(stored().Attachments, 0) << point;
    }
}

TEST_F(JobAttachmentsFlag, AJobThatIsNoLongerOnFileIsToldAndNothingIsWritten)
{
    // The fixture's job is 2701, so 2799 finds no row. That counts as a failure and not as
    // "nothing to change", and the check below shows that the existing job was not written in its
    // place.
    const JobAttachmentsFlagWrite outcome = storeJobAttachmentsFlag(company.session(), "2799", true);
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(stored().Attachments, 0);
}

} // namespace
} // namespace corlane::cormisc
