// The accounts payable purge: orphaned lines and payments first, then the paid invoices up to the
// cut-off with everything that belongs to them; open invoices, later ones and subcontracts of
// open jobs stay; every journal line naming a purged invoice loses the link; a failure undoes all.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_accounts_payable_test {

// Status, period, type and job are what the purge decides by, so they vary from row to row; vendor
// and date are the same for all.
struct InvoiceRow {
    std::uint32_t id;
    const char* status;
    std::uint16_t period;
    const char* type;
    const char* job;
};

// With a cut-off of period 3: 101 and 105 go; 102 is open, 103 is of a later period, 104 is a
// subcontract of the open job J100.
const InvoiceRow invoiceRows[] = {{101, "P", 2, "", ""},      {102, "O", 2, "", ""},
                                  {103, "P", 4, "", ""},      {104, "P", 2, "S", "J100"},
                                  {105, "P", 3, "S", "J900"}};

// Gives every invoice the same belongings: one line, a payment of that line and a payment of the
// invoice. The rows left in a table therefore tell directly which invoices were purged. The order
// receipts and journal lines are tied to 101, which goes.
class PayablesPurgeCompany : public PurgeCompany {
public:
    PayablesPurgeCompany()
    {
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 5;
            vendor.VendorName = "Lakeside Concrete Supply";
        });
        for (const InvoiceRow& row : invoiceRows) {
            add<data::APINV>([&](data::APINV::Record& invoice) {
                invoice.InvoiceID = row.id;
                invoice.VendorID = 5;
                invoice.PayStatusFlag = row.status;
                invoice.FPPosted = row.period;
                invoice.Type = row.type;
                invoice.JobID = row.job;
                invoice.INVOICEDATE = makeDate(1, 10, 2027);
            });
            addLine(row.id);
            add<data::APINVPMT>([&](data::APINVPMT::Record& payment) { payment.InvoiceID = row.id; });
        }
        addLine(999); // an orphan line with its payment
        // Invoice 998 doesn't exist, so this is the second kind of orphan: a payment that hangs on
        // an invoice and not on a line.
        add<data::APINVPMT>([](data::APINVPMT::Record& payment) { payment.InvoiceID = 998; });
        add<data::PODETAIL>([](data::PODETAIL::Record& line) { line.DetailID = 77; });
        for (std::int32_t detail : {77, 78})
            add<data::POREC>([&](data::POREC::Record& receipt) {
                receipt.InvoiceID = 101;
                receipt.DetailID = detail;
            });
        addNote("APInv", "101");
        addNote("APInv", "102");
        // With two journal lines naming 101, a purge that cleared just the first one found would
        // show. Their period 5 lies past the cut-off of 3, because the link must go whatever the
        // period of the journal line.
        for (std::int32_t line : {50, 51})
            add<data::GLTRANS>([&](data::GLTRANS::Record& journal) {
                journal.RecordID = line;
                journal.APInvoiceID = 101;
                journal.FiscalPeriod = Decimal(5);
            });
    }

    void addLine(std::uint32_t invoice)
    {
        add<data::APDETAIL>([&](data::APDETAIL::Record& line) { line.InvoiceID = invoice; });
        // The line gets its number on being added, so the payment can be tied to it only by
        // reading the record back at once.
        const std::uint32_t detail = session().access<data::APDETAIL>().rec().DetailID;
        add<data::APDETPMT>([&](data::APDETPMT::Record& payment) {
            payment.DetailID = static_cast<std::int32_t>(detail);
        });
    }

    // Walks the table in the order tryNext gives and returns what field makes of each record, as
    // 64-bit integers so that keys of different widths compare alike. It moves the session's own
    // table, so a record read there earlier is no longer current.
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
};

// Sets the module name and the last period and leaves the rest at its defaults, which means all
// vendors, with open invoices kept.
PurgeSettings payablesSettings()
{
    PurgeSettings settings;
    settings.fileToPurge = "Accounts Payable";
    settings.fpTo = 3;
    return settings;
}

TEST(PurgeAccountsPayableTest, PaidInvoicesUpToTheCutoffGoWithEverythingThatBelongsToThem)
{
    PayablesPurgeCompany company;
    PurgeAccountsPayable module;
    UtilityProgress progress;
    PurgeCounters counters;
    company.messages().expect("Accounts Payable Invoice Purge has been completed.", "&OK");
    EXPECT_EQ(runPurgeModule(company.session(), payablesSettings(), module, progress, counters),
              PurgeOutcome::Committed);
    using Inv = data::APINV::Record;
    // 101 was posted in period 2 and 105 in period 3, so the cut-off period itself is included.
    // 105 also shows that type S alone doesn't hold an invoice back: 104 stays because its job is
    // open.
    EXPECT_EQ(company.column<data::APINV>([](const Inv& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{102, 103, 104}));
    EXPECT_EQ(company.column<data::APDETAIL>([](const data::APDETAIL::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{102, 103, 104}));
    EXPECT_EQ(company.column<data::APINVPMT>([](const data::APINVPMT::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{102, 103, 104}));
    EXPECT_EQ(company.column<data::APDETPMT>([](const data::APDETPMT::Record&) { return 1; }).size(), 3u);
    EXPECT_EQ(company.column<data::POREC>([](const data::POREC::Record& row) { return row.DetailID; }),
              (std::vector<std::int64_t>{77}));
    EXPECT_EQ(company.column<data::GLTRANS>([](const data::GLTRANS::Record& row) {
                  return row.RecordID >= 50 ? row.APInvoiceID : -1;
              }),
              (std::vector<std::int64_t>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0}));
    std::vector<std::string> notes;
    data::Table<data::NOTES>& rows = company.session().access<data::NOTES>();
    rows.setStored();
    while (rows.tryNext() == 0)
        if (rows.rec().Filename.clip() == "APInv")
            notes.push_back(std::string(rows.rec().EntityID.clip()));
    EXPECT_EQ(notes, (std::vector<std::string>{"102"}));
    EXPECT_EQ(company.auditTexts(),
              (std::vector<std::string>{"G: Purged AP History for all vendors, through fiscal period (3)FEB27,"}));
}

TEST(PurgeAccountsPayableTest, OpenInvoicesGoOnlyWhenAskedForAndTheVendorIsNamed)
{
    PayablesPurgeCompany company;
    PurgeSettings settings = payablesSettings();
    // 102 is open in period 2 and now goes as well. 103 still stays for its period and 104 for its
    // job, so this setting lifts neither rule.
    settings.purgeOpenInvoices = 1;
    settings.selectVendors = 1;
    // Equal ends make a range of one vendor, which the audit text then gives by number and name.
    // All the invoices are of vendor 5, so the range itself holds none back.
    settings.vendorFrom = settings.vendorTo = 5;
    PurgeAccountsPayable module;
    UtilityProgress progress;
    PurgeCounters counters;
    company.messages().expect("Accounts Payable Invoice Purge has been completed.", "&OK");
    EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Committed);
    EXPECT_EQ(company.column<data::APINV>([](const data::APINV::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{103, 104}));
    EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{"G: Purged AP History for vendor (5)Lakeside Concrete "
                                                              "Supply, through fiscal period (3)FEB27,"}));
}

TEST(PurgeAccountsPayableTest, AFailedDeleteAtAnyTableUndoesTheWholePurge)
{
    // GLTRANS fails on Update where the other tables fail on Delete, because journal lines are
    // kept and merely lose their link.
    const struct {
        data::FaultOperation operation;
        const char* table;
        const char* step;
    } cases[] = {
        {data::FaultOperation::Delete, "APDETPMT", " Deleting APDetPmt"},
        {data::FaultOperation::Delete, "APDETAIL", " Deleting APDetail"},
        {data::FaultOperation::Delete, "APINVPMT", " Deleting APInvPmt"},
        {data::FaultOperation::Delete, "POREC", " Deleting PORec"},
        {data::FaultOperation::Delete, "NOTES", " Deleting Notes"},
        {data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
        {data::FaultOperation::Delete, "APINV", " Deleting APInv"},
    };
    for (const auto& c : cases) {
        PayablesPurgeCompany company;
        const auto before = company.state();
        const auto invoices = company.rows(data::APINV::def());
        const auto lines = company.rows(data::APDETAIL::def());
        // Only the error message is expected here, not the one about completion, since the failure
        // comes before the run gets that far.
        company.messages().expect(c.step, "&OK");
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        PurgeAccountsPayable module;
        UtilityProgress progress;
        PurgeCounters counters;
        const PurgeOutcome outcome =
            runPurgeModule(company.session(), payablesSettings(), module, progress, counters);
        // Asked while the fault is still armed; the rows are read back and compared after it is
        // disarmed.
        const bool struck = data::faultStruck();
        data::disarmFault();
        EXPECT_TRUE(struck) << c.table;
        EXPECT_EQ(outcome, PurgeOutcome::Failed) << c.table;
        EXPECT_EQ(company.state(), before) << c.table;
        EXPECT_EQ(company.rows(data::APINV::def()), invoices) << c.table;
        EXPECT_EQ(company.rows(data::APDETAIL::def()), lines) << c.table;
    }
}

} // namespace purge_accounts_payable_test
} // namespace corlane::cormisc::testing
