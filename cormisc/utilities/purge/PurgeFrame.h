#pragma once
// The frame every module of the history purge runs in: the module's tables taken into one
// transaction (5 seconds; the module's lock message when another station holds one), the work
// with its progress, the question "Confirm Purge Completion" ("&OK|&Undo"), and on "&OK" the
// audit row of type "G" in the posting log and the file work the module owes, both written in
// the same transaction, then the commit. A row operation that fails stops the purge: the user is
// told the row and the step, and everything is rolled back. The files a purge writes outside the
// database are only written after its commit (PurgeFileSteps.h).

#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/purge/PurgeSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class UtilityTransaction;

// What a running module shows in the window's progress group.
inline constexpr const char* NewRecordTotalPrompt = "Number of Records in New File:";

struct PurgeCounters {
    std::string processDescription;
    // The prompt of the last count: what a module counts there ("Number of Records Purged:").
    std::string newRecordPrompt = NewRecordTotalPrompt;
    std::string accountDesc;
    std::int64_t oldRecordTotal = 0;
    std::int64_t recordsRead = 0;
    std::int64_t newRecordTotal = 0;
};

class PurgeRun {
public:
    PurgeRun(data::Session& session_, const PurgeSettings& settings_, UtilityTransaction& transaction,
             UtilityProgress& progress_, PurgeCounters& counters_)
        : session(session_), settings(settings_), transaction_(transaction), progress(progress_), counters(counters_)
    {
    }

    // Tells the user that the row operation of `step` (" Deleting GLTrans") failed on `row`,
    // with the runtime's error text; answers false, for the module to stop with.
    bool failed(std::string_view step, std::string_view row);
    // One record read: the progress and the counters move on.
    void read();
    // The records of the module's one table before the purge: the old and the new totals start
    // from them. Answers them, as the total the progress counts to.
    std::int64_t startCounters(std::int64_t records);

    data::Session& session;
    const PurgeSettings& settings;

private:
    UtilityTransaction& transaction_;

public:
    UtilityProgress& progress;
    PurgeCounters& counters;
    // Set by the work once it removed an attachment row: the row's document leaves its archive
    // after the commit, which needs the user's right to remove attachments.
    bool attachmentsRemoved = false;
};

// NotAllowed: the work needs a right the user lacks (told); everything is undone.
enum class PurgeOutcome { Refused, Failed, Undone, Committed, NotAllowed };

class PurgeModule {
public:
    virtual ~PurgeModule() = default;

    // The module's text in the window's list ("General Ledger").
    virtual std::string_view name() const = 0;
    // The tables the purge takes into its transaction; POSTLOG and PURGEFILE go with them.
    virtual std::vector<const data::TableDef*> tables() const = 0;
    // The records the progress counts to.
    virtual std::int64_t total(PurgeRun& run) = 0;
    // The work inside the transaction: false when it stopped (told), and everything is undone.
    virtual bool work(PurgeRun& run) = 0;
    // "General Ledger Purge and Recalculation has been completed."
    virtual std::string completionText() const = 0;
    // The audit row's text ("Purged transactions for  all accounts, through fiscal period ...").
    virtual std::string auditText(data::Session& session) const = 0;
    // The file work the purge owes after its commit, recorded in PURGEFILE inside the
    // transaction; false when it cannot be recorded (told).
    virtual bool recordFileWork(PurgeRun&) { return true; }
    // The prompt of the progress group's last count while the module runs.
    virtual std::string_view newRecordPrompt() const { return NewRecordTotalPrompt; }
    // True for the modules whose lock message is "File Access Denied".
    virtual bool asksExclusiveAccess() const { return false; }
    // After the transaction, however it ended (a committed purge's file work done).
    virtual void ended(data::Session&, PurgeOutcome) {}
};

// The documents of the attachment rows the work removed leave their archives after the commit:
// the right is asked before it, while everything can still be undone. True when none was
// removed or the user may remove attachments; otherwise told, false.
bool mayRemovePurgedAttachments(PurgeRun& run);

// Runs the module in the frame; the listener hears the counters as they change.
PurgeOutcome runPurgeModule(data::Session& session, const PurgeSettings& settings, PurgeModule& module,
                            UtilityProgress& progress, PurgeCounters& counters);

// The texts the frame shows.
inline constexpr const char* PurgeCompletionCaption = "Confirm Purge Completion";
inline constexpr const char* PurgeCompletionButtons = "&OK|&Undo";

} // namespace corlane::cormisc
