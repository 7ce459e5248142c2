// The capitals mode: a group's tables converted in one transaction, only the listed fields,
// and nothing changed when the tables cannot be taken or a record cannot be written.

#include "CapitalizationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/Transaction.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/capitalization/CapitalsMode.h"

#include <string>

namespace corlane::cormisc::testing {
namespace {

// Runs the capitals mode on a small company with one job, one cost code and one cost line, and
// reads the rows back by key. The tests pick the job group by its check box text through this
// lookup, which throws on an unknown text so that a renamed box stops the test at once. One test
// lets the group succeed, one has another session hold a table, and one makes a write fail. Both
// the result's counts and the stored rows are checked, since a rolled back group may have reached
// records and still changed none.
const CapitalizationGroup& capitalsGroup(const char* checkBox)
{
    for (const CapitalizationGroup& group : capitalizationGroups())
        if (std::string(group.checkBox) == checkBox)
            return group;
    throw std::logic_error(checkBox);
}

// Each test gets a new company with the same three rows, so a conversion in one test cannot be
// seen in the next.
class CapitalsModeTest : public ::testing::Test {
protected:
    CapitalsModeTest()
    {
        company.add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "j-100";
            job.JobName = "Main Street Bridge";
            // These lower case texts stand in fields that are not on the capitals list, so a
            // conversion of too many fields would show.
            job.State = "tx";
            job.Phone = "call ahead";
        });
        company.add<data::JCCODE>([](data::JCCODE::Record& code) {
            code.CostCode = "01-100";
            code.DESCRIPTION = "Site work";
        });
        company.add<data::JCCOST>([](data::JCCOST::Record& line) {
            // Carries the job's RecordID, 1, and is also the key by which costLine() finds the
            // row.
            line.PrimaryRecordID = 1;
            line.RecordID = "j-100";
            line.Description = "Site work";
            line.Memo = "dig it";
        });
    }

    // Puts the key into the record buffer, fetches by it and answers a copy, so a later fetch does
    // not change what the caller holds. The copy is of the stored row, not of what the conversion
    // left in the buffer.
    data::JCHEADER::Record job()
    {
        data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
        jobs.rec().RecordID = 1;
        EXPECT_EQ(jobs.fetch(data::JCHEADER::KeyRecordID), 0);
        return jobs.rec();
    }
    data::JCCODE::Record costCode()
    {
        data::Table<data::JCCODE>& codes = company.session().access<data::JCCODE>();
        codes.rec().CostCode = "01-100";
        EXPECT_EQ(codes.fetch(data::JCCODE::KeyCostCode), 0);
        return codes.rec();
    }
    data::JCCOST::Record costLine()
    {
        data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
        lines.rec().PrimaryRecordID = 1;
        EXPECT_EQ(lines.fetch(data::JCCOST::KeyPrimaryRecordID), 0);
        return lines.rec();
    }
    void expectUnchanged()
    {
        EXPECT_EQ(job().JobName, "Main Street Bridge");
        EXPECT_EQ(costCode().DESCRIPTION, "Site work");
        EXPECT_EQ(costLine().Description, "Site work");
    }

    CapitalizationCompany company;
};

TEST_F(CapitalsModeTest, TheJobGroupConvertsItsListedFieldsOfAllThreeTables)
{
    const CapitalsResult result = convertGroupToCapitals(company.session(), capitalsGroup("Job Records"));
    EXPECT_EQ(result.outcome, CapitalsOutcome::Converted);
    // One row in each of the three tables makes 3, and on success all three counts agree.
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(result.reached, 3);
    EXPECT_EQ(result.total, 3);
    EXPECT_EQ(job().JobName, "MAIN STREET BRIDGE");
    EXPECT_EQ(costCode().DESCRIPTION, "SITE WORK");
    EXPECT_EQ(costLine().Description, "SITE WORK");
    // Fields off the capitals lists keep their case, keys and texts the processes treat alike.
    EXPECT_EQ(job().JobID, "j-100");
    EXPECT_EQ(job().State, "tx");
    EXPECT_EQ(job().Phone, "call ahead");
    EXPECT_EQ(costLine().RecordID, "j-100");
    EXPECT_EQ(costLine().Memo, "dig it");
    EXPECT_FALSE(company.session().transactionActive());
}

TEST_F(CapitalsModeTest, TablesAnotherStationHoldsStopTheGroupWithItsMessage)
{
    std::unique_ptr<data::Session> station = company.company.newSession();
    data::Transaction theirs(*station);
    // Only one of the group's three tables is held, yet the whole group is refused and the message
    // names all three.
    ASSERT_EQ(theirs.begin(1, {&data::JCCOST::def()}), 0);
    company.messages().expect("Another station is using the JCHeader, JCCode and JCCost tables.", "OK");
    const CapitalsResult result = convertGroupToCapitals(company.session(), capitalsGroup("Job Records"));
    EXPECT_EQ(result.outcome, CapitalsOutcome::Refused);
    // The other session lets go before the rows are read back.
    ASSERT_EQ(theirs.rollback(), 0);
    expectUnchanged();
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(CapitalsModeTest, AFailedWriteRollsTheGroupBackAndNamesTheRecord)
{
    data::Fault fault;
    std::string why;
    // The fault is aimed at updates of the cost table alone, so the job and the cost code can be
    // written before it strikes.
    ASSERT_TRUE(data::parseFault("update:JCCOST", fault, why)) << why;
    data::armFault(fault);
    company.messages().expect(" Saving JCCost|PrimaryRecordID 1|Nothing of this group was changed.", "OK");
    const CapitalsResult result = convertGroupToCapitals(company.session(), capitalsGroup("Job Records"));
    // Disarmed before the rows are read, so that the checks run without the fault.
    data::disarmFault();
    EXPECT_EQ(result.outcome, CapitalsOutcome::Failed);
    // The job and its cost code were converted before the cost line failed; all went back.
    EXPECT_EQ(result.reached, 2);
    EXPECT_EQ(result.total, 3);
    // reached tells how far the group came, records what was kept: 2 of 3 reached, and after the
    // rollback 0 converted.
    EXPECT_EQ(result.records, 0);
    expectUnchanged();
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
