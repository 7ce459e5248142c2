// The vidaroR request body, byte for byte, its JSON escaping, and the message for each reply.

#include "cormisc/transfer/outsidefiles/VidarorUpload.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks the two pure steps of an upload without a network: vidarorRequestBody builds the JSON
// text, and vidarorOutcome turns a reply into a caption, a message and a success flag. The body is
// compared once as raw text, which fixes spacing and line ends, and once through Qt's JSON parser,
// which proves the escaping.
TEST(VidarorUploadTest, TheBodyIsSixLinesJoinedByCrLfWithTheExactProfit)
{
    // The two trailing blanks of the card name must be gone from the body.
    const std::string body = vidarorRequestBody("Standard Projects  ", "Main St", "J100", Decimal::parse("-250.75").value());
    EXPECT_EQ(body, "{\r\n"
                    "    \"compCardName\": \"Standard Projects\",\r\n"
                    "    \"formName\": \"Main St\",\r\n"
                    "    \"formNumber\": \"J100\",\r\n"
                    "    \"actualProfit\": \"-250.75\"\r\n"
                    "}");
}

TEST(VidarorUploadTest, ValuesAreValidJsonStrings)
{
    // Covers a quote, a backslash, a tab and the control character 1, none of which may stand raw
    // in a JSON string.
    const std::string body =
        vidarorRequestBody("Card", "The \"Big\" Job \\ Phase\t2", "J\x01", Decimal::parse("1000").value());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << body;
    EXPECT_EQ(document.object().value("formName").toString().toStdString(), "The \"Big\" Job \\ Phase\t2");
    EXPECT_EQ(document.object().value("formNumber").toString().toStdString(), "J\x01");
    // The profit is sent as a string with two decimals, so 1000 becomes "1000.00".
    EXPECT_EQ(document.object().value("actualProfit").toString().toStdString(), "1000.00");
}

TEST(VidarorUploadTest, EachReplyGetsItsMessage)
{
    struct Case {
        const char* name;
        VidarorReply reply;
        bool uploaded;
        const char* caption;
        const char* textPart;
    };
    // A reply holds whether an answer arrived, the status, the body and the transport error. The
    // id is found with or without blanks around the colon, and a success without one leaves the
    // confirmation empty. The 400 message quotes the request ("BODY"), the 500 message the
    // server's reply, and the cases without an answer the transport error.
    const Case cases[] = {
        {"200 with an id", {true, 200, "{\"id\": \"abc\", \"status\": \"ok\"}", ""}, true, "Upload Complete",
         "The information for Job J100 - Main St|has been successfully uploaded to vidaroR.||Confirmation: abc"},
        {"201 with an id", {true, 201, "{ \"id\" : \"abc\" }", ""}, true, "Upload Complete", "Confirmation: abc"},
        {"200 without an id", {true, 200, "created", ""}, true, "Upload Complete", "||Confirmation: "},
        {"400", {true, 400, "{\"error\": \"bad\"}", ""}, false, "Upload Failed",
         "is as follows:||BODY||Please contact Darnmoor Support for assistance."},
        {"401", {true, 401, "", ""}, false, "Upload Failed", "The API Key|provided is invalid."},
        {"500", {true, 500, "Internal trouble", ""}, false, "Upload Failed",
         "the data returned from the server:|HTTP 500 Internal trouble"},
        {"no reply", {false, 0, "", "Timeout was reached"}, false, "Upload Failed",
         "could not be reached:|Timeout was reached"},
        {"untrusted certificate", {false, 0, "", "SSL certificate problem: self-signed certificate"}, false,
         "Upload Failed", "SSL certificate problem"},
    };
    for (const Case& c : cases) {
        const VidarorOutcome outcome = vidarorOutcome(c.reply, "J100", "Main St  ", "BODY");
        EXPECT_EQ(outcome.uploaded, c.uploaded) << c.name;
        EXPECT_EQ(outcome.message.caption, c.caption) << c.name;
        // Only a part of the text is searched for, so the wording around it is not checked here.
        EXPECT_NE(outcome.message.text.find(c.textPart), std::string::npos) << c.name << ": " << outcome.message.text;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
