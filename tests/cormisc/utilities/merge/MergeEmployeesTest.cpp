// The employee merge: every table that names the second employee names the first afterwards;
// the summary rows of one key are added into the first's row (posted figures only where the
// user keeps override copies), rows of a key the first lacks move whole, different earnings
// years stay apart; the employee record's totals add exactly and the second record is gone. A
// failed write or delete anywhere leaves every table as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCPIECE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPDEP.h"
#include "cordata/tables/PREMPF.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTIMHDJ.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeEmployeeTotals.h"
#include "cormisc/utilities/merge/MergeEmployees.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_employees_test {

using Strings = std::vector<std::string>;

// Employee 30 stays, 31 is its duplicate, 32 is a third.
class EmployeeMergeCompany : public RecalculationCompany {
public:
    // Wherever both employees hold a value, the two values differ, so a result shows whether they
    // were added, the first one's was kept or the second one's was copied. Employee 32 has nothing
    // but its own record and one ledger line.
    EmployeeMergeCompany()
    {
        // The month gross figures have no exact binary form, so 10.05 and 0.10 must be added as
        // decimals to give 10.15. The vacation figures are reals that a double holds exactly,
        // which allows a plain equality check on their sum.
        addEmployee(30, "Alvarez", "10.05", 12.5, 22.0);
        addEmployee(31, "Alvares", "0.10", 2.25, 30.0);
        addEmployee(32, "Brook", "1.00", 0, 18.0);
        // The line of employee 32 is a bystander that the default merge must not need. It still
        // counts in the progress test, where the two ledger lines are two steps.
        for (const std::int32_t employee : {31, 32})
            add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                line.RecordID = employee;
                line.EmployeeID = employee;
            });
        add<data::PRTRANS>([](data::PRTRANS::Record& check) { check.EmployeeID = 31; });
        add<data::ARSHIPTO>([](data::ARSHIPTO::Record& address) { address.EmployeeID = 31; });
        add<data::GLBANK>([](data::GLBANK::Record& bank) {
            bank.Account = "1000";
            bank.EmployeeID = 31;
        });
        add<data::JCPIECE>([](data::JCPIECE::Record& piece) { piece.EmployeeID = 31; });
        add<data::PRTIMHDJ>([](data::PRTIMHDJ::Record& header) { header.EmployeeID = 31; });
        add<data::PRUNDET>([](data::PRUNDET::Record& line) { line.EmployeeID = 31; });
        add<data::PREMPDEP>([](data::PREMPDEP::Record& dependant) { dependant.EmployeeID = 31; });
        // Notes name their owner by text, so the match has to go by kind and number together.
        // "0031" reads as 31 and is rewritten; "31a" is not a number and "31" under APVendor
        // belongs to another kind, so those two notes stay as they are.
        for (const auto& [kind, id] : {std::pair{"PREmp", "31"}, std::pair{"PREmp", "0031"},
                                       std::pair{"PREmp", "31a"}, std::pair{"APVendor", "31"}})
            add<data::NOTES>([&](data::NOTES::Record& note) {
                note.Filename = kind;
                note.EntityID = id;
            });
        // Both images carry the number 31, but it means the employee under one of the two types.
        // The vendor's image must keep its number.
        for (const char* type : {"Employee", "Vendor"})
            add<data::IMAGES>([&](data::IMAGES::Record& image) {
                image.Type = type;
                image.NumericID = 31;
            });
        // Ohio 2026 of both is combined; Ohio 2025 and Kentucky 2026 of the second move.
        addStateYear(30, "OH", 2026, "100.00", "7.00");
        addStateYear(31, "OH", 2026, "20.05", "3.00");
        addStateYear(31, "OH", 2025, "50.00", "1.00");
        // The two Kentucky rows differ in year, 2025 for the first employee and 2026 for the
        // second, so they must end as two rows. A merge that matched on the state alone would
        // leave one row of 13.00.
        addStateYear(30, "KY", 2025, "9.00", "0");
        addStateYear(31, "KY", 2026, "4.00", "0");
        // The user copy is one hour above the posted figure on both sides, so the sums 48.50 and
        // 50.50 show that the two columns were added separately and neither was copied from the
        // other.
        addPriorYear(30, 2026, "40.00", "41.00");
        addPriorYear(31, 2026, "8.50", "9.50");
        // The limits would give 1000.00 if they were added like the amounts; the expected row
        // still reads 900.00. Deduction 4 belongs to the second employee alone, so its limit of
        // 50.00 moves with it.
        addDeduction(30, 1, "5.00", "900.00");
        addDeduction(31, 1, "2.00", "100.00");
        addDeduction(31, 4, "3.25", "50.00");
        addFringe(30, 2, "11.00");
        addFringe(31, 2, "0.01");
        addState(30, "OH", "1.50", 1.25, 300.0);
        addState(31, "OH", "2.50", 0.5, 700.0);
    }

    // Sets a column for each treatment the merge gives the employee record: a decimal total and a
    // real total that add, and a name and a rate of which the first employee's stays.
    void addEmployee(std::uint32_t id, const char* name, const char* monthGross, double vacation, double rate)
    {
        add<data::PREMP>([&](data::PREMP::Record& employee) {
            employee.EmployeeID = id;
            employee.LastName = name;
            employee.MTDFEDGROSS = money(monthGross);
            employee.VACEARNED = vacation;
            employee.REGULARRATE = rate;
        });
    }

    // One gross goes into the quarter and the year column, so 120.05 twice in the result shows
    // that both were added. The override has its own value because on a shared key it is not
    // added: 7.00 and 3.00 leave 7.00.
    void addStateYear(std::int32_t employee, const char* state, short year, const char* gross, const char* override)
    {
        add<data::PRPRIORS>([&](data::PRPRIORS::Record& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
            row.EarningsYear = year;
            row.Q1Gross = money(gross);
            row.YearGross = money(gross);
            row.Q1STATEGROSSUSER = money(override);
        });
    }

    void addPriorYear(std::int32_t employee, short year, const char* hours, const char* hoursUser)
    {
        add<data::PRPRIOR>([&](data::PRPRIOR::Record& row) {
            row.EmployeeID = employee;
            row.EarningsYear = year;
            row.YTDREGHOURS = money(hours);
            row.YTDREGHOURSUSER = money(hoursUser);
        });
    }

    // One amount fills the quarter, year and month columns, so a column missed by the addition
    // stands out: 5.00 and 2.00 must read 7.00 three times, and a missed one would still read
    // 5.00.
    void addDeduction(std::int32_t employee, std::uint16_t number, const char* quarter, const char* limit)
    {
        add<data::PREMPD>([&](data::PREMPD::Record& row) {
            row.EmployeeID = employee;
            row.DedNumber = number;
            row.QUARTER1 = money(quarter);
            row.YEAR = money(quarter);
            row.MONTH = money(quarter);
            row.Limit = money(limit);
        });
    }

    void addFringe(std::int32_t employee, std::uint8_t fringe, const char* year)
    {
        add<data::PREMPF>([&](data::PREMPF::Record& row) {
            row.EmployeeID = employee;
            row.FringeID = fringe;
            row.YTDAmount = money(year);
        });
    }

    // Two of the three figures are reals, one that must add and one that must not. That catches a
    // merge that chooses what to add by the type of the column.
    void addState(std::int32_t employee, const char* state, const char* quarter, double compensation, double gross)
    {
        add<data::PREMPS>([&](data::PREMPS::Record& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
            row.Q1STATEGROSS = money(quarter);
            row.Q1WCEmple = compensation;
            row.CheckGross = gross;
        });
    }

    // The caller must register the expected message first, because the merge shows it while it
    // runs. The listener appends to percents, so a second merge on the same company would add its
    // reports after those of the first.
    bool merge(std::int64_t first = 30, std::int64_t second = 31)
    {
        UtilityProgress progress;
        progress.setListener([this](double percent) { percents.push_back(percent); });
        return MergeEmployees(session(), first, second, progress);
    }

    // Asks the merge's own lists which tables still hold the number, so a table put on either list
    // later is covered without a change here. An empty result means that no listed table names the
    // employee.
    Strings tablesNaming(std::int64_t employee)
    {
        Strings tables;
        for (const MergeReference& reference : employeeMergeReferences())
            if (mergeReferenceFound(session(), reference, MergeId::ofNumber(employee)))
                tables.push_back(std::string(reference.table->name));
        // The entries of this list are not references, so a reference on the EmployeeID column is
        // built for each table and goes through the same search as above.
        for (const EmployeeTotalsTable& totals : employeeTotalsTables())
            if (mergeReferenceFound(session(), mergeReference(*totals.table, {"EmployeeID"}, {}),
                                    MergeId::ofNumber(employee)))
                tables.push_back(std::string(totals.table->name));
        return tables;
    }

    // Every row of every table the merge reads or writes, field by field.
    Strings everyRow()
    {
        // The references come first and the totals tables second, and this fixed order carries
        // over to the dump. Two dumps of one company can therefore be compared as plain vectors.
        std::vector<const data::TableDef*> tables;
        for (const MergeReference& reference : employeeMergeReferences())
            tables.push_back(reference.table);
        for (const EmployeeTotalsTable& totals : employeeTotalsTables())
            tables.push_back(totals.table);
        Strings rows;
        for (const data::TableDef* def : tables) {
            data::TableManager& table = session().manager(*def);
            // Stored order needs no key number, so one loop can read tables whose keys differ. Any
            // result other than 0 from tryNext ends the table.
            EXPECT_EQ(table.setStored(), 0);
            while (table.tryNext() == 0) {
                std::string row(def->name);
                // Array fields are written element by element, so a change in a single month's
                // amount is not missed. The loop condition skips gap fields, and the leading table
                // name keeps rows of different tables apart.
                for (const data::FieldDef& field : def->fields)
                    for (int element = 0; !field.gap && element < field.dim; ++element)
                        row += "|" + data::toText(data::readField(field, table.record(), element));
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Rows come back in the order of the given key, not in the order the fixture added them, and
    // the expected lists are written to match: 30|KY|2025 stands before 30|OH|2025 although Ohio
    // went in first. Describe must return text, which is kept while the record moves on to the
    // next row.
    template <class T, class Describe>
    Strings rowsOf(int key, Describe describe)
    {
        Strings rows;
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.setFirst(key), 0);
        while (table.tryNext() == 0)
            rows.push_back(describe(table.rec()));
        return rows;
    }

    bool employeeOnFile(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        // Clearing comes before the number is set, so that nothing from an earlier read takes part
        // in the lookup. The other order would wipe the number itself.
        employees.clear();
        employees.rec().EmployeeID = id;
        return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    }

    std::vector<double> percents;
};

std::string amount(const Decimal& value)
{
    return value.toString();
}

TEST(EmployeeMergeTest, EveryReferenceMovesAndTheSummaryRowsCombineOrMoveByKey)
{
    EmployeeMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    EXPECT_EQ(company.tablesNaming(31), Strings{});
    EXPECT_FALSE(company.employeeOnFile(31));
    // Two notes read PREmp|30 because "31" and "0031" both become the first employee's number,
    // written without leading zeros.
    EXPECT_EQ(company.rowsOf<data::NOTES>(data::NOTES::KeyEntityID, [](const data::NOTES::Record& note) {
        return clip(note.Filename.str()) + "|" + clip(note.EntityID.str());
    }),
              (Strings{"APVendor|31", "PREmp|30", "PREmp|30", "PREmp|31a"}));
    EXPECT_EQ(company.rowsOf<data::IMAGES>(data::IMAGES::KeyTypeNumericID, [](const data::IMAGES::Record& image) {
        return clip(image.Type.str()) + "|" + std::to_string(image.NumericID);
    }),
              (Strings{"Employee|30", "Vendor|31"}));
    // The posted figures add, the override stays the survivor's; other years and states move.
    EXPECT_EQ(company.rowsOf<data::PRPRIORS>(data::PRPRIORS::KeyEmployeeStateYear,
                                             [](const data::PRPRIORS::Record& row) {
                                                 return std::to_string(row.EmployeeID) + "|" + clip(row.STATEID.str()) +
                                                        "|" + std::to_string(row.EarningsYear) + "|" +
                                                        amount(row.Q1Gross) + "|" + amount(row.YearGross) + "|" +
                                                        amount(row.Q1STATEGROSSUSER);
                                             }),
              (Strings{"30|KY|2025|9.00|9.00|0.00", "30|KY|2026|4.00|4.00|0.00", "30|OH|2025|50.00|50.00|1.00",
                       "30|OH|2026|120.05|120.05|7.00"}));
    // The yearly row adds every figure, the override copies too.
    EXPECT_EQ(company.rowsOf<data::PRPRIOR>(data::PRPRIOR::KeyEmployeeYear,
                                            [](const data::PRPRIOR::Record& row) {
                                                return std::to_string(row.EmployeeID) + "|" +
                                                       std::to_string(row.EarningsYear) + "|" +
                                                       amount(row.YTDREGHOURS) + "|" + amount(row.YTDREGHOURSUSER);
                                            }),
              (Strings{"30|2026|48.50|50.50"}));
    // A deduction the survivor lacks moves intact; the shared one adds its amounts, not its limit.
    EXPECT_EQ(company.rowsOf<data::PREMPD>(data::PREMPD::KeyEmployeeDed,
                                           [](const data::PREMPD::Record& row) {
                                               return std::to_string(row.EmployeeID) + "|" +
                                                      std::to_string(row.DedNumber) + "|" + amount(row.QUARTER1) +
                                                      "|" + amount(row.YEAR) + "|" + amount(row.MONTH) + "|" +
                                                      amount(row.Limit);
                                           }),
              (Strings{"30|1|7.00|7.00|7.00|900.00", "30|4|3.25|3.25|3.25|50.00"}));
    // A single row for fringe 2 shows that the second employee's row was added in and deleted.
    // Renaming it would have left two rows of one key.
    EXPECT_EQ(company.rowsOf<data::PREMPF>(data::PREMPF::KeyEmployeeFringe,
                                           [](const data::PREMPF::Record& row) {
                                               return std::to_string(row.EmployeeID) + "|" +
                                                      std::to_string(row.FringeID) + "|" + amount(row.YTDAmount);
                                           }),
              (Strings{"30|2|11.01"}));
    // The state row adds its quarter figures, decimals and reals; the current check's stay.
    const data::PREMPS::Record& state = company.row<data::PREMPS>(data::PREMPS::KeyEmployeeID,
                                                                 &data::PREMPS::Record::EmployeeID, 30);
    // The decimals give 1.50 + 2.50. The reals give 1.25 + 0.5, which is exact in a double, so
    // plain equality is enough. CheckGross would read 1000.0 if it had been added.
    EXPECT_EQ(amount(state.Q1STATEGROSS), "4.00");
    EXPECT_EQ(state.Q1WCEmple, 1.75);
    EXPECT_EQ(state.CheckGross, 300.0);
    const data::PREMP::Record& survivor =
        company.row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, 30u);
    // The two totals are sums, while the rate and the name remain those of employee 30: 22.0,
    // neither the duplicate's 30.0 nor the sum 52.0.
    EXPECT_EQ(amount(survivor.MTDFEDGROSS), "10.15");
    EXPECT_EQ(survivor.VACEARNED, 14.75);
    EXPECT_EQ(survivor.REGULARRATE, 22.0);
    EXPECT_EQ(clip(survivor.LastName.str()), "Alvarez");
}

TEST(EmployeeMergeTest, DeductionAndLocalityRowsOfOneKeyAddTheirPostedFiguresAndOtherKeysMove)
{
    // The fixture puts no rows into the three tables tested here, so the test adds its own, and it
    // must do so before the merge runs.
    EmployeeMergeCompany company;
    // Deduction 3 of 2026 is the survivor's too; deduction 3 of 2025 and deduction 5 are not.
    for (const auto& [employee, deduction, year, amount, override] :
         {std::tuple{30, 3, 2026, "10.00", "1.00"}, std::tuple{31, 3, 2026, "0.05", "2.00"},
          std::tuple{31, 3, 2025, "7.00", "3.00"}, std::tuple{31, 5, 2026, "4.00", "4.00"}})
        company.add<data::PRPRIORD>([&](data::PRPRIORD::Record& row) {
            row.EmployeeID = employee;
            // The deduction number is a decimal in this table but an integer in PREMPD, hence the
            // conversion here and toString in the expected text.
            row.DEDNUMBER = Decimal(deduction);
            row.EarningsYear = static_cast<short>(year);
            row.Q2Amount = money(amount);
            row.Q2AmountUser = money(override);
            // Filling a later element of the monthly array catches an addition that handles the
            // first element alone: 10.00 and 0.05 must give 10.05 here as well.
            row.MonthAmount[4] = money(amount);
        });
    // Locality CLE is shared, so its gross adds to 300.99 and the first employee's override of
    // 5.00 stays. COL is the second employee's alone and moves with its own override of 7.00.
    for (const auto& [employee, locality, year, gross, override] :
         {std::tuple{30, "CLE", 2026, "300.00", "5.00"}, std::tuple{31, "CLE", 2026, "0.99", "6.00"},
          std::tuple{31, "COL", 2026, "12.00", "7.00"}})
        company.add<data::PRPRIORL>([&](data::PRPRIORL::Record& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = locality;
            row.EarningsYear = static_cast<short>(year);
            row.Q1Gross = money(gross);
            row.Q1LOCALGROSSUSER = money(override);
        });
    // As doubles, 1.10 and 2.20 add to slightly more than 3.3; the decimal column has to give
    // 3.30. The check gross must stay 80 and become neither 90 nor 170.
    for (const auto& [employee, gross, check] : {std::tuple{30, "1.10", 80.0}, std::tuple{31, "2.20", 90.0}})
        company.add<data::PREMPL>([&](data::PREMPL::Record& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = "CLE";
            row.Q3LOCALGROSS = money(gross);
            row.CheckGross = check;
        });
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // The key sorts by deduction and then year, so the moved row of 2025 comes before the combined
    // row of 2026. Just the combined row keeps the first employee's override, 1.00; the moved ones
    // bring 3.00 and 4.00 along.
    EXPECT_EQ(company.rowsOf<data::PRPRIORD>(data::PRPRIORD::KeyEmployeeDedYear,
                                             [](const data::PRPRIORD::Record& row) {
                                                 return std::to_string(row.EmployeeID) + "|" +
                                                        row.DEDNUMBER.toString() + "|" +
                                                        std::to_string(row.EarningsYear) + "|" +
                                                        amount(row.Q2Amount) + "|" + amount(row.Q2AmountUser) + "|" +
                                                        amount(row.MonthAmount[4]);
                                             }),
              (Strings{"30|3|2025|7.00|3.00|7.00", "30|3|2026|10.05|1.00|10.05", "30|5|2026|4.00|4.00|4.00"}));
    EXPECT_EQ(company.rowsOf<data::PRPRIORL>(data::PRPRIORL::KeyEmployeeLocalityYear,
                                             [](const data::PRPRIORL::Record& row) {
                                                 return std::to_string(row.EmployeeID) + "|" +
                                                        clip(row.LOCALITYID.str()) + "|" + amount(row.Q1Gross) + "|" +
                                                        amount(row.Q1LOCALGROSSUSER);
                                             }),
              (Strings{"30|CLE|300.99|5.00", "30|COL|12.00|7.00"}));
    // The check gross is cast to int so that the text reads 80; std::to_string of a double would
    // give 80.000000.
    EXPECT_EQ(company.rowsOf<data::PREMPL>(data::PREMPL::KeyEmployeeLocality,
                                           [](const data::PREMPL::Record& row) {
                                               return std::to_string(row.EmployeeID) + "|" +
                                                      amount(row.Q3LOCALGROSS) + "|" +
                                                      std::to_string(static_cast<int>(row.CheckGross));
                                           }),
              (Strings{"30|3.30|80"}));
}

TEST(EmployeeMergeTest, AnEmployeeNamedNowhereElseStillAddsItsTotalsAndGoes)
{
    EmployeeMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    // The roles change here: 30, which no ledger line, check or note names, is merged into 32,
    // which has no summary rows. The summary rows of 30 find no partner and move, and the month
    // gross adds as 1.00 + 10.05.
    ASSERT_TRUE(company.merge(32, 30));
    EXPECT_FALSE(company.employeeOnFile(30));
    EXPECT_EQ(amount(company.row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, 32u)
                         .MTDFEDGROSS),
              "11.05");
    EXPECT_EQ(company.tablesNaming(30), Strings{});
}

TEST(EmployeeMergeTest, AFailedWriteOrDeleteAnywhereLeavesEveryTableAsItWas)
{
    struct Case {
        data::FaultOperation operation;
        const char* table;
        // Which matching operation fails, counted from one. Employee 31 has two deduction rows and
        // three state-year rows, so the values 2 and 3 let the failure come after earlier rows of
        // the same table were written, and those writes must be undone too.
        int nth;
        const char* told;
    };
    for (const Case& c : {Case{data::FaultOperation::Update, "GLTRANS", 1, " Saving GLTrans"},
                          Case{data::FaultOperation::Update, "PRUNTRAN", 1, " Saving PRUnTran"},
                          Case{data::FaultOperation::Update, "NOTES", 1, " Saving Notes"},
                          Case{data::FaultOperation::Update, "PREMPD", 2, " Saving PREmpD"},
                          Case{data::FaultOperation::Delete, "PREMPF", 1, " Deleting PREmpF"},
                          Case{data::FaultOperation::Update, "PRPRIORS", 3, " Saving PRPriorS"},
                          Case{data::FaultOperation::Update, "PREMP", 1, " Saving PREmp"},
                          Case{data::FaultOperation::Delete, "PREMP", 1, " Deleting PREmp"}}) {
        EmployeeMergeCompany company;
        // The fixture has no PRUNTRAN row, and without one the merge would have nothing to update
        // there and the fault on that table would not fire. The row goes in before the snapshot so
        // that it is part of it.
        company.add<data::PRUNTRAN>([](data::PRUNTRAN::Record& line) { line.EmployeeID = 31; });
        const Strings before = company.everyRow();
        company.messages().expect(c.told, "OK");
        // The fault is armed after the fixture and the snapshot are done, so the count covers the
        // merge's own operations.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, c.nth});
        const bool merged = company.merge();
        // The result is kept in a variable so that the fault is disarmed before any check. The
        // dump below and the next case's fixture then run without it.
        data::disarmFault();
        EXPECT_FALSE(merged) << c.table;
        // Nothing remaining means that the failure was also reported to the user, not merely
        // returned as false.
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table;
        EXPECT_EQ(company.everyRow(), before) << c.table;
    }
}

TEST(EmployeeMergeTest, AMergeThatCannotBeRightIsRefusedAndNothingChanges)
{
    struct Case {
        std::int64_t first;
        std::int64_t second;
        const char* told;
    };
    // The number that is not on file is tried in both places, because each of the two employees
    // has to be found. Merging 31 into itself must stop early, or the record that takes the totals
    // would also be the one to delete.
    for (const Case& c : {Case{31, 31, "cannot be merged into itself"}, Case{30, 99, "Employee 99 is not on file."},
                          Case{99, 31, "Employee 99 is not on file."}}) {
        EmployeeMergeCompany company;
        const Strings before = company.everyRow();
        company.messages().expect(c.told, "OK");
        EXPECT_FALSE(company.merge(c.first, c.second)) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_EQ(company.everyRow(), before) << c.told;
    }
}

TEST(EmployeeMergeTest, TheProgressCountsTheCheckRowsAndOneStepForEveryOtherTable)
{
    EmployeeMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // Two ledger lines and one check (no check details) and 34 once-steps.
    ASSERT_EQ(company.percents.size(), 38u);
    // The 38 reports are the start at 0 and one for each of 37 steps, 2 + 1 + 34. The size is
    // asserted first because front and back of an empty vector are undefined.
    EXPECT_EQ(company.percents.front(), 0.0);
    EXPECT_EQ(company.percents.back(), 100.0);
}

} // namespace merge_employees_test
} // namespace corlane::cormisc::testing
