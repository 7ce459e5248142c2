// The AR invoice, receipt and customer viewers run by name on the demonstration company's
// receivables, worked by window scripts with pictures: the amounts they show, a corrected
// description that Close stores, the reprints of a past-due invoice and of a draw request, a
// card-fee receipt and a miscellaneous one.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include "cordata/tables/ARINV.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace receivables_viewer_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class ReceivablesViewerCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> view(const char* procedure, const std::string& row, const std::string& stem,
                                     const std::string& script, const QStringList& more = {})
    {
        const fs::path file = company.dataFolder() / (stem + ".txt");
        std::ofstream(file) << script;
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call", procedure, "--row",
                                               QString::fromStdString(row), "--set", "GLOBALREQUEST=2", "--set",
                                               "GLO:RECORDCOUNTS=1", "--window-script",
                                               QString::fromStdString(file.string())} +
                                   more);
    }
    std::string shot(const std::string& stem) const { return (company.dataFolder() / (stem + ".png")).string(); }

    data::ARINV::Record invoice(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = company.program.session().access<data::ARINV>();
        EXPECT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
        return invoices.rec();
    }

    HostTestProgram company;
};

TEST_F(ReceivablesViewerCallTest, AProgressBillingShowsItsAmountsAndCloseStoresTheCorrectedDescription)
{
    const auto [status, output] = view("OVViewARInv", "ARINV:31", "billing",
                                       "expect LOC:TAX:3 75.00\n"
                                       "expect NETAMOUNT:2 975.00\n"
                                       "expect AMOUNTRECONCILED:2 400.00\n"
                                       "expect OPENAMOUNT:2 575.00\n"
                                       "expect OPENRETENTION 50.00\n"
                                       "shot " + shot("ar-invoice-billing") + "\n"
                                       "tab Receipts\n"
                                       "shot " + shot("ar-invoice-receipts") + "\n"
                                       "set ARI:DESCRIPTION Clinic parking lot - billing 1\n"
                                       "press OK\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewARInv \"Viewing an Accounts Receivable Invoice\""), std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(shot("ar-invoice-billing")));
    EXPECT_TRUE(fs::exists(shot("ar-invoice-receipts")));
    const data::ARINV::Record stored = invoice(31);
    EXPECT_EQ(stored.Description.str(), "Clinic parking lot - billing 1");
    EXPECT_EQ(stored.InvoiceNo.str(), "2102");
}

TEST_F(ReceivablesViewerCallTest, APastDueInvoiceIsReprintedWithItsStampAndTheDrawRequestAgain)
{
    const auto [status, output] = view("OVViewARInv", "ARINV:33", "pastdue",
                                       "expect OPENAMOUNT 1,800.00\n"
                                       "shot " + shot("ar-invoice-pastdue") + "\n"
                                       "press PRINTINVOICEBUTTON\n"
                                       "close\n",
                                       {"--answer", "1", "--answer", "1"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("This invoice is 75 days past due."), std::string::npos) << output;
    EXPECT_NE(output.find("ARINVOICESERVER prints invoice 33.10"), std::string::npos) << output;
    const auto [drawStatus, drawOutput] = view("OVViewARInv", "ARINV:38", "draw",
                                               "shot " + shot("ar-invoice-draw") + "\n"
                                               "press REPRINTDRAWBUTTON\n"
                                               "close\n",
                                               {"--answer", "1"});
    EXPECT_EQ(drawStatus, 0) << drawOutput;
    EXPECT_NE(drawOutput.find("PRINTPRIORDRAW prints draw request 30"), std::string::npos) << drawOutput;
    const auto [voidStatus, voidOutput] = view("OVViewARInv", "ARINV:35", "voided",
                                               "expect VOIDMESSAGE Invoice was Voided. Reason: Billed twice\n"
                                               "shot " + shot("ar-invoice-voided") + "\n"
                                               "close\n");
    EXPECT_EQ(voidStatus, 0) << voidOutput;
    EXPECT_TRUE(fs::exists(shot("ar-invoice-voided")));
}

TEST_F(ReceivablesViewerCallTest, TheReceiptsShowTheirCardFeeAndWhatAMiscellaneousOneWasChargedTo)
{
    const auto [status, output] = view("OVViewARRcpt", "ARRCPT:32", "cardfee",
                                       "expect CREDITCARDNET 1,000.00\n"
                                       "expect AMOUNTRECONCILED 500.00\n"
                                       "expect OPENAMOUNT 500.00\n"
                                       "shot " + shot("ar-receipt-cardfee") + "\n"
                                       "press CANCEL\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewARRcpt \"Viewing a Receipt\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot("ar-receipt-cardfee")));
    const auto [miscStatus, miscOutput] =
        view("OVViewARRcpt", "ARRCPT:33", "misc",
             "expect MISCRECEIPTPROMPT Miscellaneous Receipt Charged to GL Account 4900.\n"
             "shot " + shot("ar-receipt-misc") + "\n"
             "press CANCEL\n");
    EXPECT_EQ(miscStatus, 0) << miscOutput;
    EXPECT_TRUE(fs::exists(shot("ar-receipt-misc")));
    const auto [twoStatus, twoOutput] = view("OVViewARRcpt", "ARRCPT:30", "two",
                                             "expect AMOUNTRECONCILED 900.00\n"
                                             "shot " + shot("ar-receipt-two-invoices") + "\n"
                                             "press CANCEL\n");
    EXPECT_EQ(twoStatus, 0) << twoOutput;
}

TEST_F(ReceivablesViewerCallTest, TheCustomerViewerOfADemonstrationCustomer)
{
    const auto [status, output] = view("OVViewARCust", "ARCUST:31", "customer",
                                       "expect LOC:RECORDCOUNTDISPLAY 5 Records\n"
                                       "shot " + shot("ar-customer") + "\n"
                                       "press OK\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot("ar-customer")));
}

} // namespace receivables_viewer_call_test
} // namespace corlane::host
