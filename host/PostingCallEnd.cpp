/*
 * Translates the engine's end of a run into the exit status and closing line of a call. The end
 * alone decides in all cases but NotRun, where the procedure's name tells a posting that failed to
 * start from a call that had no posting to do. Several ends share a status, so the text carries
 * the finer difference.
 */
#include "host/PostingCallEnd.h"

#include "cormisc/posting/control/windows/PostingControlProcedures.h"
#include "cormisc/posting/engine/ServerLossTexts.h"
#include "runtime/Strings.h"

namespace corlane::host {

PostingCallEnd postingCallEnd(std::string_view procedure, cormisc::PostingRunEnd end)
{
    using cormisc::PostingRunEnd;
    switch (end) {
    case PostingRunEnd::NotRun:
        // The payroll check run posts through the posting control too: a posting it never
        // started is no success.
        if (upper(procedure) == cormisc::PostingControlName || upper(procedure) == cormisc::PayrollCheckRunName)
            return {ExitPostingNotStarted, "The posting did not start."};
        // The default PostingCallEnd, ExitDone with a blank text: for a procedure that is not
        // expected to post, NotRun is an ordinary success.
        return {};
    case PostingRunEnd::Running:
        return {ExitNotFinished, "The posting did not end."};
    case PostingRunEnd::Refused:
        return {ExitPostingNotStarted, "The posting did not start."};
    case PostingRunEnd::UnknownType:
        return {ExitUnknownPostingType, "The posting was refused: no posting of that type."};
    case PostingRunEnd::TablesHeld:
        return {ExitTablesHeld, "The posting could not take its tables: another station holds them."};
    case PostingRunEnd::NothingToPost:
        return {ExitNothingToPost, "There was nothing to post."};
    case PostingRunEnd::Halted:
        return {ExitPostingHalted, "The posting was halted and rolled back."};
    case PostingRunEnd::Undone:
        return {ExitPostingUndone, "The posting was undone."};
    // Previewed shares its status with Undone and NotSaved, as in none of the three did the
    // posting stay in the books.
    case PostingRunEnd::Previewed:
        return {ExitPostingUndone, "The posting was previewed and rolled back."};
    case PostingRunEnd::Completed:
        return {ExitDone, "The posting was completed."};
    case PostingRunEnd::NotSaved:
        return {ExitPostingUndone, std::string(cormisc::PostingNotSavedText)};
    case PostingRunEnd::SaveUnknown:
        return {ExitNotFinished, std::string(cormisc::PostingSaveUnknownText)};
    }
    // The switch has no default, so a value outside the cases lands here and counts as unfinished,
    // not as success.
    return {ExitNotFinished, "The posting did not end."};
}

} // namespace corlane::host
