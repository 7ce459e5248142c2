// The job header and job cost tables: the fields the posting engine and the job forms name, at
// their types and widths and in record order; the active-job, entry-mask and zero-out keys; the
// alias buffers over both tables; and a company from before the tables grew, upgraded in place.

#include "TestCompany.h"

#include "cordata/Company.h"
#include "cordata/Dictionary.h"
#include "cordata/Schema.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCCOSTALIAS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCHEADERALIAS.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace corlane::data {
namespace {

// A size left at 0 means that only the type is checked, as for {"CurrentUnitBudget", Number}. The
// places are compared only when a decimal gives its digits.
struct DeclaredField {
    const char* name;
    FieldType type;
    int size = 0;   // characters of a text, digits of a decimal; 0: not fixed
    int places = 0; // of a decimal
};

// Each field exists with its type and size, and the fields stand in the record in this order.
void expectFieldsInRecordOrder(const TableDef& table, const std::vector<DeclaredField>& fields)
{
    // Starting at -1 lets the first field stand at index 0. Only a rising order is asked for, so
    // unlisted fields may lie between: indexes 0, 1, 4 pass, while 0, 4, 1 fail at the third
    // field.
    int previous = -1;
    for (const DeclaredField& wanted : fields) {
        // A missing field gives a negative index, which must not reach the array below. The ASSERT
        // leaves this helper only: the rest of the list goes unchecked, but the calling test
        // carries on with its other checks.
        const int index = table.fieldIndex(wanted.name);
        ASSERT_GE(index, 0) << table.name << " has no field " << wanted.name;
        const FieldDef& field = table.fields[static_cast<std::size_t>(index)];
        EXPECT_EQ(field.type, wanted.type) << table.name << ":" << wanted.name;
        if (wanted.type == FieldType::String && wanted.size > 0) {
            EXPECT_EQ(field.width, wanted.size) << table.name << ":" << wanted.name;
        }
        // {"BurdenPercent", Number, 5, 2} asks for exactly 5 digits and 2 places; a wider decimal
        // fails just as a narrower one does.
        if (wanted.type == FieldType::Decimal && wanted.size > 0) {
            EXPECT_EQ(field.digits, wanted.size) << table.name << ":" << wanted.name;
            EXPECT_EQ(field.places, wanted.places) << table.name << ":" << wanted.name;
        }
        EXPECT_GT(index, previous) << table.name << ":" << wanted.name << " stands before the field listed above it";
        previous = index;
    }
}

// Checks presence alone, not type, width or order. A field whose type matters needs its own check,
// as Active gets in the job header test.
void expectFieldsNamed(const TableDef& table, const std::vector<const char*>& names)
{
    for (const char* name : names)
        EXPECT_GE(table.fieldIndex(name), 0) << table.name << " has no field " << name;
}

// Gives the names of the key's fields in component order, so a comparison also catches swapped
// components. An unknown key gives a single text that says so, which makes the comparison fail
// with a readable message instead of indexing the keys with a negative number.
std::vector<std::string> keyFields(const TableDef& table, const char* key)
{
    const int index = table.keyIndex(key);
    if (index < 0)
        return {"(no key " + std::string(key) + ")"};
    std::vector<std::string> names;
    for (const KeyComponent& component : table.keys[static_cast<std::size_t>(index)].components)
        names.emplace_back(table.fields[static_cast<std::size_t>(component.field)].name);
    return names;
}

// Short names that keep the field lists below readable as tables.
constexpr FieldType Text = FieldType::String;
constexpr FieldType Number = FieldType::Decimal;

TEST(JobHeaderTable, HoldsThePostingFieldsInRecordOrderAndTheFieldsTheFormsShow)
{
    const TableDef& table = JCHEADER::def();
    EXPECT_EQ(table.prefix, "JCH");
    expectFieldsInRecordOrder(table, {{"RecordID", FieldType::Long},
                                      {"JobID", Text, 10},
                                      {"Closed", FieldType::Byte},
                                      {"DepartmentID", Text, 5},
                                      {"TotalCostToDate", Number, 15, 2},
                                      {"LaborCostToDate", Number, 15, 2},
                                      {"MaterialCostToDate", Number, 15, 2},
                                      {"SubcontractCostToDate", Number, 15, 2},
                                      {"EquipmentCostToDate", Number, 15, 2},
                                      {"GeneralCostToDate", Number, 15, 2},
                                      {"BurdenCostToDate", Number, 15, 2},
                                      {"TotalManHours", Number, 15, 2},
                                      {"LaborHours1", Number, 15, 2},
                                      {"LaborHours2", Number, 15, 2},
                                      {"LaborHours3", Number, 15, 2},
                                      {"LaborAmount1", Number, 15, 2},
                                      {"LaborAmount2", Number, 15, 2},
                                      {"LaborAmount3", Number, 15, 2}});
    expectFieldsNamed(table, {"Active", "JobName", "OriginalContract", "CurrentContract", "Billed", "Received",
                              "Retained", "RetentionReconciled", "PriorYearsCost", "PriorYearsProfit",
                              "PriorYearsBillings", "EstimatedTotalCost", "TotalBudget", "Superintendent",
                              "ProjectManager", "IncomeControl", "Address", "State", "Zip", "Attachments"});
    EXPECT_EQ(table.fields[JCHEADER::F::Active].type, FieldType::Byte);

    EXPECT_EQ(keyFields(table, "KeyRecordID"), std::vector<std::string>{"RecordID"});
    EXPECT_EQ(keyFields(table, "KeyJobID"), std::vector<std::string>{"JobID"});
    EXPECT_EQ(keyFields(table, "KeyClosedJobID"), (std::vector<std::string>{"Closed", "JobID"}));
    // Active has to come before JobID: a walk limited to the first component then gives the active
    // jobs alone, already sorted by job.
    EXPECT_EQ(keyFields(table, "KeyActiveJobID"), (std::vector<std::string>{"Active", "JobID"}));
}

TEST(JobCostTable, HoldsThePostingFieldsInRecordOrderAndTheFieldsTheFormsShow)
{
    const TableDef& table = JCCOST::def();
    EXPECT_EQ(table.prefix, "JCC");
    // The roles differ from the job header: here the number is PrimaryRecordID, and RecordID is a
    // text of 24 characters that addCostLine puts together from job, cost code and cost type.
    expectFieldsInRecordOrder(table, {{"PrimaryRecordID", FieldType::Long},
                                      {"RecordID", Text, 24},
                                      {"JobID", Text, 10},
                                      {"CostCode", Text, 10},
                                      {"CostType", Text, 1},
                                      {"GroupCode", Text, 3},
                                      {"OriginalBudget", Number, 15, 2},
                                      {"CurrentBudget", Number, 15, 2},
                                      {"CostToDate", Number, 15, 2},
                                      {"UnitName", Text, 10},
                                      {"CurrentUnitBudget", Number},
                                      {"UnitsThisPosting", Number},
                                      {"PercentComplete", Number},
                                      {"CostThisPosting", Number, 15, 2},
                                      {"BurdenPercent", Number, 5, 2},
                                      {"BurdenRate", Number, 9, 2},
                                      {"ControlAccount", Text, 12},
                                      {"BurdenToDate", Number, 15, 2},
                                      {"Description", Text},
                                      {"NewCostToDate", Number},
                                      {"NewUnitsToDate", Number}});
    expectFieldsNamed(table, {"ChangeOrders", "ChangeOrderUnits", "OriginalUnitBudget", "UnitsToDate", "EntryMask",
                              "VendorNo", "ContractNumber", "ContractDate", "RetentionPercent",
                              "SignedContractStatus", "OriginalContract", "Inactive", "Memo",
                              "PaymentDescription"});

    // These keys are checked for existence only. The components are compared for KeyEntryMask
    // alone; the order that KeyZeroOut gives is tested through a walk further down.
    for (const char* key : {"KeyRecordID", "KeyPrimaryRecordID", "KeyJobID", "KeyJobCodeType", "KeyCostCode",
                            "KeyGroupCode", "KeyEntryMask", "KeyZeroOut"})
        EXPECT_GE(table.keyIndex(key), 0) << "JCCOST has no key " << key;
    EXPECT_EQ(keyFields(table, "KeyEntryMask"), std::vector<std::string>{"EntryMask"});
}

// GoogleTest makes a new fixture object for each test, so each test starts with its own company
// and adds the rows it needs.
class JobTables : public ::testing::Test {
protected:
    // Opens the table on each call, so a test may add several jobs in a row and then use the job
    // buffer without opening it itself. The buffer is left holding the job added last, which is
    // why the tests clear it before they set a key.
    void addJob(std::int32_t id, const char* job, std::uint8_t active)
    {
        Table<JCHEADER>& jobs = company.session().access<JCHEADER>();
        ASSERT_EQ(jobs.open(), 0);
        jobs.clear();
        jobs.rec().RecordID = id;
        jobs.rec().JobID = job;
        jobs.rec().Active = active;
        jobs.rec().JobName = std::string("Job ") + job;
        ASSERT_EQ(jobs.insert(), 0) << company.session().errorText();
    }

    // The one figure goes into both the cost and the units of this posting, so that the clearing
    // test has two fields to zero. It must be a text that Decimal::parse accepts, because the
    // result is dereferenced at once.
    void addCostLine(std::int32_t id, const char* job, const char* costCode, const char* cost)
    {
        Table<JCCOST>& lines = company.session().access<JCCOST>();
        ASSERT_EQ(lines.open(), 0);
        lines.clear();
        lines.rec().PrimaryRecordID = id;
        lines.rec().JobID = job;
        lines.rec().CostCode = costCode;
        lines.rec().CostType = "L";
        // The parts are padded to fixed widths: "2701" and 6 spaces make 10, "01-100" and 4 spaces
        // make 10, "L" and 3 spaces make 4, together the 24 characters of the field. The padding
        // is fixed, so it fits only jobs of 4 characters and cost codes of 6.
        lines.rec().RecordID = std::string(job) + "      " + costCode + "    L   ";
        lines.rec().CostThisPosting = *Decimal::parse(cost);
        lines.rec().UnitsThisPosting = *Decimal::parse(cost);
        ASSERT_EQ(lines.insert(), 0) << company.session().errorText();
    }

    // The aliases are declared along with their tables, since a test can only open what the
    // company was opened with.
    testing::TestCompany company{{&JCHEADER::def(), &JCCOST::def(), &JCHEADERALIAS::def(), &JCCOSTALIAS::def()}};
};

TEST_F(JobTables, TheActiveJobKeyListsTheActiveJobsInJobOrder)
{
    // Job 2702 is added before 2701, so the order of insertion cannot pass for the order of the
    // key. The closed-off 2603 would come first if inactive jobs were not left out.
    addJob(1, "2702", 1);
    addJob(2, "2603", 0);
    addJob(3, "2701", 1);

    Table<JCHEADER>& jobs = company.session().access<JCHEADER>();
    jobs.clear();
    // The buffer supplies the value for the prefix, so Active must be set before setPrefix. The 1
    // passed there limits the walk to rows that match in the first key component.
    jobs.rec().Active = 1;
    ASSERT_EQ(jobs.setPrefix(JCHEADER::KeyActiveJobID, 1), 0);
    std::vector<std::string> active;
    while (jobs.tryNext() == 0)
        active.push_back(jobs.rec().JobID.str());
    EXPECT_EQ(active, (std::vector<std::string>{"2701", "2702"}));
}

// The payables posting clears the figures of the last posting in the order of this key, one
// line at a time: every line is met once, whatever its figures were.
TEST_F(JobTables, ClearingTheLastPostingInZeroOutOrderMeetsEveryLineOnce)
{
    addCostLine(1, "2702", "01-100", "250.00");
    addCostLine(2, "2701", "03-300", "-75.50");
    addCostLine(3, "2701", "01-100", "0");
    addCostLine(4, "2702", "09-900", "1200.00");

    Table<JCCOST>& lines = company.session().access<JCCOST>();
    ASSERT_EQ(lines.setFirst(JCCOST::KeyZeroOut), 0);
    std::vector<std::int32_t> met;
    while (lines.tryNext() == 0) {
        met.push_back(lines.rec().PrimaryRecordID);
        lines.rec().CostThisPosting = Decimal(0);
        lines.rec().UnitsThisPosting = Decimal(0);
        ASSERT_EQ(lines.update(), 0);
    }
    EXPECT_EQ(met, (std::vector<std::int32_t>{2, 3, 1, 4}));

    // The second walk does not use the zero-out key, whose entries have just been rewritten, so
    // the stored figures are checked independently of it.
    ASSERT_EQ(lines.setStored(), 0);
    while (lines.tryNext() == 0) {
        EXPECT_TRUE(Decimal(lines.rec().CostThisPosting).isZero()) << lines.rec().PrimaryRecordID;
        EXPECT_TRUE(Decimal(lines.rec().UnitsThisPosting).isZero()) << lines.rec().PrimaryRecordID;
    }
}

TEST_F(JobTables, TheAliasesAreSecondBuffersOverTheSameRows)
{
    addJob(1, "2701", 1);
    addJob(2, "2702", 1);
    addCostLine(1, "2701", "03-300", "10.00");
    addCostLine(2, "2702", "01-100", "20.00");
    Session& session = company.session();
    // Each alias has a prefix of its own, which tells its fields from those of the main table.
    EXPECT_EQ(JCHEADERALIAS::def().prefix, "JCH1");
    EXPECT_EQ(JCCOSTALIAS::def().prefix, "JCC1");

    // The job in the main buffer stays while the alias reads another.
    Table<JCHEADER>& jobs = session.access<JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.fetch(JCHEADER::KeyJobID), 0);
    Table<JCHEADERALIAS>& otherJob = session.access<JCHEADERALIAS>();
    // An alias is opened for itself. The main tables need no open here, because addJob and
    // addCostLine have already opened them.
    ASSERT_EQ(otherJob.open(), 0);
    otherJob.clear();
    otherJob.rec().JobID = "2702";
    ASSERT_EQ(otherJob.fetch(JCHEADERALIAS::KeyJobID), 0);
    EXPECT_EQ(otherJob.rec().RecordID, 2);
    // Read after the alias has fetched job 2702: with one buffer behind both, this would show 2702
    // and record 2.
    EXPECT_EQ(jobs.rec().JobID.str(), "2701");
    EXPECT_EQ(jobs.rec().RecordID, 1);

    Table<JCCOST>& lines = session.access<JCCOST>();
    lines.clear();
    lines.rec().PrimaryRecordID = 1;
    ASSERT_EQ(lines.fetch(JCCOST::KeyPrimaryRecordID), 0);
    Table<JCCOSTALIAS>& otherLine = session.access<JCCOSTALIAS>();
    ASSERT_EQ(otherLine.open(), 0);
    otherLine.clear();
    otherLine.rec().PrimaryRecordID = 2;
    ASSERT_EQ(otherLine.fetch(JCCOSTALIAS::KeyPrimaryRecordID), 0);
    EXPECT_EQ(otherLine.rec().JobID.str(), "2702");
    EXPECT_EQ(lines.rec().JobID.str(), "2701");

    // A change through the alias is a change of the table's row.
    otherLine.rec().CostToDate = *Decimal::parse("99.95");
    // The update goes to row 2, the row the alias fetched. The main buffer still holds row 1, so
    // it has to fetch row 2 afresh before it can show the new cost.
    ASSERT_EQ(otherLine.update(), 0);
    lines.clear();
    lines.rec().PrimaryRecordID = 2;
    ASSERT_EQ(lines.fetch(JCCOST::KeyPrimaryRecordID), 0);
    EXPECT_EQ(Decimal(lines.rec().CostToDate), *Decimal::parse("99.95"));
}

// The fields and keys that joined the job tables, as a company from before them lacks them.
struct AddedColumns {
    // Indexes are named after table and key, as in JCHEADER_KeyActiveJobID. The names go into SQL
    // as they stand, so they must match the store's own.
    const char* table;
    std::vector<const char*> indexes;
    std::vector<const char*> columns;
};

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. A column listed here must be one that the upgrade can add again, and an index over such a
// column must be listed with it.
const std::vector<AddedColumns>& addedToTheJobTables()
{
    static const std::vector<AddedColumns> added{
        {"JCHEADER",
         {"JCHEADER_KeyActiveJobID"},
         {"Active", "OriginalContract", "CurrentContract", "PriorYearsCost", "PriorYearsProfit",
          "PriorYearsBillings", "EstimatedTotalCost", "TotalBudget", "Superintendent", "ProjectManager", "Address",
          "State", "Zip", "Attachments"}},
        {"JCCOST",
         {"JCCOST_KeyEntryMask", "JCCOST_KeyZeroOut"},
         {"NewCostToDate", "NewUnitsToDate", "ChangeOrders", "ChangeOrderUnits", "OriginalUnitBudget", "EntryMask",
          "VendorNo", "ContractNumber", "ContractDate", "RetentionPercent", "SignedContractStatus",
          "OriginalContract", "Inactive", "Memo", "PaymentDescription"}},
    };
    return added;
}

// Takes the added fields and keys out of the company's store, so that it stands as a company
// made before they were declared.
void makeTheJobTablesOld(const std::filesystem::path& store)
{
    // Works on the file through a connection of its own, so the company must be closed first. A
    // failed statement is reported with its text and SQLite's message, and the remaining
    // statements still run.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.string().c_str(), &db), SQLITE_OK);
    auto run = [db](const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": "
                                                                                      << sqlite3_errmsg(db);
    };
    for (const AddedColumns& table : addedToTheJobTables()) {
        // The indexes go first, because SQLite refuses to drop a column that an index still uses:
        // Active cannot go while JCHEADER_KeyActiveJobID exists.
        for (const char* index : table.indexes)
            run(std::string("DROP INDEX \"") + index + "\"");
        for (const char* column : table.columns) {
            run(std::string("ALTER TABLE \"") + table.table + "\" DROP COLUMN \"" + column + "\"");
            // The column's entry in the metadata table goes too. Otherwise the store would still
            // describe a column that it no longer has, which no older company does.
            run(std::string("DELETE FROM ") + MetadataTable + " WHERE tbl = '" + table.table + "' AND col = '"
                + column + "'");
        }
    }
    sqlite3_close(db);
}

TEST_F(JobTables, ACompanyFromBeforeTheNewFieldsUpgradesInPlaceAndKeepsItsRows)
{
    // The job is stored as inactive on purpose. Dropping the column loses that 0, so the 1 read
    // after the upgrade can only come from the upgrade itself.
    addJob(7, "2603", 0);
    addCostLine(12, "2603", "02-700", "42380.50");
    company.close();
    makeTheJobTablesOld(company.folders().data / Company::CompanyFile);

    std::string errorText;
    // Reopening with the full current definitions is what triggers the upgrade; the test makes no
    // separate call for it.
    ASSERT_EQ(company.reopen({&JCHEADER::def(), &JCCOST::def(), &JCHEADERALIAS::def(), &JCCOSTALIAS::def()},
                             errorText),
              0)
        << errorText;

    Table<JCHEADER>& jobs = company.session().access<JCHEADER>();
    ASSERT_EQ(jobs.open(), 0);
    jobs.clear();
    jobs.rec().JobID = "2603";
    ASSERT_EQ(jobs.fetch(JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().RecordID, 7);
    EXPECT_EQ(jobs.rec().JobName.str(), "Job 2603");
    EXPECT_EQ(jobs.rec().Active, 1); // a job stored before the field counts as active
    // A text field that joined reads as empty in an old row, and likewise a decimal reads as zero,
    // as the cost line shows below.
    EXPECT_TRUE(jobs.rec().Superintendent.empty());
    jobs.rec().Active = 1;
    // Writing to a field that joined and updating the row shows that the new column can be stored
    // to, not only read.
    jobs.rec().Superintendent = "Dale Whitcomb";
    ASSERT_EQ(jobs.update(), 0);

    Table<JCCOST>& lines = company.session().access<JCCOST>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().PrimaryRecordID = 12;
    ASSERT_EQ(lines.fetch(JCCOST::KeyPrimaryRecordID), 0);
    // CostThisPosting is not among the dropped columns, so its figure must come through unchanged.
    EXPECT_EQ(Decimal(lines.rec().CostThisPosting), *Decimal::parse("42380.50"));
    EXPECT_TRUE(Decimal(lines.rec().NewCostToDate).isZero());
    EXPECT_TRUE(lines.rec().EntryMask.empty());

    // The keys that joined are built over the rows already there.
    jobs.clear();
    jobs.rec().Active = 1;
    ASSERT_EQ(jobs.setPrefix(JCHEADER::KeyActiveJobID, 1), 0);
    ASSERT_EQ(jobs.tryNext(), 0);
    EXPECT_EQ(jobs.rec().JobID.str(), "2603");
    // Row 12 was stored before this index was dropped, so meeting it here shows that the upgrade
    // filled the index from existing rows and did not just create it.
    ASSERT_EQ(lines.setFirst(JCCOST::KeyZeroOut), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    EXPECT_EQ(lines.rec().PrimaryRecordID, 12);
}

} // namespace
} // namespace corlane::data
