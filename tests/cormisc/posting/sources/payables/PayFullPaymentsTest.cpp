// The pending payments of invoices paid in full: the open amount and the discount by its expiry
// day, the discount shared over the lines' rows to the cent, one row per job, the rows of
// earlier postings replaced while posted rows stay, and failed writes logged.

#include "PayFullCompany.h"
#include "cormisc/posting/sources/payables/PayInFull.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payfull_payments {

// Money is written as text, which keeps the cents exact; a double could not hold 96.67. A case
// that leaves paid out has a line with nothing paid on it yet.
struct LineCase {
    const char* type;
    const char* job;
    const char* total;
    const char* paid = "0";
};

// The amount paid in a row is net of the discount, so 97.00 paid with 3.00 taken settles 100.00 of
// the invoice. The rows are compared as text and in order: another row order, column order or
// number of decimals fails the case.
struct PayCase {
    const char* name;
    APInvoiceRow invoice;
    std::vector<LineCase> lines;
    const char* pending;            // API:PendingPayments afterwards
    const char* discountToBePosted; // API:DiscountToBePosted afterwards
    std::vector<std::string> rows;  // pending rows: job|amount paid|discount taken|co-payee
};

// A case names itself in test output.
inline void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class PayInFullCaseTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(PayInFullCaseTest, BuildsThePendingPaymentRows)
{
    const PayCase& c = GetParam();
    PayFullCompany company;
    company.addInvoice(c.invoice);
    for (const LineCase& line : c.lines)
        company.addLine({.invoice = c.invoice.id, .type = line.type, .job = line.job, .total = line.total,
                         .paid = line.paid});
    // This must stay a reference. PayInFull writes its totals into the record that readInvoice
    // loaded, and the checks below read them from there; a copy would still show the figures from
    // before the run.
    data::APINV::Record& invoice = company.readInvoice(c.invoice.id);

    // Zero says nothing about the writes: the test with refused writes further down expects zero
    // as well. That is why the empty log is checked here too.
    EXPECT_EQ(PayInFull(*company.run, company.work), 0);

    EXPECT_EQ(invoice.PENDINGPAYMENTS, dec(c.pending));
    // The field is checked apart from the rows because the two can differ. In the case with an
    // expired discount and 9.00 already in the field, the field keeps 9.00 while both rows take
    // 0.00.
    EXPECT_EQ(invoice.DISCOUNTTOBEPOSTED, dec(c.discountToBePosted));
    EXPECT_EQ(company.pendingPayments(c.invoice.id), c.rows);
    EXPECT_TRUE(company.logged().empty());
}

// The day before the run is the nearest date on which a discount is lost. Together with the cases
// that expire on PayFullToday itself it fixes the limit: the expiry day still counts.
const Date Yesterday = PayFullToday - 1;

INSTANTIATE_TEST_SUITE_P(
    Cases, PayInFullCaseTest,
    ::testing::Values(
        PayCase{"OtherLinesShareOneRowWithABlankJob",
                {.approved = "300.00"},
                {{"G/L Account", "", "100.00"}, {"Equipment", "", "150.00"}, {"Inventory", "", "50.00"}},
                "300.00", "0", {"|300.00|0.00|0"}},
        PayCase{"AJobIdOnALineOfAnotherTypeDoesNotSplitItsRow",
                {.approved = "150.00"},
                {{"G/L Account", "100", "100.00"}, {"Equipment", "", "50.00"}},
                "150.00", "0", {"|150.00|0.00|0"}},
        PayCase{"JobLinesOfTwoJobsGetTwoRows",
                {.approved = "350.00"},
                {{"Job", "100", "100.00"}, {"Job", "200", "200.00"}, {"Job", "100", "50.00"}},
                "350.00", "0", {"100|150.00|0.00|0", "200|200.00|0.00|0"}},
        PayCase{"DiscountSharedInProportionOnItsLastDay",
                {.approved = "300.00", .discount = "9.00", .discountExpires = PayFullToday},
                {{"Job", "100", "100.00"}, {"Job", "200", "200.00"}},
                "291.00", "9.00", {"100|97.00|3.00|0", "200|194.00|6.00|0"}},
        PayCase{"DiscountExpiredYesterdayIsNotTaken",
                {.approved = "300.00", .discount = "9.00", .discountExpires = Yesterday},
                {{"Job", "100", "100.00"}, {"Job", "200", "200.00"}},
                "300.00", "0", {"100|100.00|0.00|0", "200|200.00|0.00|0"}},
        PayCase{"NoDiscountDateTakesNoDiscount",
                {.approved = "300.00", .discount = "9.00"},
                {{"G/L Account", "", "300.00"}},
                "300.00", "0", {"|300.00|0.00|0"}},
        PayCase{"RoundedSharesLeaveTheRemainderToTheLastLine",
                {.approved = "300.00", .discount = "10.00", .discountExpires = PayFullToday},
                {{"Job", "100", "100.00"}, {"Job", "200", "100.00"}, {"Job", "300", "100.00"}},
                "290.00", "10.00", {"100|96.67|3.33|0", "200|96.67|3.33|0", "300|96.66|3.34|0"}},
        PayCase{"AFullyPaidLineBeforeTheOthersCountsDown",
                {.approved = "350.00", .payments = "50.00", .discount = "6.00", .discountExpires = PayFullToday},
                {{"Job", "100", "50.00", "50.00"}, {"Job", "200", "100.00"}, {"Job", "300", "200.00"}},
                "294.00", "6.00", {"100|0.00|0.00|0", "200|94.00|6.00|0", "300|200.00|0.00|0"}},
        PayCase{"PaymentsAndDiscountTakenBeforeAreNotPaidAgain",
                {.approved = "500.00", .payments = "196.00", .discountTaken = "4.00", .discount = "10.00",
                 .discountExpires = PayFullToday},
                {{"G/L Account", "", "300.00", "200.00"}, {"G/L Account", "", "200.00"}},
                "294.00", "6.00", {"|294.00|6.00|0"}},
        PayCase{"AStaleDiscountToBePostedSharesNothingOnceExpired",
                {.approved = "300.00", .discount = "9.00", .discountExpires = Yesterday, .discountToBePosted = "9.00"},
                {{"Job", "100", "100.00"}, {"Job", "200", "200.00"}},
                "300.00", "9.00", {"100|100.00|0.00|0", "200|200.00|0.00|0"}},
        PayCase{"ACoPayeeIsCarriedAndItsLinesShareTheirRow",
                {.approved = "300.00", .pendingCoPayee = 77},
                {{"G/L Account", "", "100.00"}, {"G/L Account", "", "200.00"}},
                "300.00", "0", {"|300.00|0.00|77"}},
        PayCase{"ATradeInvoiceWithoutLinesGetsNoRow", {.approved = "300.00"}, {}, "300.00", "0", {}},
        PayCase{"ASubcontractInvoicePaysAllButItsRetention",
                {.type = "S", .approved = "1000.00", .retention = "100.00", .discount = "20.00",
                 .discountExpires = PayFullToday, .job = "100"},
                {},
                "880.00", "20.00", {"100|880.00|20.00|0"}},
        PayCase{"ARetentionInvoiceCarriesItsCoPayee",
                {.type = "R", .approved = "400.00", .payments = "100.00", .pendingCoPayee = 9, .job = "200"},
                {},
                "300.00", "0", {"200|300.00|0.00|9"}},
        PayCase{"ASubcontractInvoiceWithNothingPendingGetsNoRow",
                {.type = "S", .approved = "1000.00", .retention = "100.00", .payments = "900.00", .job = "100"},
                {},
                "0", "0", {}}),
    [](const ::testing::TestParamInfo<PayCase>& row) { return std::string(row.param.name); });

// Rounding each share on its own would give 5.92, 0.00, 2.19, 3.55 and 6.10, which is 17.76 and
// one cent short. The totals are chosen so that the discount only adds up if some line takes up
// the difference.
TEST(PayInFullTest, TheSharesOfManyLinesAddUpToTheDiscountExactly)
{
    PayFullCompany company;
    company.addInvoice({.approved = "1000.00", .discount = "17.77", .discountExpires = PayFullToday});
    // These add up to 1000.00, the approved amount. Keep it so when changing one, or the shares no
    // longer cover the whole invoice.
    const char* totals[] = {"333.33", "0.01", "123.45", "200.00", "343.21"};
    // Five different jobs give five rows, so each share is rounded and stored by itself instead of
    // being merged into one row.
    const char* jobs[] = {"101", "102", "103", "104", "105"};
    // The bound has to match the length of both arrays.
    for (int i = 0; i < 5; ++i)
        company.addLine({.type = "Job", .job = jobs[i], .total = totals[i]});
    company.readInvoice(1);

    PayInFull(*company.run, company.work);

    Decimal discount;
    Decimal paid;
    for (const data::APINVPMT::Record& payment : company.payments(1)) {
        discount += payment.DISCOUNTTAKEN;
        paid += payment.AMOUNTPAID;
    }
    EXPECT_EQ(discount, dec("17.77"));
    EXPECT_EQ(paid, dec("982.23"));
    // The work area holds what is left of the discount while it is shared out. Anything but zero
    // here would mean a cent that no row received, or one given out twice.
    EXPECT_TRUE(company.work.remainingDiscount.isZero());
}

// The invoice has 300.00 approved and 100.00 paid by the posted row, so the rebuilt pending row
// must come to 200.00.
TEST(PayInFullTest, PendingRowsAreRebuiltWhilePostedRowsAndOtherInvoicesStay)
{
    PayFullCompany company;
    company.addInvoice({.id = 1, .approved = "300.00", .payments = "100.00"});
    company.addInvoice({.id = 2, .approved = "80.00"});
    const std::int32_t line = company.addLine({.invoice = 1, .total = "300.00", .paid = "100.00"});
    const std::int32_t posted = company.addPayment(1, 1, "100.00");
    // The old pending amount differs from the 200.00 expected later, so a row that was left in
    // place cannot pass for a rebuilt one.
    const std::int32_t stale = company.addPayment(1, 0, "250.00");
    company.addPayment(2, 0, "80.00");
    // The line has one payment under each of the invoice's two rows. The posted one must survive
    // and the pending one must go along with its row.
    company.addLinePayment(line, posted, "100.00", 1);
    company.addLinePayment(line, stale, "250.00", 0);
    company.readInvoice(1);

    PayInFull(*company.run, company.work);

    const std::vector<data::APINVPMT::Record> rows = company.payments(1);
    // The size is asserted, not merely expected, because the checks below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(static_cast<std::int32_t>(rows[0].RecordID), posted);
    EXPECT_EQ(rows[0].AMOUNTPAID, dec("100.00"));
    EXPECT_EQ(rows[0].CheckNo, "1001");
    EXPECT_EQ(rows[1].POSTED, 0u);
    EXPECT_EQ(rows[1].AMOUNTPAID, dec("200.00"));
    EXPECT_EQ(company.pendingPayments(2), std::vector<std::string>{"|80.00|0.00|0"});

    const std::vector<data::APDETPMT::Record> linePayments = company.linePayments(line);
    ASSERT_EQ(linePayments.size(), 2u);
    EXPECT_EQ(linePayments[0].APIPID, posted);
    // The new line payment has to point at the new invoice row; a link to the deleted row would
    // leave it without a parent.
    EXPECT_EQ(linePayments[1].APIPID, static_cast<std::int32_t>(rows[1].RecordID));
    EXPECT_EQ(linePayments[1].Amount, dec("200.00"));
    EXPECT_EQ(linePayments[1].CheckNo, "0");
    EXPECT_EQ(linePayments[1].Posted, 0);
}

TEST(PayInFullTest, EachLineRecordsItsOpenAmountAndTheInvoicesCoPayee)
{
    PayFullCompany company;
    // The approved 300.00 matches what is open on the lines, 100.00 and 200.00, and not their
    // totals, since 20.00 of the first line is already paid.
    company.addInvoice({.approved = "300.00", .discount = "3.00", .discountExpires = PayFullToday,
                        .pendingCoPayee = 12});
    const std::int32_t first = company.addLine({.type = "Job", .job = "100", .total = "120.00", .paid = "20.00"});
    const std::int32_t second = company.addLine({.type = "Job", .job = "100", .total = "200.00"});
    company.readInvoice(1);

    PayInFull(*company.run, company.work);

    EXPECT_EQ(company.line(first).PendingPayments, dec("100.00"));
    EXPECT_EQ(company.line(first).CoPayee, 12);
    EXPECT_EQ(company.line(second).PendingPayments, dec("200.00"));
    // What a line pays is its open amount; its discount share comes off the row's check.
    EXPECT_EQ(company.linePayments(first).back().Amount, dec("100.00"));
    EXPECT_EQ(company.linePayments(second).back().Amount, dec("200.00"));
    // Both lines are for job 100 and share one row: 100.00 + 200.00 less the discount of 3.00 is
    // 297.00.
    EXPECT_EQ(company.pendingPayments(1), std::vector<std::string>{"100|297.00|3.00|12"});
}

// Two kinds of write fail in one run, to show that neither a refused line update nor a refused row
// insert stops the writes that follow.
TEST(PayInFullTest, FailedWritesAreLoggedAndTheWorkGoesOn)
{
    PayFullCompany company;
    company.addInvoice({.approved = "300.00"});
    const std::int32_t first = company.addLine({.type = "Job", .job = "100", .total = "100.00"});
    const std::int32_t second = company.addLine({.type = "Job", .job = "200", .total = "200.00"});
    company.readInvoice(1);
    // The condition matches only the job whose id begins with 200, so the row of job 100 still
    // goes in.
    company.refuseInserts(data::APINVPMT::def(), "NEW.\"JobID\" LIKE '200%'");
    company.refuseUpdates(data::APDETAIL::def());

    EXPECT_EQ(PayInFull(*company.run, company.work), 0);

    const std::vector<std::string> log = company.logged();
    // One entry comes from each of the two line updates and one from the refused row. Their order
    // matters as well: both lines are updated before the row of job 200 is inserted.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[0].ends_with(" Write Error APDetail, PayInFull03")) << log[0];
    EXPECT_TRUE(log[1].ends_with(" Write Error APDetail, PayInFull03")) << log[1];
    EXPECT_EQ(log[2], "Error Inserting APInvPmt, PayInFull07");
    EXPECT_EQ(company.pendingPayments(1), std::vector<std::string>{"100|100.00|0.00|0"});
    EXPECT_EQ(company.linePayments(first).size(), 1u);
    // The line's own payment is still written although the invoice row for its job was refused.
    EXPECT_EQ(company.linePayments(second).size(), 1u);
}

} // namespace payfull_payments
} // namespace corlane::cormisc::testing
