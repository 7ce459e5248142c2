#pragma once
// Child programs for tests that need a second process (another station on the same company, a
// process with a smaller file-size limit): a pipe to tell each other "go on", a child that runs
// a function and leaves, and its exit status.

#include <gtest/gtest.h>

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corlane::testsupport {

// A pipe between the test and a child program: one byte says "go on".
struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe()
    {
        close(ends[0]);
        close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void signal() const { EXPECT_EQ(write(ends[1], "x", 1), 1); }
    bool wait() const
    {
        char byte = 0;
        return read(ends[0], &byte, 1) == 1;
    }
    int ends[2] = {-1, -1};
};

// Runs `body` in a child process; its answer is the child's exit status. The child never
// returns into the test: it leaves with _exit, so the parent's objects stay untouched.
inline pid_t spawn(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    return child;
}

// The exit status of a status that waitpid gave; -1 when the child did not exit by itself.
inline int exitStatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Waits for the child to end and answers its exit status.
inline int exitStatus(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return exitStatusOf(status);
}

} // namespace corlane::testsupport
