#pragma once
// One HTTPS POST with libcurl: the server's certificate and name checked against the system's
// roots, or against `caFile` when one is named; the whole exchange bounded by a time-out. It
// blocks, so windows run it on a worker thread. No call throws.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::kits {

struct HttpsRequest {
    std::string url;                  // "https://host[:port]/path"
    std::vector<std::string> headers; // "Name: value" each
    std::string body;
    std::filesystem::path caFile;     // blank: the system's roots
    long timeoutSeconds = 30;
};

struct HttpsReply {
    bool received = false; // false: no answer (no connection, a refused certificate, the time-out)
    long status = 0;
    std::string body;
    std::string failure;   // why nothing was received
};

HttpsReply httpsPost(const HttpsRequest& request);

} // namespace corlane::kits
