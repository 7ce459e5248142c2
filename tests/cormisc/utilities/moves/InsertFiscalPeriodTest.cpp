// The fiscal period insertion: the year-end proposal, the checks of a new period, the
// renumbering of the calendar, of every table that files rows under a period and of the
// company's current period, and a run that is cancelled, fails a write or finds its tables held:
// the data as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/moves/FiscalPeriodInsertion.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace fiscal_period_insertion_test {

// Rows per table, period field, period and label.
using PeriodRows = std::map<std::tuple<std::string, std::string, std::int64_t, std::string>, int>;

// One GLFISCAL row in plain values, copied field by field by the InsertionCompany constructor,
// which also uses the label as the description.
struct CalendarRow {
    std::uint16_t number;
    Date start;
    Date end;
    const char* label;
    const char* status;
};

// Five periods: the startup day, November and December 2027 (December locked, to see a status
// kept), January and February 2028. The current period is 4 (January).
const CalendarRow calendarRows[] = {
    {1, makeDate(10, 31, 2027), makeDate(10, 31, 2027), "START", "O"},
    {2, makeDate(11, 1, 2027), makeDate(11, 30, 2027), "NOV27", "C"},
    {3, makeDate(12, 1, 2027), makeDate(12, 31, 2027), "DEC27", "L"},
    {4, makeDate(1, 1, 2028), makeDate(1, 31, 2028), "JAN28", "O"},
    {5, makeDate(2, 1, 2028), makeDate(2, 29, 2028), "FEB28", "O"},
};

// A company that each test builds for itself, so that one run's changes don't reach the next test.
// The constructor stores the calendar and the current period. periodRows, calendar and
// storedCurrentPeriod read the tables back as plain values, so a test can take a snapshot before a
// run and compare it with == afterwards.
class InsertionCompany : public RecalculationCompany {
public:
    InsertionCompany()
    {
        for (const CalendarRow& row : calendarRows)
            add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
                period.FiscalPeriod = row.number;
                period.StartDate = row.start;
                period.EndDate = row.end;
                period.Label = row.label;
                period.Status = row.status;
                // January and February get quarter 4 too, so the quarter doesn't distinguish one
                // period from another here.
                period.Quarter = 4;
                period.Description = row.label;
            });
        // The current period is held in two places, the stored SYSTEMS row and the session's
        // global. Both start at 4, because the tests compare each of them after a run.
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) { setup.CurrentFiscalPeriod = Decimal(4); });
        session().globals().CURRENTFISCALPERIOD = 4;
    }

    // One row of every renumbered table in each of periods 3, 4 and 5, labelled "OLD".
    void fillRenumberedTables()
    {
        // With the year-end inserted after period 3, the three rows cover both sides of the
        // insertion point: 3 has to stay, while 4 and 5 have to become 5 and 6.
        for (const RenumberedTable& table : renumberedTables())
            for (int period = 3; period <= 5; ++period)
                addRow(table, period);
    }

    // Inserts one row into a table known only through its definition, so the fields are written by
    // index into the raw record and not through a typed one. The ASSERT at the end leaves only
    // this method, so a failed insert is reported but the loops of the caller go on.
    void addRow(const RenumberedTable& table, int period)
    {
        data::TableManager& rows = session().manager(*table.table);
        rows.clear();
        void* record = rows.record();
        // Distinct values in the fields of the unique keys, so that the rows never clash.
        for (const data::KeyDef& key : table.table->keys)
            if (key.unique)
                for (const data::KeyComponent& component : key.components)
                    data::writeField(table.table->fields[static_cast<std::size_t>(component.field)], record, 0,
                                     std::int64_t{++distinct_});
        // The periods are written after the key values. If a period field is also part of a unique
        // key, it ends up with the period and not with the counter's value. A table can list
        // several period fields, and each gets the same period.
        for (const PeriodFields& fields : table.fields) {
            data::writeField(table.table->fields[static_cast<std::size_t>(table.table->fieldIndex(fields.period))],
                             record, 0, std::int64_t{period});
            // An empty label name means that the table keeps no label beside this period field.
            if (!fields.label.empty())
                data::writeField(
                    table.table->fields[static_cast<std::size_t>(table.table->fieldIndex(fields.label))], record, 0,
                    std::string("OLD"));
        }
        ASSERT_EQ(rows.insert(), 0) << table.table->name << " " << session().errorText();
    }

    // Counts rows by table, period field, period and label. A row is counted once for each period
    // field of its table, so a table with two such fields gives two entries per row. Only periods
    // and labels enter the result, so a change in another column doesn't show in it.
    PeriodRows periodRows()
    {
        PeriodRows counts;
        for (const RenumberedTable& table : renumberedTables()) {
            data::TableManager& rows = session().manager(*table.table);
            rows.setStored();
            while (rows.next() == 0)
                for (const PeriodFields& fields : table.fields) {
                    const data::TableDef& def = *table.table;
                    const std::int64_t period = data::toWhole(data::readField(
                        def.fields[static_cast<std::size_t>(def.fieldIndex(fields.period))], rows.record()));
                    // A field without a label counts under an empty text, which is also what the
                    // expected map of the renumbering test uses.
                    const std::string label =
                        fields.label.empty()
                            ? std::string()
                            : data::toText(data::readField(
                                  def.fields[static_cast<std::size_t>(def.fieldIndex(fields.label))], rows.record()));
                    // A key met for the first time starts at zero, so the first row of a
                    // combination gives 1.
                    ++counts[{std::string(def.name), fields.period, period, label}];
                }
        }
        return counts;
    }

    // Gives the calendar in period order, one text per period with number, label and status, such
    // as "3 DEC27 L". A renumbered period, a lost status and a missing row all show as a
    // difference in the list.
    std::vector<std::string> calendar()
    {
        std::vector<std::string> periods;
        data::Table<data::GLFISCAL>& rows = session().access<data::GLFISCAL>();
        rows.clear();
        rows.setFirst(data::GLFISCAL::KeyFiscalPeriodUp);
        while (rows.next() == 0)
            periods.push_back(std::to_string(rows.rec().FiscalPeriod) + " " + std::string(rows.rec().Label.clip()) +
                              " " + std::string(rows.rec().Status.clip()));
        return periods;
    }

    // Reads the SYSTEMS row from the table and not from the session's global. The row stays in the
    // table's record afterwards, and a test that wants to change it relies on that.
    std::int64_t storedCurrentPeriod()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.setStored();
        EXPECT_EQ(systems.next(), 0);
        return systems.rec().CurrentFiscalPeriod.toInt();
    }

    // The proposal after December, period 3. It puts the insertion point in the middle of the
    // calendar, with two periods to move.
    NewFiscalPeriod yearEnd() { return proposeYearEnd(session(), 3); }

private:
    // Raised before each use and not reset between tables, so the first value is 1 and no two key
    // fields filled by addRow get the same number from it.
    std::int64_t distinct_ = 0;
};

TEST(InsertFiscalPeriodTest, AfterAPeriodEndingOnTheLastOfDecemberAYearEndIsProposed)
{
    InsertionCompany company;
    const NewFiscalPeriod proposal = company.yearEnd();
    EXPECT_EQ(proposal.afterPeriod, 3);
    EXPECT_EQ(proposal.description, "Year End 2027");
    EXPECT_EQ(proposal.label, "END27");
    EXPECT_EQ(proposal.begin, makeDate(12, 31, 2027));
    EXPECT_EQ(proposal.end, makeDate(12, 31, 2027));
    EXPECT_EQ(proposal.quarter, 4);
    EXPECT_EQ(proposal.closing, 1);
    // The proposal begins on 12/31/2027, the very day on which period 3 ends, and still passes.
    // Sharing that day is not an overlap; only a begin date before it is.
    EXPECT_FALSE(checkNewFiscalPeriod(company.session(), proposal).has_value());
}

// One way to spoil a valid proposal, with the caption and text that the check has to answer.
struct CheckCase {
    const char* name;
    std::function<void(NewFiscalPeriod&)> change;
    const char* caption;
    const char* text;
};

// Each change is applied to the year-end proposal and breaks one rule, so the expected message can
// come only from that rule. Period 9 is absent because the calendar ends at 5. A begin of 12/15
// lies before the 12/31 end of period 3, and an end of 01/02 lies after the 01/01 start of period
// 4.
const CheckCase checkCases[] = {
    {"no period chosen", [](NewFiscalPeriod& p) { p.afterPeriod = 0; }, "Missing Fiscal Period",
     "Please select a fiscal period."},
    {"a period not in the calendar", [](NewFiscalPeriod& p) { p.afterPeriod = 9; }, "Missing Fiscal Period",
     "Please select a fiscal period."},
    {"no label", [](NewFiscalPeriod& p) { p.label.clear(); }, "Missing Label", "Please provide a fiscal period label."},
    {"no description", [](NewFiscalPeriod& p) { p.description.clear(); }, "Missing Description",
     "Please provide a description."},
    {"no begin date", [](NewFiscalPeriod& p) { p.begin = 0; }, "Missing Date",
     "Please provide a fiscal period start date."},
    {"no end date", [](NewFiscalPeriod& p) { p.end = 0; }, "Missing Date", "Please provide a fiscal period end date."},
    {"no quarter", [](NewFiscalPeriod& p) { p.quarter = 0; }, "Missing Quarter", "Please provide a payroll quarter."},
    {"reversed dates",
     [](NewFiscalPeriod& p) {
         // The begin stays on the last day of period 3, so it overlaps nothing and the reversed
         // order is the one thing left to report.
         p.begin = makeDate(12, 31, 2027);
         p.end = makeDate(12, 30, 2027);
     },
     "Invalid Dates", "The begin date 12/31/27 is after the end date 12/30/27."},
    {"begins inside the chosen period", [](NewFiscalPeriod& p) { p.begin = makeDate(12, 15, 2027); },
     "Overlapping Dates", "The new period begins before period 3 ends (12/31/27)."},
    {"ends inside the next period", [](NewFiscalPeriod& p) { p.end = makeDate(1, 2, 2028); }, "Overlapping Dates",
     "The new period ends after period 4 begins (01/01/28)."},
};

TEST(InsertFiscalPeriodTest, ANewPeriodThatFailsACheckIsToldWhy)
{
    InsertionCompany company;
    for (const CheckCase& c : checkCases) {
        // A fresh proposal for each case keeps the change of one case out of the next. The company
        // can be shared, because the cases alter only the proposal.
        NewFiscalPeriod period = company.yearEnd();
        c.change(period);
        const std::optional<FiscalPeriodProblem> problem = checkNewFiscalPeriod(company.session(), period);
        // Stops the test here when no problem is found, since the next lines read through the
        // optional.
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->caption, c.caption) << c.name;
        EXPECT_EQ(problem->text, c.text) << c.name;
    }
}

TEST(InsertFiscalPeriodTest, EveryLaterPeriodMovesUpByOneInTheCalendarAndInEveryTable)
{
    InsertionCompany company;
    company.fillRenumberedTables();
    // The message has to be scripted before the run that shows it.
    company.messages().expect("The new fiscal period has been inserted.", "OK");
    ASSERT_EQ(FiscalPeriodInsertion(company.session()).run(company.yearEnd()), FiscalPeriodInsertion::Outcome::Inserted);
    // January goes from 4 to 5 and February from 5 to 6. The closed and locked statuses stay with
    // their periods, and the new period 4 is open.
    EXPECT_EQ(company.calendar(),
              (std::vector<std::string>{"1 START O", "2 NOV27 C", "3 DEC27 L", "4 END27 O", "5 JAN28 O", "6 FEB28 O"}));
    // The expected counts are built from the same table list that filled the rows, so a table
    // added to that list is covered without a change here.
    PeriodRows expected;
    for (const RenumberedTable& table : renumberedTables())
        for (const PeriodFields& fields : table.fields) {
            const std::string name(table.table->name);
            const bool labelled = !fields.label.empty();
            // Period 3 is before the insertion point: number and label as they were.
            ++expected[{name, fields.period, 3, labelled ? "OLD" : ""}];
            // The rows of old period 4 are now under 5, and "OLD" has given way to the label of
            // the calendar period they belong to. Those of old period 5 go to 6 in the same way.
            ++expected[{name, fields.period, 5, labelled ? "JAN28" : ""}];
            ++expected[{name, fields.period, 6, labelled ? "FEB28" : ""}];
        }
    // The maps must match entirely, so a row left behind under period 4 fails the test as well as
    // one that is missing under 5.
    EXPECT_EQ(company.periodRows(), expected);
    EXPECT_EQ(company.storedCurrentPeriod(), 5);
    EXPECT_EQ(company.session().globals().CURRENTFISCALPERIOD, 5);
}

// Covers the upper edge: the new period follows the last one, and the current period equals the
// period it is inserted after. Only numbers above the insertion point move, so 5 stays 5.
TEST(InsertFiscalPeriodTest, ACurrentPeriodAtTheInsertionPointStaysAndAfterTheLastNothingElseMoves)
{
    InsertionCompany company;
    company.fillRenumberedTables();
    const PeriodRows before = company.periodRows();
    NewFiscalPeriod period = proposeYearEnd(company.session(), 5);
    // This call also loads the SYSTEMS row into the record that the next two lines change and
    // update. Without it there would be no row read for the update.
    ASSERT_EQ(company.storedCurrentPeriod(), 4);
    company.session().access<data::SYSTEMS>().rec().CurrentFiscalPeriod = Decimal(5);
    ASSERT_EQ(company.session().access<data::SYSTEMS>().update(), 0);
    company.messages().expect("The new fiscal period has been inserted.", "OK");
    ASSERT_EQ(FiscalPeriodInsertion(company.session()).run(period), FiscalPeriodInsertion::Outcome::Inserted);
    EXPECT_EQ(company.calendar().back(), "6 END28 O");
    // No period is higher than 5, so even the "OLD" labels are unchanged: the run doesn't relabel
    // rows that it doesn't renumber.
    EXPECT_EQ(company.periodRows(), before);
    EXPECT_EQ(company.storedCurrentPeriod(), 5);
}

TEST(InsertFiscalPeriodTest, ACancelledRunLeavesEveryTableAsItWas)
{
    InsertionCompany company;
    company.fillRenumberedTables();
    const PeriodRows before = company.periodRows();
    const std::vector<std::string> calendar = company.calendar();
    FiscalPeriodInsertion insertion(company.session());
    int rows = 0;
    // The first 40 calls answer false and the 41st answers true. The check has to be set before
    // run is called, and the counter it refers to must live until the run ends.
    insertion.setCancelCheck([&rows] { return ++rows > 40; }); // well into the tables
    company.messages().expect("The new fiscal period has NOT been inserted.", "OK");
    EXPECT_EQ(insertion.run(company.yearEnd()), FiscalPeriodInsertion::Outcome::Cancelled);
    // Some rows were already renumbered when the run stopped, so equality with the snapshot shows
    // that those writes were undone.
    EXPECT_EQ(company.periodRows(), before);
    EXPECT_EQ(company.calendar(), calendar);
    EXPECT_EQ(company.storedCurrentPeriod(), 4);
    // The global must keep the old period too, or the session would disagree with the stored row.
    EXPECT_EQ(company.session().globals().CURRENTFISCALPERIOD, 4);
}

TEST(InsertFiscalPeriodTest, AWriteThatFailsInAnyTableUndoesTheWholeRun)
{
    // One fault for each kind of write in the run: deleting and inserting calendar rows, updating
    // the current period and, added below, updating each renumbered table.
    std::vector<data::Fault> faults{{data::FaultAction::Fail, data::FaultOperation::Delete, "GLFISCAL", {}, 1},
                                    {data::FaultAction::Fail, data::FaultOperation::Insert, "GLFISCAL", {}, 2},
                                    {data::FaultAction::Fail, data::FaultOperation::Update, "SYSTEMS", {}, 1}};
    for (const RenumberedTable& table : renumberedTables())
        faults.push_back({data::FaultAction::Fail, data::FaultOperation::Update, std::string(table.table->name), {}, 1});
    for (const data::Fault& fault : faults) {
        // Each fault gets its own company, so the start is the same whatever the previous run did.
        InsertionCompany company;
        company.fillRenumberedTables();
        const PeriodRows before = company.periodRows();
        const std::vector<std::string> calendar = company.calendar();
        company.messages().expect("The new fiscal period has NOT been inserted.", "OK");
        // Armed only after the rows and snapshots are in place, because filling the tables also
        // writes to them.
        data::armFault(fault);
        const FiscalPeriodInsertion::Outcome outcome = FiscalPeriodInsertion(company.session()).run(company.yearEnd());
        // Whether the fault struck is read before disarming, and disarming comes before the checks
        // and before the next company is built, whose writes could otherwise meet the fault.
        const bool struck = data::faultStruck();
        data::disarmFault();
        // Shows that the run really reached the write in question. Without this check, a failure
        // from some other cause could pass for the one under test.
        EXPECT_TRUE(struck) << fault.table;
        EXPECT_EQ(outcome, FiscalPeriodInsertion::Outcome::Failed) << fault.table;
        EXPECT_EQ(company.periodRows(), before) << fault.table;
        EXPECT_EQ(company.calendar(), calendar) << fault.table;
        EXPECT_EQ(company.storedCurrentPeriod(), 4) << fault.table;
    }
}

TEST(InsertFiscalPeriodTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    InsertionCompany company;
    // A second session on the same company plays the other station. It holds the calendar from
    // logout until the rollback below.
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::GLFISCAL::def()}), 0);
    company.messages().expect("The program does not have the proper access", "OK");
    // Refused is a separate outcome from Failed and Cancelled: the run gave up before its first
    // write, so it has nothing to undo.
    EXPECT_EQ(FiscalPeriodInsertion(company.session()).run(company.yearEnd()), FiscalPeriodInsertion::Outcome::Refused);
    // The other session lets go of the calendar before it is read again; five periods then mean
    // that none was added.
    other->rollback();
    EXPECT_EQ(company.calendar().size(), 5u);
}

} // namespace fiscal_period_insertion_test
} // namespace corlane::cormisc::testing
