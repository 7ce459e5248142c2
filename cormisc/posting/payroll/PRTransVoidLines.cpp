// PRTransVoid, the detail lines of the voided row: each gets its reversing line, and its negated
// figures go into the totals the line's posting raised.

#include "cormisc/posting/payroll/PRTransVoidSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EquipmentTime.h"
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"
#include "cormisc/posting/payroll/PayrollVoids.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/payroll/VoidPassSteps.h"
#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t ReversedOtherPayLine = 4;
constexpr std::uint8_t ReversedDeductionLine = 5;

std::vector<data::PRDETAIL::Record> reversalDetailLines(data::Session& session, std::int32_t transId)
{
    std::vector<data::PRDETAIL::Record> lines;
    lines.reserve(UsualPaycheckLines);
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = static_cast<std::uint32_t>(transId);
    if (details.setPrefix(data::PRDETAIL::KeyTransID, 1) != 0)
        return lines;
    while (details.tryNext() == 0)
        lines.push_back(details.rec());
    return lines;
}

// Adds `amount` to a real run total of a state row.
void raiseStateTotal(double& total, double amount)
{
    total = (exactReal(total) + exactReal(amount)).toDouble();
}

void raiseStateTotal(double& total, const Decimal& amount)
{
    total = (exactReal(total) + amount).toDouble();
}

} // namespace

// Step 3, in key order. The lines are read before any is reversed: the reversal adds lines to
// the same table.
std::uint8_t PaycheckReversal::reverseLines()
{
    std::uint8_t stop = 0;
    const std::vector<data::PRDETAIL::Record> postedLines = reversalDetailLines(session_, voids_.VoidedPaycheckID);
    reversingLines_.reserve(postedLines.size());
    for (const data::PRDETAIL::Record& posted : postedLines)
        if ((stop = reverseLine(posted)) != 0)
            break;
    // The employee's state and locality totals the lines lowered (check voids), held over them.
    heldTotals_.writeAll(pay_.run);
    // A check void's period totals change the employee next and write it, with nothing reading
    // it before: that write takes the lowered wages along.
    if (!VoidKinds::isCheckVoid(pay_.VoidKind))
        writeLoweredWages();
    return stop;
}

std::uint8_t PaycheckReversal::reverseLine(const data::PRDETAIL::Record& posted)
{
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
    lowerUnemploymentWages(posted);
    // The line as posted in the buffer: MakePRTimDet reads it there without changing it, and
    // ReversePRDetail negates it there.
    details.rec() = posted;
    if (VoidKinds::recreatesTimesheet(pay_.VoidKind))
        if (const std::uint8_t stop = MakePRTimDet(pay_, voids_))
            return stop;
    if (const std::uint8_t stop = ReversePRDetail(pay_))
        return stop;
    data::PRDETAIL::Record& line = details.rec();
    line.TransID = static_cast<std::uint32_t>(reversingId_);
    pay_.distribution.CheckStateWithSoFar += exactReal(line.StateWith);
    pay_.distribution.CheckLocalWithSoFar += exactReal(line.LocWith) + exactReal(line.LocWith2);
    setHoursLabel(line);
    addPrepaidTips(line);
    if (line.Commission != 0)
        reverseCommissions(static_cast<std::int32_t>(posted.DetailID));
    line.DetailID = static_cast<std::uint32_t>(++voids_.LastDetailID);
    pay_.DetailWithholding.prepare(session_);
    const int code = details.tryInsert();
    pay_.WrittenRows.detailWritten(session_, code);
    if (code != 0) {
        logError(pay_.run, "PRDetail ADD Error" + std::to_string(code) + ", PRTransVoid06", "PRTransVoid06");
    } else {
        voids_.StoredDetailIDs.added(static_cast<std::int32_t>(line.DetailID));
        reversingLines_.push_back(line);
        pay_.DetailWithholding.added(session_);
    }
    addDeductionOrAdjustment(line);
    addStateTotals(line);
    addLocalityTotal(line.Locality.str(), exactReal(line.LocWith), "PRTransVoid17", "PRTransVoid18",
                     " (PRDET:Locality)");
    addLocalityTotal(line.Locality2.str(), exactReal(line.LocWith2), "PRTransVoid30", "PRTransVoid31",
                     " (PRDET:Locality2)");
    if (VoidKinds::isCheckVoid(pay_.VoidKind))
        if (const std::uint8_t stop = PREmpSLupdateQTD(pay_, heldTotals_))
            return stop;
    if (const std::uint8_t stop = reverseLineLedger())
        return stop;
    addEquipmentUse(details.rec());
    session_.rec<data::GLTRANS>().PRTransIID = 0;
    return 0;
}

// Step 3.1: the unemployment wages to date fall by the wages the line accrued on, worked back
// from its accrual and its rate. A rate of 0 gives no wages: the figure is left, with a warning.
void PaycheckReversal::lowerUnemploymentWages(const data::PRDETAIL::Record& posted)
{
    const Decimal employerAccrual = posted.STATEUNEMPACCR;
    const Decimal employeeShare = posted.StateUnempWith;
    if (employerAccrual.isZero() && employeeShare.isZero())
        return;
    if (!unemploymentStateFound(posted.UnempState))
        return;
    const bool byEmployer = !employerAccrual.isZero();
    const Decimal rate = exactReal(byEmployer ? posted.UnempEmplrRate : posted.UnempEmpleRate);
    if (rate.isZero()) {
        logWarning(pay_.run, "Warning: the unemployment rate of state " + posted.UnempState.str() +
                                 " on a line of Emp#" + employeeText() +
                                 " is 0: its unemployment wages to date are left as they are, PRTransVoid38.1");
        return;
    }
    const Decimal accrual = byEmployer ? employerAccrual : employeeShare;
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    employee.WageBaseToDate1 = Decimal(employee.WageBaseToDate1) - toCents(accrual * Decimal(100) / rate);
    wagesWriteTag_ = byEmployer ? "PRTransVoid39" : "PRTransVoid40";
}

// The employee row the lines lowered, written once after the last of them: nothing the lines
// do reads or writes the employee.
void PaycheckReversal::writeLoweredWages()
{
    if (wagesWriteTag_.empty())
        return;
    if (const int write = writeVoidEmployee(pay_.run, voids_))
        logError(pay_.run, "PREmp Write Error" + std::to_string(write) + ", " + wagesWriteTag_, wagesWriteTag_);
    wagesWriteTag_.clear();
}

// The unemployment state of a line is known to exist once the pass holds its row; otherwise it
// is looked for, its absence logged.
bool PaycheckReversal::unemploymentStateFound(const FixedText& state)
{
    if (voids_.HeldStates.holds(state))
        return true;
    data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = state;
    int code = states.set(data::PRSTATE::KeyStateID);
    if (code == 0)
        code = states.tryNext();
    if (code != 0 || states.rec().StateID != state) {
        logError(pay_.run, "Error" + std::to_string(code) + " - Unemployment State: " + state.str() + " not found, PRTransVoid38",
                 "PRTransVoid38");
        return false;
    }
    return true;
}

// Step 3.5: the hours label of the line's "Burden" journal line.
void PaycheckReversal::setHoursLabel(const data::PRDETAIL::Record& line)
{
    const bool regular = !Decimal(line.REGHOURS).isZero();
    const bool overtime = !Decimal(line.OVTHOURS).isZero();
    const bool premium = !Decimal(line.PREMIUMHOURS).isZero();
    if (regular && !overtime && !premium)
        hoursLabel_ = RegularHoursSuffix;
    else if (overtime && !regular && !premium)
        hoursLabel_ = OvertimeSuffix;
    else if (premium && !regular && !overtime)
        hoursLabel_ = PremiumSuffix;
    else
        hoursLabel_.clear();
}

// Step 3.6: the line's prepaid tips (negated) into the check's tips of the line's account.
void PaycheckReversal::addPrepaidTips(const data::PRDETAIL::Record& line)
{
    if (Decimal(line.Tips).isZero())
        return;
    Queue<TipsEntry>& tips = pay_.TipsQue;
    tips.buffer = TipsEntry{};
    tips.buffer.TIPSACCNO = line.AccountNumber;
    if (tips.get(&TipsEntry::TIPSACCNO) == 0) {
        addTo(tips.buffer.TIPSAMT, line.Tips);
        if (const int code = tips.put())
            logError(pay_.run,
                     "TipsQue Write Error" + std::to_string(code) + " - Emp#" + std::to_string(line.EmployeeID) +
                         ", PRTransVoid52",
                     "PRTransVoid52");
        return;
    }
    tips.buffer = TipsEntry{};
    tips.buffer.TIPSACCNO = line.AccountNumber;
    tips.buffer.TIPSAMT = Decimal(line.Tips);
    tips.add();
}

// Step 3.7: each commission the line paid falls by its link's amount, and the link gets a
// reversing link row on the reversing line (the id the line is about to take).
void PaycheckReversal::reverseCommissions(std::int32_t postedDetailId)
{
    data::Table<data::ARINVCP>& links = session_.access<data::ARINVCP>();
    std::vector<data::ARINVCP::Record> paid;
    std::int32_t lastRecordId = 0;
    links.clear();
    if (links.last(data::ARINVCP::KeyRecordID) == 0)
        lastRecordId = links.rec().RecordID;
    links.clear();
    links.rec().PRDetailID = postedDetailId;
    if (links.setPrefix(data::ARINVCP::KeyPRDetailID, 1) == 0)
        while (links.tryNext() == 0)
            paid.push_back(links.rec());

    data::Table<data::ARINVC>& commissions = session_.access<data::ARINVC>();
    for (const data::ARINVCP::Record& link : paid) {
        commissions.clear();
        commissions.rec().COMMISSIONID = link.CommissionID;
        if (const int code = commissions.tryFetch(data::ARINVC::KeyCommissionID)) {
            logError(pay_.run, "ARInvC Read Error" + std::to_string(code) + ", PRTransVoid48", "PRTransVoid48");
        } else {
            commissions.rec().StatusFlag = 0; // no longer paid in full
            commissions.rec().CommissionPaid = Decimal(commissions.rec().CommissionPaid) - Decimal(link.Amount);
            if (const int write = commissions.tryUpdate())
                logError(pay_.run, "ARInvC Write Error" + std::to_string(write) + ", PRTransVoid49", "PRTransVoid49");
        }
        links.rec() = link;
        links.rec().Amount = -Decimal(link.Amount);
        links.rec().PRDetailID = voids_.LastDetailID + 1;
        links.rec().TransID = reversingId_;
        links.rec().FiscalPeriod = static_cast<std::int16_t>(pay_.run.PostingPeriod);
        links.rec().RecordID = ++lastRecordId;
        if (const int code = links.tryInsert())
            logError(pay_.run, "ARInvCP ADD Error" + std::to_string(code) + ", PRTransVoid450", "PRTransVoid450");
    }
}

// Step 3.9: a deduction line's amount as posted goes to the deductions that came from the
// timesheet; a "Social Security Withholding Adjustment" other-pay line takes its adjustment back.
void PaycheckReversal::addDeductionOrAdjustment(const data::PRDETAIL::Record& line)
{
    const Decimal posted = -Decimal(line.AMOUNT);
    if (line.RecordType == ReversedDeductionLine) {
        voids_.DeductionLineParts[static_cast<std::uint16_t>(line.Deduction)] += posted;
        Queue<DeductFringEntry>& queue = voids_.DeductFringQueue;
        queue.buffer = DeductFringEntry{};
        queue.buffer.DedNumber = static_cast<std::uint16_t>(line.Deduction);
        if (queue.get(&DeductFringEntry::DedNumber) == 0) {
            addTo(queue.buffer.Amount, posted);
            if (const int code = queue.put())
                logError(pay_.run, "DeductFringQueue Write Error" + std::to_string(code) + ", PRTransVoid07",
                         "PRTransVoid07");
            return;
        }
        queue.buffer = DeductFringEntry{};
        queue.buffer.DedNumber = static_cast<std::uint16_t>(line.Deduction);
        queue.buffer.Amount = posted;
        queue.add();
        return;
    }
    if (line.RecordType != ReversedOtherPayLine || line.OtherPayID == 0)
        return;
    data::Table<data::PROTHER>& kinds = session_.access<data::PROTHER>();
    kinds.clear();
    kinds.rec().RecordID = line.OtherPayID;
    if (const int code = kinds.tryFetch(data::PROTHER::KeyRecordID)) {
        logError(pay_.run, "Emp#" + employeeText() + ": PROther Read Error" + std::to_string(code) + ", PRTransVoid61",
                 "PRTransVoid61");
        return;
    }
    if (kinds.rec().Description.clip() != "Social Security Withholding Adjustment")
        return;
    data::PRTRANS::Record& reversing = session_.rec<data::PRTRANS>();
    reversing.SSWITHHELD = Decimal(reversing.SSWITHHELD) + posted;
    addTo(pay_.RunSSAdjustments, posted);
}

// Step 3.10: the run totals of the line's four states.
void PaycheckReversal::addStateTotals(const data::PRDETAIL::Record& line)
{
    struct StateTotals {
        const FixedText& state;
        bool figures;
        void (*raise)(data::PRSTATE::Record&, const data::PRDETAIL::Record&);
        const char* field;
        const char* tag;
    };
    const StateTotals kinds[] = {
        {line.State, exactReal(line.StateWith) != Decimal() || !Decimal(line.SDIWith).isZero(),
         [](data::PRSTATE::Record& s, const data::PRDETAIL::Record& l) {
             raiseStateTotal(s.StateWithTotal, l.StateWith);
             s.SDIWithTotal = Decimal(s.SDIWithTotal) + Decimal(l.SDIWith);
         },
         ", PRDET:State=", "0"},
        {line.WCState,
         !Decimal(line.WorkComp).isZero() || !Decimal(line.WCEmple).isZero() || !Decimal(line.AddWCEmplr).isZero() ||
             !Decimal(line.AddWCEmple).isZero(),
         [](data::PRSTATE::Record& s, const data::PRDETAIL::Record& l) {
             raiseStateTotal(s.WCEmplrTotal, Decimal(l.WorkComp));
             raiseStateTotal(s.WCEmpleTotal, Decimal(l.WCEmple));
             s.AddWCEmplrTotal = Decimal(s.AddWCEmplrTotal) + Decimal(l.AddWCEmplr);
             s.AddWCEmpleTotal = Decimal(s.AddWCEmpleTotal) + Decimal(l.AddWCEmple);
         },
         ", PRDET:WCState=", "1"},
        {line.UnempState, !Decimal(line.STATEUNEMPACCR).isZero() || !Decimal(line.StateUnempWith).isZero(),
         [](data::PRSTATE::Record& s, const data::PRDETAIL::Record& l) {
             raiseStateTotal(s.SUTAEmplrTotal, Decimal(l.STATEUNEMPACCR));
             raiseStateTotal(s.SUTAEmpleTotal, Decimal(l.StateUnempWith));
         },
         ", PRDET:UnempState=", "2"},
        {line.LBState, !Decimal(line.LBEMPLR).isZero() || !Decimal(line.LBEmple).isZero(),
         [](data::PRSTATE::Record& s, const data::PRDETAIL::Record& l) {
             raiseStateTotal(s.LiabEmplrTotal, Decimal(l.LBEMPLR));
             raiseStateTotal(s.LiabEmpleTotal, Decimal(l.LBEmple));
         },
         ", PRDET:LBState=", "3"},
    };
    // The state rows stay with the pass until it ends (VoidStateRows): each kind raises the
    // held row of its state.
    for (const StateTotals& kind : kinds) {
        if (kind.state.empty() && !kind.figures)
            continue;
        int code = 0;
        data::PRSTATE::Record* state = voids_.HeldStates.row(session_, kind.state, code);
        if (state == nullptr) {
            logError(pay_.run,
                     "PRState Read Error" + std::to_string(code) + kind.field + kind.state.str() + " PRTransVoid09." +
                         kind.tag,
                     std::string("PRTransVoid09.") + kind.tag);
            continue;
        }
        kind.raise(*state, line);
        voids_.HeldStates.noteWriteTag(kind.state, std::string("PRTransVoid10.") + kind.tag);
    }
}

// Step 3.11: the run's withholding of a locality of the line.
void PaycheckReversal::addLocalityTotal(std::string_view locality, const Decimal& withheld, std::string_view readTag,
                                        std::string_view writeTag, std::string_view which)
{
    const std::string id = clip(locality);
    if (id.empty())
        return;
    data::Table<data::PRLOCAL>& localities = session_.access<data::PRLOCAL>();
    localities.clear();
    localities.rec().LocalID = id;
    int code = localities.set(data::PRLOCAL::KeyLocalID);
    if (code == 0)
        code = localities.tryNext();
    if (code != 0 || localities.rec().LocalID.str() != id) {
        logError(pay_.run,
                 "PRLocal Read Error" + std::to_string(code) + ", " + std::string(readTag) +
                     " - missing PRLO:LocalID=" + id + std::string(which),
                 readTag);
        return;
    }
    localities.rec().WithheldTotal = Decimal(localities.rec().WithheldTotal) + toCents(withheld);
    if (const int write = localities.tryUpdate())
        logError(pay_.run, "PRLocal Write Error" + std::to_string(write) + ", " + std::string(writeTag), writeTag);
}

// Step 3.14: the line's equipment use, negated, in the usage log for the run's equipment step.
void PaycheckReversal::addEquipmentUse(const data::PRDETAIL::Record& line)
{
    if (Decimal(line.EquipmentCharge).isZero())
        return;
    data::Table<data::EQLOG>& log = session_.access<data::EQLOG>();
    log.clear();
    if (log.tryPrimeAutoInc() != 0)
        logError(pay_.run, "Error AutoIncrementing EQLog, PRTransVoid37.0", "PRTransVoid37.0");
    data::EQLOG::Record& entry = log.rec();
    entry.EquipmentID = line.EquipmentUsed;
    entry.DATE = lineDate(line.Date);
    entry.UNITS = line.EquipmentUnits;
    entry.GROSSAMOUNT = line.EquipmentCharge;
    entry.ADJUSTEDAMOUNT = line.EquipmentCharge;
    entry.DETAILTYPE = line.EquipmentDetailType;
    entry.GLAccount = line.EquipmentAccount;
    entry.JobID = line.EquipmentJob;
    entry.CostCode = line.EquipmentCostCode;
    entry.COMMENTS = "";
    if (line.EquipmentDetailType.clip() == "Job") {
        data::Table<data::JCHEADER>& jobs = session_.access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = line.EquipmentJob;
        int code = jobs.set(data::JCHEADER::KeyJobID);
        if (code == 0)
            code = jobs.tryNext();
        if (code != 0 || jobs.rec().JobID != line.EquipmentJob)
            logError(pay_.run, "JCHeader Read Error" + std::to_string(code) + ", PRTransVoid36", "PRTransVoid36");
        else
            entry.COMMENTS = sub(jobs.rec().JobName.padded(), 1, 20);
    }
    entry.EMPLOYEEID = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().EmployeeID);
    entry.LOCATION = sub(line.EquipmentLocation.padded(), 1, 5);
    entry.Posted = EquipmentTimeForThisRun;
    if (log.tryInsert() != 0) {
        logError(pay_.run, "Error Inserting EQLog record, PRTransVoid37.1", "PRTransVoid37.1");
        return;
    }
    if (pay_.run.EquipmentJournal == 0)
        pay_.run.EquipmentJournal = 1; // the run has equipment time for its equipment step
}

} // namespace corlane::cormisc::payroll
