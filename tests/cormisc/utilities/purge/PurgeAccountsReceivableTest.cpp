// The accounts receivable purge: settled posted invoices up to the cut-off go with their lines,
// notes, attachments and journal links, their receipt links marked; a receipt goes when every
// invoice it was applied to is gone and its amounts balance, taking its links; miscellaneous and
// refund receipts and old receipts follow their own rules; open jobs, later periods and unposted
// rows stay; a failure at any table undoes the whole purge.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRNOLD.h"
#include "cormisc/utilities/purge/PurgeAccountsReceivable.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_accounts_receivable_test {

// Reads an amount from text, so that a value such as 999.99 is given exactly and not by way of a
// floating-point number. The parsed result is dereferenced at once, so the text must be a valid
// number.
Decimal money(const char* text)
{
    return *Decimal::parse(text);
}

// The amounts are texts for money(). They decide whether something is owed: 203 has received
// 300.00 of 500.00, 205 has received 900.00 of 1000.00 with its retention of 100.00 outstanding,
// and 206 has received both amount and retention in full.
struct InvoiceRow {
    std::uint32_t id;
    std::uint8_t posted;
    std::int16_t period;
    std::uint32_t customer;
    const char* job;
    const char* amount;
    const char* received;
    const char* retention;
    const char* retentionReceived;
};

// With a cut-off of period 3 (FEB27) and open invoices kept:
//   201 settled, its receipt 501 goes with it        202 not posted
//   203 open, shares receipt 502 with 204            204 settled: goes, its link marked
//   205 only its retention is owed: stays            206 retention received: goes
//   207 of MAR27                                     208 of the open job J100
//   209 settled, of customer 9                       210 open, its receipt 506 is of MAR27
const InvoiceRow invoiceRows[] = {
    {201, 1, 2, 8, "", "1000.00", "1000.00", "0", "0"},     {202, 0, 2, 8, "", "100.00", "100.00", "0", "0"},
    {203, 1, 2, 8, "", "500.00", "300.00", "0", "0"},       {204, 1, 2, 8, "", "500.00", "500.00", "0", "0"},
    {205, 1, 2, 8, "", "1000.00", "900.00", "100.00", "0"}, {206, 1, 2, 8, "", "1000.00", "1000.00", "100.00", "100.00"},
    {207, 1, 4, 8, "", "100.00", "100.00", "0", "0"},       {208, 1, 2, 8, "J100", "100.00", "100.00", "0", "0"},
    {209, 1, 1, 9, "", "100.00", "100.00", "0", "0"},       {210, 1, 2, 8, "", "100.00", "0", "0", "0"},
};

// The amounts are chosen to balance against the links: 502 brings 800.00, which is 300.00 for 203
// plus 500.00 for 204, and 504 brings nothing but has a refund of -200.00 against a link of
// 200.00.
struct ReceiptRow {
    std::int32_t number;
    std::uint8_t posted;
    std::uint16_t period;
    std::uint8_t miscellaneous;
    const char* amount;
    const char* refund;
};

// 501 pays 201; 502 pays 300 of 203 and 204 whole; 503 a miscellaneous receipt (its odd link
// stays); 504 a refund of 200 against 206; 505 not posted; 506 of MAR27, pays nothing of 210.
const ReceiptRow receiptRows[] = {
    {501, 1, 2, 0, "1000.00", "0"}, {502, 1, 2, 0, "800.00", "0"},    {503, 1, 2, 1, "50.00", "0"},
    {504, 1, 2, 0, "0", "-200.00"}, {505, 0, 2, 0, "10.00", "0"},     {506, 1, 4, 0, "0", "0"},
};

// (invoice, receipt, amount received)
const std::tuple<std::uint32_t, std::uint32_t, const char*> linkRows[] = {
    {201, 501, "1000.00"}, {203, 502, "300.00"}, {204, 502, "500.00"},
    {999, 503, "50.00"},   {206, 504, "200.00"}, {210, 506, "0"},
};

// Fills the receivables tables from the three lists above, with one line for each invoice, and
// adds old receipts, notes, attachments and journal links. Several rows differ from a purged one
// in a single respect, such as posting, period or job, so that a rule that fails shows up as one
// number too many or too few.
class ReceivablesPurgeCompany : public PurgeCompany {
public:
    ReceivablesPurgeCompany()
    {
        for (const auto& [id, name] : {std::pair<std::uint32_t, const char*>{8, "Alder Homes"},
                                       std::pair<std::uint32_t, const char*>{9, "Birchwood Builders"}})
            add<data::ARCUST>([&](data::ARCUST::Record& customer) {
                customer.CUSTOMERID = id;
                customer.CustomerName = name;
            });
        for (const InvoiceRow& row : invoiceRows) {
            add<data::ARINV>([&](data::ARINV::Record& invoice) {
                invoice.InvoiceID = row.id;
                invoice.Posted = row.posted;
                invoice.FPPosted = row.period;
                invoice.CustomerID = row.customer;
                invoice.JobID = row.job;
                invoice.InvoiceDate = makeDate(1, 15, 2027);
                invoice.Amount = money(row.amount);
                invoice.AmountReconciled = money(row.received);
                invoice.Retention = money(row.retention);
                invoice.RetentionReconciled = money(row.retentionReceived);
            });
            add<data::ARDETAIL>([&](data::ARDETAIL::Record& line) { line.InvoiceID = row.id; });
        }
        for (const ReceiptRow& row : receiptRows)
            add<data::ARRCPT>([&](data::ARRCPT::Record& receipt) {
                receipt.ReceiptNumber = row.number;
                receipt.Posted = row.posted;
                receipt.FPPosted = row.period;
                receipt.CUSTOMERID = 8;
                receipt.MiscReceipt = row.miscellaneous;
                receipt.RECEIPTDATE = makeDate(1, 20, 2027);
                receipt.Amount = money(row.amount);
                receipt.RefundAmount = money(row.refund);
            });
        // Receipt 505 has no link at all, and the link of 503 names invoice 999, which is not in
        // the table.
        for (const auto& [invoice, receipt, amount] : linkRows)
            add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
                link.InvoiceID = invoice;
                link.ReceiptNumber = receipt;
                link.AmountReceived = money(amount);
            });
        // The two arrays are read by the same index. The first old receipt is within the cut-off
        // and has no job, so it goes; the second is of period 4, and the third belongs to the open
        // job J100. The periods left are therefore 4 and 2.
        const std::uint16_t oldPeriods[] = {2, 4, 2};
        const char* oldJobs[] = {"", "", "J100"};
        for (int old = 0; old < 3; ++old)
            add<data::ARRNOLD>([&](data::ARRNOLD::Record& receipt) {
                receipt.CustomerID = 8;
                receipt.FPPosted = oldPeriods[old];
                receipt.JobID = oldJobs[old];
                receipt.ReceiptDate = makeDate(1, 5, 2027);
            });
        addNote("ARInv", "201");
        addNote("ARInv", "203");
        // Invoice 201 and receipt 501 are both purged and take their attachments along. Receipt
        // 502 keeps its own for as long as invoice 203 is kept.
        for (const auto& [type, owner] : {std::pair<const char*, std::int32_t>{"ARInv", 201},
                                          std::pair<const char*, std::int32_t>{"ARRcpt", 501},
                                          std::pair<const char*, std::int32_t>{"ARRcpt", 502}})
            add<data::IMAGES>([&](data::IMAGES::Record& image) {
                image.Type = type;
                image.NumericID = owner;
                image.Filename = std::string(type) + std::to_string(owner) + ".pdf";
            });
        for (std::int32_t line : {60, 61})
            add<data::GLTRANS>([&](data::GLTRANS::Record& journal) {
                journal.RecordID = line;
                journal.ARInvoiceID = 201;
                journal.FiscalPeriod = Decimal(2);
            });
    }

    // Returns one number per row, in the order tryNext gives the rows, so the expected lists must
    // follow that order too.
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

    std::vector<std::int64_t> invoices()
    {
        return column<data::ARINV>([](const data::ARINV::Record& row) { return row.InvoiceID; });
    }
    std::vector<std::int64_t> receipts()
    {
        return column<data::ARRCPT>([](const data::ARRCPT::Record& row) { return row.ReceiptNumber; });
    }
    // invoice * 10000 + receipt * 10 + purged mark
    std::vector<std::int64_t> links()
    {
        // Link 204-502 with its mark set gives 2040000 + 5020 + 1 = 2045021, and 203-502 without
        // it gives 2035020. The parts don't overlap as long as receipt numbers stay below 1000 and
        // the mark is a single digit. The cast makes the multiplication run in 64 bits.
        return column<data::ARINVREC>([](const data::ARINVREC::Record& row) {
            return std::int64_t(row.InvoiceID) * 10000 + row.ReceiptNumber * 10 + row.InvoicePurged;
        });
    }
};

PurgeSettings receivablesSettings()
{
    PurgeSettings settings;
    settings.fileToPurge = "Accounts Receivable";
    settings.fpTo = 3;
    return settings;
}

// Each call gets a new module and progress object, so nothing carries over between runs. The
// counters belong to the caller, who can read the totals afterwards.
PurgeOutcome runReceivablesPurge(ReceivablesPurgeCompany& company, const PurgeSettings& settings,
                                 PurgeCounters& counters)
{
    PurgeAccountsReceivable module;
    UtilityProgress progress;
    return runPurgeModule(company.session(), settings, module, progress, counters);
}

TEST(PurgeAccountsReceivableTest, AnInvoiceIsSettledOnlyWhenNeitherItsAmountNorItsRetentionIsOwed)
{
    // The cases go from plain payment to retention. 980.00 received plus a discount of 20.00
    // closes 1000.00, while one cent missing keeps it open. Billing the retention isn't enough:
    // 900.00 received and 100.00 billed add up to the amount, yet the invoice is still owed.
    const struct {
        const char *amount, *received, *discount, *retention, *retentionReceived, *retentionBilled;
        bool settled;
    } cases[] = {
        {"1000.00", "1000.00", "0", "0", "0", "0", true},
        {"1000.00", "980.00", "20.00", "0", "0", "0", true},          // the discount closes it
        {"1000.00", "999.99", "0", "0", "0", "0", false},
        {"1000.00", "900.00", "0", "100.00", "0", "0", false},        // retention neither received nor billed
        {"1000.00", "1000.00", "0", "100.00", "100.00", "0", true},   // retention received
        {"1000.00", "900.00", "0", "100.00", "0", "100.00", false},   // retention billed, the bill not paid
        {"1000.00", "950.00", "0", "100.00", "50.00", "0", false},    // half the retention received
    };
    // The six values are passed by position and share one type, so a swapped pair would compile
    // and quietly test something else.
    for (const auto& c : cases)
        EXPECT_EQ(receivableInvoiceSettled({money(c.amount), money(c.received), money(c.discount), money(c.retention),
                                            money(c.retentionReceived), money(c.retentionBilled)}),
                  c.settled)
            << c.received << " " << c.retention << " " << c.retentionReceived << " " << c.retentionBilled;
}

TEST(PurgeAccountsReceivableTest, SettledInvoicesAndTheirSettledReceiptsGoAndLinksToKeptInvoicesStay)
{
    ReceivablesPurgeCompany company;
    PurgeCounters counters;
    company.messages().expect("Accounts Receivable Invoice Purge has been completed.", "&OK");
    EXPECT_EQ(runReceivablesPurge(company, receivablesSettings(), counters), PurgeOutcome::Committed);
    // Four of the ten go: 201, 204 and 209 are paid in full, and 206 has its retention received as
    // well. 209 is of customer 9, which makes no difference when no customer range is chosen.
    EXPECT_EQ(company.invoices(), (std::vector<std::int64_t>{202, 203, 205, 207, 208, 210}));
    EXPECT_EQ(company.column<data::ARDETAIL>([](const data::ARDETAIL::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{202, 203, 205, 207, 208, 210}));
    // 501 and 504 go because the invoices they were applied to, 201 and 206, are gone, and 503
    // goes as a miscellaneous receipt. 502 must stay: 204 is gone, but 203 still needs it. 505 is
    // not posted and 506 is of a later period.
    EXPECT_EQ(company.receipts(), (std::vector<std::int64_t>{502, 505, 506}));
    // The links of 501 and 504 left with their receipts. Of the two links of 502, the one to 203
    // is unmarked and the one to the purged 204 ends in 1. The link 999-503 outlives its receipt,
    // and 210-506 is untouched.
    EXPECT_EQ(company.links(), (std::vector<std::int64_t>{2035020, 2045021, 9995030, 2105060}));
    EXPECT_EQ(company.column<data::ARRNOLD>([](const data::ARRNOLD::Record& row) { return row.FPPosted; }),
              (std::vector<std::int64_t>{4, 2}));
    // back() looks at the last journal line, 61, the second of the two that named invoice 201, so
    // the clearing must have gone past the first match.
    EXPECT_EQ(company.column<data::GLTRANS>([](const data::GLTRANS::Record& row) {
                  return row.RecordID >= 60 ? row.ARInvoiceID : -1;
              }).back(),
              0);
    std::vector<std::string> kept;
    data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
    images.setStored();
    while (images.tryNext() == 0)
        kept.push_back(std::string(images.rec().Type.clip()) + std::to_string(images.rec().NumericID));
    // The two GLTrans attachments come with PurgeCompany and are of no concern to this purge, so
    // they must be left in place.
    EXPECT_EQ(kept, (std::vector<std::string>{"GLTrans1", "GLTrans10", "ARRcpt502"}));
    // The receipt pass counts the receipts and the old receipts, and what it removed.
    EXPECT_EQ(counters.oldRecordTotal, 9);
    // Six receipts and three old receipts make the 9 above. Removed are 501, 503, 504 and one old
    // receipt, which makes 4; purged invoices are not in either total.
    EXPECT_EQ(counters.newRecordTotal, 4);
    EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{
                                        "G: Purged AR History for all customers, through fiscal period (3)FEB27,"}));
}

TEST(PurgeAccountsReceivableTest, WithOpenInvoicesAnInvoiceGoesUnlessItsLinkedGroupReachesPastTheCutoff)
{
    ReceivablesPurgeCompany company;
    PurgeSettings settings = receivablesSettings();
    // This lifts the rule that an invoice must be settled, but not those on posting, period and
    // open jobs. Invoice 210 is itself within the cut-off, yet its receipt 506 is of period 4, so
    // the two stay together.
    settings.purgeOpenInvoices = 1;
    PurgeCounters counters;
    company.messages().expect("Accounts Receivable Invoice Purge has been completed.", "&OK");
    EXPECT_EQ(runReceivablesPurge(company, settings, counters), PurgeOutcome::Committed);
    // 203 and 205 go though open; 210 stays, its receipt 506 being of MAR27; 202 is not posted.
    EXPECT_EQ(company.invoices(), (std::vector<std::int64_t>{202, 207, 208, 210}));
    // 502 goes this time because 203 and 204 are both gone, and its two links go with it instead
    // of one staying behind with a mark.
    EXPECT_EQ(company.receipts(), (std::vector<std::int64_t>{505, 506}));
    EXPECT_EQ(company.links(), (std::vector<std::int64_t>{9995030, 2105060}));
}

TEST(PurgeAccountsReceivableTest, ACustomerRangeKeepsTheOtherCustomersAndNamesTheRange)
{
    // The range 9 to 9 takes 209 alone, although settled invoices of customer 8 are at hand. The
    // range 8 to 9 takes in both customers and ends like a run without a range; just the audit
    // text differs, naming the two ends.
    const struct {
        std::int32_t from, to;
        std::vector<std::int64_t> invoices;
        const char* audit;
    } cases[] = {
        {9, 9, {201, 202, 203, 204, 205, 206, 207, 208, 210},
         "G: Purged AR History for customer (9)Birchwood Builders, through fiscal period (3)FEB27,"},
        {8, 9, {202, 203, 205, 207, 208, 210},
         "G: Purged AR History for customers (8)Alder Homes to (9)Birchwood Builders, through fiscal period (3)FEB27,"},
    };
    for (const auto& c : cases) {
        ReceivablesPurgeCompany company;
        PurgeSettings settings = receivablesSettings();
        settings.selectCustomers = 1;
        settings.customerFrom = c.from;
        settings.customerTo = c.to;
        PurgeCounters counters;
        company.messages().expect("Accounts Receivable Invoice Purge has been completed.", "&OK");
        EXPECT_EQ(runReceivablesPurge(company, settings, counters), PurgeOutcome::Committed);
        EXPECT_EQ(company.invoices(), c.invoices) << c.audit;
        EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{c.audit}));
    }
}

TEST(PurgeAccountsReceivableTest, UndoOrAFailureAtAnyTableLeavesEveryInvoiceAndReceiptAsItWas)
{
    // ARINVREC is struck twice because the purge touches it in two ways: links are updated when
    // their invoice is purged and deleted when their receipt goes. The last row arms no fault, so
    // its operation is a mere filler.
    const struct {
        data::FaultOperation operation;
        const char* table;
        const char* step; // blank: the user answers Undo
    } cases[] = {
        {data::FaultOperation::Update, "ARINVREC", " Saving ARInvRec"},
        {data::FaultOperation::Delete, "ARDETAIL", " Deleting ARDetail"},
        {data::FaultOperation::Delete, "NOTES", " Deleting Notes"},
        {data::FaultOperation::Delete, "IMAGES", " Deleting Images"},
        {data::FaultOperation::Update, "GLTRANS", " Saving GLTrans"},
        {data::FaultOperation::Delete, "ARINV", " Deleting ARInv"},
        {data::FaultOperation::Delete, "ARINVREC", " Deleting ARInvRec"},
        {data::FaultOperation::Delete, "ARRCPT", " Deleting ARRcpt"},
        {data::FaultOperation::Delete, "ARRNOLD", " Deleting ARRNOld"},
        {data::FaultOperation::Insert, "PURGEFILE", " Adding PurgeFile"},
        {data::FaultOperation::Insert, "POSTLOG", " Adding PostLog"},
        {data::FaultOperation::Delete, "", ""},
    };
    for (const auto& c : cases) {
        ReceivablesPurgeCompany company;
        // These five tables are compared row by row through rows(), and the remaining state
        // through state(). Both are taken before the run, as there is nothing to compare with
        // afterwards.
        const data::TableDef* tables[] = {&data::ARINV::def(), &data::ARDETAIL::def(), &data::ARRCPT::def(),
                                          &data::ARINVREC::def(), &data::ARRNOLD::def()};
        std::vector<std::vector<std::string>> before;
        for (const data::TableDef* table : tables)
            before.push_back(company.rows(*table));
        const auto shared = company.state();
        const std::string step = c.step;
        // The completion message appears in three kinds of case. Undo is an answer to it, and the
        // PURGEFILE and POSTLOG rows are added only after it was answered with OK. It must
        // therefore be expected before the error message below, and even after that OK a failure
        // has to bring everything back.
        if (step.empty() || step == " Adding PurgeFile" || step == " Adding PostLog")
            company.messages().expect("Accounts Receivable Invoice Purge has been completed.",
                                      step.empty() ? "&Undo" : "&OK");
        // The blank case skips both calls, so no error message is awaited and no operation fails;
        // the user's answer alone must undo the purge.
        if (!step.empty()) {
            company.messages().expect(c.step, "&OK");
            data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        }
        PurgeCounters counters;
        const PurgeOutcome outcome = runReceivablesPurge(company, receivablesSettings(), counters);
        const bool struck = data::faultStruck();
        data::disarmFault();
        // An undone run has to be told apart from a failed one by its outcome, though both must
        // leave the same rows behind.
        if (step.empty()) {
            EXPECT_EQ(outcome, PurgeOutcome::Undone);
        } else {
            EXPECT_TRUE(struck) << c.table;
            EXPECT_EQ(outcome, PurgeOutcome::Failed) << c.table;
        }
        for (std::size_t i = 0; i < std::size(tables); ++i)
            EXPECT_EQ(company.rows(*tables[i]), before[i]) << c.table << " " << tables[i]->name;
        EXPECT_EQ(company.state(), shared) << c.table;
    }
}

} // namespace purge_accounts_receivable_test
} // namespace corlane::cormisc::testing
