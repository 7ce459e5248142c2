// Every registered procedure, called by name through `corlane --data DIR --user ID call NAME`
// by each user of the demonstration company on a fresh copy of it, unanswered: no answers, no window script, no
// display. Whatever a procedure then does (runs to its end, stops at a message or a window nobody
// can work, refuses), the call must end by itself within its limit, not on a signal, and print
// nothing of a library's or the program's own inner texts. The calls run several at a time, each
// on a copy of its own; the procedures found failing are listed with what they printed.

#include "cordata/Globals.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ProcedureValue.h"
#include "framework/core/ScriptedDialogPort.h"
#include "host/HostProgram.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace corlane::host {
namespace procedure_sweep_test {

namespace fs = std::filesystem;

// A call that has not ended by then waits for something that will not come.
constexpr std::chrono::seconds CallLimit{90};
// Calls at once: the machine is shared with other work.
constexpr unsigned Workers = 6;

// Texts that only a fault of the program prints: a library's exception texts, the runtime's
// last words, and the call command's own name for an exception it did not expect.
const std::vector<std::string>& innerTexts()
{
    static const std::vector<std::string> texts{"basic_string::", "std::", "terminate called", "what():",
                                                "internal error of the program", "Segmentation fault",
                                                "Assertion `", "AddressSanitizer", "runtime error:"};
    return texts;
}

fs::path corlaneProgram()
{
    return fs::path(CORLANE_BUILD_DIR) / "host" / "corlane";
}

// The arguments a call gives a procedure that takes some: a value of each parameter's type.
std::vector<std::string> argumentsFor(const fw::ProcedureEntry& entry)
{
    std::vector<std::string> arguments;
    for (const fw::ProcedureParameter& parameter : entry.signature.parameters) {
        switch (parameter.type) {
        case fw::ValueType::Text:
            arguments.emplace_back();
            break;
        case fw::ValueType::WholeNumber:
            arguments.push_back(std::to_string(std::clamp<std::int64_t>(1, parameter.minimum, parameter.maximum)));
            break;
        case fw::ValueType::Decimal:
        case fw::ValueType::Real:
            arguments.emplace_back("0");
            break;
        case fw::ValueType::Date:
            arguments.emplace_back("2027-01-15");
            break;
        case fw::ValueType::Record:
            arguments.push_back(parameter.table + ":1");
            break;
        }
    }
    return arguments;
}

struct SweepCall {
    std::string user;
    std::string procedure;
    std::vector<std::string> arguments;
};

// The demonstration's users: every right, no rights at all, no payables or payroll rights.
const char* const SweepUsers[] = {"DEM", "PAT", "CAR"};

std::vector<SweepCall> everyProcedure()
{
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    // The registry is filled when the program is made; no company is opened.
    HostProgram program(globals, {messages, dialogs, desktop});
    std::vector<SweepCall> calls;
    for (const char* user : SweepUsers)
        for (const fw::ProcedureEntry* entry : program.registry().entries())
            calls.push_back({user, entry->name, argumentsFor(*entry)});
    return calls;
}

struct CallEnd {
    bool ended = false; // by itself, within the limit
    int exitCode = -1;
    int signal = 0;
    std::string output;
};

// Runs the program with its output in `log`, in a process group of its own, killed (with all it
// started) once the limit has passed.
CallEnd runWithLimit(std::vector<std::string> arguments, const fs::path& log, const fs::path& folder)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> own{"QT_QPA_PLATFORM=offscreen", "CORLANE_TEST_FAULT=", "TMPDIR=" + folder.string(),
                                 "HOME=" + folder.string(), "XDG_CONFIG_HOME=" + (folder / "config").string()};
    std::vector<char*> envp;
    for (std::string& entry : own)
        envp.push_back(entry.data());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view inherited(*entry);
        const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
        if (std::none_of(own.begin(), own.end(), [&name](const std::string& mine) { return mine.starts_with(name); }))
            envp.push_back(*entry);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    CallEnd end;
    if (spawned != 0) {
        end.output = "cannot start " + arguments.front();
        return end;
    }
    const auto deadline = std::chrono::steady_clock::now() + CallLimit;
    int status = 0;
    bool waited = false;
    while (!waited) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            waited = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!waited) {
        ::kill(-child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else {
        // Whatever it left running goes too.
        ::kill(-child, SIGKILL);
    }
    end.ended = waited;
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::ifstream file(log, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    end.output = text.str();
    return end;
}

// What is wrong with the call's end; empty when nothing is.
std::string faultOf(const CallEnd& end)
{
    if (!end.ended)
        return "did not end within its limit";
    if (end.signal != 0)
        return "ended on signal " + std::to_string(end.signal);
    for (const std::string& text : innerTexts())
        if (end.output.find(text) != std::string::npos)
            return "printed \"" + text + "\"";
    return {};
}

TEST(ProcedureSweepTest, EveryProcedureCalledUnansweredEndsByItselfAndSaysNothingOfTheProgramsInsides)
{
    const std::vector<SweepCall> calls = everyProcedure();
    ASSERT_GT(calls.size(), 300u);
    testsupport::TempFolder work;
    const fs::path demo = work.path() / "demo";
    const testsupport::ProgramRun made = testsupport::runProgram(
        {corlaneProgram().string(), "--demo", demo.string()}, {"QT_QPA_PLATFORM=offscreen", "CORLANE_TEST_FAULT="});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    std::atomic<std::size_t> next{0};
    std::mutex found;
    std::vector<std::string> faults;
    std::map<int, int> statuses; // how many calls ended with each status, for the log
    const auto worker = [&] {
        for (std::size_t at = next++; at < calls.size(); at = next++) {
            const SweepCall& call = calls[at];
            const fs::path folder = work.path() / ("call" + std::to_string(at));
            std::error_code error;
            fs::create_directories(folder / "config", error);
            fs::copy(demo, folder / "data", fs::copy_options::recursive, error);
            std::string fault;
            CallEnd end;
            if (error) {
                fault = "the company could not be copied: " + error.message();
            } else {
                std::vector<std::string> arguments{corlaneProgram().string(), "--data", (folder / "data").string(),
                                                   "--user", call.user, "call", call.procedure};
                arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
                end = runWithLimit(arguments, folder / "output.txt", folder);
                fault = faultOf(end);
            }
            const std::lock_guard<std::mutex> lock(found);
            ++statuses[end.exitCode];
            if (!fault.empty()) {
                faults.push_back(call.user + " " + call.procedure + " " + fault + " (status " + std::to_string(end.exitCode) +
                                 "):\n" + end.output);
            } else {
                fs::remove_all(folder, error);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned at = 0; at < Workers; ++at)
        threads.emplace_back(worker);
    for (std::thread& thread : threads)
        thread.join();

    for (const auto& [status, count] : statuses)
        std::cout << "status " << status << ": " << count << " calls\n";
    std::sort(faults.begin(), faults.end());
    std::string listed;
    for (const std::string& fault : faults)
        listed += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << calls.size() << " procedures:\n" << listed;
}

} // namespace procedure_sweep_test
} // namespace corlane::host
