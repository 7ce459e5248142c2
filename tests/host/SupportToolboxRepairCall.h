#pragma once
// The call runs of the support toolbox's repairs on the demonstration company, shared by the
// tables of cases: a case names the window script that presses the button, the answers to its
// messages, the tables the first run changes, what the runs tell and where the kill test stops.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_repair_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

inline const testsupport::Programs& repairCallPrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

struct ToolboxRepairCase {
    const char* name;
    std::string script;               // the window script that presses the button
    std::vector<std::string> answers; // the messages' answers, in turn
    std::set<std::string> changed;    // the tables the first run changes, and no other
    std::string firstText;            // told by the first run; blank: nothing to look for
    std::string secondText;           // told by the second run; blank: nothing to look for
    std::string killPoint;            // where the kill test stops the first run
};

inline std::ostream& operator<<(std::ostream& out, const ToolboxRepairCase& item) { return out << item.name; }

class SupportToolboxRepairCallTest : public ::testing::TestWithParam<ToolboxRepairCase> {
protected:
    std::vector<std::string> repairCall(const std::string& scriptName) const
    {
        const std::filesystem::path script = company.folder.path() / scriptName;
        std::ofstream(script) << GetParam().script;
        std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                           "SUPPORTDOCPRINT"};
        for (const std::string& answer : GetParam().answers) {
            arguments.push_back("--answer");
            arguments.push_back(answer);
        }
        arguments.push_back("--window-script");
        arguments.push_back(script.string());
        return arguments;
    }
    testsupport::ProgramRun run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), repairCallPrograms().corlane.string());
        return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    }
    testsupport::Dump dump(const char* name) const
    {
        return dumpRows(repairCallPrograms(), company.dataFolder(), work.path() / name);
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

} // namespace support_toolbox_repair_call_test
} // namespace corlane::host
