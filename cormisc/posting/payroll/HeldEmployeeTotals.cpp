/*
 * Empties the four lists of held totals one after another, state rows before locality rows; a
 * refused row becomes a log line and the loop moves on to the next.
 */
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

template <class T>
void writeHeldTotals(PostingRun& run, HeldRows<T>& rows, const std::string& rowName)
{
    rows.writeAll(run.session, [&](int code, const std::string& tag) {
        // Code 5 gives "PREmpS Write Error5, " and the tag.
        logError(run, rowName + " Write Error" + std::to_string(code) + ", " + tag, tag);
    });
}

} // namespace

void HeldEmployeeTotals::writeAll(PostingRun& run)
{
    writeHeldTotals(run, states, "PREmpS");
    writeHeldTotals(run, stateYears, "PRPriorS");
    writeHeldTotals(run, localities, "PREmpL");
    writeHeldTotals(run, localityYears, "PRPriorL");
}

} // namespace corlane::cormisc::payroll
