// One line of a re-created timesheet, from the paycheck detail line in the PRDETAIL buffer as
// the check posted it (before it is negated): every field the two lines share, the amount as it
// was entered (a deduction line's sign back, its prepaid tips off), the cost code as a timesheet
// line writes it, and the unemployment rates that were used when the line carried them only as
// charges. The line carries the batch its header is to go to: the batch clean-up moves only the
// header there, and puts the lines back into batch "0" when it cannot. A line with an employer
// Social Security amount but no amount of its own is not re-created: it was not entered on the
// timesheet.

#include "cormisc/posting/payroll/PayrollVoids.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t RecordTypeDeduction = 5;

// The rate a charge was taken at: 100 x charge / wages. No wages leave the rate at 0, with a
// warning, rather than dividing by nothing.
double rateOfCharge(PostingRun& run, const data::PRDETAIL::Record& line, const Decimal& charge, const char* which)
{
    const Decimal wages = line.UnempEmplrWages;
    if (wages.isZero()) {
        logWarning(run, std::string("Warning: no unemployment wages on PRDET:DetailID=") + std::to_string(line.DetailID) +
                            "; the re-created line's unemployment " + which + " rate is left at 0, MakePRTimDet");
        return 0;
    }
    return (Decimal(100) * charge / wages).toDouble();
}

void fillRecreatedLine(PostingRun& run, const data::PRDETAIL::Record& detail, std::uint16_t batch,
                       data::PRTIMDET::Record& line)
{
    const std::int32_t timesheetId = line.TimesheetID;
    const std::int32_t detailId = line.DetailID;
    // The fields are paired by name once, for every line every void re-creates.
    static const data::RecordCopyPlan sharedFields(data::PRDETAIL::def(), data::PRTIMDET::def());
    sharedFields.copy(&detail, &line);
    line.TimesheetID = timesheetId;
    line.DetailID = detailId;
    line.BatchID = batch;
    Decimal amount = detail.AMOUNT;
    if (detail.RecordType == RecordTypeDeduction)
        amount = -amount;
    line.Amount = amount - Decimal(detail.Tips);
    line.GLAccount = detail.AccountNumber;
    const std::string costCode = detail.CodeTypeGroup.padded();
    line.CostCode = clip(sub(costCode, 1, 10)) + sub(costCode, 11, 4);
    line.CertClass = detail.CERTID;
    line.FRTable = static_cast<std::uint16_t>(detail.FRTABLE);
    line.UnempEmplrRate = detail.UnempEmplrRate;
    if (line.UnempEmplrRate == 0 && !Decimal(detail.STATEUNEMPACCR).isZero())
        line.UnempEmplrRate = rateOfCharge(run, detail, detail.STATEUNEMPACCR, "employer");
    line.UnempEmpleRate = detail.UnempEmpleRate;
    if (line.UnempEmpleRate == 0 && !Decimal(detail.StateUnempWith).isZero())
        line.UnempEmpleRate = rateOfCharge(run, detail, detail.StateUnempWith, "employee");
}

} // namespace

std::uint8_t MakePRTimDet(PayrollRun& payroll, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    const data::PRDETAIL::Record& detail = run.session.rec<data::PRDETAIL>();
    if (voids.NewTimesheetID == 0)
        return 0;
    if (detail.SocialSecurity != 0 && Decimal(detail.AMOUNT).isZero())
        return 0;
    data::Table<data::PRTIMDET>& lines = run.session.access<data::PRTIMDET>();
    lines.clear();
    lines.rec().TimesheetID = voids.NewTimesheetID;
    if (lines.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing PRTimDet, MakePRTimDet1", "MakePRTimDet1");
        return 0;
    }
    fillRecreatedLine(run, detail, voids.NewTimesheetBatch, lines.rec());
    if (lines.tryInsert() != 0)
        logError(run, "Error Inserting PRTimDet record, MakePRTimDet2", "MakePRTimDet2");
    return 0;
}

} // namespace corlane::cormisc::payroll
