#pragma once
// The local HTTPS server of the upload tests (tests/support/https-test-server, Python's
// http.server under ssl): every request it receives, headers and body, kept for the test.

#include "support/FileBytes.h"
#include "support/LocalTestServer.h"

#include <filesystem>
#include <string>

namespace corlane::testsupport {

class HttpsTestServer {
public:
    explicit HttpsTestServer(std::filesystem::path folder) : server_("https-test-server", std::move(folder), 2) {}

    // "https://localhost:PORT" of the "trusted" or the "untrusted" server.
    std::string url(const std::string& name) const { return "https://localhost:" + std::to_string(server_.port(name)); }
    std::filesystem::path caFile() const { return server_.folder() / "ca.pem"; }
    // Request `number` (from 1) as received.
    std::string headers(int number) const { return readBytes(server_.folder() / "requests" / (std::to_string(number) + ".headers")); }
    std::string body(int number) const { return readBytes(server_.folder() / "requests" / (std::to_string(number) + ".body")); }

private:
    LocalTestServer server_;
};

} // namespace corlane::testsupport
