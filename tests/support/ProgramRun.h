#pragma once
// Runs another program with an argument list (no shell), found on PATH unless the name is a
// path, and collects what it prints on both streams, for the tests that check our files with
// other tools, run our own build tools or run our own program with a variable of the test's.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace corlane::testsupport {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not end by itself
    int signal = 0;     // the signal that ended it, 0 when it ended by itself
    std::string output; // what it printed, both streams
};

// `arguments` starts with the program. `environment` holds NAME=VALUE entries the program gets
// besides the test's own environment, in place of any of the same name.
inline ProgramRun runProgram(std::vector<std::string> arguments, std::vector<std::string> environment = {})
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view inherited(*entry);
        const std::size_t equals = inherited.find('=');
        const std::string_view name = inherited.substr(0, equals == std::string_view::npos ? equals : equals + 1);
        bool replaced = false;
        for (const std::string& own : environment)
            replaced = replaced || own.compare(0, name.size(), name) == 0;
        if (!replaced)
            envp.push_back(*entry);
    }
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Only the two streams hold the pipe: a server the program leaves running must not keep
    // the read below waiting.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);

    ProgramRun run;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + arguments.front());
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

} // namespace corlane::testsupport
