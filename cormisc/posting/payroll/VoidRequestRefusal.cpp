// Whether a void request can be carried out. A paycheck is voided once: a request whose check
// or row is missing, already voided or itself the reversal of another is refused, and so is a
// check void of a check that no check run has posted (its payment was never booked, so there is
// nothing to take back) or whose voided number would not fit.

#include "cormisc/posting/payroll/VoidPassSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/VoidedCheckNumber.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Paid: 1 posted by a check run (or a hand check), 2 printed and waiting, 0 awaiting a check.
constexpr std::uint8_t PaidAndPosted = 1;

std::string voidLinkReason(const data::PRTRANS::Record& row, const std::string& named)
{
    if (row.VoidLinkID == 0)
        return {};
    const std::string partner = std::to_string(row.VoidLinkID);
    if (row.VoidLinkID > static_cast<std::int32_t>(row.TransID))
        return named + " was already voided by PRTR:TransID=" + partner;
    return named + " is itself the void of PRTR:TransID=" + partner;
}

std::string refuseCheckVoid(PayrollRun& payroll, const PayrollVoidWork& voids, const data::PRTIMHD::Record& request)
{
    const std::string checkNo = clip(request.HandCheckNo.str());
    const std::string check = "Check# " + checkNo + " of Emp#" + std::to_string(request.EmployeeID);
    if (checkNo.empty())
        return "The void request names no check number";
    const std::vector<data::PRTRANS::Record> rows =
        voids.CheckRowsRead ? voids.CheckRows
                            : paycheckRowsOfCheck(payroll, request.EmployeeID, checkNo, voids.VoidBoundary);
    if (rows.empty())
        return check + " not found";
    if (voidedCheckNumber(checkNo).empty())
        return check + ": its voided number would pass " + std::to_string(CheckNumberWidth) + " characters";
    for (const data::PRTRANS::Record& row : rows) {
        const std::string named = check + " (PRTR:TransID=" + std::to_string(row.TransID) + ")";
        if (std::string linked = voidLinkReason(row, named); !linked.empty())
            return linked;
        if (row.Paid != PaidAndPosted)
            return named + " has not been posted by a check run";
    }
    return {};
}

std::string refuseTimesheetVoid(PayrollRun& payroll, const PayrollVoidWork& voids,
                                 const data::PRTIMHD::Record& request)
{
    data::Table<data::PRTRANS>& rows = payroll.run.session.access<data::PRTRANS>();
    rows.clear();
    rows.rec().TransID = request.VoidTransID;
    if (const int code = rows.tryFetch(data::PRTRANS::KeyTransID))
        return "PRTrans Read Error" + std::to_string(code) + ", PRCheckVoid01 - Missing PRTR:TransID=" +
               std::to_string(request.VoidTransID);
    const std::string named = "PRTR:TransID=" + std::to_string(request.VoidTransID);
    if (static_cast<std::int32_t>(request.VoidTransID) >= voids.VoidBoundary)
        return named + " belongs to this posting";
    if (rows.rec().EmployeeID != request.EmployeeID)
        return named + " is not a paycheck of Emp#" + std::to_string(request.EmployeeID);
    return voidLinkReason(rows.rec(), named);
}

} // namespace

std::string refuseVoidRequest(PayrollRun& payroll, const PayrollVoidWork& voids, const data::PRTIMHD::Record& request,
                              std::uint8_t kind)
{
    if (kind == VoidKinds::None)
        return "Void type \"" + clip(request.CheckType.str()) + "\" with option \"" + clip(request.VoidOption.str()) +
               "\" names no kind of void";
    if (VoidKinds::isCheckVoid(kind))
        return refuseCheckVoid(payroll, voids, request);
    return refuseTimesheetVoid(payroll, voids, request);
}

} // namespace corlane::cormisc::payroll
