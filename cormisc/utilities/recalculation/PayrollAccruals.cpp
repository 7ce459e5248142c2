/*
 * Walks the employee table once inside a single transaction and moves on each time-off kind that
 * is due. The kinds share one set of steps, because a table of member pointers tells those steps
 * which employee fields to use. Each step changes the employee row in the table's buffer, then
 * writes the history line and, if an amount moved, a time-off row; the run saves the employee row
 * only after all its kinds are done. Failed writes are reported to the transaction, and the result
 * of the run is that of its commit.
 */
#include "cormisc/utilities/recalculation/PayrollAccruals.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using Employee = data::PREMP::Record;

// The fields of one accrual kind in the employee row.
struct AccrualKind {
    // Stored as the Type of the time-off row, so it must keep matching the rows already written.
    std::int32_t number;
    String<20> data::SYSTEMS::Record::*title;
    double Employee::*rate;
    String<10> Employee::*basis;
    String<1> Employee::*unit;
    double Employee::*balance;
    Date Employee::*nextDate;
    Decimal Employee::*interval;
    std::uint8_t Employee::*resetToZero;
    Decimal Employee::*maximum;
    double Employee::*accruedThisYear;
    Decimal Employee::*carryOver;
    std::uint8_t Employee::*annualReset;
};

// The kinds are handled in this order. The third takes its fields from two name families, Pension
// and Accrual3, so its entries cannot be derived from the pattern of the first two.
const std::array<AccrualKind, 3> AccrualKinds = {{
    {1, &data::SYSTEMS::Record::VACATIONTITLE, &Employee::VacAccrualRate, &Employee::VacAccrualBasis,
     &Employee::VACTYPE, &Employee::VACEARNED, &Employee::VacNextDate, &Employee::VacInterval,
     &Employee::VacResetToZero, &Employee::VacMaximum, &Employee::VacYTDAccrued, &Employee::VacCarryOver,
     &Employee::VacAnnualReset},
    {2, &data::SYSTEMS::Record::SICKTITLE, &Employee::SickAccrualRate, &Employee::SickAccrualBasis,
     &Employee::SICKTYPE, &Employee::SICKEARNED, &Employee::SickNextDate, &Employee::SickInterval,
     &Employee::SickResetToZero, &Employee::SickMaximum, &Employee::SickYTDAccrued, &Employee::SickCarryOver,
     &Employee::SickAnnualReset},
    {3, &data::SYSTEMS::Record::PENSIONTITLE, &Employee::PensionAccrualRate, &Employee::PensionAccrualBasis,
     &Employee::PensionType, &Employee::PensionEarned, &Employee::Accrual3NextDate, &Employee::Accrual3Interval,
     &Employee::Accrual3ResetToZero, &Employee::PensionMaximum, &Employee::PensionYTDAccrued,
     &Employee::Accrual3CarryOver, &Employee::Accrual3AnnualReset},
}};

// A figure as a plain number: no blanks, no trailing zeros ("8", "1.5").
std::string plainNumber(double value)
{
    char text[32];
    // Fifteen significant digits hide the binary remainder of a double: 0.1 + 0.2 prints as 0.3.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// A picture's text without its blanks on either side ("$120.00").
std::string trimmedOfBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

// Works on the employee row it is handed and leaves saving that row to the caller. It holds only
// references, so the session, transaction and setup record must outlive it.
class EmployeeAccruals {
public:
    EmployeeAccruals(data::Session& session, UtilityTransaction& transaction, const data::SYSTEMS::Record& setup)
        : session_(session), transaction_(transaction), setup_(setup)
    {
    }

    // Answers whether the employee row changed.
    bool accrue(Employee& employee);

private:
    bool accrueKind(Employee& employee, const AccrualKind& kind);
    static std::string calendarAccrual(Employee& employee, const AccrualKind& kind, double& moved);
    static std::string annualReset(Employee& employee, const AccrualKind& kind, const std::string& title,
                                   double& moved);
    void addTimeOff(const Employee& employee, const AccrualKind& kind, double amount);

    data::Session& session_;
    UtilityTransaction& transaction_;
    const data::SYSTEMS::Record& setup_;
};

bool EmployeeAccruals::accrue(Employee& employee)
{
    bool changed = false;
    // The call stands left of the || so that it runs for each kind; the other way round, the first
    // kind that changed would keep the later ones from being accrued.
    for (const AccrualKind& kind : AccrualKinds)
        changed = accrueKind(employee, kind) || changed;
    return changed;
}

// Moves the next date on, adds the rate to the balance and returns the memo text for the history
// line. With a rate of 8, a balance of 76 and a maximum of 80, the sum of 84 is cut to 80 and the
// text is "8 hr" for a kind kept in hours.
std::string EmployeeAccruals::calendarAccrual(Employee& employee, const AccrualKind& kind, double& moved)
{
    const Date next = employee.*kind.nextDate;
    const int interval = static_cast<int>((employee.*kind.interval).toInt());
    // The month may run past 12 here: 15 November with an interval of 3 asks for month 14 of the
    // same year, and carrying that into the next year is left to makeDate.
    employee.*kind.nextDate = (employee.*kind.basis).clip() == "Month"
                                  ? makeDate(monthOf(next) + interval, dayOf(next), yearOf(next))
                                  : makeDate(monthOf(next), dayOf(next), yearOf(next) + interval);
    double& balance = employee.*kind.balance;
    // Cleared before the amount is added, so such a kind holds just one accrual afterwards.
    if (employee.*kind.resetToZero != 0)
        balance = 0;
    const double amount = employee.*kind.rate;
    balance += amount;
    moved = amount;
    // A maximum of 0 means no limit.
    const double maximum = (employee.*kind.maximum).toDouble();
    if (maximum > 0 && balance > maximum)
        balance = maximum;
    return (employee.*kind.unit).clip() == "H" ? plainNumber(amount) + " hr" : "$" + plainNumber(amount);
}

// Closes the kind's year and returns the history text. A balance of 95.5 hours with a maximum of
// 80 becomes 80, and the text ends in "80 hours carried over". The amount in moved is set only
// when the maximum cuts the balance; otherwise it stays 0 and accrueKind writes no time-off row.
std::string EmployeeAccruals::annualReset(Employee& employee, const AccrualKind& kind, const std::string& title,
                                          double& moved)
{
    const Date next = employee.*kind.nextDate;
    employee.*kind.nextDate = makeDate(monthOf(next), dayOf(next), yearOf(next) + 1);
    employee.*kind.accruedThisYear = 0;
    std::string line = title + " accrual annual reset";
    double& balance = employee.*kind.balance;
    const double maximum = (employee.*kind.maximum).toDouble();
    if (employee.*kind.resetToZero != 0) {
        balance = 0;
    } else if (maximum != 0 && maximum < balance) {
        balance = maximum;
        moved = maximum;
    }
    // Taken after the reset or the cut, so the carry-over is the balance the new year starts with.
    employee.*kind.carryOver = Decimal::fromDouble(balance, 2);
    if (balance == 0)
        return line;
    if ((employee.*kind.unit).clip() == "H")
        return line + ", " + plainNumber(balance) + " hours carried over";
    return line + ", " + trimmedOfBlanks(format(Decimal::fromDouble(balance, 2), "@n$-15.2")) + " carried over";
}

bool EmployeeAccruals::accrueKind(Employee& employee, const AccrualKind& kind)
{
    // A kind without a rate is left alone entirely, so its annual reset does not run either.
    if (employee.*kind.rate == 0)
        return false;
    const std::string basis((employee.*kind.basis).clip());
    const bool calendar = basis == "Month" || basis == "Year";
    // A kind without a next date has never been set up for the calendar: it has no date to
    // accrue on nor one to move on from.
    const Date next = employee.*kind.nextDate;
    // A next date of today is already due. A "Month" or "Year" basis wins over the annual-reset
    // mark: such a kind accrues, and the mark counts only for other bases.
    if ((!calendar && employee.*kind.annualReset != 1) || next == 0 || next > session_.context().today())
        return false;
    const std::string title((setup_.*kind.title).clip());
    double moved = 0;
    payroll::AccrualHandOver handOver;
    // The copy taken before the accrual, because the next step moves the employee's own date on;
    // the history line bears the date that came due.
    handOver.AccrualDate = next;
    handOver.AccrualTitle = title;
    handOver.AccrualEmployee = static_cast<std::int32_t>(employee.EmployeeID);
    // Either call changes the employee row and may set moved, so it has to come before the test of
    // moved below.
    handOver.AccrualMemoLine = calendar ? calendarAccrual(employee, kind, moved) : annualReset(employee, kind, title, moved);
    payroll::AddPREmpHst(session_, handOver, session_.globals().USERID.clip());
    if (handOver.AccrualError != 0)
        transaction_.reportFailure(" " + std::string(handOver.AccrualErrorText.clip()));
    if (moved != 0)
        addTimeOff(employee, kind, moved);
    return true;
}

void EmployeeAccruals::addTimeOff(const Employee& employee, const AccrualKind& kind, double amount)
{
    data::Table<data::PRTOTRAN>& timeOff = session_.access<data::PRTOTRAN>();
    timeOff.clear();
    if (timeOff.tryPrimeAutoInc() != 0) {
        transaction_.reportFailure(" Inserting PRToTran");
        return;
    }
    data::PRTOTRAN::Record& row = timeOff.rec();
    row.Type = kind.number;
    row.Amount = Decimal::fromDouble(amount, 2);
    row.EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    row.Source = 2;
    // Dated the day of the run, unlike the history line, which bears the due date.
    row.Date = session_.context().today();
    row.Time = session_.context().clock();
    row.UserID = session_.globals().USERID;
    if (timeOff.tryInsert() != 0)
        transaction_.reportFailure(" Inserting PRToTran");
}

} // namespace

bool PayrollAccrualsRun::run()
{
    const std::vector<const data::TableDef*> written = {&data::PREMP::def(), &data::PREMPHST::def(),
                                                        &data::PRTOTRAN::def()};
    if (!openUtilityTables(session_, written) || !openUtilityTables(session_, {&data::SYSTEMS::def()}))
        return false;
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    systems.setStored();
    // Without a settings row the run goes on with blank titles.
    if (systems.next() != 0)
        systems.clear();
    // A copy of the buffer; the accruals below keep a reference to it for the whole walk.
    const data::SYSTEMS::Record setup = systems.rec();
    UtilityTransaction transaction(session_, "Payroll Accruals");
    if (!transaction.begin(written))
        return false;
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    progress_.start(employees.records());
    EmployeeAccruals accruals(session_, transaction, setup);
    employees.setStored();
    while (employees.next() == 0) {
        progress_.step();
        // The row is written only when some kind was due, and once for all its kinds.
        if (accruals.accrue(employees.rec()) && employees.tryUpdate() != 0)
            transaction.reportFailure(" Saving PREmp");
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
