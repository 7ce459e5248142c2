// The composer window against the local mail server: a message sent from the window reaches
// the server once, is logged with its attachments and closes the window after the success
// message; a failure is shown with the kit's reason, logs nothing and leaves the window open.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/droplists/DropListsCompany.h"
#include "cormisc/frame/editors/GetCase.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "framework/WindowBase.h"
#include "runtime/IniFile.h"

#include "support/EventsUntil.h"
#include "support/FileBytes.h"
#include "support/MailTestServer.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QKeyEvent>
#include <QUrl>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

using testsupport::MailTestServer;

// Drives the composer window from stored settings to the finished mail: a USERFILE row supplies
// the server and login, REPORTFILTER supplies the recipient, and a scripted lambda works the
// controls while SendEmailMessage runs. The tests then compare what the local server received,
// what the log and image tables hold and which messages were shown. Order matters throughout: the
// user row and the script must be in place before the call that opens the window, and an expected
// message must be queued before the press that raises it.
class SendEmailMessageTest : public ::testing::Test {
protected:
    // Puts in place what the window needs before any test body runs. CNSetup.ini is written to the
    // same control folder that INIPATH names, and its CAFile entry lets the local server's
    // certificate be checked against the authority that belongs to it.
    SendEmailMessageTest()
    {
        data::Globals& globals = program.globals();
        globals.USERID = "ANN";
        globals.INIPATH = program.company.folders().control.string();
        globals.DATAPATH = program.company.folders().data.string();
        globals.APPDATAFOLDER = (folder / "appdata").string();
        globals.REPORTFILTER = "Email to Lee, Bob <bob@y.com>";
        program.company.context.setToday(makeDate(5, 5, 2027));
        IniFile settings(program.company.folders().control / "CNSetup.ini");
        EXPECT_TRUE(settings.set("Email", "CAFile", server.caFile().string()));
        // Both attachments are real files of different sizes, 40000 and 9000 bytes, because a sent
        // message has to read them from disk.
        testsupport::writeBytes(folder / "Statement.pdf", testsupport::randomBytes(40000, 3));
        testsupport::writeBytes(folder / "Site.jpeg", testsupport::randomBytes(9000, 4));
    }
    // The expectations about a window sit inside its scripted lambda. If the window never opened
    // they would not run and the test would pass silently, so a script left over counts as a
    // failure.
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    // Stores the mail settings of user ANN, the USERID set by the constructor. The defaults reach
    // the local server over its ssl port, so a test names just what it wants to go wrong. An
    // ASSERT here leaves this helper, not the calling test.
    void setUser(const char* password, const char* host = "localhost", const char* port = "ssl")
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        // The key lookup decides between update and insert. A test that calls this repeatedly,
        // like the loop over failures, inserts ANN on the first pass and changes the same row
        // afterwards instead of adding a duplicate key.
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().FirstName = "Ann";
        users.rec().LastName = "Lee";
        users.rec().EmailAddress = "ann@x.com";
        users.rec().EditAttachments = 1;
        users.rec().EmailServerType = "User";
        users.rec().EmailServer = host;
        // The name "closed" is handled here and gives port 1, where no server of this test
        // listens; other names are looked up in the local server.
        users.rec().EmailPort = std::string(port) == "closed" ? 1 : server.port(port);
        users.rec().EmailAuthUser = MailTestServer::User;
        // The password is stored in protected form, made with the same key file that the tests
        // hand to SendEmailMessage. With another key the window could not recover it for the
        // login.
        users.rec().EmailAuthPassword = *protectMailPassword(password, key);
        users.rec().EmailSSL = 1;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    // Counts the rows of the mail log. It opens the table itself, so it can also be called from a
    // script while the window is still open.
    std::int64_t logged()
    {
        data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
        EXPECT_EQ(log.open(), 0);
        return log.records();
    }

    // Fills the fields that have no value of their own yet and leaves From and To alone, so the
    // tests can still check or replace what the window put there.
    void fill(fw::WindowBase& window)
    {
        window.control<QLineEdit>("?EMAILCC")->setText("carl@z.com");
        window.control<QLineEdit>("?EMAILSUBJECT")->setText("Statement for May");
        // Several attachments share one field, separated by a comma and a space.
        window.control<QLineEdit>("?EMAILFILELIST")
            ->setText(QString::fromStdString((folder / "Statement.pdf").string() + ", " +
                                             (folder / "Site.jpeg").string()));
        // The braces hold a placeholder that is replaced on sending: with the user Ann Lee the
        // text arrives as "Dear Bob, see attached. Ann Lee".
        window.control<QPlainTextEdit>("?LOC:MESSAGETEXT")->setPlainText("Dear Bob, see attached. {User Name}");
    }

    // Members are built in this order and destroyed in reverse. The folder must come first,
    // because the server and the key path are made from it, and the constructor body needs all
    // four.
    testsupport::TempFolder folder;
    MailTestServer server{folder / "server"};
    std::filesystem::path key = folder / "MailPassword.key";
    WindowTestProgram program{
        {&data::USERFILE::def(), &data::EMAILLOG::def(), &data::IMAGES::def(), &data::SYSTEMS::def(),
         &data::LIMLIST::def(), &data::EASYAUTOENTRY::def()}};
};

TEST_F(SendEmailMessageTest, ASentMessageIsLoggedAndTheWindowClosesAfterTheSuccessMessage)
{
    setUser(MailTestServer::Password);
    // Registering the script does not run it; it runs when the window of that name opens during
    // the call below. The captured locals must therefore live until that call returns.
    program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Send an Email Message");
        EXPECT_EQ(window.control<QLineEdit>("?EMAILFROM")->text().toStdString(), "Ann Lee <ann@x.com>");
        // The comma in "Lee, Bob" is gone from To. A comma separates entries in such a list, so
        // keeping it would split one recipient in two.
        EXPECT_EQ(window.control<QLineEdit>("?EMAILTO")->text().toStdString(), "Lee Bob <bob@y.com>");
        fill(window);
        window.control<QCheckBox>("?REQUESTRECEIPT")->setChecked(true);
        keepScreenshot(window.window(), "SendEmailMessage");
        program.messages().expect("Email(s) Sent Successfully", 1);
        window.press("?EMAILSEND");
        // The result message may come after the press has returned, so events are run until the
        // expected message has been used up. Leaving the script earlier would test an unfinished
        // send.
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.messages().remaining() == 0; }));
    });
    SendEmailMessage(program.session(), program.environment, key);
    // The text is used up by the call, so a second window needs REPORTFILTER set again.
    EXPECT_EQ(program.globals().REPORTFILTER.clip(), "") << "the mode's text is taken";
    // One message is counted although it has both a To and a CC recipient. ASSERT stops here,
    // since the checks below read message number 1.
    ASSERT_EQ(server.received(), 1);
    EXPECT_EQ(server.decoded(1, "plain.txt"), "Dear Bob, see attached. Ann Lee");
    EXPECT_NE(server.decoded(1, "headers").find("Disposition-Notification-To: Ann Lee <ann@x.com>\n"),
              std::string::npos)
        << "the receipt goes to From";
    EXPECT_EQ(logged(), 1);
    // One image row is stored per attachment: Statement.pdf and Site.jpeg make two.
    EXPECT_EQ(program.session().access<data::IMAGES>().records(), 2);
    EXPECT_EQ(program.messages().shown().back().caption, "Email Sending");
}

TEST_F(SendEmailMessageTest, EachFailureIsShownNothingIsLoggedAndTheWindowStaysOpen)
{
    struct Case {
        const char* what;
        const char* password;
        const char* host;
        const char* port;
        const char* reason;
    };
    // Each case departs from the working settings in one respect that stops the send, and its
    // reason is a fragment to look for in the message. The third case reaches the same port as the
    // first with the right password, but by address instead of by the name localhost, and the
    // reason must mention that address.
    const Case cases[] = {
        {"wrong password", "wrong-password", "localhost", "ssl", "Login denied"},
        {"untrusted certificate", MailTestServer::Password, "localhost", "untrusted", "certificate"},
        {"wrong host name", MailTestServer::Password, "127.0.0.1", "ssl", "127.0.0.1"},
        {"no server", MailTestServer::Password, "127.0.0.1", "closed", "connect"},
    };
    for (const Case& c : cases) {
        setUser(c.password, c.host, c.port);
        // The previous pass emptied REPORTFILTER, so without this line the later cases would open
        // without their recipient.
        program.globals().REPORTFILTER = "Email to Lee, Bob <bob@y.com>";
        program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
            fill(window);
            // This holds just the fixed beginning of the message. The reason that follows differs
            // by case and is checked after the call.
            program.messages().expect("Email(s) Failed to Send\r\n\r\n", 1);
            window.press("?EMAILSEND");
            EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.messages().remaining() == 0; }));
            // Checked before ?CLOSE is pressed, because the press itself ends the window.
            EXPECT_FALSE(window.closing()) << c.what;
            EXPECT_EQ(logged(), 0) << c.what;
            window.press("?CLOSE");
        });
        SendEmailMessage(program.session(), program.environment, key);
        // The server is shared by all passes, so zero here also covers the cases before this one.
        EXPECT_EQ(server.received(), 0) << c.what;
        EXPECT_NE(program.messages().shown().back().text.find(c.reason), std::string::npos)
            << c.what << ": " << program.messages().shown().back().text;
    }
    // Attachments are not stored for a failed send either, after four attempts with two files
    // each.
    EXPECT_EQ(program.session().access<data::IMAGES>().records(), 0);
}

TEST_F(SendEmailMessageTest, AFromWithoutAnAddressIsRefusedBeforeAnythingIsSent)
{
    setUser(MailTestServer::Password);
    program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
        fill(window);
        window.control<QLineEdit>("?EMAILFROM")->setText("Ann Lee");
        program.messages().expect("The 'From:' value must contain a valid email address.", 1);
        // No waiting is needed here: the refusal is shown during the press itself, so its caption
        // can be read on the next line.
        window.press("?EMAILSEND");
        EXPECT_EQ(program.messages().shown().back().caption, "Invalid FROM Address");
        window.press("?CLOSE");
    });
    SendEmailMessage(program.session(), program.environment, key);
    EXPECT_EQ(server.received(), 0);
}

TEST_F(SendEmailMessageTest, TheSubjectFollowsTheCapitalsTheUserStoredForIt)
{
    setUser(MailTestServer::Password);
    ASSERT_EQ(program.session().access<data::LIMLIST>().open(), 0);
    FixedText request(23);
    // The request joins the prefix UPR to the field name EmailSubject. GETCASE has to run before
    // the window opens, so that the stored choice is there for the subject field.
    request = "UPREmailSubject";
    GETCASE(program.session(), request);
    program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
        auto* subject = window.control<QLineEdit>("?EMAILSUBJECT");
        subject->clear();
        for (const QChar character : QStringLiteral("may statement")) {
            // Qt numbers letter keys by their capital, so "m" is sent as key code 77 with the text
            // "m", while the space keeps its own code 32. The text stays in small letters, which
            // means the capitals in the result come from the window and not from the test.
            const int code = character.isLetter() ? character.toUpper().unicode() : character.unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(character));
            QApplication::sendEvent(subject, &press);
        }
        EXPECT_EQ(subject->text().toStdString(), "MAY STATEMENT");
        window.press("?CLOSE");
    });
    SendEmailMessage(program.session(), program.environment, key);
}

TEST_F(SendEmailMessageTest, DroppedFilesAreAttachedWhenTheUserSaysYes)
{
    setUser(MailTestServer::Password);
    program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
        // Plays a drag from outside by sending the enter event and then the drop to the window.
        // The events hold a pointer to the local mime data, so pending events are run before it
        // goes out of scope.
        const auto drop = [&](const std::vector<std::string>& files) {
            QMimeData data;
            QList<QUrl> urls;
            for (const std::string& file : files)
                urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
            data.setUrls(urls);
            const QPoint middle = window.window().rect().center();
            QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window.window(), &enter);
            QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window.window(), &dropped);
            QApplication::processEvents();
        };
        // The question is worded by number: two files ask about "these files", one asks about
        // "this file". Answering No must leave the list empty, which also makes the next check
        // show the second drop alone.
        program.messages().expect("Would you like to attach these files|to this email message?", "No");
        drop({"/tmp/a.pdf", "/tmp/b.jpg"});
        EXPECT_EQ(window.control<QLineEdit>("?EMAILFILELIST")->text().toStdString(), "");
        program.messages().expect("Would you like to attach this file|to this email message?", "Yes");
        drop({"/tmp/a.pdf"});
        EXPECT_EQ(window.control<QLineEdit>("?EMAILFILELIST")->text().toStdString(), "/tmp/a.pdf");
        window.press("?CLOSE");
    });
    SendEmailMessage(program.session(), program.environment, key);
    EXPECT_EQ(program.messages().shown().back().caption, "Attach?");
}

// From offers the senders typed before as the user types (section "SendEmailMessage"), and a
// message sent remembers its From for the next time.
TEST_F(SendEmailMessageTest, FromOffersTheSendersTypedBeforeAndRemembersTheOneSent)
{
    setUser(MailTestServer::Password);
    program.globals().GLO_EASYAUTOENTRY = 1;
    addHistoryRow(program.session(), "SendEmailMessage", "?EMAILFROM", "Bob Ames <bob@y.com>");
    // A subject that also begins with B shows that From is offered its own history and not that of
    // another field.
    addHistoryRow(program.session(), "SendEmailMessage", "?EMAILSUBJECT", "Bids due");
    program.script.on(SendEmailMessageName, [&](fw::WindowBase& window) {
        auto* from = window.control<QLineEdit>("?EMAILFROM");
        from->clear();
        window.select("?EMAILFROM");
        for (const QChar character : QStringLiteral("Bo")) {
            QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
            QApplication::sendEvent(from, &press);
        }
        EXPECT_EQ(from->text().toStdString(), "Bob Ames <bob@y.com>"); // the rest offered
        EXPECT_EQ(from->selectedText().toStdString(), "b Ames <bob@y.com>");
        from->setText("Carl Diaz <carl@z.com>");
        // fill does not touch From, so Carl Diaz remains the sender of this message.
        fill(window);
        program.messages().expect("Email(s) Sent Successfully", 1);
        window.press("?EMAILSEND");
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.messages().remaining() == 0; }));
    });
    SendEmailMessage(program.session(), program.environment, key);
    ASSERT_EQ(server.received(), 1);
    // Carl is added beside Bob. The subject sent, "Statement for May", is not among the rows, so
    // sending remembers From but not the subject.
    EXPECT_EQ(historyRows(program.session()),
              (std::vector<std::string>{"SendEmailMessage|?EMAILFROM||Bob Ames <bob@y.com>",
                                        "SendEmailMessage|?EMAILFROM||Carl Diaz <carl@z.com>",
                                        "SendEmailMessage|?EMAILSUBJECT||Bids due"}));
}

} // namespace
} // namespace corlane::cormisc::testing
