// Step 6 of a timesheet line: the line by its kind (hourly pay, hourly pay given as an amount,
// taxable and nontaxable other pay, deduction, salary).

#include "cormisc/posting/payroll/PRdetailSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/AddToEmpQue.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/payroll/SaveAPDed.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The three pays of the line's hours at its rates, each to the cent.
void payHoursAtRates(PayrollRun& payroll)
{
    // Rounding is done per pay and not on the total, so the parts shown on the check add up to its
    // gross. For example, 7.25 hours at 18.35 give 133.0375, kept as 133.04.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    payroll.line.LineRegularPay = toCents(Decimal(line.RegHours) * exactReal(line.RegRate));
    payroll.line.LineOvertimePay = toCents(Decimal(line.OvtHours) * exactReal(line.OvtRate));
    payroll.line.LinePremiumPay = toCents(Decimal(line.PremiumHours) * exactReal(line.PremiumRate));
}

// Adds the rounded pays: 800.00 regular, 150.00 overtime and no premium give 950.00. Call
// payHoursAtRates first, or the figures are not this line's.
Decimal sumOfPays(const PayrollLineFigures& figures)
{
    return figures.LineRegularPay + figures.LineOvertimePay + figures.LinePremiumPay;
}

void hourlyPay(PayrollRun& payroll)
{
    // The pay comes from hours and rates, and the line's entered amount does not count toward it.
    // Both passes compute the pay again, but the check's totals are raised in pass 1 alone;
    // raising them in pass 2 would count the line twice.
    data::Session& session = payroll.run.session;
    payHoursAtRates(payroll);
    const PayrollLineFigures& figures = payroll.line;
    const Decimal pay = sumOfPays(figures);
    session.rec<data::PRDETAIL>().FedWages = pay;
    if (inPassOne(payroll)) {
        AddToEmpQue(payroll);
        data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
        payroll.CheckRegularPay += figures.LineRegularPay;
        payroll.CheckOvertimePay += figures.LineOvertimePay;
        payroll.CheckPremiumPay += figures.LinePremiumPay;
        addToCents(check.RegularPay, figures.LineRegularPay);
        addToCents(check.OvertimePay, figures.LineOvertimePay);
        addToCents(check.PremiumPay, figures.LinePremiumPay);
        payroll.CheckWageBase += pay;
    }
    payroll.line.LineGross = pay;
    payroll.TypicalTaxablePay = 1;
}

// The rates of an amount-pay line: its own, or on a timesheet that is not piecework with hours,
// the regular rate that pays the amount (overtime at 1.5 and premium at 2 times it).
void deriveAmountPayRates(PayrollRun& payroll)
{
    // The rates are chosen so that the hours pay the amount again. For 1000.00 with 40 regular, 4
    // overtime and 2 premium hours the weighted hours are 40 + 6 + 4 = 50, so the rates are 20, 30
    // and 40, and the pays 800 + 120 + 80 make 1000.
    data::Session& session = payroll.run.session;
    data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::PRDETAIL::Record& detail = session.rec<data::PRDETAIL>();
    detail.REGRATE = line.RegRate;
    detail.OVTRATE = line.OvtRate;
    detail.PREMIUMRATE = line.PremiumRate;
    // Without hours there is nothing to divide the amount by, and the line keeps its own rates.
    const bool hasHours = !Decimal(line.RegHours).isZero() || !Decimal(line.OvtHours).isZero() ||
                          !Decimal(line.PremiumHours).isZero();
    if (hasHours && session.rec<data::PRTIMHD>().PieceWork != 1) {
        const Decimal weightedHours = Decimal(line.RegHours) + Decimal(line.OvtHours) * Decimal::fromScaled(15, 1) +
                                      Decimal(line.PremiumHours) * 2;
        detail.REGRATE = (payroll.line.LineGross / weightedHours).toDouble();
        detail.OVTRATE = detail.REGRATE * 1.5;
        detail.PREMIUMRATE = detail.REGRATE * 2.0;
    }
    // The rates go back into the timesheet line's buffer because payHoursAtRates and
    // countLineHours read them there.
    line.RegRate = detail.REGRATE;
    line.OvtRate = detail.OVTRATE;
    line.PremiumRate = detail.PREMIUMRATE;
}

void amountPay(TimesheetComputation& computation)
{
    // Does in one place what other kinds get from the common steps, since computeLineKind ends the
    // line after it. The rates are derived from the bare amount, before a fringe raises the gross.
    PayrollRun& payroll = computation.payroll;
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    payroll.line.LineGross = line.Amount;
    deriveAmountPayRates(payroll);
    payHoursAtRates(payroll);
    PayrollLineFigures& figures = payroll.line;
    // resetLineCharges is not reached for this kind, so the charges that matter here are cleared
    // before PRFringe runs.
    figures.LineSUTA = Decimal(0);
    figures.LineUnion = Decimal(0);
    figures.LineMatch = Decimal(0);
    figures.LineFringe = Decimal(0);
    figures.LineFringeOffset = Decimal(0);
    // The line's hours and straight-time hours at its rates, which an hourly fringe reads.
    countLineHours(payroll);
    figures.LineFringeForRate = Decimal(0);
    addTo(payroll.CheckGrossPass1, figures.LineGross);
    // A nontaxable amount gets no fringe and stays out of the local, timesheet and no-state-tax
    // totals below.
    const bool taxable = line.NonTaxable == 0;
    if (taxable) {
        PRFringe(payroll);
        payroll.DetailCall = 0;
        figures.LineGross += Decimal(figures.LineFringe);
        session.rec<data::PRDETAIL>().WCGross = Decimal(0);
        session.rec<data::PRDETAIL>().LBGross = Decimal(0);
    }
    if (taxable && !line.Locality.empty())
        addTo(payroll.AmountPayLocalTotal, figures.LineGross.abs());
    // The timesheet's total takes the gross with its fringe and is written at once. A failed write
    // is logged and the line goes on.
    if (taxable) {
        data::Table<data::PRTIMHD>& timesheets = session.access<data::PRTIMHD>();
        addToCents(timesheets.rec().AmountPayTotal, figures.LineGross);
        if (const int code = timesheets.tryUpdate()) {
            logError(payroll.run,
                     "Emp#" + employeeText(payroll) + ": PRTimHD Write Error" + std::to_string(code) + ", PRdetail09",
                     "PRdetail09");
        }
        // Pay counts as free of state tax when the state has no row or its row withholds none. The
        // read is tested first, so after a failed read the WithholdsTax of a row left in the
        // buffer is not consulted.
        data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
        states.rec().StateID = line.State;
        if (states.tryFetch(data::PRSTATE::KeyStateID) != 0 || states.rec().WithholdsTax == 0)
            addTo(payroll.AmountPayNoStateTax, figures.LineGross);
    }
    // 0 becomes 2 and 1 becomes 3, while 2 and 3 stay: the check has amount pay, alone or beside
    // other kinds.
    payroll.PayKinds = payroll.PayKinds == 0 ? 2 : (payroll.PayKinds == 1 ? 3 : payroll.PayKinds);
}

void fillOtherPayExemptions(PayrollRun& payroll, const data::PROTHER::Record& kind)
{
    // Federal, state, social security and Medicare exemptions come from the kind of pay alone; a
    // net-target line turns on the other eleven by itself. A kind without exemptions on such a
    // line, with no flags of its own, gives 001111110011111.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    const bool net = line.TargetNet != 0;
    // The place in this array is the place in ExemptFlags, which isExempt is asked about by
    // position, so entries must not be moved or inserted without changing the positions too.
    const bool set[15] = {
        kind.ExemptFederal != 0,
        kind.ExemptState != 0,
        kind.ExemptLocal != 0 || net,
        kind.ExemptOther != 0 || net,
        kind.ExemptFUTA != 0 || net,
        kind.ExemptSUTA != 0 || net,
        kind.ExemptWC != 0 || net,
        kind.ExemptLiability != 0 || net,
        kind.ExemptSocSec != 0,
        kind.ExemptMedicare != 0,
        line.NoStandardDeductions != 0 || net,
        line.NoFringes != 0 || net,
        line.NoAccrual1 != 0 || net,
        line.NoAccrual2 != 0 || net,
        line.NoAccrual3 != 0 || net,
    };
    std::string flags(15, '0');
    for (std::size_t position = 0; position < flags.size(); ++position)
        flags[position] = set[position] ? '1' : '0';
    payroll.ExemptFlags = flags;
    // The accrual flags are switched on here and not switched off: a line that allows the accrual
    // leaves them as they were.
    if (set[12])
        payroll.NoAccrual1 = 1;
    if (set[13])
        payroll.NoAccrual2 = 1;
    if (set[14])
        payroll.NoAccrual3 = 1;
}

void addTips(PayrollRun& payroll)
{
    // Tips join the gross in both passes, but the totals and the queue are filled in pass 1. An
    // amount of 100.00 with tips of 25.00 gives a gross of 125.00, with 100.00 in CollectedA and
    // 25.00 in CollectedB.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    payroll.line.LineGross += Decimal(line.Tips);
    if (!inPassOne(payroll))
        return;
    addTo(payroll.CollectedA, line.Amount);
    addTo(payroll.TipsOtherPayTotal, line.Amount);
    addTo(payroll.CollectedB, line.Tips);
    // A line without tips makes no queue entry. Otherwise there is one entry per ledger account,
    // raised when it is found and added from a cleared buffer when it is not.
    if (Decimal(line.Tips).isZero())
        return;
    payroll.TipsQue.buffer.TIPSACCNO = line.GLAccount;
    if (payroll.TipsQue.get(&TipsEntry::TIPSACCNO) == 0) {
        addTo(payroll.TipsQue.buffer.TIPSAMT, line.Tips);
        payroll.TipsQue.put();
        return;
    }
    payroll.TipsQue.buffer = TipsEntry{};
    payroll.TipsQue.buffer.TIPSACCNO = line.GLAccount;
    payroll.TipsQue.buffer.TIPSAMT = line.Tips;
    payroll.TipsQue.add();
}

void queueSpecialPay(PayrollRun& payroll, const char* type)
{
    // Takes the gross as it stands at the call, tips included, so callers that change or clear
    // LineGross must do so afterwards.
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    SpecialPayEntry& entry = payroll.EmployeeSpecialPayQ.buffer;
    entry = SpecialPayEntry{};
    entry.SPECIALPAYTYPEQ = type;
    entry.SPECIALPAYGROSSQ = payroll.line.LineGross;
    entry.PROJECTEDANNUALQ = line.ProjectedAnnual;
    entry.ASSIGNEDSTATE = line.State;
    entry.ASSIGNEDSTATETAX = line.StateWithholdingAmount;
    entry.ASSIGNEDFEDERALTAX = line.FedWithholdingAmount;
    // The type is compared as text; comparing the two pointers would not be reliable. A net-target
    // entry is marked as without standard deductions whatever the line says.
    entry.NOSTDDEDQ = std::string_view(type) == "X" ? 1 : line.NoStandardDeductions;
    entry.PRTDDETAILIDQ = static_cast<std::int32_t>(session.rec<data::PRDETAIL>().DetailID);
    entry.ADDFEDTAXQ = line.AddFedTax;
    payroll.EmployeeSpecialPayQ.add();
}

// The employee's EmpQue entry takes the special pay: a new entry is one of special pay only.
void addSpecialPayToEmployee(PayrollRun& payroll, bool projected)
{
    // A successful find leaves the employee's entry in the queue's buffer, where it is raised and
    // put back, so an employee with several special pays has one entry holding their sum.
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const auto employee = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().EmployeeID);
    if (payroll.EmpQueIndex.find(payroll.EmpQue, employee) == 0) {
        payroll.EmpQue.buffer.QWTDSPECIALPAYTAXABLEFED += payroll.line.LineGross;
        payroll.EmpQue.put();
        return;
    }
    EmployeeEntry& entry = payroll.EmpQue.buffer;
    entry = EmployeeEntry{};
    entry.QEMPID = employee;
    entry.QWTDSPECIALPAYTAXABLEFED = payroll.line.LineGross;
    entry.QTYPICALTAXABLE = 0;
    entry.QSPECIALTYPE = 1;
    if (projected)
        entry.QPROJECTEDANNUAL = line.ProjectedAnnual;
    payroll.EmpQue.add();
}

void normalOtherPay(PayrollRun& payroll)
{
    // Relies on fillOtherPayExemptions having set this line's flags. Federally exempt pay stays
    // out of CheckNormalOtherPay but can still mark the check as having typical taxable pay
    // through AddFedTax.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    if (!isExempt(payroll, ExemptPosition::Federal))
        payroll.CheckNormalOtherPay += payroll.line.LineGross;
    if (line.AddFedTax == 1)
        payroll.TypicalTaxablePay = 1;
}

void specialPay(PayrollRun& payroll, const char* type, bool projected)
{
    // Used for the S and C types. Net-target pay is queued directly and does not come here,
    // because its gross is not known yet.
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    queueSpecialPay(payroll, type);
    if (line.NoStandardDeductions != 0)
        addTo(payroll.NoStdDedSpecialPay, payroll.line.LineGross);
    addSpecialPayToEmployee(payroll, projected);
}

// An 'S' line whose specified taxes pass its amount is taxed as a normal line, and loses its
// specified state withholding in the stored timesheet.
bool specifiedTaxesExceedPay(PayrollRun& payroll)
{
    // Taxes equal to the pay are still accepted: on 500.00, taxes of 400.00 and 100.00 stand,
    // while 400.00 and 150.00 make 550.00 and are refused. The test changes the line and writes
    // it, so call it once per line.
    data::Table<data::PRTIMDET>& lines = payroll.run.session.access<data::PRTIMDET>();
    data::PRTIMDET::Record& line = lines.rec();
    if (Decimal(line.FedWithholdingAmount) + line.StateWithholdingAmount <= payroll.line.LineGross)
        return false;
    logWarning(payroll.run,
               "Warning: Taxes were calculated because specified taxes exceeded \"Other Pay\" amount: Emp#" +
                   employeeText(payroll));
    line.StateWithholdingAmount = Decimal(0);
    if (const int code = lines.tryUpdate()) {
        logError(payroll.run,
                 "Emp#" + employeeText(payroll) + ": PRTimDet Write Error" + std::to_string(code) + ", PRdetail11",
                 "PRdetail11");
    } else {
        payroll.KeptLines.lineWritten(payroll.run.session);
    }
    return true;
}

void taxableOtherPay(PayrollRun& payroll)
{
    // The gross is the entered amount plus tips; the pays at the rates are worked out beside it
    // and do not change it.
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    payHoursAtRates(payroll);
    if (line.OtherPayID != 0) {
        data::Table<data::PROTHER>& kinds = session.access<data::PROTHER>();
        kinds.rec().RecordID = line.OtherPayID;
        // When the kind cannot be read, neither tips nor exemptions are taken, since the buffer
        // may hold the kind of another line.
        if (const int code = kinds.tryFetch(data::PROTHER::KeyRecordID)) {
            logError(payroll.run,
                     "Emp#" + employeeText(payroll) + ": PROther Read Error" + std::to_string(code) + ", PRdetail10",
                     "PRdetail10");
        } else {
            // Tips go first so that the special pay steps below work with a gross that includes
            // them.
            if (kinds.rec().Tips != 0)
                addTips(payroll);
            fillOtherPayExemptions(payroll, kinds.rec());
        }
    }
    // Pass 2 needs the gross and exemptions alone. The queues and totals below were filled in pass
    // 1 and would be doubled.
    if (!inPassOne(payroll))
        return;
    // The type is decided before the net target, so a line typed N, S or C is handled by its type
    // even when it has a target net. A line with neither a known type nor a target adds nothing
    // here.
    const std::string_view type = line.SpecialType.clip();
    if (type == "N") {
        normalOtherPay(payroll);
    } else if (type == "S") {
        if (specifiedTaxesExceedPay(payroll))
            normalOtherPay(payroll);
        else
            specialPay(payroll, "S", false);
    } else if (type == "C") {
        specialPay(payroll, "C", true);
    } else if (line.TargetNet == 1) {
        // The entry is queued before the gross is cleared, because it copies the gross. With 0 the
        // line adds no pay of its own to the check's gross in pass 1; takeTargetNetGross gives it
        // the gross found in pass 2.
        queueSpecialPay(payroll, "X");
        payroll.line.LineGross = Decimal(0);
    }
}

void nontaxableOtherPay(PayrollRun& payroll)
{
    // Nontaxable pay goes straight to the check's nontaxable and net pay. The gross is copied
    // first because the line's own is cleared at the end.
    data::Session& session = payroll.run.session;
    data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const Decimal gross = payroll.line.LineGross;
    if (inPassOne(payroll)) {
        data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
        addToReal(session.rec<data::PREMP>().CheckOtherPay, gross);
        addToCents(check.NONTAXPAY, gross);
        addToCents(check.NETPAY, gross);
        // The state and locality rows are read only for a line that names them. Without this test
        // the amount would go to whatever row an earlier line left in the buffer.
        if (!line.State.empty())
            addToReal(session.rec<data::PREMPS>().CheckOtherPay, gross);
        if (!line.Locality.empty())
            addToReal(session.rec<data::PREMPL>().CheckNontaxablePay, gross);
        AddToEmpQue(payroll);
    }
    // The adjustment is recognized by the exact description of the pay kind, so renaming that kind
    // turns it into plain nontaxable pay.
    if (inPassTwo(payroll) && line.OtherPayID != 0) {
        data::Table<data::PROTHER>& kinds = session.access<data::PROTHER>();
        kinds.rec().RecordID = line.OtherPayID;
        if (const int code = kinds.tryFetch(data::PROTHER::KeyRecordID)) {
            logError(payroll.run,
                     "Emp#" + employeeText(payroll) + ": PROther Read Error" + std::to_string(code) + ", PRdetail54",
                     "PRdetail54");
        } else if (kinds.rec().Description.clip() == "Social Security Withholding Adjustment") {
            // The sign turns: 25.00 paid to the employee lowers the social security withheld by
            // 25.00, and a line of -15.00 raises it by 15.00.
            const Decimal adjustment = -gross;
            payroll.line.LineSSAdjustment = adjustment;
            addToCents(session.rec<data::PRTRANS>().SSWITHHELD, adjustment);
            session.rec<data::PRDETAIL>().SSAdjustment = adjustment;
            addTo(payroll.CheckSSAdjustment, adjustment);
        }
    }
    // Clearing the gross keeps this pay out of the taxable gross that the following steps add up.
    // It comes last, after AddToEmpQue and the check's figures have been served.
    payroll.line.LineGross = Decimal(0);
    line.FRTable = 0;
}

void deductionPassOne(PayrollRun& payroll)
{
    // Gathers what the deduction exempts from tax. A federally exempt deduction of 50.00 brings a
    // wage base of 1000.00 down to 950.00. State and local exemptions count only when the line
    // names the state or locality, whose row is then the one in the buffer.
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::Table<data::PRDED>& deductions = session.access<data::PRDED>();
    deductions.rec().DedNumber = line.Deduction;
    if (const int code = deductions.tryFetch(data::PRDED::KeyDedNumber)) {
        // Not another deduction's exemptions: the buffer may hold the deduction read before.
        logError(payroll.run,
                 "Emp#" + employeeText(payroll) + ": PRDed Read Error" + std::to_string(code) + ", PRdetail19",
                 "PRdetail19");
    } else {
        const data::PRDED::Record& deduction = deductions.rec();
        const Decimal amount = line.Amount;
        if (deduction.FedExempt != 0) {
            payroll.CheckWageBase -= amount;
            addToReal(session.rec<data::PREMP>().CheckFedExemptDed, amount);
        }
        if (deduction.StateExempt != 0 && !line.State.empty())
            addToReal(session.rec<data::PREMPS>().CheckExemptDed, amount);
        if (deduction.LocalExempt != 0 && !line.Locality.empty()) {
            addToReal(session.rec<data::PREMPL>().CheckExemptDed, amount);
            addTo(payroll.CheckLocalWageSub, amount);
        }
    }
    // Reached after a failed read too: the deduction itself still counts, without exemptions.
    // LineDeduction is positive here and negative in pass 2. The gross becomes 0 because a
    // deduction is not pay.
    payroll.line.LineDeduction = line.Amount;
    payroll.line.LineGross = Decimal(0);
    AddToEmpQue(payroll);
}

void deductionPassTwo(TimesheetComputation& computation)
{
    // The routines called here receive just the run, so the amount, number, state and locality
    // travel in its fields and must be set before the first call. WorkDecimal keeps the entered
    // sign, while LineDeduction is turned negative.
    PayrollRun& payroll = computation.payroll;
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    payroll.line.LineDeduction = -Decimal(line.Amount);
    payroll.line.LineGross = Decimal(0);
    payroll.WorkDecimal = line.Amount;
    payroll.DetailCall = 1;
    payroll.DeductionNumber = line.Deduction;
    payroll.DeductionState = line.State;
    payroll.DeductionLocality = line.Locality;
    if (computation.passTwo.FillDeduction)
        computation.passTwo.FillDeduction(payroll);
    // SavePRDedWTD runs under the DeductionLine state. The state must be put back straight after
    // it: otherwise inPassTwo would be false for the rest of the line, which would then miss its
    // share of the check and its distribution.
    payroll.run.runState = PayrollRunState::DeductionLine;
    SavePRDedWTD(payroll);
    payroll.run.runState = PayrollRunState::Distributing;
    if (computation.passTwo.SavePREmpDWTD)
        computation.passTwo.SavePREmpDWTD(payroll);
    SaveAPDed(payroll);
    payroll.DetailCall = 0;
}

void salary(PayrollRun& payroll)
{
    // The gross is the line's entered amount, set before the kind step; hours and rates play no
    // part in it.
    data::Session& session = payroll.run.session;
    const Decimal gross = payroll.line.LineGross;
    if (inPassOne(payroll)) {
        payroll.CheckWageBase += gross;
        addToCents(session.rec<data::PRDETAIL>().FedWages, gross);
        addToCents(session.rec<data::PRTRANS>().RegularPay, gross);
        AddToEmpQue(payroll);
    }
    // Has to follow prepareDetailRow, which blanks the description for every line.
    if (inPassTwo(payroll))
        session.rec<data::GLTRANS>().Description = "Salary";
}

} // namespace

// Answers whether the common steps of the line follow. Amount pay alone answers false, having
// finished its line itself.
bool computeLineKind(TimesheetComputation& computation)
{
    PayrollRun& payroll = computation.payroll;
    switch (payroll.run.session.rec<data::PRTIMDET>().RecordType) {
    case LineKind::HourlyPay: hourlyPay(payroll); break;
    case LineKind::AmountPay: amountPay(computation); return false;
    case LineKind::TaxableOtherPay: taxableOtherPay(payroll); break;
    case LineKind::NontaxableOtherPay: nontaxableOtherPay(payroll); break;
    case LineKind::Deduction:
        // A deduction line does nothing here when the run is in neither pass.
        if (inPassOne(payroll))
            deductionPassOne(payroll);
        else if (inPassTwo(payroll))
            deductionPassTwo(computation);
        break;
    case LineKind::Salary: salary(payroll); break;
    // An unknown kind is no error: the line goes on through the common steps with its entered
    // amount as gross.
    default: break;
    }
    return true;
}

} // namespace corlane::cormisc::payroll
