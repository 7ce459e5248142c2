// The purges of price quotes and sales orders: the rules by which a document goes, and a run that
// removes the documents that go with their lines and keeps the others whole.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORQDET.h"
#include "cordata/tables/ORQHEAD.h"
#include "cormisc/utilities/purge/PurgeSalesDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_sales_documents_test {

// Fixed dates, so the rules give the same answer on whatever day the tests run; priceQuoteGoes
// takes today's date as an argument. Adding to a date counts in days.
const Date Today = makeDate(12, 20, 2027);
const Date Cutoff = makeDate(6, 30, 2027);

TEST(PurgeSalesDocumentsTest, AQuoteGoesWhenConvertedOrExpiredAndNotAfterTheCutoff)
{
    // A quote still counts as valid on its expiry date and goes from the day after. An expiry of 0
    // counts as expired, not as open-ended. The cut-off comes first: a converted quote of 7/1/27
    // stays although its expiry has passed too.
    const struct {
        std::uint8_t status;
        Date quoteDate;
        Date expires;
        bool goes;
    } cases[] = {
        {1, makeDate(5, 1, 2027), Today + 1, false}, // still valid tomorrow
        {1, makeDate(5, 1, 2027), Today, false},     // valid today
        {1, makeDate(5, 1, 2027), Today - 1, true},  // expired yesterday
        {1, makeDate(5, 1, 2027), 0, true},          // no expiry date
        {2, makeDate(5, 1, 2027), Today + 30, true}, // converted
        {2, makeDate(7, 1, 2027), Today - 1, false}, // after the cut-off
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceQuoteGoes(c.status, c.quoteDate, c.expires, Cutoff, Today), c.goes)
            << int(c.status) << " " << c.expires - Today;
}

TEST(PurgeSalesDocumentsTest, AnOrderGoesWhenFulfilledOrConvertedAndNotAfterTheCutoff)
{
    // Status 1 stays even at stage 5. Status 2 depends on the stage: 2 stays and 3 goes. Status 3
    // goes at stage 0 as well, but not when the order date is after 6/30/27.
    const struct {
        std::uint8_t status;
        std::uint8_t stage;
        Date orderDate;
        bool goes;
    } cases[] = {
        {1, 5, makeDate(5, 1, 2027), false}, {2, 2, makeDate(5, 1, 2027), false},
        {2, 3, makeDate(5, 1, 2027), true},  {3, 0, makeDate(5, 1, 2027), true},
        {3, 0, makeDate(7, 1, 2027), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(salesOrderGoes(c.status, c.stage, c.orderDate, Cutoff), c.goes)
            << int(c.status) << "/" << int(c.stage);
}

TEST(PurgeSalesDocumentsTest, AQuotePurgeRemovesTheQuotesThatGoWithTheirLines)
{
    PurgeCompany company;
    // Quote 1 is unexpired and stays, quote 2 is converted and goes without an expiry date, and
    // quote 3 expired five days ago and goes.
    const std::uint8_t statuses[] = {1, 2, 1};
    const Date expiries[] = {Today + 5, 0, Today - 5};
    for (std::uint32_t quote = 1; quote <= 3; ++quote) {
        company.add<data::ORQHEAD>([&](data::ORQHEAD::Record& row) {
            row.RecordID = quote;
            row.Status = statuses[quote - 1];
            row.QuoteDate = makeDate(3, 1, 2027);
            row.ExpirationDate = expiries[quote - 1];
        });
        // Two lines for each quote, so a purge that removed only the first line of a quote would
        // show.
        for (int line = 0; line < 2; ++line)
            company.add<data::ORQDET>([&](data::ORQDET::Record& row) { row.QuoteID = quote; });
    }
    PurgeSettings settings;
    settings.dateTo = Cutoff;
    PurgePriceQuotes module;
    UtilityProgress progress;
    PurgeCounters counters;
    company.messages().expect("Price Quote Purge has been completed.", "&OK");
    EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Committed);
    std::vector<std::uint32_t> kept;
    data::Table<data::ORQDET>& lines = company.session().access<data::ORQDET>();
    lines.setStored();
    while (lines.tryNext() == 0)
        kept.push_back(lines.rec().QuoteID);
    // Both lines of quote 1 are left and none of quotes 2 and 3, which also shows that no line
    // outlives its quote.
    EXPECT_EQ(kept, (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(company.session().access<data::ORQHEAD>().records(), 1);
    // The counter stands at 1 as the quote table does, while two lines remain, so it does not
    // count lines.
    EXPECT_EQ(counters.newRecordTotal, 1);
    EXPECT_EQ(company.auditTexts(), (std::vector<std::string>{"G: Purged Price Quotes for dates through 06/30/27."}));
}

TEST(PurgeSalesDocumentsTest, AnOrderPurgeThatFailsOnALineKeepsEveryOrder)
{
    // Both orders have status 3 and an early date, so both would go; any order still there after
    // the first run is owed to the rollback.
    PurgeCompany company;
    for (std::int32_t order = 1; order <= 2; ++order) {
        company.add<data::ORHEADER>([&](data::ORHEADER::Record& row) {
            row.OrderID = order;
            row.Status = 3;
            row.OrderDate = makeDate(3, 1, 2027);
        });
        company.add<data::ORDETAIL>([&](data::ORDETAIL::Record& row) { row.OrderID = order; });
    }
    const auto before = company.rows(data::ORDETAIL::def());
    PurgeSettings settings;
    settings.dateTo = Cutoff;
    PurgeSalesOrders module;
    UtilityProgress progress;
    PurgeCounters counters;
    // Only the error is scripted: the delete fails before the completion question can come up.
    company.messages().expect(" Deleting ORDetail", "&OK");
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "ORDETAIL", {}, 2});
    EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Failed);
    // The same session is used for the second run, so the fault must be disarmed first.
    data::disarmFault();
    EXPECT_EQ(company.rows(data::ORDETAIL::def()), before);
    EXPECT_EQ(company.session().access<data::ORHEADER>().records(), 2);

    // The same module and counters are run again on purpose of the data being unchanged: after a
    // failed purge the next one must find both orders and remove them with their lines.
    company.messages().expect("Sales Order Purge has been completed.", "&OK");
    EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Committed);
    EXPECT_EQ(company.session().access<data::ORHEADER>().records(), 0);
    EXPECT_EQ(company.session().access<data::ORDETAIL>().records(), 0);
}

} // namespace purge_sales_documents_test
} // namespace corlane::cormisc::testing
