// The recalculations and the repair of zero ids run through `corlane ... call` on the
// demonstration company: each mends the stale demonstration rows, a second run changes nothing,
// and a run killed before its commit leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "host/DemoCases.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "runtime/Dates.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <iterator>
#include <map>
#include <set>
#include <algorithm>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace recalculation_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

struct CallCase {
    const char* name;
    std::vector<std::string> arguments; // after "call"
    const char* printed;                // part of what the call prints
    const char* killPoint;              // a write of the run, where it is killed
    // Tables that the repair of zero ids, run first in a transaction of its own, has mended
    // before the run is killed.
    std::set<std::string> repairedFirst = {};
    // The case kept beside the demonstration that the run mends, put in first; blank: none.
    const char* plant = "";
};

void PrintTo(const CallCase& c, std::ostream* out)
{
    *out << c.name;
}

// The window script that presses "&Proceed", as the user does also under "AutoRun".
std::string proceedScript(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "proceed.txt";
    std::ofstream(script) << "press Proceed\n";
    return script.string();
}

std::vector<std::string> callOf(const HostTestProgram& company, const CallCase& c)
{
    std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call"};
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument == "PROCEED" ? proceedScript(company) : argument);
    return arguments;
}

testsupport::ProgramRun runCall(const HostTestProgram& company, const CallCase& c)
{
    std::vector<std::string> arguments = callOf(company, c);
    arguments.insert(arguments.begin(), programs().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

Decimal decimalOf(const char* text)
{
    return *Decimal::parse(text);
}

class RecalculationCallTest : public ::testing::TestWithParam<CallCase> {
protected:
    void SetUp() override
    {
        if (*GetParam().plant != '\0') {
            ASSERT_EQ(testing::plantDemoCase(company.program.session(), GetParam().plant), "");
        }
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(RecalculationCallTest, RunsToItsEndAndASecondRunChangesNothing)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = runCall(company, GetParam());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    EXPECT_NE(first.output.find(GetParam().printed), std::string::npos) << first.output;
    const testsupport::Dump once = dumpRows(programs(), company.dataFolder(), work.path() / "once");
    EXPECT_NE(differencesText(differences(before.rows, once.rows, testsupport::killedRunLogAndStation())), "");

    const testsupport::ProgramRun second = runCall(company, GetParam());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    const testsupport::Dump twice = dumpRows(programs(), company.dataFolder(), work.path() / "twice");
    EXPECT_EQ(differencesText(differences(once.rows, twice.rows, testsupport::killedRunLogAndStation())), "");
}

TEST_P(RecalculationCallTest, KilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    leftOut.tables.insert(GetParam().repairedFirst.begin(), GetParam().repairedFirst.end());
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     callOf(company, GetParam()),
                                     GetParam().killPoint,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     leftOut};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RecalculationCallTest,
    ::testing::Values(
        CallCase{"RecalcAP",
                 {"RECALCAP", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"},
                 "Figures have been recalculated.",
                 "update:APVENDOR:2"},
        CallCase{"RecalcAR",
                 {"RECALCAR", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"},
                 "Figures have been changed",
                 "commit:company"},
        CallCase{"RecalcPayroll", {"RECALCPAYROLL", "--set", "REPORTFILTER=AutoRun"}, "ran to its end",
                 "delete:PRPRIOR:1", {"NOTES", "PRSTATE"}},
        CallCase{"RecalcAdditionalMedicare160b", {"RECALCADDITIONALMEDICARE160B"}, "ran to its end",
                 "update:PRPRIOR:1"},
        CallCase{"UTRepairFiles", {"UTREPAIRFILES"}, "ran to its end", "delete:PRSTATE:1"},
        CallCase{"RecalcGLBal", {"RECALCGLBAL", "--set", "REPORTFILTER=Automatic"}, "ran to its end",
                 "update:GLTRANS:1", {"NOTES", "PRSTATE"}, "rebuild"},
        CallCase{"RecalcEquipment", {"RECALCEQUIPMENT", "--set", "REPORTFILTER=Automatic"}, "ran to its end",
                 "update:EQPRIORC:3"},
        CallCase{"RecalcJobCost", {"RECALCJOBCOST", "--set", "REPORTFILTER=Automatic"}, "ran to its end",
                 "update:JCCOST:1", {"NOTES", "PRSTATE"}, "job-totals"},
        CallCase{"RecalcInventory",
                 {"RECALCINVENTORY", "--answer", "1", "--answer", "1", "--window-script", "PROCEED"},
                 "Recalculation has been completed.", "update:INMASTER:2"}),
    [](const ::testing::TestParamInfo<CallCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Called silently while another station (here a plain connection) holds the company store, a
// rebuild says it cannot run, closes its window and ends as a failure, so that its caller does
// not take the totals for rebuilt; nothing is written. (The time limit only stops a window that
// would wait for good.)
TEST(SilentRebuildCallTest, RefusedByAnotherStationItTellsItsCallerAndEnds)
{
    struct Case {
        const char* procedure;
        const char* told; // part of the message that says why
    };
    for (const auto& [procedure, told] : {Case{"RECALCGLBAL", "Another station is using the GLMaster"},
                                          Case{"RECALCEQUIPMENT", "Recalculation cannot occur at this time."},
                                          Case{"RECALCJOBCOST", "Recalculation cannot occur at this time."}}) {
        HostTestProgram company;
        testsupport::TempFolder work;
        const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((company.dataFolder() / "Corlane.sqlite").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        const testsupport::ProgramRun ran = testsupport::runProgram(
            {"timeout", "120", programs().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM",
             "call", procedure, "--set", "REPORTFILTER=Automatic", "--answer", "1", "--answer", "1", "--answer", "1"},
            testsupport::harmlessEnvironment());
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(ran.exitCode, ExitNotFinished) << procedure << "\n" << ran.output;
        EXPECT_NE(ran.output.find(told), std::string::npos) << procedure << "\n" << ran.output;
        EXPECT_EQ(ran.output.find("ran to its end"), std::string::npos) << procedure << "\n" << ran.output;
        const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
        EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "")
            << procedure;
    }
}

// The demonstration has no line that the detail amounts adjust, so the company gets an unpaid
// check of 50.00 gross with two lines from a fringe table (10.00 and 30.00): the step spreads
// the difference of 10.00 over them by their amounts (12.50 and 37.50), in a transaction of its
// own.
class RecalculationDetailAmountsCallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data::Session& session = company.program.session();
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        ASSERT_EQ(employees.open(), 0);
        employees.setStored();
        ASSERT_EQ(employees.next(), 0);
        data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
        ASSERT_EQ(checks.open(), 0);
        checks.clear();
        ASSERT_EQ(checks.primeAutoInc(), 0);
        checks.rec().EmployeeID = employees.rec().EmployeeID;
        checks.rec().CHECKDATE = makeDate(3, 5, 2027);
        checks.rec().GROSSPAY = decimalOf("50.00");
        ASSERT_EQ(checks.insert(), 0) << session.errorText();
        const data::PRTRANS::Record check = checks.rec();
        data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
        ASSERT_EQ(details.open(), 0);
        for (const char* amount : {"10.00", "30.00"}) {
            details.clear();
            ASSERT_EQ(details.primeAutoInc(), 0);
            details.rec().TransID = check.TransID;
            details.rec().EmployeeID = static_cast<std::int32_t>(check.EmployeeID);
            details.rec().RecordType = 3;
            details.rec().FRTABLE = 1;
            details.rec().AMOUNT = decimalOf(amount);
            ASSERT_EQ(details.insert(), 0) << session.errorText();
            fringeLines.push_back(details.rec().DetailID);
        }
    }

    // The call of the window with the detail amounts ticked, the question and the closing note
    // answered.
    std::vector<std::string> detailAmountsCall()
    {
        const std::filesystem::path script = company.folder.path() / "detail-amounts.txt";
        std::ofstream(script) << "set ?LOC:RECALCPRDETAIL on\npress Proceed\n";
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "RECALCPAYROLL",
                "--answer", "1", "--answer", "1", "--window-script", script.string()};
    }

    std::vector<Decimal> fringeLineAmounts()
    {
        std::vector<Decimal> amounts;
        data::Table<data::PRDETAIL>& details = company.program.session().access<data::PRDETAIL>();
        for (const std::uint32_t id : fringeLines) {
            details.clear();
            details.rec().DetailID = id;
            amounts.push_back(details.fetch(data::PRDETAIL::KeyDetailID) == 0 ? Decimal(details.rec().AMOUNT)
                                                                               : decimalOf("-1"));
        }
        return amounts;
    }

    HostTestProgram company;
    testsupport::TempFolder work;
    std::vector<std::uint32_t> fringeLines;
};

TEST_F(RecalculationDetailAmountsCallTest, TheFringeLinesTakeTheDifferenceToTheGross)
{
    std::vector<std::string> arguments = detailAmountsCall();
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun run = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(fringeLineAmounts(), (std::vector<Decimal>{decimalOf("12.50"), decimalOf("37.50")}));
}

// Killed at the second line's write, after the first line was written: neither line changed.
TEST_F(RecalculationDetailAmountsCallTest, KilledWithinTheStepLeavesTheCompanyAsItWas)
{
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    // The repair of zero ids runs first, committed on its own.
    leftOut.tables.insert({"NOTES", "PRSTATE"});
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     detailAmountsCall(),
                                     "update:PRDETAIL:2",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     leftOut};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
    EXPECT_EQ(fringeLineAmounts(), (std::vector<Decimal>{decimalOf("10.00"), decimalOf("30.00")}));
}

// The stale rows of the demonstration, read back after each call.
class RecalculationDemoRowsTest : public ::testing::Test {
protected:
    void call(std::vector<std::string> arguments)
    {
        const testsupport::ProgramRun run = runCall(company, CallCase{"", std::move(arguments), "", ""});
        ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    }
    data::Session& session() { return company.program.session(); }

    HostTestProgram company;
};

// The history is rebuilt from the posted payments of the invoices that count payments (and the
// general journal's instant checks, of which the demonstration has none), by calendar year.
std::map<std::pair<std::int32_t, int>, Decimal> paymentSums(data::Session& session)
{
    std::map<std::uint32_t, std::uint32_t> vendorOf;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.setStored();
    while (invoices.next() == 0)
        if (!invoices.rec().Payments.isZero() || !invoices.rec().RetentionBillingsApplied.isZero())
            vendorOf[invoices.rec().InvoiceID] = invoices.rec().VendorID;
    std::map<std::pair<std::int32_t, int>, Decimal> sums;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.setStored();
    while (payments.next() == 0) {
        const auto vendor = vendorOf.find(payments.rec().InvoiceID);
        if (payments.rec().POSTED == 1 && vendor != vendorOf.end())
            sums[{static_cast<std::int32_t>(vendor->second), yearOf(payments.rec().PAIDDATE)}] +=
                payments.rec().AMOUNTPAID + payments.rec().RETENTIONPAID;
    }
    return sums;
}

TEST_F(RecalculationDemoRowsTest, TheStaleVendorCustomerNoteAndStateAreMended)
{
    call({"RECALCAP", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"});
    call({"RECALCAR", "--set", "REPORTFILTER=AutoRun", "--answer", "1", "--window-script", "PROCEED"});
    call({"UTREPAIRFILES"});

    for (const data::TableDef* table : {&data::APVENDOR::def(), &data::APHIST::def(), &data::APINV::def(),
                                        &data::APINVPMT::def(), &data::ARCUST::def(), &data::ARINV::def(),
                                        &data::ARINVREC::def(), &data::NOTES::def(), &data::PRSTATE::def()})
        ASSERT_EQ(session().manager(*table).open(), 0);
    // The vendor of removed invoices owes and was paid nothing.
    data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
    vendors.rec().VendorID = 85;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(vendors.rec().CurrentBalance, Decimal(0));
    EXPECT_EQ(vendors.rec().PaidThisYear, Decimal(0));
    EXPECT_EQ(vendors.rec().PaidLastYear, Decimal(0));
    // The history holds the sums of the rows it is built from, and each vendor's balance the sum
    // of its invoices.
    std::map<std::pair<std::int32_t, int>, Decimal> history;
    data::Table<data::APHIST>& rows = session().access<data::APHIST>();
    rows.setStored();
    while (rows.next() == 0)
        history[{rows.rec().VendorID, rows.rec().Year}] = rows.rec().Amount;
    EXPECT_EQ(history, paymentSums(session()));
    vendors.setStored();
    while (vendors.next() == 0) {
        Decimal owed(0);
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.setStored();
        while (invoices.next() == 0)
            if (invoices.rec().VendorID == static_cast<std::uint32_t>(vendors.rec().VendorID))
                owed += invoices.rec().ApprovedAmount - invoices.rec().Payments -
                        invoices.rec().RetentionBillingsApplied - invoices.rec().DiscountTaken;
        EXPECT_EQ(vendors.rec().CurrentBalance, owed) << vendors.rec().VendorID;
    }

    // Each customer's balance is what its invoices ask less what their receipt links received.
    data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
    customers.setStored();
    while (customers.next() == 0) {
        Decimal owed(0);
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.setStored();
        while (invoices.next() == 0) {
            if (invoices.rec().CustomerID != customers.rec().CUSTOMERID)
                continue;
            owed += invoices.rec().Amount;
            data::Table<data::ARINVREC>& links = session().access<data::ARINVREC>();
            links.setStored();
            while (links.next() == 0)
                if (links.rec().InvoiceID == invoices.rec().InvoiceID)
                    owed -= links.rec().AmountReceived + links.rec().Discount;
        }
        EXPECT_EQ(customers.rec().CurrentBalance, owed) << customers.rec().CUSTOMERID;
    }

    data::Table<data::NOTES>& notes = session().access<data::NOTES>();
    notes.setStored();
    while (notes.next() == 0)
        EXPECT_NE(notes.rec().RecordID, 0);
    data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
    states.setStored();
    while (states.next() == 0)
        EXPECT_FALSE(states.rec().StateID.clip().empty());
    EXPECT_EQ(states.records(), 2); // the blank one went
}

// The rows of the prior-year tables without their record ids, in order: a recalculation removes
// the rows it rebuilds and adds them again under new ids, which nothing else names.
testsupport::RowsDump withoutPriorRecordIds(testsupport::RowsDump rows)
{
    for (const char* table : {"PRPRIOR", "PRPRIORS", "PRPRIORL", "PRPRIORD", "PRPRIORF"}) {
        const auto found = rows.find(table);
        if (found == rows.end())
            continue;
        std::istringstream text(found->second);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line.substr(line.find('|') + 1));
        std::sort(lines.begin(), lines.end());
        std::string joined;
        for (const std::string& line : lines)
            joined += line + "\n";
        found->second = joined;
    }
    return rows;
}

// The figures of the employees' main prior-year rows that the payroll posting keeps and the
// recalculation rebuilds from the same checks, by employee and year.
std::map<std::pair<std::int32_t, int>, std::vector<std::string>> postedFigures(data::Session& session)
{
    std::map<std::pair<std::int32_t, int>, std::vector<std::string>> figures;
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    priors.setStored();
    while (priors.next() == 0) {
        const data::PRPRIOR::Record& row = priors.rec();
        std::vector<std::string>& kept = figures[{row.EmployeeID, row.EarningsYear}];
        for (const Decimal* figure : {&row.YTDFEDGROSS, &row.YTDFEDGROSSUSER, &row.YTDOTHERPAY, &row.YTDFEDERAL,
                                      &row.YTDSOCIALSECURITY, &row.YTDMEDICARE, &row.YTDSSWAGES, &row.YTDMCWAGES,
                                      &row.YTDPREMIUMHALFTIME, &row.Q1FEDERAL, &row.Q1FEDGROSSUSER})
            kept.push_back(figure->toString(2));
    }
    return figures;
}

// Each deduction row's amounts, by employee, deduction and year.
std::map<std::string, std::vector<std::string>> deductionFigures(data::Session& session)
{
    std::map<std::string, std::vector<std::string>> figures;
    data::Table<data::PRPRIORD>& rows = session.access<data::PRPRIORD>();
    rows.setStored();
    while (rows.next() == 0) {
        const data::PRPRIORD::Record& row = rows.rec();
        figures[std::to_string(row.EmployeeID) + "/" + row.DEDNUMBER.toString(0) + "/" +
                std::to_string(row.EarningsYear)] = {row.YearAmount.toString(2), row.YearAmountUser.toString(2),
                                                     row.YearMatch.toString(2), row.MonthAmount[0].toString(2)};
    }
    return figures;
}

// After the README's payroll posting and check run, the silent payroll recalculation rebuilds
// the current year alone: the rows of every other year (Gail Ostrander's of the year before under
// both her numbers, Hank Hale's state rows the user entered) stay as they stand. The current
// year's main and deduction rows hold what the postings kept (Gail Ostrander's carried-over
// wages, her own figures, stay), each state row the pay of the year's paid checks' lines in that
// state; and a second run changes nothing. The current year is the clock's, so the figures of
// the postings' year are compared when the clock stands in it.
TEST_F(RecalculationDemoRowsTest, AfterThePayrollPostingTheRebuiltRowsHoldWhatThePostingsKept)
{
    call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", "1", "--answer", "1"});
    call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set", "GLOBALDATE=82563",
          "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});
    for (const data::TableDef* table : {&data::PRPRIOR::def(), &data::PRPRIORD::def(), &data::PRPRIORS::def(),
                                        &data::PRTRANS::def(), &data::PRDETAIL::def()})
        ASSERT_EQ(session().manager(*table).open(), 0);
    const int currentYear = yearOf(session().context().today());
    // The rows of one year, or of every other year.
    const auto ofYears = [currentYear](auto figures, bool current, auto yearOfKey) {
        for (auto row = figures.begin(); row != figures.end();)
            row = (yearOfKey(row->first) == currentYear) == current ? std::next(row) : figures.erase(row);
        return figures;
    };
    const auto mainYear = [](const std::pair<std::int32_t, int>& key) { return key.second; };
    const auto deductionYear = [](const std::string& key) { return std::stoi(key.substr(key.rfind('/') + 1)); };
    const auto stateFigures = [&] {
        std::map<std::pair<std::int32_t, int>, std::vector<std::string>> rows;
        data::Table<data::PRPRIORS>& states = session().access<data::PRPRIORS>();
        states.setStored();
        while (states.next() == 0) {
            const data::PRPRIORS::Record& row = states.rec();
            rows[{row.EmployeeID, row.EarningsYear}].push_back(
                std::string(row.STATEID.clip()) + " " + row.YTDSTATEGROSSUSER.toString(2) + " " +
                row.YearGross.toString(2) + " " + row.YearSDIUser.toString(2) + " " + row.YearSDI.toString(2));
        }
        return rows;
    };
    const auto posted = postedFigures(session());
    const auto postedDeductions = deductionFigures(session());
    const auto postedStates = stateFigures();
    ASSERT_FALSE(ofYears(postedStates, false, mainYear).empty()) << "no state row of another year";
    ASSERT_FALSE(ofYears(posted, false, mainYear).empty()) << "no main row of another year";

    call({"RECALCPAYROLL", "--set", "REPORTFILTER=AutoRun"});
    EXPECT_EQ(ofYears(postedFigures(session()), false, mainYear), ofYears(posted, false, mainYear));
    EXPECT_EQ(ofYears(deductionFigures(session()), false, deductionYear),
              ofYears(postedDeductions, false, deductionYear));
    EXPECT_EQ(ofYears(stateFigures(), false, mainYear), ofYears(postedStates, false, mainYear));
    int checksYear = 0;
    {
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.setStored();
        while (checks.next() == 0)
            if (checks.rec().Paid == 1)
                checksYear = std::max(checksYear, yearOf(checks.rec().CHECKDATE));
    }
    if (checksYear == currentYear) {
        ASSERT_EQ(posted.count({301, currentYear}), 1u);
        EXPECT_EQ(posted.at({301, currentYear}).at(1), "215000.00"); // the carried-over wages, her own figure
        EXPECT_EQ(ofYears(postedFigures(session()), true, mainYear), ofYears(posted, true, mainYear));
        EXPECT_EQ(ofYears(deductionFigures(session()), true, deductionYear),
                  ofYears(postedDeductions, true, deductionYear));
        // The state rows hold the pay lines of each employee's paid checks of the year by their
        // tax state.
        std::map<std::pair<std::int32_t, std::string>, Decimal> statePay;
        std::map<std::uint32_t, bool> paid;
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.setStored();
        while (checks.next() == 0)
            paid[checks.rec().TransID] = checks.rec().Paid == 1 && yearOf(checks.rec().CHECKDATE) == currentYear;
        data::Table<data::PRDETAIL>& lines = session().access<data::PRDETAIL>();
        lines.setStored();
        while (lines.next() == 0) {
            const data::PRDETAIL::Record& line = lines.rec();
            const std::uint8_t type = line.RecordType;
            if (paid[line.TransID] && (type == 1 || type == 2 || type == 3 || type == 6))
                statePay[{line.EmployeeID, std::string(line.State.clip())}] += line.AMOUNT;
        }
        std::map<std::pair<std::int32_t, std::string>, Decimal> stateRows;
        data::Table<data::PRPRIORS>& states = session().access<data::PRPRIORS>();
        states.setStored();
        while (states.next() == 0)
            if (states.rec().EarningsYear == currentYear)
                stateRows[{states.rec().EmployeeID, std::string(states.rec().STATEID.clip())}] =
                    states.rec().YTDSTATEGROSSUSER;
        EXPECT_EQ(stateRows, statePay);
    }

    const testsupport::Dump once = dumpRows(programs(), company.dataFolder(), company.folder.path() / "once");
    call({"RECALCPAYROLL", "--set", "REPORTFILTER=AutoRun"});
    const testsupport::Dump twice = dumpRows(programs(), company.dataFolder(), company.folder.path() / "twice");
    EXPECT_EQ(differencesText(differences(withoutPriorRecordIds(once.rows), withoutPriorRecordIds(twice.rows),
                                          testsupport::killedRunLogAndStation())),
              "");
}

} // namespace recalculation_call_test
} // namespace corlane::host
