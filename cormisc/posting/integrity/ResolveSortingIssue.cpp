// ResolveSortingIssue: the keys of a table whose id key no longer matches its rows are built
// again, the table taken for this station's sole use meanwhile (the session's transaction on
// it, so that no other station writes while the keys are built).

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cormisc/frame/DebugTrace.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace sorting_issue_detail {
namespace {

std::string mustBuildKeysText(std::string_view name)
{
    const std::string table(name);
    return table + " has a sorting issue and requires a \"building of keys\".|Please \"Build Keys\" for " + table +
           " under the \"Utilities\" menu.|| ( Utilities >> Support >> Data File Maintenance >> Build )";
}

// Takes the text by value and moves it, so callers can pass a composed string, with or without an
// error line in front of the instructions.
Message mustBuildKeys(std::string_view name, std::string text)
{
    Message message;
    message.caption = "Must Build Keys in " + std::string(name);
    message.text = std::move(text);
    return message;
}

} // namespace
} // namespace sorting_issue_detail

void DataIntegrityTestRun::ResolveSortingIssue(const SortedTable& sorted)
{
    using namespace sorting_issue_detail;
    const std::string name(sorted.name);
    // Reset for each table, so buildState() tells of the last table that needed a build, not of
    // the whole run.
    buildState_ = KeyBuildState::NotStarted;
    module_.PERCENTCOMPLETE = Decimal(0);
    lines("Detected sorting issue on file: " + name, "Currently resolving issue . . .");

    // Declared here but begun in takeTable(), so that the same transaction spans taking the table,
    // building the keys and the commit or rollback below.
    data::Transaction lock(session_);
    if (!takeTable(sorted, lock))
        return;
    lines("Detected sorting issue on file: " + name, "\"Building keys\" on " + name + " . . . Please wait.");

    buildState_ = KeyBuildState::Started;
    int code = data::buildKeys(session_, sorted.table);
    if (code == data::ErrorCode::Ok) {
        buildState_ = KeyBuildState::Built;
        // Releasing the table keeps the new keys; a failed release has kept nothing.
        code = lock.commit();
    }
    if (code != data::ErrorCode::Ok) {
        session_.context().messages().ask(
            mustBuildKeys(name, "Error" + std::to_string(code) + ", while attempting to build keys on " + name +
                                    "||" + mustBuildKeysText(name)));
        // After a failed commit the transaction may already be over, so it is rolled back only
        // while still active.
        if (lock.active())
            lock.rollback();
        buildState_ = KeyBuildState::Failed;
        session_.globals().CLOSEALL = 9;
        return;
    }
    module_.PERCENTCOMPLETE = Decimal(100);
    lines("Detected sorting issue on file: " + name, "\"Building keys\" on " + name + " . . . COMPLETED.");
    trace_.write("Data integrity test: the keys of " + std::string(sorted.table.name) + " (" + name +
                 ") did not match its records and were built again");
    // The caller asks stopped() right after this, and 0 lets it go on to the next table.
    session_.globals().CLOSEALL = 0;
}

// Tries until the table is taken or the user gives up. Every way out with false has set CLOSEALL
// to 9, and the caller then returns without building.
bool DataIntegrityTestRun::takeTable(const SortedTable& sorted, data::Transaction& lock)
{
    using namespace sorting_issue_detail;
    const std::string name(sorted.name);
    for (;;) {
        const int code = lock.begin(lockWaitSeconds_, {&sorted.table});
        if (code == data::ErrorCode::Ok)
            return true;
        // Only a lock held in a multi-user setup can be cured by others leaving, so only then is a
        // retry offered. Any other failure, or a locked table with MULTIUSER at 0, shows the
        // manual instructions and stops.
        if (code == data::ErrorCode::FileLocked && session_.globals().MULTIUSER != 0) {
            Message question;
            question.caption = "Building Keys in " + name;
            question.icon = MessageIcon::Exclamation;
            question.buttons = "&Proceed|&Abort";
            question.text = name + " has a sorting issue and requires a \"building|of keys\". Please have others "
                                   "logout of the software|before proceeding with this process.";
            // Answer 1 is the first button, Proceed; it begins again with a fresh wait of up to
            // lockWaitSeconds_. Any other answer falls through to the stop below.
            if (session_.context().messages().ask(question) == 1)
                continue;
        } else {
            session_.context().messages().ask(mustBuildKeys(name, mustBuildKeysText(name)));
        }
        session_.globals().CLOSEALL = 9;
        return false;
    }
}

} // namespace corlane::cormisc
