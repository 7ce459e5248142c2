// The start-up wizard on a company that holds nothing yet but its setup row, its user and its
// chart of accounts, worked through every step by `corlane call STARTUPWIZARD` with a window
// script: the fiscal year, a vendor, a customer, a cost code, a job with its budget line, the
// job's billed and received to date, an open payables and an open receivables invoice, the job's
// cost to date and the beginning balances, each posted by the posting engine, and Finish. The
// ledger then holds the targets, the job and its budget line the posted figures. A run killed
// inside the posting of the beginning balances leaves the company as it was.

#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "CorlaneProcess.h"
#include "runtime/Decimal.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::host {
namespace startup_empty_company_call_test {

constexpr const char* StartupMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

// The month the wizard starts the company in: the current one, so that the start-up entries,
// which the wizard dates today, fall inside the fiscal year it sets up. Nothing the test expects
// depends on it.
struct StartupMonth {
    int month = 1;
    int year = 2027;
    std::string dayBefore; // the start-up day, the last of the month before, as m/d/yyyy
};

StartupMonth startupMonthOfToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    StartupMonth chosen;
    chosen.month = today.tm_mon + 1;
    chosen.year = today.tm_year + 1900;
    std::tm before{};
    before.tm_year = today.tm_year;
    before.tm_mon = today.tm_mon;
    before.tm_mday = 0; // the day before the first: the last of the month before
    before.tm_hour = 12;
    std::mktime(&before);
    chosen.dayBefore = std::to_string(before.tm_mon + 1) + "/" + std::to_string(before.tm_mday) + "/" +
                       std::to_string(before.tm_year + 1900);
    return chosen;
}

struct StartupChartAccount {
    const char* number;
    const char* description;
    const char* debitCredit;
};

// A contractor's small chart: every default account of the wizard's step 5 is one of these.
constexpr StartupChartAccount StartupChart[] = {
    {"1000", "Operating Checking", "D"},        {"1200", "Accounts Receivable", "D"},
    {"1210", "Retention Receivable", "D"},      {"1300", "Labor - Open Jobs", "D"},
    {"1310", "Material - Open Jobs", "D"},      {"1320", "Subcontract - Open Jobs", "D"},
    {"1330", "Equipment - Open Jobs", "D"},     {"1340", "General - Open Jobs", "D"},
    {"2000", "Accounts Payable", "C"},          {"2010", "Subcontracts Payable", "C"},
    {"2020", "Retention Payable", "C"},         {"2100", "Sales Tax Payable", "C"},
    {"3000", "Owner's Equity", "C"},            {"3100", "Retained Earnings", "C"},
    {"3900", "Current Earnings", "C"},          {"4000", "Contract Income", "C"},
    {"4100", "Sales Income", "C"},              {"4200", "Discounts Earned", "C"},
    {"4300", "Discounts Allowed", "D"},         {"6100", "Office Supplies", "D"},
    {"9999", "Missing Accounts", "D"},
};

Decimal startupMoney(const char* text)
{
    return *Decimal::parse(text);
}

// The stores of a company that holds no row yet, its data folder also its control folder, with a
// session of the test's own on them.
class StartupEmptyStores {
public:
    StartupEmptyStores()
    {
        folders_.data = root_.path() / "data";
        folders_.control = folders_.data;
        folders_.furniture = root_.path() / "user";
        std::filesystem::create_directories(folders_.data);
        std::string errorText;
        if (data::Company::open(folders_, data::allTables(), company_, errorText) != 0)
            throw std::runtime_error("the empty company does not open: " + errorText);
        session_ = std::make_unique<data::Session>(*company_, globals_, context_, errors_);
    }

    const std::filesystem::path& dataFolder() const { return folders_.data; }
    data::Session& session() { return *session_; }

private:
    testsupport::TempFolder root_;
    data::CompanyFolders folders_;
    ScriptedMessagePort port_;
    FixedRuntimeContext context_{port_};
    data::Globals globals_;
    data::testing::RecordingErrorHandler errors_;
    std::unique_ptr<data::Company> company_;
    std::unique_ptr<data::Session> session_;
};

class StartupEmptyCompanyCallTest : public ::testing::Test {
protected:
    StartupEmptyCompanyCallTest() { fillEmptyCompany(); }

    void fillEmptyCompany()
    {
        add<data::CONTROL>([](data::CONTROL::Record&) {});
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.AccountSegment1Length = 4;
            setup.JOBNUMBERDIGITS = 4;
            setup.COSTCODEDIGITS = 5;
            setup.RetainedEarnings = "3100";
            setup.CurrentEarnings = "3900";
            setup.MissingAccounts = "9999";
            setup.AccountsPayable = "2000";
            setup.DiscountsEarned = "4200";
            // AP Checking is named by the window script on step 5.
            setup.AccountsReceivableTrade = "1200";
            setup.ARCash = "1000";
            setup.SalesIncome = "4100";
            setup.DiscountsAllowed = "4300";
            setup.SalesTaxPayable = "2100";
            setup.SubcontractsPayable = "2010";
            setup.RetentionPayable = "2020";
            setup.RetentionReceivable = "1210";
            setup.JobIncome = "4000";
            setup.LaborOpen = "1300";
            setup.MaterialOpen = "1310";
            setup.SubcontractOpen = "1320";
            setup.EquipmentOpen = "1330";
            setup.GeneralOpen = "1340";
        });
        add<data::USERFILE>([](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.FirstName = "Dana";
            user.LastName = "Starter";
            user.FullName = "Dana Starter";
            // The rights of every kind of record the wizard adds (its employees too).
            for (std::uint8_t* right :
                 {&user.GLAccess, &user.GLCreateTransactions, &user.GLEditAccounts, &user.APAccess,
                  &user.APEnterInvoices, &user.ARAccess, &user.AREnterInvoices, &user.JCAccess, &user.JCChangeJobs,
                  &user.ViewPayroll})
                *right = 1;
        });
        for (const StartupChartAccount& account : StartupChart)
            add<data::GLMASTER>([&account](data::GLMASTER::Record& row) {
                row.AccountNumber = account.number;
                row.Description = account.description;
                row.DebitCredit = account.debitCredit;
            });
        ASSERT_EQ(rows(data::GLTRANS::def()), 0);
    }

    template <class T, class Fill>
    void add(const Fill& fill)
    {
        data::Table<T>& table = company.session().access<T>();
        ASSERT_EQ(table.tryOpen(), 0);
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.tryPrimeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.tryInsert(), 0) << company.session().errorText();
    }

    // The whole run; without `balances` the wizard is closed on step 15, its targets not entered.
    void writeWholeRun(const char* file, bool balances)
    {
        const StartupMonth startup = startupMonthOfToday();
        std::ofstream wizard(script.path() / file);
        wizard << "window StartupWizard\n"
                  "press NEXT\n"
                  // Step 2: every material at hand, so Next asks nothing.
                  "set CHECKCOA on\nset CHECKFINANCIALS on\nset CHECKVENDORS on\nset CHECKCUSTOMERS on\n"
                  "set CHECKEMPLOYEES on\nset CHECKCOSTCODES on\nset CHECKBUDGETS on\nset CHECKAPINVOICES on\n"
                  "set CHECKARINVOICES on\nset CHECKJOBCOSTS on\n"
                  "press NEXT\n"
                  "set SYS:City Fargo\n"
                  "press NEXT\n"
                  // Step 4: the chart stays; step 5: the one default account still missing.
                  "press NEXT\n"
                  "tab Accounts Payable\n"
                  "set SYS:APChecking 1000\n"
                  "press NEXT\n"
                  // Step 6: the fiscal year, which starts in the current month and ends in December.
                  "set STARTUPMONTH "
               << StartupMonthNames[startup.month - 1] << "\nset STARTUPYEAR " << startup.year
               << "\n"
                  "set FISCALENDMONTH December\n"
                  "press NEXT\n"
                  "press INSERTV\n"
                  "press NEXT\n"
                  "press INSERTC\n"
                  "press NEXT\n"
                  // Step 9: no employees; step 10: one cost code.
                  "press NEXT\n"
                  "press INSERTCODE\n"
                  "press NEXT\n"
                  // Step 11: the job with its budget line, billed and received to date. The first
                  // posting is undone: the step, the job and its entries stay; the second is finished.
                  "press INSERTJOB\n"
                  "press NEXT\n"
                  "press NEXT\n"
                  // Steps 12 and 13: the open invoices, each posted on Next.
                  "press INSERTAPINV\n"
                  "press NEXT\n"
                  "press INSERTARINV\n"
                  "press NEXT\n"
                  // Step 14: the job's cost to date, edited in the list.
                  "edit ?LIST:11 1 Costs 400.00\n"
                  "edit ?LIST:11 1 Units 8\n"
                  "press NEXT\n";
        if (!balances)
            wizard << "close\n";
        else
            wizard <<
                  // Step 15: the targets. Off by a cent first, then payables unlike the open
                  // invoices, then the balances that post.
                  "edit ?LIST:10 1 \"Target Balance\" 12000.00\n"
                  "edit ?LIST:10 2 \"Target Balance\" 900.00\n"
                  "edit ?LIST:10 9 \"Target Balance\" 700.00\n"
                  "edit ?LIST:10 13 \"Target Balance\" 11999.99\n"
                  "edit ?LIST:10 16 \"Target Balance\" 900.00\n"
                  "edit ?LIST:10 19 \"Target Balance\" 700.00\n"
                  "press NEXT\n"
                  "edit ?LIST:10 9 \"Target Balance\" 650.00\n"
                  "edit ?LIST:10 13 \"Target Balance\" 12050.00\n"
                  "press NEXT\n"
                  "edit ?LIST:10 9 \"Target Balance\" 700.00\n"
                  "edit ?LIST:10 13 \"Target Balance\" 12000.00\n"
                  "press NEXT\n"
                  "press FINISH\n";
        wizard << "window InsertVendors\n"
                  "set APV:VendorName Prairie Ready Mix\n"
                  "press OK\n"
                  "press Cancel\n"
                  "window InsertCustomers\n"
                  "set ARC:CustomerName Fargo Public Library\n"
                  "press OK\n"
                  "press Cancel\n"
                  "window InsertCostCodes\n"
                  "set JCD:CostCode 03100\n"
                  "set JCD:DESCRIPTION Concrete Forming\n"
                  "press OK\n"
                  "press Cancel\n"
                  "window InsertJobs\n"
                  "set JCH:JobID 1001\n"
                  "set JCH:JobName Library Annex\n"
                  "set JCH:CurrentContract 50000.00\n"
                  "set BILLED 1250.00\n"
                  "set RECEIVED 1000.00\n"
                  "press INSERTBUDGET\n"
                  "press OK\n"
                  "window InsertBudget\n"
                  "set JCC:CostCode 03100\n"
                  "set COSTTYPE Material\n"
                  "set JCC:CurrentBudget 20000.00\n"
                  "press OK\n"
                  "window InsertAPInvB\n"
                  "set ENTEREDVENDOR 1\n"
                  "set APIB:InvoiceNo PRM-1001\n"
                  "set APIB:INVOICEDATE "
               << startup.dayBefore
               << "\n"
                  "press INSERT\n"
                  "press OK\n"
                  "window InsertAPDetB\n"
                  "set APDB:DetailType \"G/L Account\"\n"
                  "set APDB:ControlAccount 6100\n"
                  "set APDB:Amount 700.00\n"
                  "press OK\n"
                  "window InsertAPDetB\n"
                  "press Cancel\n"
                  "window InsertARInvB\n"
                  "set ENTEREDCUSTOMER 1\n"
                  "set ARIB:InvoiceNo 5001\n"
                  "set ARIB:INVOICEDATE "
               << startup.dayBefore
               << "\n"
                  // Shipped to the customer itself: 0 takes the invoice's customer.
                  "tab Ship To\n"
                  "set ARIB:ShipToType Customer\n"
                  "set ARIB:ShipToCustomer 0\n"
                  "expect ARIB:ShipToName \"Fargo Public Library\"\n"
                  "tab Line Item Detail\n"
                  "press INSERT\n"
                  "press OK\n"
                  "window InsertARDetB\n"
                  "set ARDB:Description Progress billing\n"
                  "set ARDB:Quantity 1\n"
                  "set ARDB:UnitPrice 900.00\n"
                  "press OK\n";
    }

    std::vector<std::string> wizardCall(const char* file, const std::vector<std::string>& answers) const
    {
        std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                           "STARTUPWIZARD", "--window-script", (script.path() / file).string()};
        for (const std::string& answer : answers) {
            arguments.push_back("--answer");
            arguments.push_back(answer);
        }
        return arguments;
    }

    static QStringList startupArguments(const std::vector<std::string>& arguments)
    {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        return list;
    }

    std::int64_t rows(const data::TableDef& table)
    {
        data::TableManager& manager = company.session().manager(table);
        EXPECT_EQ(manager.tryOpen(), 0) << table.name;
        return manager.records();
    }

    template <class T>
    data::Table<T>& opened()
    {
        data::Table<T>& table = company.session().access<T>();
        EXPECT_EQ(table.tryOpen(), 0) << table.def().name;
        return table;
    }

    Decimal runningBalance(const char* account)
    {
        data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
        EXPECT_EQ(balances.tryOpen(), 0);
        balances.clear();
        balances.rec().AccountNumber = account;
        balances.rec().FiscalPeriod = 1;
        if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
            return Decimal(-999999);
        return balances.rec().RunningBalance;
    }

    data::GLMASTER::Record account(const char* number)
    {
        data::Table<data::GLMASTER>& chart = opened<data::GLMASTER>();
        chart.clear();
        chart.rec().AccountNumber = number;
        EXPECT_EQ(chart.tryFetch(data::GLMASTER::KeyAccount), 0) << number;
        return chart.rec();
    }

    StartupEmptyStores company;
    testsupport::TempFolder script;
};

// The answers of the whole run, in the order its messages come: the statement reminder of step
// 4; the job amounts confirmed, undone, confirmed again and finished; the payables invoice
// confirmed, its warning passed and finished; the receivables invoice confirmed and finished; the
// job cost confirmed and finished; the beginning balances confirmed three times, refused as
// unbalanced, refused for the payables, then finished.
const std::vector<std::string> WholeRunAnswers{"1", "1", "2", "1", "1", "1", "2", "2", "1",
                                               "1", "1", "1", "1", "1", "1", "1", "1", "1"};

TEST_F(StartupEmptyCompanyCallTest, EveryStepPostsItsOpeningAmountsAndTheLedgerEndsAtTheTargets)
{
    writeWholeRun("wizard.txt", true);
    const auto [status, output] = testing::runCorlane(startupArguments(wizardCall("wizard.txt", WholeRunAnswers)));
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Message: Unbalanced Transaction"), std::string::npos) << output;
    EXPECT_NE(output.find("of $650.00, but the total of your open Accounts"), std::string::npos) << output;
    EXPECT_NE(output.find("Payable invoices is $700.00."), std::string::npos) << output;
    // The job amounts were asked to post twice: the undone run kept the user on the step.
    const std::string jobAmounts = "The billed to date and received to date amounts";
    const std::size_t first = output.find(jobAmounts);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_NE(output.find(jobAmounts, first + 1), std::string::npos) << output;

    // The fiscal year of step 6 and the settings of steps 3, 5 and Finish.
    EXPECT_GT(rows(data::GLFISCAL::def()), 12);
    data::Table<data::SYSTEMS>& setup = opened<data::SYSTEMS>();
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.tryNext(), 0);
    EXPECT_EQ(setup.rec().City.clip(), "Fargo");
    EXPECT_EQ(setup.rec().APChecking.clip(), "1000");
    EXPECT_EQ(setup.rec().NOSTARTUPWIZARD, 1);

    // The job's billed and received were posted once (the undone run left nothing), and so was
    // its budget line's cost.
    data::Table<data::JCHEADER>& jobs = opened<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(Decimal(jobs.rec().Billed), startupMoney("1250.00"));
    EXPECT_EQ(Decimal(jobs.rec().Received), startupMoney("1000.00"));
    data::Table<data::JCCOST>& lines = opened<data::JCCOST>();
    ASSERT_EQ(lines.setFirst(data::JCCOST::KeyRecordID), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    EXPECT_EQ(lines.rec().JobID.clip(), "1001");
    EXPECT_EQ(Decimal(lines.rec().CostToDate), startupMoney("400.00"));
    EXPECT_EQ(Decimal(lines.rec().UnitsToDate), startupMoney("8"));
    EXPECT_EQ(Decimal(lines.rec().NewCostToDate), startupMoney("400.00"));

    // The open invoices left batch 99 for the posted tables.
    EXPECT_EQ(rows(data::APINVB::def()), 0);
    EXPECT_EQ(rows(data::ARINVB::def()), 0);
    data::Table<data::APINV>& payables = opened<data::APINV>();
    payables.clear();
    payables.rec().VendorID = 1;
    payables.rec().InvoiceNo = "PRM-1001";
    ASSERT_EQ(payables.tryFetch(data::APINV::KeyVendorInvoiceNo), 0);
    EXPECT_EQ(Decimal(payables.rec().ApprovedAmount), startupMoney("700.00"));
    data::Table<data::ARINV>& receivables = opened<data::ARINV>();
    ASSERT_EQ(receivables.setStored(), 0);
    ASSERT_EQ(receivables.tryNext(), 0);
    EXPECT_EQ(Decimal(receivables.rec().Amount), startupMoney("900.00"));
    EXPECT_EQ(receivables.rec().ShipToName.clip(), "Fargo Public Library"); // the ship-to went along
    EXPECT_NE(receivables.tryNext(), 0);
    // The job's billed to date came as a credit on the job income account, offset there.
    data::Table<data::GLTRANS>& journal = opened<data::GLTRANS>();
    int jobCredits = 0;
    int offsetDebits = 0;
    ASSERT_EQ(journal.setStored(), 0);
    while (journal.tryNext() == 0) {
        const data::GLTRANS::Record& line = journal.rec();
        if (line.JournalID.clip() != "S/J" || line.AccountNumber.clip() != "4000" ||
            Decimal(line.Amount) != startupMoney("1250.00"))
            continue;
        if (line.CreditDebit.clip() == "C" && line.JobID.clip() == "1001")
            ++jobCredits;
        else if (line.CreditDebit.clip() == "D" && line.JobID.clip().empty())
            ++offsetDebits;
    }
    EXPECT_EQ(jobCredits, 1);
    EXPECT_EQ(offsetDebits, 1);
    // No batch 99 is left of the general-ledger postings.
    EXPECT_EQ(rows(data::GLTRANSB::def()), 0);
    EXPECT_EQ(rows(data::GLBATCH::def()), 0);

    // Every account stands at its target, and the targets are 0 again. The job amounts and the
    // job cost were posted against their own accounts, which end at 0.
    const std::map<std::string, const char*> balances{
        {"1000", "12000.00"}, {"1200", "900.00"},  {"1310", "0.00"},  {"2000", "-700.00"},
        {"3000", "-12000.00"}, {"4000", "0.00"},   {"4100", "-900.00"}, {"6100", "700.00"}};
    for (const auto& [number, expected] : balances)
        EXPECT_EQ(runningBalance(number.c_str()), startupMoney(expected)) << number;
    for (const StartupChartAccount& row : StartupChart)
        EXPECT_EQ(Decimal(account(row.number).TEMPBALANCE), Decimal()) << row.number;
}

TEST_F(StartupEmptyCompanyCallTest, ABeginningBalancePostingKilledInsideTheEngineLeavesTheCompanyAsItWas)
{
    // Every step but the last, then the targets, as the user left them before pressing Next.
    writeWholeRun("setup.txt", false);
    const std::vector<std::string> setupAnswers(WholeRunAnswers.begin(), WholeRunAnswers.begin() + 12);
    const auto [status, output] = testing::runCorlane(startupArguments(wizardCall("setup.txt", setupAnswers)));
    ASSERT_EQ(status, 0) << output;
    data::Table<data::GLMASTER>& chart = company.session().access<data::GLMASTER>();
    for (const auto& [number, target] : std::map<std::string, const char*>{
             {"1000", "12000.00"}, {"1200", "900.00"}, {"2000", "700.00"}, {"3000", "12000.00"},
             {"4100", "900.00"}, {"6100", "700.00"}}) {
        chart.clear();
        chart.rec().AccountNumber = number;
        ASSERT_EQ(chart.tryFetch(data::GLMASTER::KeyAccount), 0) << number;
        chart.rec().TEMPBALANCE = startupMoney(target);
        ASSERT_EQ(chart.tryUpdate(), 0) << number;
    }
    // A company that is not new: Next from step 1 to step 15 skips the fiscal year and posts
    // nothing before the beginning balances.
    std::ofstream next(script.path() / "balances.txt");
    next << "window StartupWizard\n";
    for (int press = 0; press < 14; ++press)
        next << "press NEXT\n";
    next << "press FINISH\n";
    next.close();
    // "Are You Sure?" of the materials, the statement reminder, "Confirm Posting" and Finish.
    const std::vector<std::string> call = wizardCall("balances.txt", {"1", "1", "1", "1"});

    // The batch the wizard writes and commits before the engine runs is removed by its next
    // posting: it may stay. The ledger, the balances and the targets must be as they were.
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    leftOut.tables.insert({"GLBATCH", "GLTRANSGROUP", "GLTRANSB"});
    testsupport::TempFolder work;
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    for (const char* point : {"insert:GLTRANS:1", "insert:GLTRANS:2", "update:GLBAL:1"}) {
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(
            {programs, company.dataFolder(), work.path(), call, point,
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"}, leftOut});
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(outcome.reopened.exitCode, 0) << outcome.reopened.output;
        EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
    }
    EXPECT_EQ(runningBalance("1000"), Decimal());
    EXPECT_EQ(Decimal(account("1000").TEMPBALANCE), startupMoney("12000.00"));

    // The posting run whole, after the killed ones: the balances reach their targets.
    const auto [posted, postedOutput] = testing::runCorlane(startupArguments(call));
    ASSERT_EQ(posted, 0) << postedOutput;
    EXPECT_EQ(runningBalance("1000"), startupMoney("12000.00"));
    EXPECT_EQ(runningBalance("3000"), startupMoney("-12000.00"));
    EXPECT_EQ(Decimal(account("1000").TEMPBALANCE), Decimal());
}

} // namespace startup_empty_company_call_test
} // namespace corlane::host
