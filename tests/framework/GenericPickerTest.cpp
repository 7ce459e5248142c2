/*
 * Runs picker, form and limit browser windows from configuration structs and drives them without a
 * user. A test queues an action under a window's name with script.on, and that action presses the
 * buttons and keys once a run function opens the window. Requests and answers travel through the
 * thread's GLOBALREQUEST and GLOBALRESPONSE, and the chosen row comes back in the table's record
 * buffer. Actions have to be queued before the run call, because the test regains control after
 * the window has closed.
 */
#include "BrowseTestProgram.h"
#include "TestProgram.h"

#include "framework/GenericForm.h"
#include "framework/GenericPicker.h"
#include "framework/LimitBrowser.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableView>

#include <string>
#include <vector>

namespace corlane::fw::testing {
namespace {

// Holds a fresh program for each test along with the two configurations, so accounts and queued
// actions do not carry over from one test to the next.
class GenericPickerTest : public ::testing::Test {
protected:
    // Fails a test whose script was not used up. Without these checks, a window that never opened
    // or a message that never appeared would go unnoticed, since the expectations inside its
    // action would not run.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    // Reads column 0 of the highlighted row, so what it returns depends on the first column of the
    // picker under test. A negative row means that nothing is highlighted.
    static std::string current(BrowseWindow& window)
    {
        const int row = window.browse().currentRow();
        return row < 0 ? std::string("(none)") : window.browse().model().cellText(row, 0);
    }

    static void setText(WindowBase& window, const char* equate, const char* text)
    {
        window.control<QLineEdit>(equate)->setText(QString::fromLatin1(text));
    }

    BrowseTestProgram program;

    // The two configurations an area library would write, one line each.
    const GenericFormConfig accountForm{"UpdateAccount",
                                      &ACCOUNTS::def(),
                                      {{"ACC:Account", "&Account:", {}, FormFieldKind::UpperEntry},
                                       {"ACC:Description", "&Description:"},
                                       {"ACC:Balance", "&Balance:", "@n-14.2"},
                                       {"ACC:Active", "Acti&ve", {}, FormFieldKind::CheckBox}},
                                      {.change = "Changing an Account"}};
    // The column order here fixes the indexes used by the tests: 0 is the account, 1 the
    // description. The last member is the update procedure, which opens accountForm for inserts
    // and changes; it captures this, so the configuration must not outlive the fixture.
    const GenericPickerConfig accountPicker{"BrowseAccounts",
                                          "Select an Account",
                                          &ACCOUNTS::def(),
                                          "KeyAccount",
                                          {{"ACC:Account", "48L(2)|M~Account~@s12@"},
                                           {"ACC:Description", "120L(2)|M~Description~@s30@"},
                                           {"ACC:Balance", "60R(2)|M~Balance~@n-14.2@"}},
                                          [this](data::Session& session, WindowEnvironment& environment) {
                                              runGenericForm(session, environment, accountForm);
                                          }};
};

// The accounts are added out of order as 300, 100, 200, and the locator key 2 has to land on 200.
// The record buffer is checked after the window has closed, because that is where a caller picks
// up the choice.
TEST_F(GenericPickerTest, APickerOpenedForSelectAnswersCompletedWithTheChosenRowInTheBuffer)
{
    program.addAccount("300", "Payroll", "10.00");
    program.addAccount("100", "Cash", "500.00");
    program.addAccount("200", "Bank", "-20.00");
    std::string title;
    program.script.on("BrowseAccounts", [&](WindowBase& window) {
        title = window.window().windowTitle().toStdString();
        window.pressKey(Qt::Key_2); // the locator
        window.press("?Select");
    });
    program.thread().GLOBALREQUEST = data::SelectRecord;
    EXPECT_EQ(runGenericPicker(*program.session, program.environment, accountPicker), data::RequestCompleted);
    EXPECT_EQ(title, "Select an Account");
    EXPECT_EQ(program.thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(program.accounts().rec().Account, "200");
    EXPECT_EQ(program.accounts().rec().Description, "Bank");

    // Leaving by Close under a select request answers cancelled, which tells the caller that no
    // row was chosen. The request is set again because this is a separate run.
    program.script.on("BrowseAccounts", [](WindowBase& window) { window.press("?Close"); });
    program.thread().GLOBALREQUEST = data::SelectRecord;
    EXPECT_EQ(runGenericPicker(*program.session, program.environment, accountPicker), data::RequestCancelled);
}

// No select request is set here, so Close answers completed, unlike in the select test. The insert
// and the change both open UpdateAccount, and its two queued actions are used in the order they
// were added: first the insert, then the change.
TEST_F(GenericPickerTest, APickerInsertsAndChangesThroughItsGenericForm)
{
    program.addAccount("300", "Payroll", "10.00");
    program.addAccount("100", "Cash", "500.00");
    std::string changeTitle;
    program.script.on("BrowseAccounts", [&](WindowBase& window) {
        auto& list = static_cast<BrowseWindow&>(window);
        // The key press returns after the form's action has run and the form has closed, so the
        // next lines already see the new row highlighted among three.
        window.pressKey(Qt::Key_Insert);
        EXPECT_EQ(current(list), "250");
        EXPECT_EQ(list.browse().rowCount(), 3);
        window.pressKey(Qt::Key_Return); // change the new row
        EXPECT_EQ(list.browse().model().cellText(list.browse().currentRow(), 1), "Deposits held");
        window.press("?Close");
    });
    program.script.on("UpdateAccount", [&](WindowBase& form) {
        // The configuration sets a title for changes and none for inserts, so this text comes from
        // the form's own default.
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Record Will Be Added");
        setText(form, "?ACC:Account", "250");
        setText(form, "?ACC:Description", "Deposits");
        setText(form, "?ACC:Balance", "75");
        form.press("?OK");
    });
    program.script.on("UpdateAccount", [&](WindowBase& form) {
        changeTitle = form.window().windowTitle().toStdString();
        // The balance typed as 75 was stored and comes back through the picture @n-14.2, hence
        // 75.00.
        EXPECT_EQ(form.control<QLineEdit>("?ACC:Balance")->text().toStdString(), "75.00");
        setText(form, "?ACC:Description", "Deposits held");
        form.press("?OK");
    });
    EXPECT_EQ(runGenericPicker(*program.session, program.environment, accountPicker), data::RequestCompleted);
    EXPECT_EQ(changeTitle, "Changing an Account");
    ACCOUNTS::Record stored;
    // The two accounts added first take 1 and 2, so the inserted one is number 3. The assertion
    // stops the test here if the read fails, before the fields are compared.
    ASSERT_TRUE(program.readAccount(3, stored));
    EXPECT_EQ(stored.Account, "250");
    EXPECT_EQ(stored.Balance, Decimal(75));
    EXPECT_EQ(stored.Description, "Deposits held");
}

// No action is queued for UpdateAccount, because the refusal comes as a message and a cancelled
// answer. TearDown confirms that the expected message was shown.
TEST_F(GenericPickerTest, AViewOnlyGenericFormRefusesAnInsert)
{
    GenericFormConfig viewer = accountForm;
    viewer.viewOnly = true;
    program.messages().expect("This window cannot add a record.", 1);
    program.thread().GLOBALREQUEST = data::InsertRecord;
    EXPECT_EQ(runGenericForm(*program.session, program.environment, viewer), data::RequestCancelled);
}

// Two of the three limits belong to AR Aging, so the list must leave out the AP Aging one.
// Printing hands over the highlighted limit's LimitID as text in REPORTFILTER, and inserting
// starts from a record already primed with the report and the user.
TEST_F(GenericPickerTest, ALimitBrowserListsOneReportsLimitsAndPrintsTheHighlightedOne)
{
    data::Table<LIMITS>& limits = program.session->access<LIMITS>();
    ASSERT_EQ(limits.open(), 0);
    // Clears the buffer first so that no field of the previous limit is carried into the next, and
    // returns the LimitID set by primeAutoInc for the later check of the print filter.
    const auto addLimits = [&](const char* report, const char* title) {
        limits.clear();
        limits.rec().ReportName = report;
        limits.rec().ReportTitle = title;
        EXPECT_EQ(limits.primeAutoInc(), 0);
        EXPECT_EQ(limits.insert(), 0);
        return limits.rec().LimitID;
    };
    addLimits("AR Aging", "Current customers");
    addLimits("AP Aging", "Open payables");
    const std::int32_t everyone = addLimits("AR Aging", "all customers");
    program.globals().USERID = "KLM";

    std::string printedWith;
    std::string primedReport;
    std::string primedUser;
    // The first procedure stands in for the insert form. It notes what the browser primed, fills
    // in just the title, and reports success through GLOBALRESPONSE as a real form would. The
    // second one records the filter that a report would receive.
    const LimitBrowserConfig config{
        "BrowseARAgingLimits", "A/R Aging Report Limits", &LIMITS::def(), "AR Aging",
        [&](data::Session& session, WindowEnvironment&) {
            data::Table<LIMITS>& table = session.access<LIMITS>();
            primedReport = table.rec().ReportName.str();
            primedUser = table.rec().UserID.str();
            table.rec().ReportTitle = "Customers over 90 days";
            EXPECT_EQ(table.primeAutoInc(), 0);
            EXPECT_EQ(table.insert(), 0);
            session.thread().GLOBALREQUEST = 0;
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        },
        [&](data::Session& session, WindowEnvironment&) { printedWith = session.globals().REPORTFILTER.str(); }};

    program.script.on("BrowseARAgingLimits", [&](WindowBase& window) {
        auto& list = static_cast<BrowseWindow&>(window);
        BrowseClass& browse = list.browse();
        ASSERT_EQ(browse.rowCount(), 2);
        // The order disregards case: "all customers" precedes "Current customers", although a
        // plain byte comparison would put the capital C first.
        EXPECT_EQ(browse.model().cellText(0, 0), "all customers");
        EXPECT_EQ(browse.model().cellText(1, 0), "Current customers");
        // Row 0 is the limit whose LimitID was kept in everyone. Print comes before Insert because
        // the insert moves the highlight to the new row.
        browse.selectRow(0);
        window.press("?Print");
        window.press("?Insert");
        EXPECT_EQ(browse.rowCount(), 3);
        EXPECT_EQ(current(list), "Customers over 90 days");
        keepScreenshot(window.window(), "BrowseARAgingLimits");
        window.press("?Close");
    });
    EXPECT_EQ(runLimitBrowser(*program.session, program.environment, config), data::RequestCompleted);
    EXPECT_EQ(printedWith, std::to_string(everyone));
    EXPECT_EQ(primedReport, "AR Aging");
    EXPECT_EQ(primedUser, "KLM");
}

TEST_F(GenericPickerTest, KeepsAPictureOfTheGenericForm)
{
    // Empties the record buffer so that the pictured form starts from a blank account.
    program.accounts().clear();
    program.script.on("UpdateAccount", [](WindowBase& form) {
        keepScreenshot(form.window(), "UpdateAccountGeneric");
        form.press("?Cancel");
    });
    program.thread().GLOBALREQUEST = data::InsertRecord;
    EXPECT_EQ(runGenericForm(*program.session, program.environment, accountForm), data::RequestCancelled);
}

} // namespace
} // namespace corlane::fw::testing
