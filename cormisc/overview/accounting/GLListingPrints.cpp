/*
 * Asks whether to print a general ledger listing at once or to choose from saved limits, and acts
 * on the answer. The two public prints supply only the question, the procedure names and a
 * function that fills the temporary limits row; the shared routine does the rest. That routine
 * notes the id of the limits row in the buffer before asking, because the later steps may move the
 * buffer to another row.
 */
#include "cormisc/overview/accounting/GLListingPrints.h"

#include "cordata/Session.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/OverviewLimitsRowFills.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

void printGLListingAfterQuestion(data::Session& session, const fw::ProcedureRegistry& registry,
                                 fw::WindowEnvironment& environment, const GLListingPrint& print,
                                 const std::function<void(data::GLLIMITS::Record&)>& fill)
{
    // The G/L limits row the buffer held before the question comes back after it.
    data::Table<data::GLLIMITS>& limits = readyTable<data::GLLIMITS>(session);
    const std::uint32_t kept = limits.rec().LimitID;
    const int answer = askPrintingProcedure(session, print.question, print.withCancel);
    // Printing at once returns early: the kept id is handed to the helper along with the fill
    // function, and the restoring steps below are not run for this answer.
    if (answer == 1) {
        printThroughTemporaryLimitsRow<data::GLLIMITS>(session, registry, environment,
                                                       {print.reportProcedure, false, kept}, fill);
        return;
    }
    // Any answer other than 1 or 2 opens nothing and goes straight on to the restoring steps.
    if (answer == 2)
        registry.call(print.limitsBrowser, session, environment);
    // An id of 0 means no saved row was in the buffer, so there is nothing to fetch again.
    // Otherwise the row is re-read by its key, which also picks up changes saved to it in the
    // browser.
    if (kept != 0) {
        limits.clear();
        limits.rec().LimitID = kept;
        limits.tryFetch(data::GLLIMITS::KeyLimitID);
    }
    restorePrintPreview(session);
}

void printTransactionListing(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period)
{
    const std::string question = "Please indicate whether you wish to print |a GL Transaction Report for fiscal period |" +
                                 std::to_string(period) + ", or choose from a list of GL Transaction |Report limits.";
    // The period is captured by value and ends up both in the question and in the temporary row,
    // so the user is asked about the same period that is printed.
    printGLListingAfterQuestion(session, registry, environment,
                                {question, true, "PRINTGLTRANS", "BROWSEGLTRANSLIMITS"},
                                [period](data::GLLIMITS::Record& row) { fillTransactionListingRow(row, period); });
}

void printGeneralLedgerDetail(data::Session& session, const fw::ProcedureRegistry& registry,
                              fw::WindowEnvironment& environment, const std::string& account, int period)
{
    const std::string question = "Please indicate whether you wish to print |a GL Detail Listing for account " +
                                 clip(account) + "|and fiscal period " + std::to_string(period) +
                                 ", or choose from a |list of GL Trial Balance Report limits.";
    // The account is captured by reference, which is valid because the caller's string outlives
    // this call. The fill function gets it as passed in; only the question text uses the clipped
    // form.
    printGLListingAfterQuestion(
        session, registry, environment, {question, true, "PRINTGLDETAIL", "BROWSEGLDETAILLIMITS"},
        [&account, period](data::GLLIMITS::Record& row) { fillGeneralLedgerDetailRow(row, account, period); });
}

} // namespace corlane::cormisc
