// The vidaroR upload against a local HTTPS server: the body and the Authorization header as the
// server received them, each reply's message, and a server whose certificate is not trusted.

#include "cormisc/transfer/outsidefiles/VidarorUpload.h"

#include "support/HttpsTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// Sends real uploads to a local HTTPS server and checks both ends of the exchange. The upload
// helper passes a fixed body through sendVidarorUpload and turns the reply into an outcome. The
// API key doubles as the switch for the server's answer, so "reply-400" brings back a 400. The
// server name chooses between a certificate the client accepts and one it must refuse.
class VidarorServerTest : public ::testing::Test {
protected:
    VidarorOutcome upload(const std::string& server, const char* key)
    {
        // The server's own CA file is passed for both server names, so only the "trusted" one
        // passes the certificate check.
        const VidarorReply reply = sendVidarorUpload(https.url(server), key, body, https.caFile(), 10);
        return vidarorOutcome(reply, "J100", "Main St", body);
    }

    // Declared before the server, whose path is built from it. Members are destroyed in reverse
    // order, so the folder also outlives the server.
    testsupport::TempFolder folder;
    testsupport::HttpsTestServer https{folder.path() / "https"};
    const std::string body = vidarorRequestBody("Standard Projects", "Main St", "J100", Decimal::parse("-250.75").value());
};

TEST_F(VidarorServerTest, TheServerReceivesTheBodyAndTheKeyAsBuilt)
{
    const VidarorOutcome outcome = upload("trusted", "reply-200");
    EXPECT_TRUE(outcome.uploaded) << outcome.message.text;
    EXPECT_EQ(outcome.confirmation, "abc");
    EXPECT_EQ(https.body(1), "{\r\n    \"compCardName\": \"Standard Projects\",\r\n    \"formName\": \"Main St\",\r\n"
                             "    \"formNumber\": \"J100\",\r\n    \"actualProfit\": \"-250.75\"\r\n}");
    const std::string headers = https.headers(1);
    // rfind from position 0 can match only at the start, so this checks the request line itself.
    EXPECT_EQ(headers.rfind("POST /beta/comp-form HTTP/1.1\n", 0), 0U) << headers;
    EXPECT_NE(headers.find("Authorization: reply-200\n"), std::string::npos) << headers;
    EXPECT_NE(headers.find("Content-Type: application/json\n"), std::string::npos) << headers;
}

TEST_F(VidarorServerTest, EachAnswerOfTheServerGetsItsMessage)
{
    struct Case {
        const char* server;
        const char* key;
        bool uploaded;
        const char* textPart;
    };
    // The last case repeats the key that succeeds elsewhere, so the certificate alone accounts for
    // its failure.
    const Case cases[] = {
        {"trusted", "reply-201", true, "Confirmation: abc"},
        {"trusted", "reply-400", false, "The DATA|section of the upload request"},
        {"trusted", "reply-401", false, "The API Key|provided is invalid."},
        {"trusted", "reply-500", false, "HTTP 500 refused"},
        {"trusted", "reply-none", false, "could not be reached"},
        {"untrusted", "reply-200", false, "could not be reached"},
    };
    for (const Case& c : cases) {
        const VidarorOutcome outcome = upload(c.server, c.key);
        EXPECT_EQ(outcome.uploaded, c.uploaded) << c.key << " " << c.server;
        EXPECT_NE(outcome.message.text.find(c.textPart), std::string::npos)
            << c.key << " " << c.server << ": " << outcome.message.text;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
