#pragma once
// What the tests that start our programs share: the two programs of this build, a call's
// arguments with the program's name in front, and the report PDFs that a company's posting log
// archives hold.

#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host::testing {

// corlane and corlane_rows of this build.
inline const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// `arguments` ("--data DIR ... call ...") as runProgram() takes them: corlane first.
inline std::vector<std::string> withProgram(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), programs().corlane.string());
    return arguments;
}

// The members of every posting log archive (PLG*.tps) of the data folder, as unzip lists them.
inline std::vector<std::string> archivedReports(const std::filesystem::path& dataFolder)
{
    std::vector<std::string> members;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("PLG", 0) != 0 || entry.path().extension() != ".tps")
            continue;
        const testsupport::ProgramRun listed = testsupport::runProgram({"/usr/bin/unzip", "-Z1", entry.path().string()});
        std::istringstream lines(listed.output);
        std::string line;
        while (std::getline(lines, line))
            if (line.size() > 4 && line.substr(line.size() - 4) == ".pdf")
                members.push_back(line);
    }
    return members;
}

} // namespace corlane::host::testing
