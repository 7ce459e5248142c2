/*
 * Adds a payment to a vendor's yearly total in APHIST, or starts that total with it. The row is
 * sought by vendor and year; if it is fetched its amount is raised in place, otherwise a new row
 * is built. Failures on either path go to the run's log.
 */
#include "cormisc/posting/sources/course/ApendAPHist.h"

#include "cordata/Session.h"
#include "cordata/tables/APHIST.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

void ApendAPHist(PostingRun& run, const VendorPaymentHistory& payment)
{
    data::Table<data::APHIST>& history = run.session.access<data::APHIST>();
    data::APHIST::Record& row = history.rec();
    const std::string vendor = std::to_string(payment.historyVendor);
    int code = history.tryOpen();
    if (code == 0) {
        row.VendorID = payment.historyVendor;
        row.Year = payment.historyYear;
        code = history.tryFetch(data::APHIST::KeyVendorYear);
    }
    // With 1200.00 on the row, a reversal of -200.00 leaves 1000.00. A nonzero code from the open
    // or the fetch leads to the insert below.
    if (code == 0) {
        row.Amount = row.Amount + payment.historyAmount;
        if (const int written = history.tryUpdate())
            logError(run, "APHist Write Error" + std::to_string(written) + ", VendorID=" + vendor + " - ApendAPHist03",
                     "ApendAPHist03");
        return;
    }
    history.clear();
    row.VendorID = payment.historyVendor;
    row.Year = payment.historyYear;
    row.Amount = payment.historyAmount;
    // Without an id of its own the insert is still tried: it fails on the key if the id is taken.
    if (history.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing APHist, ApendAPHist01 - VendorID=" + vendor, "ApendAPHist01");
    if (history.tryInsert() != 0)
        logError(run, "Error Inserting APHist record, ApendAPHist02 - VendorID=" + vendor, "ApendAPHist02");
}

} // namespace corlane::cormisc
