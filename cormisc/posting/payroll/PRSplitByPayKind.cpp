// A payroll journal line's amount by pay kind, and its source row's hours.

#include "cormisc/posting/payroll/PayrollGLLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/payroll/PayrollGLSource.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

// Reads whichever source buffer GLSourceIsDetail selects, so that flag and the matching PRDETAIL
// or PRTIMDET row must be in place before the call. The hours keep their sign here.
GLSourceRow glSourceRow(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    if (pay.distribution.GLSourceIsDetail == 1) {
        const data::PRDETAIL::Record& detail = session.rec<data::PRDETAIL>();
        return {detail.RecordType, Decimal(detail.REGHOURS), Decimal(detail.OVTHOURS), Decimal(detail.PREMIUMHOURS)};
    }
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    return {line.RecordType, Decimal(line.RegHours), Decimal(line.OvtHours), Decimal(line.PremiumHours)};
}

// The test reads the description in the GLTRANS buffer, so it must be set before the split runs.
// The match is case-sensitive and only at the start of the text.
bool isHourlyTimesheetLine(PayrollRun& pay, const GLSourceRow& source)
{
    const std::string description = pay.run.session.rec<data::GLTRANS>().Description.str();
    return source.recordType == HourlyPay && description.starts_with("Timesheet");
}

std::uint8_t PRSplitByPayKind(PayrollRun& pay)
{
    LineDistributionFigures& work = pay.distribution;
    const PayrollLineFigures& figures = pay.line;
    const PayKindParts parts =
        splitByPayKind(work.GLAmount, figures.LineRegularPay, figures.LineOvertimePay, figures.LinePremiumPay);
    work.LineRegularPart = parts.regular;
    work.LineOvertimePart = parts.overtime;
    work.LinePremiumPart = parts.premium;

    data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    const GLSourceRow source = glSourceRow(pay);
    if (isHourlyTimesheetLine(pay, source)) {
        line.OvertimeHours = source.overtimeHours.abs();
        line.PremiumHours = source.premiumHours.abs();
    }
    line.OvertimeAmount = parts.overtime;
    line.PremiumAmount = parts.premium;
    return 0;
}

} // namespace corlane::cormisc::payroll
