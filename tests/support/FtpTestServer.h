#pragma once
// The local FTP server of the upload tests (tests/support/ftp-test-server, Debian's pyftpdlib):
// "plain" FTP and "tls", which takes the user and password only after AUTH TLS. User "bb",
// password "secret"; the files it received and their order kept for the test.

#include "support/FileBytes.h"
#include "support/LocalTestServer.h"

#include <filesystem>
#include <string>

namespace corlane::testsupport {

class FtpTestServer {
public:
    static constexpr const char* User = "bb";
    static constexpr const char* Password = "secret";

    explicit FtpTestServer(std::filesystem::path folder) : server_("ftp-test-server", std::move(folder), 2) {}

    // "localhost:PORT" of the "plain" or the "tls" server.
    std::string host(const std::string& name) const { return "localhost:" + std::to_string(server_.port(name)); }
    std::filesystem::path caFile() const { return server_.folder() / "ca.pem"; }
    std::string file(const std::string& name) const { return readBytes(server_.folder() / "root" / name); }
    // The names of the files received, one a line, in order.
    std::string received() const { return readBytes(server_.folder() / "received.log"); }
    // The passwords the "plain" server was given, one a line ("plain secret").
    std::string passwords() const { return readBytes(server_.folder() / "passwords.log"); }

private:
    LocalTestServer server_;
};

} // namespace corlane::testsupport
