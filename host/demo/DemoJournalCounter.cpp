#include "host/demo/DemoJournalCounter.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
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
    auto& systems = session.access<data::SYSTEMS>();
    if (int code = systems.open())
        return code;
    if (int code = systems.setStored())
        return code;
    if (int code = systems.next())
        return code;
    if (highest <= static_cast<std::int64_t>(systems.rec().LastJournalNo))
        return 0;
    systems.rec().LastJournalNo = static_cast<std::uint32_t>(highest);
    return systems.update();
}

} // namespace corlane::host
