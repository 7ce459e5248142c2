// APCALC: the figures of one AP invoice added into the caller's buffer. The aging buckets at
// their boundaries with and without a limits row, a discount counted once when the payments
// reach the approved amount, the payments that count (posted, inside a paid-date window), the
// limits row's options, and an invoice or limits row that cannot be read adding nothing.

#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APLIMITS.h"
#include "cormisc/frame/calculations/APCalc.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace apcalctest {

Decimal amount(const char* text)
{
    // Amounts are written as text and parsed to Decimal, so a test states exact cents and no
    // binary rounding can enter the comparison.
    return Decimal::parse(text).value();
}

// The thirteen figures in PASSQUEUE's order, as text.
std::vector<std::string> figuresOf(const PassQueue& figures)
{
    // The order here is the contract of the expected lists below and of the Figure enum, which
    // indexes this vector. A figure added or moved here has to change in those places too. Two
    // decimals are forced, so an untouched figure reads "0.00" and comparisons are plain text.
    std::vector<std::string> all;
    for (const PassQueue::Amount* figure :
         {&figures.OpenBalance, &figures.TotalPaid, &figures.DiscountAvailable, &figures.RetentionHeld,
          &figures.AmountDue, &figures.Aging[0], &figures.Aging[1], &figures.Aging[2], &figures.Aging[3],
          &figures.Aging[4], &figures.Days91To120, &figures.PaidToDate, &figures.ToBePosted})
        all.push_back(figure->value().toString(2));
    return all;
}

// One invoice row with defaults, so that a test names just the fields it is about. The defaults
// give 1,000.00 approved with no retention, discount or payments. Designated initializers must
// follow the declaration order, so moving a field here can stop the tests from compiling.
struct Invoice {
    std::uint32_t id = 1;
    const char* approved = "1000.00";
    const char* retention = "0";
    const char* retentionBillingsApplied = "0";
    const char* discount = "0";
    Date discountExpires = 0;
    // 0 stands for Today, filled in by addInvoice. The discount expiry above has no such
    // substitute: its 0 is stored as it is.
    Date dueDate = 0;
    const char* payments = "0";
    const char* discountTaken = "0";
    const char* pendingPayments = "0";
    const char* discountToBePosted = "0";
    const char* retentionToBePosted = "0";
};

// The amount paid has no default and is given by the tests that add a payment; the rest defaults
// to a posted payment dated Today, without discount or retention.
struct Payment {
    const char* paid;
    const char* discount = "0";
    const char* retention = "0";
    std::uint32_t posted = 1;
    Date paidDate = 0;
};

class APCalcTest : public ::testing::Test {
protected:
    // The session's date is pinned, so days past due and discount expiry give the same result on
    // whatever day the tests run.
    APCalcTest() { company.context.setToday(Today); }

    // Inserts one row under the id the test chose. A failed ASSERT leaves just this helper, not
    // the calling test, which then runs on without the row and fails again on its figures.
    void addInvoice(const Invoice& invoice)
    {
        data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
        ASSERT_EQ(invoices.open(), 0);
        // The table has one record buffer that is reused, so it is emptied before the fields of a
        // second invoice are set.
        invoices.clear();
        data::APINV::Record& row = invoices.rec();
        row.InvoiceID = invoice.id;
        row.ApprovedAmount = amount(invoice.approved);
        row.Retention = amount(invoice.retention);
        row.RetentionBillingsApplied = amount(invoice.retentionBillingsApplied);
        row.DISCOUNT = amount(invoice.discount);
        row.DISCOUNTEXPIRES = invoice.discountExpires;
        row.DueDate = invoice.dueDate == 0 ? Today : invoice.dueDate;
        row.Payments = amount(invoice.payments);
        row.DiscountTaken = amount(invoice.discountTaken);
        row.PENDINGPAYMENTS = amount(invoice.pendingPayments);
        row.DISCOUNTTOBEPOSTED = amount(invoice.discountToBePosted);
        row.RetentionToBePosted = amount(invoice.retentionToBePosted);
        ASSERT_EQ(invoices.insert(), 0);
    }

    // Several payments can belong to one invoice because the row's own key is generated, while the
    // invoice id is passed in.
    void addPayment(std::uint32_t invoiceId, const Payment& payment)
    {
        data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
        ASSERT_EQ(payments.open(), 0);
        payments.clear();
        // The key is primed after the clear and before the fields are set; a clear after this step
        // would empty the record again.
        ASSERT_EQ(payments.primeAutoInc(), 0);
        data::APINVPMT::Record& row = payments.rec();
        row.InvoiceID = invoiceId;
        row.AMOUNTPAID = amount(payment.paid);
        row.DISCOUNTTAKEN = amount(payment.discount);
        row.RETENTIONPAID = amount(payment.retention);
        row.POSTED = payment.posted;
        row.PAIDDATE = payment.paidDate == 0 ? Today : payment.paidDate;
        ASSERT_EQ(payments.insert(), 0);
    }

    // Inserts a limits row and returns its generated id for APCALC. The checks are EXPECT because
    // gtest's ASSERT macros need a function returning void. The second option is a number and not
    // a bool, since a test also passes 2.
    std::uint32_t addLimits(std::uint8_t retentionInAging, std::uint8_t subtractDiscounts)
    {
        data::Table<data::APLIMITS>& limits = company.session().access<data::APLIMITS>();
        EXPECT_EQ(limits.open(), 0);
        limits.clear();
        EXPECT_EQ(limits.primeAutoInc(), 0);
        limits.rec().Report = "Aged Payables";
        limits.rec().RetentionInAging = retentionInAging;
        limits.rec().CostCodeMode = subtractDiscounts;
        EXPECT_EQ(limits.insert(), 0);
        // The id is taken before the clear below empties the record. With the buffer emptied,
        // APCALC has to read the row by its id to see the options.
        const std::uint32_t id = limits.rec().LimitID;
        limits.clear();
        return id;
    }

    // Runs APCALC on a fresh buffer, so what comes back is the contribution of this one call.
    // Without a limit id no limits row is asked for, and whatever the session's limits buffer
    // holds still has its effect, as the paid-date test shows.
    std::vector<std::string> figures(std::uint32_t invoiceId, std::optional<std::uint32_t> limitId = std::nullopt)
    {
        PassQueue buffer;
        APCALC(company.session(), invoiceId, buffer, limitId);
        return figuresOf(buffer);
    }

    static inline const Date Today = makeDate(3, 15, 2027);
    data::testing::TestCompany company;
};

// ---- Aging at the bucket boundaries -------------------------------------------------------------

// The position of each figure in figuresOf().
enum Figure { OpenBalance, TotalPaid, DiscountAvailable, RetentionHeld, AmountDue, Current, Days1To30,
              // The enum is unscoped so that its values serve directly as vector indexes.
              Days31To60, Days61To90, Over90, Days91To120, PaidToDate, ToBePosted };

// The bucket is given twice because it depends on whether a limits row is passed: 91 to 120 days
// past due is where the two differ.
struct AgingCase {
    int daysPastDue;
    Figure withLimits;
    Figure withoutLimits;
};

// gtest prints the parameter of a failing case through this operator, which it finds because it
// stands in the namespace of AgingCase.
std::ostream& operator<<(std::ostream& out, const AgingCase& c)
{
    return out << c.daysPastDue << " days past due";
}

class APCalcAging : public APCalcTest, public ::testing::WithParamInterface<AgingCase> {};

// 1,000 approved, 100 retention: 900 to age, in exactly one bucket.
TEST_P(APCalcAging, PutsTheAgingAmountInTheBucketOfItsDaysPastDue)
{
    // The due date is counted back from the pinned day: 31 days past due gives 12 February 2027,
    // and -10 gives 25 March, not yet due.
    addInvoice({.retention = "100.00", .dueDate = Today - GetParam().daysPastDue});
    const std::uint32_t limitId = addLimits(0, 0);
    for (const auto& [limits, bucket] : std::vector<std::pair<std::optional<std::uint32_t>, Figure>>{
             {limitId, GetParam().withLimits}, {std::nullopt, GetParam().withoutLimits}}) {
        // The full list is compared, not just the one bucket, so an amount aged twice or put in a
        // second bucket fails as well. The open balance keeps the retention at 1,000.00; the
        // amount due leaves it out.
        std::vector<std::string> expected{"1000.00", "0.00", "0.00", "100.00", "900.00", "0.00", "0.00",
                                          "0.00",    "0.00", "0.00", "0.00",   "0.00",   "0.00"};
        expected[bucket] = "900.00";
        EXPECT_EQ(figures(1, limits), expected) << (limits ? "with" : "without") << " a limits row";
    }
}

// The cases stand on both sides of the boundaries at 0, 30, 60, 90 and 120 days. At 91 days the
// amount goes to Over90 with a limits row but to Days91To120 without one; at 121 both use Over90.
// Without a limits row Over90 therefore means more than 120 days.
INSTANTIATE_TEST_SUITE_P(Boundaries, APCalcAging,
                         ::testing::Values(AgingCase{-10, Current, Current}, AgingCase{0, Current, Current},
                                           AgingCase{1, Days1To30, Days1To30}, AgingCase{30, Days1To30, Days1To30},
                                           AgingCase{31, Days31To60, Days31To60},
                                           AgingCase{60, Days31To60, Days31To60},
                                           AgingCase{61, Days61To90, Days61To90},
                                           AgingCase{90, Days61To90, Days61To90}, AgingCase{91, Over90, Days91To120},
                                           AgingCase{100, Over90, Days91To120}, AgingCase{120, Over90, Days91To120},
                                           AgingCase{121, Over90, Over90}, AgingCase{400, Over90, Over90}));

// ---- Payments ----------------------------------------------------------------------------------------

TEST_F(APCalcTest, CountsTheDiscountOnceWhenThePaymentsReachTheApprovedAmount)
{
    // The payments hold the 20.00 discount: paid is 980.00, and the balance nothing but the
    // retention billings applied.
    addInvoice({.approved = "1000.00", .retentionBillingsApplied = "50.00", .payments = "980.00",
                .discountTaken = "20.00"});
    // The rows add up to 600 + 400 = 1,000.00, the approved amount, so the 20.00 is taken as
    // already inside them. Total paid is 1,000.00 plus the 7.00 retention; counting the discount
    // again would give 1,027.00.
    addPayment(1, {.paid = "600.00", .discount = "20.00"});
    addPayment(1, {.paid = "400.00", .retention = "7.00"});
    EXPECT_EQ(figures(1), (std::vector<std::string>{"-50.00", "1007.00", "0.00", "-50.00", "0.00", "0.00", "0.00",
                                                    "0.00", "0.00", "0.00", "0.00", "1000.00", "0.00"}));
}

TEST_F(APCalcTest, KeepsPaymentsAndDiscountApartWhenThePaymentsFallShort)
{
    addInvoice({.approved = "1000.00", .discount = "30.00", .discountExpires = Today, .payments = "500.00",
                .discountTaken = "20.00"});
    // 500.00 stays below the approved 1,000.00, so here the discount is added to the payment:
    // total paid is 520.00.
    addPayment(1, {.paid = "500.00", .discount = "20.00"});
    // Balance 1000 - 500 - 20; the discount still open is 30 - 20 while it has not expired.
    EXPECT_EQ(figures(1), (std::vector<std::string>{"480.00", "520.00", "10.00", "0.00", "480.00", "480.00", "0.00",
                                                    "0.00", "0.00", "0.00", "0.00", "520.00", "0.00"}));
}

TEST_F(APCalcTest, LeavesOutUnpostedPaymentsAndThoseOfOtherInvoices)
{
    // The invoice row itself carries no payments, so paid to date stays 0.00 while total paid and
    // the balance follow the payment rows.
    addInvoice({.approved = "1000.00"});
    addInvoice({.id = 2, .approved = "1000.00"});
    addPayment(1, {.paid = "100.00"});
    // Discount and retention are filled in as well, so that any part of an unposted payment that
    // slipped in would show in the figures.
    addPayment(1, {.paid = "300.00", .discount = "5.00", .retention = "1.00", .posted = 0});
    addPayment(2, {.paid = "250.00"});
    EXPECT_EQ(figures(1), (std::vector<std::string>{"900.00", "100.00", "0.00", "0.00", "900.00", "900.00", "0.00",
                                                    "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(APCalcTest, CountsOnlyPaymentsInsideAPaidDateWindowOfTheLimitsBuffer)
{
    addInvoice({.approved = "1000.00"});
    // The amounts are powers of ten, so the sum tells which payments were counted: 110.00 is the
    // 10.00 of 1 March plus the 100.00 of 10 March. Both ends of the window are inclusive, and the
    // other two payments lie one day outside it.
    addPayment(1, {.paid = "1.00", .paidDate = makeDate(2, 28, 2027)});
    addPayment(1, {.paid = "10.00", .paidDate = makeDate(3, 1, 2027)});
    addPayment(1, {.paid = "100.00", .paidDate = makeDate(3, 10, 2027)});
    addPayment(1, {.paid = "1000.00", .paidDate = makeDate(3, 11, 2027)});
    // The window is set straight in the session's record buffer and no row is inserted; the calls
    // below pass no limit id. As this is a reference, the changes in the loop reach the next call.
    data::APLIMITS::Record& limits = company.session().rec<data::APLIMITS>();
    limits.DateMode = 1;
    limits.DateFrom = makeDate(3, 1, 2027);
    limits.DateTo = makeDate(3, 10, 2027);
    for (const auto& [kind, paid] :
         std::vector<std::pair<const char*, const char*>>{{"P", "110.00"}, {"I", "1111.00"}, {"D", "1111.00"}}) {
        limits.DateKind = kind;
        EXPECT_EQ(figures(1)[TotalPaid], paid) << "dates of kind " << kind;
    }
    // The kind goes back to P so that the mode of 0 alone accounts for the window being ignored.
    limits.DateKind = "P";
    limits.DateMode = 0;
    EXPECT_EQ(figures(1)[TotalPaid], "1111.00") << "no date limit";
}

// ---- Discount available ----------------------------------------------------------------------------

struct DiscountCase {
    // Names the case in failure output, through the operator below.
    const char* what;
    Invoice invoice;
    const char* available;
};

std::ostream& operator<<(std::ostream& out, const DiscountCase& c)
{
    return out << c.what;
}

class APCalcDiscount : public APCalcTest, public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(APCalcDiscount, OffersTheDiscountWhileItCanStillBeTaken)
{
    // No payment rows are added, so the outcome rests on the invoice's own fields and the pinned
    // date.
    addInvoice(GetParam().invoice);
    EXPECT_EQ(figures(1)[DiscountAvailable], GetParam().available);
}

// The day of expiry still counts: 15 March gives 25.00 and 14 March gives 0.00. Once expired, a
// discount to be posted is still offered, but at its own 4.00 and not the 25.00. With nothing
// approved the balance is zero, and the pending payment with an unexpired date still yields the
// 25.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, APCalcDiscount,
    ::testing::Values(
        DiscountCase{"open, expiring today", {.discount = "25.00", .discountExpires = makeDate(3, 15, 2027)}, "25.00"},
        DiscountCase{"open, expired yesterday", {.discount = "25.00", .discountExpires = makeDate(3, 14, 2027)},
                     "0.00"},
        DiscountCase{"expired, with a discount to be posted",
                     {.discount = "25.00", .discountExpires = makeDate(3, 14, 2027), .discountToBePosted = "4.00"},
                     "4.00"},
        DiscountCase{"no balance, not expired, a payment pending",
                     {.approved = "0", .discount = "25.00", .discountExpires = makeDate(4, 1, 2027),
                      .pendingPayments = "975.00"},
                     "25.00"},
        DiscountCase{"no balance, expired, nothing pending",
                     {.approved = "0", .discount = "25.00", .discountExpires = makeDate(1, 1, 2027)}, "0.00"}));

// ---- The limits row's options, pending amounts, accumulation -----------------------------------------

TEST_F(APCalcTest, AgesRetentionBillingsAndSubtractsTheDiscountAsTheLimitsRowAsks)
{
    addInvoice({.approved = "1000.00", .retention = "100.00", .retentionBillingsApplied = "40.00",
                .discount = "15.00", .discountExpires = Today, .payments = "200.00", .discountTaken = "0"});
    addPayment(1, {.paid = "200.00"});
    // Balance 1000 - 40 - 200 = 760; retention held 60; discount available 15.
    const std::vector<std::string> plain{"760.00", "200.00", "15.00", "60.00", "700.00", "700.00", "0.00",
                                         "0.00",   "0.00",   "0.00",  "0.00",  "200.00", "0.00"};
    // The row has both options off, giving the baseline that the cases below copy and change. Each
    // addLimits call inserts a new row with its own id.
    EXPECT_EQ(figures(1, addLimits(0, 0)), plain);
    // Retention in aging: 1000 - 200 - 40 aged, and the billings applied paid to date.
    std::vector<std::string> aged = plain;
    // The 60.00 of retention still held is no longer left out of the bucket: 700 + 60 = 760. The
    // amount due keeps its 700.00, so with this option the two differ.
    aged[Current] = "760.00";
    // 200.00 of payments plus the 40.00 of billings applied.
    aged[PaidToDate] = "240.00";
    EXPECT_EQ(figures(1, addLimits(1, 0)), aged);
    std::vector<std::string> subtracted = plain;
    // 700 - 15 = 685. The subtraction touches the amount due alone; the aged amount stays 700.00.
    subtracted[AmountDue] = "685.00";
    EXPECT_EQ(figures(1, addLimits(0, 1)), subtracted);
    // 2 in the same byte is a list of cost codes, not the subtraction.
    EXPECT_EQ(figures(1, addLimits(0, 2)), plain);
}

TEST_F(APCalcTest, AddsPendingPaymentsWithTheirDiscountAndRetentionToBePosted)
{
    // 300 + 6 + 50 = 356.
    addInvoice({.pendingPayments = "300.00", .discountToBePosted = "6.00", .retentionToBePosted = "50.00"});
    EXPECT_EQ(figures(1)[ToBePosted], "356.00");
    // With nothing pending the 6.00 drops out, while the retention to be posted is still added.
    addInvoice({.id = 2, .discountToBePosted = "6.00", .retentionToBePosted = "50.00"});
    EXPECT_EQ(figures(2)[ToBePosted], "50.00") << "a discount to be posted counts only with a pending payment";
}

TEST_F(APCalcTest, AddsToWhatTheBufferHoldsSoThatTwoCallsDoubleEveryFigure)
{
    // Many fields are filled so that most of the summing has something to double.
    addInvoice({.approved = "1000.00", .retention = "100.00", .discount = "10.00", .discountExpires = Today,
                .payments = "250.00", .discountTaken = "0", .pendingPayments = "5.00"});
    addPayment(1, {.paid = "250.00", .retention = "3.00"});
    PassQueue once;
    APCALC(company.session(), 1, once);
    PassQueue twice;
    APCALC(company.session(), 1, twice);
    APCALC(company.session(), 1, twice);
    std::vector<std::string> doubled;
    // The doubling is done on Decimal values and turned back to two-place text, the same form
    // figuresOf gives.
    for (const std::string& figure : figuresOf(once))
        doubled.push_back((amount(figure.c_str()) * 2).toString(2));
    EXPECT_EQ(figuresOf(twice), doubled);
    // Zero doubled is still zero, so the comparison above would also pass if APCALC added nothing;
    // this rules that out.
    EXPECT_NE(figuresOf(once)[OpenBalance], "0.00");
}

TEST_F(APCalcTest, APCALCINVDoesNothingAndAnswersZero)
{
    // It is called with no session or buffer, so the returned value is what there is to check.
    EXPECT_EQ(APCALCINV(), 0);
}

// ---- Rows that cannot be read -----------------------------------------------------------------------

TEST_F(APCalcTest, AddsNothingAndSaysSoWhenTheInvoiceCannotBeRead)
{
    // A different invoice left in the buffer must not be taken for the missing one.
    addInvoice({.id = 5, .approved = "1000.00"});
    // The message is announced to the port before the call that shows it; the check on remaining()
    // at the end confirms that it was used up.
    company.port.expect("Record Not Found Getting APInv Record", 1);
    PassQueue buffer;
    // A non-zero start tells "left untouched" apart from "reset to zero".
    buffer.OpenBalance = amount("12.34");
    APCALC(company.session(), 6, buffer);
    EXPECT_EQ(figuresOf(buffer), (std::vector<std::string>{"12.34", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                                           "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // This must be an ASSERT: the lines below index the first message, which would be out of range
    // if none had been shown.
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_EQ(company.port.shown()[0].text, "Record Not Found Getting APInv Record");
    EXPECT_EQ(company.port.shown()[0].caption, "Error");
    EXPECT_EQ(company.port.remaining(), 0u);
}

TEST_F(APCalcTest, AddsNothingAndSaysSoWhenTheLimitsRowCannotBeRead)
{
    // The invoice itself can be read, so the empty result comes from the limits row alone.
    addInvoice({.approved = "1000.00"});
    company.port.expect("Record Not Found getting APLimits record", 1);
    PassQueue buffer;
    // No limits row has been inserted in this test, so 99 matches nothing. APCALC does not fall
    // back to working without limits, which would have given an open balance of 1,000.00.
    APCALC(company.session(), 1, buffer, 99);
    EXPECT_EQ(figuresOf(buffer), figuresOf(PassQueue{}));
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_EQ(company.port.shown()[0].text, "Record Not Found getting APLimits record");
    EXPECT_EQ(company.port.shown()[0].caption, "Error");
}

} // namespace apcalctest
} // namespace corlane::cormisc
