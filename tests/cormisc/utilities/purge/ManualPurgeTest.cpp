// The removal of chosen invoices and receipts by hand. Receivables: an invoice goes with its lines, notes, attachments and
// receipt links, a receipt with its attachments and links; the other side of a link stays, and so
// do the attachments of another kind with the same number; a failure undoes the whole removal.
// Payables: an invoice goes with its lines, their payments, its payments, the receipts whose
// order line is gone, its notes and attachments; no journal line is touched.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/ManualPurge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace manual_purge_receivables_test {

// Two invoices and two receipts, laid out so that a removal has something to take and something to
// spare. left() turns the receivables rows into short texts, so a test compares all that remains
// in one assertion.
class ManualReceivablesCompany : public PurgeCompany {
public:
    ManualReceivablesCompany()
    {
        for (std::uint32_t invoice : {201, 202}) {
            add<data::ARINV>([&](data::ARINV::Record& row) { row.InvoiceID = invoice; });
            add<data::ARDETAIL>([&](data::ARDETAIL::Record& row) { row.InvoiceID = invoice; });
            addNote("ARInv", std::to_string(invoice).c_str());
        }
        for (std::int32_t receipt : {501, 502})
            add<data::ARRCPT>([&](data::ARRCPT::Record& row) { row.ReceiptNumber = receipt; });
        // Both links share receipt 501, and 502 has none. Removing invoice 201 must take one link
        // and leave 202-501, while removing receipt 501 must take both.
        for (const auto& [invoice, receipt] : {std::pair<std::uint32_t, std::uint32_t>{201, 501},
                                               std::pair<std::uint32_t, std::uint32_t>{202, 501}})
            add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
                link.InvoiceID = invoice;
                link.ReceiptNumber = receipt;
            });
        // The number 201 is used under two types, although there is no receipt 201. A removal that
        // matched attachments by NumericID alone would take ARRcpt201 along with invoice 201.
        for (const auto& [type, owner] : {std::pair<const char*, std::int32_t>{"ARInv", 201},
                                          std::pair<const char*, std::int32_t>{"ARRcpt", 201},
                                          std::pair<const char*, std::int32_t>{"ARRcpt", 501}})
            add<data::IMAGES>([&](data::IMAGES::Record& image) {
                image.Type = type;
                image.NumericID = owner;
                image.Filename = std::string(type) + std::to_string(owner) + ".pdf";
            });
    }

    // "ARInv201" ... of every row of the receivables tables and their notes and attachments.
    std::vector<std::string> left()
    {
        // The texts come table by table in a fixed sequence and, within a table, in the order
        // tryNext gives the rows, so the expected lists must follow that order. They hold
        // identifying numbers, not amounts or other fields.
        std::vector<std::string> rows;
        auto& invoices = session().access<data::ARINV>();
        invoices.setStored();
        // tryNext returns 0 while it has loaded a row into rec(); another value ends the walk, so
        // an empty table adds nothing.
        while (invoices.tryNext() == 0)
            rows.push_back("invoice " + std::to_string(invoices.rec().InvoiceID));
        auto& lines = session().access<data::ARDETAIL>();
        lines.setStored();
        while (lines.tryNext() == 0)
            rows.push_back("line " + std::to_string(lines.rec().InvoiceID));
        auto& receipts = session().access<data::ARRCPT>();
        receipts.setStored();
        while (receipts.tryNext() == 0)
            rows.push_back("receipt " + std::to_string(receipts.rec().ReceiptNumber));
        auto& links = session().access<data::ARINVREC>();
        links.setStored();
        while (links.tryNext() == 0)
            rows.push_back("link " + std::to_string(links.rec().InvoiceID) + "-" + std::to_string(links.rec().ReceiptNumber));
        auto& notes = session().access<data::NOTES>();
        notes.setStored();
        while (notes.tryNext() == 0)
            if (notes.rec().Filename.clip() == "ARInv")
                rows.push_back("note " + std::string(notes.rec().EntityID.clip()));
        auto& images = session().access<data::IMAGES>();
        images.setStored();
        while (images.tryNext() == 0)
            if (images.rec().Type.clip().starts_with("AR"))
                rows.push_back("image " + std::string(images.rec().Type.clip()) + std::to_string(images.rec().NumericID));
        return rows;
    }
};

TEST(ManualPurgeTest, AnInvoiceOrAReceiptGoesWithWhatHangsOnItAndTheOtherSideStays)
{
    {
        ManualReceivablesCompany company;
        // Invoice 999 doesn't exist, and naming it beside 201 must neither fail the call nor stop
        // the removal of 201.
        EXPECT_EQ(deleteReceivableInvoices(company.session(), {201, 999}), ManualPurgeResult::Deleted);
        EXPECT_EQ(company.left(), (std::vector<std::string>{"invoice 202", "line 202", "receipt 501", "receipt 502",
                                                            "link 202-501", "note 202", "image ARRcpt201",
                                                            "image ARRcpt501"}));
        // Removal by hand writes no audit text, whereas the purge modules are expected to leave
        // one.
        EXPECT_TRUE(company.auditTexts().empty());
    }
    {
        ManualReceivablesCompany company;
        EXPECT_EQ(deleteReceivableReceipts(company.session(), {501}), ManualPurgeResult::Deleted);
        // Both links went with 501, so no link text is left, yet the two invoices keep their lines
        // and notes. ARRcpt201 stays because its number isn't that of the chosen receipt.
        EXPECT_EQ(company.left(), (std::vector<std::string>{"invoice 201", "invoice 202", "line 201", "line 202",
                                                            "receipt 502", "note 201", "note 202", "image ARInv201",
                                                            "image ARRcpt201"}));
    }
}

TEST(ManualPurgeTest, AFailureAtAnyTableUndoesTheWholeTaggedRemoval)
{
    // Each row pairs the table whose delete is made to fail with the step named in the error
    // message. ARINVREC appears twice because both kinds of removal delete links.
    const struct {
        const char* table;
        const char* step;
        bool invoices;
    } cases[] = {
        {"ARDETAIL", " Deleting ARDetail", true}, {"NOTES", " Deleting Notes", true},
        {"IMAGES", " Deleting Images", true},     {"ARINVREC", " Deleting ARInvRec", true},
        {"ARINV", " Deleting ARInv", true},       {"ARINVREC", " Deleting ARInvRec", false},
        {"ARRCPT", " Deleting ARRcpt", false},
    };
    for (const auto& c : cases) {
        ManualReceivablesCompany company;
        const std::vector<std::string> before = company.left();
        // The message and its answer are set up before the call, since the removal asks while it
        // runs.
        company.messages().expect(c.step, "&OK");
        // The second invoice's or receipt's rows are struck: the first one's removal is undone too.
        const int nth = std::string(c.table) == "IMAGES" ? 1 : 2;
        // The count is of deletes in that table. Invoices 201 and 202 have one line, note and link
        // apiece, so the second delete belongs to 202. They have a single attachment between them,
        // ARInv201, so a count of 2 would not be reached there. With receipts, the second ARINVREC
        // delete is the second link of 501.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, c.table, {}, nth});
        const ManualPurgeResult result = c.invoices ? deleteReceivableInvoices(company.session(), {201, 202})
                                                    : deleteReceivableReceipts(company.session(), {501, 502});
        // Shows that the failure came from the armed delete and not from another cause that also
        // ends in Failed.
        EXPECT_TRUE(data::faultStruck()) << c.table;
        data::disarmFault();
        EXPECT_EQ(result, ManualPurgeResult::Failed) << c.table;
        EXPECT_EQ(company.left(), before) << c.table;
    }
}

TEST(ManualPurgeTest, APayablesInvoiceGoesWithWhatHangsOnItAndReceiptsOfExistingOrderLinesStay)
{
    PurgeCompany company;
    for (std::uint32_t invoice : {301, 302}) {
        company.add<data::APINV>([&](data::APINV::Record& row) { row.InvoiceID = invoice; });
        company.add<data::APDETAIL>([&](data::APDETAIL::Record& row) { row.InvoiceID = invoice; });
        // No DetailID is set when the line is added, so the number it received is read back from
        // the session's APDETAIL record. This must happen before anything moves that table to
        // another row.
        const std::uint32_t line = company.session().access<data::APDETAIL>().rec().DetailID;
        company.add<data::APDETPMT>([&](data::APDETPMT::Record& row) { row.DetailID = static_cast<std::int32_t>(line); });
        company.add<data::APINVPMT>([&](data::APINVPMT::Record& row) { row.InvoiceID = invoice; });
        company.addNote("APInv", std::to_string(invoice).c_str());
    }
    company.add<data::PODETAIL>([](data::PODETAIL::Record& line) { line.DetailID = 77; });
    for (std::int32_t detail : {77, 78})
        company.add<data::POREC>([&](data::POREC::Record& receipt) {
            receipt.InvoiceID = 301;
            receipt.DetailID = detail;
        });
    // This line names the invoice being removed and must still name it afterwards. The payables
    // purge, in contrast, sets such a link to 0.
    company.add<data::GLTRANS>([](data::GLTRANS::Record& journal) {
        journal.RecordID = 60;
        journal.APInvoiceID = 301;
    });
    EXPECT_EQ(deletePayableInvoices(company.session(), {301}), ManualPurgeResult::Deleted);
    // Invoice 302 has one row in each of the four tables counted here, so a count of 1 means that
    // its rows were spared.
    EXPECT_EQ(company.session().access<data::APINV>().records(), 1);
    EXPECT_EQ(company.session().access<data::APDETAIL>().records(), 1);
    EXPECT_EQ(company.session().access<data::APDETPMT>().records(), 1);
    EXPECT_EQ(company.session().access<data::APINVPMT>().records(), 1);
    std::vector<std::int32_t> receipts;
    auto& received = company.session().access<data::POREC>();
    received.setStored();
    while (received.tryNext() == 0)
        receipts.push_back(received.rec().DetailID);
    EXPECT_EQ(receipts, (std::vector<std::int32_t>{77}));
    auto& journal = company.session().access<data::GLTRANS>();
    // Clearing the record first makes sure that the 301 checked below comes from the row fetched
    // by its RecordID. ASSERT ends the test if the fetch fails, as there would be no journal line
    // to check.
    journal.clear();
    journal.rec().RecordID = 60;
    ASSERT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
    EXPECT_EQ(journal.rec().APInvoiceID, 301);
    EXPECT_TRUE(company.auditTexts().empty());

    // A failed delete of the second invoice's payment undoes the first one's removal too.
    company.add<data::APINV>([](data::APINV::Record& row) { row.InvoiceID = 303; });
    company.add<data::APINVPMT>([](data::APINVPMT::Record& row) { row.InvoiceID = 303; });
    const auto before = company.rows(data::APINV::def());
    company.messages().expect(" Deleting APInvPmt", "&OK");
    // The first delete in APINVPMT is the payment of 302 and the second that of 303, so part of
    // the removal has already been done when the failure comes.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "APINVPMT", {}, 2});
    EXPECT_EQ(deletePayableInvoices(company.session(), {302, 303}), ManualPurgeResult::Failed);
    data::disarmFault();
    EXPECT_EQ(company.rows(data::APINV::def()), before);
    // Two payments mean that the delete for 302, which had succeeded, was taken back as well.
    EXPECT_EQ(company.session().access<data::APINVPMT>().records(), 2);
}

} // namespace manual_purge_receivables_test
} // namespace corlane::cormisc::testing
