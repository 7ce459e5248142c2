#include "cormisc/utilities/moves/HistoryMoveClosing.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/utilities/moves/HistoryMove.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/moves/PrintMovedTransactions.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The POSTLOG buffer holds the move's last "M" row, or nothing when the move wrote none, so that
// the merge takes no row of another run.
void bufferLastMoveRow(data::Session& session, std::int32_t recordId)
{
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    log.clear();
    if (recordId == 0 || log.tryOpen() != 0)
        return;
    log.rec().RecordID = recordId;
    if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
        log.clear();
}

} // namespace

void tellMoveComplete(data::Session& session)
{
    Message message;
    message.text = "Process Complete";
    session.context().messages().ask(message);
}

std::function<void(const HistoryMove&)> movedTransactionsReport(data::Session& session, const HistoryMoveData& data,
                                                                PostingReportOutput* output)
{
    return [&session, &data, output](const HistoryMove& move) {
        if (!data.MovedTransQ.empty())
            (void)PrintMovedTransactions(session, data, move.confirmationNo(), output);
    };
}

void finishHistoryMove(data::Session& session, PostingModule& module, HistoryMove& move)
{
    data::Globals& globals = session.globals();
    bufferLastMoveRow(session, move.lastLogRow());
    // The merge reads the number from CONFIRMATIONNO; the caller's number stands again after it.
    const std::string callersNumber = globals.CONFIRMATIONNO.str();
    globals.CONFIRMATIONNO = move.confirmationNo();
    globals.REPORTFILTER = FinishedMovingCommand;
    (void)MERGEPOSTINGPDFS(session, module);
    move.reportsMerged();
    globals.REPORTFILTER = std::string_view();
    globals.CONFIRMATIONNO = callersNumber;
    tellMoveComplete(session);
}

} // namespace corlane::cormisc
