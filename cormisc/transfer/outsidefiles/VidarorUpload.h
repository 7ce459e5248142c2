#pragma once
// The vidaroR upload of a job's profit, without its window and its connection: the JSON body of
// the request and what its reply means to the user.

#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The path the body is posted to on the service's host.
inline constexpr std::string_view VidarorUploadPath = "/beta/comp-form";

// "{", the members compCardName, formName, formNumber and actualProfit on lines of their own
// indented by four blanks, "}"; lines joined by CR LF, no line break at the end. Every value is a
// JSON string, escaped; the profit is its exact decimal text ("-250.75").
std::string vidarorRequestBody(std::string_view compCard, std::string_view jobName, std::string_view jobId,
                               const Decimal& profit);

// A JSON string's contents: quote, backslash and control characters escaped.
std::string vidarorJsonText(std::string_view text);

// What came back: nothing (no connection, a refused certificate, a time-out: `failure` says
// which), or a status code and the body.
struct VidarorReply {
    bool received = false;
    long status = 0;
    std::string body;
    std::string failure;
};

struct VidarorOutcome {
    bool uploaded = false;
    std::string confirmation; // the reply's "id", at most 32 characters
    Message message;
};

// The message for a reply to the upload of job `jobId` `jobName` whose body was `requestBody`:
// a success by its status code (200 or 201), the id read from the reply parsed as JSON; 400 the
// request was refused as malformed; 401 the key; any other status shows the reply; no reply
// says why.
VidarorOutcome vidarorOutcome(const VidarorReply& reply, std::string_view jobId, std::string_view jobName,
                              std::string_view requestBody);

// Posts `body` to `host` (the service's "https://name[:port]") + VidarorUploadPath as JSON, the
// key as the Authorization header as stored (no scheme word), the server checked against the
// system's roots or `caFile`; blocks until the reply or `timeoutSeconds`.
VidarorReply sendVidarorUpload(std::string_view host, std::string_view apiKey, const std::string& body,
                               const std::filesystem::path& caFile, long timeoutSeconds);

} // namespace corlane::cormisc
