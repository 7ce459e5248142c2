#include "cormisc/overview/company/OverviewPayables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"

namespace corlane::cormisc {

namespace overview_payables_detail {

void countInvoice(const data::APINV::Record& invoice, Date today, OverviewFigures& figures, VendorAging& vendor)
{
    const long T = today;
    const long D = invoice.DueDate;
    figures.CurrentAPBalance += invoice.ApprovedAmount - invoice.Retention - invoice.Payments - invoice.DiscountTaken;
    if (invoice.RetentionBillingsApplied != invoice.Retention)
        figures.CurrentRetention += invoice.Retention - invoice.RetentionBillingsApplied;
    const Decimal open =
        invoice.ApprovedAmount - invoice.Payments - invoice.DiscountTaken - invoice.RetentionBillingsApplied;
    if (D >= T) {
        figures.APAgingCurrent += open;
        vendor.current += open;
    }
    // The weeks ahead count what is due before the discount is taken; due today is in none.
    const Decimal due = invoice.ApprovedAmount - invoice.Payments - invoice.RetentionBillingsApplied;
    if (D >= T + 14)
        figures.AP3Weeks += due;
    else if (D >= T + 7)
        figures.AP2Weeks += due;
    else if (D > T)
        figures.AP1Week += due;
    else if (D < T) {
        std::size_t bucket = 4;
        for (std::size_t i = 0; i < 4; ++i)
            if (D >= T - 30 * static_cast<long>(i + 1)) {
                bucket = i;
                break;
            }
        figures.APAging[bucket] += open;
        vendor.pastDue[bucket] += open;
    }
    if (invoice.DISCOUNTEXPIRES >= today)
        figures.APDiscount += invoice.DISCOUNT;
}

int readInvoices(data::Session& session, const char* payStatus, Date today, OverviewFigures& figures,
                 VendorAgingList& vendors)
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    data::View view(session, APINV);
    // In invoice order: a key whose first part is unique lets each page start where the last one
    // ended; the sums do not depend on the order.
    view.setOrder(data::APINV::KeyInvoiceID);
    view.setFilter(upper(field(APINV, "PayStatusFlag")) == payStatus && field(APINV, "Voided") == 0);
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        countInvoice(invoice, today, figures, vendors[invoice.VendorID]);
    view.close();
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace overview_payables_detail

using namespace overview_payables_detail;

int computePayables(data::Session& session, Date today, OverviewFigures& figures, VendorAgingList& vendors)
{
    int code = readInvoices(session, "O", today, figures, vendors);
    if (code == 0)
        code = readInvoices(session, "U", today, figures, vendors);
    figures.CurrentTotal = figures.CurrentAPBalance + figures.CurrentRetention;
    return code;
}

} // namespace corlane::cormisc
