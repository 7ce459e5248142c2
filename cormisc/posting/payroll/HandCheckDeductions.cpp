// HandCheck, the deductions: the entered rows sorted into the tax exemptions of their
// definitions, matched and handed to the check's deduction rows; after the pay lines, the
// check's deduction rows added to the employee's deduction rows and the year's rows by quarter
// and month.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/HandCheckPosting.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/posting/payroll/SaveAPDed.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

// The match is rounded to the cent before it is held against the cap. A limit of 0 or below means
// no cap. Otherwise the limit is either an amount or a percentage of the check's gross. With
// 200.00 deducted at 50 percent the match is 100.00: a limit of 75 taken as an amount cuts it to
// 75.00, while a limit of 3 taken as a percentage of a gross of 2,000.00 cuts it to 60.00.
Decimal handCheckDeductionMatch(const Decimal& amount, const Decimal& matchPercent, const Decimal& matchLimit,
                                bool limitIsAmount, const Decimal& checkGross)
{
    const Decimal match = toCents(amount * matchPercent / 100);
    if (matchLimit.sign() <= 0)
        return match;
    const Decimal cap = limitIsAmount ? matchLimit : toCents(matchLimit * checkGross / 100);
    return match > cap ? cap : match;
}

// First pass, one entered row after the other.
std::uint8_t HandCheckPosting::enteredDeductions()
{
    data::Table<data::PRHCKDET>& entered = session_.access<data::PRHCKDET>();
    entered.clear();
    // The hand check in the PRTIMHD buffer selects the rows, so its TimesheetID must be in place
    // before the pass starts.
    entered.rec().TimesheetID = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().TimesheetID);
    if (entered.setPrefix(data::PRHCKDET::KeyTimesheetID, 1) != 0)
        return 0;
    while (entered.tryNext() == 0) {
        // A cancel leaves with the same 0 as a finished pass, so the return value alone does not
        // tell the two apart. Rows handled before it keep their effect on the figures.
        if (cancelRequested())
            break;
        // A nonzero code from a row ends the whole pass and goes up to the caller unchanged.
        if (const std::uint8_t stop = enteredDeduction())
            return stop;
    }
    return 0;
}

// One entered row. A deduction without a definition has no exemptions and no match: the
// definition buffer is cleared rather than left holding the deduction read before.
std::uint8_t HandCheckPosting::enteredDeduction()
{
    const data::PRHCKDET::Record& row = session_.rec<data::PRHCKDET>();
    const Decimal amount = row.Amount;
    data::Table<data::PRDED>& definitions = session_.access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = row.DedNumber;
    if (const int code = definitions.tryFetch(data::PRDED::KeyDedNumber)) {
        logError(payroll_.run, "PRDed Read Error" + std::to_string(code) + ", HandCheck02 - Can't locate Ded#" +
                                   std::to_string(row.DedNumber) + " assigned to Emp#" + employeeText(),
                 "HandCheck02");
        // The clear also wipes the key, so the number is set again. The row is not skipped: with
        // TaxableBenefit no longer 1 it takes the ordinary branch below and still counts as an
        // employee deduction.
        definitions.clear();
        definitions.rec().DedNumber = row.DedNumber;
    }
    const data::PRDED::Record& definition = definitions.rec();
    if (definition.TaxableBenefit == 1) {
        // A benefit the employer pays: federal wages when it is taxed, and no deduction.
        if (definition.FedExempt == 0) {
            data::PREMP::Record& employee = session_.rec<data::PREMP>();
            employee.CheckFedExemptDed = (exactReal(employee.CheckFedExemptDed) + amount).toDouble();
            data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
            check.FEDWAGES = Decimal(check.FEDWAGES) + amount;
        }
        // For a benefit the whole amount stands as the employer's part and the employee's part is
        // 0. LineDeduction is not raised and no employee deduction row is touched in this branch.
        payroll_.CurrentMatchAmount = amount;
        payroll_.WorkDecimal = Decimal(0);
    } else {
        figures_.LineDeduction = Decimal(figures_.LineDeduction) + amount;
        // This must be set before employeeDeductionAndMatch, which reads the amount to book on the
        // employee's row from WorkDecimal.
        payroll_.WorkDecimal = amount;
        // The match starts at 0 because employeeDeductionAndMatch sets it only for a definition
        // that matches by percent.
        payroll_.CurrentMatchAmount = Decimal(0);
        sortIntoExemptions(amount);
        employeeDeductionAndMatch(amount);
    }
    payroll_.DetailCall = 1;
    // The three calls below get nothing but payroll_, so the deduction number, the employee's part
    // and the match must all be in it by now. They run in this order, and a nonzero code from one
    // keeps the later ones from running.
    payroll_.DeductionNumber = row.DedNumber;
    payroll_.DeductionState = "";
    payroll_.DeductionLocality = "";
    if (const std::uint8_t stop = FillDeduction(payroll_))
        return stop;
    if (const std::uint8_t stop = SavePRDedWTD(payroll_))
        return stop;
    if (const std::uint8_t stop = SaveAPDed(payroll_))
        return stop;
    // The match belongs to this row alone, so it is cleared once all three calls have had it.
    payroll_.CurrentMatchAmount = Decimal(0);
    return 0;
}

// Step 3: the amount taken out of each wage base that the definition exempts it from.
void HandCheckPosting::sortIntoExemptions(const Decimal& amount)
{
    // This relies on enteredDeduction having just read or cleared the PRDED buffer. The flags are
    // independent: a deduction exempt from several bases puts its full amount into each of them.
    // Only buffers and run figures change here; no table is written.
    const data::PRDED::Record& definition = session_.rec<data::PRDED>();
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    const auto raise = [&amount](Decimal& field) { field = Decimal(field) + amount; };
    if (definition.SSExempt == 1) {
        raise(prior.SSExempt);
        raise(prior.SSExemptUser);
        // HandCheckEmployerShares takes CheckSSExempt, and CheckMCExempt below, off the wages it
        // charges, so the deductions have to be sorted before it runs. SSExemptRun has no Medicare
        // counterpart here; it goes into the Tier II wages.
        raise(employee.CheckSSExempt);
        raise(employee.SSExemptRun);
    }
    if (definition.MedicareExempt == 1) {
        raise(prior.MCExempt);
        raise(prior.MCExemptUser);
        raise(employee.CheckMCExempt);
    }
    if (definition.FedExempt == 1) {
        // This field is a floating-point number, unlike those that raise handles, so the sum is
        // made in Decimal and converted back.
        employee.CheckFedExemptDed = (exactReal(employee.CheckFedExemptDed) + amount).toDouble();
        data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
        check.FEDWAGES = Decimal(check.FEDWAGES) - amount;
    }
    if (definition.StateExempt == 1)
        addTo(payroll_.tax.StateExemptDed, amount);
    if (definition.LocalExempt == 1)
        addTo(payroll_.CheckLocalWageSub, amount);
    if (definition.WCExempt == 1) {
        raise(employee.CheckWCExempt);
        // The gross adjustment moves against the exemption: a deduction of 40.00 raises
        // CheckWCExempt by 40.00 and lowers CheckWCGrossAdd by 40.00. The liability pair below
        // works the same way.
        addTo(payroll_.CheckWCGrossAdd, -amount);
    }
    if (definition.FUTAExempt == 1)
        raise(employee.CheckFUTAExempt);
    if (definition.SUTAExempt == 1)
        raise(employee.CheckSUTAExempt);
    if (definition.LiabExempt == 1) {
        raise(employee.CheckLiabExempt);
        addTo(payroll_.CheckLiabGrossAdd, -amount);
    }
    if (definition.OtherExempt == 1)
        raise(employee.OtherExemptDed);
}

// Step 4: the employer's match, and the employee's deduction row (its amount of the run and the
// balance still owed, never below 0). A missing row is logged and left alone.
void HandCheckPosting::employeeDeductionAndMatch(const Decimal& amount)
{
    const data::PRDED::Record& definition = session_.rec<data::PRDED>();
    const std::uint16_t number = session_.rec<data::PRHCKDET>().DedNumber;
    if (definition.MatchByPercent == 1) {
        // A limit given as a percentage is measured against the hand check's total pay in PRTIMHD,
        // not against the gross in the employee record.
        payroll_.CurrentMatchAmount =
            handCheckDeductionMatch(amount, definition.MatchPercent, exactReal(definition.MatchLimit),
                                    definition.MatchLimitIsAmount == 1, session_.rec<data::PRTIMHD>().AmountPayTotal);
    }
    data::Table<data::PREMPD>& rows = session_.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(employeeId_);
    rows.rec().DedNumber = number;
    if (const int code = rows.tryFetch(data::PREMPD::KeyEmployeeDed)) {
        logError(payroll_.run, "PREmpD Read Error" + std::to_string(code) + ", HandCheck03 Emp#" + employeeText() +
                                   " missing Ded#" + std::to_string(number),
                 "HandCheck03");
        // The match worked out above stays in payroll_, so enteredDeduction still passes this row
        // on with its match.
        return;
    }
    data::PREMPD::Record& row = rows.rec();
    const Decimal deducted = payroll_.WorkDecimal;
    row.CurAmount = (exactReal(row.CurAmount) + deducted).toDouble();
    if (definition.TrackBalance == 1) {
        // With 30.00 still owed and 50.00 deducted, the balance becomes 0 and not -20.00, while
        // CurAmount above has still risen by the full 50.00.
        const Decimal left = Decimal(row.Balance) - deducted;
        row.Balance = left.isNegative() ? Decimal(0) : toCents(left);
    }
    if (const int code = rows.tryUpdate())
        logError(payroll_.run, "PREmpD Write Error" + std::to_string(code) + ", HandCheck04 Emp# " + employeeText(),
                 "HandCheck04");
}

// Second pass, after the pay lines: the check's deduction rows.
std::uint8_t HandCheckPosting::checkDeductionRows()
{
    data::Table<data::PRTDED>& rows = session_.access<data::PRTDED>();
    rows.clear();
    // The rows hang on the check's TransID, so the PRTRANS buffer must hold this check when the
    // pass begins.
    rows.rec().TransID = static_cast<std::int32_t>(session_.rec<data::PRTRANS>().TransID);
    if (rows.setPrefix(data::PRTDED::KeyTransID, 1) != 0)
        return 0;
    while (rows.tryNext() == 0) {
        // This pass does not look for a cancel; it ends early only on a nonzero code from a row.
        if (const std::uint8_t stop = checkDeductionRow())
            return stop;
    }
    return 0;
}

// Two lookups decide what gets booked. The employee's row and the year's row are independent, so
// when one cannot be had its part is skipped and the other is still booked. Both lookups leave
// their row in its table's buffer, and the sums below go straight into those buffers before the
// two updates.
std::uint8_t HandCheckPosting::checkDeductionRow()
{
    const data::PRTDED::Record& row = session_.rec<data::PRTDED>();
    const std::uint16_t number = row.DedNumber;
    const bool employeeRow = findOrMakeEmployeeDeduction(number);
    const bool yearRow = findOrMakeDeductionYear(number);
    if (yearRow) {
        // The month figure is prepared first, then raised by this row, then saved. A stop from
        // either call leaves the method before the match total, the quarter and the year are
        // raised, and so before both updates.
        if (const std::uint8_t stop = PRPriorDMonth(payroll_))
            return stop;
        payroll_.DedMonthAmount += Decimal(row.Amount);
        if (const std::uint8_t stop = SaveMonthToDate(payroll_))
            return stop;
    }
    data::PREMPD::Record& deduction = session_.rec<data::PREMPD>();
    if (employeeRow)
        deduction.MatchTotal = Decimal(deduction.MatchTotal) + Decimal(row.Match);
    if (yearRow) {
        data::PRPRIORD::Record& year = session_.rec<data::PRPRIORD>();
        // The quarter comes from the check date, whereas the year row was chosen by PayrollYear.
        const int quarter = quarterOf(session_.rec<data::PRTRANS>().CHECKDATE);
        addToQuarterAndYear(year, deductionPriorGroup(DeductionPriorMeasure::Amount), quarter, Decimal(row.Amount));
        addToQuarterAndYear(year, deductionPriorGroup(DeductionPriorMeasure::Match), quarter, Decimal(row.Match));
    }
    if (employeeRow) {
        // A failed write here or on the year's row is logged only; the pass goes on with the next
        // deduction.
        if (const int code = session_.access<data::PREMPD>().tryUpdate())
            logError(payroll_.run, "PREmpD Write Error" + std::to_string(code) + ", HandCheck38", "HandCheck38");
    }
    if (yearRow) {
        if (const int code = session_.access<data::PRPRIORD>().tryUpdate())
            logError(payroll_.run, "PRPriorD Write Error" + std::to_string(code) + ", HandCheck64", "HandCheck64");
    }
    data::Table<data::PRDED>& definitions = session_.access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = number;
    if (const int code = definitions.tryFetch(data::PRDED::KeyDedNumber))
        logError(payroll_.run, "PRDed Read Error" + std::to_string(code) + ", HandCheck39", "HandCheck39");
    return 0;
}

// Step 1 of the second pass: the employee's row of the deduction, made from its definition when
// missing. Answers whether the buffer holds it.
bool HandCheckPosting::findOrMakeEmployeeDeduction(std::uint16_t number)
{
    const std::string which = std::to_string(number) + " Emp:" + employeeText();
    data::Table<data::PREMPD>& rows = session_.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(employeeId_);
    rows.rec().DedNumber = number;
    if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) == 0)
        return true;
    data::Table<data::PRDED>& definitions = session_.access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = number;
    // The definition is read before a row is made because the new row takes its description and
    // code from it. Without a definition no row is made, and the caller skips the employee's part.
    if (const int code = definitions.tryFetch(data::PRDED::KeyDedNumber)) {
        logError(payroll_.run, "PRDed Read Error" + std::to_string(code) + ", HandCheck36 - Ded:" + which, "HandCheck36");
        return false;
    }
    // The buffer is cleared and primed first and the fields are filled afterwards; filled earlier,
    // they would be wiped by the clear.
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(payroll_.run, "Error AutoIncrementing PREmpD, HandCheck60 - Ded:" + which, "HandCheck60");
        return false;
    }
    data::PREMPD::Record& row = rows.rec();
    row.DedNumber = number;
    row.EmployeeID = static_cast<std::int32_t>(employeeId_);
    // Only 20 characters of the definition's description, counted from position 1, go into the
    // employee's row.
    row.Description = sub(definitions.rec().DESCRIPTION.padded(), 1, 20);
    row.Code = definitions.rec().Abbreviation;
    if (rows.tryInsert() != 0) {
        logError(payroll_.run, "Error Inserting PREmpD record, HandCheck37 - Ded:" + which, "HandCheck37");
        return false;
    }
    return true;
}

// Step 2 of the second pass: the year's row of the deduction, made when missing.
bool HandCheckPosting::findOrMakeDeductionYear(std::uint16_t number)
{
    data::Table<data::PRPRIORD>& years = session_.access<data::PRPRIORD>();
    // The same three keys serve the lookup and the new row, so a row made here is found by the
    // next lookup for that employee, year and deduction. This table keeps the deduction number as
    // a Decimal, hence the conversion.
    const auto setKeys = [&](data::PRPRIORD::Record& year) {
        year.EmployeeID = static_cast<std::int32_t>(employeeId_);
        year.EarningsYear = payroll_.PayrollYear;
        year.DEDNUMBER = Decimal(number);
    };
    years.clear();
    setKeys(years.rec());
    if (years.tryFetch(data::PRPRIORD::KeyEmployeeDedYear) == 0)
        return true;
    years.clear();
    if (years.tryPrimeAutoInc() != 0) {
        logError(payroll_.run, "Error AutoIncrementing PRPriorD, HandCheck73.1", "HandCheck73.1");
        return false;
    }
    // The clear before priming removed the keys used for the lookup, so they are set again before
    // the insert.
    setKeys(years.rec());
    if (years.tryInsert() != 0) {
        logError(payroll_.run, "Error Inserting PRPriorD record, HandCheck73.2", "HandCheck73.2");
        return false;
    }
    return true;
}

} // namespace corlane::cormisc::payroll
