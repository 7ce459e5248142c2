/*
 * Sorts detail lines into three kinds of time off and adds their hours and pay to the employee and
 * prior-year records passed in. The constructor reads the codes of each kind once, kindOf matches
 * a line against them, and line() uses the resulting index to pick the fields to add to. Those
 * additions accumulate, so the employee's figures must be cleared before the lines are run through
 * again.
 */
#include "cormisc/utilities/recalculation/TimeOffTaken.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc {

namespace {

// Pointers to members let one loop or one index reach the same figure of each kind, so the
// clearing and the adding share a single field list.
struct EmployeeTimeOff {
    Decimal data::PREMP::Record::*hoursPeriod;
    Decimal data::PREMP::Record::*payPeriod;
    Decimal data::PREMP::Record::*hoursMonth;
    Decimal data::PREMP::Record::*payMonth;
    Decimal data::PREMP::Record::*hoursYear;
    Decimal data::PREMP::Record::*payYear;
};

struct PriorTimeOff {
    Decimal data::PRPRIOR::Record::*hours;
    Decimal data::PRPRIOR::Record::*pay;
};

// The position is the kind number returned by kindOf, so the order here must match priorFigures
// and kinds_; swapping two entries in one place would book sick time as vacation.
const std::array<EmployeeTimeOff, 3>& employeeFigures()
{
    using E = data::PREMP::Record;
    static const std::array<EmployeeTimeOff, 3> figures{{
        {&E::Accrual1Taken, &E::VACPAYPERIOD, &E::VACHOURSMONTH, &E::VACPAYMONTH, &E::VACHOURSYEAR, &E::VACPAYYEAR},
        {&E::Accrual2Taken, &E::SICKPAYPERIOD, &E::SICKHOURSMONTH, &E::SICKPAYMONTH, &E::SICKHOURSYEAR,
         &E::SICKPAYYEAR},
        {&E::Accrual3Taken, &E::PENSIONPAYPERIOD, &E::PENSIONHOURSMONTH, &E::PENSIONPAYMONTH, &E::PENSIONHOURSYEAR,
         &E::PENSIONPAYYEAR},
    }};
    return figures;
}

const std::array<PriorTimeOff, 3>& priorFigures()
{
    using P = data::PRPRIOR::Record;
    static const std::array<PriorTimeOff, 3> figures{{
        {&P::YTDVACATIONHOURS, &P::YTDVACATIONPAY},
        {&P::YTDSICKHOURS, &P::YTDSICKPAY},
        {&P::YTDPENSIONHOURS, &P::YTDPENSIONPAY},
    }};
    return figures;
}

// An account or cost code the setup record leaves blank names no time off.
bool namesTimeOff(const std::string& code, std::string_view charged)
{
    // Without the test for an empty code, a blank setup code would match each line whose own code
    // is blank.
    return !code.empty() && code == charged;
}

} // namespace

TimeOffTaken::TimeOffTaken(data::Session& session, int currentYear, int currentMonth)
    : currentYear_(currentYear), currentMonth_(currentMonth)
{
    data::Table<data::SYSTEMS>& setup = session.access<data::SYSTEMS>();
    setup.setStored();
    // With no setup record the codes stay empty, so kindOf gives -1 for every line and no time off
    // is counted.
    if (setup.next() != 0)
        return;
    const data::SYSTEMS::Record& record = setup.rec();
    kinds_ = {{{record.VacationAccount.str(), record.VacationAccount2.str(), record.VacationCostCode.str()},
               {record.SickAccount.str(), record.SickAccount2.str(), record.SickCostCode.str()},
               {record.PensionAccount.str(), record.PensionAccount2.str(), record.PensionCostCode.str()}}};
}

void TimeOffTaken::clearEmployee(data::PREMP::Record& employee)
{
    for (const EmployeeTimeOff& kind : employeeFigures())
        for (Decimal data::PREMP::Record::*field :
             {kind.hoursPeriod, kind.payPeriod, kind.hoursMonth, kind.payMonth, kind.hoursYear, kind.payYear})
            employee.*field = Decimal(0);
}

void TimeOffTaken::clearPeriodAndMonth(data::PREMP::Record& employee)
{
    for (const EmployeeTimeOff& kind : employeeFigures())
        for (Decimal data::PREMP::Record::*field : {kind.hoursPeriod, kind.payPeriod, kind.hoursMonth, kind.payMonth})
            employee.*field = Decimal(0);
}

// The first match wins: an account entered for both vacation and sick counts as vacation.
int TimeOffTaken::kindOf(const data::PRDETAIL::Record& line) const
{
    const std::string_view distribution = line.DetailType.clip();
    for (int kind = 0; kind < 3; ++kind) {
        const Kind& codes = kinds_.at(static_cast<std::size_t>(kind));
        const std::string_view account = line.AccountNumber.clip();
        if (distribution == "G/L Account" &&
            (namesTimeOff(codes.account1, account) || namesTimeOff(codes.account2, account)))
            return kind;
        if (distribution == "Job" && namesTimeOff(codes.costCode, line.CodeTypeGroup.clip()))
            return kind;
    }
    return -1;
}

void TimeOffTaken::line(const data::PRDETAIL::Record& line, data::PRPRIOR::Record& prior,
                        data::PREMP::Record& employee) const
{
    // A line without a date is skipped before its year is read. The year of the prior row is not
    // checked, so the caller has to pass the current year's.
    if (line.Date == 0 || yearOf(line.Date) != currentYear_)
        return;
    const int kind = kindOf(line);
    if (kind < 0)
        return;
    const Decimal hours = line.REGHOURS + line.OVTHOURS + line.PREMIUMHOURS;
    const Decimal pay = line.AMOUNT;
    const PriorTimeOff& taken = priorFigures().at(static_cast<std::size_t>(kind));
    prior.*taken.hours += hours;
    prior.*taken.pay += pay;
    const EmployeeTimeOff& figures = employeeFigures().at(static_cast<std::size_t>(kind));
    employee.*figures.hoursYear += hours;
    employee.*figures.payYear += pay;
    if (monthOf(line.Date) != currentMonth_)
        return;
    employee.*figures.hoursMonth += hours;
    employee.*figures.payMonth += pay;
    // The period figures are replaced while the month's add up, so the order of the lines matters.
    // Lines of 8 hours and then 4 in the current month leave 12 for the month and 4 for the
    // period.
    employee.*figures.hoursPeriod = hours;
    employee.*figures.payPeriod = pay;
}

} // namespace corlane::cormisc
