// The job merge: every table that names the second job names the first afterwards (a journal
// line's job field and the job part of its subsidiary code written once, the rest of the code
// kept; notes and attachments only when they are a job's); the job's figures add exactly; cost
// lines of one code, type and group add, the others move with their key text rebuilt; the
// second job's own rows go with it; a failed write anywhere leaves every table as it was; merges
// that cannot be right are refused before anything is taken.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Dictionary.h"
#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/RowText.h"
#include "cordata/TableManager.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCACT.h"
#include "cordata/tables/JCACTLNK.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cordata/tables/JCPIECE.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "cormisc/utilities/merge/MergeJobLedger.h"
#include "cormisc/utilities/merge/MergeJobs.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_jobs_test {

using Strings = std::vector<std::string>;

const char* const Survivor = "2601";
// The second id is the first with a letter added, so a match on the leading characters alone would
// confuse the two jobs.
const char* const Twin = "2601A";
const char* const Other = "2700";

// One cost line as text, with amounts in the form money() parses, so that expected values in the
// tests read exactly like the seeds. A blank group is an ordinary value and forms part of what
// tells two lines apart.
struct Line {
    const char* job;
    const char* code;
    const char* type;
    const char* group;
    const char* budget;
    const char* cost;
    const char* units;
};

// Job 2601 stays, 2601A is its duplicate, 2700 is a third that nothing merges.
class JobMergeCompany : public RecalculationCompany {
public:
    // Seeds the same small company for every test built on this class. The figures carry odd cents
    // so that a rounded or dropped amount shows up in the sums.
    JobMergeCompany()
    {
        addJob(Survivor, "Library Addition", {"100000.00", "105000.00", "40000.00", "30000.00", "2000.00", "1.10"});
        addJob(Twin, "Library Addition (2)", {"20000.05", "20500.05", "5000.10", "4999.99", "250.01", "0.90"});
        addJob(Other, "Ridge Homes", {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00"});
        // The second job's three lines cover the matching cases: 100/L with a blank group meets
        // the first job's line, 100/M differs from it by type, and 100/L/01 differs by group
        // alone. One line therefore adds and two move.
        for (const Line& line : {Line{Survivor, "100", "L", "", "5000.00", "1200.50", "40.0000"},
                                 Line{Survivor, "200", "M", "", "800.00", "10.00", "0"},
                                 Line{Twin, "100", "L", "", "700.25", "99.95", "2.5000"},
                                 Line{Twin, "100", "M", "", "300.00", "30.00", "0"},
                                 Line{Twin, "100", "L", "01", "50.00", "5.00", "1.0000"},
                                 Line{Other, "100", "L", "", "9.00", "9.00", "9.0000"}})
            addLine(line);
        // Both jobs get one row in each of these six tables, so a correct merge leaves exactly one
        // row per table, the first job's.
        for (const char* job : {Survivor, Twin}) {
            add<data::JCACT>([&](data::JCACT::Record& row) { row.JobID = job; });
            add<data::JCACTLNK>([&](data::JCACTLNK::Record& row) {
                row.JobID = job;
                row.CostCode = "100";
            });
            add<data::JCBILLCODE>([&](data::JCBILLCODE::Record& row) { row.JobID = job; });
            add<data::JCPHASE>([&](data::JCPHASE::Record& row) { row.JobID = job; });
            add<data::JCPIECE>([&](data::JCPIECE::Record& row) { row.JobID = job; });
            add<data::JCWAGE>([&](data::JCWAGE::Record& row) {
                row.JobID = job;
                row.CertClass = "CARP";
            });
        }
        // Each pair below holds the same id text twice, once as a job's and once as another kind
        // of record's. A merge that looked at the id without the kind would move both.
        addNote("JCHeader", Twin);
        addNote("ARCust", Twin);
        addImage("Job", Twin);
        addImage("Equipment", Twin);
    }

    struct Figures {
        const char* original;
        const char* current;
        const char* billed;
        const char* received;
        const char* retained;
        const char* overtimeHours;
    };

    // Adds a job header from text figures. TotalCostToDate reuses the billed figure and
    // PriorYearsCost the retained one, so their expected sums after a merge equal those of Billed
    // and Retained.
    void addJob(const char* id, const char* name, Figures figures)
    {
        add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
            job.RecordID = ++jobs_;
            job.JobID = id;
            job.JobName = name;
            job.OriginalContract = money(figures.original);
            job.CurrentContract = money(figures.current);
            job.Billed = money(figures.billed);
            job.Received = money(figures.received);
            job.Retained = money(figures.retained);
            job.OvertimeHours = money(figures.overtimeHours);
            job.TotalCostToDate = money(figures.billed);
            job.PriorYearsCost = money(figures.retained);
        });
    }

    // Adds a cost line, spreading three amounts over seven fields: the budget fills two, the cost
    // three and the units two. Fields filled from one amount must still agree after a merge.
    void addLine(const Line& line)
    {
        add<data::JCCOST>([&](data::JCCOST::Record& row) {
            row.PrimaryRecordID = ++lines_;
            row.JobID = line.job;
            row.CostCode = line.code;
            row.CostType = line.type;
            row.GroupCode = line.group;
            // The key text is fixed width: job 10, code 10, type 1 and group 3, 24 characters in
            // all. Job 2601A, code 100, type L and group 01 give "2601A     100       L01 ". The
            // job sits inside the key, so moving a line means rebuilding this text as well as
            // JobID.
            row.RecordID = padded(line.job, 10) + padded(line.code, 10) + padded(line.type, 1) + padded(line.group, 3);
            row.CurrentBudget = money(line.budget);
            row.OriginalBudget = money(line.budget);
            row.CostToDate = money(line.cost);
            row.COCostToDate = money(line.cost);
            row.UnitsToDate = money(line.units);
            row.RegularHours = money(line.units);
            row.BilledToDate = money(line.cost);
        });
    }

    void addNote(const char* kind, const char* id)
    {
        add<data::NOTES>([&](data::NOTES::Record& note) {
            note.Filename = kind;
            note.EntityID = id;
        });
    }

    void addImage(const char* kind, const char* id)
    {
        add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.Type = kind;
            image.StringID = id;
        });
    }

    // Writes through field names instead of a typed record, so one helper serves both GLTRANS and
    // GLTRANSB. The table passed in must have all four fields named here, because the looked-up
    // index is used directly.
    void addLedgerLine(const data::TableDef& table, std::int64_t id, const char* job, const char* kind,
                       const char* code)
    {
        data::TableManager& rows = session().manager(table);
        // The manager's record is reused between calls, so it is cleared first to keep values of
        // an earlier row out of this one.
        rows.clear();
        data::writeField(table.fields[static_cast<std::size_t>(table.fieldIndex("RecordID"))], rows.record(), 0, id);
        for (const auto& [field, value] : {std::pair{"JobID", job}, std::pair{"SubsidiaryID", kind},
                                           std::pair{"SubsidiaryCode", code}})
            data::writeField(table.fields[static_cast<std::size_t>(table.fieldIndex(field))], rows.record(), 0,
                             std::string(value));
        ASSERT_EQ(rows.insert(), 0) << session().errorText();
    }

    // One row naming the second job in every table of the walk (the owned ones as a job's).
    void addRowsNamingTheTwin()
    {
        // Row numbers run on across the tables of the walk, the first one used being 101. They are
        // written only where a table has a RecordID field and no auto-increment key.
        std::int64_t id = 100;
        for (const MergeReference& reference : jobMergeReferences()) {
            const data::TableDef& table = *reference.table;
            data::TableManager& rows = session().manager(table);
            rows.clear();
            // An auto-increment table must have its number primed before the insert; the others
            // get one by hand if they have the field.
            if (table.autoIncKey >= 0) {
                ASSERT_EQ(rows.primeAutoInc(), 0);
            } else if (const int key = table.fieldIndex("RecordID"); key >= 0) {
                data::writeField(table.fields[static_cast<std::size_t>(key)], rows.record(), 0, ++id);
            }
            // A reference can name the job in several fields of one table, and the row carries the
            // second job in each of them.
            for (const std::string& field : reference.fields)
                data::writeField(table.fields[static_cast<std::size_t>(table.fieldIndex(field))], rows.record(), 0,
                                 std::string(Twin));
            // Where an owner field says whose the row is, it must hold the reference's own kind,
            // or the walk would not take the row for a job's.
            if (!reference.ownerField.empty())
                data::writeField(table.fields[static_cast<std::size_t>(table.fieldIndex(reference.ownerField))],
                                 rows.record(), 0, reference.ownerKind);
            ASSERT_EQ(rows.insert(), 0) << table.name << " " << session().errorText();
        }
    }

    // Runs the merge for the given pair and records every percentage reported. The percentages are
    // appended to percents and not cleared, so a test that counts them should merge once per
    // company.
    bool merge(const char* first = Survivor, const char* second = Twin)
    {
        UtilityProgress progress;
        progress.setListener([this](double percent) { percents.push_back(percent); });
        return MergeJobs(session(), first, second, progress);
    }

    // Asks the merge's own search functions which tables still name a job, and answers in walk
    // order so the result can be compared directly with walkedTables().
    Strings tablesNaming(const char* job)
    {
        Strings tables;
        for (const MergeReference& reference : jobMergeReferences()) {
            // The two journal tables need their own search, because there the job can also stand
            // inside the subsidiary code and not just in a field of its own.
            const bool ledger = reference.table == &data::GLTRANS::def() || reference.table == &data::GLTRANSB::def();
            if (ledger ? mergeJobLedgerFound(session(), reference, MergeId::ofText(job))
                       : mergeReferenceFound(session(), reference, MergeId::ofText(job)))
                tables.push_back(std::string(reference.table->name));
        }
        return tables;
    }

    static Strings walkedTables()
    {
        Strings tables;
        for (const MergeReference& reference : jobMergeReferences())
            tables.push_back(std::string(reference.table->name));
        return tables;
    }

    // Reads a table from its start in stored order and turns each row into text. Stored order is
    // not key order, so expected lists follow the order of seeding; a moved row keeps its place.
    template <class T, class Describe>
    Strings rowsOf(Describe describe)
    {
        Strings rows;
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(describe(table.rec()));
        return rows;
    }

    // The untyped counterpart of rowsOf, for a loop over table definitions where the record type
    // is not known when compiling.
    Strings jobsOf(const data::TableDef& table)
    {
        Strings rows;
        data::TableManager& manager = session().manager(table);
        EXPECT_EQ(manager.setStored(), 0);
        const data::FieldDef& field = table.fields[static_cast<std::size_t>(table.fieldIndex("JobID"))];
        while (manager.tryNext() == 0)
            rows.push_back(clip(data::toText(data::readField(field, manager.record()))));
        return rows;
    }

    // Every row of every company table as text, to compare a company before and after.
    std::map<std::string, Strings> everyRow()
    {
        // Tables without rows get no entry, since an entry is made when the first row is added.
        // Two results are therefore equal only if the same tables hold the same rows in the same
        // stored order.
        std::map<std::string, Strings> rows;
        for (const data::TableDef* table : data::allTables()) {
            if (table->store != data::Store::Company)
                continue;
            data::TableManager& manager = session().manager(*table);
            EXPECT_EQ(manager.setStored(), 0);
            while (manager.tryNext() == 0) {
                std::string row;
                for (const std::string& value : data::rowTexts(*table, manager.record()))
                    row += value + "|";
                rows[std::string(table->name)].push_back(row);
            }
        }
        return rows;
    }

    // Looks the job up by its id key and returns a copy of the record, which later reads of the
    // table do not change. A failed fetch is recorded as a test failure but does not stop the
    // test.
    data::JCHEADER::Record job(const char* id)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = id;
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0) << id;
        return jobs.rec();
    }

    // Fills with blanks to the width and also cuts longer text: width 3 turns "01" into "01 ",
    // while "ABCD" would become "ABC".
    static std::string padded(std::string text, std::size_t width)
    {
        text.resize(width, ' ');
        return text;
    }

    std::vector<double> percents;

private:
    // Both counters are raised before use, so numbering starts at 1 in each new company.
    std::int32_t jobs_ = 0;
    std::int32_t lines_ = 0;
};

std::string describeLine(const data::JCCOST::Record& line)
{
    // The key is padded to its full 24 characters and bracketed, so a part standing in the wrong
    // column is visible in the comparison. JobID is shown beside it because the two must name the
    // same job.
    return "[" + JobMergeCompany::padded(line.RecordID.str(), 24) + "] " + clip(line.JobID.str()) + " " + line.CurrentBudget.toString() + " " +
           line.OriginalBudget.toString() + " " + line.CostToDate.toString() + " " + line.COCostToDate.toString() + " " +
           line.UnitsToDate.toString() + " " + line.RegularHours.toString() + " " + line.BilledToDate.toString();
}

TEST(JobMergeTest, EveryReferenceNamesTheFirstJobTheFiguresAddAndTheSecondIsGone)
{
    JobMergeCompany company;
    company.addRowsNamingTheTwin();
    // Checked before the merge: each walk must find its seeded row, or the empty list expected
    // afterwards would prove nothing.
    ASSERT_EQ(company.tablesNaming(Twin), JobMergeCompany::walkedTables());
    // The message is announced before the merge that shows it; the remaining count of zero
    // afterwards proves that it did appear.
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.tablesNaming(Twin), Strings{});
    EXPECT_EQ(company.tablesNaming(Survivor), JobMergeCompany::walkedTables()) << "moved, not deleted";
    const data::JCHEADER::Record job = company.job(Survivor);
    // The sums are exact to the cent: 100000.00 + 20000.05 is 120000.05, and further down 30000.00
    // + 4999.99 is 34999.99 and 1.10 + 0.90 is 2.00.
    EXPECT_EQ(job.OriginalContract, money("120000.05"));
    EXPECT_EQ(job.CurrentContract, money("125500.05"));
    EXPECT_EQ(job.Billed, money("45000.10"));
    EXPECT_EQ(job.Received, money("34999.99"));
    EXPECT_EQ(job.Retained, money("2250.01"));
    EXPECT_EQ(job.OvertimeHours, money("2.00"));
    EXPECT_EQ(job.TotalCostToDate, money("45000.10"));
    EXPECT_EQ(job.PriorYearsCost, money("2250.01"));
    // Figures add, but descriptive fields stay the first job's; "Library Addition (2)" goes with
    // the second header.
    EXPECT_EQ(job.JobName.str(), "Library Addition");
    EXPECT_EQ(company.rowsOf<data::JCHEADER>([](const data::JCHEADER::Record& row) { return clip(row.JobID.str()); }),
              (Strings{Survivor, Other}));
}

// The matching 100/L lines give 5000.00 + 700.25 = 5700.25 budget, 1200.50 + 99.95 = 1300.45 cost
// and 40.0000 + 2.5000 = 42.5000 units. The two moved lines keep their amounts and change only in
// the job part of the key and in JobID.
TEST(JobMergeTest, ALineOfTheSameCodeTypeAndGroupAddsAndTheOthersMove)
{
    JobMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // Budget, original budget, cost, change-order cost, units, regular hours, billed.
    EXPECT_EQ(company.rowsOf<data::JCCOST>(describeLine),
              (Strings{"[2601      100       L   ] 2601 5700.25 5700.25 1300.45 1300.45 42.5000 42.5000 1300.45",
                       "[2601      200       M   ] 2601 800.00 800.00 10.00 10.00 0.0000 0.0000 10.00",
                       "[2601      100       M   ] 2601 300.00 300.00 30.00 30.00 0.0000 0.0000 30.00",
                       "[2601      100       L01 ] 2601 50.00 50.00 5.00 5.00 1.0000 1.0000 5.00",
                       "[2700      100       L   ] 2700 9.00 9.00 9.00 9.00 9.0000 9.0000 9.00"}));
}

TEST(JobMergeTest, TheSecondJobsOwnRowsGoWithItAndTheFirstsStay)
{
    JobMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    for (const data::TableDef* table : {&data::JCACT::def(), &data::JCACTLNK::def(), &data::JCBILLCODE::def(),
                                        &data::JCPHASE::def(), &data::JCPIECE::def(), &data::JCWAGE::def()})
        EXPECT_EQ(company.jobsOf(*table), Strings{Survivor}) << table->name;
}

// The customer note and the equipment image also carry the text 2601A, and must still carry it
// after the merge.
TEST(JobMergeTest, NotesAndAttachmentsMoveOnlyWhenTheyAreAJobs)
{
    JobMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    EXPECT_EQ(company.rowsOf<data::NOTES>([](const data::NOTES::Record& note) {
        return clip(note.Filename.str()) + "|" + clip(note.EntityID.str());
    }),
              (Strings{"JCHeader|2601", "ARCust|2601A"}));
    EXPECT_EQ(company.rowsOf<data::IMAGES>([](const data::IMAGES::Record& image) {
        return clip(image.Type.str()) + "|" + clip(image.StringID.str());
    }),
              (Strings{"Job|2601", "Equipment|2601A"}));
}

TEST(JobMergeTest, ALedgerLineKeepsItsCostCodeAndIsWrittenOnce)
{
    // Each case gives a journal line before the merge and its expected text afterwards.
    struct Case {
        const char* job;
        const char* kind;
        const char* code;
        const char* after; // job, kind and code afterwards
    };
    // In turn: job field and code both name the second job; the job field alone; the code alone; a
    // code whose job is 2601AB, which shows that the whole ten-character part must match; a code
    // of kind E, which is not a job's; and a line of the third job. The first three change.
    const std::vector<Case> cases = {
        {Twin, "J", "2601A     100       L   ", "2601|J|2601      100       L   "},
        {Twin, "J", "", "2601|J|"},
        {"", "J", "2601A     0000000000   ", "|J|2601      0000000000   "},
        {"", "J", "2601AB    100       L   ", "|J|2601AB    100       L   "},
        {"", "E", "2601A     100       L   ", "|E|2601A     100       L   "},
        {Other, "J", "2700      100       L   ", "2700|J|2700      100       L   "},
    };
    for (const data::TableDef* table : {&data::GLTRANS::def(), &data::GLTRANSB::def()}) {
        JobMergeCompany company;
        std::int64_t id = 0;
        for (const Case& c : cases)
            company.addLedgerLine(*table, ++id, c.job, c.kind, c.code);
        company.messages().expect("Process Complete", "&OK");
        // Three lines name the second job: a fourth write would fail.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, std::string(table->name), {}, 4});
        // The first case needs both its job field and its code changed. Writing them separately
        // would make four updates in all and strike the fault, so an unstruck fault proves one
        // write per line.
        const bool merged = company.merge();
        const bool struck = data::faultStruck();
        // Disarmed before the assertions, because a failing ASSERT leaves the test at once and the
        // fault, which is set outside the company, would stay armed for later tests.
        data::disarmFault();
        ASSERT_TRUE(merged) << table->name;
        EXPECT_FALSE(struck) << table->name;
        Strings expected;
        for (const Case& c : cases)
            expected.push_back(c.after);
        Strings rows;
        data::TableManager& manager = company.session().manager(*table);
        ASSERT_EQ(manager.setStored(), 0);
        while (manager.tryNext() == 0) {
            std::string row;
            for (const char* field : {"JobID", "SubsidiaryID"})
                row += clip(data::toText(data::readField(
                           table->fields[static_cast<std::size_t>(table->fieldIndex(field))], manager.record()))) +
                       "|";
            // The code is not clipped by itself, as its inner blanks are what place the cost code
            // and type in their columns.
            row += data::toText(data::readField(
                table->fields[static_cast<std::size_t>(table->fieldIndex("SubsidiaryCode"))], manager.record()));
            rows.push_back(clip(row));
        }
        // Both sides lose their trailing blanks in the same way, so padding at the end of a code
        // does not decide the comparison while blanks inside it do.
        for (std::string& row : expected)
            row = clip(row);
        EXPECT_EQ(rows, expected) << table->name;
    }
}

// Fails one chosen write per case and compares the whole company with its state before the merge.
// Each case names the operation, the table, which such write fails and the message the user must
// see.
TEST(JobMergeTest, AFailedWriteAnywhereLeavesEveryTableAsItWas)
{
    struct Case {
        data::FaultOperation operation;
        std::string table;
        int nth;
        std::string told;
    };
    // The cost line cases follow the merge's writes: the first update adds 100/L into the first
    // job's line, the delete removes the second job's copy, and updates two and three move the
    // other two lines. Failing the third update shows that even work nearly done on the cost lines
    // is undone.
    std::vector<Case> cases = {
        {data::FaultOperation::Update, "JCHEADER", 1, " Saving JCHeader"},
        {data::FaultOperation::Delete, "JCACT", 1, " Deleting JCAct"},
        {data::FaultOperation::Delete, "JCACTLNK", 1, " Deleting JCActLnk"},
        {data::FaultOperation::Delete, "JCBILLCODE", 1, " Deleting JCBillCode"},
        {data::FaultOperation::Delete, "JCPHASE", 1, " Deleting JCPhase"},
        {data::FaultOperation::Delete, "JCPIECE", 1, " Deleting JCPiece"},
        {data::FaultOperation::Delete, "JCWAGE", 1, " Deleting JCWage"},
        {data::FaultOperation::Delete, "JCHEADER", 1, " Saving JCHeaderAlias"},
        {data::FaultOperation::Update, "JCCOST", 1, " Saving JCCost"},
        {data::FaultOperation::Delete, "JCCOST", 1, " Saving JCCostAlias"},
        {data::FaultOperation::Update, "JCCOST", 3, " Saving JCCost"},
    };
    // Adds one case per walked table, failing its first update and expecting the tag of that
    // reference as the message.
    for (const MergeReference& reference : jobMergeReferences())
        cases.push_back({data::FaultOperation::Update, std::string(reference.table->name), 1, reference.tag});
    for (const Case& c : cases) {
        JobMergeCompany company;
        // Without a row naming the second job a walk would have nothing to update, its fault would
        // not strike and the merge would succeed.
        company.addRowsNamingTheTwin();
        const auto before = company.everyRow();
        company.messages().expect(c.told, "OK");
        // Armed after the seeding and the snapshot, so the count covers the merge's own writes.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, c.nth});
        const bool merged = company.merge();
        data::disarmFault();
        EXPECT_FALSE(merged) << c.table << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table << c.told;
        // Compared inside EXPECT_TRUE so that a failure prints the case's table and message
        // instead of two complete company dumps.
        EXPECT_TRUE(company.everyRow() == before) << c.table << c.told;
    }
}

TEST(JobMergeTest, AMergeThatCannotBeRightIsRefusedAndNothingChanges)
{
    struct Case {
        const char* first;
        const char* second;
        const char* told;
    };
    // The first pair is one job written with and without trailing blanks, so ids must be compared
    // without them. The other two put the unknown id on either side, since both jobs have to be on
    // file.
    for (const Case& c : {Case{Twin, "2601A  ", "A job cannot be merged into itself.|Please choose two different jobs."},
                          Case{Survivor, "9999", "Job 9999 is not on file.|Nothing was merged."},
                          Case{"9999", Twin, "Job 9999 is not on file.|Nothing was merged."}}) {
        JobMergeCompany company;
        const auto before = company.everyRow();
        company.messages().expect(c.told, "OK");
        EXPECT_FALSE(company.merge(c.first, c.second)) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_TRUE(company.everyRow() == before) << c.told;
    }
}

TEST(JobMergeTest, TheProgressCountsTheLedgerPayablesPayrollAndBothCostLinePassesRowByRow)
{
    JobMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // Of 2 x 6 cost lines + 28 steps: the first pass reads six lines, the second the five left after
    // one was added into the first job's, then 27 walks step once each.
    ASSERT_EQ(company.percents.size(), 1u + 6u + 5u + 27u);
    EXPECT_EQ(company.percents.front(), 0.0);
    // The total is 2 x 6 + 28 = 40 steps, so one step is 100 / 40 = 2.5 percent.
    EXPECT_DOUBLE_EQ(company.percents[1], 2.5);
    // The steps reported are 6 + 5 + 27 = 38 of 40, and 38 x 2.5 is 95. The total is fixed before
    // the merge removes a cost line, so the last report stays below 100.
    EXPECT_DOUBLE_EQ(company.percents.back(), 95.0);
}

// The ids are passed padded to ten characters, as they stand in the key text, and must appear in
// the sentence with no gap before the following word or full stop.
TEST(JobMergeTest, TheQuestionNamesBothJobsWithoutTheirTrailingBlanks)
{
    EXPECT_EQ(jobMergeConfirmationText("2601      ", "2601A     "),
              "This merge procedure will merge all cost code budgets, change|orders, and cost and billing "
              "information from Job 2601A|into Job 2601. It will also delete Job 2601A and all of its|subsidiary "
              "records, including billing phases, wage rate table,|and critical path.||This process cannot be "
              "reversed, so it is strongly recommended|that you perform a data file backup prior to continuing.||"
              "Proceed with the merge process?|");
}

// Journal lines, invoices and pay of both jobs, the stored figures rebuilt from them: after the
// merge the survivor's figures are what a rebuild of the merged detail makes of them.
class JobMergeRebuildCompany : public JobMergeCompany {
public:
    // The base class has already seeded headers and cost lines with figures unrelated to this
    // detail, so rebuild() has to run before any of them can be compared.
    JobMergeRebuildCompany()
    {
        std::int32_t id = 0;
        // Amounts are chosen so that each rebuilt figure has a known source: S/J credits give
        // billed 9000.00 + 800.00 = 9800.00, the C/R credit gives received 700.00, and the
        // overtime amounts give 100.00 + 20.02 = 120.02.
        for (const auto& [job, code, type, journal, creditDebit, amount, overtime] :
             {std::tuple{Survivor, "100", "L", "P/R", "D", "1000.00", "100.00"},
              std::tuple{Twin, "100", "L", "P/R", "D", "200.10", "20.02"},
              std::tuple{Twin, "100", "M", "A/P", "D", "30.00", "0"},
              std::tuple{Survivor, "200", "M", "A/P", "C", "2.50", "0"},
              std::tuple{Twin, "0000000000", "", "S/J", "C", "800.00", "0"},
              std::tuple{Twin, "0000000000", "", "C/R", "C", "700.00", "0"},
              std::tuple{Survivor, "0000000000", "", "S/J", "C", "9000.00", "0"}})
            add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                line.RecordID = ++id;
                line.SubsidiaryID = "J";
                line.JournalID = journal;
                line.JobID = job;
                line.CostCode = code;
                line.CostType = type;
                // The code repeats the job in its first ten characters, so the merge must change
                // it together with JobID; a rebuild could otherwise see two different jobs on one
                // line.
                line.SubsidiaryCode = padded(job, 10) + padded(code, 10) + type;
                line.CodeTypeGroup = std::string(code) + type;
                line.CreditDebit = creditDebit;
                line.Amount = money(amount);
                line.SubsidiaryQuantity = money("8.0000");
                line.OvertimeAmount = money(overtime);
                line.OvertimeHours = money(std::string(type) == "L" ? "1.0000" : "0");
            });
        // Retention is held on the invoices: 90.00 + 8.25 gives the 98.25 retained that the merged
        // job must show.
        for (const auto& [invoice, job, retention] :
             {std::tuple{1u, Survivor, "90.00"}, std::tuple{2u, Twin, "8.25"}})
            add<data::ARINV>([&](data::ARINV::Record& row) {
                row.InvoiceID = invoice;
                row.JobID = job;
                row.Retention = money(retention);
            });
        // The check and its detail row share one TransID. The second job has the later date, so
        // the merged job's last day worked must come from it and not from the first job.
        for (const auto& [check, job, date] :
             {std::tuple{1u, Survivor, makeDate(2, 1, 2027)}, std::tuple{2u, Twin, makeDate(3, 5, 2027)}}) {
            add<data::PRTRANS>([&](data::PRTRANS::Record& paid) { paid.TransID = check; });
            add<data::PRDETAIL>([&](data::PRDETAIL::Record& detail) {
                detail.TransID = check;
                detail.JobID = job;
                detail.Date = date;
            });
        }
    }

    // Runs the job cost rebuild in a transaction of its own. The step is made first because it
    // supplies the tables the transaction opens, and the rebuilt figures stand once the commit
    // succeeds.
    void rebuild()
    {
        JobCostOptions options;
        options.quantityToDate = true;
        options.currentContract = true;
        options.resetLastDateWorked = true;
        RecalcJobCostRun step(session(), options);
        UtilityTransaction transaction(session(), "Recalculate Job Cost Totals");
        ASSERT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        ASSERT_TRUE(transaction.commit());
    }

    // Narrows the full dump to headers and cost lines, the two tables whose stored figures the
    // test compares. A table without rows gives an empty list.
    std::map<std::string, Strings> jobFigures()
    {
        auto rows = everyRow();
        return {{"JCHEADER", rows["JCHEADER"]}, {"JCCOST", rows["JCCOST"]}};
    }
};

// The first rebuild makes the stored figures agree with the detail of two separate jobs. After the
// merge a second rebuild must find nothing to correct, which shows that adding stored figures
// gives the same result as recounting the merged detail.
TEST(JobMergeTest, AfterTheMergeAJobCostRebuildChangesNothing)
{
    JobMergeRebuildCompany company;
    company.rebuild();
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    const auto merged = company.jobFigures();
    company.rebuild();
    EXPECT_EQ(company.jobFigures(), merged);
    const data::JCHEADER::Record job = company.job(Survivor);
    // Fixed amounts are checked as well, since two equal dumps would also result if both the merge
    // and the rebuild left the figures at zero.
    EXPECT_EQ(job.Billed, money("9800.00"));
    EXPECT_EQ(job.Received, money("700.00"));
    EXPECT_EQ(job.Retained, money("98.25"));
    EXPECT_EQ(job.OvertimePayToDate, money("120.02"));
    EXPECT_EQ(job.DateLastWorked, makeDate(3, 5, 2027));
}

} // namespace merge_jobs_test
} // namespace corlane::cormisc::testing
