// The payroll purge: paid checks (and checks chosen for a run) of the periods up to the cut-off
// period, dated up to the cut-off date, of the selected employees go with everything that hangs
// on them; unpaid checks and later periods stay; the employees left without checks are offered
// for deletion; the outcome is told and the window closes; a failure anywhere undoes everything.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRLIMITS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTFRNG.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/utilities/purge/PurgeHistory.h"
#include "cormisc/utilities/purge/PurgePayroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_payroll_test {

// In the rows below paid is 0, 1 or 2, and only checks with 1 are expected to be purged.
struct CheckRow {
    std::uint32_t id;
    std::uint32_t employee;
    std::uint8_t paid;
    std::uint16_t period;
    Date periodEnd;
};

// With a cut-off of period 3: 1, 2, 3 and 5 go; 4 is not paid, 7 is chosen for a check run and
// not paid yet; 6 is of MAR27 (the pass ends there). Employee 7 has no check left after the
// purge, 12 never had one.
const CheckRow checkRows[] = {
    {1, 5, 1, 2, makeDate(1, 15, 2027)}, {2, 5, 1, 3, makeDate(2, 15, 2027)}, {3, 9, 1, 3, makeDate(2, 15, 2027)},
    {4, 9, 0, 2, makeDate(1, 15, 2027)}, {5, 7, 1, 2, makeDate(1, 20, 2027)}, {6, 5, 1, 4, makeDate(1, 10, 2027)},
    {7, 9, 2, 2, makeDate(1, 15, 2027)},
};

// Gives every check one row in each dependent table and one note, all carrying the check's id.
// After a purge the ids left in those tables must therefore be the ids of the checks left.
class PayrollPurgeCompany : public PurgeCompany {
public:
    PayrollPurgeCompany()
    {
        // The order by name (Adams 12, Baker 5, Cole 9, Dunn 7) differs from the order by id, so a
        // test can tell which of the two the offer for deletion uses.
        const std::pair<std::uint32_t, const char*> employees[] = {
            {5, "Baker, Ann"}, {7, "Dunn, Finn"}, {9, "Cole, Dan"}, {12, "Adams, Eve"}};
        for (const auto& [id, name] : employees)
            add<data::PREMP>([&](data::PREMP::Record& employee) {
                employee.EmployeeID = id;
                employee.FullName = name;
            });
        for (const CheckRow& row : checkRows) {
            add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
                check.TransID = row.id;
                check.EmployeeID = row.employee;
                check.Paid = row.paid;
                check.FPPosted = row.period;
                check.PERIODENDDATE = row.periodEnd;
            });
            add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) { line.TransID = row.id; });
            add<data::PRTDED>([&](data::PRTDED::Record& line) { line.TransID = static_cast<std::int32_t>(row.id); });
            add<data::PRTFRNG>([&](data::PRTFRNG::Record& line) { line.TransID = row.id; });
            add<data::PRUNTRAN>([&](data::PRUNTRAN::Record& line) { line.TransID = static_cast<std::int32_t>(row.id); });
            addNote("PRTrans", std::to_string(row.id).c_str());
        }
        // Only check 1 has an image and journal lines, so tests on those need a selection that
        // purges check 1.
        add<data::IMAGES>([](data::IMAGES::Record& image) {
            image.Type = "PRTrans";
            image.NumericID = 1;
            image.Filename = "check1.pdf";
        });
        for (std::int32_t line : {70, 71})
            add<data::GLTRANS>([&](data::GLTRANS::Record& journal) {
                journal.RecordID = line;
                journal.PRTransIID = 1;
                journal.FiscalPeriod = Decimal(2);
            });
        add<data::PRLIMITS>([](data::PRLIMITS::Record& limits) {
            limits.Report = "Purge";
            limits.ReportTitle = "Purge";
        });
        // Read straight after the add, while the table's record still holds the new PRLIMITS row;
        // the list rows below refer to it by this id.
        const std::uint32_t limit = session().access<data::PRLIMITS>().rec().LimitID;
        // Employee 7 is left off the list although check 5 of that employee could be purged, so a
        // purge by list must leave check 5 behind.
        for (std::uint32_t employee : {5, 9})
            add<data::LIMLIST>([&](data::LIMLIST::Record& row) {
                row.LimitFile = "PRLimits";
                row.LimitID = limit;
                row.LimitType = "EmployeeID";
                row.NUMERICVALUE = employee;
            });
    }

    // Reads one value per row in stored order. Everything is widened to 64 bits so that signed and
    // unsigned id columns compare with the same expected lists, and a yes/no test on a row comes
    // out as 1 or 0.
    template <class T, class F>
    std::vector<std::int64_t> column(F field)
    {
        std::vector<std::int64_t> values;
        data::Table<T>& table = session().access<T>();
        table.setStored();
        while (table.tryNext() == 0)
            values.push_back(static_cast<std::int64_t>(field(table.rec())));
        return values;
    }

    std::vector<std::int64_t> checks()
    {
        return column<data::PRTRANS>([](const data::PRTRANS::Record& row) { return row.TransID; });
    }
    std::vector<std::int64_t> employees()
    {
        return column<data::PREMP>([](const data::PREMP::Record& row) { return row.EmployeeID; });
    }
};

// The base case: periods up to 3, no cut-off date and no employee selection. The file name is what
// PurgeHistoryRun goes by when it picks the module.
PurgeSettings payrollSettings()
{
    PurgeSettings settings;
    settings.fileToPurge = "Payroll";
    settings.fpTo = 3;
    return settings;
}

// The list of offered employees stays empty when the purge never asks about deleting anyone.
struct PayrollRun {
    PurgeOutcome outcome;
    std::vector<std::string> offered;
};

// The callback stands in for the deletion window: it notes each employee as "name id" and gives
// deleteThem as the answer. The employee list is handed over on every run, and the settings decide
// whether it counts.
PayrollRun runPayrollPurge(PayrollPurgeCompany& company, const PurgeSettings& settings, bool deleteThem = false)
{
    std::vector<std::string> offered;
    // The callback holds a reference to offered, so offered is declared first and outlives the
    // module.
    PurgePayroll module(purgeEmployeeList(company.session()), [&](const std::vector<EmployeeToDelete>& employees) {
        for (const EmployeeToDelete& employee : employees)
            offered.push_back(employee.name + " " + std::to_string(employee.id));
        return deleteThem;
    });
    UtilityProgress progress;
    PurgeCounters counters;
    const PurgeOutcome outcome = runPurgeModule(company.session(), settings, module, progress, counters);
    return {outcome, offered};
}

TEST(PurgePayrollTest, TheSelectionDecidesWhichPaidChecksGoAndTheAuditNamesIt)
{
    // In "date" a period of 0 sets no limit: check 6 of period 4 goes because it is dated
    // 01/10/27, while 2 and 3 of 02/15/27 stay. "list" spares check 5 of employee 7, "one" takes
    // only check 3, and "range" takes 3 and 5. No employee has id 6, which is why the range's
    // audit text shows (6) without a name.
    const struct {
        const char* name;
        std::uint16_t fpTo;
        Date dateTo;
        std::uint8_t select;
        std::int32_t from, to;
        std::vector<std::int64_t> kept;
        const char* audit;
    } cases[] = {
        {"period", 3, 0, 0, 0, 0, {4, 6, 7}, "G: Purged Payroll History for through fiscal period (3)FEB27, all employees."},
        {"date", 0, makeDate(1, 31, 2027), 0, 0, 0, {2, 3, 4, 7}, "G: Purged Payroll History for dates through 01/31/27. all employees."},
        {"list", 3, 0, 2, 0, 0, {4, 5, 6, 7}, "G: Purged Payroll History for through fiscal period (3)FEB27, employees  5 5 9."},
        {"one", 3, 0, 1, 9, 9, {1, 2, 4, 5, 6, 7}, "G: Purged Payroll History for through fiscal period (3)FEB27, employee (9)Cole, Dan,"},
        {"range", 3, 0, 1, 6, 9, {1, 2, 4, 6, 7},
         "G: Purged Payroll History for through fiscal period (3)FEB27, employees (6) to (9)Cole, Dan,"},
    };
    for (const auto& c : cases) {
        // A new company for each case, since the committed purge of the case before has already
        // removed its checks.
        PayrollPurgeCompany company;
        PurgeSettings settings = payrollSettings();
        settings.fpTo = c.fpTo;
        settings.dateTo = c.dateTo;
        settings.selectEmployees = c.select;
        settings.employeeFrom = c.from;
        settings.employeeTo = c.to;
        company.messages().expect("Payroll History Purge has been completed.", "&OK");
        EXPECT_EQ(runPayrollPurge(company, settings).outcome, PurgeOutcome::Committed) << c.name;
        EXPECT_EQ(company.checks(), c.kept) << c.name;
        EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{c.audit})) << c.name;
    }
}

// Checks 1, 2, 3 and 5 are purged, so each dependent table must be left with 4, 6 and 7. A table
// the purge forgot would still list all seven.
TEST(PurgePayrollTest, EverythingThatHangsOnAPurgedCheckGoesAndItsJournalLinesAreCleared)
{
    PayrollPurgeCompany company;
    company.messages().expect("Payroll History Purge has been completed.", "&OK");
    EXPECT_EQ(runPayrollPurge(company, payrollSettings()).outcome, PurgeOutcome::Committed);
    EXPECT_EQ(company.column<data::PRDETAIL>([](const data::PRDETAIL::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{4, 6, 7}));
    EXPECT_EQ(company.column<data::PRTDED>([](const data::PRTDED::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{4, 6, 7}));
    EXPECT_EQ(company.column<data::PRTFRNG>([](const data::PRTFRNG::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{4, 6, 7}));
    EXPECT_EQ(company.column<data::PRUNTRAN>([](const data::PRUNTRAN::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{4, 6, 7}));
    std::vector<std::string> notes;
    data::Table<data::NOTES>& rows = company.session().access<data::NOTES>();
    rows.setStored();
    // Notes can belong to other files as well, so only those filed under PRTrans are compared.
    // Their EntityID is text, hence the quoted ids.
    while (rows.tryNext() == 0)
        if (rows.rec().Filename.clip() == "PRTrans")
            notes.push_back(std::string(rows.rec().EntityID.clip()));
    EXPECT_EQ(notes, (std::vector<std::string>{"4", "6", "7"}));
    // One value per remaining image, 1 if it belongs to a check. Two images of other types are
    // left; had the image of check 1 survived, a third value of 1 would appear.
    EXPECT_EQ(company.column<data::IMAGES>([](const data::IMAGES::Record& row) { return row.Type.clip() == "PRTrans"; }),
              (std::vector<std::int64_t>{0, 0}));
    std::vector<std::int64_t> links;
    data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
    journal.setStored();
    while (journal.tryNext() == 0)
        if (journal.rec().RecordID >= 70)
            links.push_back(journal.rec().PRTransIID);
    EXPECT_EQ(links, (std::vector<std::int64_t>{0, 0}));
}

TEST(PurgePayrollTest, EmployeesLeftWithoutChecksAreOfferedByNameAndDeletedOnlyOnYes)
{
    // Employee 7 loses its only check and 12 never had one, so both are offered, in order of name.
    // In "undone" the answer was yes, yet both are back, because the deletion of employees is
    // undone together with the checks.
    const struct {
        const char* name;
        std::uint8_t select;
        bool yes;
        const char* completion;
        std::vector<std::string> offered;
        std::vector<std::int64_t> employees;
    } cases[] = {
        {"yes", 0, true, "&OK", {"Adams, Eve 12", "Dunn, Finn 7"}, {5, 9}},
        {"no", 0, false, "&OK", {"Adams, Eve 12", "Dunn, Finn 7"}, {5, 7, 9, 12}},
        {"undone", 0, true, "&Undo", {"Adams, Eve 12", "Dunn, Finn 7"}, {5, 7, 9, 12}},
        {"list", 2, true, "&OK", {}, {5, 7, 9, 12}}, // 5 and 9 keep checks: nothing is asked
    };
    for (const auto& c : cases) {
        PayrollPurgeCompany company;
        PurgeSettings settings = payrollSettings();
        // Switches the offer on. In "list" it is on as well, but employee 5 still has check 6 and
        // 9 still has 4 and 7, so the callback is not reached.
        settings.deleteEmployees = 1;
        settings.selectEmployees = c.select;
        company.messages().expect("Payroll History Purge has been completed.", c.completion);
        const PayrollRun run = runPayrollPurge(company, settings, c.yes);
        EXPECT_EQ(run.outcome, std::string(c.completion) == "&OK" ? PurgeOutcome::Committed : PurgeOutcome::Undone)
            << c.name;
        EXPECT_EQ(run.offered, c.offered) << c.name;
        EXPECT_EQ(company.employees(), c.employees) << c.name;
    }
}

// Each case breaks a different table, so that a write made outside the transaction, or a failure
// that is not passed on, shows up as a difference from the snapshot.
TEST(PurgePayrollTest, UndoOrAFailureAtAnyTableLeavesEveryCheckAndEmployeeAsTheyWere)
{
    // The step text does double duty: it is the failure message to expect, and when blank it marks
    // the Undo case, where no fault is armed and the operation and table go unused.
    const struct {
        data::FaultOperation operation;
        const char* table;
        const char* step; // blank: the user answers Undo
    } cases[] = {
        {data::FaultOperation::Delete, "PRDETAIL", " Deleting PRDetail"},
        {data::FaultOperation::Delete, "PRTDED", " Deleting PRTDed"},
        {data::FaultOperation::Delete, "PRTFRNG", " Deleting PRTFrng"},
        {data::FaultOperation::Delete, "PRUNTRAN", " Deleting PRUnTran"},
        {data::FaultOperation::Delete, "NOTES", " Deleting Notes"},
        {data::FaultOperation::Delete, "IMAGES", " Deleting Images"},
        {data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
        {data::FaultOperation::Delete, "PRTRANS", " Deleting PRTrans"},
        {data::FaultOperation::Delete, "PREMP", " Deleting PREmp"},
        {data::FaultOperation::Insert, "POSTLOG", " Adding PostLog"},
        {data::FaultOperation::Delete, "", ""},
    };
    for (const auto& c : cases) {
        PayrollPurgeCompany company;
        // The payroll tables are dumped row by row before the run, and state() is compared in
        // addition to them.
        const data::TableDef* tables[] = {&data::PRTRANS::def(), &data::PRDETAIL::def(), &data::PRTDED::def(),
                                          &data::PRTFRNG::def(), &data::PRUNTRAN::def(), &data::PREMP::def()};
        std::vector<std::vector<std::string>> before;
        for (const data::TableDef* table : tables)
            before.push_back(company.rows(*table));
        const auto shared = company.state();
        const std::string step = c.step;
        // The audit row is written only after the completion question has been answered OK, so the
        // PostLog case must queue that question first and the failure message second. The other
        // failures come before the question.
        if (step.empty() || step == " Adding PostLog")
            company.messages().expect("Payroll History Purge has been completed.", step.empty() ? "&Undo" : "&OK");
        if (!step.empty()) {
            company.messages().expect(c.step, "&OK");
            data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        }
        PurgeSettings settings = payrollSettings();
        // Together with the yes passed below, this makes the purge delete employees; without it
        // the PREMP fault would never be struck.
        settings.deleteEmployees = 1;
        const PayrollRun run = runPayrollPurge(company, settings, true);
        // Read before the fault is disarmed. It proves that the run failed at the armed table and
        // did not merely end with Failed for some other reason.
        const bool struck = data::faultStruck();
        data::disarmFault();
        if (step.empty()) {
            EXPECT_EQ(run.outcome, PurgeOutcome::Undone);
        } else {
            EXPECT_TRUE(struck) << c.table;
            EXPECT_EQ(run.outcome, PurgeOutcome::Failed) << c.table;
        }
        // before was filled in the order of tables, so the same index gives the same table in
        // both.
        for (std::size_t i = 0; i < std::size(tables); ++i)
            EXPECT_EQ(company.rows(*tables[i]), before[i]) << c.table << " " << tables[i]->name;
        EXPECT_EQ(company.state(), shared) << c.table;
    }
}

// Goes through PurgeHistoryRun, because the closing notice and the closing of the window belong to
// the whole run and the other payroll tests start the module directly.
TEST(PurgePayrollTest, ThePurgeTellsItsOutcomeAndClosesTheWindowKeptOrUndone)
{
    // Three checks left are 4, 6 and 7; seven left means that Undo kept them all.
    const struct {
        const char* completion;
        const char* outcome;
        std::size_t checksLeft;
    } cases[] = {
        {"&OK", "The payroll records have been purged.", 3},
        {"&Undo", "The payroll records have NOT been purged.", 7},
    };
    for (const auto& c : cases) {
        PayrollPurgeCompany company;
        PurgeSettings settings = payrollSettings();
        PurgeHistoryRun run(company.session());
        // The messages come in this order: the confirmation, the completion question, then the
        // notice that tells the outcome.
        company.messages()
            .expect("Payroll Transaction files", "&Yes")
            .expect("Payroll History Purge has been completed.", c.completion)
            .expect(c.outcome, 1);
        // Undo still yields an outcome, unlike a No to the confirmation, which yields none because
        // no module ran.
        EXPECT_TRUE(run.proceed(settings).has_value());
        EXPECT_TRUE(run.closesWindow()) << c.outcome;
        EXPECT_EQ(company.checks().size(), c.checksLeft);
        // Nothing may be left in the queue; otherwise a run that never told its outcome would pass
        // unnoticed.
        EXPECT_EQ(company.messages().remaining(), 0u) << c.outcome;
        const auto asked = company.messages().shown();
        // An ASSERT and not an EXPECT, since calling back() on an empty list would be undefined.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().caption, "Process Complete");
    }
}

} // namespace purge_payroll_test
} // namespace corlane::cormisc::testing
