/*
 * Builds the payables overview list, counts it and fetches the totals shown with it. Loading walks
 * the invoices in stored order, keeps those the list test accepts, then adds vendor names and
 * sorts. Counting states the same test a second time as a store filter, so the two must be changed
 * together or the count will disagree with the rows. The totals come from a stored row for the
 * fiscal period and are not summed from the list.
 */
#include "cormisc/overview/payables/PayablesOverviewList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/OVDATA.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace corlane::cormisc {

bool payablesOverviewListed(const data::APINV::Record& invoice, bool hideVoided)
{
    // Clipping and uppercasing first lets a stored "o" or a padded "R " pass.
    const std::string status = upper(clip(invoice.PayStatusFlag.str()));
    if (status != "O" && status != "R")
        return false;
    return !hideVoided || invoice.Voided == 0;
}

int loadPayablesOverviewList(data::Session& session, bool hideVoided, Date today,
                             std::vector<PayablesOverviewRow>& rows)
{
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    // Rows gather in a local vector and reach the caller only at the end, so an error halfway
    // leaves the caller's list untouched.
    std::vector<PayablesOverviewRow> read;
    invoices.clear();
    int code = invoices.setStored();
    // The condition keeps the code that ended the walk. RecordNotAvailable is the normal end; a
    // different code, one from setStored included, is returned below.
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        if (!payablesOverviewListed(invoice, hideVoided))
            continue;
        PayablesOverviewRow row;
        row.invoiceId = invoice.InvoiceID;
        row.vendorId = invoice.VendorID;
        row.jobId = clip(invoice.JobID.str());
        row.invoiceNo = clip(invoice.InvoiceNo.str());
        row.invoiceDate = invoice.INVOICEDATE;
        row.dueDate = invoice.DueDate;
        row.discount = invoice.DISCOUNT;
        row.discountExpires = invoice.DISCOUNTEXPIRES;
        row.amount = invoice.ApprovedAmount;
        row.retention = invoice.Retention;
        // The list shows what is still unpaid of the approved amount apart from retention: a
        // discount taken is not subtracted here.
        row.openAmount = Decimal(invoice.ApprovedAmount) - invoice.Retention - invoice.Payments;
        row.openRetention = payablesOpenRetention(invoice);
        row.payStatus = upper(clip(invoice.PayStatusFlag.str()));
        row.holdIcon = payablesHoldIcon(invoice);
        row.attachmentIcon = payablesAttachmentIcon(invoice.Attachments);
        row.discountColour = payablesDiscountColour(invoice, today);
        read.push_back(std::move(row));
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // Names are looked up once per vendor id, after the invoice walk: 300 invoices from 20 vendors
    // need 20 fetches. A vendor that cannot be fetched is remembered with a blank name, so it is
    // not tried again for its other invoices.
    std::map<std::uint32_t, std::string> names;
    for (PayablesOverviewRow& row : read) {
        auto known = names.find(row.vendorId);
        if (known == names.end()) {
            vendors.clear();
            vendors.rec().VendorID = row.vendorId;
            const std::string name =
                vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? clip(vendors.rec().VendorName.str()) : "";
            known = names.emplace(row.vendorId, name).first;
        }
        row.vendorName = known->second;
    }
    // Vendors sort by id, not by name, and invoice numbers compare as text, so "10" comes before
    // "9". Rows equal in all three keep the order they were read in.
    std::stable_sort(read.begin(), read.end(), [](const PayablesOverviewRow& a, const PayablesOverviewRow& b) {
        return std::tie(a.payStatus, a.vendorId, a.invoiceNo) < std::tie(b.payStatus, b.vendorId, b.invoiceNo);
    });
    rows = std::move(read);
    return 0;
}

int countPayablesOverviewList(data::Session& session, bool hideVoided, std::int64_t& count)
{
    // The invoices payablesOverviewListed takes, counted by the store without reading a row.
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    data::Predicate listed =
        upper(field(APINV, "PayStatusFlag")) == "O" || upper(field(APINV, "PayStatusFlag")) == "R";
    if (hideVoided)
        listed = listed && field(APINV, "Voided") == 0LL;
    data::View view(session, APINV);
    view.setFilter(listed);
    const std::int64_t counted = view.records();
    // records() returns only a number, so a failure has to be picked up from the session before
    // the count is handed over.
    if (const int code = session.errorCode())
        return code;
    count = counted;
    return 0;
}

PayablesOverviewTotals payablesOverviewTotals(data::Session& session, std::uint32_t fiscalPeriod)
{
    data::Table<data::OVDATA>& stored = readyTable<data::OVDATA>(session);
    stored.clear();
    stored.rec().FiscalPeriod = static_cast<std::int32_t>(fiscalPeriod);
    // A failed fetch of whatever kind gives zero totals; the caller gets no error code.
    if (stored.tryFetch(data::OVDATA::KeyFiscalPeriod) != 0)
        return {};
    // The stored AP total holds the open amounts with the open retention.
    return {stored.rec().TotalPayables, stored.rec().APOpenRetention};
}

} // namespace corlane::cormisc
