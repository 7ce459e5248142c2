// A full void (kinds 2 to 7): the rows of the request, each reversed by PRTransVoid with the row
// in the PRTRANS buffer and the request in the PRTIMHD buffer. A check void reverses every row
// of the employee's check number, a timesheet void the one row it names; rows the run itself
// wrote (from the void boundary up) are never reversed.

#include "cormisc/posting/payroll/PayrollVoids.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/VoidPassSteps.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// The last detail id in use, plus one; each reversing detail line takes the next. The table's
// last row is read by the first request that finds lines; later requests take the highest id
// from the lines the pass added since.
void fixLastDetailId(PostingRun& run, PayrollVoidWork& voids)
{
    HighestIdSeen& stored = voids.StoredDetailIDs;
    if (!stored.known) {
        data::Table<data::PRDETAIL>& lines = run.session.access<data::PRDETAIL>();
        if (lines.records() == 0)
            return;
        lines.clear();
        if (const int code = lines.last(data::PRDETAIL::KeyDetailID)) {
            logError(run, "PRDetail Read Error" + std::to_string(code) + ", PRCheckVoid47", "PRCheckVoid47");
            return;
        }
        stored.read(static_cast<std::int32_t>(lines.rec().DetailID));
    }
    voids.LastDetailID = stored.highest + 1;
}

std::vector<std::uint32_t> rowsToReverse(PayrollRun& payroll, const PayrollVoidWork& voids,
                                         const data::PRTIMHD::Record& request)
{
    if (!VoidKinds::isCheckVoid(payroll.VoidKind))
        return {request.VoidTransID};
    if (!voids.CheckRowsRead)
        return paychecksOfCheck(payroll, request.EmployeeID, clip(request.HandCheckNo.str()), voids.VoidBoundary);
    std::vector<std::uint32_t> ids;
    for (const data::PRTRANS::Record& row : voids.CheckRows)
        ids.push_back(row.TransID);
    return ids;
}

} // namespace

std::uint8_t PRCheckVoid(PayrollRun& payroll, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    const data::PRTIMHD::Record request = run.session.rec<data::PRTIMHD>();
    voids.DeductFringQueue.free();
    voids.DeductionLineParts.clear();
    fixLastDetailId(run, voids);
    data::Table<data::PRTRANS>& rows = run.session.access<data::PRTRANS>();
    const std::vector<std::uint32_t> ids = rowsToReverse(payroll, voids, request);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::uint32_t id = ids[index];
        rows.clear();
        rows.rec().TransID = id;
        if (const int code = rows.tryFetch(data::PRTRANS::KeyTransID)) {
            logError(run, "PRTrans Read Error" + std::to_string(code) + ", PRCheckVoid01 - Missing PRTR:TransID=" +
                              std::to_string(id),
                     "PRCheckVoid01");
            continue;
        }
        run.session.rec<data::PRTIMHD>() = request;
        voids.VoidedPaycheckID = static_cast<std::int32_t>(id);
        // A check void's last row leaves the employee's row to the latest paid work date.
        voids.LastRowOfCheck = VoidKinds::isCheckVoid(payroll.VoidKind) && index + 1 == ids.size();
        const std::uint8_t result = PRTransVoid(payroll, voids);
        voids.LastRowOfCheck = false;
        if (result != 0)
            return result;
    }
    run.session.rec<data::PRTIMHD>() = request;
    return 0;
}

} // namespace corlane::cormisc::payroll
