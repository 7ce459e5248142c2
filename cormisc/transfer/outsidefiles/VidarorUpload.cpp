/*
 * Builds the JSON text for one job's profit, posts it, and turns the reply into a message for the
 * user. The caller carries the data between the steps: the text from vidarorRequestBody goes to
 * sendVidarorUpload, and the reply goes to vidarorOutcome together with that same text, which is
 * quoted when the service answers 400. The functions share no state, so building and judging can
 * run without a connection. Only the sending step touches the network.
 */
#include "cormisc/transfer/outsidefiles/VidarorUpload.h"

#include "framework/kits/HttpsPost.h"
#include "runtime/Strings.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace corlane::cormisc {

namespace {

constexpr std::size_t VidarorConfirmationWidth = 32;
constexpr std::size_t VidarorKeptReply = 5000;

const char* const VidarorNotUploaded = "The information for the highlighted job has NOT|been successfully uploaded to vidaroR.";

std::string vidarorMember(const char* key, std::string_view value, bool last)
{
    // The key is written as it stands and only the value is escaped, so keys must be plain
    // literals. JSON allows no comma after the final member, hence `last`.
    return std::string("    \"") + key + "\": \"" + vidarorJsonText(value) + "\"" + (last ? "" : ",");
}

std::string vidarorConfirmation(const std::string& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    // Text that is not JSON gives a null document, which is no object either, so this one test
    // covers both cases. An empty confirmation does not undo the upload: success was already
    // decided by the status code.
    if (!document.isObject())
        return "";
    const QJsonValue id = document.object().value(QStringLiteral("id"));
    // The id may come as a string or as a number. Seventeen significant digits keep a whole number
    // such as 1234567890 out of exponent form, which a shorter precision would produce. An id that
    // is missing or of another type gives an empty text.
    std::string text = id.isString() ? id.toString().toStdString()
                       : id.isDouble() ? QString::number(id.toDouble(), 'g', 17).toStdString()
                                       : std::string();
    if (text.size() > VidarorConfirmationWidth)
        text.resize(VidarorConfirmationWidth);
    return text;
}

} // namespace

std::string vidarorJsonText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                escaped += code;
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string vidarorRequestBody(std::string_view compCard, std::string_view jobName, std::string_view jobId,
                               const Decimal& profit)
{
    return "{\r\n" + vidarorMember("compCardName", clip(compCard), false) + "\r\n" +
           vidarorMember("formName", clip(jobName), false) + "\r\n" + vidarorMember("formNumber", clip(jobId), false) +
           "\r\n" + vidarorMember("actualProfit", profit.toString(2), true) + "\r\n}";
}

VidarorOutcome vidarorOutcome(const VidarorReply& reply, std::string_view jobId, std::string_view jobName,
                              std::string_view requestBody)
{
    // The outcome starts as a failure, and only the 200/201 branch turns the flags, caption and
    // icon round. A new branch that sets just the text is therefore reported as failed.
    VidarorOutcome outcome;
    Message& message = outcome.message;
    message.caption = "Upload Failed";
    message.icon = MessageIcon::Cross;
    message.failure = true;
    // This test must come first: without a reply the status is no answer of the server, and a
    // status left at 0 would end in the last branch as "HTTP 0".
    if (!reply.received) {
        message.text = std::string(VidarorNotUploaded) + " The server could not be reached:|" + reply.failure;
        return outcome;
    }
    if (reply.status == 200 || reply.status == 201) {
        outcome.uploaded = true;
        outcome.confirmation = vidarorConfirmation(reply.body);
        message.failure = false;
        message.caption = "Upload Complete";
        message.icon = MessageIcon::Tick;
        message.text = "The information for Job " + clip(jobId) + " - " + clip(jobName) +
                       "|has been successfully uploaded to vidaroR.||Confirmation: " + outcome.confirmation;
        return outcome;
    }
    if (reply.status == 400) {
        message.text = "The information for the highlighted job has NOT|been successfully uploaded to vidaroR. The "
                       "DATA|section of the upload request is incorrectly|formatted. The actual information posted to "
                       "|the vidaroR API is as follows:||" +
                       std::string(requestBody) + "||Please contact Darnmoor Support for assistance.";
        return outcome;
    }
    if (reply.status == 401) {
        message.text = "The information for the highlighted job has NOT|been successfully uploaded to vidaroR. The API "
                       "Key|provided is invalid. Please contact vidaroR for|instructions on obtaining a valid API Key.";
        return outcome;
    }
    // The limit counts the status prefix too: with "HTTP 500 " taking nine characters, 4991 of the
    // body remain.
    std::string kept = "HTTP " + std::to_string(reply.status) + " " + reply.body;
    if (kept.size() > VidarorKeptReply)
        kept.resize(VidarorKeptReply);
    message.text = "The information for the highlighted job has NOT|been successfully uploaded to vidaroR. Here "
                   "is|the data returned from the server:|" +
                   clip(kept);
    return outcome;
}

VidarorReply sendVidarorUpload(std::string_view host, std::string_view apiKey, const std::string& body,
                               const std::filesystem::path& caFile, long timeoutSeconds)
{
    kits::HttpsRequest request;
    std::string url = clip(host);
    // VidarorUploadPath begins with a slash, so slashes ending the configured host are dropped to
    // avoid a double one. The empty test guards back(), which is undefined on an empty string.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    request.url = url + std::string(VidarorUploadPath);
    request.headers = {"Content-Type: application/json", "Authorization: " + clip(apiKey)};
    request.body = body;
    request.caFile = caFile;
    request.timeoutSeconds = timeoutSeconds;
    const kits::HttpsReply answer = kits::httpsPost(request);
    VidarorReply reply;
    reply.received = answer.received;
    reply.status = answer.status;
    reply.body = answer.body;
    reply.failure = answer.failure;
    return reply;
}

} // namespace corlane::cormisc
