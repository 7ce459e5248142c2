// The purchase order purge: only fully reconciled orders issued up to the cut-off date are read;
// an order goes with its lines, serial numbers, receipts whose invoice is gone, notes and
// attachments, and the budget line tied to one of its lines is untied; an order with a job line
// of an open job stays when asked; a failure at any table undoes the whole purge.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PODETSER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/PurgePurchaseOrders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_purchase_orders_test {

// One purchase order with its single line. A reconciled value of 2 means fully reconciled and 1
// only partly.
struct OrderRow {
    std::uint32_t id;
    std::uint8_t reconciled;
    std::int32_t vendor;
    Date issued;
    const char* job; // the job of its one job line (blank: an inventory line)
};

// With a cut-off of 6/30/27 and open jobs skipped: 1 and 5 go; 2 is only partly reconciled, 3
// was issued after the cut-off, 4 has a line of the open job J100. 5's job line is of J900,
// which is gone.
const OrderRow orderRows[] = {
    {1, 2, 5, makeDate(3, 1, 2027), ""},     {2, 1, 5, makeDate(3, 1, 2027), ""},
    {3, 2, 5, makeDate(7, 1, 2027), ""},     {4, 2, 5, makeDate(3, 1, 2027), "J100"},
    {5, 2, 9, makeDate(3, 1, 2027), "J900"},
};

// A company with five orders, each with one line, a serial number, two receipts and a note, so
// that the rows a purge leaves can be told by their order.
class PurchasePurgeCompany : public PurgeCompany {
public:
    PurchasePurgeCompany()
    {
        // Only vendor 5 has a record, which is where the audit text for a single vendor gets its
        // name. Order 5 is of vendor 9, which has none.
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 5;
            vendor.VendorName = "Lakeside Concrete Supply";
        });
        // Invoice 300 exists and 301 is never added, which decides which receipts of a removed
        // line stay.
        add<data::APINV>([](data::APINV::Record& invoice) { invoice.InvoiceID = 300; });
        for (const OrderRow& row : orderRows) {
            add<data::POMASTER>([&](data::POMASTER::Record& order) {
                order.POID = row.id;
                order.VENDORID = row.vendor;
                order.Reconciled = row.reconciled;
                order.IssueDate = row.issued;
            });
            const std::int32_t detail = static_cast<std::int32_t>(row.id) * 10;
            add<data::PODETAIL>([&](data::PODETAIL::Record& line) {
                line.DetailID = detail;
                line.POID = static_cast<std::int32_t>(row.id);
                // A line without a job is an inventory line and can't hold its order back through
                // the open job switch.
                line.DetailType = std::string(row.job).empty() ? "Inventory" : "Job";
                line.JobID = row.job;
                line.CodeTypeGroup = "0100M";
            });
            add<data::PODETSER>([&](data::PODETSER::Record& serial) { serial.PODetailID = detail; });
            // One receipt charged to an invoice that exists, one to an invoice that is gone.
            for (std::int32_t invoice : {300, 301})
                add<data::POREC>([&](data::POREC::Record& receipt) {
                    receipt.DetailID = detail;
                    receipt.InvoiceID = invoice;
                });
            // The note is tied to its order by the type "POMaster" and the order number as text.
            addNote("POMaster", std::to_string(row.id).c_str());
        }
        // Budget lines of J900: one tied to order 5's line, one tied to another line.
        const std::int32_t ties[] = {50, 77};
        for (std::int32_t record = 1; record <= 2; ++record)
            add<data::JCCOST>([&](data::JCCOST::Record& budget) {
                budget.PrimaryRecordID = record;
                budget.RecordID = "J900-" + std::to_string(record);
                budget.JobID = "J900";
                budget.EntryMask = "0100M";
                budget.PODetailID = ties[record - 1];
            });
        // Only order 1 has an attachment, and order 1 goes in the plain run.
        add<data::IMAGES>([](data::IMAGES::Record& image) {
            image.Type = "POMaster";
            image.NumericID = 1;
            image.Filename = "order1.pdf";
        });
    }

    // Reads one value from each row of a table, in the order the rows are read, and widens it to
    // 64 bits, so that one return type serves ids of any width, combined keys and yes/no tests,
    // which come out as 1 or 0.
    template <class T, class F>
    std::vector<std::int64_t> column(F field)
    {
        std::vector<std::int64_t> values;
        data::Table<T>& table = session().access<T>();
        table.setStored();
        while (table.tryNext() == 0)
            values.push_back(static_cast<std::int64_t>(field(table.rec())));
        return values;
    }

    std::vector<std::int64_t> orders()
    {
        return column<data::POMASTER>([](const data::POMASTER::Record& row) { return row.POID; });
    }
};

// The vendor selection is left at its default, so orders of all vendors are read. Tests change
// single settings from here.
PurgeSettings purchaseSettings()
{
    PurgeSettings settings;
    settings.fileToPurge = "Purchase Orders";
    settings.dateTo = makeDate(6, 30, 2027);
    settings.skipOpenJobs = 1;
    return settings;
}

// Module, progress and counters are new for each run. The caller must script the messages first,
// since the completion question comes up during the run.
PurgeOutcome runPurchasePurge(PurchasePurgeCompany& company, const PurgeSettings& settings)
{
    PurgePurchaseOrders module;
    UtilityProgress progress;
    PurgeCounters counters;
    return runPurgeModule(company.session(), settings, module, progress, counters);
}

TEST(PurgePurchaseOrdersTest, ReconciledOrdersUpToTheCutoffGoWithTheirLinesAndUntieTheirBudgetLines)
{
    PurchasePurgeCompany company;
    company.messages().expect("Purchase Order Purge has been completed.", "&OK");
    EXPECT_EQ(runPurchasePurge(company, purchaseSettings()), PurgeOutcome::Committed);
    // Orders 1 and 5 are gone; the lines and serial numbers checked next must match, 10 and 50
    // missing and 20, 30 and 40 kept.
    EXPECT_EQ(company.orders(), (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(company.column<data::PODETAIL>([](const data::PODETAIL::Record& row) { return row.DetailID; }),
              (std::vector<std::int64_t>{20, 30, 40}));
    EXPECT_EQ(company.column<data::PODETSER>([](const data::PODETSER::Record& row) { return row.PODetailID; }),
              (std::vector<std::int64_t>{20, 30, 40}));
    // The receipts of removed lines charged to invoice 300 stay; those of the missing 301 go.
    EXPECT_EQ(company.column<data::POREC>([](const data::POREC::Record& row) { return row.DetailID * 1000 + row.InvoiceID; }),
              (std::vector<std::int64_t>{10300, 20300, 20301, 30300, 30301, 40300, 40301, 50300}));
    EXPECT_EQ(company.column<data::JCCOST>([](const data::JCCOST::Record& row) { return row.PODetailID; }),
              (std::vector<std::int64_t>{0, 77}));
    std::vector<std::string> notes;
    for (const std::string& row : company.rows(data::NOTES::def()))
        if (row.find("POMaster") != std::string::npos)
            notes.push_back(row);
    // One note for each of the kept orders 2, 3 and 4.
    EXPECT_EQ(notes.size(), 3u);
    // Each image yields 1 if it belongs to an order and 0 if not, so two zeros mean that the
    // attachment of order 1 is gone and two images of other types were left alone.
    EXPECT_EQ(company.column<data::IMAGES>([](const data::IMAGES::Record& row) { return row.Type.clip() == "POMaster"; }),
              (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(company.auditTexts(),
              (std::vector<std::string>{"G: Purged Purchase Orders for all vendors, dates through 06/30/27."}));
}

TEST(PurgePurchaseOrdersTest, TheOpenJobSwitchAndTheVendorRangeDecideWhichOrdersGo)
{
    // With the switch off, order 4 goes despite its open job. With vendor 5 alone and the switch
    // on, only order 1 goes, since order 5 is of vendor 9. With vendors 6 to 9, only order 5 goes.
    // The audit text names the vendor when both ends of the range are the same and gives just the
    // two numbers otherwise.
    const struct {
        std::uint8_t skipOpenJobs;
        std::uint8_t selectVendors;
        std::int32_t from, to;
        std::vector<std::int64_t> kept;
        const char* audit;
    } cases[] = {
        {0, 0, 0, 0, {2, 3}, "G: Purged Purchase Orders for all vendors, dates through 06/30/27."},
        {1, 1, 5, 5, {2, 3, 4, 5}, "G: Purged Purchase Orders for vendor (5)Lakeside Concrete Supply, dates through 06/30/27."},
        {0, 1, 6, 9, {1, 2, 3, 4}, "G: Purged Purchase Orders for vendors (6) to (9), dates through 06/30/27."},
    };
    for (const auto& c : cases) {
        PurchasePurgeCompany company;
        PurgeSettings settings = purchaseSettings();
        settings.skipOpenJobs = c.skipOpenJobs;
        settings.selectVendors = c.selectVendors;
        settings.vendorFrom = c.from;
        settings.vendorTo = c.to;
        company.messages().expect("Purchase Order Purge has been completed.", "&OK");
        EXPECT_EQ(runPurchasePurge(company, settings), PurgeOutcome::Committed) << c.audit;
        EXPECT_EQ(company.orders(), c.kept) << c.audit;
        EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{c.audit}));
    }
}

TEST(PurgePurchaseOrdersTest, UndoOrAFailureAtAnyTableLeavesEveryOrderAsItWas)
{
    // Each table the purge changes gets a fault of its own, as do the PURGEFILE and POSTLOG
    // inserts. The step is the text expected in the error message, and a blank one marks the Undo
    // case.
    const struct {
        data::FaultOperation operation;
        const char* table;
        const char* step; // blank: the user answers Undo
    } cases[] = {
        {data::FaultOperation::Delete, "POREC", " Deleting PORec"},
        {data::FaultOperation::Delete, "PODETSER", " Deleting PODetSer"},
        {data::FaultOperation::Update, "JCCOST", " Saving JCCost"},
        {data::FaultOperation::Delete, "PODETAIL", " Deleting PODetail"},
        {data::FaultOperation::Delete, "NOTES", " Deleting Notes"},
        {data::FaultOperation::Delete, "IMAGES", " Deleting Images"},
        {data::FaultOperation::Delete, "POMASTER", " Deleting POMaster"},
        {data::FaultOperation::Insert, "PURGEFILE", " Adding PurgeFile"},
        {data::FaultOperation::Insert, "POSTLOG", " Adding PostLog"},
        {data::FaultOperation::Delete, "", ""},
    };
    for (const auto& c : cases) {
        PurchasePurgeCompany company;
        // These tables are compared row by row, besides the state() check below. JCCOST is among
        // them because its tie is changed and not deleted, so a rollback has to bring back the old
        // value 50.
        const data::TableDef* tables[] = {&data::POMASTER::def(), &data::PODETAIL::def(), &data::PODETSER::def(),
                                          &data::POREC::def(), &data::JCCOST::def()};
        std::vector<std::vector<std::string>> before;
        for (const data::TableDef* table : tables)
            before.push_back(company.rows(*table));
        const auto shared = company.state();
        if (std::string(c.step).empty()) {
            company.messages().expect("Purchase Order Purge has been completed.", "&Undo");
        } else {
            // The PURGEFILE and POSTLOG rows are written after the user has accepted the purge, so
            // here the completion question comes before the error; for the other tables the error
            // is the first message.
            if (std::string(c.table) == "PURGEFILE" || std::string(c.table) == "POSTLOG")
                company.messages().expect("Purchase Order Purge has been completed.", "&OK");
            company.messages().expect(c.step, "&OK");
            data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        }
        const PurgeOutcome outcome = runPurchasePurge(company, purchaseSettings());
        // The flag is read before disarming, and the fault is disarmed before the rows are
        // compared and the next company is built.
        const bool struck = data::faultStruck();
        data::disarmFault();
        if (std::string(c.step).empty()) {
            EXPECT_EQ(outcome, PurgeOutcome::Undone);
        } else {
            // Shows that the failure came from the armed fault and not from something else in the
            // run.
            EXPECT_TRUE(struck) << c.table;
            EXPECT_EQ(outcome, PurgeOutcome::Failed) << c.table;
        }
        // The table's name is part of the failure text, as one fault may leave traces in several
        // tables.
        for (std::size_t i = 0; i < std::size(tables); ++i)
            EXPECT_EQ(company.rows(*tables[i]), before[i]) << c.table << " " << tables[i]->name;
        EXPECT_EQ(company.state(), shared) << c.table;
    }
}

} // namespace purge_purchase_orders_test
} // namespace corlane::cormisc::testing
