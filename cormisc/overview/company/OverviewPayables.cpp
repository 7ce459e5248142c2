/*
 * Fills the payables figures in one walk over the invoices, adding every counted invoice to the
 * company totals and to its vendor's aging. Voided invoices and those with a status other than O
 * or U are passed over. The combined balance is set last, because it needs the finished sums of
 * the walk.
 */
#include "cormisc/overview/company/OverviewPayables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cormisc/overview/company/OverviewTables.h"

#include <array>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace overview_payables_detail {

void countInvoice(const data::APINV::Record& invoice, Date today, OverviewFigures& figures, VendorAging& vendor)
{
    const long T = today;
    const long D = invoice.DueDate;
    // Retention is held out of this balance and counted apart below. With 1000 approved, 100
    // retention, 200 paid and 40 of the retention applied, the balance gets 700 and the retention
    // 60; `open` is their sum, 760.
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
    // Tested from the farthest date down, so the last group has no upper limit: 14 days ahead or
    // more is AP3Weeks, 7 to 13 is AP2Weeks, 1 to 6 is AP1Week.
    if (D >= T + 14)
        figures.AP3Weeks += due;
    else if (D >= T + 7)
        figures.AP2Weeks += due;
    else if (D > T)
        figures.AP1Week += due;
    else if (D < T) {
        // Bucket 4 stands unless a nearer limit fits. At 45 days late the 30-day limit fails and
        // the 60-day one holds, giving bucket 1; exactly 30 days is still bucket 0, and 121 stays
        // in 4.
        std::size_t bucket = 4;
        for (std::size_t i = 0; i < 4; ++i)
            if (D >= T - 30 * static_cast<long>(i + 1)) {
                bucket = i;
                break;
            }
        figures.APAging[bucket] += open;
        vendor.pastDue[bucket] += open;
    }
    // The discount still counts on the day it expires.
    if (invoice.DISCOUNTEXPIRES >= today)
        figures.APDiscount += invoice.DISCOUNT;
}

// The open and the unapproved invoices that are not voided: one walk of the invoices in id order
// reading only the fields the figures use.
int readInvoices(data::Session& session, Date today, OverviewFigures& figures, VendorAgingList& vendors)
{
    using F = data::APINV::F;
    // A field that countInvoice comes to use must be added to this list as well.
    static constexpr std::array<int, 12> Fields = {F::InvoiceID, F::VendorID,   F::ApprovedAmount,
                                                   F::Retention, F::Payments,   F::DiscountTaken,
                                                   F::RetentionBillingsApplied, F::DueDate,
                                                   F::DISCOUNTEXPIRES,          F::DISCOUNT,
                                                   F::PayStatusFlag,            F::Voided};
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    int code = invoices.setFirst(data::APINV::KeyInvoiceID);
    if (code == 0)
        code = invoices.narrowWalk(Fields);
    const data::APINV::Record& invoice = invoices.rec();
    while (code == 0 && (code = invoices.tryNext()) == 0) {
        if (invoice.Voided != 0)
            continue;
        // The one-letter status read in place, without building a text for each invoice walked.
        const std::string_view status = invoice.PayStatusFlag.clip();
        const char letter = status.size() == 1 ? status[0] : 0;
        // The index creates a vendor's entry at its first counted invoice, so vendors without one
        // are not in the list.
        if (letter == 'O' || letter == 'o' || letter == 'U' || letter == 'u')
            countInvoice(invoice, today, figures, vendors[invoice.VendorID]);
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace overview_payables_detail

using namespace overview_payables_detail;

int computePayables(data::Session& session, Date today, OverviewFigures& figures, VendorAgingList& vendors)
{
    const int code = readInvoices(session, today, figures, vendors);
    figures.CurrentTotal = figures.CurrentAPBalance + figures.CurrentRetention;
    return code;
}

} // namespace corlane::cormisc
