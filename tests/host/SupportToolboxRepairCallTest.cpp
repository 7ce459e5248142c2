// More repairs of the support toolbox through `corlane ... call SUPPORTDOCPRINT` on the
// demonstration company, one row of the table each: a window script presses the button, the
// repair fixes the demonstration's case and touches no other table, the data integrity test
// finds nothing afterwards, and a second run finds nothing more to repair; killed inside the
// repair, the company reopens as it was.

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

INSTANTIATE_TEST_SUITE_P(Buttons, SupportToolboxRepairCallTest, ::testing::ValuesIn(toolboxRepairCases()),
                         [](const ::testing::TestParamInfo<RepairCallCase>& button) {
                             return std::string(button.param.name);
                         });

} // namespace support_toolbox_repair_call_test
} // namespace corlane::host
