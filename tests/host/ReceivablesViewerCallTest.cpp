// The AR invoice, receipt and customer viewers run by name on the demonstration company, worked
// by window scripts with pictures: the amounts of a trade invoice and of a progress billing, a
// corrected description that Close stores (and nothing else), an unapplied receipt, and the
// customer's open invoices.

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

// Runs the viewers through corlane on the demonstration company and judges each run by its exit
// status, its output and the pictures it leaves. A test hands view() a script, which goes into the
// company's data folder next to the pictures that shot() names. Most figures are checked by the
// expect lines inside the script, so the C++ side checks little more than that the run ended well
// and the pictures exist. Only the billing test reads the database itself, through invoice(),
// before and after the run. GoogleTest builds a new fixture for each test, so a changed
// description never reaches another test.
class ReceivablesViewerCallTest : public ::testing::Test {
protected:
    // The row is given as table and number, such as ARINV:1. The stem names the script file, so a
    // second call with the same stem in one test would overwrite the first script. The pair holds
    // the exit status and then the output.
    std::pair<int, std::string> view(const char* procedure, const std::string& row, const std::string& stem,
                                     const std::string& script)
    {
        const fs::path file = company.dataFolder() / (stem + ".txt");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before corlane reads it.
        std::ofstream(file) << script;
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call", procedure, "--row",
                                               QString::fromStdString(row), "--set", "GLOBALREQUEST=2", "--set",
                                               "GLO:RECORDCOUNTS=1", "--window-script",
                                               QString::fromStdString(file.string())});
    }
    // The same path goes into the script and into the later existence check, so both have to come
    // from here. The .png ending keeps a picture apart from a script with the same stem.
    std::string shot(const std::string& stem) const { return (company.dataFolder() / (stem + ".png")).string(); }

    // Returns the record by value, so a caller can keep one reading and compare it with a later
    // one although both go through the same table buffer. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a failed fetch the buffer is still
    // returned.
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

// Nothing is reconciled yet, so the open amount equals the net: 18,000.00 less 0.00. The retention
// of 2,000.00 is shown in its own field and is not part of that open amount.
TEST_F(ReceivablesViewerCallTest, AProgressBillingShowsItsRetentionAndCloseStoresTheCorrectedDescriptionAlone)
{
    // Has to be read before the viewer runs, since it is the measure for the fields that must stay
    // as they were.
    const data::ARINV::Record before = invoice(1);
    // Both pictures are taken before the description is set, so they show the invoice as it was.
    // The set line has to come before OK, which ends the script.
    const auto [status, output] = view("OVViewARInv", "ARINV:1", "billing",
                                       "expect NETAMOUNT:2 18,000.00\n"
                                       "expect AMOUNTRECONCILED:2 0.00\n"
                                       "expect OPENAMOUNT:2 18,000.00\n"
                                       "expect OPENRETENTION 2,000.00\n"
                                       "expect JOBDESC \"(2701) Maple Street Medical Office\"\n"
                                       "expect ARC:EMAIL molsen@oakwoodlibrary.example\n"
                                       "expect ARI:SALESREP \"Hank Hale\"\n"
                                       "shot " + shot("ar-invoice-billing") + "\n"
                                       "tab Receipts\n"
                                       "shot " + shot("ar-invoice-receipts") + "\n"
                                       "set ARI:DESCRIPTION Maple Street Medical Office - December billing\n"
                                       "press OK\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewARInv \"Viewing an Accounts Receivable Invoice\""), std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(shot("ar-invoice-billing")));
    EXPECT_TRUE(fs::exists(shot("ar-invoice-receipts")));
    // Fetched anew, because the change was made by the corlane run and not through this session's
    // record.
    const data::ARINV::Record stored = invoice(1);
    EXPECT_EQ(stored.Description.str(), "Maple Street Medical Office - December billing");
    // Number, reconciled amount and due date stand for the rest of the row; other fields are not
    // compared.
    EXPECT_EQ(stored.InvoiceNo.str(), before.InvoiceNo.str());
    EXPECT_EQ(stored.AmountReconciled, before.AmountReconciled);
    EXPECT_EQ(stored.DueDate, before.DueDate);
}

// The parts add up to the net: 975.00 + 63.75 + 45.00 = 1,083.75, and the whole of it is still
// open. The two spaces before the ZIP code belong to the expected text.
TEST_F(ReceivablesViewerCallTest, ATradeInvoiceAddsUpItsSubtotalTaxAndFreight)
{
    const auto [status, output] = view("OVViewARInv", "ARINV:2", "trade",
                                       "expect NETAMOUNT 1,083.75\n"
                                       "expect OPENAMOUNT 1,083.75\n"
                                       "expect LOC:SUBTOTAL 975.00\n"
                                       "expect LOC:TAX 63.75\n"
                                       "expect ARI:FREIGHT 45.00\n"
                                       "expect SHIPTONAME \"Quarry Hill Clubhouse\"\n"
                                       "expect SHIPTOCITYSTZIP \"Springfield, IL  62711\"\n"
                                       "shot " + shot("ar-invoice-trade") + "\n"
                                       "close\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot("ar-invoice-trade")));
}

TEST_F(ReceivablesViewerCallTest, TheCommissionsTabListsTheCommissionOfTheBilling)
{
    // The script has no expect line: the run must end with status 0, and the list itself is kept
    // in the picture.
    const auto [status, output] = view("OVViewARInv", "ARINV:4", "commission",
                                       "tab Commissions\n"
                                       "shot " + shot("ar-invoice-commissions") + "\n"
                                       "close\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot("ar-invoice-commissions")));
}

// With 0.00 reconciled, the open amount is the full 250.00. The script leaves by CANCEL, having
// set nothing.
TEST_F(ReceivablesViewerCallTest, AnUnappliedReceiptIsOpenInFull)
{
    const auto [status, output] = view("OVViewARRcpt", "ARRCPT:1", "receipt",
                                       "expect AMOUNTRECONCILED 0.00\n"
                                       "expect OPENAMOUNT 250.00\n"
                                       "expect LOC:CUSTOMERNAME \"Oakwood Public Library District\"\n"
                                       "shot " + shot("ar-receipt") + "\n"
                                       "press CANCEL\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewARRcpt \"Viewing a Receipt\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot("ar-receipt")));
}

// The expected count rests on the demonstration data, so another open invoice for this customer
// would change it.
TEST_F(ReceivablesViewerCallTest, TheCustomerViewerListsTheOpenInvoices)
{
    // The December billing 1001, not yet paid, and the billing 1004.
    const auto [status, output] = view("OVViewARCust", "ARCUST:1", "customer",
                                       "expect LOC:RECORDCOUNTDISPLAY \"2 Records\"\n"
                                       "shot " + shot("ar-customer") + "\n"
                                       "press OK\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(fs::exists(shot("ar-customer")));
}

// Does not use view(), because the call starts from a list narrowed by JOBFIELD and not from a
// single row.
TEST_F(ReceivablesViewerCallTest, AJobsInvoiceListOpensTheInvoiceViewer)
{
    const fs::path file = company.dataFolder() / "job.txt";
    // The lines above "window OVViewARInv" work the list, and those below it work the viewer that
    // CHANGE:2 opens on the selected row.
    std::ofstream(file) << "shot " + shot("ar-job-invoices") + "\n"
                           "select BROWSE:1 1\n"
                           "press CHANGE:2\n"
                           "press CLOSE\n"
                           "window OVViewARInv\n"
                           "expect ARI:INVOICENO 1001\n"
                           "shot " + shot("ar-job-invoice") + "\n"
                           "close\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVBrowseARInv",
         "--set", "JOBFIELD=2701", "--window-script", QString::fromStdString(file.string())});
    EXPECT_EQ(status, 0) << output;
    // The call names only the list, so this title shows that the viewer was opened from it.
    EXPECT_NE(output.find("Window: OVViewARInv"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot("ar-job-invoices")));
    EXPECT_TRUE(fs::exists(shot("ar-job-invoice")));
}

} // namespace receivables_viewer_call_test
} // namespace corlane::host
