#pragma once
// The local HTTPS server of the upload tests (tests/support/https-test-server, Python's
// http.server under ssl): started in a folder of its own on 127.0.0.1, stopped with the object.
// It keeps every request it receives, headers and body, for the test to read. A server that
// cannot start fails the test.

#include "support/FileBytes.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corlane::testsupport {

class HttpsTestServer {
public:
    explicit HttpsTestServer(std::filesystem::path folder) : folder_(std::move(folder))
    {
        std::filesystem::create_directories(folder_);
        const std::string script = std::string(CORLANE_TEST_SUPPORT) + "/https-test-server";
        child_ = fork();
        if (child_ == 0) {
            execl("/usr/bin/python3", "python3", script.c_str(), folder_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int tries = 0; tries < 600 && !std::filesystem::exists(folder_ / "ports"); ++tries) {
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                throw std::runtime_error("the test HTTPS server did not start (python3 or openssl missing?)");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::ifstream ports(folder_ / "ports");
        std::string name;
        int port = 0;
        while (ports >> name >> port)
            ports_[name] = static_cast<std::uint16_t>(port);
        if (ports_.size() != 2)
            throw std::runtime_error("the test HTTPS server gave no ports in " + folder_.string());
    }
    ~HttpsTestServer()
    {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
        }
    }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // "https://localhost:PORT" of the "trusted" or the "untrusted" server.
    std::string url(const std::string& name) const { return "https://localhost:" + std::to_string(ports_.at(name)); }
    std::filesystem::path caFile() const { return folder_ / "ca.pem"; }
    // Request `number` (from 1) as received.
    std::string headers(int number) const { return readBytes(folder_ / "requests" / (std::to_string(number) + ".headers")); }
    std::string body(int number) const { return readBytes(folder_ / "requests" / (std::to_string(number) + ".body")); }

private:
    std::filesystem::path folder_;
    pid_t child_ = -1;
    std::map<std::string, std::uint16_t> ports_;
};

} // namespace corlane::testsupport
