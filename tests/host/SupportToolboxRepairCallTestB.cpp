// Further repairs of the support toolbox through `corlane ... call SUPPORTDOCPRINT` on the
// demonstration company, one row of the table each (ToolboxRepairCall.h says what each row is
// checked for), and the ledger's job-cost repair list, which prints the lines it mends.

#include "ToolboxRepairCall.h"

#include "support/CommandOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_repair_call_test_b {

using toolbox_repair_call::RepairCallCase;
using toolbox_repair_call::RepairCallCompany;

const std::vector<RepairCallCase>& moreToolboxRepairCases()
{
    static const std::vector<RepairCallCase> cases{
        // Two employees' delta year-to-date SUTA are set back to zero, with every other one's.
        {"DeltaYearToDateSuta", "press BUTTON1\npress Close\n", {"1", "1"}, {"PREMP"}, "Process Complete", "",
         "update:PREMP:2"},
        // The open jobs' ledger codes without a cost line (2701's retention code, the library
        // steps' timesheet code, put in first) get one each; the two repair lists offered first are
        // declined and the job cost recalculation offered after is closed unrun.
        {"RecoveredBudgets", "press BUTTON9\npress Close\nwindow RecalcJobCost\npress CLOSE\n", {"2", "2", "1", "1"},
         {"JCCOST"}, "2 budgets have been recovered.", "0 budgets have been recovered.", "insert:JCCOST:2",
         testsupport::killedRunLogAndStation(), "toolbox-job-lines"},
        // A fully reconciled purchase order loses its open-order marks.
        {"ReconciledOrderMarks", "press BUTTON12\npress Close\n", {"1", "1"}, {"POMASTER"}, "Process Complete", "",
         "update:POMASTER:1"},
        // The stock row keyed in lower case gets its item id in upper case.
        {"LowerCaseStockRow", "press BUTTON15\npress Close\n", {"1", "1"}, {"INITEM"}, "Process Complete", "",
         "update:INITEM:1"},
        // The phase that lost its sort number is numbered again with the others.
        {"PhaseSortNumbers", "press BUTTON16\npress Close\n", {"1", "1"}, {"JCPHASE"}, "Process Complete", "",
         "update:JCPHASE:2"},
        // A change order's header gets the job of its line back.
        {"ChangeOrderJob", "press BUTTON17\npress Close\n", {"1", "1"}, {"JCCOH"}, "Process Complete", "",
         "update:JCCOH:1"},
        // A serialized purchase sold on a batch line since deleted is free again.
        {"PurchaseOfDeletedBatchLine", "press BUTTON21\npress Close\n", {"1", "1"}, {"INPURCH"}, "Process Complete",
         "", "update:INPURCH:1"},
        // The lower-case item id of a register sale's relief line is raised; no message.
        {"LowerCaseLedgerItem", "press BUTTON24\npress Close\n", {"1"}, {"GLTRANS"}, "", "", "update:GLTRANS:1"},
        // A sales order line without its extended quantity gets its quantity there.
        {"MissingExtendedQuantity", "press BUTTON26\npress Close\n", {"1", "1"}, {"ORDETAIL"}, "Process Complete",
         "", "update:ORDETAIL:1"},
        // The stored auto-fill values, kept in the journal store, are removed.
        {"AutoFillValues", "press BUTTON33\npress Close\n", {"1", "1"}, {"EASYAUTOENTRY"},
         "The values have been removed.", "The values have been removed.", "delete:EASYAUTOENTRY:2", {{}, {"NETUSER"}}},
        // The two beginning balances left by the conversion are set to zero.
        {"BeginningBalances", "press BUTTON34\npress Close\n", {"1", "1"}, {"GLMASTER"},
         "All Beginning Balance fields have been set to zero.", "All Beginning Balance fields have been set to zero.",
         "update:GLMASTER:2"},
        // A note filed under the excavator's id gets the unit as its owner.
        {"EquipmentNote", "press BUTTON38\npress Close\n", {"1", "1"}, {"NOTES"},
         "The program repaired 1 note records.", "The program repaired 0 note records.", "update:NOTES:1"},
        // The overtime line of a detailed timesheet posting gets its overtime hours and amount.
        {"OvertimeFigures", "press BUTTON40\npress Close\n", {"1", "1"}, {"GLTRANS"},
         "The program found and corrected 1 transactions", "The program did not find any transactions which",
         "update:GLTRANS:1", testsupport::killedRunLogAndStation(), "toolbox-job-lines"},
        // The job-closing line with the job and the cost code "0000000000" loses its job fields.
        {"JobClosingLine", "press BUTTON43\npress Close\n", {"1", "1"}, {"GLTRANS"},
         "The program repaired 1 Job Closing Postings.", "The program repaired 0 Job Closing Postings.",
         "update:GLTRANS:1", testsupport::killedRunLogAndStation(), "toolbox-job-lines"},
        // The overtime and premium-time hours of the timesheet lines match their quantities; no
        // message.
        {"DailyReportOvertime", "press BUTTON45\npress Close\n", {"1"}, {"GLTRANS"}, "", "", "update:GLTRANS:2", testsupport::killedRunLogAndStation(), "toolbox-job-lines"},
        // An imported invoice moves from the duplicate customer to the customer the settings file
        // pairs it with.
        {"ImportedCustomerIds", "press BUTTON47\npress Close\n", {"1", "1"}, {"ARINV"},
         "This will correct Customer ID numbers on invoices imported previously.", "", "update:ARINV:1"},
        // Every job's creation date falls in the year its id begins with, and the year is noted.
        {"JobCreationYear", "press BUTTON48\npress Close\n", {"1", "1"}, {"JCHEADER"}, "Process Complete", "",
         "update:JCHEADER:2"},
        // A register sale's relief, written as an AR line, becomes the sale's cash-sale line.
        {"RegisterSaleRelief", "press BUTTON49\npress Close\n", {"1", "1"}, {"INTKDET"},
         "The program has found and fixed 1", "The program has found and fixed 0", "update:INTKDET:1"},
    };
    return cases;
}

class SupportToolboxRepairCallTestB : public ::testing::TestWithParam<RepairCallCase> {
protected:
    RepairCallCompany demo;
};

TEST_P(SupportToolboxRepairCallTestB, TheRepairFixesTheDemonstrationCaseAndASecondRunFindsNone)
{
    demo.expectCaseFixedOnceAndForAll(GetParam());
}

TEST_P(SupportToolboxRepairCallTestB, KilledInsideTheRepairLeavesTheCompanyAsItWas)
{
    demo.expectKillLeavesCompanyAsItWas(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SupportToolboxRepairCallTestB, ::testing::ValuesIn(moreToolboxRepairCases()),
                         [](const ::testing::TestParamInfo<RepairCallCase>& button) {
                             return std::string(button.param.name);
                         });

// The ledger's job-cost repair list (button 5, its first offer taken, the second declined): the
// demonstration's job lines whose job fields disagree with their codes (the billing lines 9, 409
// and 410 written without "Job" as what they are charged to, and without the cost code or the
// combined code their codes hold) are printed as they were and mended; a second run prints nothing
// and says there is no problem.
class SupportToolboxLedgerRepairListCallTest : public ::testing::Test {
protected:
    std::vector<std::string> ledgerListCall(const std::vector<std::string>& answers) const
    {
        RepairCallCase item{"LedgerRepairList", "press BUTTON5\npress Close\n", answers, {}, "", "", ""};
        return demo.repairCall(item, "ledger.txt");
    }
    std::filesystem::path listPdf() const
    {
        return demo.company.dataFolder() / "PDF" / "GL Job Cost Repair List.pdf";
    }

    RepairCallCompany demo;
};

TEST_F(SupportToolboxLedgerRepairListCallTest, TheListPrintsAndMendsTheDemonstrationLinesAndASecondRunFindsNone)
{
    const testsupport::Dump before = demo.dump("before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = demo.run(ledgerListCall({"1", "2"}));
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    ASSERT_TRUE(std::filesystem::exists(listPdf())) << first.output;
    int status = -1;
    testsupport::commandOutput("qpdf --check '" + listPdf().string() + "' >/dev/null 2>&1", status);
    EXPECT_EQ(status, 0) << "qpdf --check " << listPdf();
    const std::string text =
        testsupport::commandOutput("pdftotext -layout '" + listPdf().string() + "' - 2>/dev/null", status);
    EXPECT_NE(text.find("General Ledger Job Cost Repair List"), std::string::npos) << text;
    EXPECT_NE(text.find("Billings to date - Oakwood Library Parking Lot"), std::string::npos) << text;
    EXPECT_NE(text.find("Retention held - billing 1001"), std::string::npos) << text;
    for (const char* record : {" 9\n", " 409\n", " 410\n"})
        EXPECT_NE(text.find(record), std::string::npos) << record << "\n" << text;

    const testsupport::Dump after = demo.dump("after");
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.size(), 1u) << testsupport::differencesText(changed);
    EXPECT_EQ(changed.count("GLTRANS"), 1u) << testsupport::differencesText(changed);
    demo.expectIntegrityTestFindsNothing();

    std::filesystem::remove(listPdf());
    const testsupport::ProgramRun second = demo.run(ledgerListCall({"1", "1", "2"}));
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    EXPECT_NE(second.output.find("There is no problem with the GLTrans Jobs and Cost Codes."), std::string::npos)
        << second.output;
    EXPECT_FALSE(std::filesystem::exists(listPdf())) << second.output;
    const testsupport::Dump again = demo.dump("again");
    const std::map<std::string, std::string> unchanged =
        testsupport::differences(after.rows, again.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(unchanged.empty()) << testsupport::differencesText(unchanged);
}

TEST_F(SupportToolboxLedgerRepairListCallTest, KilledInsideTheListLeavesTheCompanyAsItWas)
{
    RepairCallCase item{"LedgerRepairList", "press BUTTON5\npress Close\n", {"1", "2"}, {}, "", "",
                        "update:GLTRANS:2"};
    demo.expectKillLeavesCompanyAsItWas(item);
}

} // namespace support_toolbox_repair_call_test_b
} // namespace corlane::host
