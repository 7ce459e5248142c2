// PRdetail2, first steps: the line's opening figures and its shares of the check's state,
// local, match, state-wage and social security and Medicare amounts.

#include "cormisc/posting/payroll/TimesheetLineDistribution.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/CheckLocalityState.h"
#include "cormisc/posting/payroll/CompanyCountry.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollShares.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Divides a check's taxes, match and wage adjustments among its timesheet lines in proportion to
// each line's gross. Most amounts are kept as a balance left: a line takes its share, the balance
// and the gross left go down, and the line that uses up the gross takes the rest, so rounding does
// not leave cents behind. State and local balances live in the employee's rows, the others in the
// payroll run. The opening step must come first because it clears the line's figures, and the
// social security step must follow the gross shares because it lowers the gross they divide by.
constexpr std::uint8_t TaxableOtherPay = 3;

Decimal realAmount(double value) { return Decimal::fromDouble(value); }

} // namespace

// Step 2.
void TimesheetLineDistribution::openingFigures()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    const data::PREMP::Record& employee = session_.rec<data::PREMP>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    // Cleared at the start because the later steps may return without setting them, which would
    // leave the figures of an earlier line in the shared buffers.
    detail.LocWith = 0;
    detail.LocWith2 = 0;
    detail.SDIWith = Decimal();
    work_.LineSocialSecurity = Decimal();
    work_.LineTierII = Decimal();
    work_.LineMedicare = Decimal();
    work_.LineEmployerMedicare = Decimal();
    line_.LineFUTA = Decimal();
    Decimal amount = timesheetLine.Amount;
    // Such a line shows the larger of its own amount and its gross: an amount of 100 with a gross
    // of 120 gives 120.
    if (timesheetLine.RecordType == TaxableOtherPay && line_.LineGross > amount)
        amount = line_.LineGross;
    detail.AMOUNT = amount;
    work_.CheckGrossSoFar += line_.LineGross;

    // These exemptions are divided by the gross of the whole check, not by what is left, so each
    // line's share is independent of the lines before it. A line of 400 in a check of 1,000 with
    // 50 exempt takes 20.
    const Decimal base = realAmount(employee.CheckGross);
    work_.LineFUTAExempt = lineShare(line_.LineGross, Decimal(employee.CheckFUTAExempt), base);
    work_.CheckFUTAExemptSoFar += work_.LineFUTAExempt;
    work_.CheckWCExemptSoFar += lineShare(line_.LineGross, Decimal(employee.CheckWCExempt), base);
    work_.CheckSUTAExemptSoFar += lineShare(line_.LineGross, Decimal(employee.CheckSUTAExempt), base);
    work_.CheckLiabExemptSoFar += lineShare(line_.LineGross, Decimal(employee.CheckLiabExempt), base);
    // Has to follow the exempt share above, which it subtracts from the line's wages.
    unemploymentWages(base);
}

// Step 2, the line's unemployment wages; `base` is the check's gross as openingFigures read it.
void TimesheetLineDistribution::unemploymentWages(const Decimal& base)
{
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    // For other employers the wages are worked out here in full and no wage base is applied: gross
    // plus its share of the added wages, less the exempt share.
    if (setup.RailroadRetirement != 1) {
        line_.LineUnempWages = exempt(5) ? Decimal()
                                         : (line_.LineGross + lineShare(line_.LineGross, Decimal(pay_.CheckFUTAWageAdd), base) -
                                            work_.LineFUTAExempt)
                                               .round(Cent);
        return;
    }
    // A railroad employer's unemployment wages stop at the year's wage base. The employee's
    // unemployment wages before this line arrive in WorkAmount, which the timesheet computation
    // sets for each line of such an employer.
    const Decimal limit = session_.rec<data::PRTAXYR>().FUTAWageLimit;
    const Decimal before = pay_.WorkAmount;
    // A limit of zero means no limit. Otherwise wages stop once the base is reached, and the line
    // that crosses it keeps only the room left: with a base of 1,000, 900 before and 300 on the
    // line, 100 count.
    if (exempt(5) || (!limit.isZero() && before >= limit))
        line_.LineUnempWages = Decimal();
    else if (!limit.isZero() && line_.LineUnempWages > limit - before)
        line_.LineUnempWages = limit - before;
    // Changes the employee's buffer only; nothing is written to the table in this step.
    employee.YTDFUTAWages = Decimal(employee.YTDFUTAWages) + line_.LineUnempWages;
}

// Step 3.
bool TimesheetLineDistribution::takesShares() const
{
    constexpr std::uint8_t NontaxableOtherPay = 4;
    // Nontaxable pay takes no part of the check's taxes. Of the rest, a line without gross that
    // carries a deduction is left out too, while one with neither still qualifies.
    if (session_.rec<data::PRTIMDET>().RecordType == NontaxableOtherPay)
        return false;
    return !line_.LineGross.isZero() || Decimal(line_.LineDeduction).isZero();
}

// Step 4.
void TimesheetLineDistribution::stateShares()
{
    const data::PRTIMDET::Record& timesheetLine = session_.rec<data::PRTIMDET>();
    if (timesheetLine.State.empty() || exempt(2))
        return;
    data::Table<data::PREMPS>& states = session_.access<data::PREMPS>();
    data::PREMPS::Record& state = states.rec();
    const std::int32_t employee = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().EmployeeID);
    // Both fields are compared, because a read of the next row by key can land on another state or
    // another employee.
    const auto isLineState = [&] { return state.EmployeeID == employee && state.STATEID == timesheetLine.State; };
    // The employee's row of the state is read by its key (the held row, while the lines' rows
    // are held, or else the data layer answers from the row in hand); only without it is the row
    // after the key values read, as the message wants it.
    states.clear();
    state.EmployeeID = employee;
    state.STATEID = timesheetLine.State;
    int code = readEmployeeRow<data::PREMPS>(
        pay_, data::PREMPS::KeyEmployeeState, [&](const data::PREMPS::Record& row) {
            return row.EmployeeID == employee && row.STATEID == timesheetLine.State;
        });
    if (code != 0 || !isLineState()) {
        // The key fields are filled again, since the failed read may have left other values in the
        // buffer.
        states.clear();
        state.EmployeeID = employee;
        state.STATEID = timesheetLine.State;
        code = states.set(data::PREMPS::KeyEmployeeState);
        if (code == 0)
            code = states.tryNext();
        if (code == 0)
            holdEmployeeRow<data::PREMPS>(pay_);
    }
    if (code != 0 || !isLineState()) {
        logError(pay_.run, employeeText() + ": PREmpS Read Error" + std::to_string(code) + ", PRdetail2.01",
                 "PRdetail2.01");
        return;
    }
    // The locality check must run before the test below, which reads the LocalityAllowsState flag.
    CheckLocalityState(pay_);
    // With neither withholding nor disability left there is nothing to divide, and the row stays
    // as it is.
    if ((Decimal(state.CheckStateWithLeft).isZero() && Decimal(state.CheckSDILeft).isZero()) ||
        pay_.LocalityAllowsState == 0)
        return;
    stateRowShares();
}

// Step 4, the shares of the employee's state row in the PREMPS buffer.
void TimesheetLineDistribution::stateRowShares()
{
    data::Table<data::PREMPS>& states = session_.access<data::PREMPS>();
    data::PREMPS::Record& state = states.rec();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    // Copied before the balances change, since both shares and the new gross left are worked out
    // from the value at the start.
    const Decimal grossLeft = state.CheckGrossLeft;
    const Decimal gross = line_.LineGross;
    Decimal disability = state.CheckSDILeft;
    Decimal disabilityWages = state.CheckSDIWagesLeft;
    // As with the withholding below, the line that completes the state's gross takes the rest.
    if ((session_.rec<data::PRTIMDET>().RecordType != TaxableOtherPay || !grossLeft.isZero()) &&
        grossLeft.round(Cent) > gross.round(Cent)) {
        disability = lineShare(gross, state.CheckSDILeft, grossLeft);
        disabilityWages = lineShare(gross, state.CheckSDIWagesLeft, grossLeft);
    }
    Decimal withholding = state.CheckStateWithLeft;
    // With 1,000 gross and 50 tax left, a line of 400 takes 20 and leaves 600 and 30; a following
    // line of 600 is no longer below the gross left and takes all 30.
    if (grossLeft.round(Cent) > gross.round(Cent))
        withholding = lineShare(gross, state.CheckStateWithLeft, grossLeft);
    detail.SDIWith = disability;
    detail.SDIWages = disabilityWages;
    detail.StateWith = withholding.toDouble();

    // Exactly what the line took comes off, so the next line divides the true remainder, rounding
    // included.
    state.CheckSDILeft = Decimal(state.CheckSDILeft) - disability;
    state.CheckSDIWagesLeft = Decimal(state.CheckSDIWagesLeft) - disabilityWages;
    state.CheckStateWithLeft = Decimal(state.CheckStateWithLeft) - withholding;
    state.CheckGrossLeft = grossLeft - gross;
    // When the held row takes the change, the table is not updated here.
    if (raiseHeldRow<data::PREMPS>(pay_, "PRdetail2.02"))
        return;
    if (const int code = states.tryUpdate())
        logError(pay_.run, employeeText() + ": PREmpS Write Error" + std::to_string(code) + ", PRdetail2.02",
                 "PRdetail2.02");
}

// Step 5, for one locality of the line.
void TimesheetLineDistribution::localShares(const std::string& locality, bool second)
{
    if (locality.empty() || exempt(3))
        return;
    data::Table<data::PREMPL>& localities = session_.access<data::PREMPL>();
    data::PREMPL::Record& row = localities.rec();
    localities.clear();
    const std::int32_t employee = static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().EmployeeID);
    row.EmployeeID = employee;
    row.LOCALITYID = locality;
    const auto isLineLocality = [&](const data::PREMPL::Record& held) {
        return held.EmployeeID == employee && held.LOCALITYID == locality;
    };
    // Unlike a missing state row, a missing locality row is not logged; the line simply gets no
    // local tax, and the same holds when no tax is left.
    if (readEmployeeRow<data::PREMPL>(pay_, data::PREMPL::KeyEmployeeLocality, isLineLocality) != 0 ||
        Decimal(row.CheckTaxLeft).isZero())
        return;
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    const Decimal gross = line_.LineGross;
    // The line that completes the locality's gross takes the tax left, so that a line whose gross
    // grew past what is left (a prevailing-wage top-up) never takes more than the check withheld.
    const Decimal grossLeft = row.CheckGrossLeft;
    // With 300 gross and 9 tax left, a line of 320 takes the 9 and no more.
    const Decimal tax =
        grossLeft.round(Cent) > gross.round(Cent) ? lineShare(gross, row.CheckTaxLeft, grossLeft) : row.CheckTaxLeft;
    // The check's additions less its subtractions are spread over the whole gross pay, not the
    // gross left: a line of 400 in a check of 1,000 with a net addition of 50 has local wages of
    // 420.
    const Decimal wages =
        gross + lineShare(gross, Decimal(pay_.CheckLocalWageAdd) - Decimal(pay_.CheckLocalWageSub),
                          session_.rec<data::PRTRANS>().GROSSPAY);
    // The detail row has separate columns for the line's two localities, so the second must not
    // overwrite the first.
    if (second) {
        detail.LocWith2 = tax.toDouble();
        detail.Loc2Wages = wages;
    } else {
        detail.LocWith = tax.toDouble();
        detail.LocWages = wages;
    }
    row.CheckTaxLeft = Decimal(row.CheckTaxLeft) - tax;
    // This may go below zero after a top-up; by then the tax left is zero, and later lines return
    // early.
    row.CheckGrossLeft = Decimal(row.CheckGrossLeft) - gross;
    const char* tag = second ? "PRdetail2.06" : "PRdetail2.04";
    if (raiseHeldRow<data::PREMPL>(pay_, tag))
        return;
    if (const int code = localities.tryUpdate()) {
        logError(pay_.run, employeeText() + ": PREmpL Write Error" + std::to_string(code) + ", " + tag, tag);
    }
}

// Step 6.
void TimesheetLineDistribution::grossShares()
{
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    const Decimal gross = line_.LineGross;
    // Equality marks the last line, which takes the balances whole. It also covers a line of zero
    // gross with none left, which would otherwise be divided by zero.
    if (gross != pay_.CheckGrossLeft) {
        line_.LineMatch = lineShare(gross, pay_.CheckMatchLeft, pay_.CheckGrossLeft);
        work_.LineStateWageAdjust = lineShare(gross, pay_.CheckStateWageAdjustLeft, pay_.CheckGrossLeft);
        pay_.CheckMatchLeft = Decimal(pay_.CheckMatchLeft) - line_.LineMatch;
        pay_.CheckStateWageAdjustLeft -= work_.LineStateWageAdjust;
    } else {
        line_.LineMatch = pay_.CheckMatchLeft;
        work_.LineStateWageAdjust = pay_.CheckStateWageAdjustLeft;
        pay_.CheckMatchLeft = Decimal();
        pay_.CheckStateWageAdjustLeft = Decimal();
    }
    // The state wages are the gross plus the line's part of the check's adjustment, so they must
    // be set after the adjustment is known.
    detail.StateWages = gross + work_.LineStateWageAdjust;
    detail.OtherShare = Decimal();
}

// Step 7.
void TimesheetLineDistribution::socialSecurityShares()
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    data::PRTRANS::Record& check = session_.rec<data::PRTRANS>();
    data::PRDETAIL::Record& detail = session_.rec<data::PRDETAIL>();
    data::PRPRIOR::Record& prior = session_.rec<data::PRPRIOR>();
    const Decimal gross = line_.LineGross;
    // These are references to the balances left, not copies: each subtraction below changes what
    // the check's next line will find.
    Decimal& pension = work_.PensionContribution;
    Decimal& insurance = work_.InsurancePremium;
    Decimal& pensionWages = pay_.CheckSocSecWagesLeft;
    Decimal& insuranceWages = pay_.CheckMedicareWagesLeft;
    const Decimal grossPay = check.GROSSPAY;
    Decimal employerShare; // X
    Decimal insuranceShare; // W

    const auto socialSecurityWages = [&] {
        // The wages shown are a part of the check's total wages, divided by the gross pay without
        // its exempt part.
        detail.SSWages = lineShare(gross, check.SSWages, grossPay - pay_.CheckSocSecExempt);
    };
    const auto medicareWages = [&] {
        detail.MCWages = lineShare(gross, check.MedicareWages, grossPay - pay_.CheckMedicareExempt);
    };
    // The two amounts are divided as a pair only when both are positive or both negative; with one
    // at zero or the signs mixed, each goes by itself.
    const bool joint = (pension.sign() > 0 && insurance.sign() > 0) || (pension.sign() < 0 && insurance.sign() < 0);
    if (joint) {
        if (!exempt(9)) {
            employerShare = lineShare(gross, pension, pensionWages);
            socialSecurityWages();
        }
        if (!exempt(10)) {
            // The share of the pair is worked out and the first share taken off, so the two add up
            // to the rounded joint amount. With 62.00 and 14.50 on wages of 1,000, a line of 400
            // gets 24.80, then 30.60 - 24.80 = 5.80.
            insuranceShare = lineShare(pension + insurance, gross, insuranceWages) - employerShare;
            medicareWages();
        }
        pension -= employerShare;
        insurance -= insuranceShare;
    } else {
        // Unpaired, each amount is divided on its own wage balance and reduced only when it was
        // shared.
        if (!pension.isZero() && !exempt(9)) {
            employerShare = lineShare(gross, pension, pensionWages);
            socialSecurityWages();
            pension -= employerShare;
        }
        if (!insurance.isZero() && !exempt(10)) {
            insuranceShare = lineShare(gross, insurance, insuranceWages);
            medicareWages();
            insurance -= insuranceShare;
        }
    }
    work_.LineSocialSecurity = employerShare;
    work_.LineMedicare = insuranceShare;
    // The employer's social security (Canada: CPP) counts once in the check and the year.
    if (!employerShare.isZero() && !socialSecurityLeftOut()) {
        check.SSEmployer = Decimal(check.SSEmployer) + employerShare;
        prior.SSEmployerYTD = Decimal(prior.SSEmployerYTD) + employerShare;
    }
    // In the United States the employer's part equals the line's own Medicare share; in Canada it
    // is that share times the setup's factor, so 10.00 with a factor of 1.4 gives 14.00.
    if (setup.Country == CompanyCountry::UnitedStates) {
        check.MCEmployer = Decimal(check.MCEmployer) + insuranceShare;
        work_.LineEmployerMedicare = insuranceShare;
        if (setup.RailroadRetirement == 1 && !exempt(9)) {
            // Divides by the wages left before this line's gross comes off them further down.
            work_.LineTierII = lineShare(gross, pay_.CheckTierIILeft, pensionWages);
            pay_.CheckTierIILeft -= work_.LineTierII;
        }
    } else if (setup.Country == CompanyCountry::Canada) {
        work_.LineEmployerMedicare = (insuranceShare * Decimal(setup.EIEmployerFactor)).round(Cent);
        check.MCEmployer = Decimal(check.MCEmployer) + work_.LineEmployerMedicare;
    }
    // The gross comes off last because every share above divides by the balance as it stood before
    // this line.
    pay_.CheckGrossLeft -= gross;
    // An exempt line leaves the wage balance alone, as its gross takes no part in dividing that
    // tax.
    if (!exempt(9))
        pensionWages -= gross;
    if (!exempt(10))
        insuranceWages -= gross;
}

} // namespace corlane::cormisc::payroll
