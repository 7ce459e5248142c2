#pragma once
// A PostgreSQL cluster of one test's own (pg-cluster in this folder), for the tests that must
// stop the server to change its files, which the run's shared cluster cannot allow. It fails
// loudly when no server can be started; it is never skipped.

#include "ProgramRun.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace corlane::testsupport {

class ThrowawayCluster {
public:
    ThrowawayCluster()
    {
        // Under root the server runs as another user, who must reach the cluster's folder.
        std::filesystem::permissions(root_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                                       | std::filesystem::perms::group_exec
                                                       | std::filesystem::perms::others_read
                                                       | std::filesystem::perms::others_exec);
        control("start");
        std::ifstream file(folder() / "connection");
        if (!std::getline(file, connection_) || connection_.empty())
            throw std::runtime_error("the throwaway cluster in " + folder().string() + " names no connection");
    }
    ~ThrowawayCluster()
    {
        try {
            control("stop");
        } catch (const std::exception&) {
            // The folder goes with the test all the same.
        }
    }
    ThrowawayCluster(const ThrowawayCluster&) = delete;
    ThrowawayCluster& operator=(const ThrowawayCluster&) = delete;

    // The connection string of the server's maintenance database, as its superuser.
    const std::string& connection() const { return connection_; }
    // Where the server keeps its files (pg_relation_filepath answers paths below it).
    std::filesystem::path dataFolder() const { return folder() / "data"; }

    // The server stopped with its files written out, and started again.
    void halt() { control("halt"); }
    void resume() { control("resume"); }

private:
    std::filesystem::path folder() const { return root_.path() / "cluster"; }
    void control(const std::string& command) const
    {
        const ProgramRun run = runProgram({CORLANE_TEST_SUPPORT "/pg-cluster", command, folder().string()});
        if (run.exitCode != 0)
            throw std::runtime_error("pg-cluster " + command + " failed: " + run.output);
    }

    TempFolder root_;
    std::string connection_;
};

} // namespace corlane::testsupport
