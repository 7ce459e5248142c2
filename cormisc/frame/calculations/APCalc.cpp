/*
 * Works out one invoice's payables figures by reading first, deriving second and adding last.
 * APCALC takes a paid-date window from the limits buffer, reads the invoice and, when asked, a
 * limits row, and has postedPayments sum the payments. The table buffers are shared through the
 * session, so the order matters: reading the limits row replaces the values the window was taken
 * from. A failed read of the invoice or the limits row returns before the first add, which leaves
 * the caller's running totals as they were.
 */
#include "cormisc/frame/calculations/APCalc.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APLIMITS.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// The kinds of date an AP limit restricts; payments are limited only by paid dates.
constexpr std::string_view PaidDates = "P";
// APL:CostCodeMode at byte 170 is the subtract-discounts option of the aging reports.
constexpr std::uint8_t SubtractDiscounts = 1;

// While `on` is false the two dates are not looked at, and a posted payment counts whatever its
// paid date.
struct PaidDateWindow {
    bool on = false;
    Date from = 0;
    Date to = 0;
};

// The three sums stay apart because they are used differently: `paid` alone is compared with the
// approved amount, and `retentionPaid` goes into TotalPaid but not into the balance.
struct PaymentSums {
    FixedDecimal<15, 2> paid;
    FixedDecimal<15, 2> retentionPaid;
    FixedDecimal<15, 2> discount;
};

// These defaults stand when no limits id is given: retention is left out of the aged amount and
// the discount does not lower AmountDue.
struct AgingOptions {
    bool limitGiven = false;
    bool retentionInAging = false;
    bool subtractDiscounts = false;
};

void showReadFailure(data::Session& session, std::string_view what)
{
    // `what` has to begin with a blank, as both callers' texts do, or it would run into the error
    // text.
    Message message;
    message.text = clip(session.errorText()) + std::string(what);
    message.caption = "Error";
    session.context().messages().ask(message);
}

// Makes the table ready and reads the row whose key the buffer holds.
template <class T>
int readRow(data::Table<T>& table, int key)
{
    // The open's code is passed on unchanged, so a caller tests one result for both failures; 0
    // means the row was read.
    if (const int code = table.tryOpen())
        return code;
    return table.tryFetch(key);
}

PaidDateWindow paidDateWindow(const data::APLIMITS::Record& limits)
{
    // Both conditions are needed: a limit on another kind of date must not filter payments, even
    // when its mode is set.
    if (limits.DateMode == 0 || limits.DateKind != PaidDates)
        return {};
    return {true, limits.DateFrom, limits.DateTo};
}

// The posted payments of the invoice, inside the window when there is one.
PaymentSums postedPayments(data::Session& session, std::uint32_t invoiceId, const PaidDateWindow& window)
{
    PaymentSums sums;
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    if (payments.tryOpen() != 0)
        return sums;
    // A reference to the table's buffer, not a copy, so it shows the row that the latest tryNext
    // read.
    const data::APINVPMT::Record& payment = payments.rec();
    // Clearing first leaves the invoice id as the only value set when the prefix is taken from the
    // buffer.
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) != 0)
        return sums;
    while (payments.tryNext() == 0) {
        if (payment.POSTED == 0)
            continue;
        // Both ends belong to the window: with from 100 and to 130, payments dated 100 and 130
        // count, while 99 and 131 are skipped.
        if (window.on && (payment.PAIDDATE < window.from || payment.PAIDDATE > window.to))
            continue;
        sums.paid = Decimal(sums.paid) + payment.AMOUNTPAID;
        sums.retentionPaid = Decimal(sums.retentionPaid) + payment.RETENTIONPAID;
        sums.discount = Decimal(sums.discount) + payment.DISCOUNTTAKEN;
    }
    return sums;
}

void add(PassQueue::Amount& figure, const Decimal& amount)
{
    figure = Decimal(figure) + amount;
}

// The bucket of an aging amount by how many days the invoice is past due.
PassQueue::Amount& agingBucket(PassQueue& figures, Date dueDate, Date today, bool limitGiven)
{
    // An invoice due today is still current. One due 45 days ago fails the 30-day test and passes
    // the 60-day one, so it lands in Aging[2]. At 100 days it goes to Days91To120 without a limits
    // row, but to Aging[4] with one.
    if (dueDate >= today)
        return figures.Aging[0];
    const Date daysPastDue = today - dueDate;
    if (daysPastDue <= 30)
        return figures.Aging[1];
    if (daysPastDue <= 60)
        return figures.Aging[2];
    if (daysPastDue <= 90)
        return figures.Aging[3];
    if (daysPastDue <= 120 && !limitGiven)
        return figures.Days91To120;
    return figures.Aging[4];
}

} // namespace

void APCALC(data::Session& session, std::uint32_t invoiceId, PassQueue& figures, std::optional<std::uint32_t> limitId)
{
    // The window comes from the limits buffer as the caller left it, before the row of the
    // given id is read into it.
    data::Table<data::APLIMITS>& limits = session.access<data::APLIMITS>();
    const PaidDateWindow window = paidDateWindow(limits.rec());

    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.rec().InvoiceID = invoiceId;
    if (readRow(invoices, data::APINV::KeyInvoiceID) != 0) {
        showReadFailure(session, " Getting APInv Record");
        return;
    }
    AgingOptions options;
    if (limitId) {
        limits.rec().LimitID = *limitId;
        if (readRow(limits, data::APLIMITS::KeyLimitID) != 0) {
            showReadFailure(session, " getting APLimits record");
            return;
        }
        options = {true, limits.rec().RetentionInAging != 0, limits.rec().CostCodeMode == SubtractDiscounts};
    }

    const data::APINV::Record& invoice = invoices.rec();
    PaymentSums sums = postedPayments(session, invoiceId, window);
    // Payments that reach the approved amount already hold the discount taken: count it once.
    if (sums.paid == invoice.ApprovedAmount && !Decimal(sums.discount).isZero())
        sums.paid = Decimal(sums.paid) - sums.discount;

    // With 1000.00 approved, 1000.00 paid and a 20.00 discount, the step above lowers paid to
    // 980.00, so the balance is 0.00 and not -20.00.
    const Decimal balance = invoice.ApprovedAmount - invoice.RetentionBillingsApplied - sums.paid - sums.discount;
    const Decimal retentionHeld = invoice.Retention - invoice.RetentionBillingsApplied;
    const Date today = session.context().today();
    Decimal discountAvailable;
    // The expiry day itself still counts. Once the discount has expired, or nothing is open or
    // pending, only a discount waiting to be posted is shown, otherwise zero.
    if ((!balance.isZero() || !invoice.PENDINGPAYMENTS.isZero()) && invoice.DISCOUNTEXPIRES >= today)
        discountAvailable = invoice.DISCOUNT - sums.discount;
    else if (!invoice.DISCOUNTTOBEPOSTED.isZero())
        discountAvailable = invoice.DISCOUNTTOBEPOSTED;
    // With 1000.00 approved, 100.00 retention of which 40.00 is applied, and nothing paid, 960.00
    // is aged when retention is included and 900.00 when it is not.
    const Decimal agedRetention = options.retentionInAging ? invoice.RetentionBillingsApplied : invoice.Retention;
    const Decimal agingAmount = invoice.ApprovedAmount - sums.paid - sums.discount - agedRetention;

    add(figures.OpenBalance, balance);
    add(figures.RetentionHeld, retentionHeld);
    add(figures.TotalPaid, Decimal(sums.paid) + sums.retentionPaid + sums.discount);
    add(figures.DiscountAvailable, discountAvailable);
    add(agingBucket(figures, invoice.DueDate, today, options.limitGiven), agingAmount);
    // Taken from the totals stored on the invoice row, so the paid-date window does not change
    // this figure.
    add(figures.PaidToDate, invoice.Payments + invoice.DiscountTaken +
                                (options.retentionInAging ? invoice.RetentionBillingsApplied : Decimal()));
    // A discount waiting to be posted is added here only along with pending payments, not by
    // itself.
    if (!invoice.PENDINGPAYMENTS.isZero())
        add(figures.ToBePosted, invoice.PENDINGPAYMENTS + invoice.DISCOUNTTOBEPOSTED);
    if (!invoice.RetentionToBePosted.isZero())
        add(figures.ToBePosted, invoice.RetentionToBePosted);
    add(figures.AmountDue, balance - retentionHeld - (options.subtractDiscounts ? discountAvailable : Decimal()));
}

std::int32_t APCALCINV()
{
    return 0;
}

} // namespace corlane::cormisc
