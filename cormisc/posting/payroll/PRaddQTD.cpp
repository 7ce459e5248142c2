#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PRaddQTD.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// The check's detail lines: the half-time premium of their overtime and premium hours (only when
// the check paid overtime or premium), and whether any of them keeps its hours out of the
// employee's hour totals.
struct QtdCheckLines {
    Decimal premiumHalfTime;
    bool hoursKeptOut = false;
};

void addQtdCheckLine(QtdCheckLines& summary, const data::PRDETAIL::Record& line, bool premiumPaid)
{
    if (line.HoursFlag != 0)
        summary.hoursKeptOut = true;
    if (premiumPaid) {
        const Decimal hours = Decimal(line.OVTHOURS) + Decimal(line.PREMIUMHOURS);
        summary.premiumHalfTime += inCents(hours * Decimal::fromDouble(line.REGRATE) * Decimal::fromScaled(5, 1));
    }
}

bool premiumPaidOn(const data::PRTRANS::Record& check)
{
    return !Decimal(check.OvertimePay).isZero() || !Decimal(check.PremiumPay).isZero();
}

QtdCheckLines summarizeQtdCheckLines(PayrollRun& payroll, const data::PRTRANS::Record& check)
{
    QtdCheckLines summary;
    data::Table<data::PRDETAIL>& details = payroll.run.session.access<data::PRDETAIL>();
    const bool premiumPaid = premiumPaidOn(check);
    details.clear();
    details.rec().TransID = check.TransID;
    if (details.setPrefix(data::PRDETAIL::KeyTransID, 1) != 0)
        return summary;
    while (details.tryNext() == 0)
        addQtdCheckLine(summary, details.rec(), premiumPaid);
    return summary;
}

QtdCheckLines summarizeQtdCheckLines(const std::vector<data::PRDETAIL::Record>& lines, const data::PRTRANS::Record& check)
{
    QtdCheckLines summary;
    const bool premiumPaid = premiumPaidOn(check);
    for (const data::PRDETAIL::Record& line : lines)
        addQtdCheckLine(summary, line, premiumPaid);
    return summary;
}

void addCheckToMonth(data::PREMP::Record& employee, const data::PRTRANS::Record& check, bool monthOpen)
{
    employee.MTDVACATIONHOURS += Decimal(check.VACATIONHOURS);
    employee.MTDVACATIONPAY += Decimal(check.VACATIONPAY);
    if (!monthOpen)
        return;
    employee.MTDSICKHOURS += Decimal(check.SICKHOURS);
    employee.MTDSICKPAY += Decimal(check.SICKPAY);
    employee.MTDPENSIONHOURS += Decimal(check.PENSIONHOURS);
    employee.MTDPENSIONPAY += Decimal(check.PENSIONPAY);
    employee.MTDREGHOURS += Decimal(check.REGHOURS);
    employee.MTDOVERTIMEHOURS += Decimal(check.OVTHOURS);
    employee.MTDPREMIUMHOURS += Decimal(check.PREMIUMHOURS);
    employee.MTDFEDGROSS += Decimal(check.GROSSPAY);
    employee.MTDOTHERPAY += Decimal(check.NONTAXPAY);
    employee.MTDFEDERAL += Decimal(check.FEDERAL);
    employee.MTDSOCIALSECURITY += Decimal(check.SSWITHHELD);
    employee.MTDMEDICARE += Decimal(check.MCWITHHELD);
    employee.MTDT2WITHHELD += Decimal(check.T2WITHHELD);
    employee.MTDT2EMPLOYER += Decimal(check.EmployerT2);
}

void addToQuarterAndYearFigures(data::PRPRIOR::Record& prior, const data::PRTRANS::Record& check, int quarter,
                                const QtdCheckLines& lines)
{
    const auto add = [&](PriorMeasure measure, const Decimal& amount) {
        addToPeriod(prior, priorGroup(measure), quarter, amount);
    };
    if (!lines.hoursKeptOut) {
        add(PriorMeasure::RegularHours, Decimal(check.REGHOURS));
        add(PriorMeasure::OvertimeHours, Decimal(check.OVTHOURS));
        add(PriorMeasure::PremiumHours, Decimal(check.PREMIUMHOURS));
    }
    add(PriorMeasure::FederalGross, Decimal(check.GROSSPAY));
    add(PriorMeasure::OtherPay, Decimal(check.NONTAXPAY));
    add(PriorMeasure::Federal, Decimal(check.FEDERAL));
    add(PriorMeasure::SocialSecurity, Decimal(check.SSWITHHELD));
    // The additional Medicare withheld is Medicare withheld as well.
    // The Medicare withheld, its additional part (AddMedicareWH) included.
    add(PriorMeasure::Medicare, Decimal(check.MCWITHHELD));
    add(PriorMeasure::OtherAmount2, Decimal(check.OtherAmount2));
    add(PriorMeasure::EIC, Decimal(check.EIC));
    add(PriorMeasure::TierII, Decimal(check.T2WITHHELD));
    add(PriorMeasure::TierIIEmployer, Decimal(check.EmployerT2));
    add(PriorMeasure::Tips, Decimal(check.REPORTEDTIPS) + Decimal(check.OtherTips));
    add(PriorMeasure::SSWages, Decimal(check.SSWages));
    add(PriorMeasure::MCWages, Decimal(check.MedicareWages));
    add(PriorMeasure::PremiumHalfTime, lines.premiumHalfTime);
    if (quarter >= 1 && quarter <= 4) {
        priorField(prior, otherAmount1Group(), quarter, PriorCopy::Value) += Decimal(check.OtherAmount1);
        priorField(prior, otherAmount1Group(), quarter, PriorCopy::User) += Decimal(check.OtherAmount1);
    }
    const auto addPair = [](Decimal& value, Decimal& user, const Decimal& amount) {
        value += amount;
        user += amount;
    };
    addPair(prior.YTDVACATIONHOURS, prior.YTDVACATIONHOURSUSER, Decimal(check.VACATIONHOURS));
    addPair(prior.YTDVACATIONPAY, prior.YTDVACATIONPAYUSER, Decimal(check.VACATIONPAY));
    addPair(prior.YTDSICKHOURS, prior.YTDSICKHOURSUSER, Decimal(check.SICKHOURS));
    addPair(prior.YTDSICKPAY, prior.YTDSICKPAYUSER, Decimal(check.SICKPAY));
    addPair(prior.YTDPENSIONHOURS, prior.YTDPENSIONHOURSUSER, Decimal(check.PENSIONHOURS));
    addPair(prior.YTDPENSIONPAY, prior.YTDPENSIONPAYUSER, Decimal(check.PENSIONPAY));
}

// A balance kept in dollars ("D") gives up the check's pay, any other in hours its hours.
void takeCheckTimeOff(double& balance, const std::string& unit, const Decimal& pay, const Decimal& hours)
{
    balance -= (clip(unit) == "D" ? pay : hours).toDouble();
}

// The employee's year row of the payroll year in the PRPRIOR buffer, as GrabPRPrior gives it,
// except that a missing row is not added empty: the buffer holds the new row, numbered, and the
// answer is true, so that the row is added once with the check's figures in it. A row that
// cannot be numbered is logged as GrabPRPrior logs it.
bool yearRowOrNew(PayrollRun& payroll)
{
    PostingRun& run = payroll.run;
    if (payroll.StoredPrior.restore(payroll, payroll.CurrentEmployeeID, payroll.PayrollYear))
        return false;
    data::Table<data::PRPRIOR>& priors = run.session.access<data::PRPRIOR>();
    const auto keys = [&](data::PRPRIOR::Record& prior) {
        prior.EmployeeID = payroll.CurrentEmployeeID;
        prior.EarningsYear = payroll.PayrollYear;
    };
    keys(priors.rec());
    if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0) {
        payroll.StoredPrior.note(run.session);
        return false;
    }
    priors.clear();
    keys(priors.rec());
    if (priors.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing PRPrior, GrabPRPrior01 - EmpID=" + std::to_string(payroll.CurrentEmployeeID),
                 "GrabPRPrior01");
        return false;
    }
    return true;
}

// When the new year row with its figures could not be added: the row is added empty and raised
// by a write of its own, each failure logged, as when GrabPRPrior adds it.
template <class AddFigures>
void addEmptyYearRowThenRaise(PayrollRun& payroll, AddFigures addFigures)
{
    data::Table<data::PRPRIOR>& priors = payroll.run.session.access<data::PRPRIOR>();
    const std::string employee = std::to_string(payroll.CurrentEmployeeID);
    priors.clear();
    priors.rec().EmployeeID = payroll.CurrentEmployeeID;
    priors.rec().EarningsYear = payroll.PayrollYear;
    if (priors.tryPrimeAutoInc() != 0)
        logError(payroll.run, "Error AutoIncrementing PRPrior, GrabPRPrior01 - EmpID=" + employee, "GrabPRPrior01");
    else if (priors.tryInsert() != 0)
        logError(payroll.run, "Error Inserting PRPrior record, GrabPRPrior02 - EmpID=" + employee, "GrabPRPrior02");
    addFigures(priors.rec());
}

std::uint8_t addQtd(PayrollRun& payroll, QtdCheckLines lines, const QtdCallerWork* caller)
{
    data::Session& session = payroll.run.session;
    const data::PRTRANS::Record check = session.rec<data::PRTRANS>();
    // A check-only void hands in the check negated while its detail lines keep their signs: the
    // half-time premium they give is taken back as well.
    if (payroll.VoidKind == VoidKinds::CheckOnly)
        lines.premiumHalfTime = -lines.premiumHalfTime;
    payroll.TimesheetPremiumAmount = lines.premiumHalfTime;

    data::PREMP::Record& employee = session.rec<data::PREMP>();
    employee.VacHoursThisCheck = check.VACATIONHOURS;
    employee.VacPayThisCheck = check.VACATIONPAY;
    employee.SickHoursThisCheck = check.SICKHOURS;
    employee.SickPayThisCheck = check.SICKPAY;
    employee.PensionHoursThisCheck = check.PENSIONHOURS;
    employee.PensionPayThisCheck = check.PENSIONPAY;
    addCheckToMonth(employee, check, employee.MTDFiscalPeriod == payroll.run.globals().SELECTEDFISCALPERIOD);

    payroll.CurrentEmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    const bool newYearRow = yearRowOrNew(payroll);
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    const int quarter = checkQuarter(payroll, check.CHECKDATE, "PRaddQTD");
    const auto addFigures = [&](data::PRPRIOR::Record& year) {
        addToQuarterAndYearFigures(year, check, quarter, lines);
        if (caller != nullptr && caller->addToYear)
            caller->addToYear(year);
    };
    addFigures(priors.rec());
    // A new year row is added once, with the check's figures; the row it gives is the one an
    // empty row raised by a write gives.
    const bool added = newYearRow && priors.tryInsert() == 0;
    if (newYearRow && !added)
        addEmptyYearRowThenRaise(payroll, addFigures);
    if (const int code = added ? 0 : priors.tryUpdate()) {
        logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", PRaddQTD02", "PRaddQTD02");
        if (caller != nullptr && !caller->yearWriteTag.empty())
            logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", " + caller->yearWriteTag,
                     caller->yearWriteTag);
    }

    takeCheckTimeOff(employee.VACEARNED, employee.VACTYPE.str(), employee.VacPayThisCheck, employee.VacHoursThisCheck);
    takeCheckTimeOff(employee.SICKEARNED, employee.SICKTYPE.str(), employee.SickPayThisCheck, employee.SickHoursThisCheck);
    takeCheckTimeOff(employee.PensionEarned, employee.PensionType.str(), employee.PensionPayThisCheck,
                employee.PensionHoursThisCheck);
    return 0;
}

} // namespace

std::uint8_t PRaddQTD(PayrollRun& payroll)
{
    return addQtd(payroll, summarizeQtdCheckLines(payroll, payroll.run.session.rec<data::PRTRANS>()), nullptr);
}

std::uint8_t PRaddQTD(PayrollRun& payroll, const QtdCallerWork& caller)
{
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    return addQtd(payroll,
                  caller.checkLines != nullptr ? summarizeQtdCheckLines(*caller.checkLines, check)
                                               : summarizeQtdCheckLines(payroll, check),
                  &caller);
}

} // namespace corlane::cormisc::payroll
