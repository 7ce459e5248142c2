// A week of one employee in one state and one locality, posted by the payroll posting, printed
// and paid by the check run: the employee's month-to-date figures of the state and the locality,
// and the quarter and year figures of their year rows, hold the check's pay and tax once. The
// payroll posting leaves them alone; the check run adds the paid check's lines.

#include "PRCheckPostingCompany.h"

#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cormisc/posting/sources/payroll/checks/PayrollCheckPrinting.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// Follows one week of pay through payroll posting, check printing and the check run, and compares
// the employee's state and locality figures before and after payment. The company class sets up
// the employee, the tax rates and a single timesheet line. Its methods then share the session's
// tables, so postTheWeek() has to come before printAndPay(), which needs the check that the
// posting leaves waiting. figures() reads the tables afresh at each call and turns them into
// texts, so the test can compare whole lists.
constexpr std::int32_t Marquez = 301;
constexpr std::uint16_t MarquezBatch = 5;

// Holds pay simple enough to work out by hand: 40.00 hours at 30.00 give 1200.00 gross, 2% of
// which is 24.00 for the state and 1.5% is 18.00 for the locality. Changing the hours, the rate or
// either bracket changes the amounts expected in the test.
class PaidCheckStateFiguresCompany : public PRCheckPostingCompany {
public:
    PaidCheckStateFiguresCompany()
    {
        // PRPRIORS and PRPRIORL are opened although the constructor puts no rows in them, because
        // figures() scans both. The checks are EXPECT, as a fatal assertion cannot be used in a
        // constructor.
        for (const data::TableDef* table : {&data::PRTAXTBL::def(), &data::PRTAXITM::def(), &data::PRPRIORS::def(),
                                            &data::PRPRIORL::def(), &data::PREMPS::def(), &data::PREMPL::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        addEmployee(Marquez, "Marquez", "Rosa", 52);
        addEmployeeState(Marquez, "CA");
        addEmployeeLocality(Marquez, "SF1");
        // CA withholds 2% of the wages, SF1 1.5%.
        data::Table<data::PRTAXTBL>& tables = session().access<data::PRTAXTBL>();
        tables.clear();
        tables.rec().TableID = 71;
        tables.rec().StateID = "CA";
        tables.rec().Year = 2024;
        tables.rec().Name = "Single";
        EXPECT_EQ(tables.tryInsert(), 0);
        // The state's bracket hangs on table 71, while the locality's has table number 0 and is
        // tied to SF1 by its code.
        addBracket(71, "", 2.0);
        addBracket(0, "SF1", 1.5);
        // addEmployeeState() has already made this row, so it is fetched by employee and state and
        // then updated. Without table 71 on it, the employee would not be tied to the 2% bracket.
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = Marquez;
        states.rec().STATEID = "CA";
        EXPECT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
        states.rec().TableID = 71;
        EXPECT_EQ(states.tryUpdate(), 0);

        addBatch(MarquezBatch, "Week ending Nov 8");
        const std::uint32_t sheet = addTimesheet(MarquezBatch, Marquez);
        TimesheetLine week;
        week.detailType = "G/L Account";
        week.account = "6010";
        week.description = "Framing";
        week.locality = "SF1";
        week.regularHours = "40.00";
        week.regularRate = 30.00;
        week.date = makeDate(11, 4, 2024);
        addLine(sheet, Marquez, week);
    }

    // The rate is a percentage, so 2.0 means 2%, and it applies from the first dollar because Over
    // is zero. The fields are filled before the automatic number is primed, so priming has to
    // leave them as they are.
    void addBracket(std::uint16_t tableId, const char* locality, double rate)
    {
        data::Table<data::PRTAXITM>& rows = session().access<data::PRTAXITM>();
        rows.clear();
        rows.rec().TableID = tableId;
        rows.rec().LocalID = locality;
        rows.rec().Over = dec("0");
        rows.rec().Rate = rate;
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        EXPECT_EQ(rows.tryInsert(), 0);
    }

    // The payroll posting of the employee's batch, finished.
    void postTheWeek()
    {
        setFinishRight(MayFinishWithErrors);
        // A fresh port drops whatever was scripted before, so the two answers meet this posting's
        // questions in order.
        port() = ScriptedMessagePort{};
        port().answer("Finish").answer("Yes");
        tag(MarquezBatch);
        post();
        globals().TAGQUE.free();
        // Replaced again so that no answer left from the payroll posting can reach the check run.
        port() = ScriptedMessagePort{};
    }

    // The check printing numbers the waiting check; the check run pays it.
    void printAndPay()
    {
        PayrollCheckPrintCount count;
        const PostingStepResult printed = PrintPayrollChecks(session(), count);
        // On failure this leaves only printAndPay(); the test itself goes on to its own check of
        // the run state.
        ASSERT_EQ(printed.code, 0) << printed.text;
        withCheckRunRow = false;
        port().expect(PRCheckCompleted, "Finish");
        postChecks();
    }

    // Returns the first match, which is enough for an employee with one timesheet. Without a match
    // it records a failure and returns a blank record, so the caller carries on.
    data::PRTRANS::Record marquezCheck()
    {
        for (const data::PRTRANS::Record& check : checks())
            if (check.EmployeeID == static_cast<std::uint32_t>(Marquez))
                return check;
        ADD_FAILURE() << "no check of the employee";
        return {};
    }

    // The figures of the employee's state and locality rows, as "name amount" texts.
    std::vector<std::string> figures()
    {
        // The order is fixed by the four loops: state month, state year, locality month, locality
        // year. A table without a row for the employee adds nothing and a second row would repeat
        // its texts, so the list also shows which rows exist.
        std::vector<std::string> texts;
        const auto add = [&](const char* name, const Decimal& amount) {
            texts.push_back(std::string(name) + " " + amount.toString(2));
        };
        for (const data::PREMPS::Record& row : allRows<data::PREMPS>())
            if (row.EmployeeID == Marquez) {
                add("state month gross", row.MTDSTATEGROSS);
                add("state month tax", row.MTDSTATETAX);
            }
        for (const data::PRPRIORS::Record& row : allRows<data::PRPRIORS>())
            if (row.EmployeeID == Marquez) {
                add("state quarter 4 gross", row.Q4Gross);
                add("state quarter 4 gross user", row.Q4STATEGROSSUSER);
                add("state year gross", row.YearGross);
                add("state year gross user", row.YTDSTATEGROSSUSER);
                add("state quarter 4 tax", row.Q4StateWith);
                add("state year tax", row.YearStateWith);
                add("state year tax user", row.YTDSTATETAXUSER);
            }
        for (const data::PREMPL::Record& row : allRows<data::PREMPL>())
            if (row.EmployeeID == Marquez) {
                add("locality month gross", row.MTDLOCALGROSS);
                add("locality month tax", row.MTDLOCALTAX);
            }
        for (const data::PRPRIORL::Record& row : allRows<data::PRPRIORL>())
            if (row.EmployeeID == Marquez) {
                add("locality quarter 4 gross", row.Q4Gross);
                add("locality year gross", row.YearGross);
                add("locality year gross user", row.YTDLOCALGROSSUSER);
                add("locality quarter 4 tax", row.Q4LocalWith);
                add("locality year tax", row.YearLocalWith);
                add("locality year tax user", row.YTDLOCALTAXUSER);
            }
        return texts;
    }
};

TEST(PaidCheckStateFiguresTest, ThePaidChecksStateAndLocalPayCountsOnce)
{
    PaidCheckStateFiguresCompany company;
    company.postTheWeek();
    const data::PRTRANS::Record posted = company.marquezCheck();
    // The check's own amounts are settled first, since the figures below are expected to equal
    // them.
    ASSERT_EQ(Decimal(posted.GROSSPAY).toString(2), "1200.00");
    ASSERT_EQ(Decimal(posted.State).toString(2), "24.00");
    ASSERT_EQ(Decimal(posted.Local).toString(2), "18.00");
    // Posted, not paid: the state and locality figures wait for the check run (the state's year
    // row, read for the disability wage limit, is made empty).
    EXPECT_EQ(company.figures(),
              (std::vector<std::string>{"state month gross 0.00", "state month tax 0.00", "state quarter 4 gross 0.00",
                                        "state quarter 4 gross user 0.00", "state year gross 0.00",
                                        "state year gross user 0.00", "state quarter 4 tax 0.00", "state year tax 0.00",
                                        "state year tax user 0.00", "locality month gross 0.00",
                                        "locality month tax 0.00"}));

    company.printAndPay();

    // The last line of the run log is shown on failure, to tell why the run stopped.
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    EXPECT_EQ(company.marquezCheck().Paid, 1);
    // Amounts added by both postings would show here as 2400.00 gross and 48.00 state tax. The
    // list grows from 11 texts to 17, as the locality's year row now exists and brings six.
    EXPECT_EQ(company.figures(),
              (std::vector<std::string>{"state month gross 1200.00", "state month tax 24.00",
                                        "state quarter 4 gross 1200.00", "state quarter 4 gross user 1200.00",
                                        "state year gross 1200.00", "state year gross user 1200.00",
                                        "state quarter 4 tax 24.00", "state year tax 24.00", "state year tax user 24.00",
                                        "locality month gross 1200.00", "locality month tax 18.00",
                                        "locality quarter 4 gross 1200.00", "locality year gross 1200.00",
                                        "locality year gross user 1200.00", "locality quarter 4 tax 18.00",
                                        "locality year tax 18.00", "locality year tax user 18.00"}));
}

} // namespace
} // namespace corlane::cormisc::testing
