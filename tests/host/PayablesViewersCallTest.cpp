// The subcontract window and the payables viewers run by name on the demonstration company, each
// worked by a script with a picture: the framing subcontract of Maple Street with its
// subcontractor and the job's change orders, its invoice with the subcontract's figures, the
// subcontractor's open invoices sent on, and the rebar order of Sangamon Steel.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace corlane::host {
namespace payables_viewers_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class PayablesViewersCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments, const std::string& script)
    {
        const fs::path file = company.dataFolder() / "viewer.txt";
        std::ofstream(file) << script;
        QStringList all{"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call"};
        all << arguments << "--window-script" << QString::fromStdString(file.string());
        const auto [status, output] = testing::runCorlane(all);
        return {status, output};
    }

    HostTestProgram company;
};

TEST_F(PayablesViewersCallTest, TheFramingSubcontractShowsItsSubcontractorAndTheJobsChangeOrders)
{
    const fs::path shot = company.dataFolder() / "subcontract.png";
    const auto [status, output] = call({"ViewSubcontract", "--set", "JOBFIELD=2701", "--set",
                                        "CODETYPEGROUPFIELD=06-100S"},
                                       "expect APV:VendorName \"Lincoln Framing Contractors\"\n"
                                       "expect JCC:ContractNumber SC-2701-06\n"
                                       "expect JCC:RETENTIONPERCENT 10.0%\n"
                                       "shot " + shot.string() + "\n"
                                       "press Close\n");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: ViewSubcontract \"Subcontract Information\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
}

TEST_F(PayablesViewersCallTest, TheRebarOrderShowsItsVendorAndLines)
{
    const fs::path shot = company.dataFolder() / "po.png";
    const auto [status, output] = call({"OVViewPO", "--row", "POMASTER:1", "--set", "GLOBALREQUEST=2"},
                                       "expect POM:PONUMBER 1027-001\n"
                                       "expect APV:VENDORNAME \"Sangamon Steel and Supply\"\n"
                                       "shot " + shot.string() + "\n"
                                       "press OK\n");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewPO \"Viewing a Purchase Order\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
}

// The hauling invoice's notes on the fresh demonstration company: listed on the Notes tab, all
// tagged, one highlighted.
TEST_F(PayablesViewersCallTest, TheHaulingInvoicesNotesAreListedAndTagged)
{
    const fs::path shot = company.dataFolder() / "ap-invoice-notes.png";
    const auto [status, output] = call({"OVViewAPInv", "--row", "APINV:1", "--set", "GLOBALREQUEST=2"},
                                       "tab Notes\n"
                                       "press DASTAGALL\n"
                                       "select NOTELIST 2\n"
                                       "shot " + shot.string() + "\n"
                                       "press OK\n");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewAPInv"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
}

// The framing subcontractor's open invoices on the fresh demonstration company go through the
// send-to window into a file of "AP Invoices".
TEST_F(PayablesViewersCallTest, TheFramingSubcontractorsOpenInvoicesAreSentOn)
{
    const fs::path shot = company.dataFolder() / "vendor.png";
    const fs::path appData = company.dataFolder() / "appdata";
    const auto [status, output] = call({"OVViewAPVendor", "--row", "APVENDOR:60", "--set", "GLOBALREQUEST=2", "--set",
                                        QString::fromStdString("APPDATAFOLDER=" + appData.string())},
                                       "shot " + shot.string() + "\n"
                                       "press SENDTO\n"
                                       "press OK\n"
                                       "window SendTo_Window\n"
                                       "expect LISTTITLE \"Open Invoices for Vendor (60) Lincoln Framing Contractors\"\n"
                                       "press OK\n");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: SendTo_Window"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
    std::ifstream sent(appData / "Darnmoor" / "AP Invoices" / "Open Invoices for Vendor (60) Lincoln Framing Contractors.csv");
    std::string all((std::istreambuf_iterator<char>(sent)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("LFC-2027-0,"), std::string::npos) << all; // the invoice number's ten characters
    EXPECT_NE(all.find("18,500.00"), std::string::npos) << all;
}

// The demonstration's framing subcontract invoice shows its job line and the subcontract.
TEST_F(PayablesViewersCallTest, TheFramingSubcontractInvoiceShowsItsJobLineAndSubcontract)
{
    const fs::path shot = company.dataFolder() / "subcontract-invoice.png";
    const auto [status, output] = call({"OVViewAPInv", "--row", "APINV:909", "--set", "GLOBALREQUEST=6"},
                                       "expect API:COSTCODE 06-100S\n"
                                       "expect LOC:SUBRETENTION 1,850.00\n"
                                       "shot " + shot.string() + "\n"
                                       "press OK\n");
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot)) << output;
}

} // namespace payables_viewers_call_test
} // namespace corlane::host
