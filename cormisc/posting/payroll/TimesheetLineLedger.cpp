// PRdetail2, ledger steps: the journal line's header, the line's cost charged to equipment, a
// job's cost line or an account, its description and time-off pay, and its journal lines.

#include "cormisc/posting/payroll/TimesheetLineDistribution.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollGLLines.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Takes a timesheet line's cost and wages into the ledger and into the cost records of a job or an
// equipment unit. The steps share the GLTRANS buffer: the header fills it, an equipment or job
// step redirects its account, the description and time-off steps title it, and the last step
// writes it. The work figures carry the cost, the wages and the pay-kind parts between them. The
// step numbers give the order needed, because later steps read the account, description and detail
// amount that earlier ones leave. A failed read or write of a cost record is logged and ends that
// step's charge.
constexpr std::uint8_t MergeLikeLines = 1;

} // namespace

// Step 14.
void TimesheetLineDistribution::journalLineHeader()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    // The timesheet's account is a starting value: an equipment or job charge replaces it with the
    // account of the cost record, and timeOffPay later compares whatever stands here.
    line.AccountNumber = timesheetLine.GLAccount;
    line.EmployeeID = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().EmployeeID);
    // "J" is the default for every line; chargeEquipment changes it to "E", and a job line whose
    // cost record cannot be read changes it to "N".
    line.SubsidiaryID = "J";
    line.JournalID = "P/R";
    line.FiscalPeriod = pay_.run.PostingPeriod;
    line.FiscalPeriodLabel = pay_.run.globals().SELECTEDFPLABEL;
    // A line without a date of its own takes the module's effective date.
    line.TransDate = timesheetLine.Date != 0 ? timesheetLine.Date : pay_.run.module.EFFECTIVEDATE;
    line.PostingDate = pay_.run.today();
    line.PostingTime = pay_.run.now();
    line.SubsidiaryType = timesheetLine.DetailType;
    line.EquipmentID = timesheetLine.EquipmentID;
    line.CostCategory = timesheetLine.CostCategory;
    // The quantity is kept without its sign, so a line of -8 hours shows 8 here, while the cost
    // records are given the signed hours.
    line.SubsidiaryQuantity = lineHours().abs();
    line.Department = timesheetLine.Department;
    line.UserID = pay_.run.globals().USERID;
    line.Posted = 1;
    // The buffer is shared by the lines, so what this line may not set is emptied; otherwise a
    // ledger line could carry the job or change order the buffer held before.
    line.CheckNo = "";
    line.JobID = "";
    line.SubsidiaryCode = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.CodeTypeGroup = "";
    line.ChangeOrder = "";
    line.SubsidiaryUnit = "";
    line.CODID = 0;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.OvertimeHours = Decimal();
    line.PremiumHours = Decimal();
    // The cost is copied out of GLAmount because writeJournalLines overwrites GLAmount when it
    // splits wages from burden.
    work_.LineCostAmount = work_.GLAmount;
    work_.LineWageAmount = line_.LineGross;
}

// Step 15, an "Equipment" line: the unit's cost category takes the cost and the hours.
void TimesheetLineDistribution::chargeEquipment()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    line.SubsidiaryID = "E";
    // The key is the unit's ID at its full width followed by the category; without the padding a
    // short ID would shift the category and miss the row.
    const std::string recordId = timesheetLine.EquipmentID.padded() + timesheetLine.CostCategory.str();
    data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = recordId;
    // A nonzero code means that the row was not read. The line then keeps the timesheet's account
    // and no totals are changed.
    if (const int code = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(pay_.run,
                 employeeText() + ": Read Error" + std::to_string(code) + ", EQCost - EQC:RecordID=" +
                     timesheetLine.EquipmentID.padded() + timesheetLine.CostCategory.str(),
                 "EQCost");
        return;
    }
    // ValidateAccount works on the run's current account: the account goes in there and is taken
    // back after the call, since the call may have replaced it.
    pay_.run.CurrentAccount = cost.ControlDebit;
    pay_.run.AccountLabel = "(" + cost.RecordID.str() + ")EQC:ControlDebit";
    ValidateAccount(pay_.run);
    line.AccountNumber = pay_.run.CurrentAccount;
    // The validated account is also put in the cost row, so the update below stores it for later
    // lines.
    cost.ControlDebit = pay_.run.CurrentAccount;
    line.CostCategory = cost.CostCategory;
    line.SubsidiaryCode = cost.RecordID;
    const Decimal amount = work_.LineCostAmount;
    const Decimal hours = lineHours();
    // The three cost totals take the same amount and the three usage totals the same signed hours,
    // so a negative line takes back what it once added.
    cost.CumulativeAmount = Decimal(cost.CumulativeAmount) + amount;
    cost.CostTotal2 = Decimal(cost.CostTotal2) + amount;
    cost.CostTotal3 = Decimal(cost.CostTotal3) + amount;
    cost.CumulativeUnitUsed = Decimal(cost.CumulativeUnitUsed) + hours;
    cost.UsageTotal2 = Decimal(cost.UsageTotal2) + hours;
    cost.UsageTotal3 = Decimal(cost.UsageTotal3) + hours;
    cost.OpenCost = Decimal();
    if (const int code = costs.tryUpdate())
        logError(pay_.run, employeeText() + ": Write Error" + std::to_string(code) + ", EQCost - PRdetail2.09",
                 "PRdetail2.09");
}

// Step 15, a "Job" line: the job's cost line of the line's cost code.
void TimesheetLineDistribution::chargeJob()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    const int digits = setup.COSTCODEDIGITS;
    const std::string costCode = timesheetLine.CostCode.padded();
    // The job ID fills the first 10 places, the leading digits of the cost code the next 10, and
    // the 4 characters after them the rest. With 5 digits, "01200L001" gives "01200" from place
    // 11, "L" at place 21 and "001" from place 22.
    line.SubsidiaryCode = timesheetLine.JobID.padded() + left(sub(costCode, 1, digits), 10) + sub(costCode, digits + 1, 4);
    // The parts go to fields, which keep no trailing blanks: they are taken from the code without
    // its padding.
    const std::string_view code = line.SubsidiaryCode.clip();
    // Positions count from 1 and must match the layout built above: job 1 to 10, code 11 to 20,
    // type 21, group 22 to 24.
    line.JobID = sub(code, 1, 10);
    line.CostCode = sub(code, 11, 10);
    line.CostType = sub(code, 21, 1);
    line.GroupCode = sub(code, 22, 3);
    line.CodeTypeGroup = line.CostCode.str() + line.CostType.padded() + line.GroupCode.padded();

    data::Table<data::JCCOST>& costs = session_.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = line.SubsidiaryCode;
    // Without its cost record the line is charged to the setup's account for missing accounts, and
    // no job totals change; the job and cost code set above stay on the journal line.
    if (const int read = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        line.SubsidiaryID = "N";
        line.AccountNumber = setup.MissingAccounts;
        logError(pay_.run,
                 "JCCost Read Error" + std::to_string(read) + ", PRdetail2.07 Missing: " + line.SubsidiaryCode.str() +
                     " Used: " + setup.MissingAccounts.str() + " - EMP: " +
                     std::to_string(session_.rec<data::PRTIMHD>().EmployeeID),
                 "PRdetail2.07");
        return;
    }
    chargeJobCostLine();
}

// Step 15, the job's cost line found in the JCCOST buffer.
void TimesheetLineDistribution::chargeJobCostLine()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    data::Table<data::JCCOST>& costs = session_.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    const std::string employee = std::to_string(session_.rec<data::PRTIMHD>().EmployeeID);
    line.SubsidiaryCode = cost.RecordID;
    pay_.run.AccountLabel = "EMP: " + employee;
    CheckJob(pay_.run);
    line.SubsidiaryID = "J";
    line.SubsidiaryUnit = cost.UnitName;
    // The account passes through the run as it does for equipment, but the validated result goes
    // to the journal line alone and the cost row keeps its own.
    pay_.run.CurrentAccount = cost.ControlAccount;
    pay_.run.AccountLabel = "(" + cost.RecordID.str() + ")JCC:ControlAccount";
    ValidateAccount(pay_.run);
    line.AccountNumber = pay_.run.CurrentAccount;

    const Decimal amount = work_.LineCostAmount;
    const Decimal hours = lineHours();
    // Either a percent or a rate is enough to call for burden; when both are zero the run's burden
    // figures are left untouched.
    if (!Decimal(cost.BurdenPercent).isZero() || !Decimal(cost.BurdenRate).isZero()) {
        // The burden goes to the run's burden lines; the line's own amount stays.
        pay_.run.BurdenBaseCost = amount.toDouble();
        pay_.run.BurdenBaseUnits = hours.toDouble();
        pay_.run.BurdenedCost = pay_.run.BurdenBaseCost;
        Burden(pay_.run);
    }
    cost.UnitsToDate = Decimal(cost.UnitsToDate) + hours;
    cost.UnitsThisPosting = Decimal(cost.UnitsThisPosting) + hours;
    cost.RegularHours = Decimal(cost.RegularHours) + Decimal(timesheetLine.RegHours);
    cost.OvertimeHours = Decimal(cost.OvertimeHours) + Decimal(timesheetLine.OvtHours);
    cost.PremiumHours = Decimal(cost.PremiumHours) + Decimal(timesheetLine.PremiumHours);
    cost.CostToDate = Decimal(cost.CostToDate) + amount;
    cost.CostThisPosting = Decimal(cost.CostThisPosting) + amount;
    // The split has to come before the amounts below, which read the regular, overtime and premium
    // parts it leaves in the work figures.
    PRSplitByPayKind(pay_);
    cost.RegularAmount = Decimal(cost.RegularAmount) + work_.LineRegularPart;
    cost.OvertimeAmount = Decimal(cost.OvertimeAmount) + work_.LineOvertimePart;
    cost.PremiumAmount = Decimal(cost.PremiumAmount) + work_.LinePremiumPart;
    // This has to precede the update below: chargeChangeOrder adds to the change-order totals of
    // the same cost buffer, and they would not be stored if it ran later.
    if (timesheetLine.CODID != 0)
        chargeChangeOrder(hours);
    // When the cost line is not written, the header totals are skipped too, so the job's header
    // does not take an amount its cost line lacks.
    if (const int code = costs.tryUpdate()) {
        logError(pay_.run, employeeText() + ": JCCost Write Error" + std::to_string(code) + ", PRdetail2.08",
                 "PRdetail2.08");
        return;
    }
    // FillJCHeaderTotals is given no figures as arguments; it gets them through the run, so they
    // must be set before the call. Hours and amounts are both listed as regular, overtime,
    // premium.
    pay_.run.JobCostAmount = amount;
    pay_.run.LineHours = hours.toDouble();
    pay_.run.LineLaborHours = {Decimal(timesheetLine.RegHours).toDouble(), Decimal(timesheetLine.OvtHours).toDouble(),
                               Decimal(timesheetLine.PremiumHours).toDouble()};
    pay_.run.LineLaborAmount = {FixedDecimal<15, 2>(work_.LineRegularPart), FixedDecimal<15, 2>(work_.LineOvertimePart),
                                FixedDecimal<15, 2>(work_.LinePremiumPart)};
    FillJCHeaderTotals(pay_.run);
}

// Step 15, the change-order line of a job line; the cost line's change-order totals and the
// journal line's change order follow only a change-order line that was written.
void TimesheetLineDistribution::chargeChangeOrder(const Decimal& hours)
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    data::JCCOST::Record& cost = session_.rec<data::JCCOST>();
    data::Table<data::JCCOD>& changeOrders = session_.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    const std::string which =
        ", JCCOD:CODID=" + std::to_string(timesheetLine.CODID) + " " + left(timesheetLine.COID.padded(), 10);
    changeOrders.clear();
    changeOrder.CODID = timesheetLine.CODID;
    // An unreadable change order does not stop the job charge: the caller goes on to write the
    // cost line without change-order totals.
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(pay_.run, "JCCOD Read Error" + std::to_string(code) + which + " - PRdetail2.08-1", "PRdetail2.08-1");
        return;
    }
    const Decimal amount = work_.LineCostAmount;
    changeOrder.CostToDate = Decimal(changeOrder.CostToDate) + amount;
    changeOrder.UnitsToDate = Decimal(changeOrder.UnitsToDate) + hours;
    if (const int code = changeOrders.tryUpdate()) {
        logError(pay_.run, "JCCOD Write Error" + std::to_string(code) + which + " - PRdetail2.08-2", "PRdetail2.08-2");
        return;
    }
    // These change the cost buffer only; chargeJobCostLine writes it after this returns.
    cost.COCostToDate = Decimal(cost.COCostToDate) + amount;
    cost.COUnitsToDate = Decimal(cost.COUnitsToDate) + hours;
    line.ChangeOrder = changeOrder.CHANGEORDERID;
    line.CODID = changeOrder.CODID;
}

// Step 16.
void TimesheetLineDistribution::describeLine()
{
    constexpr std::uint8_t HourlyPayLine = 1;
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    line.ClearedStatus = "N";
    // Hours count as present when they are not zero, so negative hours of a reversed line select
    // the same suffix as positive ones.
    const bool regular = !Decimal(timesheetLine.RegHours).isZero();
    const bool overtime = !Decimal(timesheetLine.OvtHours).isZero();
    const bool premium = !Decimal(timesheetLine.PremiumHours).isZero();
    // Piece work outranks the hours. After it a suffix is used only when a single kind of hours is
    // present: 8 regular hours alone get the regular suffix, while 8 regular and 2 overtime get
    // none.
    if (session_.rec<data::PRTIMHD>().PieceWork == 1)
        work_.DescriptionPrefix = ": PW";
    else if (regular && !overtime && !premium)
        work_.DescriptionPrefix = RegularHoursSuffix;
    else if (overtime && !regular && !premium)
        work_.DescriptionPrefix = OvertimeSuffix;
    else if (premium && !regular && !overtime)
        work_.DescriptionPrefix = PremiumSuffix;
    else
        work_.DescriptionPrefix = "";
    // A detail amount of zero falls back to the line's gross; an hourly line takes the gross in
    // any case, even over an amount set earlier.
    if (Decimal(detail.AMOUNT).isZero())
        detail.AMOUNT = line_.LineGross;
    if (timesheetLine.RecordType == HourlyPayLine) {
        line.Description = "Timesheet" + work_.DescriptionPrefix.str();
        detail.AMOUNT = line_.LineGross;
    }
    // The timesheet's own text is used only when nothing has titled the line so far, so an hourly
    // line keeps "Timesheet" and its suffix.
    if (line.Description.empty())
        line.Description = timesheetLine.Description;
}

// Step 17: vacation, sick and pension pay by the line's cost code or account.
void TimesheetLineDistribution::timeOffPay()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    const std::string_view kind = timesheetLine.DetailType.clip();
    int leave = 0; // 1 vacation, 2 sick, 3 pension
    // A job line is recognized by its cost code and a ledger line by its account; lines of other
    // kinds never count as time off. The first match wins, in the order vacation, sick, pension.
    if (kind == "Job") {
        if (timesheetLine.CostCode == setup.VacationCostCode)
            leave = 1;
        else if (timesheetLine.CostCode == setup.SickCostCode)
            leave = 2;
        else if (timesheetLine.CostCode == setup.PensionCostCode)
            leave = 3;
    } else if (kind == "G/L Account") {
        // This is the account now on the journal line, so it must be read after the header step
        // has set it.
        const std::string account = line.AccountNumber.str();
        if (account == setup.VacationAccount.str() || account == setup.VacationAccount2.str())
            leave = 1;
        else if (account == setup.SickAccount.str() || account == setup.SickAccount2.str())
            leave = 2;
        else if (account == setup.PensionAccount.str() || account == setup.PensionAccount2.str())
            leave = 3;
    }
    if (leave != 0) {
        const Decimal hours = lineHours();
        // The pay is the detail amount that describeLine settled, so that step has to come first.
        const Decimal amount = detail.AMOUNT;
        // The leave title replaces the description of an hourly line or of one without text; text
        // entered on another kind of line is kept.
        const bool retitle = timesheetLine.Description.empty() || timesheetLine.RecordType == 1;
        if (leave == 1) {
            check.VACATIONHOURS = Decimal(check.VACATIONHOURS) + hours;
            check.VACATIONPAY = Decimal(check.VACATIONPAY) + amount;
            if (retitle)
                line.Description = setup.VACATIONTITLE.str();
        } else if (leave == 2) {
            check.SICKHOURS = Decimal(check.SICKHOURS) + hours;
            check.SICKPAY = Decimal(check.SICKPAY) + amount;
            if (retitle)
                line.Description = setup.SICKTITLE.str();
        } else {
            check.PENSIONHOURS = Decimal(check.PENSIONHOURS) + hours;
            check.PENSIONPAY = Decimal(check.PENSIONPAY) + amount;
            if (retitle)
                line.Description = setup.PENSIONTITLE.str();
        }
    }
    // Taken after any retitling, so the check's detail shows the same words as the ledger, cut to
    // 30 characters.
    detail.DESCRIPTION = sub(line.Description.clip(), 1, 30); // a field drops trailing blanks: no padding
    if (Decimal(detail.AMOUNT).isZero())
        detail.AMOUNT = line_.LineGross;
    // Ties the journal line to the check it was paid by.
    line.PRTransIID = static_cast<std::int32_t>(check.TransID);
}

// Step 18.
void TimesheetLineDistribution::writeJournalLines()
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    // Both amounts are copied first, because GLAmount is reused below for each part.
    const Decimal wages = work_.LineWageAmount;
    const Decimal cost = work_.LineCostAmount;
    // Burden gets a line of its own only when the setup asks for it and wages are neither zero nor
    // equal to the cost. Wages of 200 and a cost of 260 give lines of 200 and 60, which together
    // make up the cost.
    if (setup.BurdenSeparate == 1 && !wages.isZero() && wages != cost) {
        work_.GLAmount = wages;
        // The flag is cleared before each part; left set from the wages, it would make
        // writeJournalLine skip the burden.
        work_.GLLineMerged = 0;
        work_.GLLinePart = GLPart::Wages;
        PRExpandGLTrans(pay_);
        writeJournalLine(wages, "PRdetail2.10");

        line.ClearedStatus = "N";
        line.Description = "Burden" + work_.DescriptionPrefix.str();
        // The same buffer serves both parts. The hours went out with the wages, so they are zeroed
        // here to keep them from being counted twice.
        line.SubsidiaryQuantity = Decimal();
        line.OvertimeHours = Decimal();
        line.PremiumHours = Decimal();
        work_.GLAmount = cost - wages;
        work_.GLLineMerged = 0;
        work_.GLLinePart = GLPart::Burden;
        PRExpandGLTrans(pay_);
        writeJournalLine(work_.GLAmount, "PRdetail2.11");
        return;
    }
    // Unsplit, the line goes out in one part with the full amount still held in GLAmount.
    work_.GLLinePart = GLPart::Whole;
    PRExpandGLTrans(pay_);
    writeJournalLine(work_.GLAmount, "PRdetail2.11");
}

// One journal line of step 18, unless PRExpandGLTrans already wrote it by pay kind: merged
// into a like line, or added. Only a line that reached the ledger counts in the run's balance
// and the balances.
void TimesheetLineDistribution::writeJournalLine(const Decimal& signedAmount, std::string_view tag)
{
    if (work_.GLLineMerged != 0)
        return;
    // The amount has to be on the line before the merge is tried, since PRSummarizeGLTrans gets no
    // amount of its own.
    setGLLineAmount(pay_, signedAmount);
    if (session_.rec<data::SYSTEMS>().PRGLDetail == MergeLikeLines) {
        PRSummarizeGLTrans(pay_);
        // A line taken up by the merge is never added separately, even when the merge failed; the
        // failure only keeps it out of the counts.
        if (work_.GLLineMerged != 0) {
            if (work_.GLLineFailed == 0)
                countMergedGLLine(pay_);
            return;
        }
    }
    // A zero amount is dropped only here, after the merge has had its chance with the line.
    if (signedAmount.isZero())
        return;
    addPayrollGLLine(pay_, employeeText() + ": GLTrans Write Error", tag);
}

} // namespace corlane::cormisc::payroll
