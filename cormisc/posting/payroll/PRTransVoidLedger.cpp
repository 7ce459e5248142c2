// PRTransVoid, the journal lines of a reversing detail line: its amount with its employer cost,
// charged to the job's cost line, the equipment's cost or an account as the line's posting
// charged it, with its accruals, and written in the company's payroll detail form.

#include "cormisc/posting/payroll/PRTransVoidSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollAccruals.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollGLLines.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Posts the journal side of one reversing detail line, using the record that stands in the
// session's PRDETAIL buffer. reverseLineLedger rebuilds the line's employer cost, fills a GLTRANS
// header, lets the charge method for the line's kind redirect account and subsidiary fields, then
// hands over to writeLedgerLines. The methods pass their work through shared buffers (GLTRANS,
// JCCOST, pay_.distribution) rather than return values, so header, charge and write must keep this
// order. Amounts and hours arrive already negated, which is why the totals are lowered by adding.
constexpr std::uint8_t ReversalMergesLikeLines = 1;

// The employer cost work values of the (negated) line, as its posting worked them out: the
// accrual routines read them from the line figures.
void reversalEmployerCost(PayrollRun& pay, const data::PRDETAIL::Record& line)
{
    PayrollLineFigures& figures = pay.line;
    LineDistributionFigures& work = pay.distribution;
    work.LineSocialSecurity = exactReal(line.SocialSecurity);
    work.LineEmployerMedicare = exactReal(line.EmployerMedicare);
    work.LineTierII = Decimal(line.TierII);
    figures.LineFUTA = Decimal(line.FEDUNEMPACCR);
    figures.LineSUTA = Decimal(line.STATEUNEMPACCR);
    figures.LineWorkComp = Decimal(line.WorkComp);
    figures.LineAddWorkComp = Decimal(line.AddWCEmplr);
    figures.LineLiability = Decimal(line.LBEMPLR);
    figures.LineFringeOffset = Decimal(line.FringeOffset);
    // The union figure takes the fringe offset in, and the WorkAmount sum takes it out again. With
    // FRTOTAL -80 and FringeOffset -20, LineUnion is -100 and its net share of WorkAmount is -100
    // - (-20) = -80.
    figures.LineUnion = Decimal(line.FRTOTAL) + Decimal(line.FringeOffset);
    figures.LineMatch = Decimal(line.Match);
    figures.LineRegularPay = Decimal(line.RegularPay);
    figures.LineOvertimePay = Decimal(line.OvertimePay);
    figures.LinePremiumPay = Decimal(line.PremiumPay);
}

} // namespace

// Step 4.
std::uint8_t PaycheckReversal::reverseLineLedger()
{
    const data::PRDETAIL::Record& line = session_.rec<data::PRDETAIL>();
    LineDistributionFigures& work = pay_.distribution;
    PayrollLineFigures& figures = pay_.line;
    reversalEmployerCost(pay_, line);
    // Signed hours, negative on a reversal. They must be set before ledgerLineHeader, which reads
    // lineHours_ for the journal quantity.
    lineHours_ = Decimal(line.REGHOURS) + Decimal(line.OVTHOURS) + Decimal(line.PREMIUMHOURS);
    pay_.WorkAmount = figures.LineWorkComp + figures.LineAddWorkComp + figures.LineFUTA + figures.LineSUTA +
                      figures.LineLiability + work.LineSocialSecurity + work.LineTierII + work.LineEmployerMedicare +
                      figures.LineUnion + figures.LineMatch - figures.LineFringeOffset;
    // A line that carried no employer cost and no hours (a deduction, an untaxed other pay) was
    // posted without accruals; so is its reversal.
    if (!pay_.WorkAmount.isZero() || !lineHours_.isZero())
        if (const std::uint8_t stop = PRDetailWageBase(pay_))
            return stop;
    // Employer cost is summed unrounded and rounded to cents once, together with the line's
    // amount: -500.00 and -61.238 give -561.24.
    work.GLAmount = (Decimal(line.AMOUNT) + pay_.WorkAmount).round(Decimal::fromScaled(1, 2));
    // LineCostAmount keeps the full cost for the charge methods and writeLedgerLines. GLAmount
    // cannot serve for that, because later steps overwrite it with the part being posted.
    work.LineCostAmount = work.GLAmount;
    work.GLLineMerged = 0;
    // The header comes before the charge: it presets the account and blanks the job fields, which
    // the charge methods then replace.
    ledgerLineHeader(line);

    const std::string kind = clip(line.DetailType.str());
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    // Each branch settles SubsidiaryID. Only job and equipment lines look up a cost row; other
    // kinds keep the detail line's own account as the header copied it.
    if (kind == "Job")
        chargeJob(line, lineHours_);
    else if (kind == "Equipment")
        chargeEquipment(line, lineHours_);
    else
        ledgerLine.SubsidiaryID = kind == "Inventory" ? "I" : "N";
    ledgerLine.ClearedStatus = "N";
    ledgerLine.PRTransIID = reversingId_;
    // The flag is dropped before the call, so one pending request leads to one AddAccruals call
    // even if that call stops the run.
    if (work.AccrualsPending != 0) {
        work.AccrualsPending = 0;
        if (const std::uint8_t stop = AddAccruals(pay_))
            return stop;
    }
    // The wages part is the line's amount, as the posting of the line took it (its gross).
    writeLedgerLines(Decimal(line.AMOUNT));
    return 0;
}

// Fills the GLTRANS buffer without clearing it first, so every field that a previous line may have
// left behind has to be assigned here, including the blank and zero ones.
void PaycheckReversal::ledgerLineHeader(const data::PRDETAIL::Record& line)
{
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    ledgerLine.AccountNumber = line.AccountNumber;
    ledgerLine.EmployeeID = employeeId_;
    ledgerLine.SubsidiaryID = "J";
    ledgerLine.JournalID = "P/R";
    ledgerLine.TransDate = lineDate(line.Date);
    ledgerLine.FiscalPeriod = pay_.run.PostingPeriod;
    ledgerLine.FiscalPeriodLabel = pay_.run.globals().SELECTEDFPLABEL;
    ledgerLine.PostingDate = pay_.run.today();
    ledgerLine.PostingTime = pay_.run.now();
    ledgerLine.CostCategory = line.CostCategory;
    // The journal quantity is stored without sign, so -8 hours becomes 8, while the job and
    // equipment totals take the signed hours.
    ledgerLine.SubsidiaryQuantity = lineHours_.abs();
    ledgerLine.EquipmentID = line.EquipmentID;
    ledgerLine.UserID = pay_.run.globals().USERID;
    ledgerLine.Posted = 1;
    ledgerLine.Description = line.DESCRIPTION;
    ledgerLine.SubsidiaryType = line.DetailType;
    ledgerLine.Department = line.Department;
    ledgerLine.CheckNo = "";
    // Blank unless the line is charged to a job: chargeJob fills the job and code fields, and
    // chargeChangeOrder the change order and CODID. Without the reset, a line could carry the job
    // of the one before it.
    ledgerLine.JobID = "";
    ledgerLine.CostCode = "";
    ledgerLine.SubsidiaryCode = "";
    ledgerLine.CostType = "";
    ledgerLine.GroupCode = "";
    ledgerLine.CodeTypeGroup = "";
    ledgerLine.ChangeOrder = "";
    ledgerLine.SubsidiaryUnit = "";
    ledgerLine.CODID = 0;
    ledgerLine.APInvoiceID = 0;
    ledgerLine.ARInvoiceID = 0;
    ledgerLine.Voided = 0;
    ledgerLine.VoidText = "";
    ledgerLine.OvertimeHours = Decimal();
    ledgerLine.PremiumHours = Decimal();
}

// A "Job" line: the job's cost line takes the (negated) cost and hours back.
void PaycheckReversal::chargeJob(const data::PRDETAIL::Record& line, const Decimal& hours)
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    // Padding keeps the positions fixed for the cuts below, which count from 1: job 1-10, cost
    // code 11-20, cost type 21, group 22-24. A job "1042" unpadded would pull the cost code into
    // the job's columns.
    ledgerLine.SubsidiaryCode = line.JobID.padded() + line.CodeTypeGroup.padded();
    const std::string code = ledgerLine.SubsidiaryCode.padded();
    ledgerLine.JobID = sub(code, 1, 10);
    ledgerLine.CostCode = sub(code, 11, 10);
    ledgerLine.CostType = sub(code, 21, 1);
    ledgerLine.GroupCode = sub(code, 22, 3);
    ledgerLine.CodeTypeGroup = ledgerLine.CostCode.str() + ledgerLine.CostType.padded() + ledgerLine.GroupCode.padded();

    data::Table<data::JCCOST>& costs = session_.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = ledgerLine.SubsidiaryCode;
    // With no cost row, the line is still journalled, but to the MissingAccounts account and as
    // subsidiary "N". The early return leaves cost, change-order and job header totals untouched.
    if (const int read = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        ledgerLine.SubsidiaryID = "N";
        ledgerLine.AccountNumber = setup.MissingAccounts;
        logError(pay_.run,
                 "JCCost Read Error" + std::to_string(read) + ", PRTransVoid19 Missing: " +
                     ledgerLine.SubsidiaryCode.str() + " Used: " + setup.MissingAccounts.str() +
                     " - EMP: " + employeeText(),
                 "PRTransVoid19");
        return;
    }
    data::JCCOST::Record& cost = costs.rec();
    ledgerLine.SubsidiaryCode = cost.RecordID;
    pay_.run.AccountLabel = "EMP: " + employeeText();
    CheckJob(pay_.run);
    ledgerLine.SubsidiaryID = "J";
    ledgerLine.SubsidiaryUnit = cost.UnitName;
    // CurrentAccount carries the account into ValidateAccount and the result back out. The journal
    // line takes that result in place of the detail line's account; the cost row's ControlAccount
    // is not reassigned here.
    pay_.run.CurrentAccount = cost.ControlAccount;
    pay_.run.AccountLabel = "(" + cost.RecordID.str() + ")JCC:ControlAccount";
    ValidateAccount(pay_.run);
    ledgerLine.AccountNumber = pay_.run.CurrentAccount;

    LineDistributionFigures& work = pay_.distribution;
    const Decimal amount = work.LineCostAmount;
    // Burden is run only for a cost line with a percent or a rate, with BurdenedCost preset to the
    // plain cost. The additions below use `amount`, not the burdened figure.
    if (!Decimal(cost.BurdenPercent).isZero() || !Decimal(cost.BurdenRate).isZero()) {
        pay_.run.BurdenBaseCost = amount.toDouble();
        pay_.run.BurdenBaseUnits = hours.toDouble();
        pay_.run.BurdenedCost = pay_.run.BurdenBaseCost;
        Burden(pay_.run);
    }
    // Adding negated figures lowers the totals: 40 units to date and -8 hours leave 32.
    cost.UnitsToDate = Decimal(cost.UnitsToDate) + hours;
    cost.UnitsThisPosting = Decimal(cost.UnitsThisPosting) + hours;
    cost.RegularHours = Decimal(cost.RegularHours) + Decimal(line.REGHOURS);
    cost.OvertimeHours = Decimal(cost.OvertimeHours) + Decimal(line.OVTHOURS);
    cost.PremiumHours = Decimal(cost.PremiumHours) + Decimal(line.PREMIUMHOURS);
    cost.CostToDate = Decimal(cost.CostToDate) + amount;
    cost.CostThisPosting = Decimal(cost.CostThisPosting) + amount;
    // The inputs are set just before PRSplitByPayKind, whose regular, overtime and premium parts
    // are read below for the cost row and again for the job header totals.
    work.GLAmount = amount;
    work.GLSourceIsDetail = 1;
    PRSplitByPayKind(pay_);
    cost.RegularAmount = Decimal(cost.RegularAmount) + work.LineRegularPart;
    cost.OvertimeAmount = Decimal(cost.OvertimeAmount) + work.LineOvertimePart;
    cost.PremiumAmount = Decimal(cost.PremiumAmount) + work.LinePremiumPart;
    // This runs before the update because chargeChangeOrder alters the same JCCOST buffer; the
    // single tryUpdate then saves both sets of figures.
    if (line.CODID != 0)
        chargeChangeOrder(line, hours);
    // If the cost row cannot be written, the job header totals are skipped too, so they do not
    // move without it. The caller still writes the journal line.
    if (const int write = costs.tryUpdate()) {
        logError(pay_.run, "JCCost Write Error" + std::to_string(write) + ", PRTransVoid20", "PRTransVoid20");
        return;
    }
    // These run fields hand the line's cost, hours and pay-kind parts to FillJCHeaderTotals, so
    // they are all set before the call.
    pay_.run.JobCostAmount = amount;
    pay_.run.LineHours = hours.toDouble();
    pay_.run.LineLaborHours = {Decimal(line.REGHOURS).toDouble(), Decimal(line.OVTHOURS).toDouble(),
                               Decimal(line.PREMIUMHOURS).toDouble()};
    pay_.run.LineLaborAmount = {FixedDecimal<15, 2>(work.LineRegularPart), FixedDecimal<15, 2>(work.LineOvertimePart),
                                FixedDecimal<15, 2>(work.LinePremiumPart)};
    FillJCHeaderTotals(pay_.run);
}

// The change-order line of a job line; the cost line's change-order figures and the journal
// line's change order follow only a change-order line that was written.
void PaycheckReversal::chargeChangeOrder(const data::PRDETAIL::Record& line, const Decimal& hours)
{
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    // This is the row chargeJob has fetched and not yet saved. Clearing or fetching JCCOST in this
    // method would lose those changes.
    data::JCCOST::Record& cost = session_.rec<data::JCCOST>();
    data::Table<data::JCCOD>& changeOrders = session_.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    const std::string which = ", JCCOD:CODID=" + std::to_string(line.CODID) + " " + line.COID.str();
    changeOrders.clear();
    changeOrder.CODID = line.CODID;
    // A failure here is logged and does not stop the job charge: the journal line keeps the blank
    // change order and zero CODID from its header.
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(pay_.run, "JCCOD Read Error" + std::to_string(code) + which + " - PRTransVoid20-1", "PRTransVoid20-1");
        return;
    }
    const Decimal amount = pay_.distribution.LineCostAmount;
    changeOrder.CostToDate = Decimal(changeOrder.CostToDate) + amount;
    changeOrder.UnitsToDate = Decimal(changeOrder.UnitsToDate) + hours;
    if (const int code = changeOrders.tryUpdate()) {
        logError(pay_.run, "JCCOD Write Error" + std::to_string(code) + which + " - PRTransVoid20-2", "PRTransVoid20-2");
        return;
    }
    // Changed in the buffer only; the tryUpdate in chargeJob stores these figures.
    cost.COCostToDate = Decimal(cost.COCostToDate) + amount;
    cost.COUnitsToDate = Decimal(cost.COUnitsToDate) + hours;
    ledgerLine.ChangeOrder = changeOrder.CHANGEORDERID;
    ledgerLine.CODID = changeOrder.CODID;
}

// An "Equipment" line: the unit's cost category gives back the cost and the hours. The cost
// row keeps its own account; the journal line takes a usable one.
void PaycheckReversal::chargeEquipment(const data::PRDETAIL::Record& line, const Decimal& hours)
{
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    ledgerLine.SubsidiaryID = "E";
    ledgerLine.EquipmentID = line.EquipmentID;
    data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    costs.clear();
    // The key is the equipment id padded to its full width, followed by the cost category, so the
    // category starts at the same position whatever the id's length.
    cost.RecordID = line.EquipmentID.padded() + line.CostCategory.str();
    // On a failed read the line stays an "E" line with the detail line's account, and no equipment
    // totals change.
    if (const int code = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(pay_.run,
                 "EQCost Read Error" + std::to_string(code) + ", PRTransVoid53 - EQC:RecordID=" +
                     line.EquipmentID.padded() + line.CostCategory.str(),
                 "PRTransVoid53");
        return;
    }
    pay_.run.CurrentAccount = cost.ControlDebit;
    pay_.run.AccountLabel = "(" + cost.RecordID.str() + ")EQC:ControlDebit";
    ValidateAccount(pay_.run);
    ledgerLine.AccountNumber = pay_.run.CurrentAccount;
    ledgerLine.CostCategory = cost.CostCategory;
    ledgerLine.SubsidiaryCode = cost.RecordID;
    const Decimal amount = pay_.distribution.LineCostAmount;
    cost.CumulativeAmount = Decimal(cost.CumulativeAmount) + amount;
    cost.CostTotal2 = Decimal(cost.CostTotal2) + amount;
    cost.CostTotal3 = Decimal(cost.CostTotal3) + amount;
    cost.CumulativeUnitUsed = Decimal(cost.CumulativeUnitUsed) + hours;
    cost.UsageTotal2 = Decimal(cost.UsageTotal2) + hours;
    cost.UsageTotal3 = Decimal(cost.UsageTotal3) + hours;
    // OpenCost is set to zero outright, not lowered by the amount like the totals above.
    cost.OpenCost = Decimal();
    if (const int code = costs.tryUpdate())
        logError(pay_.run, "EQCost Write Error" + std::to_string(code) + ", PRTransVoid33", "PRTransVoid33");
}

// Step 4.7: the pay and its employer cost on two lines when the company posts the cost apart
// (the second described "Burden" and the hours label), else on one.
void PaycheckReversal::writeLedgerLines(const Decimal& wages)
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::GLTRANS::Record& ledgerLine = session_.rec<data::GLTRANS>();
    LineDistributionFigures& work = pay_.distribution;
    const Decimal cost = work.LineCostAmount;
    // Splitting needs two non-zero parts. Zero wages, or wages equal to the cost, would leave one
    // part empty, so those lines fall through to the single posting.
    if (setup.BurdenSeparate == 1 && !wages.isZero() && wages != cost) {
        work.GLAmount = wages;
        // Reset before each PRExpandGLTrans, because writeLedgerLine skips the line when this is
        // non-zero; a value left from the wages part would suppress the burden part.
        work.GLLineMerged = 0;
        work.GLLinePart = GLPart::Wages;
        work.GLSourceIsDetail = 1;
        PRExpandGLTrans(pay_);
        writeLedgerLine(wages, "PRTransVoid43");

        ledgerLine.ClearedStatus = "N";
        ledgerLine.Description = "Burden" + hoursLabel_;
        // The wages line already carries the hours. Zeroing them here keeps the burden line from
        // counting them a second time.
        ledgerLine.SubsidiaryQuantity = Decimal();
        ledgerLine.OvertimeHours = Decimal();
        ledgerLine.PremiumHours = Decimal();
        // Taken as the remainder, so both lines add up exactly to the cost: -561.24 less -500.00
        // leaves -61.24.
        work.GLAmount = cost - wages;
        work.GLLineMerged = 0;
        work.GLLinePart = GLPart::Burden;
        work.GLSourceIsDetail = 1;
        PRExpandGLTrans(pay_);
        writeLedgerLine(work.GLAmount, "PRTransVoid34");
        return;
    }
    work.GLAmount = cost;
    work.GLLineMerged = 0;
    work.GLLinePart = GLPart::Whole;
    work.GLSourceIsDetail = 1;
    PRExpandGLTrans(pay_);
    writeLedgerLine(cost, "PRTransVoid34");
}

// One journal line, unless PRExpandGLTrans wrote it by pay kind: merged into a like line of the
// check, or added. Only a line that reached the ledger counts in the balances.
void PaycheckReversal::writeLedgerLine(const Decimal& signedAmount, std::string_view tag)
{
    LineDistributionFigures& work = pay_.distribution;
    if (work.GLLineMerged != 0)
        return;
    // The amount goes into the line before the merge attempt, so both the merge and the plain add
    // work from the same buffer.
    setGLLineAmount(pay_, signedAmount);
    if (session_.rec<data::SYSTEMS>().PRGLDetail == ReversalMergesLikeLines) {
        PRSummarizeGLTrans(pay_);
        // A non-zero flag means the merge has dealt with the line, even if it failed. A failed
        // merge is neither counted nor added as a separate line.
        if (work.GLLineMerged != 0) {
            if (work.GLLineFailed == 0)
                countMergedGLLine(pay_);
            return;
        }
    }
    // Tested after the merge attempt, so a zero amount can still be offered to a like line but
    // does not get a row of its own.
    if (signedAmount.isZero())
        return;
    addPayrollGLLine(pay_, "GLTrans Write Error", tag);
}

} // namespace corlane::cormisc::payroll
