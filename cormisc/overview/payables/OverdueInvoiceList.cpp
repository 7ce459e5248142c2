/*
 * Lists the invoices of one aging period for a vendor, adds up their amounts, and lists the
 * vendors for that period. overdueListShows decides for both the rows and the totals, so given the
 * same arguments and data they cover the same invoices. The day is passed in, which lets a caller
 * use one date for both calls. The vendor list goes by the aging flags stored with the vendor and
 * does not look at invoices, so a listed vendor may still have no rows. Results reach the caller
 * only after a complete read.
 */
#include "cormisc/overview/payables/OverdueInvoiceList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

bool overdueListBeyondACent(const Decimal& amount)
{
    static const Decimal Threshold = Decimal::parse(".001").value();
    return amount > Threshold || amount < -Threshold;
}

} // namespace

bool overdueListShows(const data::APINV::Record& invoice, int period, bool hideVoided, Date today)
{
    if (invoice.Posted <= 0)
        return false;
    // One open side is enough: a paid invoice with retention still open stays in the list.
    if (!overdueListBeyondACent(payablesOpenAmount(invoice)) && !overdueListBeyondACent(payablesOpenRetention(invoice)))
        return false;
    // Only the exact period matches; an invoice that is older still belongs to its own period.
    if (payablesAgingPeriod(invoice.DueDate, today) != period)
        return false;
    return !hideVoided || invoice.Voided == 0;
}

int overdueVendorTotals(data::Session& session, std::uint32_t vendorId, int period, bool hideVoided, Date today,
                        OverdueVendorTotals& totals)
{
    OverdueVendorTotals read;
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    int code = invoices.setPrefix(data::APINV::KeyVendorID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        if (!overdueListShows(invoice, period, hideVoided, today))
            continue;
        // The stored columns are summed as they are, not the open amounts, so the caller has to
        // work out what is open from these sums.
        ++read.count;
        read.retention += invoice.Retention;
        read.retentionBillingsApplied += invoice.RetentionBillingsApplied;
        read.approvedAmount += invoice.ApprovedAmount;
        read.payments += invoice.Payments;
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // An error returns before this line and leaves the caller's totals as they were.
    totals = read;
    return 0;
}

} // namespace corlane::cormisc

namespace corlane::cormisc {

int loadOverdueInvoices(data::Session& session, std::uint32_t vendorId, int period, bool hideVoided, Date today,
                        std::vector<OverdueInvoiceRow>& rows)
{
    std::vector<OverdueInvoiceRow> read;
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    // The same key read and test as in overdueVendorTotals; a change to one has to be made in the
    // other, or the rows and the count drift apart.
    int code = invoices.setPrefix(data::APINV::KeyVendorID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        if (!overdueListShows(invoice, period, hideVoided, today))
            continue;
        OverdueInvoiceRow row;
        row.invoiceId = invoice.InvoiceID;
        row.invoiceNo = clip(invoice.InvoiceNo.str());
        row.invoiceDate = invoice.INVOICEDATE;
        row.dueDate = invoice.DueDate;
        row.openAmount = payablesOpenAmount(invoice);
        row.openRetention = payablesOpenRetention(invoice);
        row.holdIcon = payablesHoldIcon(invoice);
        row.attachmentIcon = payablesAttachmentIcon(invoice.Attachments);
        read.push_back(std::move(row));
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

int loadOverdueVendors(data::Session& session, int period, bool showAll, std::vector<OverdueVendorRow>& rows)
{
    std::vector<OverdueVendorRow> read;
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    vendors.clear();
    // Starts at the first entry of the name key, which puts the list in that key's order.
    int code = vendors.setFirst(data::APVENDOR::KeyVendorName);
    while (code == 0 && (code = vendors.tryNext()) == 0) {
        const data::APVENDOR::Record& vendor = vendors.rec();
        // The position in the array is the period number: 0 reads AgingCurrent, 3 reads Aging60
        // and 5 reads Aging120. The order must not change.
        const std::uint8_t flags[] = {vendor.AgingCurrent, vendor.Aging0,  vendor.Aging30,
                                      vendor.Aging60,      vendor.Aging90, vendor.Aging120};
        // The range is tested before the flag is read, because another period would index past the
        // array. Such a period gives an empty list, not an error; with showAll the period is not
        // looked at.
        if (!showAll && (period < 0 || period > 5 || flags[period] != 1))
            continue;
        read.push_back({static_cast<std::uint32_t>(vendor.VendorID), clip(vendor.VendorName.str()), clip(vendor.Contact.str()),
                        clip(vendor.Phone.str()), clip(vendor.Fax.str()), clip(vendor.Email.str()),
                        payablesAttachmentIcon(vendor.Attachments)});
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

} // namespace corlane::cormisc
