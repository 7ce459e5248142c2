/*
 * Checks deleting and changing a row together with the rows related to it, over seven small tables
 * that share one record layout. The relations declared on JOBS and PHASES say what happens to
 * related rows: they follow, lose their link, forbid the operation or stay as they are. The
 * fixture stores three jobs, each leading to a different outcome. A test reads a job into the
 * session's JOBS buffer, perhaps edits it there, lets a RelationManager act on that current row,
 * and then lists the tables to see what is stored.
 */
#include "cordata/RelationManager.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "TableShape.h"
#include "TestCompany.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::data {
namespace {

using testing::TestCompany;

// Jobs with their phases, the phases' tasks and approvals, and the job's notes, bills and log
// lines: every table has the same record, declared by hand in the generator's shape.
struct JobRow {
    String<10> JobID;
    std::int32_t PhaseNo = 0;
    std::int32_t TaskNo = 0;
    String<20> Text;
};

// Positions in the field list that rowTable builds; keys refer to fields by these numbers, so the
// two orders must agree. Text is in no key and needs no entry.
enum RowField { RowJobID, RowPhaseNo, RowTaskNo };

// Gives a table the shared fields and its own keys and relations. The prefix is the first three
// letters of the name, as JOB for JOBS.
TableDef rowTable(std::string_view name, std::vector<KeyDef> keys, std::vector<RelationDef> relations = {})
{
    TableDef t = testing::tableShape<JobRow>(name, name.substr(0, 3));
    t.fields = {
        {.name = "JobID", .type = FieldType::String, .width = 10, .member = testing::memberOf<&JobRow::JobID>},
        {.name = "PhaseNo", .type = FieldType::Long, .member = testing::memberOf<&JobRow::PhaseNo>},
        {.name = "TaskNo", .type = FieldType::Long, .member = testing::memberOf<&JobRow::TaskNo>},
        {.name = "Text", .type = FieldType::String, .width = 20, .member = testing::memberOf<&JobRow::Text>},
    };
    t.keys = std::move(keys);
    t.relations = std::move(relations);
    return t;
}

// Builds a key from field positions, whose order is the order of the key's parts. A key is not
// unique unless asked for.
KeyDef keyOn(std::string_view name, std::vector<int> fields, bool unique = false)
{
    KeyDef def{.name = name, .unique = unique};
    for (const int field : fields)
        def.components.push_back({field, false});
    return def;
}

// Each relation names the related table, this table's key, the related table's key, the rule for a
// delete and the rule for a change. The definition is static because its address is handed out and
// must stay the same for the whole run.
const TableDef& jobs()
{
    static const TableDef def = rowTable(
        "JOBS", {keyOn("KeyJobID", {RowJobID}, true)},
        {
            {"PHASES", "KeyJobID", "KeyPhase", RelationRule::Cascade, RelationRule::Cascade},
            {"NOTES", "KeyJobID", "KeyJob", RelationRule::Clear, RelationRule::Clear},
            {"BILLS", "KeyJobID", "KeyJob", RelationRule::Restrict, RelationRule::Restrict},
            {"LOG", "KeyJobID", "KeyJob", RelationRule::None, RelationRule::None},
        });
    return def;
}

const TableDef& phases()
{
    // APPROVALS has different rules for the two operations: an approval forbids deleting its phase
    // but follows when the phase's key changes. Its key has one part more than the phase's, so the
    // link rests on the leading job and phase, and one phase can have several approvals.
    static const TableDef def = rowTable(
        "PHASES", {keyOn("KeyPhase", {RowJobID, RowPhaseNo}, true)},
        {
            {"TASKS", "KeyPhase", "KeyTask", RelationRule::Cascade, RelationRule::Cascade},
            {"APPROVALS", "KeyPhase", "KeyPhase", RelationRule::Restrict, RelationRule::Cascade},
        });
    return def;
}

const TableDef& tasks()
{
    static const TableDef def = rowTable("TASKS", {keyOn("KeyTask", {RowJobID, RowPhaseNo, RowTaskNo}, true)});
    return def;
}

const TableDef& approvals()
{
    static const TableDef def = rowTable("APPROVALS", {keyOn("KeyPhase", {RowJobID, RowPhaseNo, RowTaskNo})});
    return def;
}

const TableDef& jobChild(std::string_view name)
{
    static const TableDef notes = rowTable("NOTES", {keyOn("KeyJob", {RowJobID, RowTaskNo})});
    static const TableDef bills = rowTable("BILLS", {keyOn("KeyJob", {RowJobID, RowTaskNo})});
    static const TableDef log = rowTable("LOG", {keyOn("KeyJob", {RowJobID, RowTaskNo})});
    // Any name other than NOTES and BILLS gives the LOG table.
    return name == "NOTES" ? notes : name == "BILLS" ? bills : log;
}

class RelationManagerTest : public ::testing::Test {
protected:
    // J1 has phases, tasks, notes and a log line but nothing that forbids a change. J2 has a bill,
    // which forbids both operations directly. J3 has an approval below its phase, which forbids a
    // delete one level down. The inserts also open all seven tables in the fixture's session, so
    // tests on it can do without open().
    RelationManagerTest()
        : company({&jobs(), &phases(), &tasks(), &approvals(), &jobChild("NOTES"), &jobChild("BILLS"),
                   &jobChild("LOG")})
    {
        add(jobs(), "J1", 0, 0, "Bridge");
        add(jobs(), "J2", 0, 0, "Billed job");
        add(jobs(), "J3", 0, 0, "Approved job");
        add(phases(), "J1", 1);
        add(phases(), "J1", 2);
        add(tasks(), "J1", 1, 1);
        add(tasks(), "J1", 1, 2);
        add(tasks(), "J1", 2, 1);
        add(jobChild("NOTES"), "J1", 0, 1);
        add(jobChild("NOTES"), "J1", 0, 2);
        add(jobChild("LOG"), "J1", 0, 1);
        add(phases(), "J2", 1);
        add(tasks(), "J2", 1, 1);
        add(jobChild("BILLS"), "J2", 0, 1);
        add(phases(), "J3", 1);
        add(approvals(), "J3", 1, 1);
    }

    Session& session() { return company.session(); }

    // Goes through the session's shared buffer for the table, so it replaces whatever row was
    // there. A failed assertion leaves this function but not the constructor that called it.
    void add(const TableDef& table, const char* job, int phase = 0, int task = 0, const char* text = "")
    {
        TableManager& manager = session().manager(table);
        ASSERT_EQ(manager.tryOpen(), 0);
        manager.clear();
        JobRow& row = *static_cast<JobRow*>(manager.record());
        row.JobID = job;
        row.PhaseNo = phase;
        row.TaskNo = task;
        row.Text = text;
        ASSERT_EQ(manager.tryInsert(), 0) << session().errorText();
    }

    // Every row of a table as "job/phase/task", in stored order.
    std::vector<std::string> rows(const TableDef& table)
    {
        View view(session(), table);
        std::vector<std::string> found;
        EXPECT_EQ(view.open(), 0);
        // The view fills the table manager's own buffer, so this reference shows each row in turn.
        // Listing a table therefore overwrites its current row; list JOBS after the operation
        // under test, not between reading a job and acting on it.
        const JobRow& row = *static_cast<const JobRow*>(session().manager(table).record());
        while (view.next() == 0)
            found.push_back(row.JobID.str() + "/" + std::to_string(row.PhaseNo) + "/" + std::to_string(row.TaskNo));
        return found;
    }

    // The live buffer, not a copy: an edit made through it is what a following update writes.
    JobRow& job() { return *static_cast<JobRow*>(session().manager(jobs()).record()); }

    // Reads a job into the JOBS buffer as its current row.
    void readJob(const char* id)
    {
        TableManager& manager = session().manager(jobs());
        ASSERT_EQ(manager.tryOpen(), 0);
        // The key's value is put into the buffer first, as the fetch by key 0, KeyJobID, takes it
        // from there. The fetched row then replaces the buffer, so edits belong after this call.
        job().JobID = id;
        ASSERT_EQ(manager.tryFetch(0), 0) << id;
    }

    TestCompany company;
};

TEST_F(RelationManagerTest, DeleteCascadesInDepthClearsAndLeavesUnrelatedRows)
{
    RelationManager relate(session(), jobs());
    ASSERT_EQ(relate.open(), 0);
    readJob("J1");
    ASSERT_EQ(relate.remove(), 0) << session().errorText();

    // Both phases of J1 go and, through them, its three tasks. The notes stay with an empty job
    // id, and the log line still says J1 although that job is gone.
    EXPECT_EQ(rows(jobs()), (std::vector<std::string>{"J2/0/0", "J3/0/0"}));
    EXPECT_EQ(rows(phases()), (std::vector<std::string>{"J2/1/0", "J3/1/0"}));
    EXPECT_EQ(rows(tasks()), (std::vector<std::string>{"J2/1/1"}));
    EXPECT_EQ(rows(jobChild("NOTES")), (std::vector<std::string>{"/0/1", "/0/2"}));
    EXPECT_EQ(rows(jobChild("LOG")), (std::vector<std::string>{"J1/0/1"}));
    // The delete was started outside a transaction and must not leave one open behind it.
    EXPECT_FALSE(session().transactionActive());
    EXPECT_TRUE(company.errors.reports.empty());
}

TEST_F(RelationManagerTest, ARestrictedDeleteIsRefusedAndWritesNothing)
{
    RelationManager relate(session(), jobs());
    ASSERT_EQ(relate.open(), 0);
    readJob("J2");
    // PHASES comes before BILLS in the relations and would cascade, yet the bill must stop the
    // delete with J2's phase and task still stored.
    EXPECT_EQ(relate.remove(), ErrorCode::RelatedRowsExist);
    EXPECT_EQ(session().errorText(), "Related Rows Exist in BILLS");
    ASSERT_EQ(company.errors.reports.size(), 1u);
    EXPECT_EQ(company.errors.reports[0].operation, "Deleting");
    EXPECT_EQ(rows(phases()), (std::vector<std::string>{"J1/1/0", "J1/2/0", "J2/1/0", "J3/1/0"}));
    EXPECT_EQ(rows(tasks()).size(), 4u);
    EXPECT_EQ(rows(jobs()).size(), 3u);
}

TEST_F(RelationManagerTest, ARestrictionBelowACascadeRefusesTheWholeDelete)
{
    RelationManager relate(session(), jobs());
    readJob("J3");
    // The job's relation to PHASES allows the delete; the refusal comes from the approval one
    // level further down and has to hold for the job as well.
    EXPECT_EQ(relate.tryRemove(), ErrorCode::RelatedRowsExist);
    EXPECT_EQ(session().errorText(), "Related Rows Exist in APPROVALS");
    EXPECT_EQ(rows(phases()), (std::vector<std::string>{"J1/1/0", "J1/2/0", "J2/1/0", "J3/1/0"}));
    EXPECT_EQ(rows(jobs()).size(), 3u);
}

TEST_F(RelationManagerTest, ChangingTheLinkingValuesCarriesRelatedRowsAlongInDepth)
{
    RelationManager relate(session(), jobs());
    readJob("J1");
    // The buffer now says J9 while the related rows are still stored under J1, so the update has
    // to find them by the old value and write the new one.
    job().JobID = "J9";
    ASSERT_EQ(relate.update(), 0) << session().errorText();

    // J9 is listed first because it keeps the place of the row that was J1; in key order it would
    // come last.
    EXPECT_EQ(rows(jobs()), (std::vector<std::string>{"J9/0/0", "J2/0/0", "J3/0/0"}));
    EXPECT_EQ(rows(phases()), (std::vector<std::string>{"J9/1/0", "J9/2/0", "J2/1/0", "J3/1/0"}));
    EXPECT_EQ(rows(tasks()), (std::vector<std::string>{"J9/1/1", "J9/1/2", "J9/2/1", "J2/1/1"}));
    EXPECT_EQ(rows(jobChild("NOTES")), (std::vector<std::string>{"/0/1", "/0/2"}));
    EXPECT_EQ(rows(jobChild("LOG")), (std::vector<std::string>{"J1/0/1"}));
}

TEST_F(RelationManagerTest, AChangeCascadesWhereADeleteWouldBeRestricted)
{
    RelationManager relate(session(), jobs());
    readJob("J3");
    job().JobID = "J8";
    // The new id passes through two levels, from job to phase and from phase to approval, under
    // the rules for a change. Deleting this same job is refused.
    ASSERT_EQ(relate.tryUpdate(), 0) << session().errorText();
    EXPECT_EQ(rows(approvals()), (std::vector<std::string>{"J8/1/1"}));
}

TEST_F(RelationManagerTest, ARestrictedChangeIsRefusedAndTheRowKeepsItsValues)
{
    RelationManager relate(session(), jobs());
    readJob("J2");
    job().JobID = "J7";
    EXPECT_EQ(relate.update(), ErrorCode::RelatedRowsExist);
    ASSERT_EQ(company.errors.reports.size(), 1u);
    EXPECT_EQ(company.errors.reports[0].operation, "Saving");
    // The listing reads the stored rows again, so it shows J2 in the table whatever the buffer
    // held after the refusal.
    EXPECT_EQ(rows(jobs()), (std::vector<std::string>{"J1/0/0", "J2/0/0", "J3/0/0"}));
    EXPECT_EQ(rows(phases()), (std::vector<std::string>{"J1/1/0", "J1/2/0", "J2/1/0", "J3/1/0"}));
}

TEST_F(RelationManagerTest, AChangeThatKeepsTheLinkingValuesTouchesNoRelatedRow)
{
    RelationManager relate(session(), jobs());
    readJob("J2"); // a bill restricts changes of its job id, not of the job's other fields
    job().Text = "Renamed";
    ASSERT_EQ(relate.tryUpdate(), 0) << session().errorText();
    // Reading the row again replaces the edited buffer, so the text compared next comes from the
    // table.
    readJob("J2");
    EXPECT_EQ(job().Text.str(), "Renamed");
}

TEST_F(RelationManagerTest, WorksInsideTheSessionsTransactionWhenOneIsActive)
{
    RelationManager relate(session(), jobs());
    readJob("J1");
    {
        Transaction transaction(session());
        ASSERT_EQ(transaction.begin(1, {&jobs()}), 0);
        ASSERT_EQ(relate.tryRemove(), 0) << session().errorText();
        // The delete has joined the caller's transaction and must leave it open, since ending it
        // is up to the caller. Its effect is already visible inside: one task of four is left.
        EXPECT_TRUE(session().transactionActive());
        EXPECT_EQ(rows(tasks()).size(), 1u);
    } // rolled back
    // Leaving the block without a commit takes back the related deletes and the cleared notes
    // along with the job itself.
    EXPECT_EQ(rows(jobs()).size(), 3u);
    EXPECT_EQ(rows(tasks()).size(), 4u);
    EXPECT_EQ(rows(jobChild("NOTES")), (std::vector<std::string>{"J1/0/1", "J1/0/2"}));
}

TEST_F(RelationManagerTest, WithoutACurrentRowNothingIsDeleted)
{
    // The fixture's session has already worked with its JOBS buffer, while this one has neither
    // read nor inserted a job. Opening the tables alone does not supply a row to delete.
    const std::unique_ptr<Session> fresh = company.newSession();
    RelationManager relate(*fresh, jobs());
    ASSERT_EQ(relate.open(), 0);
    EXPECT_EQ(relate.tryRemove(), 33);
    EXPECT_EQ(rows(jobs()).size(), 3u);
}

TEST_F(RelationManagerTest, CloseClosesWhatItsOpenOpenedAndLeavesTablesOpenedBefore)
{
    // A session of its own is needed because the fixture's has its tables open already, and then
    // open() would have nothing to open.
    const std::unique_ptr<Session> fresh = company.newSession();
    TableManager& jobTable = fresh->manager(jobs());
    TableManager& phaseTable = fresh->manager(phases());
    ASSERT_EQ(phaseTable.tryOpen(), 0); // opened by someone else before
    RelationManager relate(*fresh, jobs());
    ASSERT_EQ(relate.open(), 0);
    EXPECT_TRUE(jobTable.isOpen());
    // Opening reaches the tables related in depth: TASKS hangs below PHASES and is opened although
    // PHASES itself was open before.
    EXPECT_TRUE(fresh->manager(tasks()).isOpen());
    static_cast<JobRow*>(jobTable.record())->JobID = "J2";
    ASSERT_EQ(jobTable.tryFetch(0), 0);

    relate.close();

    EXPECT_FALSE(jobTable.isOpen());
    EXPECT_FALSE(fresh->manager(tasks()).isOpen());
    EXPECT_FALSE(fresh->manager(jobChild("NOTES")).isOpen());
    EXPECT_TRUE(phaseTable.isOpen());
    // The buffer keeps the row last read; the table answers nothing until it is opened again.
    EXPECT_EQ(static_cast<JobRow*>(jobTable.record())->Text.str(), "Billed job");
    EXPECT_EQ(jobTable.tryFetch(0), ErrorCode::FileNotOpen);
    ASSERT_EQ(relate.open(), 0);
    // The buffer still holds J2 from before the close, so the fetch finds its key value there
    // without setting it again.
    EXPECT_EQ(jobTable.tryFetch(0), 0);
    // A second round of open and close must work like the first and leave JOBS closed again.
    relate.close();
    EXPECT_FALSE(jobTable.isOpen());
}

} // namespace
} // namespace corlane::data
