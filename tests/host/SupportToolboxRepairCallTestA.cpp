// The support toolbox's ledger, payables and receivables repairs through `corlane ... call
// SUPPORTDOCPRINT` on the demonstration company, one row each of the table that
// SupportToolboxRepairCallTest runs (ToolboxRepairCall.h); and the comparison of AR
// invoices with their lines, which changes nothing and lists what it found.

#include "ToolboxRepairCall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_repair_call_test_a {

using toolbox_repair_call::RepairCallCase;
using toolbox_repair_call::RepairCallCompany;
using toolbox_repair_call::SupportToolboxRepairCallTest;

const std::vector<RepairCallCase>& ledgerAndInvoiceRepairCases()
{
    static const std::vector<RepairCallCase> cases{
        // The line of Lakeview Dental's invoice 1261 with the startup label in period 2 gets "JAN27".
        {"PeriodLabels", "press BUTTON3\npress Close\n", {"1", "1"}, {"GLTRANS"}, "Process Complete", "",
         "update:GLTRANS:1"},
        // Great Plains' voided sawing subcontract and its void no longer carry the billed
        // retention in their payments: one pair.
        {"VoidedRetentionPayments", "press BUTTON10\npress Close\n", {"1", "1"}, {"APINV"},
         "One invoice meeting the criteria was found and fixed.", "No invoices meeting the criteria were found.",
         "update:APINV:1"},
        // Ledger lines without a cleared status (the opening journal's among them) or a journal id
        // get "N" and "G/J".
        {"LedgerFlags", "press BUTTON11\npress Close\n", {"1", "1"}, {"GLTRANS"}, "Process Complete", "",
         "update:GLTRANS:1"},
        // Ridgeline's light tower rental, paid in full by check 10040 and left open, is paid.
        {"ZeroBalanceInvoice", "press BUTTON18\npress Close\n", {"1", "1"}, {"APINV"}, "Process Complete", "",
         "update:APINV:1"},
        // Hillcrest's invoice marked paid without check or paid date is open again, without its
        // payment row and line payment.
        {"PaidWithoutCheck", "press BUTTON19\npress Close\n", {"1", "1"}, {"APINV", "APINVPMT", "APDETPMT"},
         "Process Complete", "", "delete:APINVPMT:1"},
        // The void's ledger line pointing to an AR invoice that does not exist loses the link.
        {"MissingLedgerLink", "press BUTTON20\npress Close\n", {"1", "1"}, {"GLTRANS"}, "Process Complete", "",
         "update:GLTRANS:1"},
        // The reconciled amounts and pay status of the invoices settled without receipt links
        // (the medical office's billing, the park district's and Lakeview Dental's void pairs)
        // follow their receipts.
        {"ReceiptReconciliation", "press BUTTON23\npress Close\n", {"1", "1"}, {"ARINV"}, "records modified.", "",
         "update:ARINV:1"},
        // Northgate's voided drywall subcontract and its void: their void payment rows leave the
        // retention out.
        {"VoidedSubcontractAging", "press BUTTON25\npress Close\n", {"1", "1"}, {"APINVPMT"}, "Process Complete",
         "", "update:APINVPMT:1"},
        // The retention row written for Lakeview Dental's void, no retention billing, is deleted.
        {"RetentionBillings", "press BUTTON27\npress Close\n", {"1", "1"}, {"ARRETREC"}, "Process Complete", "",
         "delete:ARRETREC:1"},
        // Trade invoices whose lines fall short of their amount (the fuel invoice, the voided
        // checks' invoices) get a line on the missing-accounts account.
        {"MissingDistributionLines", "press BUTTON30\npress Close\n", {"1", "1"}, {"APDETAIL"},
         "Process Complete", "", "insert:APDETAIL:1"},
        // Lakeview Dental's invoices and the customer take the AR account of the invoices'
        // receivable lines.
        {"ReceivablesAccounts", "press BUTTON31\npress Close\n", {"1", "1"}, {"ARINV", "ARCUST"},
         "Process Complete", "", "update:ARINV:1"},
        // The void 1262's AR account cut to "11" gets "00" at its end.
        {"AccountDigits",
         "press BUTTON32\npress Close\nwindow GetFixDigits\nset JobField 00\npress ?DECIMALVARIABLE:RADIO2\n"
         "press PROCEED\n",
         {"1"},
         {"ARINV"},
         "Process Complete",
         "",
         "update:ARINV:1"},
        // The link of a purged invoice and receipt is deleted.
        {"OrphanReceiptLinks", "press BUTTON36\npress Close\n", {"1", "1"}, {"ARINVREC"},
         "The program removed 1 orphaned ARInvRec records.", "The program removed 0 orphaned ARInvRec records.",
         "delete:ARINVREC:1"},
        // Payments and discounts become those of the posted payment rows: Ridgeline's discount
        // reaches its invoice, the void pairs' payments follow their rows, the printed checks
        // waiting for their posting are not counted.
        {"PaymentTotals", "press BUTTON39\npress Close\n", {"1", "1"}, {"APINV"},
         "The program found and corrected ",
         "The program did not find any invoices which had incorrect", "update:APINV:1"},
        // Ridgeline's payment row without a paid fiscal period gets January's.
        {"PaidPeriods", "press BUTTON41\npress Close\n", {"1", "1"}, {"APINVPMT"},
         "The program found and corrected 1 APInvPmt records",
         "The program did not find any APInvPmt records", "update:APINVPMT:1"},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LedgerAndInvoiceButtons, SupportToolboxRepairCallTest,
                         ::testing::ValuesIn(ledgerAndInvoiceRepairCases()),
                         [](const ::testing::TestParamInfo<RepairCallCase>& button) {
                             return std::string(button.param.name);
                         });

TEST(SupportToolboxComparisonCallTest, InvoicesWhoseLinesDoNotAddUpAreListedAndNothingChanges)
{
    RepairCallCompany demo;
    const std::filesystem::path picture = demo.work.path() / "badinvoices.png";
    const RepairCallCase item{"Comparison",
                              "press BUTTON22\npress Close\nwindow ViewBadInvQ2\nshot " + picture.string() +
                                  "\npress CLOSE\n",
                              {"1"},
                              {},
                              "",
                              "",
                              ""};
    const testsupport::Dump before = demo.dump("before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun compared = demo.run(demo.repairCall(item, "compare.txt"));
    ASSERT_EQ(compared.exitCode, ExitDone) << compared.output;
    // The quarry association's invoice 1002 with its one line of 975.00 is among those listed.
    EXPECT_NE(compared.output.find("Window: ViewBadInvQ2"), std::string::npos) << compared.output;
    EXPECT_EQ(compared.output.find("No Bad Records Found"), std::string::npos) << compared.output;
    EXPECT_TRUE(std::filesystem::exists(picture));
    const testsupport::Dump after = demo.dump("after");
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(changed.empty()) << testsupport::differencesText(changed);
}

// The payment-row check writes nothing and names each invoice whose payment rows do not add up to
// its payments: the invoice paid without payment rows (26, which button 13 mends, put in first)
// among them.
TEST(SupportToolboxPaymentRowCheckCallTest, InvoicesWhosePaymentRowsDoNotAddUpAreNamedAndNothingChanges)
{
    RepairCallCompany demo;
    const RepairCallCase item{"PaymentRowCheck", "press BUTTON4\npress Close\n", std::vector<std::string>(20, "1"),
                              {}, "", "", "", testsupport::killedRunLogAndStation(), "payment-row"};
    demo.plant(item);
    const testsupport::Dump before = demo.dump("before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun checked = demo.run(demo.repairCall(item, "check.txt"));
    ASSERT_EQ(checked.exitCode, ExitDone) << checked.output;
    EXPECT_NE(checked.output.find("26 $640 NOT JUSTIFIED!"), std::string::npos) << checked.output;
    EXPECT_NE(checked.output.find("Process Complete"), std::string::npos) << checked.output;
    const testsupport::Dump after = demo.dump("after");
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(changed.empty()) << testsupport::differencesText(changed);
}

} // namespace support_toolbox_repair_call_test_a
} // namespace corlane::host
