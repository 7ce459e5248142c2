// Button 50: invoices and receipts without their control account take the vendor's or
// customer's, else the company's; a failed write is shown and not counted as fixed.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/InvoiceAccountRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace invoice_account_repair_test {

// Runs the control account repair over payable invoices, receivable invoices and receipts, and
// reads each account back to see where it came from. The company defaults stored here, 2000, 2010
// and 1100, differ from the vendor accounts 2001 and 2011 and the customer account 1150, so a
// wrong source shows up as a wrong number. These defaults have to be in place before the run, as
// do the queued answers to its messages. One test covers the choice of account and a second run,
// the other a write that fails.
void addControlAccounts(RecalculationCompany& company)
{
    company.add<data::SYSTEMS>([](data::SYSTEMS::Record& systems) {
        systems.AccountsPayable = "2000";
        systems.SubcontractsPayable = "2010";
        systems.AccountsReceivableTrade = "1100";
    });
}

// One payable invoice with both of its accounts before and after the run. Type T is filled in
// APAccount and type S in SPAccount; checking both columns also shows that the account of the
// other kind stays blank.
struct PayableCase {
    const char* what;
    std::uint32_t id;
    std::uint32_t vendor;
    const char* type;
    const char* apBefore;
    const char* spBefore;
    const char* apAfter;
    const char* spAfter;
};

TEST(InvoiceAccountRepairTest, InvoicesAndReceiptsWithoutAControlAccountTakeTheirDefault)
{
    RecalculationCompany company;
    addControlAccounts(company);
    company.addVendor(7, "Full");
    company.addVendor(8, "No payable account");
    for (const std::int32_t id : {7, 8}) {
        // The reference is to the record that the table's update call below writes, so the fields
        // have to be changed between the lookup and that call.
        data::APVENDOR::Record& vendor =
            company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, id);
        vendor.APAccount = id == 7 ? "2001" : "";
        vendor.SPAccount = "2011";
        // A failed setup write ends the test here, since the vendor accounts expected further down
        // would then be meaningless.
        ASSERT_EQ(company.session().access<data::APVENDOR>().update(), 0);
    }
    // Vendor 8 has only a subcontract account, so its trade invoice falls through to the company's
    // 2000, while its subcontract invoice gets 2011. Vendor 99 has no row at all and leads
    // straight to the company's 2010. Type R gets neither account, and accounts already filled in
    // are kept although they differ from the vendor's.
    const std::vector<PayableCase> payables{
        {"trade from its vendor", 1, 7, "T", "", "", "2001", ""},
        {"subcontract from its vendor", 2, 8, "S", "", "", "", "2011"},
        {"trade, vendor without account", 3, 8, "T", "", "", "2000", ""},
        {"vendor gone", 4, 99, "S", "", "", "", "2010"},
        {"trade with its account", 5, 7, "T", "2222", "", "2222", ""},
        {"subcontract with its account", 6, 7, "S", "", "2333", "", "2333"},
        {"other type", 9, 7, "R", "", "", "", ""},
    };
    for (const PayableCase& item : payables)
        company.addInvoice(item.id, item.vendor, [&](data::APINV::Record& invoice) {
            invoice.Type = item.type;
            invoice.APAccount = item.apBefore;
            invoice.SPAccount = item.spBefore;
        });
    company.add<data::ARCUST>([](data::ARCUST::Record& customer) {
        customer.CUSTOMERID = 3;
        customer.ARAccount = "1150";
    });
    // Invoice 1 takes 1150 from customer 3, invoice 2 falls back to the company's 1100, and
    // invoice 3 keeps its own 1190.
    for (const std::uint32_t id : {1u, 2u, 3u})
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = id;
            invoice.CustomerID = id == 2 ? 44 : 3; // customer 44 does not exist
            invoice.ARAccount = id == 3 ? "1190" : "";
        });
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 80;
        receipt.CUSTOMERID = 3;
    });
    // The 7 is made up of four payable invoices (ids 1 to 4), two receivable invoices (ids 1 and
    // 2) and the one receipt. The second run has to report 0, which shows that filled accounts are
    // not counted again and that the type R invoice is not counted either.
    company.messages()
        .expect("missing the APAccount or ARAccount", "Yes")
        .expect("The program has found and fixed 7|Invoice and Receipt records.", "OK")
        .expect("missing the APAccount or ARAccount", "Yes")
        .expect("The program has found and fixed 0|Invoice and Receipt records.", "OK");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(runRepair(company.session(), invoiceAccountsRepair(), nullptr), RepairOutcome::Completed);
    for (const PayableCase& item : payables) {
        const data::APINV::Record& invoice =
            company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, item.id);
        EXPECT_EQ(invoice.APAccount.clip(), item.apAfter) << item.what;
        EXPECT_EQ(invoice.SPAccount.clip(), item.spAfter) << item.what;
    }
    auto receivable = [&](std::uint32_t id) {
        return std::string(
            company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, id).ARAccount.clip());
    };
    EXPECT_EQ(receivable(1), "1150");
    EXPECT_EQ(receivable(2), "1100");
    EXPECT_EQ(receivable(3), "1190");
    EXPECT_EQ(company.row<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber, 80)
                  .ARAccount.clip(),
              "1150");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(InvoiceAccountRepairTest, AFailedInvoiceWriteIsShownAndLeftOutOfTheCount)
{
    RecalculationCompany company;
    addControlAccounts(company);
    // Vendor 99 is never added, so both invoices depend on the company's payable account 2000.
    for (const std::uint32_t id : {1u, 2u})
        company.addInvoice(id, 99, [](data::APINV::Record& invoice) { invoice.Type = "T"; });
    // The order matters: the failed save is shown first, then the number of records not saved,
    // then the count of those fixed. With two invoices and one failure, both numbers are 1.
    company.messages()
        .expect("missing the APAccount or ARAccount", "Yes")
        .expect(" Saving APInv", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("The program has found and fixed 1|Invoice and Receipt records.", "OK");
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "APINV", {}, 1});
    // A failed write does not stop the run or change its outcome: invoice 1 stays without an
    // account, and invoice 2 is still reached and filled.
    EXPECT_EQ(runRepair(company.session(), invoiceAccountsRepair(), nullptr), RepairOutcome::Completed);
    data::disarmFault();
    EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 1u).APAccount.clip(),
              "");
    EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u).APAccount.clip(),
              "2000");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace invoice_account_repair_test
} // namespace corlane::cormisc::testing
