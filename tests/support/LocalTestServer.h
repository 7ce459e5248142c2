#pragma once
// A test server of ours (a script in tests/support) started in a folder of its own on
// 127.0.0.1 and stopped with the object. The script writes its ports into FOLDER/ports last, one
// "name port" line each, once every port listens. A server that cannot start fails the test.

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

class LocalTestServer {
public:
    LocalTestServer(const std::string& script, std::filesystem::path folder, std::size_t ports)
        : folder_(std::move(folder))
    {
        std::filesystem::create_directories(folder_);
        const std::string program = std::string(CORLANE_TEST_SUPPORT) + "/" + script;
        child_ = fork();
        if (child_ == 0) {
            execl("/usr/bin/python3", "python3", program.c_str(), folder_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int tries = 0; tries < 600 && !std::filesystem::exists(folder_ / "ports"); ++tries) {
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                throw std::runtime_error("the test server " + script + " did not start (see scripts/setup)");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::ifstream list(folder_ / "ports");
        std::string name;
        int port = 0;
        while (list >> name >> port)
            ports_[name] = static_cast<std::uint16_t>(port);
        if (ports_.size() != ports)
            throw std::runtime_error("the test server " + script + " gave no ports in " + folder_.string());
    }
    ~LocalTestServer()
    {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
        }
    }
    LocalTestServer(const LocalTestServer&) = delete;
    LocalTestServer& operator=(const LocalTestServer&) = delete;

    std::uint16_t port(const std::string& name) const { return ports_.at(name); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    pid_t child_ = -1;
    std::map<std::string, std::uint16_t> ports_;
};

} // namespace corlane::testsupport
