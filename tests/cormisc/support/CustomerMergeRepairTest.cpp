// Button 47: customer ids of AR invoices, their receipt links and receipts translated by the pairs
// of the company's settings file, the section chosen by the record's own id.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/support/CustomerMergeRepair.h"
#include "cormisc/support/RepairRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace corlane::cormisc::testing {
namespace customer_merge_repair_test {

// The company's data folder in a folder of the test's own.
void placeDataFolder(RecalculationCompany& company, const testsupport::TempFolder& folder)
{
    // Both customerIdMergeFile and runRepair are called on the session after this, so the path has
    // to be in place first; each test keeps its TempFolder in a local that outlives the calls.
    company.session().globals().DATAPATH = folder.path().string();
}

// Wrong id 500 becomes 501 in the first section and 502 in the second.
void writePairs(const std::filesystem::path& file)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the repair opens it. The pair 502=503 stands in the second section alone, so a
    // record of that section changes again on a second run while one of the first does not.
    std::ofstream(file) << "[First]\n500=501\n; a comment\n[Second]\n500=502\n502=503\n";
}

TEST(CustomerMergeRepairTest, TheSectionIsChosenByTheRecordsOwnId)
{
    // The same wrong id 500 has a different target in each section, so the result tells which
    // section was used.
    CustomerIdPairs pairs;
    pairs.first = {{500, 501}};
    pairs.second = {{500, 502}};
    struct RemapCase {
        std::int64_t record;
        std::int64_t first;
        std::int64_t second;
        std::int64_t expected;
    };
    // Both bounds are inclusive. With bounds 243 and 395, record 243 takes the first section
    // (501), 244 and 395 take the second (502), and 396 lies past both and keeps 500. The rows
    // with 96 and 169 show that the bounds come from the arguments and are not fixed in the
    // function.
    const std::vector<RemapCase> cases{
        {243, 243, 395, 501}, {244, 243, 395, 502}, {395, 243, 395, 502}, {396, 243, 395, 500},
        {96, 96, 169, 501},   {97, 96, 169, 502},   {170, 96, 169, 500},
    };
    for (const RemapCase& item : cases)
        EXPECT_EQ(RemapCustomerID(pairs, item.record, item.first, item.second, 500), item.expected) << item.record;
    // Record 10 falls in the first section, but 77 has no pair there, so the id comes back
    // unchanged.
    EXPECT_EQ(RemapCustomerID(pairs, 10, 243, 395, 77), 77);
}

TEST(CustomerMergeRepairTest, InvoicesTheirLinksAndReceiptsTakeTheRightCustomer)
{
    RecalculationCompany company;
    const testsupport::TempFolder folder;
    placeDataFolder(company, folder);
    writePairs(customerIdMergeFile(company.session()));
    // 243 and 244 stand on either side of the first bound and 396 lies past the second. Invoice 10
    // is in the first range but has customer 77, for which there is no pair, so it must come
    // through untouched.
    for (const std::uint32_t id : {243u, 244u, 396u, 10u})
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = id;
            invoice.CustomerID = id == 10 ? 77 : 500;
        });
    // The two numbers of the link would give different answers: invoice 244 selects the second
    // section and yields 502, while 170 taken as a receipt number lies past the last receipt bound
    // and would leave 500.
    company.add<data::ARINVREC>([](data::ARINVREC::Record& link) {
        link.InvoiceID = 244;
        link.ReceiptNumber = 170;
        link.CustomerID = 500;
    });
    // Receipts have bounds of their own: 96 is the last number of the first section, 97 is in the
    // second and 170 is past both. Under the invoice bounds all three would have become 501.
    for (const std::int32_t number : {96, 97, 170})
        company.add<data::ARRCPT>([&](data::ARRCPT::Record& receipt) {
            receipt.ReceiptNumber = number;
            receipt.CUSTOMERID = 500;
        });
    // Each entry pairs a piece of the message text with the button to answer; the second run below
    // uses a shorter piece of the same question.
    company.messages()
        .expect("This will correct Customer ID numbers on invoices imported previously.", "OK")
        .expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), customerMergeRepair(), nullptr, &tally), RepairOutcome::Completed);
    // The row is looked up by its key at every call, so the same lambda shows the stored value
    // after the first run and again after the second.
    auto invoiceCustomer = [&](std::uint32_t id) {
        return company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, id).CustomerID;
    };
    EXPECT_EQ(invoiceCustomer(243), 501u);
    EXPECT_EQ(invoiceCustomer(244), 502u);
    EXPECT_EQ(invoiceCustomer(396), 500u);
    EXPECT_EQ(invoiceCustomer(10), 77u);
    data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
    links.clear();
    links.rec().InvoiceID = 244;
    // The prefix length 1 limits the scan to the first key field, so InvoiceID has to be filled in
    // the record before this call.
    ASSERT_EQ(links.setPrefix(data::ARINVREC::KeyInvoiceID, 1), 0);
    ASSERT_EQ(links.next(), 0);
    EXPECT_EQ(links.rec().CustomerID, 502); // the invoice's, not the receipt's number
    auto receiptCustomer = [&](std::int32_t number) {
        return company.row<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber, number)
            .CUSTOMERID;
    };
    EXPECT_EQ(receiptCustomer(96), 501);
    EXPECT_EQ(receiptCustomer(97), 502);
    EXPECT_EQ(receiptCustomer(170), 500);
    // Two invoices (243, 244) and two receipts (96, 97) make 4. The link was changed as well but
    // goes with its invoice and is not counted by itself.
    EXPECT_EQ(tally.fixed, 4);
    // A second run translates again: 502 is a wrong id of the second section too.
    company.messages().expect("This will correct Customer ID", "OK").expect("Process Complete", "OK");
    // Invoice 244 goes from 502 to 503 through the second section. Invoice 243 holds 501, which
    // has no pair in the first section, so it stays.
    EXPECT_EQ(runRepair(company.session(), customerMergeRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(invoiceCustomer(244), 503u);
    EXPECT_EQ(invoiceCustomer(243), 501u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(CustomerMergeRepairTest, AnInvoiceWhoseReceiptLinkCannotBeSavedKeepsItsCustomerWithAllItsLinks)
{
    RecalculationCompany company;
    const testsupport::TempFolder folder;
    placeDataFolder(company, folder);
    writePairs(customerIdMergeFile(company.session()));
    for (const std::uint32_t id : {243u, 244u})
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = id;
            invoice.CustomerID = 500;
        });
    // Invoice 244 has two links; the second one's write fails.
    for (const std::uint32_t receipt : {170u, 171u})
        company.add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
            link.InvoiceID = 244;
            link.ReceiptNumber = receipt;
            link.CustomerID = 500;
        });
    // The failed link is reported first, then the total. It says 1 record although invoice 244 has
    // two links, because an invoice and its links are saved or given up as one.
    company.messages()
        .expect("This will correct Customer ID numbers on invoices imported previously.", "OK")
        .expect(" Saving ARInvRec", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    // The final 2 picks the second update of ARINVREC. By then the first link has been written, so
    // the test also covers undoing a write that had succeeded.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "ARINVREC", {}, 2});
    EXPECT_EQ(runRepair(company.session(), customerMergeRepair(), nullptr), RepairOutcome::Completed);
    // The fault is not tied to this company object, so it is disarmed before the checks and before
    // another test runs.
    data::disarmFault();
    // Invoice 243 is kept at its new customer: a failure at one invoice does not undo the others.
    EXPECT_EQ(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, 243u).CustomerID,
              501u);
    EXPECT_EQ(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, 244u).CustomerID,
              500u);
    data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
    links.clear();
    links.rec().InvoiceID = 244;
    ASSERT_EQ(links.setPrefix(data::ARINVREC::KeyInvoiceID, 1), 0);
    std::vector<std::int32_t> customers;
    while (links.next() == 0)
        customers.push_back(links.rec().CustomerID);
    // Had the first link kept its write, this would read 502, 500.
    EXPECT_EQ(customers, (std::vector<std::int32_t>{500, 500}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(CustomerMergeRepairTest, WithoutPairsTheRepairSaysSoAndChangesNothing)
{
    RecalculationCompany company;
    const testsupport::TempFolder folder;
    placeDataFolder(company, folder);
    company.add<data::ARINV>([](data::ARINV::Record& invoice) {
        invoice.InvoiceID = 1;
        invoice.CustomerID = 500;
    });
    // No pairs file was written to the folder. This is the sole message expected, so the repair
    // must decline before it asks its usual question.
    company.messages().expect("No customer id pairs are set up in CustomerIdMerge.ini.", "OK");
    EXPECT_EQ(runRepair(company.session(), customerMergeRepair(), nullptr), RepairOutcome::Declined);
    EXPECT_EQ(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, 1u).CustomerID,
              500u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace customer_merge_repair_test
} // namespace corlane::cormisc::testing
