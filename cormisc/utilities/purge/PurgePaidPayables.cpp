/*
 * Takes paid payables invoices out of the database in two passes: work() first walks the invoices
 * with pay status "P" and keeps the ids that pass the limits, then removes them one at a time
 * through the routine it shares with the payables history purge. The limits come with the
 * constructor, not from the run's settings. The list removedImages_ ties the calls together:
 * total() empties it, the removals are handed it, and recordFileWork() passes it on, so total()
 * has to come before work() and recordFileWork() after it.
 */
#include "cormisc/utilities/purge/PurgePaidPayables.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"
#include "runtime/Strings.h"

#include <cstdio>

namespace corlane::cormisc {

namespace {

std::string paidPayablesDate(Date date)
{
    // Two digits per part, so January 31, 2027 gives "01/31/27"; these eight characters and the
    // end mark fit in the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(date), dayOf(date), yearOf(date) % 100);
    return text;
}

} // namespace

bool paidPayableWithinLimits(const PaidPayablesLimits& limits, Date invoiceDate, std::int64_t vendor,
                             std::uint16_t period)
{
    // Both ends of a range belong to it, and a switch other than 1 leaves its range unused. With
    // periods 3 to 5 chosen, period 5 passes and period 6 does not.
    if (limits.selectDates == 1 && (invoiceDate < limits.dateFrom || invoiceDate > limits.dateTo))
        return false;
    if (limits.selectVendors == 1 && (vendor < limits.vendorFrom || vendor > limits.vendorTo))
        return false;
    return limits.selectFP != 1 || (period >= limits.fpFrom && period <= limits.fpTo);
}

std::vector<const data::TableDef*> PurgePaidPayables::tables() const
{
    return {&data::APINV::def(),  &data::APDETAIL::def(), &data::APINVPMT::def(), &data::APDETPMT::def(),
            &data::POREC::def(),  &data::NOTES::def(),    &data::IMAGES::def(),   &data::GLTRANS::def(),
            &data::PODETAIL::def()};
}

std::int64_t PurgePaidPayables::total(PurgeRun& run)
{
    removedImages_.clear();
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().PayStatusFlag = "P";
    // Counts the paid invoices before the limits are applied, which is also the set that work()
    // reads.
    return run.startCounters(invoices.prefixEntries(data::APINV::KeyPayStatusFlag, 1));
}

bool PurgePaidPayables::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Accounts Payable Invoice Detail";
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    // The ids are gathered first, so the walk along the status key is over before removals change
    // the rows it runs through.
    std::vector<std::uint32_t> gone;
    invoices.clear();
    invoices.rec().PayStatusFlag = "P";
    invoices.setPrefix(data::APINV::KeyPayStatusFlag, 1);
    while (invoices.tryNext() == 0) {
        run.read();
        const data::APINV::Record& invoice = invoices.rec();
        if (paidPayableWithinLimits(limits_, invoice.INVOICEDATE, invoice.VendorID,
                                    static_cast<std::uint16_t>(invoice.FPPosted)))
            gone.push_back(invoice.InvoiceID);
    }
    for (const std::uint32_t invoice : gone)
        if (!removeInvoice(run, invoice))
            return false;
    return true;
}

bool PurgePaidPayables::removeInvoice(PurgeRun& run, std::uint32_t invoice)
{
    if (!removePayablesInvoice(run, invoice, removedImages_))
        return false;
    // Counted down only once the invoice is really gone; a failed removal leaves the figure as it
    // was.
    --run.counters.newRecordTotal;
    return true;
}

bool PurgePaidPayables::recordFileWork(PurgeRun& run)
{
    return recordRemovedImages(run, removedImages_);
}

std::string PurgePaidPayables::auditText(data::Session& session) const
{
    // The shared vendor phrase takes a PurgeSettings, so just the vendor choice is copied into
    // one; the other limits are worded below, for example " fiscal periods 1 to 3, dates 01/01/27
    // to 01/31/27.".
    PurgeSettings vendors;
    vendors.selectVendors = limits_.selectVendors;
    vendors.vendorFrom = limits_.vendorFrom;
    vendors.vendorTo = limits_.vendorTo;
    std::string text = "Removed paid AP invoices for" + PurgeAccountsPayable::vendorPhrase(session, vendors);
    if (limits_.selectFP == 1)
        text += " fiscal periods " + std::to_string(limits_.fpFrom) + " to " + std::to_string(limits_.fpTo) + ",";
    if (limits_.selectDates == 1)
        text += " dates " + paidPayablesDate(limits_.dateFrom) + " to " + paidPayablesDate(limits_.dateTo) + ".";
    return clip(text);
}

} // namespace corlane::cormisc
