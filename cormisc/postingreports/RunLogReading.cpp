#include "cormisc/postingreports/RunLogReading.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "framework/core/ErrorClass.h"

namespace corlane::cormisc {

int readRunLog(data::Session& session, std::vector<RunLogLine>& lines)
{
    data::Table<data::CONVERTLOG>& log = session.access<data::CONVERTLOG>();
    int code = log.tryOpen();
    if (code == 0)
        code = log.setStored();
    // The lines of the run at work on the thread, when one is: another run's may stand between
    // them.
    const std::string runId = session.thread().RunLogID.str();
    while (code == 0 && (code = log.tryNext()) == 0)
        if (runId.empty() || log.rec().RunID == runId)
            lines.push_back({log.rec().Error.str(), log.rec().ErrorCode.str()});
    if (code == data::ErrorCode::RecordNotAvailable)
        return 0;
    session.context().messages().ask(
        fw::standardMessage(fw::StandardMessage::RetrievalFailed, {"ConvertLog", code, session.errorText()}));
    return code;
}

} // namespace corlane::cormisc
