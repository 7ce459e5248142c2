/*
 * Turns the tags in the session's TAGQUE into one reconciliation export for the signed-on user.
 * The user's rights decide which kinds of posting are listed, the tags are matched against that
 * list alone, and the marked rows go on to the export. A refusal at either step ends the call
 * before the export is reached.
 */
#include "cormisc/transfer/outsidefiles/ReconciliationExportCall.h"

#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <set>

namespace corlane::cormisc {


std::optional<CheckPostingKinds> reconciliationExportKinds(data::Session& session)
{
    ReadCurrentUser(session);
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    CheckPostingKinds kinds;
    // Payables rests on two user fields together, payroll on PRChecks alone; either kind is enough
    // to go on.
    kinds.payables = RightWithAccess(user.APAccess, user.APChecks);
    kinds.payroll = user.PRChecks != 0;
    if (kinds.payables || kinds.payroll)
        return kinds;
    tellUtilityProblem(session,
                   "User " + clip(user.FirstName.str()) + " " + clip(user.LastName.str()) +
                       " does not have permission|to access AP or Payroll Check Information.",
                   "Insufficient User Access");
    return std::nullopt;
}

bool exportTaggedCheckPostings(data::Session& session, fw::DesktopOpener& desktop)
{
    const std::optional<CheckPostingKinds> kinds = reconciliationExportKinds(session);
    if (!kinds)
        return false;
    std::vector<CheckPostingRow> rows = fillCheckPostingList(session, *kinds);
    Queue<data::TagEntry>& tags = session.globals().TAGQUE;
    // The set drops repeated tags and hands the ids out in ascending order, so the lowest unlisted
    // id is the one reported.
    std::set<std::int32_t> wanted;
    for (std::size_t position = 1; position <= tags.records(); ++position)
        if (tags.get(position) == 0)
            wanted.insert(tags.buffer.id);
    for (const std::int32_t id : wanted) {
        bool listed = false;
        for (CheckPostingRow& row : rows)
            if (row.postLogId == id) {
                row.tagged = true;
                listed = true;
            }
        if (!listed) {
            tellUtilityProblem(session,
                           "Posting log row " + std::to_string(id) +
                               " is not a check posting of the last 365 days that you may see.",
                           "No Such Posting");
            return false;
        }
    }
    // With -1 there is no highlighted row to fall back on.
    const ReconciliationExportResult result = exportAccountReconciliation(session, rows, -1, desktop);
    // Written is set before the run writes its files, so the outcome alone does not prove that a
    // file exists.
    return result.outcome == ReconciliationExportOutcome::Written && !result.files.empty();
}

} // namespace corlane::cormisc
