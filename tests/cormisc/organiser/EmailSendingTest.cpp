// The composer's work around the mail kit, end to end on the local mail server: a message
// prepared from what the user wrote goes out once, decodes back byte for byte, and is logged
// with copies of its attachments; the modes open a new, resent or forwarded message; a log row
// or an attachment row that cannot be written is told and never stored under another's id.

#include "cormisc/organiser/EmailSending.h"

#include "cordata/FaultInjector.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "framework/kits/SmtpSend.h"
#include "runtime/IniFile.h"

#include "support/FileBytes.h"
#include "support/MailTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;
using testsupport::MailTestServer;

// Fixture for the mail tests: one user, ANN, a fixed date, and two attachment files of random
// bytes whose contents stay in pdf and jpeg, so that a test can compare what arrives or is
// extracted byte for byte.
class EmailSendingTest : public ::testing::Test {
protected:
    EmailSendingTest()
    {
        data::Globals& globals = company.globals;
        globals.USERID = "ANN";
        globals.INIPATH = company.folders().control.string();
        globals.DATAPATH = company.folders().data.string();
        globals.APPDATAFOLDER = (folder / "appdata").string();
        // The fixed day is what makes the expected texts constant: the {Date} placeholder becomes
        // 05/05/27 in each message prepared here.
        company.context.setToday(makeDate(5, 5, 2027));
        company.context.setClock(3600001);
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        users.rec().EditAttachments = 1;
        EXPECT_EQ(users.insert(), 0);
        // The two files differ in size and seed, so a mix-up between the attachments would show in
        // the comparisons.
        pdf = testsupport::randomBytes(50000, 7);
        jpeg = testsupport::randomBytes(20000, 8);
        testsupport::writeBytes(folder / "Statement.pdf", pdf);
        testsupport::writeBytes(folder / "Site.jpeg", jpeg);
    }
    // The fault is armed through a free function and not through the fixture's own state.
    // Disarming it here also covers a test that an ASSERT ends early; otherwise the fault could
    // strike a later test.
    ~EmailSendingTest() override { data::disarmFault(); }

    // A message that passes the checks as it stands. Tests copy it and change just the fields they
    // are about, so a refusal can be put down to the changed field.
    ComposedEmail composed() const
    {
        ComposedEmail mail;
        mail.from = "Ann Lee <ann@x.com>";
        mail.to = "Lee Ann <bob@y.com>";
        mail.cc = "carl@z.com";
        mail.subject = "Statement";
        // The quotes and the apostrophe are curly ones in UTF-8, and the two placeholders are
        // still unfilled. Plain text and HTML treat the quotes differently, which the tests below
        // tell apart.
        mail.text = "\xE2\x80\x9C" "Dear Bob\xE2\x80\x9D, it\xE2\x80\x99s {Date} from {User Name}.";
        // The user's list is unquoted paths joined by a comma and a blank. prepareEmail turns it
        // into the separate files of the message.
        mail.attachments = (folder / "Statement.pdf").string() + ", " + (folder / "Site.jpeg").string();
        return mail;
    }

    // Settings that reach the local test server. The port has to fit the security: Ssl goes to the
    // port that is encrypted from the start, while any other value goes to the STARTTLS port.
    kits::MailServer server(const MailTestServer& mail, kits::MailSecurity security) const
    {
        kits::MailServer settings;
        settings.host = "localhost";
        settings.port = mail.port(security == kits::MailSecurity::Ssl ? "ssl" : "starttls");
        settings.user = MailTestServer::User;
        settings.password = MailTestServer::Password;
        settings.security = security;
        // The local server's certificate is checked against the server's own authority file, so
        // the encrypted connection can be verified without a public certificate.
        settings.caFile = mail.caFile();
        return settings;
    }

    // Reads the stored attachment rows in record id order, which is the order of insertion, so
    // tests can address them by index. The rows are copied out because tryNext reuses the
    // session's one record buffer.
    std::vector<data::IMAGES::Record> imageRows()
    {
        std::vector<data::IMAGES::Record> rows;
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        images.clear();
        images.setFirst(data::IMAGES::KeyRecordID);
        while (images.tryNext() == 0)
            rows.push_back(images.rec());
        return rows;
    }

    std::int64_t logRows()
    {
        data::Table<data::EMAILLOG>& log = company.session().access<data::EMAILLOG>();
        EXPECT_EQ(log.open(), 0);
        return log.records();
    }

    testsupport::TempFolder folder;
    data::testing::TestCompany company{
        {&data::USERFILE::def(), &data::EMAILLOG::def(), &data::IMAGES::def()}};
    std::string pdf;
    std::string jpeg;
};

// Runs the whole path twice, prepareEmail, then sendMail, then logSentEmail, once for each kind of
// encryption, and afterwards checks the rows both passes left behind.
TEST_F(EmailSendingTest, TlsThenSslOneMessageGoesOutAndIsLoggedWithItsAttachments)
{
    MailTestServer mail(folder / "server");
    for (const kits::MailSecurity security : {kits::MailSecurity::Tls, kits::MailSecurity::Ssl}) {
        // The number is taken before sending, so it is 1 in the first pass and 2 in the second.
        // Finding exactly that count afterwards shows that one message went out and not two.
        const int number = mail.received() + 1;
        const PreparedEmail prepared = prepareEmail(composed(), "Ann Lee", company.context.today());
        // Stops here on a refusal, since sending and logging a refused message would only bury the
        // reason under later failures.
        ASSERT_FALSE(prepared.refused) << prepared.refusal;
        const kits::MailResult result = kits::sendMail(server(mail, security), prepared.message);
        ASSERT_TRUE(result.sent) << result.error;
        // The log gets the prepared message and not the composed one, which is why the stored text
        // below has its placeholders filled in.
        const EmailLogResult logged = logSentEmail(company.session(), prepared.message);

        EXPECT_EQ(mail.received(), number);
        // In plain text the curly quotes and the apostrophe have become ASCII ones, and {Date} and
        // {User Name} are replaced.
        EXPECT_EQ(mail.decoded(number, "plain.txt"), "\"Dear Bob\", it's 05/05/27 from Ann Lee.");
        EXPECT_EQ(mail.decoded(number, "attachments/Statement.pdf"), pdf);
        EXPECT_EQ(mail.decoded(number, "attachments/Site.jpeg"), jpeg);
        const std::string headers = mail.decoded(number, "headers");
        // The four headers are searched for as one run of text, so their order and the absence of
        // anything between them are checked too.
        EXPECT_NE(headers.find("From: Ann Lee <ann@x.com>\nTo: Lee Ann <bob@y.com>\nCc: carl@z.com\n"
                               "Subject: Statement\n"),
                  std::string::npos)
            << headers;
        ASSERT_TRUE(logged.logged);
        EXPECT_EQ(logged.attachmentsStored, 2);
    }
    EXPECT_EQ(logRows(), 2);
    data::EMAILLOG::Record& row = company.session().rec<data::EMAILLOG>();
    // A fetch by key reads the key value from the record buffer and fills the same buffer with the
    // row found. Row 1 is the one from the first pass.
    row.RecordID = 1;
    ASSERT_EQ(company.session().access<data::EMAILLOG>().fetch(data::EMAILLOG::KeyRecordID), 0);
    EXPECT_EQ(row.UserID.str(), "ANN");
    EXPECT_EQ(row.From.clip(), "Ann Lee <ann@x.com>");
    EXPECT_EQ(row.Recipient.clip(), "Lee Ann <bob@y.com>");
    EXPECT_EQ(row.CC.clip(), "carl@z.com");
    EXPECT_EQ(row.Date, makeDate(5, 5, 2027));
    // The log puts each path in double quotes, though the user's list had none.
    EXPECT_EQ(row.Attachments.clip(),
              "\"" + (folder / "Statement.pdf").string() + "\", \"" + (folder / "Site.jpeg").string() + "\"");
    EXPECT_EQ(row.Text.clip(), "\"Dear Bob\", it's 05/05/27 from Ann Lee.");

    const std::vector<data::IMAGES::Record> images = imageRows();
    // Two messages with two files each give four rows. Indexes 0 and 1 belong to log row 1, and
    // index 2 is the first file of log row 2.
    ASSERT_EQ(images.size(), 4u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(images[i].Type.clip(), "EmailLog");
        EXPECT_EQ(images[i].NumericID, 1);
        EXPECT_EQ(images[i].Caption.clip(), "Email Attachment");
    }
    EXPECT_EQ(images[0].ImageType.clip(), "PDF");
    // A .jpeg file is filed under the type Bitmap, while a .pdf keeps its own name as the type.
    EXPECT_EQ(images[1].ImageType.clip(), "Bitmap");
    EXPECT_EQ(images[2].NumericID, 2);
    EXPECT_TRUE(fs::exists(company.folders().data / "Doc000000.tps")) << "the files are stored";
    // The setup file remembers the recipient of the last message logged, with the display name and
    // not the bare address.
    EXPECT_EQ(IniFile(company.folders().control / "CNSetup.ini").get("Email", "LastAddress", ""),
              "Lee Ann <bob@y.com>");
    // A successful run shows the user no message at all.
    EXPECT_TRUE(company.port.shown().empty());
}

TEST_F(EmailSendingTest, TheChecksRefuseBeforeAnythingIsSent)
{
    struct Case {
        const char* from;
        const char* subject;
        const char* refusal;
        const char* caption;
        const char* field;
    };
    // Each case spoils a single field: a sender with a name but no address, a sender with a comma
    // in the name, and a subject whose line break would start another header line. The expected
    // field is the control the message belongs to.
    const Case cases[] = {
        {"Ann Lee", "Hi", "The 'From:' value must contain a valid email address.", "Invalid FROM Address",
         "?EMAILFROM"},
        {"Lee, Ann <ann@x.com>", "Hi", "The 'From' field cannot contain a comma(,).", "Invalid Field Contents",
         "?EMAILFROM"},
        {"Ann Lee <ann@x.com>", "Hi\r\nBcc: eve@x.com", "The 'Subject' field cannot contain a line break.",
         "Invalid Field Contents", "?EMAILSUBJECT"},
    };
    for (const Case& c : cases) {
        ComposedEmail mail = composed();
        mail.from = c.from;
        mail.subject = c.subject;
        const PreparedEmail prepared = prepareEmail(mail, "Ann Lee", company.context.today());
        EXPECT_TRUE(prepared.refused) << c.from;
        EXPECT_EQ(prepared.refusal, c.refusal);
        EXPECT_EQ(prepared.caption, c.caption);
        EXPECT_EQ(prepared.field, c.field);
    }
}

// HTML text goes through the same placeholder replacement as plain text, but its curly quotes stay
// as UTF-8. The plain part is left empty and not filled with a converted copy.
TEST_F(EmailSendingTest, HtmlKeepsTheQuotesAndSendsNoPlainText)
{
    ComposedEmail mail = composed();
    mail.html = true;
    const PreparedEmail prepared = prepareEmail(mail, "Ann Lee", company.context.today());
    EXPECT_EQ(prepared.message.plainText, "");
    EXPECT_EQ(prepared.message.htmlText, "\xE2\x80\x9C" "Dear Bob\xE2\x80\x9D, it\xE2\x80\x99s 05/05/27 from Ann Lee.");
}

TEST_F(EmailSendingTest, TheModesOpenANewAResentAndAForwardedMessage)
{
    // The message is only logged here, never sent: resending and forwarding work from the log row
    // and its stored attachments.
    kits::MailMessage sent;
    sent.from = "Ann Lee <ann@x.com>";
    sent.to = "bob@y.com";
    sent.subject = "Statement";
    sent.plainText = "See attached.";
    sent.attachments = {folder / "Statement.pdf", folder / "Site.jpeg"};
    ASSERT_TRUE(logSentEmail(company.session(), sent).logged);

    struct Case {
        const char* filter;
        char mode;
        const char* to;
        const char* subject;
        bool attachment;
    };
    // The first case shows the comma dropped from the name, in line with the check that refuses
    // one in the sender. Resending keeps recipient and subject, while forwarding empties the
    // recipient and puts FW: before the subject.
    const Case cases[] = {
        {"Email to Lee, Ann <ann@x.com>", 'X', "Lee Ann <ann@x.com>", "", false},
        {"Resend", 'R', "bob@y.com", "Statement", true},
        {"Forward", 'F', "", "FW: Statement", true},
    };
    data::Globals& globals = company.globals;
    for (const Case& c : cases) {
        globals.REPORTFILTER = c.filter;
        // The id of the log row to open, which is 1 because the test has logged a single message.
        // It is set anew in each pass, since opening a logged message resets it to 0.
        globals.DECIMALVARIABLE = Decimal(1);
        const EmailOpening opening = openEmailMessage(company.session());
        EXPECT_EQ(opening.mode, c.mode) << c.filter;
        EXPECT_EQ(opening.to, c.to) << c.filter;
        EXPECT_EQ(opening.subject, c.subject) << c.filter;
        if (c.attachment) {
            EXPECT_EQ(opening.text, "See attached.");
            // Two files were logged, but only the first is extracted, under a numbered name that
            // keeps its extension. The attachment list then names this copy and not the original
            // file.
            EXPECT_EQ(opening.extractedCopy, folder / "appdata/Darnmoor/00000001.pdf") << "the first attachment";
            EXPECT_EQ(opening.attachments, opening.extractedCopy.string());
            EXPECT_EQ(testsupport::readBytes(opening.extractedCopy), pdf);
            EXPECT_EQ(globals.DECIMALVARIABLE.value().toInt(), 0);
            EXPECT_EQ(globals.REPORTFILTER.clip(), c.filter) << "left as the caller set it";
        } else {
            // The filter is used up when a new message is opened, whereas resending and forwarding
            // leave it in place.
            EXPECT_EQ(globals.REPORTFILTER.clip(), "") << "cleared";
        }
    }
    // With this filter the attachments come from the queue's buffer line, taken over as text.
    // Nothing in the test creates the two files, so the list passes through without them.
    globals.REPORTFILTER = "Email FileCabinet";
    globals.RXQUEUE.buffer.line = "/a/x.pdf, /b/y.jpeg";
    const EmailOpening cabinet = openEmailMessage(company.session());
    EXPECT_EQ(cabinet.to, "");
    EXPECT_EQ(cabinet.attachments, "/a/x.pdf, /b/y.jpeg");
}

// The attachment rows carry the id of their log row, so without a log row nothing may be stored
// for them.
TEST_F(EmailSendingTest, AFailedLogInsertIsToldAndNoAttachmentRowIsWritten)
{
    data::armFault({.operation = data::FaultOperation::Insert, .table = "EMAILLOG"});
    // The answer is supplied beforehand because the error message comes up inside logSentEmail.
    company.port.answer(1);
    kits::MailMessage sent;
    sent.to = "bob@y.com";
    sent.attachments = {folder / "Statement.pdf"};
    const EmailLogResult result = logSentEmail(company.session(), sent);
    EXPECT_FALSE(result.logged);
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_NE(company.port.shown()[0].text.find(" Inserting EmailLog"), std::string::npos);
    EXPECT_TRUE(imageRows().empty());
    // The last address is saved even though the log insert failed, so it does not depend on the
    // log row.
    EXPECT_EQ(IniFile(company.folders().control / "CNSetup.ini").get("Email", "LastAddress", ""), "bob@y.com")
        << "written in any case";
}

TEST_F(EmailSendingTest, AnAttachmentRowThatCannotBeInsertedIsToldAndSkipped)
{
    // Only the first insert into IMAGES fails. The PDF comes first in the list, so it is the one
    // lost, and the second file must still go through.
    data::armFault({.operation = data::FaultOperation::Insert, .table = "IMAGES", .nth = 1});
    company.port.answer(1);
    kits::MailMessage sent;
    sent.to = "bob@y.com";
    sent.attachments = {folder / "Statement.pdf", folder / "Site.jpeg"};
    const EmailLogResult result = logSentEmail(company.session(), sent);
    // One lost attachment does not undo the log row: the result stays logged, and the two counters
    // add up to the two files given.
    EXPECT_TRUE(result.logged);
    EXPECT_EQ(result.attachmentsSkipped, 1);
    EXPECT_EQ(result.attachmentsStored, 1);
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_EQ(company.port.shown()[0].text, "Error Inserting Images");
    const std::vector<data::IMAGES::Record> images = imageRows();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].ImageType.clip(), "Bitmap") << "only the second file's row, under its own id";
}

} // namespace
} // namespace corlane::cormisc
