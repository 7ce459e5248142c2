#pragma once
// The start-up wizard's postings of a new company's opening amounts: the jobs' billed and
// received to date, the job costs to date, the beginning balances and the open AP and AR
// invoices. Each writes batch 99 in one transaction (or stops, telling the user, when another
// station holds its tables), hands it to the posting engine with a posting type raised by 20,
// and removes the batch again afterwards; what was not posted stays for another attempt. The
// caller reads POSTTYPE afterwards: 99 after a committed run.

#include "runtime/Decimal.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Runs the posting engine on TAGQUE and POSTTYPE as the routine left them.
using StartupPostingCall = std::function<void()>;

// One job's billed and received to date: as posted (old) and as entered (new). The entered
// figures stay here until they are posted; the job itself is never changed by an entry.
struct JobAmountEntry {
    std::string jobId;
    Decimal oldBilled;
    Decimal newBilled;
    Decimal oldReceived;
    Decimal newReceived;

    bool changed() const { return newBilled != oldBilled || newReceived != oldReceived; }
};
using JobAmountQueue = std::vector<JobAmountEntry>;

// Every job with its posted figures as both old and new.
JobAmountQueue SnapshotJobAmounts(data::Session& session);

// Sets every budget line's entered cost and units to the posted ones, in one transaction;
// false, after telling the user, when JCCOST is in use or a write fails (nothing is changed).
bool ResetJobCostEntries(data::Session& session);

// The postings. Each answers false when it posted nothing because its batch could not be
// written (the user has been told); otherwise it called the engine. The job amounts queue is
// emptied after a committed run.
bool PostStartupJobAmounts(data::Session& session, JobAmountQueue& queue, const StartupPostingCall& post);
bool PostStartupJobCosts(data::Session& session, const StartupPostingCall& post);
bool PostBeginningBalances(data::Session& session, const StartupPostingCall& post);
bool PostStartupAPInvoices(data::Session& session, const StartupPostingCall& post);
bool PostStartupARInvoices(data::Session& session, const StartupPostingCall& post);

} // namespace corlane::cormisc
