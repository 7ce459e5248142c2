#pragma once
// The local mail server of the mail tests (tests/support/smtp-test-server on Debian's aiosmtpd):
// started in a folder of its own on 127.0.0.1, stopped with the object. It keeps every message
// it receives, whole and decoded, for the test to read.

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corlane::testsupport {

class MailTestServer {
public:
    static constexpr const char* User = "ann@x.com";
    static constexpr const char* Password = "test-password";

    explicit MailTestServer(std::filesystem::path folder) : folder_(std::move(folder))
    {
        std::filesystem::create_directories(folder_);
        const std::string script = std::string(CORLANE_TEST_SUPPORT) + "/smtp-test-server";
        child_ = fork();
        if (child_ == 0) {
            execl("/usr/bin/python3", "python3", script.c_str(), folder_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The server writes its ports last, once every port listens.
        for (int tries = 0; tries < 600 && !std::filesystem::exists(folder_ / "ports"); ++tries) {
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                throw std::runtime_error("the test mail server did not start (python3-aiosmtpd missing?)");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::ifstream ports(folder_ / "ports");
        std::string name;
        int port = 0;
        while (ports >> name >> port)
            ports_[name] = static_cast<std::uint16_t>(port);
        if (ports_.size() != 5)
            throw std::runtime_error("the test mail server gave no ports in " + folder_.string());
    }
    ~MailTestServer()
    {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
        }
    }
    MailTestServer(const MailTestServer&) = delete;
    MailTestServer& operator=(const MailTestServer&) = delete;

    // "starttls", "ssl", "untrusted", "plain" (AUTH without STARTTLS) or "noauth".
    std::uint16_t port(const std::string& name) const { return ports_.at(name); }
    std::filesystem::path caFile() const { return folder_ / "ca.pem"; }

    // The messages received so far.
    int received() const
    {
        int count = 0;
        while (std::filesystem::exists(folder_ / "messages" / (std::to_string(count + 1) + ".eml")))
            ++count;
        return count;
    }
    // A file of the decoded message `number` (from 1): "headers", "plain.txt", "attachments/a.pdf".
    std::string decoded(int number, const std::string& file) const
    {
        return readBytes(folder_ / "messages" / std::to_string(number) / file);
    }
    std::string whole(int number) const
    {
        return readBytes(folder_ / "messages" / (std::to_string(number) + ".eml"));
    }
    std::string authLog() const { return readBytes(folder_ / "auth.log"); }
    // What clients sent to the "plain" port.
    std::string plainTranscript() const { return readBytes(folder_ / "transcript-plain.log"); }

private:
    std::filesystem::path folder_;
    pid_t child_ = -1;
    std::map<std::string, std::uint16_t> ports_;
};

} // namespace corlane::testsupport
