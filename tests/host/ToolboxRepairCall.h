#pragma once
// A repair of the support toolbox through `corlane ... call SUPPORTDOCPRINT` on a fresh
// demonstration company: a window script presses the button and the messages are answered in
// turn. The checks a table of such repairs makes of each: the first run changes the tables of the
// demonstration's case and no other, the data integrity test finds nothing afterwards, a second
// run changes nothing; killed inside the repair, the company reopens as it was.

#include "host/CommandLine.h"
#include "host/DemoCases.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corlane::host::toolbox_repair_call {

struct RepairCallCase {
    const char* name;
    std::string script;               // the window script that presses the button
    std::vector<std::string> answers; // the messages' answers, in turn
    std::set<std::string> changed;    // the tables the first run changes, and no other
    std::string firstText;            // told by the first run; blank: nothing to look for
    std::string secondText;           // told by the second run; blank: nothing to look for
    std::string killPoint;            // where the kill test stops the first run
    // What the runs' comparisons leave out; a repair of the journal store's own tables compares
    // them too. The kill test leaves the journal store out always: its writes are never part of a
    // transaction, so what a killed run removed there stays removed.
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    // The case kept beside the demonstration that the repair mends, put in first; blank: none.
    const char* plant = "";
};

inline std::ostream& operator<<(std::ostream& out, const RepairCallCase& item) { return out << item.name; }

inline const testsupport::Programs& repairCallPrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The demonstration company with the calls and dumps of one repair.
class RepairCallCompany {
public:
    std::vector<std::string> repairCall(const RepairCallCase& item, const std::string& scriptName) const
    {
        const std::filesystem::path script = company.folder.path() / scriptName;
        std::ofstream(script) << item.script;
        std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                           "SUPPORTDOCPRINT"};
        for (const std::string& answer : item.answers) {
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
        return testsupport::dumpRows(repairCallPrograms(), company.dataFolder(), work.path() / name);
    }
    // The data integrity test, which tells what it found in one message: none is answered.
    void expectIntegrityTestFindsNothing() const
    {
        const testsupport::ProgramRun integrity =
            run({"--data", company.dataFolder().string(), "--user", "DEM", "call", "DATAINTEGRITYPROGRESS"});
        EXPECT_EQ(integrity.exitCode, ExitDone) << integrity.output;
        EXPECT_EQ(integrity.output.find("Message:"), std::string::npos) << integrity.output;
    }

    // The case the repair mends, when the fresh company does not hold it.
    void plant(const RepairCallCase& item)
    {
        if (*item.plant != '\0') {
            ASSERT_EQ(testing::plantDemoCase(company.program.session(), item.plant), "");
        }
    }

    // First run, integrity test, second run, as the file's opening says.
    void expectCaseFixedOnceAndForAll(const RepairCallCase& item)
    {
        plant(item);
        const testsupport::Dump before = dump("before");
        ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
        const testsupport::ProgramRun first = run(repairCall(item, "first.txt"));
        ASSERT_EQ(first.exitCode, ExitDone) << first.output;
        if (!item.firstText.empty()) {
            EXPECT_NE(first.output.find(item.firstText), std::string::npos) << first.output;
        }
        const testsupport::Dump after = dump("after");
        const std::map<std::string, std::string> changed =
            testsupport::differences(before.rows, after.rows, item.leftOut);
        std::set<std::string> tables;
        for (const auto& [table, difference] : changed)
            tables.insert(table);
        EXPECT_EQ(tables, item.changed) << testsupport::differencesText(changed);
        expectIntegrityTestFindsNothing();

        const testsupport::ProgramRun second = run(repairCall(item, "second.txt"));
        ASSERT_EQ(second.exitCode, ExitDone) << second.output;
        if (!item.secondText.empty()) {
            EXPECT_NE(second.output.find(item.secondText), std::string::npos) << second.output;
        }
        const testsupport::Dump again = dump("again");
        const std::map<std::string, std::string> unchanged =
            testsupport::differences(after.rows, again.rows, item.leftOut);
        EXPECT_TRUE(unchanged.empty()) << testsupport::differencesText(unchanged);
    }

    void expectKillLeavesCompanyAsItWas(const RepairCallCase& item)
    {
        plant(item);
        const testsupport::KillPlan plan{repairCallPrograms(),
                                         company.dataFolder(),
                                         work.path(),
                                         repairCall(item, "killed.txt"),
                                         item.killPoint,
                                         {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_TRUE(outcome.changed.empty()) << testsupport::differencesText(outcome.changed);
    }

    testing::HostTestProgram company;
    testsupport::TempFolder work;
};

// The fixture of the tables whose rows share one test name and the two checks above.
class SupportToolboxRepairCallTest : public ::testing::TestWithParam<RepairCallCase> {
protected:
    RepairCallCompany demo;
};

} // namespace corlane::host::toolbox_repair_call
