// The windows of the recalculations and of the repair on the utility frame: each opens (a
// picture of each is kept), the confirmation question's No leaves the window as it was, "AutoRun"
// leaves the question out, and the windows without buttons do their work as they open and close.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/recalculation/RecalcAP.h"
#include "cormisc/utilities/recalculation/RecalcAR.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "cormisc/utilities/recalculation/windows/RecalcPayrollWindow.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/recalculation/windows/RecalculationProcedures.h"
#include "cormisc/utilities/recalculation/windows/RecalculationWindows.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Opens the recalculation and repair windows on a test company and checks the stored figures, the
// messages and the returned result. A window test first inserts records whose stored figures have
// nothing behind them or whose names are to be looked up. It then queues a handler under the
// window's name and the answers to the messages, and calls the procedure, which runs the handler
// while its window is open. Handlers and answers must therefore be queued before the call, and a
// remaining count of zero shows that they were used. The fixture opens the company's tables first,
// so tests can insert at once.
class RecalculationWindowProgram : public WindowTestProgram {
public:
    RecalculationWindowProgram() : WindowTestProgram(data::allTables())
    {
        // The payroll test expects 2027 as the last year offered, which is the year of this date.
        company.context.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
    }
};

// The vendor owes 99.00 with no entry to account for it, so a recalculation must bring the balance
// to zero. A failed insert leaves this helper but not the calling test.
void addVendorWithStaleBalance(RecalculationWindowProgram& program)
{
    data::Table<data::APVENDOR>& vendors = program.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = 1;
    vendors.rec().CurrentBalance = money("99.00");
    ASSERT_EQ(vendors.insert(), 0);
}

// Fetches the vendor again by its key, so the result is the stored balance and not what an earlier
// use left in the record. It also serves inside a handler, while the window is still open.
Decimal vendorBalance(RecalculationWindowProgram& program)
{
    data::Table<data::APVENDOR>& vendors = program.session().access<data::APVENDOR>();
    vendors.rec().VendorID = 1;
    EXPECT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    return vendors.rec().CurrentBalance;
}

// A single opening covers both answers: the first press is answered No and must leave the window
// open and the balance at 99.00; the second is answered Yes and brings the balance to zero.
TEST(RecalculationWindowsTest, TheVendorWindowAsksFirstAndNoLeavesItAsItWas)
{
    RecalculationWindowProgram program;
    addVendorWithStaleBalance(program);
    program.script.on("RecalcAP", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate Vendor Paid Amounts");
        EXPECT_EQ(window.control<QLabel>("?PROMPT4")->text(),
                  "This utility will recalculate the Payments value for all years for all vendors.");
        EXPECT_FALSE(window.control<QProgressBar>("?PERCENTCOMPLETE")->isVisible());
        keepScreenshot(window.window(), "RecalcAP");
        window.press("?PROCEED"); // answered No
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(vendorBalance(program), money("99.00"));
        window.press("?PROCEED"); // answered Yes
    });
    // Answers are used in the order queued: No for the first press, Yes for the second, then OK
    // for the closing message.
    program.messages().expect(RecalcAPQuestion, "No").expect(RecalcAPQuestion, "Yes").expect(
        "Figures have been recalculated.", "OK");
    EXPECT_EQ(RecalcAP(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(vendorBalance(program), Decimal(0));
    EXPECT_EQ(program.messages().remaining(), 0u);
    // The messages shown are kept after they are answered, so the first of them is the question
    // that got the No.
    EXPECT_EQ(program.messages().shown().front().caption, "Confirm Recalculation");
    EXPECT_EQ(program.messages().shown().front().defaultButton, 2);
}

// Calls the window twice on one program. With exactly "AutoRun" no question is queued, yet the
// handler still has to press "?PROCEED"; with "AutoRun2" the question is back.
TEST(RecalculationWindowsTest, AutoRunLeavesTheQuestionOutButTheUserStillProceeds)
{
    RecalculationWindowProgram program;
    addVendorWithStaleBalance(program);
    program.globals().REPORTFILTER = "AutoRun";
    program.script.on("RecalcAP", [](fw::WindowBase& window) { window.press("?PROCEED"); });
    program.messages().expect("Figures have been recalculated.", "OK");
    EXPECT_EQ(RecalcAP(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(vendorBalance(program), Decimal(0));
    // "AutoRun" followed by anything else is no silent call.
    program.globals().REPORTFILTER = "AutoRun2";
    // After the No the window stays open, so the second handler also presses "?CLOSE", and the
    // call returns RequestCancelled where the first returned RequestCompleted.
    program.messages().expect(RecalcAPQuestion, "No");
    program.script.on("RecalcAP", [](fw::WindowBase& window) {
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    EXPECT_EQ(RecalcAP(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// One customer has a balance of 5.00 without entries. The recalculation takes it to zero, and the
// closing message reports the one customer changed.
TEST(RecalculationWindowsTest, TheCustomerWindowRunsWithTheLibrarysFigures)
{
    RecalculationWindowProgram program;
    data::Table<data::ARCUST>& customers = program.session().access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = 1;
    customers.rec().CurrentBalance = money("5.00");
    ASSERT_EQ(customers.insert(), 0);
    program.script.on("RecalcAR", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate A/R Balances");
        keepScreenshot(window.window(), "RecalcAR");
        window.press("?PROCEED");
    });
    program.messages().expect(RecalcARQuestion, "Yes").expect("Figures have been changed|for one customer.", "OK");
    EXPECT_EQ(RecalcAR(program.session(), program.environment), data::RequestCompleted);
    // The key is set again because the run may have moved the shared record; the fetch then brings
    // in the stored balance.
    customers.rec().CUSTOMERID = 1;
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
    EXPECT_EQ(customers.rec().CurrentBalance, Decimal(0));
}

// The handlers only look and press nothing, so both calls can return only if the windows do their
// work and close without help. One prior-year record and one vendor give the two procedures
// something to change.
TEST(RecalculationWindowsTest, TheWindowsWithoutButtonsWorkAsTheyOpenAndCloseThemselves)
{
    RecalculationWindowProgram program;
    data::Table<data::PRPRIOR>& priors = program.session().access<data::PRPRIOR>();
    priors.clear();
    // The automatic number is taken after the clear, which would otherwise wipe it.
    ASSERT_EQ(priors.primeAutoInc(), 0);
    priors.rec().EmployeeID = 7;
    priors.rec().EarningsYear = 2027;
    // There are no payroll entries behind this amount, so the recalculation has to bring 5.00 down
    // to zero.
    priors.rec().YTDAMOUNTK = money("5.00");
    ASSERT_EQ(priors.insert(), 0);
    data::Table<data::APVENDOR>& vendors = program.session().access<data::APVENDOR>();
    vendors.clear();
    // A vendor with the id 0 is what the repair is expected to remove; the table must be empty
    // afterwards.
    vendors.rec().VendorID = 0;
    ASSERT_EQ(vendors.insert(), 0);
    // The name is captured by value because the handlers run after this loop has ended, when its
    // variable no longer exists.
    for (const char* name : {"RecalcAdditionalMedicare160b", "UTRepairFiles"})
        program.script.on(name, [name](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "");
            EXPECT_TRUE(window.window().findChildren<QPushButton*>().isEmpty());
            EXPECT_NE(window.control<QProgressBar>("?PERCENTCOMPLETE"), nullptr);
            keepScreenshot(window.window(), name);
        });
    EXPECT_EQ(RecalcAdditionalMedicare160b(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(UTRepairFiles(program.session(), program.environment), data::RequestCompleted);
    // Employee and year together make up the key, so both are set before the record is read back.
    priors.rec().EmployeeID = 7;
    priors.rec().EarningsYear = 2027;
    ASSERT_EQ(priors.fetch(data::PRPRIOR::KeyEmployeeYear), 0);
    EXPECT_EQ(priors.rec().YTDAMOUNTK, Decimal(0));
    EXPECT_EQ(vendors.records(), 0);
    // Without this check a window that never opened would pass, since the checks in its handler
    // would simply not run.
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Runs the payroll window twice: first with the user proceeding through the question and the
// closing note, then silently with "AutoRun", where neither may appear.
TEST(RecalculationWindowsTest, ThePayrollWindowAsksAndEndsWithItsNoteButNotWhenCalledSilently)
{
    RecalculationWindowProgram program;
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = 101;
    employees.rec().FullName = "Hale, Hank";
    ASSERT_EQ(employees.insert(), 0);
    program.script.on("RecalcPayroll", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate Year to Date Figures");
        // The years offered at the start run from 1980 to the year of the fixture's date.
        EXPECT_EQ(window.control<QLineEdit>("?RECALCYEARFROM")->text(), "1980");
        EXPECT_EQ(window.control<QLineEdit>("?RECALCYEARTO")->text(), "2027");
        EXPECT_FALSE(window.control("?DATEGROUP")->isEnabled());
        window.control<QCheckBox>("?LOC:SELECTEDEMPLOYEES")->setChecked(true);
        EXPECT_TRUE(window.control("?EMPGROUP")->isEnabled());
        auto* from = window.control<QLineEdit>("?LOC:EMPLOYEEFROM");
        from->setText("101");
        // Setting the text from code does not make a line edit report that editing is finished, so
        // the signal is sent by hand; the name beside the id is filled in response to it.
        emit from->editingFinished();
        EXPECT_EQ(window.control<QLabel>("?LOC:EMPFROMNAME")->text(), "Hale, Hank");
        keepScreenshot(window.window(), "RecalcPayroll");
        // The employee selection is turned off again before the run, having served only to check
        // the lookup.
        window.control<QCheckBox>("?LOC:SELECTEDEMPLOYEES")->setChecked(false);
        window.press("?PROCEED");
    });
    program.messages().expect(RecalcPayrollQuestion, "Yes").expect("Process Complete", "OK");
    // An empty registry is enough here, because 101 is a known employee and its lookup does not
    // need the picker.
    const fw::ProcedureRegistry registry;
    EXPECT_EQ(RecalcPayroll(program.session(), program.environment, registry), data::RequestCompleted);
    EXPECT_EQ(program.messages().shown().back().caption, "Note");

    // In this window "AutoRun" is fully silent: "?PROCEED" is hidden and the handler presses
    // nothing, unlike the vendor window, where the user still proceeds.
    program.globals().REPORTFILTER = "AutoRun";
    program.script.on("RecalcPayroll", [](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?PROCEED")->isVisible());
        EXPECT_FALSE(window.control("?SELECTEDYEARS")->isVisible());
        EXPECT_FALSE(window.control("?RESETUSERSUPPLIEDFIGURES")->isVisible());
        EXPECT_TRUE(window.control("?LOC:RECALCPRDETAIL")->isVisible());
    });
    // The list of shown messages still holds those of the first run, so the silent run is checked
    // by the count staying the same.
    const std::size_t shown = program.messages().shown().size();
    EXPECT_EQ(RecalcPayroll(program.session(), program.environment, registry), data::RequestCompleted);
    EXPECT_EQ(program.messages().shown().size(), shown); // no question, no note
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The payroll library's picker stands in as a procedure that notes the id it was opened on and
// picks employee 202, or nothing.
struct EmployeePickerStandIn {
    // Ids in the order of the calls, so a test can check which actions opened the picker and which
    // did not.
    std::vector<std::uint32_t> openedOn;
    // Read at each call, so a test can switch it while the window is open to have the next lookup
    // cancelled.
    bool picks = true;

    // The registered procedure keeps a pointer to this object, which must therefore stay in place
    // for as long as the registry may call it.
    void registerIn(fw::ProcedureRegistry& registry)
    {
        registry.add("BROWSEPREMP", "Employees", [this](data::Session& session, fw::WindowEnvironment&) {
            // The id is noted first, since picking overwrites it in the shared employee record.
            openedOn.push_back(session.rec<data::PREMP>().EmployeeID);
            // The caller must ask for a selection before it opens the picker.
            EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
            if (!picks) {
                session.thread().GLOBALRESPONSE = data::RequestCancelled;
                return;
            }
            data::Table<data::PREMP>& employees = session.access<data::PREMP>();
            employees.rec().EmployeeID = 202;
            // The fetch loads the whole record, so the caller finds the name of employee 202 there
            // as well as the id.
            EXPECT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        });
    }
};

// Two employees are on file, 101 and 202. Typing an id opens the picker only when it is unknown,
// while the lookup button opens it even on a known one.
TEST(RecalculationWindowsTest, ThePayrollWindowsEmployeeIdsLookUpThroughThePayrollLibrarysPicker)
{
    RecalculationWindowProgram program;
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    for (const auto& [id, name] : {std::pair<std::uint32_t, const char*>{101, "Hale, Hank"}, {202, "Marquez, Rosa"}}) {
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        ASSERT_EQ(employees.insert(), 0);
    }
    fw::ProcedureRegistry registry;
    EmployeePickerStandIn picker;
    picker.registerIn(registry);
    program.script.on("RecalcPayroll", [&](fw::WindowBase& window) {
        window.control<QCheckBox>("?LOC:SELECTEDEMPLOYEES")->setChecked(true);
        auto* from = window.control<QLineEdit>("?LOC:EMPLOYEEFROM");
        auto* to = window.control<QLineEdit>("?LOC:EMPLOYEETO");
        from->setText("101"); // a known id opens nothing
        emit from->editingFinished();
        EXPECT_TRUE(picker.openedOn.empty());
        to->setText("999"); // an unknown one opens the picker on it
        // 999 is on no record, so the picker opens on it, and the 202 it picks replaces the typed
        // text.
        emit to->editingFinished();
        EXPECT_EQ(to->text(), "202");
        EXPECT_EQ(window.control<QLabel>("?LOC:EMPTONAME")->text(), "Marquez, Rosa");
        // The button belongs to the first id field, which still holds 101; the pick replaces that
        // with 202 and changes the name from Hale to Marquez.
        window.press("?CALLLOOKUP"); // the button opens it on the id typed
        EXPECT_EQ(from->text(), "202");
        EXPECT_EQ(window.control<QLabel>("?LOC:EMPFROMNAME")->text(), "Marquez, Rosa");
        picker.picks = false;
        to->setText("998"); // nothing picked: the id stays, without a name
        emit to->editingFinished();
        EXPECT_EQ(to->text(), "998");
        // The name of 202 from the earlier pick must not stay beside the unknown id 998.
        EXPECT_EQ(window.control<QLabel>("?LOC:EMPTONAME")->text(), "");
        window.press("?CLOSE");
    });
    EXPECT_EQ(RecalcPayroll(program.session(), program.environment, registry), data::RequestCancelled); // closed
    // 999 and 998 come from typing unknown ids; 101 appears once, from the button and not from
    // being typed.
    EXPECT_EQ(picker.openedOn, (std::vector<std::uint32_t>{999, 101, 998}));
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Looks up each procedure under its upper-case exported name. The four recalculations must be in
// the Recalc family, while the repair, registered by the same call, belongs to Other.
TEST(RecalculationWindowsTest, AreReachedByTheirExportedNamesInTheirMenus)
{
    fw::ProcedureRegistry registry;
    registerRecalculationProcedures(registry);
    for (const char* name : {"RECALCPAYROLL", "RECALCAP", "RECALCAR", "RECALCADDITIONALMEDICARE160B"}) {
        const fw::ProcedureEntry* entry = registry.find(name);
        // An ASSERT is needed here, because the next check reads through the pointer and a missing
        // name gives null.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->family, fw::ProcedureFamily::Recalc) << name;
    }
    const fw::ProcedureEntry* repair = registry.find("UTREPAIRFILES");
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->family, fw::ProcedureFamily::Other);
}

} // namespace
} // namespace corlane::cormisc::testing
