/*
 * Scans the whole ledger for its highest journal number and raises the setup record's
 * LastJournalNo to it when that is lower.
 */
#include "host/demo/DemoJournalCounter.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <cstdint>

namespace corlane::host {

int fillDemoJournalCounter(data::Session& session)
{
    auto& lines = session.access<data::GLTRANS>();
    if (int code = lines.open())
        return code;
    if (int code = lines.setStored())
        return code;
    std::int64_t highest = 0;
    for (;;) {
        const int code = lines.tryNext();
        if (code == data::ErrorCode::RecordNotAvailable)
            break;
        if (code != 0)
            return code;
        highest = std::max<std::int64_t>(highest, Decimal(lines.rec().JournalNo).toInt());
    }
    if (int code = cormisc::ReadSystemsRecord(session))
        return code;
    data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    // The counter is never lowered: with a highest journal of 57 a stored 60 stays, while a stored
    // 40 becomes 57. An empty ledger leaves `highest` at 0, so nothing is written.
    if (highest <= static_cast<std::int64_t>(setup.LastJournalNo))
        return 0;
    setup.LastJournalNo = static_cast<std::uint32_t>(highest);
    return cormisc::WriteSystemsRecord(session);
}

} // namespace corlane::host
