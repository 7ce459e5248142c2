#pragma once
// Small ledger steps the AP check void shares between its passes: the GLTRANS buffer primed for
// the line after the run's last one, and the payment rows of a check.

#include "cordata/Session.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

// The GLTRANS buffer holds the run's last line; it is primed afresh with that line's record id
// and line number, which the next writer raises by one.
inline void primeAfterLastLine(PostingRun& run)
{
    const data::GLTRANS::Record& last = run.session.rec<data::GLTRANS>();
    run.GLTransRecordID = last.RecordID;
    run.JournalLineNo = Decimal(last.LineNo);
    PrimeGLTrans(run);
}

// The record ids of the payment rows of the check whose cash line is `cashLineId`, in key order.
// They are gathered first, so that rows the void adds to APINVPMT are never met.
inline std::vector<std::uint32_t> voidedCheckPaymentRows(PostingRun& run, std::int32_t cashLineId)
{
    std::vector<std::uint32_t> ids;
    data::Table<data::APINVPMT>& payments = run.session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().GLTID = cashLineId;
    if (payments.setPrefix(data::APINVPMT::KeyGLTID, 1) == 0)
        while (payments.tryNext() == 0)
            ids.push_back(payments.rec().RecordID);
    return ids;
}

// The payment row `recordId` in the APINVPMT buffer; answers the read's code.
inline int fetchVoidedCheckPayment(PostingRun& run, std::uint32_t recordId)
{
    data::Table<data::APINVPMT>& payments = run.session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().RecordID = recordId;
    return payments.tryFetch(data::APINVPMT::KeyRecordID);
}

} // namespace corlane::cormisc
