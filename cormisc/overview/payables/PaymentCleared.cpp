/*
 * Follows a payment's ledger entry to its reconciliation link and on to the reconciliation, to say
 * whether and when it cleared. Each step needs the record of the one before, and a chain that
 * breaks after the cleared test falls back to "Yes".
 */
#include "cormisc/overview/payables/PaymentCleared.h"

#include "cordata/Session.h"
#include "cordata/tables/GLREC.h"
#include "cordata/tables/GLRECTRN.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string paymentClearedText(data::Session& session, std::int32_t ledgerEntryId)
{
    data::Table<data::GLTRANS>& entries = readyTable<data::GLTRANS>(session);
    entries.clear();
    entries.rec().RecordID = ledgerEntryId;
    // The zero test stands before the fetch, so an entry id of 0 is answered without a read.
    if (ledgerEntryId == 0 || entries.tryFetch(data::GLTRANS::KeyRecordID) != 0 ||
        upper(clip(entries.rec().ClearedStatus.str())) != "C")
        return "No";
    data::Table<data::GLRECTRN>& links = readyTable<data::GLRECTRN>(session);
    links.clear();
    links.rec().GLTransID = ledgerEntryId;
    if (links.setPrefix(data::GLRECTRN::KeyGLTransID, 1) != 0 || links.tryNext() != 0)
        return "Yes";
    data::Table<data::GLREC>& reconciliations = readyTable<data::GLREC>(session);
    reconciliations.clear();
    reconciliations.rec().RecordID = links.rec().ReconciliationID;
    // A reconciliation without a date says nothing about the day, yet the entry itself is marked
    // cleared.
    if (reconciliations.tryFetch(data::GLREC::KeyRecordID) != 0 || reconciliations.rec().ClearedDate == 0)
        return "Yes";
    const std::string date = corlane::format(Decimal(reconciliations.rec().ClearedDate), "@d1");
    // Leading blanks from the date picture are dropped: " 1/28/27" becomes "1/28/27".
    const std::size_t start = date.find_first_not_of(' ');
    return start == std::string::npos ? std::string("Yes") : clip(date.substr(start));
}

} // namespace corlane::cormisc
