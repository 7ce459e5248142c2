/*
 * Leads from a payroll check to its stored PDF in two steps: one function collects the ids of the
 * check's ledger rows, and the other takes such an id and finds its attachment.
 */
#include "cormisc/overview/payroll/PayrollCheckPdf.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::vector<std::int32_t> checkLedgerRows(data::Session& session, const data::PRTRANS::Record& check)
{
    std::vector<std::int32_t> rows;
    // Without this test a blank check number would walk the ledger rows that have no number.
    if (clip(check.CHECKNO.str()).empty())
        return rows;
    data::Table<data::GLTRANS>& ledger = readyTable<data::GLTRANS>(session);
    ledger.clear();
    ledger.rec().CheckNo = check.CHECKNO.str();
    int code = ledger.setPrefix(data::GLTRANS::KeyCheckNo, 1);
    // Any non-zero code ends the walk, and the rows collected so far are returned.
    while (code == 0 && (code = ledger.tryNext()) == 0)
        if (static_cast<std::uint32_t>(ledger.rec().EmployeeID) == check.EmployeeID)
            rows.push_back(ledger.rec().RecordID);
    return rows;
}

std::int32_t ledgerRowPdf(data::Session& session, std::int32_t ledgerRow)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    images.rec().Type = "GLTrans";
    images.rec().NumericID = ledgerRow;
    // Of several attachments on one ledger row, the first in key order is taken.
    if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) != 0 || images.tryNext() != 0)
        return 0;
    return images.rec().RecordID;
}

} // namespace corlane::cormisc
