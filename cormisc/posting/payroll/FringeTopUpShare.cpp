// A line's share of its job list entry's prevailing-wage top-up in pass 2. The lines share the
// shortfall that TargetFringe booked: each line but the entry's last takes what its own hours
// fall short by, never more than is left, and the last line takes what is left, so that the
// shares add up to the booked top-up exactly.

#include "cormisc/posting/payroll/FringeSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t TopUpPackageByHourType = 2;

// What the line's own hours fall short by: under a package, each hour type whose rate is
// below its package; else the certified fringe of all its hours. Less the line's union
// fringes.
Decimal lineShortfall(const PayrollRun& pay, const JobListEntry& entry, const data::PRTIMDET::Record& line)
{
    const LineHourKinds hours = hoursOfLine(line);
    if (entry.CertKind != TopUpPackageByHourType)
        return toCents(hours.all() * entry.CertRate) - pay.line.LineUnion;
    Decimal sum;
    const auto addType = [&](const Decimal& package, double rate, const Decimal& typeHours) {
        const Decimal lineRate = exactReal(rate);
        if (lineRate < package)
            sum += (package - lineRate) * typeHours;
    };
    addType(entry.RegPackage, line.RegRate, hours.regular);
    addType(entry.OvtPackage, line.OvtRate, hours.overtime);
    addType(entry.PremPackage, line.PremiumRate, hours.premium);
    return toCents(sum) - pay.line.LineUnion;
}

} // namespace

void takeTopUpShare(PayrollRun& pay)
{
    const data::PRTIMDET::Record& line = pay.run.session.rec<data::PRTIMDET>();
    const std::string where = ", PRTD:JobID=" + line.JobID.str() + " Emp=" + employeeText(pay);
    if (const int code = readJobOfLine(pay, line)) {
        logError(pay.run, "JCHeader Read Error" + std::to_string(code) + where + " PRFringe14", "PRFringe14");
        return;
    }
    if (pay.run.session.rec<data::JCHEADER>().CertKind == 0)
        return;
    if (const int code = findJobListEntry(pay, line)) {
        logError(pay.run, "JobListQue Read Error" + std::to_string(code) + where + " PRFringe17", "PRFringe17");
        return;
    }
    JobListEntry& entry = pay.JobListQue.buffer;
    if (entry.CertKind == 0)
        return;
    const Decimal left = std::max(Decimal(entry.Shortfall), Decimal(0));
    Decimal share = left;
    if (entry.Lines > 1)
        share = std::clamp(lineShortfall(pay, entry, line), Decimal(0), left);
    entry.Shortfall = Decimal(entry.Shortfall) - share;
    entry.Lines -= 1;
    pay.JobListQue.put();
    pay.TargetFringeTotal = Decimal(pay.TargetFringeTotal) - share;
    // The share is wages of the check (its gross was raised by the top-up before pass 2), not a
    // union fringe: it raises the line's gross only. The fringe offset takes out of the line's
    // employer cost the taxable fringes counted in its union fringes; the top-up is not among
    // them, so offsetting it would drop paid wages from the line's ledger debit.
    addTo(pay.line.LineFringe, share);
}

} // namespace corlane::cormisc::payroll
