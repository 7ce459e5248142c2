// One timesheet line of PRdetail, every step in order: the rows of its state and localities,
// its reset, the hour limit, leave hours and equipment time of pass 1, its kind, hours, gross
// and fringes, its shares and charges in pass 2, its state and locality totals, and its
// distribution.

#include "cormisc/posting/payroll/PRdetailSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/CheckRegularHourLimit.h"
#include "cormisc/posting/payroll/CountLeaveHours.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/EquipmentTime.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/payroll/PayrollShares.h"
#include "cormisc/posting/payroll/StateCharges.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Step 1: the line's flags and the employee's rows of its state and localities.
void readLineStateAndLocalities(PayrollRun& payroll)
{
    // The hourly and salary kinds, and taxable other pay that does not refuse standard deductions,
    // mark the check as having standard pay. The flag is set here and not cleared, so one such
    // line is enough for the whole check.
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const std::uint8_t kind = line.RecordType;
    if (kind == LineKind::HourlyPay || kind == LineKind::Salary ||
        (kind == LineKind::TaxableOtherPay && line.NoStandardDeductions == 0)) {
        payroll.HasStandardPay = 1;
    }
    // A deduction line may go without a state. For the other kinds the missing state is logged in
    // pass 1 alone, since the same lines come by again in pass 2 and would repeat the message.
    if (!line.State.empty()) {
        FindOrMakeEmployeeState(payroll, line.State.clip(), {"PRdetail02.1", "PRdetail02.2"});
    } else if (inPassOne(payroll) && kind != LineKind::Deduction) {
        logError(payroll.run,
                 "ERROR: Tax State not specified in Timesheet Detail#" + std::to_string(line.TimesheetID) + " Emp#" +
                     employeeText(payroll) + " " + line.State.str(),
                 "PRdetail");
    }
    // Makes sure the employee has a row for the locality, then reads the PRLOCAL row itself. A
    // failed read is logged and the line goes on.
    const auto readLocality = [&](const FixedText& locality, const MakeRowTags& tags, const char* readTag) {
        FindOrMakeEmployeeLocality(payroll, locality.clip(), tags);
        data::Table<data::PRLOCAL>& localities = session.access<data::PRLOCAL>();
        localities.rec().LocalID = locality;
        if (const int code = localities.tryFetch(data::PRLOCAL::KeyLocalID)) {
            logError(payroll.run,
                     "Emp#" + employeeText(payroll) + ": Read Error" + std::to_string(code) + ", PRLocal - " + readTag,
                     readTag);
        }
    };
    // The second locality is read before the first because both use the one PRLOCAL buffer. When a
    // line has both, the buffer is left on Locality, which the later steps of the line work with;
    // swapping the two reads would leave it on Locality2.
    if (!line.Locality2.empty())
        readLocality(line.Locality2, {"PRdetail03.1", "PRdetail03.2"}, "PRdetail04.2");
    if (!line.Locality.empty())
        readLocality(line.Locality, {"PRdetail03.3", "PRdetail03.4"}, "PRdetail04");
}

// Step 5: the detail row's fields that the distribution fills.
void prepareDetailRow(PayrollRun& payroll)
{
    // Has to run before the line's kind is computed: hourly pay and salary put their wages in
    // FedWages, the social security adjustment goes to SSAdjustment and a salary sets the ledger
    // description, and a later reset would wipe them.
    data::Session& session = payroll.run.session;
    data::PRDETAIL::Record& detail = session.rec<data::PRDETAIL>();
    detail.StateWith = 0;
    detail.Deduction = 0;
    session.rec<data::GLTRANS>().Description = "";
    detail.SSWages = Decimal(0);
    detail.MCWages = Decimal(0);
    detail.FedWages = Decimal(0);
    detail.FUTAWages = Decimal(0);
    detail.StateWages = Decimal(0);
    detail.LocWages = Decimal(0);
    detail.Loc2Wages = Decimal(0);
    detail.Tips = session.rec<data::PRTIMDET>().Tips;
    detail.SSAdjustment = Decimal(0);
}

// Step 8: the line's charges start from 0.
void resetLineCharges(PayrollRun& payroll)
{
    // Runs after the kind step and before the fringes. The gross, the deduction and the social
    // security adjustment that the kind step found are therefore left out of this reset.
    data::PRDETAIL::Record& detail = payroll.run.session.rec<data::PRDETAIL>();
    detail.WCEmple = Decimal(0);
    detail.LBEmple = Decimal(0);
    detail.AddWCEmplr = Decimal(0);
    detail.AddWCEmple = Decimal(0);
    detail.FEDUNEMPACCR = Decimal(0);
    detail.STATEUNEMPACCR = Decimal(0);
    detail.StateUnempWith = Decimal(0);
    PayrollLineFigures& figures = payroll.line;
    figures.LineWorkComp = Decimal(0);
    figures.LineAddWorkComp = Decimal(0);
    figures.LineFUTA = Decimal(0);
    figures.LineSUTA = Decimal(0);
    figures.LineUnion = Decimal(0);
    figures.LineMatch = Decimal(0);
    figures.LineFringe = Decimal(0);
    figures.LineFringeOffset = Decimal(0);
}

// Step 11: the line's fringes raise its gross.
void addLineFringes(PayrollRun& payroll)
{
    // DetailCall is 1 while PRFringe works and 0 again afterwards. A gross of 400.00 with a fringe
    // of 12.50 goes on as 412.50. Taxable other pay marked NoFringes skips the fringe, but WCGross
    // and LBGross are cleared for it too.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    if (!(line.RecordType == LineKind::TaxableOtherPay && line.NoFringes != 0)) {
        payroll.DetailCall = 1;
        PRFringe(payroll);
        payroll.line.LineGross += Decimal(payroll.line.LineFringe);
    }
    data::PRDETAIL::Record& detail = payroll.run.session.rec<data::PRDETAIL>();
    detail.WCGross = Decimal(0);
    detail.LBGross = Decimal(0);
    payroll.DetailCall = 0;
}

// Step 12, pass 1: the check's gross, and the exempt social security and Medicare pay.
void addCheckGrossAndExemptPay(PayrollRun& payroll)
{
    // Runs after the fringes, so GROSSPAY includes them, while CheckGrossPass1 took the gross
    // before them.
    data::Session& session = payroll.run.session;
    const Decimal gross = payroll.line.LineGross;
    addToCents(session.rec<data::PRTRANS>().GROSSPAY, gross);
    const bool socialSecurity = isExempt(payroll, ExemptPosition::SocialSecurity);
    const bool medicare = isExempt(payroll, ExemptPosition::Medicare);
    if (!socialSecurity && !medicare)
        return;
    // The prior-year row is fetched for the timesheet's employee, raised by the exempt gross and
    // written once at the end. A line exempt from neither tax has returned by now and costs no
    // read or write. The PREMP figures are changed in the buffer and not written here.
    payroll.CurrentEmployeeID = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().EmployeeID);
    GrabPRPrior(payroll);
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    data::PRPRIOR::Record& prior = session.rec<data::PRPRIOR>();
    if (socialSecurity) {
        addToCents(employee.CheckSSExempt, gross);
        addToCents(employee.SSExemptRun, gross);
        payroll.CheckSocSecExempt += gross;
        addToCents(prior.SSExempt, gross);
        addToCents(prior.SSExemptUser, gross);
    }
    if (medicare) {
        addToCents(employee.CheckMCExempt, gross);
        payroll.CheckMedicareExempt += gross;
        addToCents(prior.MCExempt, gross);
        addToCents(prior.MCExemptUser, gross);
    }
    if (const int code = session.access<data::PRPRIOR>().tryUpdate())
        logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", PRdetail50", "PRdetail50");
}

// Step 14, pass 1: the pay of the check per state and locality.
void addStateLocalityPay(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    // The entered amount wins over the computed gross. An hourly line with no amount and a gross
    // of 412.50 counts 412.50; a line entered as 300.00 counts 300.00 even if a fringe raised its
    // gross.
    const Decimal amount = Decimal(line.Amount).isZero() ? payroll.line.LineGross : Decimal(line.Amount);
    const auto stateAndLocality = [](const StateLocalEntry& entry) { return std::make_pair(entry.STID.str(), entry.LOCID.str()); };
    payroll.StateLocalQ.buffer.STID = line.State;
    payroll.StateLocalQ.buffer.LOCID = line.Locality;
    // One entry is kept per pair of state and locality: an entry that is found is raised,
    // otherwise a new one is added.
    if (payroll.StateLocalQ.get(stateAndLocality) == 0) {
        addTo(payroll.StateLocalQ.buffer.AMT, amount);
        payroll.StateLocalQ.put();
        return;
    }
    // A new entry starts from a cleared buffer so that no amount of an entry read before gets into
    // it. Clearing wipes the key as well, which is why the state and locality are set again.
    payroll.StateLocalQ.buffer = StateLocalEntry{};
    payroll.StateLocalQ.buffer.STID = line.State;
    payroll.StateLocalQ.buffer.LOCID = line.Locality;
    payroll.StateLocalQ.buffer.AMT = amount;
    payroll.StateLocalQ.add();
}

// Step 19, pass 2: a net-target line takes the gross that the run's gross-up found, when that
// gross reached the target with a positive net.
void takeTargetNetGross(PayrollRun& payroll)
{
    // With a target of 1000.00, a net reached of 1000.00 and a gross found of 1388.89, the line's
    // amount and gross become 1388.89. If the net missed the target, the line keeps what it has.
    // The stored amount is rounded to cents; LineGross takes the gross as found. KeptLines hears
    // of the line after a successful write only.
    data::Table<data::PRTIMDET>& lines = payroll.run.session.access<data::PRTIMDET>();
    const CheckWorkRecord& check = payroll.check;
    if (lines.rec().TargetNet != 1 || check.NetReached != check.TargetNet || check.NetReached <= Decimal(0))
        return;
    lines.rec().Amount = toCents(check.GrossFound);
    payroll.line.LineGross = check.GrossFound;
    if (const int code = lines.tryUpdate()) {
        logError(payroll.run,
                 "Emp#" + employeeText(payroll) + ": PRTimDet Write Error" + std::to_string(code) + ", PRdetail57",
                 "PRdetail57");
    } else {
        payroll.KeptLines.lineWritten(payroll.run.session);
    }
}

// For a railroad employer the line distribution caps the line's unemployment wages by the
// employee's unemployment wages before the line, which it reads in WorkAmount. The charge steps
// leave their own figure there (the workers' compensation gross, unemployment wages or
// liability gross to date), so the figure is set here as a hand check's line computes it: the
// period's unemployment wages plus the gross of the check's lines before this one, less their
// exempt part.
void setRailroadUnemploymentWages(TimesheetComputation& computation)
{
    // With period wages of 5000, earlier lines of 800 and 100 of those exempt, WorkAmount becomes
    // 5700. For other employers WorkAmount is left as it stands.
    PayrollRun& payroll = computation.payroll;
    if (payroll.run.session.rec<data::SYSTEMS>().RailroadRetirement != 1)
        return;
    payroll.WorkAmount =
        Decimal(payroll.PeriodUnempWages) + computation.UnempGrossSoFar - computation.UnempExemptSoFar;
}

// The line's gross and its unemployment-exempt share join the check's lines before the next.
void countDistributedLine(TimesheetComputation& computation)
{
    // The exempt part is spread over the lines by their gross: a line of 400 in a check of 1000
    // with 250 exempt adds 400 to the gross and 100 to the exempt sum.
    PayrollRun& payroll = computation.payroll;
    const data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    const Decimal gross = payroll.line.LineGross;
    addTo(computation.UnempGrossSoFar, gross);
    addTo(computation.UnempExemptSoFar, exactLineShare(gross, Decimal(employee.CheckFUTAExempt), exactReal(employee.CheckGross)));
}

} // namespace

void countLineHours(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    PayrollLineFigures& figures = payroll.line;
    if (session.rec<data::PRTIMHD>().PieceWork == 1) {
        figures.LineHours = Decimal(0);
        figures.LineStraightTimeHours = Decimal(0);
        return;
    }
    figures.LineHours = Decimal(line.RegHours) + line.OvtHours + line.PremiumHours;
    const Decimal regularRate = exactReal(line.RegRate);
    figures.LineStraightTimeHours =
        regularRate.isZero() ? figures.LineHours
                             : exactLineShare(Decimal(line.PremiumHours), exactReal(line.PremiumRate), regularRate) +
                                   exactLineShare(Decimal(line.OvtHours), exactReal(line.OvtRate), regularRate) +
                                   line.RegHours;
}

// False also while a deduction line is being booked, since the run state then is DeductionLine;
// inPassTwo is false at that moment too.
bool inPassOne(const PayrollRun& payroll)
{
    return payroll.run.runState == PayrollRunState::Gathering;
}

bool inPassTwo(const PayrollRun& payroll)
{
    return payroll.run.runState == PayrollRunState::Distributing;
}

// Takes the current line through its steps. The order matters, because later steps read the gross,
// buffers and figures that earlier ones leave in the run.
std::uint8_t computeTimesheetLine(TimesheetComputation& computation)
{
    PayrollRun& payroll = computation.payroll;
    data::Session& session = payroll.run.session;
    readLineStateAndLocalities(payroll);
    payroll.resetLine();
    // The starting gross is the entered amount. Salary and other pay work from it; hourly pay
    // replaces it with hours times rates.
    payroll.line.LineGross = session.rec<data::PRTIMDET>().Amount;
    // These counts belong to the check, so they are taken in pass 1 and not again when pass 2
    // computes the same line.
    if (inPassOne(payroll)) {
        CheckRegularHourLimit(payroll, computation.CheckHoursSoFar);
        CountLeaveHours(payroll);
        if (!Decimal(session.rec<data::PRTIMDET>().EquipmentCharge).isZero()) {
            payroll.HasEquipmentTime = 1;
            LogEquipmentTime(payroll.run);
        }
    }
    prepareDetailRow(payroll);
    // An amount-pay line ends here in both passes: it has done its own hours and fringes and takes
    // no part in the shares, state totals or distribution below.
    if (!computeLineKind(computation))
        return 0;
    // PayKinds is 1 for lines that get this far, 2 for amount pay and 3 once the check has both.
    // Here 0 becomes 1 and 2 becomes 3; amountPay does the mirror step.
    payroll.PayKinds = payroll.PayKinds == 0 ? 1 : (payroll.PayKinds == 2 ? 3 : payroll.PayKinds);
    resetLineCharges(payroll);
    countLineHours(payroll);
    payroll.line.LineFringeForRate = Decimal(0);
    addTo(inPassOne(payroll) ? payroll.CheckGrossPass1 : payroll.CheckGrossPass2, payroll.line.LineGross);
    addLineFringes(payroll);
    if (inPassOne(payroll))
        addCheckGrossAndExemptPay(payroll);
    if (inPassTwo(payroll))
        takeShareOfCheck(payroll);
    if (inPassOne(payroll))
        addStateLocalityPay(payroll);
    addStateAndLocalityTotals(payroll);
    // The kind step may have raised the PREMPS buffer (other pay, exempt deductions) without
    // writing it, so the rewrite follows those additions. A line without a state has read no such
    // row and must not write one.
    if (!session.rec<data::PRTIMDET>().State.empty())
        rewriteEmployeeRow<data::PREMPS>(payroll, ": PREmpS Write Error", "PRdetail23");
    if (inPassOne(payroll))
        addSecondLocalityTotals(payroll);
    if (!inPassTwo(payroll))
        return 0;
    ChargesOfOtherStates(payroll);
    takeTargetNetGross(payroll);
    // These two steps keep this order. The wages before the line must not include the line itself,
    // and WorkAmount must be set after the charge steps, which overwrite it, and before the
    // distribution reads it.
    setRailroadUnemploymentWages(computation);
    countDistributedLine(computation);
    return computation.passTwo.PRdetail2 ? computation.passTwo.PRdetail2(payroll) : 0;
}

} // namespace corlane::cormisc::payroll
