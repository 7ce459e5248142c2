// The start-up wizard's forms: vendors and customers in series with their primed terms, cost
// codes fitted to their length with the company's accounts, a new account with its balance rows
// stored together, and the job form's refusals.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Tests the wizard's entry forms one after another through scripted windows: a handler queued
// under the window's name plays the user while the form's function runs, and the tables are read
// back once it returns. A test sets the request code, opens the form and then checks the response,
// the rows or both. Vendors, customers, cost codes and employees are entered in series, so one
// handler stores several records and ends with ?Cancel. Two tests make an insert fail on purpose,
// to show that records stored together are also left out together.
class WizardFormsTest : public ::testing::Test {
protected:
    // The tables must be open before the setup row is added, and that row must be stored before
    // ReadSystemsRecord runs. The checks use EXPECT since ASSERT is not possible in a constructor.
    WizardFormsTest()
    {
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        // These values return in the tests as defaults the forms fill in: the accounts in cost
        // codes, the 15-day terms in customers and TX as an employee's tax state. Net 15 differs
        // from the Net 30 that vendors get, so the two cannot be confused.
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.LaborOpen = "5100";
            setup.MaterialOpen = "5200";
            setup.BurdenOpen = "5600";
            setup.CustomerDueTerms = "Net 15";
            setup.CustomerDueType = "N";
            setup.CustomerDueDays = 15;
            setup.DEFAULTSTATE = "TX";
        });
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
    }

    // Catches a form that did not open or a message that did not appear, as either leaves an entry
    // in its queue.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Leaves the stored row in the table's record buffer. The delete test depends on that, as it
    // opens the form right after adding the job.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        // Tables without an auto-increment key have a negative autoIncKey and skip the priming;
        // their key comes from fill alone.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // The key decides the order of the result, so checks by index, such as balances[2], depend on
    // the key passed in.
    template <class T>
    std::vector<typename T::Record> rowsOf(int key)
    {
        std::vector<typename T::Record> rows;
        data::Table<T>& table = program.session().access<T>();
        if (table.setFirst(key) == 0)
            while (table.tryNext() == 0)
                rows.push_back(table.rec());
        return rows;
    }

    // Tells the next form what to do. It is set again before each opening, as the lookup test does
    // for its second call.
    void request(std::uint8_t code)
    {
        program.session().thread().GLOBALREQUEST = code;
    }

    // The forms complete and check an entry on editingFinished, which setText does not emit.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        emit entry->editingFinished();
    }

    // Has to be declared before program, which is constructed from it.
    std::vector<const data::TableDef*> tables{&data::APVENDOR::def(), &data::ARCUST::def(),   &data::GLBAL::def(),
                                              &data::GLFISCAL::def(), &data::GLMASTER::def(), &data::JCCODE::def(),
                                              &data::JCHEADER::def(), &data::SYSTEMS::def(),   &data::PREMP::def(),
                                              &data::PREMPS::def(),   &data::PRSTATE::def(),  &data::PRTAXTBL::def(),
                                              &data::GLGROUP::def(),  &data::GLGRPMEM::def()};
    WindowTestProgram program{tables};
};

TEST_F(WizardFormsTest, ThreeVendorsInARowGetConsecutiveIdsAndTheUsualTerms)
{
    program.script.on("InsertVendors", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a New Vendor  (New)");
        // The number is assigned by the form and cannot be typed.
        EXPECT_FALSE(form.control("?APV:VendorID")->isEnabled());
        // One window takes all three vendors: each OK stores the current one and blanks the form
        // for the next.
        for (const char* name : {"Acme Lumber", "Brick Supply", "Crane Rental"}) {
            type(form, "?APV:VendorName", name);
            type(form, "?APV:Phone", "5551234567");
            if (std::string(name) == "Acme Lumber")
                testing::keepScreenshot(form.window(), "InsertVendors");
            form.press("?OK");
            EXPECT_TRUE(form.control<QLineEdit>("?APV:VendorName")->text().isEmpty()); // the next one, primed
        }
        // Ends the series and drops only the blank fourth vendor. The response is still completed,
        // because vendors were stored before it.
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertVendors(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const std::vector<data::APVENDOR::Record> vendors = rowsOf<data::APVENDOR>(data::APVENDOR::KeyVendorID);
    ASSERT_EQ(vendors.size(), 3U);
    for (std::size_t index = 0; index < vendors.size(); ++index) {
        // Compared with the first number, so the test does not depend on where numbering starts.
        EXPECT_EQ(vendors[index].VendorID, vendors[0].VendorID + static_cast<std::int32_t>(index));
        // The setup row holds terms for customers only; a vendor's 30 days come from the form's
        // own priming.
        EXPECT_EQ(clip(vendors[index].DueTerms.str()), "Net 30");
        EXPECT_EQ(vendors[index].DueDays, 30);
        EXPECT_EQ(clip(vendors[index].Type.str()), "V");
        EXPECT_EQ(vendors[index].ACTIVE, 1);
    }
    EXPECT_EQ(clip(vendors[1].VendorName.str()), "Brick Supply");
    EXPECT_NE(clip(vendors[0].Phone.str()), "5551234567"); // formatted as a phone number
}

// The counterpart of the series test: with nothing stored before the cancel, the response is
// cancelled.
TEST_F(WizardFormsTest, CancelRightAwayStoresNoVendor)
{
    program.script.on("InsertVendors", [](fw::WindowBase& form) { form.press("?Cancel"); });
    request(data::InsertRecord);
    InsertVendors(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(rowsOf<data::APVENDOR>(data::APVENDOR::KeyVendorID).empty());
}

TEST_F(WizardFormsTest, CustomersOfASeriesTakeTheCompanysDefaultTerms)
{
    // As with vendors, a single window serves the series, so only one handler is queued for two
    // customers.
    program.script.on("InsertCustomers", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a New Customer  (New)");
        for (const char* name : {"City Schools", "County Roads"}) {
            type(form, "?ARC:CustomerName", name);
            form.press("?OK");
        }
        testing::keepScreenshot(form.window(), "InsertCustomers");
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertCustomers(program.session(), program.environment);
    const std::vector<data::ARCUST::Record> customers = rowsOf<data::ARCUST>(data::ARCUST::KeyCustomerID);
    ASSERT_EQ(customers.size(), 2U);
    for (const data::ARCUST::Record& customer : customers) {
        // Typed nowhere in the handler: terms and days come from the setup row through the form's
        // priming.
        EXPECT_EQ(clip(customer.DueTerms.str()), "Net 15");
        EXPECT_EQ(customer.DueDays, 15);
        EXPECT_EQ(clip(customer.BalanceType.str()), "O");
    }
}

TEST_F(WizardFormsTest, CostCodesAreFittedToTheirLengthAndTakeTheCompanysAccounts)
{
    // Set before the form opens. At a length of 4, "12" is filled with zeros to 1200 and "12345"
    // is cut to 1234.
    program.globals().COSTCODELEN = 4;
    program.script.on("InsertCostCodes", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Cost Code");
        type(form, "?JCD:CostCode", "12");
        EXPECT_EQ(form.control<QLineEdit>("?JCD:CostCode")->text().toStdString(), "1200");
        type(form, "?JCD:DESCRIPTION", "Site work");
        form.press("?OK");
        type(form, "?JCD:CostCode", "12345");
        EXPECT_EQ(form.control<QLineEdit>("?JCD:CostCode")->text().toStdString(), "1234");
        testing::keepScreenshot(form.window(), "InsertCostCodes");
        form.press("?OK");
        // Both codes are stored by now; this only leaves the blank entry that follows.
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertCostCodes(program.session(), program.environment);
    const std::vector<data::JCCODE::Record> codes = rowsOf<data::JCCODE>(data::JCCODE::KeyCostCode);
    ASSERT_EQ(codes.size(), 2U);
    EXPECT_EQ(clip(codes[0].CostCode.str()), "1200");
    EXPECT_EQ(clip(codes[1].CostCode.str()), "1234");
    // The second code must have the accounts as well, which shows that they are filled in for each
    // record of the series and not just for the first.
    for (const data::JCCODE::Record& code : codes) {
        EXPECT_EQ(clip(code.LaborAccount.str()), "5100");
        EXPECT_EQ(clip(code.MaterialAccount.str()), "5200");
        EXPECT_EQ(clip(code.BurdenAccount.str()), "5600");
    }
}

// Adds what an account needs: a number structure of four and two digits, and three fiscal periods.
// The base constructor has opened the tables by then, so the periods can be added here.
class WizardAccountFormTest : public WizardFormsTest {
protected:
    WizardAccountFormTest()
    {
        program.globals().ACCNUMLEN = {4, 2, 0};
        for (std::uint16_t period : {1, 2, 3})
            add<data::GLFISCAL>([period](data::GLFISCAL::Record& row) { row.FiscalPeriod = period; });
    }
};

TEST_F(WizardAccountFormTest, ANewAccountIsStoredWithABalanceRowForEveryPeriod)
{
    program.script.on("InsertGLMaster", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a GL Account  (New)");
        type(form, "?GLM:AccountNumber", "1000");
        // Four digits are completed to the full six of the structure: 1000 becomes 100000.
        EXPECT_EQ(form.control<QLineEdit>("?GLM:AccountNumber")->text().toStdString(), "100000");
        form.press("?OK"); // no description: the form stays, without a word
        EXPECT_FALSE(form.closing());
        type(form, "?GLM:Description", "Operating Cash");
        testing::keepScreenshot(form.window(), "InsertGLMaster");
        form.press("?OK");
    });
    request(data::InsertRecord);
    InsertGLMaster(program.session(), program.environment);
    const std::vector<data::GLMASTER::Record> accounts = rowsOf<data::GLMASTER>(data::GLMASTER::KeyAccount);
    ASSERT_EQ(accounts.size(), 1U);
    EXPECT_EQ(clip(accounts[0].AccountNumber.str()), "100000");
    // D and U were not typed; they are the form's defaults for a new account.
    EXPECT_EQ(clip(accounts[0].DebitCredit.str()), "D");
    EXPECT_EQ(clip(accounts[0].AccountType.str()), "U");
    // This key sorts by account and then period, so with one account the index 2 is period 3.
    const std::vector<data::GLBAL::Record> balances = rowsOf<data::GLBAL>(data::GLBAL::KeyAccountFP);
    // One row for each of the fixture's three periods.
    ASSERT_EQ(balances.size(), 3U);
    EXPECT_EQ(clip(balances[2].AccountNumber.str()), "100000");
    EXPECT_EQ(balances[2].FiscalPeriod, 3);
}

TEST_F(WizardAccountFormTest, AnAccountThatCannotBeStoredLeavesNoBalanceRows)
{
    // Makes the insert into GLMASTER fail. It is armed before the form opens, and the test itself
    // adds no account that could use it up.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "GLMASTER", {}, 1});
    program.script.on("InsertGLMaster", [](fw::WindowBase& form) {
        type(form, "?GLM:AccountNumber", "2000");
        type(form, "?GLM:Description", "Accounts Payable");
        form.press("?OK");
        // The failed store keeps the form open with its entries, so it takes a cancel to leave.
        EXPECT_FALSE(form.closing());
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertGLMaster(program.session(), program.environment);
    // The fault is set by a free function and is not tied to the fixture, so the test has to lift
    // it itself, or it could reach into a later one.
    data::disarmFault();
    EXPECT_TRUE(rowsOf<data::GLMASTER>(data::GLMASTER::KeyAccount).empty());
    // The balance rows matter most here: rows left without their account would belong to nothing.
    EXPECT_TRUE(rowsOf<data::GLBAL>(data::GLBAL::KeyAccountFP).empty());
}

TEST_F(WizardAccountFormTest, AnAccountNumberLongerThanTheStructureIsRefused)
{
    program.messages().expect("This Account Number does not conform to the account number structure", 1);
    program.script.on("InsertGLMaster", [](fw::WindowBase& form) {
        // The refusal comes when the entry is left, not at OK, which this handler does not press.
        type(form, "?GLM:AccountNumber", "10-0000");
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertGLMaster(program.session(), program.environment);
    // The expected text was matched when the message appeared; the caption is checked separately
    // on the message shown last.
    EXPECT_EQ(program.messages().shown().back().caption, "Incorrect Account Number Format");
}

TEST_F(WizardFormsTest, AJobNumberOfTheWrongLengthIsNotStored)
{
    program.globals().JOBIDLEN = 5;
    JobAmountQueue queue;
    program.messages().expect("You must enter a 5 digit job number.", 1);
    program.script.on("InsertJobs", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Job  (New)");
        // Plain setText without editingFinished, so the length is first checked at OK.
        form.control<QLineEdit>("?JCH:JobID")->setText("1234");
        form.control<QLineEdit>("?BILLED")->setText("500.00");
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        // The length counts characters, the dash included: "12-34" has five and is accepted, while
        // "1234" had four.
        form.control<QLineEdit>("?JCH:JobID")->setText("12-34");
        form.press("?OK");
    });
    request(data::InsertRecord);
    // The queue is handed over by pointer and filled during the call, so it is checked afterwards.
    InsertJobs(program.session(), program.environment, &queue);
    const std::vector<data::JCHEADER::Record> jobs = rowsOf<data::JCHEADER>(data::JCHEADER::KeyJobID);
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(clip(jobs[0].JobID.str()), "12-34");
    EXPECT_EQ(Decimal(jobs[0].Billed), Decimal()); // the entered amount waits in the queue
    // One entry for the one job stored. The refused first OK must not have added another.
    ASSERT_EQ(queue.size(), 1U);
    EXPECT_EQ(queue[0].newBilled, *Decimal::parse("500.00"));
    EXPECT_EQ(queue[0].oldBilled, Decimal());
}

TEST_F(WizardFormsTest, TheJobFormRefusesToDelete)
{
    // The form is asked to delete the record in the buffer, which is the one just added.
    add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 1;
        job.JobID = "100";
    });
    program.messages().answer(1); // the framework's message for a delete it does not allow
    request(data::DeleteRecord);
    // No handler is queued, as the refusal comes before there is a window to operate. The null
    // queue stands for a caller that collects no amounts.
    InsertJobs(program.session(), program.environment, nullptr);
    EXPECT_EQ(rowsOf<data::JCHEADER>(data::JCHEADER::KeyJobID).size(), 1U);
}

TEST_F(WizardFormsTest, TheCostCodeLookupLeavesTheChosenCodeAndAnswersCancelledOnClose)
{
    for (const char* code : {"1000", "2000"})
        add<data::JCCODE>([code](data::JCCODE::Record& row) { row.CostCode = code; });
    // Two handlers under one name serve the two calls below in turn: the first selects, the second
    // closes.
    program.script.on("LookupCostCodes", [](fw::WindowBase& list) {
        EXPECT_EQ(list.window().windowTitle().toStdString(), "Cost Code Lookup");
        testing::keepScreenshot(list.window(), "LookupCostCodes");
        // The list starts on 1000, the first code, so one step down reaches 2000.
        list.pressKey(Qt::Key_Down);
        list.press("?Select");
    });
    program.script.on("LookupCostCodes", [](fw::WindowBase& list) { list.press("?Close"); });
    request(data::SelectRecord);
    LookupCostCodes(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // The lookup hands its result back in the record buffer, so this is read before the second
    // call opens the list again.
    EXPECT_EQ(clip(program.session().rec<data::JCCODE>().CostCode.str()), "2000");
    request(data::SelectRecord);
    LookupCostCodes(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(WizardFormsTest, AMasterLineTakesItsAccountsAndACancelledNewLineLeavesNoMember)
{
    for (const char* number : {"1000", "1010"})
        add<data::GLMASTER>([number](data::GLMASTER::Record& account) {
            account.AccountNumber = number;
            account.Description = "Cash";
        });
    program.messages().expect("Please select one or more General Ledger Account for this Master Account.", 1);
    program.script.on("InsertGLGroup", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Financial Statement Item  (New)");
        // This local hides the fixture's type() helper within the handler, so the helper cannot be
        // called here.
        auto* type = form.control<QComboBox>("?GLG:Type");
        type->setCurrentText("M");
        emit type->activated(type->currentIndex());
        // A master line without an account is refused with the message expected above, and the
        // form stays open.
        form.press("?OK"); // no account yet
        auto* accounts = form.control<QListWidget>("?AVAILABLEACCOUNTS");
        // Ends the handler if the list is not as expected, since the steps after it pick its first
        // row.
        ASSERT_EQ(accounts->count(), 2);
        accounts->setCurrentRow(0);
        // The account moves between the lists: available goes from two to one, included from none
        // to one.
        form.press("?ADDACCOUNT");
        EXPECT_EQ(accounts->count(), 1);
        EXPECT_EQ(form.control<QListWidget>("?INCLUDED")->count(), 1);
        testing::keepScreenshot(form.window(), "InsertGLGroup");
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertGLGroup(program.session(), program.environment);
    // The account had been included before the cancel, so both the line and its member must be
    // gone.
    EXPECT_TRUE(rowsOf<data::GLGRPMEM>(data::GLGRPMEM::KeyRecordID).empty());
    EXPECT_TRUE(rowsOf<data::GLGROUP>(data::GLGROUP::KeyGroupID).empty());
}

TEST_F(WizardFormsTest, ATotalCannotTakeALineThatHoldsIt)
{
    // Line 1 is a total holding line 2; line 2, being changed, may not take line 1.
    for (std::uint16_t id : {1, 2})
        add<data::GLGROUP>([id](data::GLGROUP::Record& line) {
            line.GroupID = id;
            line.SortID = id;
            line.Type = "T";
            line.Description = id == 1 ? "Total assets" : "Current assets";
        });
    add<data::GLGRPMEM>([](data::GLGRPMEM::Record& member) {
        member.GroupID = 1;
        member.Type = "I";
        member.MemberGroupID = 2;
    });
    data::Table<data::GLGROUP>& lines = program.session().access<data::GLGROUP>();
    lines.clear();
    lines.rec().GroupID = 2;
    ASSERT_EQ(lines.fetch(data::GLGROUP::KeyGroupID), 0);
    program.messages().expect("A line item cannot include itself.", 1);
    program.script.on("InsertGLGroup", [](fw::WindowBase& form) {
        auto* items = form.control<QListWidget>("?AVAILABLEITEMS");
        ASSERT_EQ(items->count(), 1); // line 1; line 2 itself is not offered
        items->setCurrentRow(0);
        form.press("?ADDITEM");
        EXPECT_EQ(form.control<QListWidget>("?INCLUDED")->count(), 0);
        form.press("?Cancel");
    });
    request(data::ChangeRecord);
    InsertGLGroup(program.session(), program.environment);
    // Only the member row added by the test is left.
    EXPECT_EQ(rowsOf<data::GLGRPMEM>(data::GLGRPMEM::KeyRecordID).size(), 1U);
}

TEST_F(WizardFormsTest, EachEmployeeOfASeriesIsStoredWithItsStateTaxRow)
{
    // Makes TX a state that withholds tax; it is also the default state of the setup row, so new
    // employees fall under it without typing one.
    add<data::PRSTATE>([](data::PRSTATE::Record& state) {
        state.StateID = "TX";
        state.WithholdsTax = 1;
    });
    // Two tax tables of the state, told apart by marital status: 7 for Single and 8 for Married.
    for (const auto& [id, name] : {std::pair{7, "Single"}, std::pair{8, "Married"}})
        add<data::PRTAXTBL>([&](data::PRTAXTBL::Record& table) {
            table.TableID = static_cast<std::uint16_t>(id);
            table.StateID = "TX";
            table.Name = name;
        });
    program.script.on("InsertEmployees", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a New Employee  (New)");
        type(form, "?PRE:LastName", "Smith");
        type(form, "?PRE:FirstName", "John");
        // Only the first letter of the middle name goes into the full name, in the case it was
        // typed, followed by a period.
        type(form, "?PRE:Middle", "quincy");
        EXPECT_EQ(form.control<QLineEdit>("?PRE:FullName")->text().toStdString(), "Smith, John q.");
        testing::keepScreenshot(form.window(), "InsertEmployees");
        form.press("?OK");
        type(form, "?PRE:LastName", "Jones");
        // The first employee left the status alone and gets the Single table; this one chooses, so
        // both ways are covered.
        auto* marital = form.control<QComboBox>("?PRE:MaritalStatus");
        marital->setCurrentText("Married");
        emit marital->activated(marital->currentIndex());
        form.press("?OK");
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertEmployees(program.session(), program.environment);
    const std::vector<data::PREMP::Record> employees = rowsOf<data::PREMP>(data::PREMP::KeyEmployeeID);
    ASSERT_EQ(employees.size(), 2U);
    EXPECT_EQ(clip(employees[0].FullName.str()), "Smith, John q.");
    EXPECT_EQ(clip(employees[0].TAXSTATE.str()), "TX");
    EXPECT_EQ(employees[1].Married, 1);
    const std::vector<data::PREMPS::Record> states = rowsOf<data::PREMPS>(data::PREMPS::KeyRecordID);
    // One state row for each employee. The rows come in the order they were stored, which lets
    // them be compared with the employees index by index.
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[0].EmployeeID, employees[0].EmployeeID);
    // The link runs from marital status to table name to table number: Single is 7 here, and
    // Married below is 8.
    EXPECT_EQ(states[0].TableID, 7);
    EXPECT_EQ(states[1].EmployeeID, employees[1].EmployeeID);
    EXPECT_EQ(states[1].TableID, 8);
    EXPECT_EQ(clip(states[1].STATEID.str()), "TX");
}

TEST_F(WizardFormsTest, AnEmployeeThatCannotBeStoredLeavesNoStateTaxRow)
{
    // Fails the employee's insert only; the fault names PREMP and not PREMPS, the table of the
    // state rows.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "PREMP", {}, 1});
    program.script.on("InsertEmployees", [](fw::WindowBase& form) {
        type(form, "?PRE:LastName", "Smith");
        form.press("?OK");
        // The series does not move on to a blank employee after a failed store; the form stays
        // until it is cancelled.
        EXPECT_FALSE(form.closing());
        form.press("?Cancel");
    });
    request(data::InsertRecord);
    InsertEmployees(program.session(), program.environment);
    // Lifted before the tables are read, so that nothing later runs with the fault still armed.
    data::disarmFault();
    EXPECT_TRUE(rowsOf<data::PREMP>(data::PREMP::KeyEmployeeID).empty());
    // Checks the second half of the pair: no state row may remain for an employee who was not
    // stored.
    EXPECT_TRUE(rowsOf<data::PREMPS>(data::PREMPS::KeyRecordID).empty());
}

} // namespace
} // namespace corlane::cormisc
