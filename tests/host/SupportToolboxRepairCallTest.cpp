// More repairs of the support toolbox through `corlane ... call SUPPORTDOCPRINT` on the
// demonstration company, one row of the table each: a window script presses the button, the
// repair fixes the demonstration's case and touches no other table, the data integrity test
// finds nothing afterwards, and a second run finds nothing more to repair; killed inside the
// repair, the company reopens as it was; a write that fails inside a pair leaves the pair whole.

#include "ToolboxRepairCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_repair_call_test {

using toolbox_repair_call::RepairCallCase;
using toolbox_repair_call::SupportToolboxRepairCallTest;

const std::vector<RepairCallCase>& toolboxRepairCases()
{
    static const std::vector<RepairCallCase> cases{
        // Two open invoices of one vendor that offset each other (the payables overview's invoice
        // entered twice and its void) are paid off against each other.
        {"OffsettingInvoices", "press BUTTON8\npress Close\n", {"1", "1"}, {"APINV", "APINVPMT"}, "", "",
         "update:APINV:2"},
        // A paid invoice without payment rows gets the row of what it paid.
        {"MissingPaymentRow", "press BUTTON13\npress Close\n", {"1", "1"}, {"APINVPMT"}, "", "",
         "insert:APINVPMT:1", testsupport::killedRunLogAndStation(), "payment-row"},
        // A lower-case cost code is raised; the job cost recalculation offered after it is closed
        // unrun (it has its own tests), the repair being committed already.
        {"LowerCaseCostCode", "press BUTTON14\npress Close\nwindow RecalcJobCost\npress CLOSE\n", {"1"},
         {"JCACTLNK"}, "", "", "update:JCACTLNK:1"},
        // A vendor's remit-to leftovers are cleared.
        {"RemitToLeftovers", "press BUTTON28\npress Close\n", {"1", "1", "1"}, {"APVENDOR"}, "Process Complete", "",
         "update:APVENDOR:1"},
        // A ticket line whose id lost its high part gets it back from the line written before.
        {"DamagedTicketLine", "press BUTTON29\npress Close\nwindow FixINTkDet\npress PROCEED\n", {"1"}, {"INTKDET"},
         "Process Complete", "", "update:INTKDET:1", testsupport::killedRunLogAndStation(), "ticket-line"},
        // The ledger line whose cash account was cut short (the balance rebuild's case) is padded
        // to the company's length.
        {"ShortAccountNumber", "press BUTTON52\npress Close\n", {"1", "1"}, {"GLTRANS"},
         "The program has found and fixed 1 records.", "The program did not find any records in need of repair.",
         "update:GLTRANS:1", testsupport::killedRunLogAndStation(), "rebuild"},
    };
    return cases;
}

TEST_P(SupportToolboxRepairCallTest, TheRepairFixesTheDemonstrationCaseAndASecondRunFindsNone)
{
    demo.expectCaseFixedOnceAndForAll(GetParam());
}

TEST_P(SupportToolboxRepairCallTest, KilledInsideTheRepairLeavesTheCompanyAsItWas)
{
    demo.expectKillLeavesCompanyAsItWas(GetParam());
}

// A write that fails inside the demonstration's pair (button 8: the invoice entered twice and
// its void; button 13: the subcontract and its void that lack their payment rows, beside the paid
// invoice of its planted case) is told, the call ends as a failure, and the pair keeps its old
// values whole: no table changes.
TEST(SupportToolboxFailedWriteCallTest, APairWithAFailedWriteKeepsItsOldValuesWhole)
{
    struct FailedWriteCase {
        const char* script;
        const char* fault;
        const char* counted;
        const char* plant;
    };
    for (const FailedWriteCase& item :
         {FailedWriteCase{"press BUTTON8\npress Close\n", "update:APINV:2", "2 records", ""},
          FailedWriteCase{"press BUTTON8\npress Close\n", "insert:APINVPMT:1", "2 records", ""},
          FailedWriteCase{"press BUTTON8\npress Close\n", "insert:APINVPMT:2", "2 records", ""},
          FailedWriteCase{"press BUTTON13\npress Close\n", "insert:APINVPMT:2", "3 records", "payment-row"},
          FailedWriteCase{"press BUTTON13\npress Close\n", "insert:APINVPMT:3", "3 records", "payment-row"}}) {
        toolbox_repair_call::RepairCallCompany demo;
        RepairCallCase planted{"FailedWrite", "", {}, {}, "", "", ""};
        planted.plant = item.plant;
        demo.plant(planted);
        const testsupport::Dump before = demo.dump("before");
        ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
        const RepairCallCase call{"FailedWrite", item.script, {"1", "1", "1", "1"}, {}, "", "", ""};
        std::vector<std::string> arguments = demo.repairCall(call, "failed.txt");
        arguments.insert(arguments.begin(), toolbox_repair_call::repairCallPrograms().corlane.string());
        const testsupport::ProgramRun failed = testsupport::runProgram(
            arguments, {"CORLANE_TEST_FAULT=" + std::string(item.fault), "QT_QPA_PLATFORM=offscreen"});
        EXPECT_EQ(failed.exitCode, ExitNotFinished) << item.fault << failed.output;
        EXPECT_NE(failed.output.find("disk I/O error"), std::string::npos) << item.fault << failed.output;
        EXPECT_NE(failed.output.find(std::string(item.counted) + " could not be saved"), std::string::npos)
            << item.fault << failed.output;
        const testsupport::Dump after = demo.dump("after");
        ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
        EXPECT_EQ(testsupport::differencesText(
                      testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation())),
                  "")
            << item.script << item.fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SupportToolboxRepairCallTest, ::testing::ValuesIn(toolboxRepairCases()),
                         [](const ::testing::TestParamInfo<RepairCallCase>& button) {
                             return std::string(button.param.name);
                         });

} // namespace support_toolbox_repair_call_test
} // namespace corlane::host
