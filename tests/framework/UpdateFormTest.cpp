/*
 * Checks what an update form does for each request: insert, change, delete and view. The fixture's
 * `runForm` puts the request in the session's thread globals, scripts the test's steps for when
 * the form opens, and returns the form's answer. Change, delete and view work on the record
 * already in the session's table buffer, so tests call `readIntoBuffer` first. Entries pass
 * through their pictures into that buffer and, on OK, to the file; stored results are read back
 * with `readAccount`, not taken from the buffer.
 */
#include "BrowseTestProgram.h"
#include "TestProgram.h"

#include "framework/UpdateForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace corlane::fw::testing {
namespace {

// An account form as a procedure builds one: entries named by the fields' equates.
class AccountForm : public UpdateForm {
public:
    AccountForm(data::Session& session, WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateAccount", ACCOUNTS::def())
    {
        QDialog& frame = window();
        auto* layout = new QFormLayout(&frame);
        for (const char* equate : {"?ACC:Account", "?ACC:Description", "?ACC:Balance", "?ACC:Opened"}) {
            auto* entry = new QLineEdit(&frame);
            setEquate(*entry, equate);
            // Skips the five characters of "?ACC:", so "?ACC:Balance" gets the label "Balance".
            layout->addRow(QString::fromLatin1(equate + 5), entry);
        }
        auto* active = new QCheckBox(QStringLiteral("&Active"), &frame);
        setEquate(*active, "?ACC:Active");
        layout->addRow(active);
        auto* ok = new QPushButton(QStringLiteral("&OK"), &frame);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
        ok->setDefault(true);
        setEquate(*ok, "?OK");
        setEquate(*cancel, "?Cancel");
        layout->addRow(ok, cancel);
        // Only Balance is given a picture here; with it, 1234.5 is shown as "1,234.50".
        bind("?ACC:Balance", {}, "@n-14.2");
        // Only the change title is replaced. Insert and view keep the framework's own, "Record
        // Will Be Added" and "View Record".
        setTitles({.change = "Changing an Account"});
    }

    // The equate must name one of the line edits made above, since the pointer found is
    // dereferenced at once.
    QLineEdit& entry(const char* equate) { return *control<QLineEdit>(equate); }
};

class UpdateFormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    // Runs the form with `request`, `act` once it has opened (none: the form must not open).
    int runForm(std::uint8_t request, const std::function<void(AccountForm&)>& act, bool viewOnly = false)
    {
        AccountForm form(*program.session, program.environment);
        form.setViewOnly(viewOnly);
        if (act)
            program.script.on("UpdateAccount", [&](WindowBase&) { act(form); });
        // The request travels through the thread globals, not as an argument. It is set after the
        // form is constructed, so the form can only pick it up in `run()`.
        program.thread().GLOBALREQUEST = request;
        return form.run();
    }

    // Reads the account into the session's buffer, as a list does before a change or delete.
    void readIntoBuffer(std::int32_t id)
    {
        // The id in the record buffer is the search value, and the fetch fills in the rest. The
        // row as read here is also what a later change is checked against.
        program.accounts().rec().RecordID = id;
        ASSERT_EQ(program.accounts().fetch(ACCOUNTS::KeyRecordID), 0);
    }

    // Setting a line edit's text from code does not emit `editingFinished`, so the signal is sent
    // by hand. It stands for the user leaving the entry, at which the form takes the value into
    // the buffer.
    static void type(QLineEdit& entry, const std::string& text)
    {
        entry.setText(QString::fromStdString(text));
        emit entry.editingFinished();
    }

    BrowseTestProgram program;
};

TEST_F(UpdateFormTest, AnInsertAddsTheRecordAsTyped)
{
    ASSERT_EQ(program.accounts().open(), 0);
    program.addAccount("100", "Cash", "1.00");
    // Empties the buffer, so that values of the account just added cannot pass for typed ones in
    // the new record.
    program.accounts().clear();
    std::string title;
    const int answer = runForm(data::InsertRecord, [&](AccountForm& form) {
        title = form.window().windowTitle().toStdString();
        type(form.entry("?ACC:Account"), "400");
        type(form.entry("?ACC:Description"), "Loans payable");
        type(form.entry("?ACC:Balance"), "-1234.5");
        type(form.entry("?ACC:Opened"), "3/15/24");
        form.control<QCheckBox>("?ACC:Active")->setChecked(true);
        form.press("?OK");
    });
    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(title, "Record Will Be Added");
    // After the insert the table stands on the new row. One account was there before, so its id is
    // 2.
    const std::int64_t added = program.accounts().rowId();
    ACCOUNTS::Record stored;
    ASSERT_TRUE(program.readAccount(2, stored));
    EXPECT_EQ(added, 2);
    EXPECT_EQ(stored.Account, "400");
    EXPECT_EQ(stored.Description, "Loans payable");
    // "-1234.5" is filled up to two decimals and stored as -1234.50, or -123450 scaled by 2.
    EXPECT_EQ(stored.Balance, Decimal::fromScaled(-123450, 2));
    EXPECT_EQ(stored.Opened, makeDate(3, 15, 2024));
    EXPECT_EQ(stored.Active, 1);
}

TEST_F(UpdateFormTest, AnEntryLeftIsTakenIntoTheBufferThroughItsPicture)
{
    readIntoBuffer(program.addAccount("100", "Cash", "1.00"));
    runForm(data::ChangeRecord, [&](AccountForm& form) {
        EXPECT_EQ(form.entry("?ACC:Balance").text().toStdString(), "1.00");
        type(form.entry("?ACC:Balance"), "1234.5");
        // Leaving the entry does two things before any OK: the text is rewritten through the
        // picture, and the value is already in the buffer.
        EXPECT_EQ(form.entry("?ACC:Balance").text().toStdString(), "1,234.50");
        EXPECT_EQ(program.accounts().rec().Balance, Decimal::fromScaled(123450, 2));
        form.press("?Cancel");
    });
}

TEST_F(UpdateFormTest, AChangeIsWrittenBackWithItsTitle)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    readIntoBuffer(id);
    std::string title;
    const int answer = runForm(data::ChangeRecord, [&](AccountForm& form) {
        title = form.window().windowTitle().toStdString();
        EXPECT_EQ(form.entry("?ACC:Description").text().toStdString(), "Cash");
        // Only the text is set, without the signal of an entry being left, so the press on OK
        // itself has to take the value in.
        form.entry("?ACC:Description").setText("Cash on hand");
        form.press("?OK");
    });
    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(title, "Changing an Account");
    ACCOUNTS::Record stored;
    ASSERT_TRUE(program.readAccount(id, stored));
    EXPECT_EQ(stored.Description, "Cash on hand");
}

TEST_F(UpdateFormTest, AChangeIsRefusedWhenAnotherStationChangedTheRowSinceItWasRead)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    readIntoBuffer(id);
    bool openAfterRefusal = false;
    program.messages().expect("changed or deleted by another station", 1);
    const int answer = runForm(data::ChangeRecord, [&](AccountForm& form) {
        // The other station reads and updates the row while the form is open. What this session
        // read earlier is then out of date, which the form finds out at OK.
        data::Table<ACCOUNTS>& other = program.otherStation().access<ACCOUNTS>();
        ASSERT_EQ(other.open(), 0);
        other.rec().RecordID = id;
        ASSERT_EQ(other.fetch(ACCOUNTS::KeyRecordID), 0);
        other.rec().Balance = Decimal(99);
        ASSERT_EQ(other.update(), 0);

        form.entry("?ACC:Description").setText("Cash on hand");
        form.press("?OK");
        // Noted inside the action, while the form still exists. The refusal leaves it open, so the
        // test needs Cancel to end `run()`.
        openAfterRefusal = form.window().isVisible();
        form.press("?Cancel");
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(answer, data::RequestCancelled);
    EXPECT_EQ(program.messages().shown().back().caption, "UpdateAccount");
    ACCOUNTS::Record stored;
    ASSERT_TRUE(program.readAccount(id, stored));
    EXPECT_EQ(stored.Description, "Cash");
    // The other station's balance stands and the new description was not written: a refused change
    // leaves no part of itself in the row.
    EXPECT_EQ(stored.Balance, Decimal(99));
}

TEST_F(UpdateFormTest, AChangeOfARowAnotherStationDeletedIsRefusedToo)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    readIntoBuffer(id);
    program.messages().expect("changed or deleted by another station", 1);
    runForm(data::ChangeRecord, [&](AccountForm& form) {
        data::Table<ACCOUNTS>& other = program.otherStation().access<ACCOUNTS>();
        ASSERT_EQ(other.open(), 0);
        other.rec().RecordID = id;
        ASSERT_EQ(other.fetch(ACCOUNTS::KeyRecordID), 0);
        // The row is gone before OK is pressed. The form gives the same message as for a changed
        // row and must not add the record again.
        ASSERT_EQ(other.remove(), 0);
        form.entry("?ACC:Description").setText("Cash on hand");
        form.press("?OK");
        form.press("?Cancel");
    });
    ACCOUNTS::Record stored;
    EXPECT_FALSE(program.readAccount(id, stored));
}

TEST_F(UpdateFormTest, ADeleteAsksFirstAndDeletesTheRecordWithItsRelatedRows)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    program.addEntry(id, "Opening");
    program.addEntry(id, "Deposit");
    const std::string question = "Are you sure you wish to delete the|highlighted record?";

    readIntoBuffer(id);
    program.messages().expect(question, "No");
    // No action is scripted, since a delete does not open the window. After "No" the record is
    // still there.
    EXPECT_EQ(runForm(data::DeleteRecord, nullptr), data::RequestCancelled);
    ACCOUNTS::Record stored;
    EXPECT_TRUE(program.readAccount(id, stored));

    // The record is not read again: the buffer still holds it after the refused delete.
    program.messages().expect(question, "Yes");
    EXPECT_EQ(runForm(data::DeleteRecord, nullptr), data::RequestCompleted);
    EXPECT_FALSE(program.readAccount(id, stored));
    // Both entries went with their account. Counting from the other station shows that they are
    // gone from the file and not just from this session.
    EXPECT_EQ(program.otherStation().access<ENTRIES>().records(), 0);
    EXPECT_EQ(program.messages().shown().back().caption, "Confirm Delete");
    EXPECT_TRUE(program.script.opened().empty()) << "a delete asks without opening the window";
}

TEST_F(UpdateFormTest, AViewOnlyFormRefusesInsertChangeAndDeleteWithTheFrameworksMessages)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    const std::vector<std::pair<std::uint8_t, std::string>> refusals = {
        {data::InsertRecord, "This window cannot add a record."},
        {data::ChangeRecord, "This window cannot change a record; it only shows it."},
        {data::DeleteRecord, "This window cannot delete a record."},
    };
    for (const auto& [request, text] : refusals) {
        // The buffer is filled before each request, so the refusal comes from the view-only
        // setting and not from a missing row.
        readIntoBuffer(id);
        program.messages().expect(text, 1);
        EXPECT_EQ(runForm(request, nullptr, true), data::RequestCancelled) << text;
    }
    EXPECT_TRUE(program.script.opened().empty());
    ACCOUNTS::Record stored;
    EXPECT_TRUE(program.readAccount(id, stored));
}

TEST_F(UpdateFormTest, AViewShowsTheRecordReadOnlyAndWritesNothing)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    readIntoBuffer(id);
    std::string title;
    const int answer = runForm(data::ViewRecord, [&](AccountForm& form) {
        title = form.window().windowTitle().toStdString();
        EXPECT_TRUE(form.entry("?ACC:Description").isReadOnly());
        EXPECT_FALSE(form.control<QCheckBox>("?ACC:Active")->isEnabled());
        // A read-only line edit still accepts text set from code. That lets the test force a
        // difference and show that OK does not write it.
        form.entry("?ACC:Description").setText("Changed anyway");
        form.press("?OK");
    });
    // Even OK answers with RequestCancelled for a view, as nothing was completed in the file.
    EXPECT_EQ(answer, data::RequestCancelled);
    EXPECT_EQ(title, "View Record");
    ACCOUNTS::Record stored;
    ASSERT_TRUE(program.readAccount(id, stored));
    EXPECT_EQ(stored.Description, "Cash");
}

TEST_F(UpdateFormTest, AnAmountThatDoesNotFitItsFieldIsRefusedNotCut)
{
    const std::int32_t id = program.addAccount("100", "Cash", "1.00");
    readIntoBuffer(id);
    program.messages().expect("does not fit", 1);
    runForm(data::ChangeRecord, [&](AccountForm& form) {
        // The amount is turned down as a whole: the entry goes back to "1.00", the form stays
        // open, and no shortened value reaches the record.
        form.entry("?ACC:Balance").setText("123,456,789,012.00");
        form.press("?OK");
        EXPECT_TRUE(form.window().isVisible());
        EXPECT_EQ(form.entry("?ACC:Balance").text().toStdString(), "1.00");
        form.press("?Cancel");
    });
    ACCOUNTS::Record stored;
    ASSERT_TRUE(program.readAccount(id, stored));
    EXPECT_EQ(stored.Balance, Decimal(1));
}

TEST_F(UpdateFormTest, AChangeWithoutARowInTheBufferShowsTheRetrievalWarning)
{
    ASSERT_EQ(program.accounts().open(), 0);
    // Row 0 leaves the buffer without a row that was read, so the change has nothing to work on
    // and ends with the warning before the form opens.
    program.accounts().adoptRow(0);
    program.messages().expect("attempting to access a record from the Accounts file", 1);
    EXPECT_EQ(runForm(data::ChangeRecord, nullptr), data::RequestCancelled);
    EXPECT_EQ(program.messages().shown().back().caption, "Record Retrieval Error");
}

TEST_F(UpdateFormTest, KeepsAPictureOfTheForm)
{
    readIntoBuffer(program.addAccount("100", "Cash in bank", "1234.56"));
    runForm(data::ChangeRecord, [](AccountForm& form) {
        // The only check made is that the picture could be saved; what it shows is not compared
        // with anything.
        keepScreenshot(form.window(), "UpdateAccount");
        form.press("?Cancel");
    });
}

} // namespace
} // namespace corlane::fw::testing
