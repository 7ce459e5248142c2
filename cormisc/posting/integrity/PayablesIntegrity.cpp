// The payables group of the data integrity test: the newest AP invoice against the newest
// general-ledger line of an AP invoice and against the newest AP detail line.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "cormisc/posting/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

namespace payables_integrity_detail {
namespace {

// Service and retention invoices may have no detail lines.
bool mayLackDetail(const data::APINV::Record& invoice)
{
    return invoice.Type == "S" || invoice.Type == "R";
}

} // namespace
} // namespace payables_integrity_detail

// Each check relies on the one before it having passed, so the first finding ends the group. The
// journal and the details are compared separately with the invoices.
void DataIntegrityTestRun::payablesGroup()
{
    using std::to_string;
    constexpr std::uint32_t group = DataIntegrityGroup::Payables;
    // First number 1 gives the shared checks DIT01 to DIT07; the detail comparison below goes on
    // with DIT08a, DIT08b and DIT09.
    static constexpr NewestRecordNames names{"APInv", "API:InvoiceID", "API:PostedJournalNo", "GLT:APInvoiceID", 1};
    constexpr JournalLink link = &data::GLTRANS::Record::APInvoiceID;
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    data::Table<data::APDETAIL>& details = session_.access<data::APDETAIL>();

    if (invoices.records() == 0) {
        emptyTable(group, names, data::GLTRANS::KeyAPInvoiceID, link);
        return;
    }
    if (newestUnreadable(group, names, invoices.last(data::APINV::KeyInvoiceID)))
        return;
    const std::int64_t newest = invoices.rec().InvoiceID;
    newestLines(names, newest, invoices.rec().PostedJournalNo);
    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyAPInvoiceID, link, isInstantCheckLine);
    // The invoice buffer still holds the newest invoice here, since the search moved only through
    // GLTRANS.
    if (!journalMatches(group, names, newest, searched, link, invoices.rec().ApprovedAmount.isZero()))
        return;

    const std::int64_t entries = details.keyEntries(data::APDETAIL::KeyInvoiceID);
    // The Ok for an empty key stands for a read that was not made; newestDetail() looks at the
    // entry count first and answers 0.
    const int read = entries == 0 ? data::ErrorCode::Ok : details.last(data::APDETAIL::KeyInvoiceID);
    const std::int64_t detail = newestDetail("APDetail", entries, read, details.rec().InvoiceID);

    // Starts again from the newest invoice and steps back over those that may lack details. With
    // invoices 50 and 49 of type S and 48 of another type, a newest detail of 48 matches on the
    // third pass, while 47 gives DIT08b for invoice 48.
    for (int code = invoices.last(data::APINV::KeyInvoiceID);; code = invoices.tryPrevious()) {
        if (code != data::ErrorCode::Ok) {
            // The walk also ends here when it runs out of invoices. With no detail id to look for,
            // that is no finding.
            if (detail != 0)
                finding("Error: DIT08a - APInv Read Error" + to_string(code) +
                            ", validating APDetail record with API:InvoiceID=" + to_string(detail),
                        group);
            return;
        }
        const std::int64_t invoice = invoices.rec().InvoiceID;
        // Tested before the type, so a service or retention invoice that does have detail lines
        // still counts as a match.
        if (detail == invoice) {
            passed("APDetail, APInv - Files matched !");
            return;
        }
        if (payables_integrity_detail::mayLackDetail(invoices.rec()))
            continue;
        // A detail id of 0 from the warning cases lands here too, so an ordinary invoice without
        // any details becomes a finding.
        if (detail < invoice)
            finding("Error: DIT08b - Missing APDetail Records. Can't locate APDetail record where APD:InvoiceID=" +
                        to_string(invoice),
                    group);
        else
            finding("Error: DIT09 - Missing APInv Records. Can't locate APInv record where APD:InvoiceID=" +
                        to_string(detail),
                    group);
        return;
    }
}

} // namespace corlane::cormisc
