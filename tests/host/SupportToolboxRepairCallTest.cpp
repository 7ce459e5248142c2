// More repairs of the support toolbox through `corlane ... call SUPPORTDOCPRINT` on the
// demonstration company, one row of the table each: a window script presses the button, the
// repair fixes the demonstration's case and touches no other table, the data integrity test
// finds nothing afterwards, and a second run finds nothing more to repair; killed inside the
// repair, the company reopens as it was.

#include "tests/host/SupportToolboxRepairCall.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_repair_call_test {

const std::vector<ToolboxRepairCase>& toolboxRepairCases()
{
    static const std::vector<ToolboxRepairCase> cases{
        // Two open invoices of one vendor that offset each other (the payables overview's invoice
        // entered twice and its void) are paid off against each other.
        {"OffsettingInvoices", "press BUTTON8\npress Close\n", {"1", "1"}, {"APINV", "APINVPMT"}, "", "",
         "update:APINV:2"},
        // A paid invoice without payment rows gets the row of what it paid.
        {"MissingPaymentRow", "press BUTTON13\npress Close\n", {"1", "1"}, {"APINVPMT"}, "", "",
         "insert:APINVPMT:1"},
        // A lower-case cost code is raised; the job cost recalculation offered after it is closed
        // unrun (it has its own tests), the repair being committed already.
        {"LowerCaseCostCode", "press BUTTON14\npress Close\nwindow RecalcJobCost\npress CLOSE\n", {"1"},
         {"JCACTLNK"}, "", "", "update:JCACTLNK:1"},
        // A vendor's remit-to leftovers are cleared.
        {"RemitToLeftovers", "press BUTTON28\npress Close\n", {"1", "1", "1"}, {"APVENDOR"}, "Process Complete", "",
         "update:APVENDOR:1"},
        // A ticket line whose id lost its high part gets it back from the line written before.
        {"DamagedTicketLine", "press BUTTON29\npress Close\nwindow FixINTkDet\npress PROCEED\n", {"1"}, {"INTKDET"},
         "Process Complete", "", "update:INTKDET:1"},
        // The ledger line whose cash account was cut short (the balance rebuild's case) is padded
        // to the company's length.
        {"ShortAccountNumber", "press BUTTON52\npress Close\n", {"1", "1"}, {"GLTRANS"},
         "The program has found and fixed 1 records.", "The program did not find any records in need of repair.",
         "update:GLTRANS:1"},
    };
    return cases;
}

TEST_P(SupportToolboxRepairCallTest, TheRepairFixesTheDemonstrationCaseAndASecondRunFindsNone)
{
    const ToolboxRepairCase& item = GetParam();
    const testsupport::Dump before = dump("before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(repairCall("first.txt"));
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    if (!item.firstText.empty()) {
        EXPECT_NE(first.output.find(item.firstText), std::string::npos) << first.output;
    }
    const testsupport::Dump after = dump("after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    std::set<std::string> tables;
    for (const auto& [table, difference] : changed)
        tables.insert(table);
    EXPECT_EQ(tables, item.changed) << differencesText(changed);

    const testsupport::ProgramRun integrity =
        run({"--data", company.dataFolder().string(), "--user", "DEM", "call", "DATAINTEGRITYPROGRESS"});
    EXPECT_EQ(integrity.exitCode, ExitDone) << integrity.output;
    EXPECT_EQ(integrity.output.find("Message:"), std::string::npos) << integrity.output;

    const testsupport::ProgramRun second = run(repairCall("second.txt"));
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    if (!item.secondText.empty()) {
        EXPECT_NE(second.output.find(item.secondText), std::string::npos) << second.output;
    }
    const testsupport::Dump again = dump("again");
    const std::map<std::string, std::string> unchanged =
        differences(after.rows, again.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(unchanged.empty()) << differencesText(unchanged);
}

TEST_P(SupportToolboxRepairCallTest, KilledInsideTheRepairLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{repairCallPrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     repairCall("killed.txt"),
                                     GetParam().killPoint,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SupportToolboxRepairCallTest, ::testing::ValuesIn(toolboxRepairCases()),
                         [](const ::testing::TestParamInfo<ToolboxRepairCase>& button) {
                             return std::string(button.param.name);
                         });

} // namespace support_toolbox_repair_call_test
} // namespace corlane::host
