// The mail kit against a local server: what the server receives decodes back to what was sent,
// the connection is secured as asked and checked, failures say why and deliver nothing, and the
// password never crosses an unencrypted connection.

#include "framework/kits/MailHeaders.h"
#include "framework/kits/MailSender.h"
#include "framework/kits/SmtpSend.h"

#include "support/FileBytes.h"
#include "support/MailTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <netinet/in.h>

namespace corlane::kits {
namespace {

using testsupport::MailTestServer;

// SetUpTestSuite runs once for each suite, so MailKitTest and MailKitSecured each start a server
// of their own through the same two static pointers. The tests of one suite share that server and
// its count of received messages, which is why a test compares the count with one taken just
// before its send and not with a fixed number.
class MailKitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the server's path lies inside it; TearDownTestSuite
        // deletes the two in the opposite order.
        folder_ = new testsupport::TempFolder;
        server_ = new MailTestServer(folder_->path() / "server");
    }
    static void TearDownTestSuite()
    {
        delete server_;
        delete folder_;
    }

    // `port` is the server's name for one of its ports, such as "starttls" or "ssl", and is turned
    // into a number here. User, password and certificate file are always the right ones, so a
    // failure test spoils one value of a working set and knows what caused the failure.
    MailServer settings(const std::string& port, MailSecurity security, std::string host = "localhost") const
    {
        MailServer mail;
        mail.host = std::move(host);
        mail.port = server().port(port);
        mail.user = MailTestServer::User;
        mail.password = MailTestServer::Password;
        mail.security = security;
        mail.caFile = server().caFile();
        return mail;
    }

    // From and To carry a display name and Cc is a bare address, so the expected headers and
    // envelope below cover both forms.
    MailMessage message() const
    {
        MailMessage mail;
        mail.from = "Ann Lee <ann@x.com>";
        mail.to = "Bob Roe <bob@y.com>";
        mail.cc = "carl@z.com";
        mail.subject = "Statement for May";
        mail.plainText = "Dear Bob,\r\nplease find the statement attached.\r\n";
        return mail;
    }

    static MailTestServer& server() { return *server_; }
    // Not static, unlike `folder_`: googletest builds a new fixture object for each test, so
    // attachments written here are not seen by the next one.
    testsupport::TempFolder files;

private:
    static inline testsupport::TempFolder* folder_ = nullptr;
    static inline MailTestServer* server_ = nullptr;
};

// The port's name and the security have to match: Tls goes with "starttls", Ssl with "ssl".
struct SecuredCase {
    const char* port;
    MailSecurity security;
};

class MailKitSecured : public MailKitTest, public ::testing::WithParamInterface<SecuredCase> {};

TEST_P(MailKitSecured, TheServerReceivesOneMessageThatDecodesBackByteForByte)
{
    const std::string pdf = testsupport::randomBytes(70000, 1);
    const std::string jpeg = testsupport::randomBytes(30000, 2);
    testsupport::writeBytes(files / "Statement.pdf", pdf);
    testsupport::writeBytes(files / "Site photo.jpeg", jpeg);
    MailMessage mail = message();
    // The bytes are an en dash and two e-acutes in UTF-8, so the subject cannot travel as plain
    // ASCII and has to be encoded.
    mail.subject = "Statement \xE2\x80\x93 May \xC3\xA9t\xC3\xA9";
    mail.attachments = {files / "Statement.pdf", files / "Site photo.jpeg"};
    const int before = server().received();

    const MailResult result = sendMail(settings(GetParam().port, GetParam().security), mail);

    ASSERT_TRUE(result.sent) << result.error;
    ASSERT_EQ(server().received(), before + 1);
    const int number = before + 1;
    // The envelope names the Cc address next to the To address, both without display names;
    // without it Carl would stand in the headers but get no mail. Each part line gives the type,
    // taken for the attachments from .pdf and .jpeg, and the transfer encoding.
    EXPECT_EQ(server().decoded(number, "headers"),
              "Envelope-From: ann@x.com\n"
              "Envelope-To: bob@y.com, carl@z.com\n"
              "From: Ann Lee <ann@x.com>\n"
              "To: Bob Roe <bob@y.com>\n"
              "Cc: carl@z.com\n"
              "Subject: Statement \xE2\x80\x93 May \xC3\xA9t\xC3\xA9\n"
              "part text/plain 7bit\n"
              "part application/pdf base64\n"
              "part image/jpeg base64\n");
    EXPECT_EQ(server().decoded(number, "plain.txt"), mail.plainText);
    EXPECT_EQ(server().decoded(number, "attachments/Statement.pdf"), pdf);
    EXPECT_EQ(server().decoded(number, "attachments/Site photo.jpeg"), jpeg);
    // The decoded headers show the subject as readable text either way, so the encoded form is
    // looked for in the message as it was received.
    EXPECT_NE(server().whole(number).find("Subject: =?UTF-8?B?"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TlsThenSsl, MailKitSecured,
                         ::testing::Values(SecuredCase{"starttls", MailSecurity::Tls},
                                           SecuredCase{"ssl", MailSecurity::Ssl}));

// A port that nothing listens on.
std::uint16_t closedPort()
{
    // `address` starts zeroed, so the port asked for is 0 and the system picks a free one. The
    // socket never listens, and once it is closed the number is left with nobody behind it.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads the size of the buffer from `length` and writes the size used back into
    // it, so it must be set before the call.
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    // The port is kept in network byte order. On a little-endian machine port 8080 (0x1F90) would
    // otherwise read as 0x901F, which is 36895.
    return ntohs(address.sin_port);
}

TEST_F(MailKitTest, EachBadSettingFailsWithItsReasonAndDeliversNothing)
{
    struct Case {
        const char* what;
        MailServer server;
        const char* reason; // a part of the error text
    };
    MailServer wrongPassword = settings("starttls", MailSecurity::Tls);
    wrongPassword.password = "not-the-password";
    MailServer noServer = settings("ssl", MailSecurity::Ssl);
    noServer.port = closedPort();
    // The wrong host name case uses the same "ssl" port that works elsewhere; only the name the
    // certificate is checked against differs, and the error has to quote it.
    const Case cases[] = {
        {"wrong password", wrongPassword, "Login denied"},
        {"untrusted certificate", settings("untrusted", MailSecurity::Ssl), "certificate"},
        {"wrong host name", settings("ssl", MailSecurity::Ssl, "127.0.0.1"), "127.0.0.1"},
        {"no server", noServer, "connect"},
    };
    for (const Case& c : cases) {
        // Counted anew for each case, so a message that slips through is blamed on the case that
        // sent it.
        const int before = server().received();
        const MailResult result = sendMail(c.server, message());
        EXPECT_FALSE(result.sent) << c.what;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(server().received(), before) << c.what;
    }
}

TEST_F(MailKitTest, NoEncryptionNeverSendsThePasswordInClear)
{
    const int before = server().received();
    const MailResult result = sendMail(settings("plain", MailSecurity::None), message());
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.error.find("offers no encrypted connection, so the password was not sent"), std::string::npos)
        << result.error;
    EXPECT_EQ(server().received(), before);
    const std::string transcript = server().plainTranscript();
    // Shows that a conversation took place. With an empty transcript the three absence checks
    // below would pass without proving anything.
    EXPECT_NE(transcript.find("EHLO"), std::string::npos) << "the client reached the plain port";
    EXPECT_EQ(transcript.find("AUTH"), std::string::npos);
    EXPECT_EQ(transcript.find("test-password"), std::string::npos);
    // Base64 encodes three bytes at a time, so the password looks different when other bytes stand
    // before it. Hence the search for the password alone and for the whole AUTH PLAIN answer.
    EXPECT_EQ(transcript.find("dGIjdM0gOFWsv62fWH"), std::string::npos); // the password in base64
    EXPECT_EQ(transcript.find("AGFubkB4LmNvbQB0ZXN0LXBhc3N3b3Jk"), std::string::npos); // AUTH PLAIN's
}

TEST_F(MailKitTest, NoEncryptionUsesStartTlsWhenOfferedAndAServerWithoutAuthStillWorks)
{
    struct Case {
        const char* what;
        MailServer server;
    };
    // Without user and password there is no login to make, so a server that offers no AUTH is
    // enough.
    MailServer bare = settings("noauth", MailSecurity::None);
    bare.user.clear();
    bare.password.clear();
    // None does not mean that encryption is refused: the send goes through on the port that offers
    // STARTTLS. The last case keeps its password and is still sent, while the "plain" port in the
    // test above must fail.
    const Case cases[] = {
        {"STARTTLS offered", settings("starttls", MailSecurity::None)},
        {"no AUTH, no password", bare},
        {"no AUTH, a password", settings("noauth", MailSecurity::None)},
    };
    for (const Case& c : cases) {
        const int before = server().received();
        const MailResult result = sendMail(c.server, message());
        EXPECT_TRUE(result.sent) << c.what << ": " << result.error;
        EXPECT_EQ(server().received(), before + 1) << c.what;
    }
}

TEST_F(MailKitTest, HtmlAndPlainGoAsAlternativesAndTheReceiptGoesToFrom)
{
    MailMessage mail = message();
    // The accent matters: the ASCII text of the earlier test goes as 7bit, this one has to go as
    // quoted-printable.
    mail.plainText = "Caf\xC3\xA9 at noon";
    mail.htmlText = "<p>Caf\xC3\xA9 at <b>noon</b></p>";
    mail.requestReceipt = true;
    const int before = server().received();
    const MailResult result = sendMail(settings("ssl", MailSecurity::Ssl), mail);
    ASSERT_TRUE(result.sent) << result.error;
    const std::string headers = server().decoded(before + 1, "headers");
    EXPECT_NE(headers.find("Disposition-Notification-To: Ann Lee <ann@x.com>\n"), std::string::npos) << headers;
    // Plain text must come before HTML, since in a multipart/alternative message the later part is
    // the preferred one.
    EXPECT_NE(headers.find("part text/plain quoted-printable\npart text/html quoted-printable\n"), std::string::npos)
        << headers;
    EXPECT_EQ(server().decoded(before + 1, "plain.txt"), mail.plainText);
    EXPECT_EQ(server().decoded(before + 1, "html.txt"), mail.htmlText);
}

TEST_F(MailKitTest, AMissingAttachmentIsNamedAndNothingIsSent)
{
    MailMessage mail = message();
    // The file is never written, so the attachment fails to open and the error must name it.
    mail.attachments = {files / "gone.pdf"};
    const int before = server().received();
    const MailResult result = sendMail(settings("ssl", MailSecurity::Ssl), mail);
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.error.find("gone.pdf"), std::string::npos);
    EXPECT_EQ(server().received(), before);
}

TEST_F(MailKitTest, TheSenderAnswersThroughItsDeliveryOnTheCallersThread)
{
    // Guards `queued`, which the delivery fills from the sender's worker thread while this thread
    // waits. All three are declared before `sender`, so they outlive it and the references its
    // delivery holds.
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::function<void()>> queued;
    MailSender sender([&](std::function<void()> call) {
        std::lock_guard<std::mutex> guard(lock);
        queued.push_back(std::move(call));
        ready.notify_one();
    });
    std::string outcome;
    ASSERT_TRUE(sender.send(settings("ssl", MailSecurity::Ssl), message(),
                            [&](const MailMessage& sent) { outcome = "sent " + sent.subject; },
                            [&](const std::string& error) { outcome = "failed " + error; }));
    // Refused because the first send is still unanswered, even if the worker has already finished.
    // The empty handlers are therefore not called.
    EXPECT_FALSE(sender.send(settings("ssl", MailSecurity::Ssl), message(), {}, {})) << "one at a time";
    std::unique_lock<std::mutex> guard(lock);
    // The condition is tested before waiting, so an answer that was delivered before this line is
    // not missed.
    ready.wait(guard, [&] { return !queued.empty(); });
    EXPECT_EQ(outcome, "") << "nothing runs until the caller runs what was delivered";
    EXPECT_TRUE(sender.busy());
    // Runs the answer on this thread with `guard` still held, so a handler must not start anything
    // that delivers on this same thread: the mutex is not recursive.
    queued.front()();
    EXPECT_EQ(outcome, "sent Statement for May");
    EXPECT_FALSE(sender.busy());
}

TEST(MailHeaders, AddressesAndEncodedText)
{
    // A line break inside a value would end its header and begin another, here a Bcc line. A lone
    // \n counts as well as \r\n.
    EXPECT_TRUE(holdsLineBreak("a\r\nBcc: x@y.com"));
    EXPECT_TRUE(holdsLineBreak("a\nb"));
    EXPECT_FALSE(holdsLineBreak("Ann Lee <ann@x.com>"));
    EXPECT_EQ(bareAddress(" Ann Lee <ann@x.com> "), "ann@x.com");
    EXPECT_EQ(bareAddress(" ann@x.com "), "ann@x.com");
    // The empty entries, between the two commas and after the last one, are dropped and do not
    // become empty recipients.
    EXPECT_EQ(addressesOf("Lee Ann <ann@x.com>, bob@y.com,, "), (std::vector<std::string>{"ann@x.com", "bob@y.com"}));
    EXPECT_EQ(encodedHeaderText("Plain subject"), "Plain subject");
    EXPECT_EQ(encodedHeaderText("\xC3\xA9t\xC3\xA9"), "=?UTF-8?B?w6l0w6k=?=");
    // Only the display name is encoded; the address in angle brackets has to stay readable to mail
    // servers.
    EXPECT_EQ(encodedAddressList("Ren\xC3\xA9 <r@x.com>, bob@y.com"), "=?UTF-8?B?UmVuw6k=?= <r@x.com>, bob@y.com");
    std::string accents;
    for (int i = 0; i < 40; ++i)
        accents += "\xC3\xA9";
    // Forty accents are 80 bytes, or 108 base64 characters, too long for one encoded word: the
    // mail standard allows 75 characters with the =?UTF-8?B? and ?= around them. The text must
    // therefore come back as several words parted by spaces.
    const std::string words = encodedHeaderText(accents);
    std::size_t start = 0;
    while (start < words.size()) {
        // After the last word find gives npos, which min turns into the text's length; `start`
        // then passes the end and the loop stops.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        EXPECT_LE(end - start, 75u);
        start = end + 1;
    }
}

} // namespace
} // namespace corlane::kits
