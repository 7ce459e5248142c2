#include "cormisc/overview/payables/OverdueInvoiceList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"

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
    if (!overdueListBeyondACent(payablesOpenAmount(invoice)) && !overdueListBeyondACent(payablesOpenRetention(invoice)))
        return false;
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
        ++read.count;
        read.retention += invoice.Retention;
        read.retentionBillingsApplied += invoice.RetentionBillingsApplied;
        read.approvedAmount += invoice.ApprovedAmount;
        read.payments += invoice.Payments;
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    totals = read;
    return 0;
}

} // namespace corlane::cormisc
