// The start-up wizard's window: a whole run over a new company's sixteen steps (a picture of
// each), the checks that keep the user on a step, the steps a company that is not new skips,
// the question before opening over posted transactions, and the close with unposted job amounts.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Dictionary.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/COMPANY.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/StartupWizardState.h"
#include "cormisc/wizard/windows/StartupWizard.h"
#include "cormisc/wizard/windows/StartupWizardWindow.h"
#include "cormisc/wizard/windows/WizardForms.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// COMPANY is picked by its own definition, whatever its store. The list is built on the first call
// and shared by all tests, and both the program and the fixture's opening loop use it.
const std::vector<const data::TableDef*>& startupWizardTestTables()
{
    static const std::vector<const data::TableDef*> tables = [] {
        std::vector<const data::TableDef*> company;
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table == &data::COMPANY::def())
                company.push_back(table);
        return company;
    }();
    return tables;
}

// Casting to a reference throws std::bad_cast if the script hands over another kind of window, so
// a wrong window cannot pass unnoticed.
StartupWizardWindow& wizardOf(fw::WindowBase& window)
{
    return dynamic_cast<StartupWizardWindow&>(window);
}

// Counts what the list shows, which the tests compare separately from the rows stored in the
// table.
int listRows(const fw::WindowBase& window, const char* list)
{
    return window.control<QTableView>(list)->model()->rowCount();
}

// Each test stores its rows, queues the messages and window actions it expects, then runs the
// wizard and checks the tables. Nothing may be queued after the run starts unless an action does
// it, because the call returns only when the wizard is done.
class StartupWizardTest : public ::testing::Test {
protected:
    StartupWizardTest()
    {
        program.company.context.setToday(makeDate(3, 15, 2025));
        program.globals().USERID = "DEM";
        for (const data::TableDef* table : startupWizardTestTables())
            EXPECT_EQ(program.session().manager(*table).open(), 0) << table->name;
        registerWizardForms(registry, state);
        // Stands in for the posting engine: it counts the call and leaves its answer in POSTTYPE,
        // where the wizard looks for it. The answer is read at the time of the call, so a test can
        // change it while the window is open.
        registry.add("POSTINGCONTROL", "engine", [this](data::Session& session, fw::WindowEnvironment&) {
            ++postings;
            session.globals().POSTTYPE = engineAnswer;
        });
        addSetup();
    }

    // A message or window that was scripted but never came up fails the test, so each expectation
    // also proves that the wizard got that far.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // The tables are already open from the constructor, so this only clears, primes, fills and
    // inserts. A failed ASSERT leaves this function but not the test that called it.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // The company record with every default account filled by one of the few accounts.
    void addSetup()
    {
        // The values are the six numbers that addChart creates, so with that chart the wizard
        // finds each default account. Retained and current earnings share 3000, which matters to
        // the list of opening balances.
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.AccountSegment1Length = 4;
            for (auto* field : {&setup.RetainedEarnings, &setup.CurrentEarnings, &setup.MissingAccounts})
                *field = "3000";
            for (auto* field : {&setup.AccountsPayable, &setup.SubcontractsPayable, &setup.RetentionPayable,
                                &setup.SalesTaxPayable})
                *field = "2000";
            for (auto* field : {&setup.APChecking, &setup.ARCash})
                *field = "1000";
            for (auto* field : {&setup.AccountsReceivableTrade, &setup.RetentionReceivable})
                *field = "1100";
            for (auto* field : {&setup.DiscountsEarned, &setup.SalesIncome, &setup.DiscountsAllowed, &setup.JobIncome})
                *field = "4000";
            for (auto* field : {&setup.LaborOpen, &setup.MaterialOpen, &setup.SubcontractOpen, &setup.EquipmentOpen,
                                &setup.GeneralOpen})
                *field = "5000";
        });
        // Puts the stored row in the session's buffer. Tests that need another setup change that
        // buffer and write it back with WriteSystemsRecord.
        ASSERT_EQ(ReadSystemsRecord(program.session()), 0);
    }

    // The membership row of type "A" is what ties an account to a statement line. Without it the
    // wizard asks a question when the user leaves the chart step.
    void addAccount(const char* number, const char* debitCredit, bool onStatement = true)
    {
        add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
            account.AccountNumber = number;
            account.Description = std::string("Account ") + number;
            account.DebitCredit = debitCredit;
        });
        if (onStatement)
            add<data::GLGRPMEM>([&](data::GLGRPMEM::Record& member) {
                member.Type = "A";
                member.MemberAccount = number;
            });
    }

    void addChart()
    {
        for (const auto& [number, side] : {std::pair{"1000", "D"}, std::pair{"1100", "D"}, std::pair{"2000", "C"},
                                           std::pair{"3000", "C"}, std::pair{"4000", "C"}, std::pair{"5000", "D"}})
            addAccount(number, side);
    }

    // With a box left unticked, Next on step 2 asks first, so tests that walk past that step call
    // this.
    void tickMaterials() { state->materials.fill(true); }

    // The action is queued under the window's name before the wizard is called, and it runs inside
    // that call. Each action ends with Finish or a request to close, so that the call can return.
    void runWizard(std::function<void(StartupWizardWindow&)> action)
    {
        program.script.on("StartupWizard", [action](fw::WindowBase& window) { action(wizardOf(window)); });
        StartupWizard(program.session(), program.environment, registry, *state);
    }

    std::int64_t rowsOf(const data::TableDef& table) { return program.session().manager(table).records(); }

    WindowTestProgram program{startupWizardTestTables()};
    fw::ProcedureRegistry registry;
    // Shared with the registered forms, so what a form enters and what the wizard posts are the
    // same entries. Tests also set it up before the run.
    std::shared_ptr<StartupWizardState> state = std::make_shared<StartupWizardState>();
    int postings = 0;
    // An answer of 99 lets the wizard move on after posting; 0 is a posting that was undone.
    std::uint8_t engineAnswer = 99;
};

// The full chart and the ticked materials keep the wizard from asking anything, and TearDown would
// catch a queued message left over. Next is pressed on steps 1 to 15, and step 16 is checked after
// the loop.
TEST_F(StartupWizardTest, ANewCompanyWalksEverySixteenStepsAndFinishMarksIt)
{
    addChart();
    tickMaterials();
    runWizard([this](StartupWizardWindow& wizard) {
        EXPECT_EQ(wizard.window().windowTitle().toStdString(), "New Company Startup Wizard");
        EXPECT_FALSE(wizard.control("?BACK")->isEnabled());
        EXPECT_TRUE(wizard.control("?FINISH")->isHidden());
        EXPECT_FALSE(wizard.control("?SYS:NOSTARTUPWIZARD")->isHidden());
        for (int step = 1; step < StartupWizardWindow::LastStep; ++step) {
            EXPECT_EQ(wizard.step(), step);
            testing::keepScreenshot(wizard.window(), "StartupWizardStep" + std::to_string(step));
            if (step == 4) {
                EXPECT_EQ(listRows(wizard, "?LIST:6"), 6);
            }
            // A refused Next ends the action here, so the later steps are not checked against the
            // wrong page.
            ASSERT_TRUE(wizard.press("?NEXT"));
        }
        EXPECT_EQ(wizard.step(), StartupWizardWindow::LastStep);
        EXPECT_FALSE(wizard.control("?FINISH")->isHidden());
        EXPECT_FALSE(wizard.control("?NEXT")->isEnabled());
        testing::keepScreenshot(wizard.window(), "StartupWizardStep16");
        EXPECT_EQ(listRows(wizard, "?LIST:10"), 5); // every account but current earnings
        wizard.press("?FINISH");
    });
    // Step 6 set up March 2025 with December: the start-up period, 18 months and two year ends.
    EXPECT_EQ(rowsOf(data::GLFISCAL::def()), 20);
    // Each of the 20 periods gets a balance row for each of the six accounts, 120 in all.
    EXPECT_EQ(rowsOf(data::GLBAL::def()), 20 * 6);
    EXPECT_EQ(program.session().rec<data::SYSTEMS>().NOSTARTUPWIZARD, 1);
    // Reading the record again shows that the flag was stored and not just set in the buffer. The
    // global copy is checked as well.
    ASSERT_EQ(ReadSystemsRecord(program.session()), 0);
    EXPECT_EQ(program.session().rec<data::SYSTEMS>().NOSTARTUPWIZARD, 1);
    EXPECT_EQ(program.globals().NOSTARTUPWIZARD, 1);
    EXPECT_EQ(postings, 0); // nothing was entered to post
}

// The first Next leaves step 1. The second asks and gets No, so the step stays 2; the third asks
// again and gets Yes, which leads to step 3. The messages are answered in the order they are
// queued.
TEST_F(StartupWizardTest, NineMaterialsOfTenAskAndNoStaysOnTheStep)
{
    state->materials.fill(true);
    // One box out of ten is enough to bring up the question. This one is expected to show as
    // ?CHECKJOBCOSTS.
    state->materials[9] = false;
    program.messages().expect("You have not checked off all the boxes", "&No");
    program.messages().expect("You have not checked off all the boxes", "&Yes");
    runWizard([](StartupWizardWindow& wizard) {
        wizard.press("?NEXT");
        EXPECT_FALSE(wizard.control<QCheckBox>("?CHECKJOBCOSTS")->isChecked());
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 2);
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 3);
        wizard.requestClose();
    });
}

// Four presses go from step 1 to step 5, and the fifth is refused with a message naming the
// category that has no account.
TEST_F(StartupWizardTest, AMissingDefaultAccountKeepsTheUserOnStepFive)
{
    addChart();
    tickMaterials();
    program.session().rec<data::SYSTEMS>().APChecking = "";
    // Writing the change keeps the stored row and the buffer alike, so the empty account is found
    // in either.
    ASSERT_EQ(WriteSystemsRecord(program.session()), 0);
    program.messages().expect("for the following category:|      AP Checking|", 1);
    runWizard([](StartupWizardWindow& wizard) {
        for (int step = 1; step < 5; ++step)
            wizard.press("?NEXT");
        ASSERT_EQ(wizard.step(), 5);
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 5);
        wizard.requestClose();
    });
    EXPECT_EQ(program.messages().shown().back().caption, "Account Not Specified");
}

// Account 6000 is the only one without a membership row. Three presses reach step 4, the fourth
// brings up the question, and No keeps the user there.
TEST_F(StartupWizardTest, AnAccountWithoutAStatementLineAsksBeforeLeavingTheChart)
{
    addChart();
    addAccount("6000", "D", false);
    tickMaterials();
    program.messages().expect("Entering a new G/L account is a Two Step Process.", "&No");
    runWizard([](StartupWizardWindow& wizard) {
        for (int step = 1; step < 5; ++step)
            wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 4);
        wizard.requestClose();
    });
    EXPECT_EQ(program.messages().shown().back().caption, "Financial Statement Reminder");
}

// Two fiscal periods already on file make the company not new. Next then goes from 5 to 7 and Back
// from 7 to 5, so step 6 is passed over both ways.
TEST_F(StartupWizardTest, ACompanyThatIsNotNewNeverShowsTheFiscalStep)
{
    addChart();
    tickMaterials();
    for (std::uint16_t period : {1, 2})
        add<data::GLFISCAL>([period](data::GLFISCAL::Record& row) {
            row.FiscalPeriod = period;
            row.StartDate = makeDate(static_cast<int>(period), 1, 2025);
            // Day 28 exists in both January and February, so one expression serves both rows.
            row.EndDate = makeDate(static_cast<int>(period), 28, 2025);
        });
    runWizard([](StartupWizardWindow& wizard) {
        for (int step = 1; step < 5; ++step)
            wizard.press("?NEXT");
        ASSERT_EQ(wizard.step(), 5);
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 7);
        wizard.press("?BACK");
        EXPECT_EQ(wizard.step(), 5);
        wizard.requestClose();
    });
    // Still the two rows added above: passing over the step sets up no periods.
    EXPECT_EQ(rowsOf(data::GLFISCAL::def()), 2);
}

// The question needs both the flag and a posted transaction; the next test has the transaction
// with the flag clear and is not asked.
TEST_F(StartupWizardTest, PostedTransactionsAskBeforeOpeningAndCancelOpensNoWindow)
{
    program.session().rec<data::SYSTEMS>().NOSTARTUPWIZARD = 1;
    ASSERT_EQ(WriteSystemsRecord(program.session()), 0);
    add<data::GLTRANS>([](data::GLTRANS::Record& row) { row.AccountNumber = "1000"; });
    program.messages().expect("Transactions have already been posted to the General Ledger.", "Ca&ncel");
    // No window action: a window that opened would fail the test.
    StartupWizard(program.session(), program.environment, registry, *state);
    EXPECT_EQ(program.messages().shown().back().caption, "Open Startup Wizard?");
    // The caller learns of the cancel from the response on the thread, since no window was there
    // to report it.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// The setup row leaves NOSTARTUPWIZARD unset, so the posted row alone must not bring up the
// question.
TEST_F(StartupWizardTest, PostedTransactionsWithTheFlagClearOpenWithoutAsking)
{
    add<data::GLTRANS>([](data::GLTRANS::Record& row) { row.AccountNumber = "1000"; });
    runWizard([](StartupWizardWindow& wizard) {
        EXPECT_EQ(wizard.step(), 1);
        wizard.requestClose();
    });
}

// The budget line uses 9999 and the list holds only 1000, so the refusal rests on there being a
// budget line at all, not on a match between codes.
TEST_F(StartupWizardTest, AllCostCodesAreNotRemovedOnceABudgetLineExists)
{
    add<data::JCCODE>([](data::JCCODE::Record& code) { code.CostCode = "1000"; });
    add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.JobID = "100";
        line.CostCode = "9999"; // a code not in the list
    });
    program.messages().expect("Some of these cost codes have already been used", 1);
    runWizard([](StartupWizardWindow& wizard) {
        // The button is pressed while the wizard is still on step 1; the lists and buttons answer
        // without walking to them.
        wizard.press("?DELETEALLCODES");
        EXPECT_EQ(listRows(wizard, "?LIST:4"), 1);
        wizard.requestClose();
    });
    EXPECT_EQ(rowsOf(data::JCCODE::def()), 1);
}

// With no budget line the user is asked instead of refused, and Yes empties the list at once as
// well as the table.
TEST_F(StartupWizardTest, DeletingAllCostCodesStartsAnEmptyList)
{
    for (const char* code : {"1000", "2000", "3000"})
        add<data::JCCODE>([code](data::JCCODE::Record& row) { row.CostCode = code; });
    program.messages().expect("Are you sure you want to delete all these codes", "&Yes");
    runWizard([](StartupWizardWindow& wizard) {
        EXPECT_EQ(listRows(wizard, "?LIST:4"), 3);
        wizard.press("?DELETEALLCODES");
        EXPECT_EQ(listRows(wizard, "?LIST:4"), 0);
        wizard.requestClose();
    });
    EXPECT_EQ(rowsOf(data::JCCODE::def()), 0);
}

// The check comes before the form is called. Were the form to open, it would find no action and
// fail the test.
TEST_F(StartupWizardTest, AnEmployeeNeedsADefaultStateFirst)
{
    program.messages().expect("You must enter a default state before |inserting a new employee", 1);
    runWizard([](StartupWizardWindow& wizard) {
        wizard.press("?INSERTE"); // no form opens: the script has none
        wizard.requestClose();
    });
    EXPECT_EQ(program.messages().shown().back().caption, "Set Default State");
}

// The state has to be in the setup record before the run, or the insert would end in the refusal
// tested above.
TEST_F(StartupWizardTest, WithADefaultStateTheEmployeeFormOpensAndItsEmployeeIsListed)
{
    program.session().rec<data::SYSTEMS>().DEFAULTSTATE = "TX";
    ASSERT_EQ(WriteSystemsRecord(program.session()), 0);
    program.script.on("InsertEmployees", [](fw::WindowBase& form) {
        auto* last = form.control<QLineEdit>("?PRE:LastName");
        last->setText("Smith");
        // QLineEdit sends editingFinished when the user leaves the field, not on setText, so it is
        // sent by hand for whatever depends on it.
        emit last->editingFinished();
        form.press("?OK");
        // The list shows one employee afterwards, so Cancel after OK does not take the saved one
        // back.
        form.press("?Cancel");
    });
    runWizard([](StartupWizardWindow& wizard) {
        EXPECT_EQ(listRows(wizard, "?LIST:3"), 0);
        wizard.press("?INSERTE");
        EXPECT_EQ(listRows(wizard, "?LIST:3"), 1);
        wizard.requestClose();
    });
}

// A debit target adds to the running balance and a credit target takes away from it: 500.00 on
// account 1000 gives 500.00, then 200.00 on account 2000 gives 300.00.
TEST_F(StartupWizardTest, AnEditedTargetMovesTheRunningBalanceAtOnce)
{
    addChart();
    runWizard([](StartupWizardWindow& wizard) {
        auto* balances = wizard.control<QTableView>("?LIST:10");
        // The rows are 1000, 1100, 2000, 4000 and 5000. Current earnings, 3000, is left out, so
        // row 2 is still 2000.
        ASSERT_EQ(balances->model()->rowCount(), 5);
        // Reads the label afresh at each call, trimmed because its text may be padded.
        const auto total = [&wizard] { return wizard.control<QLabel>("?RUNNINGBALANCE")->text().trimmed().toStdString(); };
        EXPECT_EQ(total(), "0.00");
        // Row 0 is 1000, a debit account; row 2 is 2000, a credit account.
        ASSERT_TRUE(balances->model()->setData(balances->model()->index(0, 3), "500.00"));
        EXPECT_EQ(total(), "500.00");
        ASSERT_TRUE(balances->model()->setData(balances->model()->index(2, 3), "200.00"));
        EXPECT_EQ(total(), "300.00");
        wizard.requestClose();
    });
    // The key field is set on a cleared record and then fetched, so the value checked comes from
    // the table. The target is kept as the positive 200.00 that was typed; only the running
    // balance turns the sign for a credit account.
    data::Table<data::GLMASTER>& chart = program.session().access<data::GLMASTER>();
    chart.clear();
    chart.rec().AccountNumber = "2000";
    ASSERT_EQ(chart.fetch(data::GLMASTER::KeyAccount), 0);
    EXPECT_EQ(Decimal(chart.rec().TEMPBALANCE), *Decimal::parse("200.00")); // written in place
}

// The new amount is held apart from the job until it is posted. Closing before that warns the user
// and leaves the stored 1000.00 alone.
TEST_F(StartupWizardTest, ClosingWithUnpostedJobAmountsSaysSoOnceAndKeepsTheJob)
{
    add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 1;
        job.JobID = "100";
        job.JobName = "Library";
        job.Billed = *Decimal::parse("1000.00");
    });
    // Matches the three characters of job number 100.
    program.globals().JOBIDLEN = 3;
    program.script.on("InsertJobs", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing a Job  (Library)");
        EXPECT_EQ(form.control<QLineEdit>("?BILLED")->text().toStdString(), "1,000.00");
        form.control<QLineEdit>("?BILLED")->setText("1,250.00");
        testing::keepScreenshot(form.window(), "InsertJobs");
        form.press("?OK");
    });
    program.messages().expect("Some changes have been made to Job Billed to-date", 1);
    runWizard([](StartupWizardWindow& wizard) {
        // Change works on the highlighted row, so the job is selected first.
        wizard.control<QTableView>("?LIST:5")->selectRow(0);
        wizard.press("?CHANGEJOB");
        wizard.requestClose();
    });
    // One message in total: neither the form nor the close repeats the warning.
    EXPECT_EQ(program.messages().shown().size(), 1U);
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "100";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(Decimal(jobs.rec().Billed), *Decimal::parse("1000.00")); // the job never held the entry
}

// The first Next on step 11 asks, gets Yes and calls the engine, which answers 0, so the step
// stays. The second asks again, the engine answers 99 and the wizard goes to step 12. That makes
// two questions and two postings.
TEST_F(StartupWizardTest, JobAmountsPostOnNextAndAnUndoneRunStaysOnTheStep)
{
    addChart();
    add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 1;
        job.JobID = "100";
        job.JobName = "Library";
        job.Billed = *Decimal::parse("1000.00");
    });
    program.globals().JOBIDLEN = 3;
    tickMaterials();
    // Set before the run so that the first posting comes back undone; the action changes it before
    // the second attempt.
    engineAnswer = 0;
    program.script.on("InsertJobs", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?BILLED")->setText("1250");
        form.press("?OK");
    });
    program.messages().expect("The billed to date and received to date amounts", "&Yes");
    program.messages().expect("The billed to date and received to date amounts", "&Yes");
    runWizard([this](StartupWizardWindow& wizard) {
        // With no fiscal periods on file step 6 is walked too. The ASSERT ends the loop if a press
        // is refused, which would otherwise go on for ever.
        while (wizard.step() < 11)
            ASSERT_TRUE(wizard.press("?NEXT"));
        wizard.control<QTableView>("?LIST:5")->selectRow(0);
        wizard.press("?CHANGEJOB");
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 11); // undone: the entries stay for another attempt
        EXPECT_EQ(program.globals().POSTTYPE, 0);
        engineAnswer = 99;
        wizard.press("?NEXT");
        EXPECT_EQ(wizard.step(), 12);
        wizard.requestClose(); // the posted entries are no longer unposted: nothing to say
    });
    EXPECT_EQ(postings, 2);
}

// The refusal is expected just where the two numbers are equal.
struct PostedARInvoiceCase {
    const char* name;
    std::uint32_t batchInvoiceId; // the highlighted invoice of batch 99
    std::uint32_t postedInvoiceId; // an invoice the wizard posted earlier, last read
    bool refused;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class StartupWizardPostedARTest : public StartupWizardTest,
                                  public ::testing::WithParamInterface<PostedARInvoiceCase> {};

// Change and Delete of step 13 refuse the highlighted invoice only when that invoice itself was
// posted, whatever invoice was read last.
TEST_P(StartupWizardPostedARTest, ChangeRefusesOnlyAnInvoiceThatWasPostedItself)
{
    const PostedARInvoiceCase& given = GetParam();
    add<data::ARINV>([&given](data::ARINV::Record& invoice) {
        invoice.InvoiceID = given.postedInvoiceId;
        invoice.Posted = 1;
    });
    add<data::ARINVB>([&given](data::ARINVB::Record& invoice) {
        invoice.InvoiceID = given.batchInvoiceId;
        invoice.BatchNo = "99";
    });
    // The posted invoice is the one in the buffer, as after the wizard's posting.
    data::Table<data::ARINV>& posted = program.session().access<data::ARINV>();
    // After this fetch the buffer holds a record with Posted set. A check that trusted the buffer
    // would refuse invoice 6 because invoice 5 was posted.
    posted.clear();
    posted.rec().InvoiceID = given.postedInvoiceId;
    ASSERT_EQ(posted.fetch(data::ARINV::KeyInvoiceID), 0);
    // Only one of the two is queued: the message when refused, the form when not. Taking the other
    // path fails the test, since what was queued stays unused.
    if (given.refused)
        program.messages().expect("This invoice has already been entered and posted |through the wizard and cannot be "
                                  "changed.",
                                  1);
    else
        program.script.on("InsertARInvB", [](fw::WindowBase& form) {
            EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing a Trade Invoice");
            form.press("?Cancel");
        });
    runWizard([](StartupWizardWindow& wizard) {
        EXPECT_EQ(listRows(wizard, "?LIST:9"), 1);
        wizard.press("?CHANGEARINV");
        wizard.requestClose();
    });
    if (given.refused) {
        EXPECT_EQ(program.messages().shown().back().caption, "Posted Invoice!");
    }
}

// Invoice 5 is the posted one in both cases. Highlighting 5 is refused; highlighting 6 opens the
// form, although 5 was read last.
INSTANTIATE_TEST_SUITE_P(Cases, StartupWizardPostedARTest,
                         ::testing::Values(PostedARInvoiceCase{"ItsOwnInvoicePosted", 5, 5, true},
                                           PostedARInvoiceCase{"AnotherInvoicePosted", 6, 5, false}),
                         [](const ::testing::TestParamInfo<PostedARInvoiceCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace corlane::cormisc
