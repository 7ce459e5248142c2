// The balance rebuild (RecalcGLBal): net changes and running balances of every account and
// period, locked periods, opening balances, the journal repairs (dates, short and missing
// accounts) and tidies, the silent call, and a rebuild inside a caller's transaction.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace corlane::cormisc::testing {
namespace recalc_glbal_test {

using Balances = std::map<std::pair<std::string, int>, std::pair<Decimal, Decimal>>; // net, running

// A calendar of the startup day and four months of 2027 (March is the current month), and an
// account length of 4 + 2.
class GLBalCompany : public RecalculationCompany {
public:
    // The calendar built here is shared by the tests below. Period 1 is a single day, the others
    // are whole months, and they follow one another without gaps, so a date between 12/31/2026 and
    // 4/30/2027 falls in exactly one period.
    GLBalCompany()
    {
        // A full account number therefore has six characters. A line that carries only the first
        // four, such as "4010", is what the rebuild pads to "401000".
        session().globals().ACCNUMLEN = {4, 2, 0};
        addPeriod(1, makeDate(12, 31, 2026), makeDate(12, 31, 2026), "START");
        addPeriod(2, makeDate(1, 1, 2027), makeDate(1, 31, 2027), "JAN27");
        addPeriod(3, makeDate(2, 1, 2027), makeDate(2, 28, 2027), "FEB27");
        addPeriod(4, makeDate(3, 1, 2027), makeDate(3, 31, 2027), "MAR27");
        addPeriod(5, makeDate(4, 1, 2027), makeDate(4, 30, 2027), "APR27");
    }

    // A period is open ("O") unless the caller says otherwise. The label matters as well as the
    // dates, because the rebuild copies it to lines whose own label is blank.
    void addPeriod(std::uint16_t number, Date start, Date end, const char* label, const char* status = "O")
    {
        add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
            period.FiscalPeriod = number;
            period.StartDate = start;
            period.EndDate = end;
            period.Label = label;
            period.Status = status;
        });
    }

    void lockPeriod(std::uint16_t number)
    {
        // row() leaves the table on the period it found, so the status is set in the table's own
        // record and the update() that follows writes that same row. Reading another period in
        // between would redirect the write.
        row<data::GLFISCAL>(data::GLFISCAL::KeyFiscalPeriodUp, &data::GLFISCAL::Record::FiscalPeriod, number).Status =
            "L";
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(session().access<data::GLFISCAL>().update(), 0);
    }

    void addAccount(const char* number)
    {
        // The fixed description lets chart() tell an account that was on file from one the rebuild
        // recovered, which carries RecoveredAccountDescription.
        add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
            account.AccountNumber = number;
            account.Description = "Account";
        });
    }

    // Stores a balance row as it stood before the rebuild. A test uses it to give the run an
    // opening balance, a locked period's net change, or a row that must be updated instead of
    // inserted.
    void addBalance(const char* account, int period, const char* net, const char* running)
    {
        add<data::GLBAL>([&](data::GLBAL::Record& balance) {
            balance.AccountNumber = account;
            balance.FiscalPeriod = static_cast<std::int16_t>(period);
            balance.Balance = money(net);
            balance.RunningBalance = money(running);
        });
    }

    // A clean line: cleared status and label set, so that only what a case changes is mended.
    void addLine(std::int32_t id, const char* account, int period, Date date, const char* creditDebit,
                 const char* amount, const std::function<void(data::GLTRANS::Record&)>& fill = {})
    {
        // The label "SET" matches no label in the calendar, so a line that the rebuild relabelled
        // can be told from one it left alone. The fill function runs last and so can override
        // these defaults.
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id;
            line.AccountNumber = account;
            line.FiscalPeriod = period;
            line.FiscalPeriodLabel = "SET";
            line.TransDate = date;
            line.ClearedStatus = "N";
            line.CreditDebit = creditDebit;
            line.Amount = money(amount);
            if (fill)
                fill(line);
        });
    }

    // The reference is to the table's current record, not to a copy, so the next read of GLTRANS
    // through this session changes what it shows. Tests that compare a line across a rebuild copy
    // the record first.
    data::GLTRANS::Record& line(std::int32_t id)
    {
        return row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    }

    // Reads the whole balance table into a map keyed by clipped account number and period. Two
    // rows with the same key would collapse into one entry, so the size counts distinct account
    // and period pairs. The read also moves the session's GLBAL position.
    Balances balances()
    {
        Balances all;
        data::Table<data::GLBAL>& rows = session().access<data::GLBAL>();
        rows.setStored();
        while (rows.next() == 0)
            all[{std::string(rows.rec().AccountNumber.clip()), rows.rec().FiscalPeriod}] = {rows.rec().Balance,
                                                                                          rows.rec().RunningBalance};
        return all;
    }

    // Maps account number to description, which is enough to show both which accounts exist after
    // a run and which of them were recovered.
    std::map<std::string, std::string> chart()
    {
        std::map<std::string, std::string> accounts;
        data::Table<data::GLMASTER>& rows = session().access<data::GLMASTER>();
        rows.setStored();
        while (rows.next() == 0)
            accounts[std::string(rows.rec().AccountNumber.clip())] = std::string(rows.rec().Description.clip());
        return accounts;
    }

    // The completion message has to be queued with its answer before the run starts, since the run
    // shows it on the way out. Tests that expect other messages, or none, build RecalcGLBalRun
    // themselves.
    bool rebuild()
    {
        messages().expect(RecalcGLBalDone, "OK");
        return RecalcGLBalRun(session()).run();
    }
};

// The order is net first, running second, as in the values of Balances, so that the pairs compare
// directly.
std::pair<Decimal, Decimal> netAndRunning(const char* net, const char* running)
{
    return {money(net), money(running)};
}

TEST(RecalcGLBalTest, SumsEachPeriodsNetChangeAndRunsTheBalanceOnForEveryAccountAndPeriod)
{
    GLBalCompany company;
    company.addAccount("100000");
    company.addAccount("200000");
    // Credits count as negative and debits as positive: -100.00 + 40.00 gives January's -60.00.
    // February has no lines and carries -60.00 on, and March's 25.50 brings it to -34.50.
    company.addLine(1, "100000", 2, makeDate(1, 5, 2027), "C", "100.00");
    company.addLine(2, "100000", 2, makeDate(1, 6, 2027), "D", "40.00");
    company.addLine(3, "100000", 4, makeDate(3, 2, 2027), "D", "25.50");
    ASSERT_TRUE(company.rebuild());
    const Balances balances = company.balances();
    EXPECT_EQ(balances.at({"100000", 1}), netAndRunning("0", "0"));
    EXPECT_EQ(balances.at({"100000", 2}), netAndRunning("-60.00", "-60.00"));
    EXPECT_EQ(balances.at({"100000", 3}), netAndRunning("0", "-60.00"));
    EXPECT_EQ(balances.at({"100000", 4}), netAndRunning("25.50", "-34.50"));
    EXPECT_EQ(balances.at({"100000", 5}), netAndRunning("0", "-34.50"));
    // An account without lines has a row of zeros in every period.
    for (int period = 1; period <= 5; ++period)
        EXPECT_EQ(balances.at({"200000", period}), netAndRunning("0", "0")) << period;
    // Two accounts times five periods make ten rows, so no row is left over under another account
    // or period.
    EXPECT_EQ(balances.size(), 10u);
    EXPECT_EQ(company.session().access<data::GLTRANS>().records(), 3);
}

TEST(RecalcGLBalTest, ALockedPeriodKeepsItsNetChangeAndItsLinesAndLaterPeriodsBuildOnIt)
{
    GLBalCompany company;
    company.addAccount("100000");
    company.lockPeriod(2);
    // The stored net change is kept, but the stored running balance of 0 is not: it is worked out
    // again as 0 from period 1 plus 500.00.
    company.addBalance("100000", 2, "500.00", "0");
    // This debit of 40.00 sits in the locked period and must not reach the 500.00. Its blank
    // cleared status would be set to "N" in an open period, which makes it a probe for the tidying
    // as well.
    company.addLine(1, "100000", 2, makeDate(1, 5, 2027), "D", "40.00",
                    [](data::GLTRANS::Record& line) { line.ClearedStatus = ""; });
    company.addLine(2, "100000", 3, makeDate(2, 5, 2027), "D", "10.00");
    ASSERT_TRUE(company.rebuild());
    const Balances balances = company.balances();
    EXPECT_EQ(balances.at({"100000", 2}), netAndRunning("500.00", "500.00"));
    EXPECT_EQ(balances.at({"100000", 3}), netAndRunning("10.00", "510.00"));
    EXPECT_EQ(company.line(1).ClearedStatus.clip(), ""); // a locked period's lines are not tidied
}

// The two expected figures are the running balances of periods 1 and 2 after the rebuild.
struct OpeningCase {
    const char* name;
    const char* storedRunning;
    const char* firstRunning;
    const char* secondRunning;
};

// Both cases have a debit of 15.00 in period 1 and one of 40.00 in period 2. With 1000.00 stored,
// the 15.00 does not move the opening figure, and period 2 ends at 1000.00 + 40.00 = 1040.00. With
// 0 stored, period 1 takes the 15.00 and period 2 ends at 55.00.
const OpeningCase openingCases[] = {
    {"a stored opening balance stays", "1000.00", "1000.00", "1040.00"},
    {"a zero one takes the first period's change", "0", "15.00", "55.00"},
};

TEST(RecalcGLBalTest, TheFirstPeriodsStoredRunningBalanceIsTheOpeningBalanceUnlessZero)
{
    for (const OpeningCase& c : openingCases) {
        // A fresh company for each case, because the rebuild overwrites the stored running balance
        // that the case sets up.
        GLBalCompany company;
        company.addAccount("100000");
        company.addBalance("100000", 1, "0", c.storedRunning);
        company.addLine(1, "100000", 1, makeDate(12, 31, 2026), "D", "15.00");
        company.addLine(2, "100000", 2, makeDate(1, 9, 2027), "D", "40.00");
        ASSERT_TRUE(company.rebuild()) << c.name;
        const Balances balances = company.balances();
        EXPECT_EQ(balances.at({"100000", 1}).second, money(c.firstRunning)) << c.name;
        EXPECT_EQ(balances.at({"100000", 2}).second, money(c.secondRunning)) << c.name;
    }
}

// The period is the one the line carries, which need not be the one its date falls in. The
// expected date equals the given one where the line must be left alone.
struct DateCase {
    const char* name;
    int period;
    Date date;
    Date expected;
};

// A date moves only when it lies both outside its own period and outside the span from the
// calendar's start to today. So 2/10/2027 in period 2 stays, being inside that span, and 4/3/2027
// in period 5 stays, being inside its period. Period 9 has no start date to move a line to.
const DateCase dateCases[] = {
    {"after today, in an earlier period, moves to its start", 2, makeDate(3, 20, 2027), makeDate(1, 1, 2027)},
    {"before the calendar moves to its period's start", 3, makeDate(11, 2, 2026), makeDate(2, 1, 2027)},
    {"inside the calendar but outside its period stays", 2, makeDate(2, 10, 2027), makeDate(2, 10, 2027)},
    {"after today but inside its own period stays", 5, makeDate(4, 3, 2027), makeDate(4, 3, 2027)},
    {"a period missing from the calendar moves nothing", 9, makeDate(6, 1, 2027), makeDate(6, 1, 2027)},
};

TEST(RecalcGLBalTest, ALineDatedOutsideTheCalendarAndItsPeriodMovesToThePeriodsStart)
{
    GLBalCompany company;
    company.addAccount("100000");
    // Record ids follow the order of the table, so the second loop finds the line of each case by
    // counting again from 1.
    std::int32_t id = 1;
    for (const DateCase& c : dateCases)
        company.addLine(id++, "100000", c.period, c.date, "D", "1.00");
    ASSERT_TRUE(company.rebuild());
    id = 1;
    for (const DateCase& c : dateCases)
        EXPECT_EQ(company.line(id++).TransDate, c.expected) << c.name;
}

TEST(RecalcGLBalTest, ShortAccountsArePaddedAndMissingOnesRecoveredOnceUnderTheNumberTheLinesCarry)
{
    GLBalCompany company;
    company.addAccount("401000");
    // The short number is filled up with zeros: "4010" becomes "401000", which is on the chart, so
    // no account is added for it. "4020" becomes "402000", which is not, and the account is
    // recovered under the padded number.
    company.addLine(1, "4010", 2, makeDate(1, 5, 2027), "D", "10.00");   // padded exists
    company.addLine(2, "4020", 2, makeDate(1, 6, 2027), "D", "20.00");   // missing in both forms
    company.addLine(3, "4020", 3, makeDate(2, 6, 2027), "D", "5.00");
    company.addLine(4, "777777", 2, makeDate(1, 7, 2027), "C", "7.00");  // missing, full length
    company.addLine(5, "777777", 3, makeDate(2, 7, 2027), "C", "3.00");
    ASSERT_TRUE(company.rebuild());
    EXPECT_EQ(company.line(1).AccountNumber.clip(), "401000");
    EXPECT_EQ(company.line(2).AccountNumber.clip(), "402000");
    EXPECT_EQ(company.chart(), (std::map<std::string, std::string>{{"401000", "Account"},
                                                                   {"402000", RecoveredAccountDescription},
                                                                   {"777777", RecoveredAccountDescription}}));
    // The usual keyed read: clear the record, fill in the key field, then fetch by that key.
    // Without clear() the record would still hold values from an earlier read.
    data::Table<data::GLMASTER>& accounts = company.session().access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = "777777";
    ASSERT_EQ(accounts.fetch(data::GLMASTER::KeyAccount), 0);
    const data::GLMASTER::Record& recovered = accounts.rec();
    EXPECT_EQ(recovered.DebitCredit.clip(), "D");
    EXPECT_EQ(recovered.AccountType.clip(), "U");
    const Balances balances = company.balances();
    // The balances are summed under the repaired numbers. For "402000" that is 20.00 in January
    // plus 5.00 in February, 25.00 running; for "777777" it is -7.00 and then -3.00, -10.00
    // running.
    EXPECT_EQ(balances.at({"401000", 2}), netAndRunning("10.00", "10.00"));
    EXPECT_EQ(balances.at({"402000", 3}), netAndRunning("5.00", "25.00"));
    EXPECT_EQ(balances.at({"777777", 3}), netAndRunning("-3.00", "-10.00"));
    // No balance row may appear under the short number, which shows that the account was padded
    // before its lines were summed.
    EXPECT_EQ(balances.count({"4020", 2}), 0u);
}

TEST(RecalcGLBalTest, EachLineOfAnOpenPeriodIsTidied)
{
    GLBalCompany company;
    company.addAccount("100000");
    company.addLine(1, "100000", 2, makeDate(1, 5, 2027), "D", "1.00", [](data::GLTRANS::Record& line) {
        line.SubsidiaryQuantity = money("-3.5");
        line.SubsidiaryID = "N";
        line.JobID = "J-1";
        line.CostCode = "100";
        line.SubsidiaryCode = "J-1 100";
        line.FiscalPeriodLabel = "";
        line.ClearedStatus = "";
    });
    company.addLine(2, "100000", 2, makeDate(1, 5, 2027), "D", "1.00", [](data::GLTRANS::Record& line) {
        line.SubsidiaryID = "J";
        line.JobID = "J-2";
    });
    ASSERT_TRUE(company.rebuild());
    const data::GLTRANS::Record tidied = company.line(1);
    EXPECT_EQ(tidied.SubsidiaryQuantity, money("3.5"));
    EXPECT_EQ(tidied.JobID.clip(), "");
    EXPECT_EQ(tidied.CostCode.clip(), "");
    EXPECT_EQ(tidied.SubsidiaryCode.clip(), "");
    EXPECT_EQ(tidied.FiscalPeriodLabel.clip(), "JAN27");
    EXPECT_EQ(tidied.ClearedStatus.clip(), "N");
    EXPECT_EQ(company.line(2).JobID.clip(), "J-2"); // a job line keeps its job
}

TEST(RecalcGLBalTest, ASecondRunChangesNothing)
{
    GLBalCompany company;
    company.addAccount("100000");
    // The first run has three things to mend on this line: the short account, the date of
    // 3/30/2027 in period 2 and the blank cleared status. Only then does the second run prove that
    // mended data is left as it is.
    company.addLine(1, "1000", 2, makeDate(3, 30, 2027), "C", "12.00",
                    [](data::GLTRANS::Record& line) { line.ClearedStatus = ""; });
    ASSERT_TRUE(company.rebuild());
    const Balances once = company.balances();
    // This must be a copy, because the second rebuild and the later call of line() reuse the
    // table's record.
    const data::GLTRANS::Record lineOnce = company.line(1);
    ASSERT_TRUE(company.rebuild());
    EXPECT_EQ(company.balances(), once);
    EXPECT_EQ(company.line(1).TransDate, lineOnce.TransDate);
    // The short "1000" was matched to the existing "100000", so neither run added an account.
    EXPECT_EQ(company.chart().size(), 1u);
}

struct SilentCase {
    const char* reportFilter;
    bool silent;
};

// Trailing spaces do not count, as in a padded field, but the rest must match in full:
// "AutomaticX" has the right beginning and still gets the message, and so does a blank filter.
const SilentCase silentCases[] = {
    {"Automatic", true},
    {"Automatic   ", true},
    {"AutomaticX", false},
    {"AutoRun", false},
    {"", false},
};

TEST(RecalcGLBalTest, OnlyTheWholeWordAutomaticLeavesTheCompletionMessageOut)
{
    for (const SilentCase& c : silentCases) {
        GLBalCompany company;
        company.addAccount("100000");
        company.session().globals().REPORTFILTER = c.reportFilter;
        EXPECT_EQ(silentRebuildAsked(company.session()), c.silent) << c.reportFilter;
        // The message is queued only where it is expected. The check that none remain then proves
        // it was really shown in those cases.
        if (!c.silent)
            company.messages().expect(RecalcGLBalDone, "OK");
        EXPECT_TRUE(RecalcGLBalRun(company.session()).run()) << c.reportFilter;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.reportFilter;
        EXPECT_EQ(company.balances().size(), 5u);
    }
}

TEST(RecalcGLBalTest, InACallersTransactionItWritesNothingOnceTheCallerRollsBack)
{
    GLBalCompany company;
    company.addAccount("100000");
    company.addLine(1, "1000", 2, makeDate(1, 5, 2027), "C", "12.00");
    // The step is created before the transaction because the caller needs step.tables() to begin
    // it with the tables that the rebuild will write.
    RecalcGLBalRun step(company.session());
    {
        // The inner scope ends the transaction's life without a commit, and that is what rolls the
        // work back. rebuildIn() leaves the decision to the caller and shows no completion
        // message.
        UtilityTransaction transaction(company.session(), "History Move");
        ASSERT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        EXPECT_EQ(company.balances().size(), 5u); // written inside the caller's transaction
    } // not committed: rolled back
    EXPECT_TRUE(company.balances().empty());
    // The journal repair is undone along with the balances: the line carries its short account
    // number again.
    EXPECT_EQ(company.line(1).AccountNumber.clip(), "1000");
    EXPECT_EQ(company.chart().size(), 1u);
}

struct FailedWriteCase {
    data::FaultOperation operation;
    const char* table;
    const char* told;
};

// The expected text is the tag of the failed write. For an updated balance row it also names the
// account and the period, so it depends on the data that the test below sets up.
const FailedWriteCase failedWriteCases[] = {
    {data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
    {data::FaultOperation::Insert, "GLMASTER", " Inserting GLMaster"},
    {data::FaultOperation::Update, "GLBAL", " Saving GLBal|Acct: 100000|FP: 2"},
    {data::FaultOperation::Insert, "GLBAL", " Inserting GLBal"},
};

TEST(RecalcGLBalTest, AFailedWriteIsToldWithItsTagAndTheRestIsCommitted)
{
    for (const FailedWriteCase& c : failedWriteCases) {
        GLBalCompany company;
        company.addAccount("100000");
        // This stored row makes the run update period 2 instead of inserting it, which gives the
        // GLBAL update case something to strike. The other periods have no row and are inserted.
        company.addBalance("100000", 2, "1.00", "1.00");
        // The blank cleared status forces an update of GLTRANS, and the unknown account "777777"
        // on the next line forces an insert into GLMASTER. Without them those two faults would
        // find nothing to hit.
        company.addLine(1, "100000", 2, makeDate(1, 5, 2027), "C", "12.00",
                        [](data::GLTRANS::Record& line) { line.ClearedStatus = ""; });
        company.addLine(2, "777777", 2, makeDate(1, 5, 2027), "C", "2.00");
        // The order matters: the failed write is told during the run, the completion message at
        // its end.
        company.messages().expect(c.told, "OK").expect(RecalcGLBalDone, "OK");
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const bool committed = RecalcGLBalRun(company.session()).run();
        // Whether the fault struck is noted before it is disarmed. The check below keeps a case
        // from passing merely because the write it targets did not happen.
        const bool struck = data::faultStruck();
        data::disarmFault();
        EXPECT_TRUE(struck) << c.told;
        EXPECT_TRUE(committed) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        // The rest of the run stands: the period after the failed row was written.
        EXPECT_EQ(company.balances().at({"100000", 3}), netAndRunning("0", "-12.00")) << c.told;
    }
}

TEST(RecalcGLBalTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    GLBalCompany company;
    company.addAccount("100000");
    std::unique_ptr<data::Session> other = company.company.newSession();
    // A second session takes hold of GLBAL alone. That is enough to refuse the run, although the
    // message lists the four tables it asks for together.
    ASSERT_EQ(other->logout(0, {&data::GLBAL::def()}), 0);
    // The repair of zero ids, which runs first, is refused too.
    company.messages()
        .expect("Another station is using the Notes", "OK")
        .expect("Another station is using the GLMaster, GLBal, GLTrans and GLFiscal tables.", "OK");
    RecalcGLBalRun run(company.session());
    EXPECT_FALSE(run.run());
    // refused() tells the caller that the tables could not be had, which run() returning false
    // does not say by itself.
    EXPECT_TRUE(run.refused());
    // The other session lets go before the balances are read, so that the check is not held up by
    // its lock.
    other->rollback();
    EXPECT_TRUE(company.balances().empty());
}

TEST(RecalcGLBalTest, AnEmptyCompanyStaysAtZeroPercent)
{
    // The plain base company is used on purpose: GLBalCompany would add a calendar. With nothing
    // to work through, the run still succeeds and shows its completion message.
    RecalculationCompany company;
    company.messages().expect(RecalcGLBalDone, "OK");
    RecalcGLBalRun run(company.session());
    EXPECT_TRUE(run.run());
    EXPECT_EQ(run.progress().percent(), 0.0);
}

} // namespace recalc_glbal_test
} // namespace corlane::cormisc::testing
