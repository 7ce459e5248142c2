/*
 * Holds the arithmetic by which invoices are judged open, aged and selected, and receipts judged
 * unapplied. The open amount builds on the gross amount and the open retention, and selection
 * builds on the open amount and the bucket test. Apart from the last function, which sums a
 * receipt's applications from the table, everything is computed from the arguments alone.
 */
#include "cormisc/overview/receivables/ReceivableRules.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINVREC.h"
#include "cormisc/overview/company/OverviewTables.h"

namespace corlane::cormisc {

Decimal receivableGross(const data::ARINV::Record& invoice)
{
    if (invoice.Type != 2)
        return invoice.Amount;
    return invoice.Amount + invoice.Tax1 + invoice.Tax2 + invoice.Tax3 + invoice.Tax4 + invoice.Tax5;
}

Decimal receivableOpenRetention(const data::ARINV::Record& invoice)
{
    return invoice.Retention - invoice.RetentionReconciled - invoice.RetentionBillingsApplied;
}

Decimal receivableOpenAmount(const data::ARINV::Record& invoice)
{
    return receivableOpenAmount(invoice, receivableOpenRetention(invoice));
}

Decimal receivableOpenAmount(const data::ARINV::Record& invoice, const Decimal& openRetention)
{
    // Retention still held is not yet due, so it is taken off. Gross 1080, reconciled 540, no
    // discount and open retention 60 leave 480 open.
    return receivableGross(invoice) - (invoice.AmountReconciled + invoice.DiscountReconciled) - openRetention;
}

bool receivableIsOpen(const data::ARINV::Record& invoice)
{
    return receivableOpenAmount(invoice) != Decimal();
}

long receivableDaysPastDue(Date dueDate, Date today)
{
    // Cast before subtracting, so an invoice not yet due gives a negative count.
    return static_cast<long>(today) - static_cast<long>(dueDate);
}

int receivableBucketByCascade(Date dueDate, Date today, const AgingLimits& limits, int lastBucket)
{
    if (dueDate >= today)
        return 0;
    // With limits 30, 60, 90, 120, an invoice 45 days late fails the first test and lands in
    // bucket 2; one exactly 30 days late is still in 1. With `lastBucket` 3, anything over 60 days
    // goes into 3.
    for (int bucket = 1; bucket < lastBucket; ++bucket)
        if (static_cast<long>(dueDate) >= static_cast<long>(today) - limits[static_cast<std::size_t>(bucket - 1)])
            return bucket;
    return lastBucket;
}

bool receivableInBucket(int bucket, Date dueDate, Date today, const AgingLimits& limits)
{
    const long days = receivableDaysPastDue(dueDate, today);
    if (bucket == 0)
        return days <= 0;
    if (bucket < 1 || bucket > 5)
        return false;
    // The previous bucket's limit is the exclusive lower bound: with 30 and 60, day 30 is in
    // bucket 1 and day 31 in 2. With limits 30, 20, 90, day 25 is in both 1 and 3. The test for
    // less than 1 day keeps invoices not yet due out even if a limit is negative.
    const long above = bucket == 1 ? 0 : limits[static_cast<std::size_t>(bucket - 2)];
    if (days <= above || days < 1)
        return false;
    return bucket == 5 || days <= limits[static_cast<std::size_t>(bucket - 1)];
}

std::string receivableBucketRange(int bucket, const AgingLimits& limits)
{
    if (bucket < 1 || bucket > 5)
        return {};
    const int from = bucket == 1 ? 1 : limits[static_cast<std::size_t>(bucket - 2)] + 1;
    if (bucket == 5)
        return std::to_string(from) + "+";
    return std::to_string(from) + "-" + std::to_string(limits[static_cast<std::size_t>(bucket - 1)]);
}

std::string receivableBucketDescription(int bucket, const AgingLimits& limits)
{
    if (bucket == 0)
        return "Current";
    const std::string range = receivableBucketRange(bucket, limits);
    // The cut bites with long periods: "1000-2000 Days" becomes "1000-2000 Da".
    return range.empty() ? std::string() : (range + " Days").substr(0, 12);
}

bool receivableSelected(const data::ARINV::Record& invoice, const ReceivableSelection& selection)
{
    if (selection.hideVoided && invoice.Voided != 0)
        return false;
    // Indexes 11 and 12 must be answered before the bucket test, which rejects anything above 5.
    if (selection.index == MonthToDateIndex)
        return invoice.FPPosted == selection.currentFiscalPeriod;
    if (selection.index == YearToDateIndex)
        return yearOf(invoice.InvoiceDate) == yearOf(selection.today);
    return receivableIsOpen(invoice) &&
           receivableInBucket(selection.index, invoice.DueDate, selection.today, selection.limits);
}

Decimal receiptUnappliedAmount(const data::ARRCPT::Record& receipt, const Decimal& appliedWithoutRetention)
{
    if (receipt.MiscReceipt != 0)
        return {};
    // Amount 1000, Retention 100 and 700 applied without retention leave 200.
    return receipt.Amount - receipt.Retention - appliedWithoutRetention;
}

int readReceiptUnappliedAmount(data::Session& session, const data::ARRCPT::Record& receipt, Decimal& unapplied)
{
    // Zeroed first, so a miscellaneous receipt and a failed read both leave 0 here; the returned
    // code tells them apart.
    unapplied = {};
    if (receipt.MiscReceipt != 0)
        return 0;
    data::Table<data::ARINVREC>& links = readyTable<data::ARINVREC>(session);
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(receipt.ReceiptNumber);
    Decimal applied;
    int code = links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
    while (code == 0 && (code = links.tryNext()) == 0)
        applied += links.rec().AmountReceived - links.rec().RetentionReceived;
    if (code != data::ErrorCode::RecordNotAvailable && code != 0)
        return code;
    unapplied = receiptUnappliedAmount(receipt, applied);
    return 0;
}

} // namespace corlane::cormisc
