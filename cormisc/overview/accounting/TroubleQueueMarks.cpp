#include "cormisc/overview/accounting/TroubleQueueMarks.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>
#include <vector>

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

namespace trouble_queue_marks_detail {

constexpr int MarksTransactionWait = 5;

void tellMarksNotSaved(data::Session& session, const std::string& text)
{
    Message failed;
    failed.text = text;
    failed.icon = MessageIcon::Exclamation;
    session.context().messages().ask(failed);
}

// Reads the entry's line into the buffer; true when the line is there and its stored mark differs.
bool markDiffers(data::Table<data::GLTRANS>& lines, const SuspectTransaction& entry)
{
    lines.clear();
    lines.rec().RecordID = entry.recordId;
    return lines.tryFetch(data::GLTRANS::KeyRecordID) == 0 && lines.rec().SuspectMark != entry.mark;
}

} // namespace trouble_queue_marks_detail

int SaveSuspectMarks(data::Session& session, const std::vector<SuspectTransaction>& queue)
{
    using namespace trouble_queue_marks_detail;
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    // All the marks of one close land together or not at all; the transaction begins only at the
    // first mark that changed, so a close without changes takes no table.
    data::Transaction transaction(session);
    int written = 0;
    // A line that cannot be saved is told once the transaction is over, not while it holds the table.
    std::vector<std::string> failures;
    for (const SuspectTransaction& entry : queue) {
        if (!markDiffers(lines, entry))
            continue;
        if (!transaction.active()) {
            if (transaction.begin(MarksTransactionWait, {&data::GLTRANS::def()}) != 0) {
                tellMarksNotSaved(session, "Another station is using the GLTrans table, so the marks of the "
                                           "suspect transactions could not be saved.");
                return 0;
            }
            if (!markDiffers(lines, entry)) // read again inside the transaction
                continue;
        }
        // Only the mark changes in the row just read, so only the mark is written.
        lines.rec().SuspectMark = entry.mark;
        if (lines.tryUpdate() == 0)
            ++written;
        else
            failures.push_back(corlane::clip(session.errorText()) + " Saving GLTrans");
    }
    if (transaction.active() && transaction.commit() != 0) {
        failures.push_back(corlane::clip(session.errorText()) + " Saving GLTrans");
        written = 0;
        if (transaction.active())
            transaction.rollback();
    }
    for (const std::string& failure : failures)
        tellMarksNotSaved(session, failure);
    return written;
}

} // namespace corlane::cormisc
