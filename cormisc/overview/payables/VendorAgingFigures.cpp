/*
 * Works out what a vendor is owed and how late it is, and builds the vendor's text lines.
 * computeVendorAgingFigures() walks the vendor's invoices and hands each to addVendorInvoice(),
 * which adds one open amount to the total and to either the current part or one bucket. So the
 * total equals the current part plus the five buckets.
 */
#include "cormisc/overview/payables/VendorAgingFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

Decimal vendorInvoiceOpenAmount(const data::APINV::Record& invoice)
{
    // Approved 1000, payments 400, retention 100, retention billings applied 50 and discount 10
    // leave 1000 - 400 - 100 + 50 - 10 = 540.
    return invoice.ApprovedAmount - invoice.Payments - invoice.Retention + invoice.RetentionBillingsApplied -
           invoice.DiscountTaken;
}

int vendorAgingBucket(Date dueDate, Date today)
{
    // Both dates are widened to long first, so a due date after today gives a negative number.
    const long pastDue = static_cast<long>(today) - static_cast<long>(dueDate);
    if (pastDue < 0)
        return -1;
    // The upper limits are 30, 60, 90 and 120, each inclusive: 30 days past due gives bucket 0, 31
    // gives 1, and 121 falls through to 4.
    for (int bucket = 0; bucket < 4; ++bucket)
        if (pastDue <= 30L * (bucket + 1))
            return bucket;
    return 4;
}

void addVendorInvoice(VendorAgingFigures& figures, const data::APINV::Record& invoice, Date today)
{
    const Decimal open = vendorInvoiceOpenAmount(invoice);
    figures.totalOpen += open;
    const int bucket = vendorAgingBucket(invoice.DueDate, today);
    if (bucket < 0)
        figures.current += open;
    else
        figures.aging[static_cast<std::size_t>(bucket)] += open;
}

int computeVendorAgingFigures(data::Session& session, std::uint32_t vendorId, Date today,
                              VendorAgingFigures& figures)
{
    figures = {};
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    int code = invoices.setPrefix(data::APINV::KeyVendorID, 1);
    while (code == 0 && (code = invoices.tryNext()) == 0)
        if (invoices.rec().ApprovedAmount != invoices.rec().Payments)
            addVendorInvoice(figures, invoices.rec(), today);
    // Running out of records is the normal end of the walk. After another code the figures hold
    // only the invoices added so far.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

std::string vendorCityLine(const data::APVENDOR::Record& vendor, int width)
{
    const std::string state = vendor.State.padded();
    const std::string zip = vendor.Zip.padded();
    const std::string city = clip(vendor.City.str());
    std::string line = city.empty() ? state + "  " + zip : city + ", " + state + "  " + zip;
    // Left-aligned: a line without a city starts with the state even when the state is blank.
    const std::size_t first = line.find_first_not_of(' ');
    // With no city and a blank state, only the zip is left; with all three blank, the result is
    // empty.
    line = first == std::string::npos ? std::string() : line.substr(first);
    return clip(sub(line, 1, width));
}

std::string vendorTypeDescription(const data::APVENDOR::Record& vendor)
{
    return vendor.Type.str() == "V" ? "Vendor" : "Subcontractor";
}

std::string vendorCaptionText(const data::APVENDOR::Record& vendor)
{
    return clip(sub("Vendor " + std::to_string(vendor.VendorID) + " - " + clip(vendor.VendorName.str()), 1, 50));
}

} // namespace corlane::cormisc
