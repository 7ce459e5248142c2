/*
 * Moves job-cost lines and order shipments from one invoice id to another and hands out invoice
 * numbers. Job lines take two calls, billedJobLines to collect record ids and rebillJobLine to
 * rewrite one of them, while relinkOrderShipments does both steps itself. They work in the
 * session's shared table buffers, so the row a caller had current there is replaced.
 */
#include "cormisc/posting/sources/receivables/ReceivablesRecords.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/ORASHD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

std::vector<std::int32_t> billedJobLines(data::Session& session, std::string_view jobId, std::int32_t invoiceId)
{
    std::vector<std::int32_t> ids;
    data::Table<data::GLTRANSALIAS>& lines = session.access<data::GLTRANSALIAS>();
    lines.clear();
    lines.rec().JobID = jobId;
    // A prefix that cannot be set gives the same empty list as a job with no matching lines.
    if (lines.setPrefix(data::GLTRANSALIAS::KeyJobID, 1) != 0)
        return ids;
    while (lines.tryNext() == 0)
        if (lines.rec().Billed != 0 && lines.rec().BilledInvoiceID == invoiceId)
            ids.push_back(lines.rec().RecordID);
    return ids;
}

int rebillJobLine(data::Session& session, std::int32_t recordId, std::uint8_t billed, std::int32_t invoiceId)
{
    data::Table<data::GLTRANSALIAS>& lines = session.access<data::GLTRANSALIAS>();
    lines.clear();
    lines.rec().RecordID = recordId;
    // The row must be read before the two fields change, so that the update keeps its other
    // fields.
    if (const int code = lines.tryFetch(data::GLTRANSALIAS::KeyRecordID))
        return code;
    lines.rec().Billed = billed;
    lines.rec().BilledInvoiceID = invoiceId;
    return lines.tryUpdate();
}

void relinkOrderShipments(data::Session& session, std::int32_t orderId, std::int32_t fromInvoiceId,
                          std::int32_t toInvoiceId, const std::function<void(int)>& onWriteFailure)
{
    data::Table<data::ORASHD>& shipments = session.access<data::ORASHD>();
    // Ids are gathered first because the rewrite below clears and refills the very buffer that the
    // walk reads.
    std::vector<std::int32_t> rows;
    shipments.clear();
    shipments.rec().OrderID = orderId;
    if (shipments.setPrefix(data::ORASHD::KeyOrderID, 1) != 0)
        return;
    while (shipments.tryNext() == 0)
        if (shipments.rec().InvoiceID == fromInvoiceId)
            rows.push_back(shipments.rec().RecordID);
    for (const std::int32_t recordId : rows) {
        shipments.clear();
        shipments.rec().RecordID = recordId;
        int code = shipments.tryFetch(data::ORASHD::KeyRecordID);
        if (code == 0) {
            shipments.rec().InvoiceID = toInvoiceId;
            code = shipments.tryUpdate();
        }
        // A failed fetch or update is reported here, and the remaining shipments are still tried.
        if (code != 0)
            onWriteFailure(code);
    }
}

std::string takeNextInvoiceNumber(PostingRun& run)
{
    data::Table<data::SYSTEMS>& systems = run.session.access<data::SYSTEMS>();
    // Taken from the SYSTEMS buffer without a fetch, so that row must be current; a counter of
    // 1050 answers "1050" and becomes 1051.
    const std::string invoiceNo = std::to_string(systems.rec().NextARInvoice);
    systems.rec().NextARInvoice += 1;
    if (const int code = systems.tryUpdate())
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update Systems NextARInvoice.");
    return invoiceNo;
}

} // namespace corlane::cormisc
