// Trade and time-and-materials invoices posted line by line: the receivable queues per invoice
// kind (prepaid or not, with retention, discount and charges), the income summary and the profit
// line, the receipt line of a prepaid T&M invoice, cost codes billed, stock relieved by a trade
// line, equipment rental, and the check of the lines against the invoice amount.

#include "ARLinesCompany.h"

#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Each row is an invoice with its lines, and what posting them must leave in the ledger and in
// four queues. The lists are compared whole and in order, so an empty one states that nothing may
// be queued there, as with the receivable of a prepaid trade invoice.
struct InvoiceCase {
    const char* name;
    ARLinesInvoiceRow invoice;
    std::vector<ARLinesLineRow> lines;
    // Gathers the lines on the invoice's own income account into one ledger line; lines on other
    // accounts are still written singly.
    bool summarize;
    std::vector<std::string> ledger;      // "account D|C amount"
    std::vector<std::string> receivable;  // ARInvoiceQue
    std::vector<std::string> progress;    // ARProgressQue
    std::vector<std::string> prepaid;     // ARPrePaidQue
    std::vector<std::string> cash;        // ARcheckQue
};

// Job 100; lines on the invoice's income account 4000 unless they name 4100.
const ARLinesLineRow Labor{.description = "Labor", .quantity = "10", .amount = "100.00"};
const ARLinesLineRow Materials{.description = "Materials", .quantity = "5", .amount = "50.00"};
const ARLinesLineRow PartsLine{.description = "Parts", .quantity = "2", .amount = "50.00", .incomeAccount = "4100"};

class ARLinesInvoiceKindsTest : public ::testing::TestWithParam<InvoiceCase> {};

// The ledger receives the income side, while the amounts for the receivable and for cash wait in
// queues in the work area. The order of the ledger lines is part of the expectation and shows when
// the profit, receipt and summary lines are written.
TEST_P(ARLinesInvoiceKindsTest, PostsTheLinesAndQueuesTheReceivable)
{
    const InvoiceCase& c = GetParam();
    ARLinesCompany company;
    if (c.summarize)
        company.summarizeIncome();
    company.addInvoice(c.invoice);
    for (const ARLinesLineRow& line : c.lines)
        company.addLine(line);
    // The posting call takes no invoice id, so reading the invoice is what tells it which one to
    // post.
    company.readInvoice(c.invoice.id);
    // The profit is handed over through the work area next to the invoice row, and the posting
    // sets it back to zero once it is written.
    company.work.profitAmount = dec(c.invoice.profit);
    company.work.profitDescription = "Profit";

    const int stop = c.invoice.type == 0 ? PostTradeInvoice(*company.run, company.work)
                                         : PostTimeAndMaterialsInvoice(*company.run, company.work);

    EXPECT_EQ(stop, 0);
    EXPECT_EQ(company.ledger(), c.ledger);
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARInvoiceQue), c.receivable);
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARProgressQue), c.progress);
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARPrePaidQue), c.prepaid);
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARcheckQue), c.cash);
    // Every case's lines add up to its amount.
    EXPECT_EQ(company.logged(), std::vector<std::string>{});
    // Both sums must be used up at the end. What remained would be added to the next invoice
    // posted with the same work area.
    EXPECT_TRUE(company.work.incomeSummaryAmount.isZero());
    EXPECT_TRUE(company.work.profitAmount.isZero());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ARLinesInvoiceKindsTest,
    ::testing::Values(
        InvoiceCase{"TradeOwed",
                    {.amount = "155.00", .freight = "5.00"},
                    {Labor, PartsLine, {.description = "Note", .amount = "9.00", .text = true}},
                    false,
                    {"4000 C 100.00", "4100 C 50.00"},
                    {"1200 155.00"}, {}, {}, {}},
        InvoiceCase{"TradePrepaidLessDiscount",
                    {.amount = "155.00", .discount = "3.00", .freight = "5.00", .prepaid = true, .checkNo = "881"},
                    {Labor, PartsLine},
                    false,
                    {"4000 C 100.00", "4100 C 50.00"},
                    {}, {}, {}, {"1000 152.00"}},
        InvoiceCase{"TradeWithProfitOnItsOwnAccount",
                    {.amount = "120.00", .profit = "20.00", .incomeAccount = "4100"},
                    {Labor},
                    false,
                    {"4000 C 100.00", "4100 C 20.00"},
                    {"1200 120.00"}, {}, {}, {}},
        InvoiceCase{"TimeAndMaterialsOwedWithRetention",
                    {.type = 1, .job = "100", .amount = "150.00", .retention = "15.00"},
                    {Labor, Materials},
                    false,
                    {"4000 C 100.00", "4000 C 50.00"},
                    {"1200 150.00"}, {"1200 -15.00"}, {}, {}},
        InvoiceCase{"TimeAndMaterialsSummarised",
                    {.type = 1, .job = "100", .amount = "200.00"},
                    {Labor, Materials, PartsLine},
                    true,
                    {"4100 C 50.00", "4000 C 150.00"},
                    {"1200 200.00"}, {}, {}, {}},
        InvoiceCase{"TimeAndMaterialsWithProfitIsNotSummarised",
                    {.type = 1, .job = "100", .amount = "170.00", .profit = "20.00"},
                    {Labor, Materials},
                    true,
                    {"4000 C 100.00", "4000 C 50.00", "4000 C 20.00"},
                    {"1200 170.00"}, {}, {}, {}},
        InvoiceCase{"TimeAndMaterialsPrepaidWithRetentionAndProfit",
                    {.type = 1, .job = "100", .amount = "175.00", .profit = "20.00", .retention = "10.00",
                     .freight = "5.00", .prepaid = true, .checkNo = "772"},
                    {Labor, Materials},
                    false,
                    {"4000 C 100.00", "4000 C 50.00", "1200 C 140.00", "4000 C 20.00"},
                    {}, {}, {"1200 140.00"}, {"1000 165.00"}},
        InvoiceCase{"TimeAndMaterialsPrepaidSummarised",
                    {.type = 1, .job = "100", .amount = "150.00", .prepaid = true},
                    {Labor, Materials},
                    true,
                    {"1200 C 150.00", "4000 C 150.00"},
                    {}, {}, {"1200 150.00"}, {"1000 150.00"}}),
    [](const ::testing::TestParamInfo<InvoiceCase>& row) { return std::string(row.param.name); });

// Summarising shortens the ledger but must not lose the billing of the cost codes. Two lines of
// the same code become one credit of 150.00, and the cost line still receives both amounts.
TEST(ARLinesInvoiceTest, SummarisedJobCostLinesStillBillTheirCostCodes)
{
    ARLinesCompany company;
    company.summarizeIncome();
    company.addInvoice({.type = 1, .job = "100", .amount = "150.00"});
    company.addLine({.item = "01-100M", .quantity = "10", .amount = "100.00", .jobCostLine = true});
    company.addLine({.item = "01-100M", .quantity = "5", .amount = "50.00", .jobCostLine = true});
    company.readInvoice(1);

    PostTimeAndMaterialsInvoice(*company.run, company.work);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4000 C 150.00"}));
    EXPECT_EQ(Decimal(company.costLine(jobCostRecordId("100", "01-100", "M", "")).BilledToDate), dec("150.00"));
    // The summary has no single line behind it, yet it carries the job, code and type that the two
    // lines share, so the ledger can still be traced to the job.
    const data::GLTRANS::Record summary = company.journalLines().at(0);
    EXPECT_EQ(summary.JobID.str(), "100");
    EXPECT_EQ(summary.CostCode.str(), "01-100");
    EXPECT_EQ(summary.CostType.str(), "M");
    EXPECT_EQ(summary.CodeTypeGroup.str(), "01-100M");
    EXPECT_EQ(summary.ARInvoiceID, 1);
    EXPECT_EQ(summary.Description.str(), "Invoice T&M Billing");
}

// The reversing copy runs through the ordinary posting with negative amounts. The credit of
// -100.00 is written as a debit of 100.00, while the billed amounts and the receivable queue keep
// the minus sign.
TEST(ARLinesInvoiceTest, AVoidsReversingCopyLowersTheBilledAmountAndFallsBackToTheLinesAccount)
{
    ARLinesCompany company;
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    company.addInvoice({.type = 1, .job = "100", .amount = "-100.00"});
    // The line names no income account, so the posting has to take 4100 from the line's other
    // account.
    company.addLine({.item = "01-100M", .quantity = "-10", .amount = "-100.00", .incomeAccount = "",
                     .glAccount = "4100", .jobCostLine = true});
    company.readInvoice(1);

    PostTimeAndMaterialsInvoice(*company.run, company.work);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4100 D 100.00"}));
    EXPECT_EQ(Decimal(company.costLine(jobCostRecordId("100", "01-100", "M", "")).BilledToDate), dec("-100.00"));
    EXPECT_EQ(Decimal(company.job("100").Billed), dec("-100.00"));
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARInvoiceQue), (std::vector<std::string>{"1200 -100.00"}));
}

// Two lines that differ in one respect are posted together: the first item is relieved, and the
// second is marked exempt although its line asks for relief. The exempt item is given no layers or
// stock row, so any attempt to relieve it would show in the log.
TEST(ARLinesInvoiceTest, ATradeLineThatRelievesStockCreditsItsCostToTheInventoryAccount)
{
    ARLinesCompany company;
    company.addItem({.id = CostedItem, .account = "1300", .onHand = "10"});
    company.addLayer({.item = CostedItem, .quantity = "10", .unitCost = 6.00});
    company.addStock(CostedItem, "MAIN", "A1", "10");
    company.addItem({.id = TwinItem, .account = "1300", .onHand = "10"});
    data::Table<data::INMASTER>& items = company.session().access<data::INMASTER>();
    company.readItem(TwinItem);
    // The mark is set on the item's stored row and written back, because the posting reads the
    // item for itself.
    items.rec().Exempt = 1;
    ASSERT_EQ(items.tryUpdate(), 0);
    company.addInvoice({.amount = "200.00"});
    company.addLine({.item = CostedItem, .quantity = "10", .amount = "100.00", .incomeAccount = "4100",
                     .glAccount = "1300", .relieve = true});
    company.addLine({.item = TwinItem, .quantity = "10", .amount = "100.00", .incomeAccount = "4100",
                     .glAccount = "1300", .relieve = true});
    company.readInvoice(1);

    PostTradeInvoice(*company.run, company.work);

    // Relieved: the sale's income, then its stock's cost credited to the line's inventory
    // account; exempt: one income line.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4100 C 100.00", "1300 C 60.00", "4100 C 100.00"}));
    EXPECT_EQ(company.work.cogsTotal, dec("60.00"));
    // The receivable counts the sale amounts of both lines, 100.00 each. The stock's cost replaces
    // the line amount during relief, and it must not find its way into this sum.
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARInvoiceQue), (std::vector<std::string>{"1200 200.00"}));
    EXPECT_EQ(company.logged(),
              (std::vector<std::string>{"Warning: INM:Exempt=TRUE yet ARD:RelieveInventory=TRUE, therefore, Inventory on "
                                        "ItemID=FITTING-ELBOW-90DEG-4IN-B will NOT be relieved. Ref: ARInvoicePost34 - "
                                        "InvoiceID=1"}));
}

// No unit CR-9 is set up, so its lookup fails and is logged. The ledger line is still marked as an
// equipment line, with its code built from the unit named on the invoice line and the ending .R.
TEST(ARLinesInvoiceTest, ARentalLineOfAMissingUnitIsStillPostedAsAnEquipmentLine)
{
    ARLinesCompany company;
    company.addInvoice({.amount = "80.00"});
    company.addLine({.description = "Crane", .quantity = "4", .amount = "80.00", .rental = true, .equipment = "CR-9"});
    company.readInvoice(1);

    PostTradeInvoice(*company.run, company.work);

    const data::GLTRANS::Record rental = company.journalLines().at(0);
    EXPECT_EQ(rental.SubsidiaryID.str(), "E");
    EXPECT_EQ(rental.SubsidiaryCode.str(), "CR-9.R");
    EXPECT_EQ(rental.CostCategory.str(), ".R");
    EXPECT_EQ(rental.Description.str(), "Crane Trade");
    EXPECT_EQ(company.logged().at(0).rfind("EQHeader Read Error", 0), 0u);
}

// The invoice has no lines, so the freight of 5.00 is all that is posted against an amount of
// 99.00. The difference is reported, and the posting goes on.
TEST(ARLinesInvoiceTest, AnInvoiceWhoseLinesDoNotAddUpIsLoggedAndStillPosted)
{
    ARLinesCompany company;
    company.addInvoice({.amount = "99.00", .freight = "5.00"});
    company.readInvoice(1);

    PostTradeInvoice(*company.run, company.work);

    EXPECT_EQ(company.logged(), (std::vector<std::string>{
                                    "ERROR! Details total=5 NOT equal to ARI:Amount=99, ARInvoicePost17 - ARI:InvoiceID: 1"}));
    // The receivable is built from what was posted and not from the invoice's amount. It therefore
    // agrees with the ledger, 5.00 and not 99.00.
    EXPECT_EQ(ARLinesCompany::queued(company.work.ARInvoiceQue), (std::vector<std::string>{"1200 5.00"}));
}

// The amount is kept and the account replaced, so the entry still balances. The message names both
// accounts, which lets someone move the amount to the right one later.
TEST(ARLinesInvoiceTest, AnAccountMissingFromTheLedgerSendsTheLineToMissingAccounts)
{
    ARLinesCompany company;
    company.addInvoice({.amount = "100.00"});
    company.addLine({.amount = "100.00", .incomeAccount = "4999"});
    company.readInvoice(1);

    PostTradeInvoice(*company.run, company.work);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"9999 C 100.00"}));
    EXPECT_EQ(company.logged().at(0),
              "GLMaster Read Error35, ARInvoicePost07 Missing ARDetail Account: 4999 Used: 9999");
}

// Neither the invoice nor its lines name an income account, so the summary itself has no account
// to go to. Both lines are still gathered, and the 150.00 is posted as one credit to missing
// accounts.
TEST(ARLinesInvoiceTest, ASummaryOfIncomeWithoutAnIncomeAccountGoesToMissingAccounts)
{
    ARLinesCompany company;
    company.summarizeIncome();
    company.addInvoice({.type = 1, .job = "100", .amount = "150.00", .incomeAccount = ""});
    company.addLine({.amount = "100.00", .incomeAccount = ""});
    company.addLine({.amount = "50.00", .incomeAccount = ""});
    company.readInvoice(1);

    PostTimeAndMaterialsInvoice(*company.run, company.work);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"9999 C 150.00"}));
    // Calling back() on an empty vector is undefined behaviour, so the test has to end here if
    // nothing was logged.
    ASSERT_FALSE(company.logged().empty());
    // The summary is written after the lines, so its message is looked for at the end of the log,
    // whatever the lines logged before it.
    EXPECT_NE(company.logged().back().find(", ARInvoicePost14 "), std::string::npos);
}

// The two invoice kinds end differently after a stop, and the expected ledger shows it: both keep
// the first line, but a trade invoice goes on to its profit line.
struct ARLinesStopCase {
    const char* name;
    std::uint8_t type;
    std::vector<std::string> ledger;
};

class ARLinesStopTest : public ::testing::TestWithParam<ARLinesStopCase> {};

// The stop is asked for and confirmed while lines remain. Materials, the second line, must not
// reach the ledger, and the run must end up marked as stopped.
TEST_P(ARLinesStopTest, AStopBetweenTwoLinesEndsTheLinesAndSkipsTheirEndSteps)
{
    ARLinesCompany company;
    // The amount of 170.00 is what both lines and the profit add up to, so the invoice would pass
    // the check of its total if it were posted in full.
    company.addInvoice({.type = GetParam().type, .job = GetParam().type == 1 ? "100" : "", .amount = "170.00", .profit = "20.00"});
    company.addLine(Labor);
    company.addLine(Materials);
    company.readInvoice(1);
    company.work.profitAmount = dec("20.00");
    ScriptedRunControl control(company.endings);
    // Places the request at the check between the two lines, when Labor is already posted and
    // Materials is not.
    control.requestAtCheck = 1;
    // A request alone does not stop the run: the user is asked first, and this scripted Yes
    // confirms it.
    company.port().expect("Do you wish to cancel the posting?", "Yes");

    GetParam().type == 0 ? PostTradeInvoice(*company.run, company.work, &control)
                         : PostTimeAndMaterialsInvoice(*company.run, company.work, &control);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.ledger(), GetParam().ledger);
    // The lines were not all posted: no check of their total against the invoice.
    EXPECT_EQ(company.logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ARLinesStopTest,
                         ::testing::Values(ARLinesStopCase{"TradeStillWritesItsProfitLine", 0, {"4000 C 100.00", "4000 C 20.00"}},
                                           ARLinesStopCase{"TimeAndMaterialsEndsAtOnce", 1, {"4000 C 100.00"}}),
                         [](const ::testing::TestParamInfo<ARLinesStopCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
