// The purchase-order reconciliation of AP invoices: line and order statuses by quantity and by
// amount in postings and voids, the commitment relieved to the cent however large, the receipts
// of voids deleted or moved, the reconciled lines handed on, and orders and cost lines that
// cannot be read.

#include "PayFullCompany.h"
#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payfull_orders {

// The invoice of the tests is number 2 on order 1. A void posts it as the reversing copy of
// invoice 1, on which the receipts were entered.
constexpr std::uint32_t PostedInvoice = 2;
// Signed, unlike the number of the posted invoice, as the ids in the queue pairs and receipts are
// handled as signed values.
constexpr std::int32_t VoidedInvoice = 1;

// Call this once the orders, lines and receipts are in place and just before the run: it leaves
// the invoice loaded as the current record, which the reconciliation works from. A void also gets
// its queue entry here, without which nothing would be reconciled. A poId of 0 makes an invoice
// without an order.
void prepareInvoice(PayFullCompany& company, std::uint8_t postType, std::int32_t poId = 1)
{
    company.globals().POSTTYPE = postType;
    company.addInvoice({.id = PostedInvoice, .poId = poId});
    if (postType == PostType::APInvoiceVoid)
        company.work.apInvAPIPque.push_back({.voidedInvoiceId = VoidedInvoice, .reversingInvoiceId = 2});
    company.readInvoice(PostedInvoice);
}

// Only an invoice void looks for receipts on another invoice. The void of a check works on the
// receipts of the posted invoice itself, just as a posting does.
std::int32_t receiptInvoice(std::uint8_t postType)
{
    return postType == PostType::APInvoiceVoid ? VoidedInvoice : static_cast<std::int32_t>(PostedInvoice);
}

// The first three figures serve reconciling by quantity and the last three reconciling by amount.
// Cases by quantity can leave the amounts at zero.
struct StatusLine {
    const char* ordered;
    const char* reconciled;
    // A null is not the same as "0": with null no receipt row exists at all, while "0" makes a
    // receipt that may still carry an amount.
    const char* received;          // nullptr: no receipt on the invoice
    std::uint8_t statusBefore = 0;
    const char* total = "0";
    const char* amountReconciled = "0";
    const char* receivedAmount = "0";
};

// For lines and orders alike, status 0 is open, 1 partly and 2 fully reconciled.
struct StatusCase {
    const char* name;
    std::uint8_t postType;
    // 0 compares quantities, 1 compares amounts.
    std::uint8_t reconcileBy;
    // Set to something other than the expected result where a case must show that the status was
    // changed, or that it was left alone.
    std::uint8_t orderStatusBefore;
    std::vector<StatusLine> lines;
    std::vector<int> lineStatuses;
    int orderStatus;
    // Becomes 1 only when the order reaches status 2.
    int reconciled; // POM:Reconciled
};

// A case names itself in test output.
inline void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class PurchaseOrderStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PurchaseOrderStatusTest, RecomputesTheLineAndOrderStatuses)
{
    const StatusCase& c = GetParam();
    PayFullCompany company;
    company.addOrder(1, c.reconcileBy, c.orderStatusBefore);
    // Keeps the ids in the order of the case, so that the statuses read back line up with the
    // expected ones.
    std::vector<std::int32_t> lines;
    for (const StatusLine& line : c.lines) {
        lines.push_back(company.addOrderLine({.type = "Service", .ordered = line.ordered, .reconciled = line.reconciled,
                                              .total = line.total, .amountReconciled = line.amountReconciled,
                                              .reconciliation = line.statusBefore}));
        // The receipt goes on the invoice that this kind of posting will search, which for an
        // invoice void is the voided one.
        if (line.received != nullptr)
            company.addReceipt(lines.back(), receiptInvoice(c.postType), line.received, line.receivedAmount);
    }
    prepareInvoice(company, c.postType);

    EXPECT_EQ(ReconcileAPPurchaseOrder(*company.run, company.work), 0);

    // Collected into one list so that a failure shows the statuses of all lines at once.
    std::vector<int> statuses;
    for (std::int32_t line : lines)
        statuses.push_back(company.orderLine(line).Reconciliation);
    EXPECT_EQ(statuses, c.lineStatuses);
    // The order is read again after the run, since its status, flag and open-order key are all
    // written there.
    const data::POMASTER::Record order = company.order(1);
    EXPECT_EQ(order.ReconcileStatus, c.orderStatus);
    EXPECT_EQ(order.Reconciled, c.reconciled);
    // Only an order that is not fully reconciled stays in the open-order key.
    EXPECT_EQ(order.OpenVendorID, c.orderStatus == 2 ? 0 : 5);
    EXPECT_EQ(order.OpenPONumber, c.orderStatus == 2 ? "" : "PO-1");
    EXPECT_TRUE(company.logged().empty());
}

// A line is full once the reconciled figure reaches the ordered one: 8 + 4 = 12 of 10 is full, 4
// of 10 is partly. For a negative order the comparison turns round, so -5 of -5 is full and -2
// partly. By amount, 499.99 of 500.00 is partly even with all 10 pieces received. A void
// subtracts: 10 - 10 reopens the line, 10 - 4 leaves it partly. An order is full only if all its
// lines are; a full and an open line make it partly, in either order. Without receipts on lines
// already done, the order keeps its status.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseOrderStatusTest,
    ::testing::Values(
        StatusCase{"EverythingReceived", PostType::APInvoices, 0, 0, {{"10", "0", "10"}}, {2}, 2, 1},
        StatusCase{"PartlyReceived", PostType::APInvoices, 0, 0, {{"10", "0", "4"}}, {1}, 1, 0},
        StatusCase{"OverReceivedCountsAsFull", PostType::APInvoices, 0, 0, {{"10", "8", "4"}}, {2}, 2, 1},
        StatusCase{"AFullLineThenAnOpenLineWithoutReceipt", PostType::APInvoices, 0, 0,
                   {{"10", "0", "10"}, {"5", "0", nullptr}}, {2, 0}, 1, 0},
        StatusCase{"AnOpenLineWithoutReceiptThenAFullLine", PostType::APInvoices, 0, 0,
                   {{"5", "0", nullptr}, {"10", "0", "10"}}, {0, 2}, 1, 0},
        StatusCase{"ANegativeQuantityOrderedIsFullAtOrBelowIt", PostType::APInvoices, 0, 0,
                   {{"-5", "0", "-5"}}, {2}, 2, 1},
        StatusCase{"ANegativeQuantityOrderedPartlyReturned", PostType::APInvoices, 0, 0,
                   {{"-5", "0", "-2"}}, {1}, 1, 0},
        StatusCase{"NoReceiptsOnLinesAlreadyDoneLeaveTheOrderAlone", PostType::APInvoices, 0, 1,
                   {{"10", "10", nullptr, 2}}, {2}, 1, 0},
        StatusCase{"AReceiptOnALineWithoutQuantityLeavesItsStatus", PostType::APInvoices, 0, 0,
                   {{"0", "0", "3", 1}}, {1}, 0, 0},
        StatusCase{"ByAmountFull", PostType::APInvoices, 1, 0, {{"1", "0", "0", 0, "500.00", "0", "500.00"}}, {2}, 2, 1},
        StatusCase{"ByAmountPartly", PostType::APInvoices, 1, 0, {{"1", "0", "1", 0, "500.00", "0", "200.00"}}, {1}, 1, 0},
        StatusCase{"ByAmountIgnoresTheQuantity", PostType::APInvoices, 1, 0,
                   {{"10", "0", "10", 0, "500.00", "0", "499.99"}}, {1}, 1, 0},
        StatusCase{"AVoidOfTheOnlyReceiptReopensTheLine", PostType::APInvoiceVoid, 0, 2,
                   {{"10", "10", "10", 2}}, {0}, 0, 0},
        StatusCase{"AVoidOfPartOfTheReceiptsLeavesItPartly", PostType::APInvoiceVoid, 0, 2,
                   {{"10", "10", "4", 2}}, {1}, 1, 0},
        StatusCase{"AnAutomaticCheckVoidReconcilesLikeAPosting", PostType::APCheckVoid, 0, 0,
                   {{"10", "0", "10"}}, {2}, 2, 1}),
    [](const ::testing::TestParamInfo<StatusCase>& row) { return std::string(row.param.name); });

// The line figures rise by their own receipts, 2 + 3.5 = 5.5 and 20.00 + 35.25 = 55.25. The order
// rises by the receipts of both lines, 3.5 + 4 = 7.5 and 35.25 + 40.00 = 75.25, and not by what
// the lines had before.
TEST(PurchaseOrderReconciliationTest, TheReceiptsRaiseTheReconciledFiguresOfLineAndOrder)
{
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t first = company.addOrderLine({.type = "Service", .ordered = "10", .reconciled = "2",
                                                     .amountReconciled = "20.00"});
    const std::int32_t second = company.addOrderLine({.type = "Service", .ordered = "4"});
    company.addReceipt(first, 2, "3.5", "35.25");
    company.addReceipt(second, 2, "4", "40.00");
    company.addReceipt(second, 7, "1", "10.00"); // another invoice's receipt
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.orderLine(first).QuantityReconciled, dec("5.5"));
    EXPECT_EQ(company.orderLine(first).AmountReconciled, dec("55.25"));
    // It would be 5 if the receipt of invoice 7 on the same line were counted.
    EXPECT_EQ(company.orderLine(second).QuantityReconciled, dec("4"));
    EXPECT_EQ(company.order(1).QuantityReconciled, dec("7.50"));
    EXPECT_EQ(company.order(1).AmountReconciled, dec("75.25"));
    // A posting keeps its receipts.
    EXPECT_EQ(company.receipts(second), (std::vector<std::string>{"2|4", "7|1"}));
}

// Of three lines only one may reach the queue: the valve line has no receipt, and the note has one
// but is a text line.
TEST(PurchaseOrderReconciliationTest, TheReconciledLinesAreHandedOnAndTextLinesSkipped)
{
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t pipe =
        company.addOrderLine({.type = "Inventory", .item = PipeItem, .ordered = "10", .unit = "LEN"});
    company.addOrderLine({.type = "Inventory", .item = ValveItem, .ordered = "5"});
    // The receipt added for this line below makes sure that it is the text flag, and not a missing
    // receipt, that keeps it out.
    const std::int32_t note = company.addOrderLine({.type = "Service", .ordered = "1", .text = true});
    company.addStandardItems();
    company.addReceipt(pipe, 2, "10");
    company.addReceipt(note, 2, "1");
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    // Asserted because the entry is then taken by index.
    ASSERT_EQ(company.work.helperQue.size(), 1u);
    const HelperQueEntry& entry = company.work.helperQue[0];
    EXPECT_EQ(entry.HelperQueItemID, PipeItem);
    EXPECT_EQ(entry.poDetailId, pipe);
    EXPECT_EQ(entry.poId, 1);
    EXPECT_EQ(entry.receiptDetailId, pipe);
    // A text line is left out of the reconciliation altogether, so its receipt does not raise its
    // quantity either.
    EXPECT_EQ(company.orderLine(note).QuantityReconciled, Decimal(0));
}

// The receipt on invoice 2 is there to be found, so a run that went on without an order would
// change the line and show up in the comparison.
TEST(PurchaseOrderReconciliationTest, AnInvoiceWithoutOrderDoesNothing)
{
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Service"});
    company.addReceipt(line, 2, "10");
    prepareInvoice(company, PostType::APInvoices, 0);
    // Taken after all the set-up, so that any difference comes from the run itself.
    const std::vector<std::string> before = company.rows(data::PODETAIL::def());

    EXPECT_EQ(ReconcileAPPurchaseOrder(*company.run, company.work), 0);

    EXPECT_EQ(company.rows(data::PODETAIL::def()), before);
    EXPECT_TRUE(company.work.helperQue.empty());
}

// A full receipt of 10 on 10 would normally lift line and order from 1 to 2. With the setting on,
// both stay at 1, but the quantities are still raised.
TEST(PurchaseOrderReconciliationTest, StatusesKeptByHandAreLeftWhileTheFiguresMove)
{
    PayFullCompany company;
    company.setManualPOStatus(1);
    company.addOrder(1, 0, 1);
    const std::int32_t line = company.addOrderLine({.type = "Service", .ordered = "10", .reconciliation = 1});
    company.addReceipt(line, 2, "10");
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.orderLine(line).Reconciliation, 1);
    EXPECT_EQ(company.orderLine(line).QuantityReconciled, dec("10"));
    EXPECT_EQ(company.order(1).ReconcileStatus, 1);
    EXPECT_EQ(company.order(1).QuantityReconciled, dec("10"));
}

// The order of the previous invoice stays in the buffer; a missing order must not be written
// over it.
TEST(PurchaseOrderReconciliationTest, AMissingOrderIsLoggedAndNoOtherOrderTakesItsFigures)
{
    PayFullCompany company;
    company.addOrder(2);
    const std::int32_t other = company.addOrderLine({.order = 2, .type = "Service", .ordered = "10"});
    company.addReceipt(other, 5, "4");
    company.addInvoice({.id = 5, .poId = 2});
    company.readInvoice(5);
    // This first run is part of the set-up: it loads order 2, which is what the second run must
    // not touch.
    ReconcileAPPurchaseOrder(*company.run, company.work);
    // Taken between the two runs, because the first one rightly adds its 4 to order 2.
    const std::vector<std::string> orders = company.rows(data::POMASTER::def());
    // Belongs to order 1, which is never added here; a line can be read and reconciled without its
    // order.
    const std::int32_t orphan = company.addOrderLine({.type = "Service", .ordered = "10"});
    company.addReceipt(orphan, 2, "10");
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.logged(), std::vector<std::string>{"POMaster Read Error35, APdetail38 PO ID=1"});
    // All order rows are compared, so neither a changed order 2 nor a newly made order 1 gets
    // through.
    EXPECT_EQ(company.rows(data::POMASTER::def()), orders);
    EXPECT_EQ(company.orderLine(orphan).QuantityReconciled, dec("10"));
    // The line is settled on its own figures, 10 of 10, even though there is no order to carry a
    // status.
    EXPECT_EQ(company.orderLine(orphan).Reconciliation, 2);
}

// Where a voided invoice's receipts end up depends on the kind of void, its mode and whether a
// batch takes the invoice back.
struct VoidReceiptCase {
    const char* name;
    std::uint8_t postType;
    const char* voidMode;
    // 0 means that no batch takes the invoice back.
    int batch; // DECIMALVARIABLE
    // Each entry reads invoice|quantity, so a move shows in the first part and a change of sign in
    // the second.
    std::vector<std::string> receiptsAfter;
};

// A case names itself in test output.
inline void PrintTo(const VoidReceiptCase& c, std::ostream* os) { *os << c.name; }

class VoidReceiptTest : public ::testing::TestWithParam<VoidReceiptCase> {};

TEST_P(VoidReceiptTest, SettlesTheReceiptOfTheVoidedInvoice)
{
    const VoidReceiptCase& c = GetParam();
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Service", .ordered = "10", .reconciled = "10"});
    company.addReceipt(line, receiptInvoice(c.postType), "10");
    company.globals().DECIMALVARIABLE = Decimal(c.batch);
    company.session().rec<data::APVOID>().VoidMode = c.voidMode;
    prepareInvoice(company, c.postType);
    // A moved receipt must take this id as its invoice. The number is unlike the 1 and 2 used
    // elsewhere in the test, so "44|10" can only come from here.
    company.session().rec<data::APINVB>().RecordID = 44; // the batch invoice the void put back

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.receipts(line), c.receiptsAfter);
    EXPECT_TRUE(company.logged().empty());
}

// An invoice void goes by the batch alone: 0 deletes the receipt, 3 moves it with its sign kept. A
// check void goes by its mode: "V" deletes the receipt even with batch 3, "B" moves it and turns
// 10 into -10, and "R" leaves it on invoice 2. A posting keeps its receipt even when a batch
// number is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoidReceiptTest,
    ::testing::Values(
        VoidReceiptCase{"AnInvoiceVoidWithoutBatchDeletesIt", PostType::APInvoiceVoid, "", 0, {}},
        VoidReceiptCase{"AnInvoiceVoidIntoABatchMovesIt", PostType::APInvoiceVoid, "", 3, {"44|10"}},
        VoidReceiptCase{"ACheckVoidOfThePaidInvoicesDeletesIt", PostType::APCheckVoid, "V", 3, {}},
        VoidReceiptCase{"ACheckVoidIntoABatchMovesItNegated", PostType::APCheckVoid, "B", 2, {"44|-10"}},
        VoidReceiptCase{"ACheckVoidThatReopensKeepsIt", PostType::APCheckVoid, "R", 0, {"2|10"}},
        VoidReceiptCase{"APostingKeepsIt", PostType::APInvoices, "", 3, {"2|10"}}),
    [](const ::testing::TestParamInfo<VoidReceiptCase>& row) { return std::string(row.param.name); });

// The set-up is written out because prepareInvoice would queue the pair that has to be absent
// here.
TEST(PurchaseOrderReconciliationTest, AVoidWithoutItsPairIsLoggedAndReconcilesNothing)
{
    PayFullCompany company;
    company.addOrder(1, 0, 2);
    const std::int32_t line = company.addOrderLine({.type = "Service", .ordered = "10", .reconciled = "10",
                                                    .reconciliation = 2});
    company.addReceipt(line, VoidedInvoice, "10");
    company.globals().POSTTYPE = PostType::APInvoiceVoid;
    company.addInvoice({.id = PostedInvoice, .poId = 1});
    company.readInvoice(PostedInvoice);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.logged(), std::vector<std::string>{"Queue Read Error30, APInvAPIPque at record0 - APDetail43"});
    // With no pair the voided invoice is unknown, so its receipt is neither taken back from the
    // line nor deleted.
    EXPECT_EQ(company.orderLine(line).QuantityReconciled, dec("10"));
    EXPECT_EQ(company.receipts(line), std::vector<std::string>{"1|10"});
}

// By quantity the commitment moves by quantity times unit price, by amount it moves by the
// receipt's amount; reconcileBy chooses as in the status cases.
struct CommitmentCase {
    const char* name;
    std::uint8_t postType;
    std::uint8_t reconcileBy;
    const char* quantity;
    const char* amount;
    double unitPrice;
    bool changeOrder;
    const char* committedBefore;
    const char* committedAfter;
    // Starts at 300.00 in every case, on the cost line and, where there is one, on the
    // change-order line. It should move only when the order line is tied to a change order.
    const char* changeOrderAfter; // JCC:COCommitted and the change-order line's commitment
};

// A case names itself in test output.
inline void PrintTo(const CommitmentCase& c, std::ostream* os) { *os << c.name; }

class CommitmentReliefTest : public ::testing::TestWithParam<CommitmentCase> {};

TEST_P(CommitmentReliefTest, RelievesTheJobCostCommitment)
{
    const CommitmentCase& c = GetParam();
    PayFullCompany company;
    company.setCommitted(c.committedBefore, "300.00");
    // 0 ties the order line to no change order.
    const std::int32_t changeOrder = c.changeOrder ? company.addChangeOrderLine("300.00") : 0;
    company.addOrder(1, c.reconcileBy);
    const std::int32_t line = company.addOrderLine({.ordered = "1000", .unitPrice = c.unitPrice,
                                                    .changeOrderLine = changeOrder});
    company.addReceipt(line, receiptInvoice(c.postType), c.quantity, c.amount);
    prepareInvoice(company, c.postType);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.materialCost().Committed, dec(c.committedAfter));
    EXPECT_EQ(company.materialCost().COCommitted, dec(c.changeOrderAfter));
    // The cost line and the change-order line hold the same commitment, so both have to fall by
    // the same amount.
    if (c.changeOrder) {
        EXPECT_EQ(company.changeOrderLine(changeOrder).Committed, dec(c.changeOrderAfter));
    }
    EXPECT_TRUE(company.logged().empty());
}

// By quantity, 4 x 12.50 = 50.00 comes off 1000.00; by amount it is the 48.75 of the receipt,
// whatever the price. 3 x 3.335 is 10.005, which becomes 10.01 before it is subtracted and leaves
// 989.99. A void adds the 50.00 instead. With a change order the 50.00 comes off the 300.00 as
// well, leaving 250.00. In the large case 1000 x 25000.00 = 25,000,000.00 has to come off in full,
// leaving 5,000,000.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommitmentReliefTest,
    ::testing::Values(
        CommitmentCase{"ByQuantityAtTheUnitPrice", PostType::APInvoices, 0, "4", "0", 12.5, false, "1000.00",
                       "950.00", "300.00"},
        CommitmentCase{"ByAmount", PostType::APInvoices, 1, "4", "48.75", 12.5, false, "1000.00", "951.25",
                       "300.00"},
        CommitmentCase{"ByQuantityToTheCent", PostType::APInvoices, 0, "3", "0", 3.335, false, "1000.00", "989.99",
                       "300.00"},
        CommitmentCase{"AVoidGivesItBack", PostType::APInvoiceVoid, 0, "4", "0", 12.5, false, "1000.00", "1050.00",
                       "300.00"},
        CommitmentCase{"AChangeOrderLineIsRelievedToo", PostType::APInvoices, 0, "4", "0", 12.5, true, "1000.00",
                       "950.00", "250.00"},
        CommitmentCase{"AReceivedValueBeyondSevenDigitsIsRelievedWhole", PostType::APInvoices, 0, "1000", "0",
                       25000.00, false, "30000000.00", "5000000.00", "300.00"}),
    [](const ::testing::TestParamInfo<CommitmentCase>& row) { return std::string(row.param.name); });

// No cost line exists for job 999. That must cost the run one log entry and nothing more: line and
// order still become fully reconciled.
TEST(PurchaseOrderReconciliationTest, AMissingCostLineSkipsOnlyTheCommitment)
{
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.ordered = "4", .unitPrice = 10, .job = "999"});
    company.addReceipt(line, 2, "4");
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    const std::vector<std::string> log = company.logged();
    ASSERT_EQ(log.size(), 1u);
    // The key is logged with its padding, so the blanks in this text are part of the check.
    EXPECT_TRUE(log[0].starts_with("JCCost Read Error35, APdetail39 JCC:RecordID=999       01-100    M")) << log[0];
    EXPECT_EQ(company.orderLine(line).Reconciliation, 2);
    EXPECT_EQ(company.order(1).ReconcileStatus, 2);
}

TEST(PurchaseOrderReconciliationTest, AMissingChangeOrderLineIsLoggedAndTheCostLineStillRelieved)
{
    PayFullCompany company;
    company.setCommitted("1000.00", "300.00");
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.ordered = "4", .unitPrice = 10, .changeOrderLine = 77});
    company.addReceipt(line, 2, "4");
    prepareInvoice(company, PostType::APInvoices);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    const std::vector<std::string> log = company.logged();
    ASSERT_EQ(log.size(), 1u);
    // The text is checked from both ends because the id of the cost line stands in between and is
    // not fixed by the test.
    EXPECT_TRUE(log[0].starts_with("JCCOD Read Error35, JCC:RecordID=")) << log[0];
    EXPECT_TRUE(log[0].ends_with(" POD:CODID=77 CO-7 - APdetail40-1")) << log[0];
    EXPECT_EQ(company.materialCost().Committed, dec("960.00"));
    EXPECT_EQ(company.materialCost().COCommitted, dec("300.00"));
}

} // namespace payfull_orders
} // namespace corlane::cormisc::testing
