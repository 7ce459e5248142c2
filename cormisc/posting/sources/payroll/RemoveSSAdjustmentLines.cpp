/*
 * Walks the correction list backwards and handles each entry in two phases on one PRTIMDET table
 * object: a scan by timesheet collects line ids, then each id is fetched by its own key and
 * removed. Both phases use the same record buffer, so the scan has to end before the first delete.
 */
#include "cormisc/posting/sources/payroll/RemoveSSAdjustmentLines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// Amount 0 with adjustments 12.40 and 0 qualifies; amount 0 with both adjustments 0 does not, nor
// does amount 500 with an adjustment.
bool onlySSAdjustment(const data::PRTIMDET::Record& line)
{
    return Decimal(line.Amount).isZero() &&
           (!Decimal(line.SSAdjEmployee).isZero() || !Decimal(line.SSAdjEmployer).isZero());
}

// The ids of the timesheet's adjustment lines, gathered before any is deleted so that the walk
// over the key is not disturbed by the deletes.
std::vector<std::uint32_t> ssAdjustmentLinesOf(data::Table<data::PRTIMDET>& lines, std::uint32_t timesheet)
{
    std::vector<std::uint32_t> ids;
    lines.clear();
    lines.rec().TimesheetID = static_cast<decltype(lines.rec().TimesheetID)>(timesheet);
    // The one-field prefix keeps the walk within this timesheet. A nonzero return gives an empty
    // list, so the caller deletes nothing and logs nothing for it.
    if (lines.setPrefix(data::PRTIMDET::KeyTimesheetID, 1) != 0)
        return ids;
    while (lines.tryNext() == 0)
        if (onlySSAdjustment(lines.rec()))
            ids.push_back(static_cast<std::uint32_t>(lines.rec().DetailID));
    return ids;
}

} // namespace

void RemoveSSAdjustmentLines(PayrollRun& payroll)
{
    data::Table<data::PRTIMDET>& lines = payroll.run.session.access<data::PRTIMDET>();
    const std::vector<PRTransYTDEntry>& entries = PRTransYTDque().entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->PRTRANSRBATCH == 0)
            continue;
        for (const std::uint32_t id : ssAdjustmentLinesOf(lines, entry->PRTRANSTIMID)) {
            lines.clear();
            lines.rec().DetailID = static_cast<decltype(lines.rec().DetailID)>(id);
            // The remove is tried only after a successful fetch, so code holds whichever step
            // failed.
            int code = lines.tryFetch(data::PRTIMDET::KeyDetailID);
            if (code == 0)
                code = lines.tryRemove();
            if (code != 0)
                logError(payroll.run,
                         "PRTimDet Delete Error" + std::to_string(code) + ", RemoveSSAdjustmentLines",
                         "RemoveSSAdjustmentLines");
        }
    }
}

} // namespace corlane::cormisc::payroll
