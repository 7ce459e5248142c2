#include "cormisc/posting/payroll/PaycheckRecord.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The fields of one time-off kind on the employee, the company and the check.
struct TimeOffKind {
    std::int32_t type; // PRTOT:Type
    double& rate;
    std::string basis;
    std::string unit;
    double& balance;
    Decimal maximum;
    bool maximumPerYear;
    double& yearAccrued;
    std::string title;
    std::uint8_t noAccrual;
    Decimal& accrued; // what the check in the PRTRANS buffer accrued of the kind
};

TimeOffKind vacationKind(data::PREMP::Record& e, const data::SYSTEMS::Record& company, const PayrollRun& payroll)
{
    return {1, e.VacAccrualRate, clip(e.VacAccrualBasis.str()), clip(e.VACTYPE.str()), e.VACEARNED,
            Decimal(e.VacMaximum), e.VacMaxPerYear == 1, e.VacYTDAccrued, company.VACATIONTITLE.str(),
            payroll.NoAccrual1, payroll.run.session.rec<data::PRTRANS>().VACATIONACCRUED};
}

TimeOffKind sickKind(data::PREMP::Record& e, const data::SYSTEMS::Record& company, const PayrollRun& payroll)
{
    return {2, e.SickAccrualRate, clip(e.SickAccrualBasis.str()), clip(e.SICKTYPE.str()), e.SICKEARNED,
            Decimal(e.SickMaximum), e.SickMaxPerYear == 1, e.SickYTDAccrued, company.SICKTITLE.str(),
            payroll.NoAccrual2, payroll.run.session.rec<data::PRTRANS>().SICKPAYACCRUED};
}

TimeOffKind pensionKind(data::PREMP::Record& e, const data::SYSTEMS::Record& company, const PayrollRun& payroll)
{
    return {3, e.PensionAccrualRate, clip(e.PensionAccrualBasis.str()), clip(e.PensionType.str()), e.PensionEarned,
            Decimal(e.PensionMaximum), e.PensionMaxPerYear == 1, e.PensionYTDAccrued, company.PENSIONTITLE.str(),
            payroll.NoAccrual3, payroll.run.session.rec<data::PRTRANS>().PENSIONACCRUED};
}

// The accrual of the check by the kind's basis; false for a basis accrued outside the posting.
bool accrualOfCheck(const TimeOffKind& kind, const data::PREMP::Record& employee, const data::PRTRANS::Record& check,
                    Decimal& accrual)
{
    const Decimal rate = exactReal(kind.rate);
    const Decimal leaveHours = Decimal(check.VACATIONHOURS) + Decimal(check.SICKHOURS) + Decimal(check.PENSIONHOURS);
    if (kind.basis == "Hour") {
        accrual = rate * (exactReal(employee.CheckRegHours) + exactReal(employee.CheckOvtHours) +
                          exactReal(employee.CheckPremiumHours) - leaveHours);
        return true;
    }
    if (kind.basis == "Reg. Hour") {
        accrual = rate * (exactReal(employee.CheckRegHours) - leaveHours);
        return true;
    }
    if (kind.basis == "Pay Period") {
        accrual = rate;
        return true;
    }
    return false;
}

// The part of the accrual that the maximum cuts off. It lies between 0 and the accrual: an
// employee already above the maximum keeps the balance (a cap never takes time off that was
// earned), and a negative accrual is never cut.
Decimal excessOverMaximum(const TimeOffKind& kind, const Decimal& accrual)
{
    if (kind.maximum.isZero())
        return Decimal(0);
    const Decimal base = exactReal(kind.maximumPerYear ? kind.yearAccrued : kind.balance);
    Decimal excess = base + accrual - kind.maximum;
    if (excess.isNegative())
        return Decimal(0);
    const Decimal most = accrual.isNegative() ? Decimal(0) : accrual;
    return excess > most ? most : excess;
}

std::string memoAmount(const TimeOffKind& kind, const Decimal& amount, std::uint8_t currency)
{
    if (kind.unit == "H")
        return clip(left(format(amount, "@N9.2"), 12)) + " hr";
    return clip(EDITCURRENCY(amount.toDouble(), "Amount", "", currency).str());
}

void addTimeOffTransaction(PayrollRun& payroll, const TimeOffKind& kind, const Decimal& accrual)
{
    PostingRun& run = payroll.run;
    data::Table<data::PRTOTRAN>& rows = run.session.access<data::PRTOTRAN>();
    rows.clear();
    data::PRTOTRAN::Record& row = rows.rec();
    row.Type = kind.type;
    row.Amount = accrual;
    row.EmployeeID = static_cast<std::int32_t>(run.session.rec<data::PREMP>().EmployeeID);
    row.Source = 1;
    row.Date = run.today();
    row.Time = run.now();
    row.UserID = run.globals().USERID;
    // The table manager reports its own failures here; the accrual stands without the row.
    if (rows.primeAutoInc() == 0)
        rows.insert();
}

// The balance (and the year's accrual under a yearly maximum) takes `kept`, with a line in the
// employee's history and a time-off row of `accrual` when it is not 0.
void bookAccrual(PayrollRun& payroll, const TimeOffKind& kind, const Decimal& accrual, const Decimal& kept)
{
    PostingRun& run = payroll.run;
    const data::PREMP::Record& employee = run.session.rec<data::PREMP>();
    kind.balance = (exactReal(kind.balance) + kept).toDouble();
    if (kind.maximumPerYear)
        kind.yearAccrued = (exactReal(kind.yearAccrued) + kept).toDouble();
    AccrualHandOver handOver;
    handOver.AccrualDate = run.today();
    handOver.AccrualTitle = kind.title;
    handOver.AccrualEmployee = static_cast<std::int32_t>(employee.EmployeeID);
    handOver.AccrualMemoLine = memoAmount(kind, kept, run.globals().GLO_CURRENCY);
    AddPREmpHst(payroll, handOver);
    if (handOver.AccrualError != 0)
        logError(run, clip(handOver.AccrualErrorText.str()));
    if (!accrual.isZero())
        addTimeOffTransaction(payroll, kind, accrual);
}

// A paycheck reversal: the reversing row carries the voided check's accrual negated, and exactly
// that is taken back, whatever the rate, the basis or the maximum are now.
void takeBackKind(PayrollRun& payroll, const TimeOffKind& kind)
{
    const Decimal accrued = kind.accrued;
    if (accrued.isZero())
        return;
    bookAccrual(payroll, kind, accrued, accrued);
}

void accrueKind(PayrollRun& payroll, const TimeOffKind& kind)
{
    PostingRun& run = payroll.run;
    const data::PREMP::Record& employee = run.session.rec<data::PREMP>();
    if (kind.rate == 0 || kind.noAccrual != 0)
        return;
    Decimal accrual;
    if (!accrualOfCheck(kind, employee, run.session.rec<data::PRTRANS>(), accrual))
        return;
    const Decimal excess = excessOverMaximum(kind, accrual);
    // Time off is kept to the hundredth, as its history and the check show it; the check keeps
    // what it accrued, so that a reversal takes back exactly that.
    const Decimal kept = (accrual - excess).round(Decimal::fromScaled(1, 2));
    kind.accrued = kept;
    bookAccrual(payroll, kind, accrual, kept);
}

} // namespace

std::uint8_t AccrueTimeOff(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    const auto book = payroll.VoidKind != 0 ? takeBackKind : accrueKind;
    book(payroll, vacationKind(employee, company, payroll));
    book(payroll, sickKind(employee, company, payroll));
    book(payroll, pensionKind(employee, company, payroll));
    return 0;
}

} // namespace corlane::cormisc::payroll
