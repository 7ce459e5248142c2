#include "cormisc/overview/accounting/TroubleQueueMarks.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

std::vector<std::size_t> troubleQueueRows(std::vector<SuspectTransaction>& queue, bool showCleared)
{
    std::stable_sort(queue.begin(), queue.end(), [](const SuspectTransaction& a, const SuspectTransaction& b) {
        return a.recordId > b.recordId;
    });
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue[i].mark < 2 || showCleared)
            rows.push_back(i);
    return rows;
}

void toggleSuspectTag(data::Session& session, SuspectTransaction& entry)
{
    if (entry.mark == 0) {
        entry.mark = 1;
        return;
    }
    if (entry.mark == 1) {
        entry.mark = 0;
        return;
    }
    Message question;
    question.text = "This transaction has been cleared.  Do you wish to unmark the transaction as cleared?";
    question.caption = "Confirm Un-Marking";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 2;
    question.escapeButton = 2;
    if (session.context().messages().ask(question) == 1)
        entry.mark = 0;
}

int clearTaggedSuspects(data::Session& session, std::vector<SuspectTransaction>& queue)
{
    int cleared = 0;
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry)
        if (entry->mark == 1) {
            entry->mark = 2;
            ++cleared;
        }
    if (cleared == 0) {
        Message none;
        none.text = "No transactions have been tagged for clearing.";
        none.caption = "No Tagged Transactions";
        none.icon = MessageIcon::Exclamation;
        session.context().messages().ask(none);
    }
    return cleared;
}

int SaveSuspectMarks(data::Session& session, const std::vector<SuspectTransaction>& queue)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    int written = 0;
    for (const SuspectTransaction& entry : queue) {
        lines.clear();
        lines.rec().RecordID = entry.recordId;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0 || lines.rec().SuspectMark == entry.mark)
            continue;
        // Only the mark changes in the row just read, so only the mark is written.
        lines.rec().SuspectMark = entry.mark;
        if (lines.tryUpdate() == 0) {
            ++written;
            continue;
        }
        Message failed;
        failed.text = corlane::clip(session.errorText()) + " Saving GLTrans";
        failed.icon = MessageIcon::Exclamation;
        session.context().messages().ask(failed);
    }
    return written;
}

} // namespace corlane::cormisc
