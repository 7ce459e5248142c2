// HandCheck2: a hand-check line's state and local figures added to the employee's month-to-date
// rows and to the year's rows by state and locality, for the check date's quarter and the year.

#include "cormisc/posting/payroll/HandCheck.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Adds one stored PRDETAIL line to four tables of running totals: PREMPS and PREMPL by month,
// PRPRIORS and PRPRIORL by quarter and year. HandCheck2 calls ClearMTDfields, builds this object
// for the line, then runs taxState, locality and chargeStates in turn. The steps work in the
// session's shared record buffers: a step brings the month row and the year row into them, adds
// its figures there and writes both back, before a later read clears the same buffers. A row that
// cannot be read or made is logged and costs only the figures meant for it; the other steps still
// run.
class HandCheckPeriodTotals {
public:
    // The detail row is held by reference while the employee and quarter are taken once here, so
    // PRDETAIL and PRTRANS must already hold the line and its check. The quarter comes from the
    // check's own CHECKDATE: HandCheck has moved the date in PRTIMHD on to the next period before
    // it reaches the pay lines.
    explicit HandCheckPeriodTotals(PayrollRun& payroll)
        : payroll_(payroll),
          session_(payroll.run.session),
          detail_(session_.rec<data::PRDETAIL>()),
          employee_(static_cast<std::int32_t>(session_.rec<data::PRTRANS>().EmployeeID)),
          quarter_(quarterOf(session_.rec<data::PRTRANS>().CHECKDATE))
    {
    }

    void taxState();
    void locality();
    void chargeStates();

private:
    bool readEmployeeState(const std::string& state, const char* tag);
    bool findOrMakeYear(const std::string& state, const char* autoIncrementTag, const char* insertTag);
    void writeRows(const char* employeeTag, const char* yearTag);
    Decimal grossBase() const;
    std::string employeeText() const { return std::to_string(employee_); }

    PayrollRun& payroll_;
    data::Session& session_;
    const data::PRDETAIL::Record& detail_;
    std::int32_t employee_;
    int quarter_;
};

// The gross the check's exempt deductions are shared by: the employee's gross, else the
// check's, else the line's own amount.
Decimal HandCheckPeriodTotals::grossBase() const
{
    const Decimal employeeGross = payroll_.EmployeeGross;
    // Only an exact 0 passes on to the next candidate; a negative gross is used as it stands, so a
    // line of -400 in a gross of -1000 still has a share of 0.4.
    if (!employeeGross.isZero())
        return employeeGross;
    const Decimal checkGross = session_.rec<data::PRTRANS>().GROSSPAY;
    if (!checkGross.isZero())
        return checkGross;
    // With the line as its own base the ratio is 1 or -1: the line takes the whole exempt
    // deduction, with the sign of its amount.
    return Decimal(detail_.AMOUNT).abs();
}

// Leaves the employee's row for the state in the PREMPS buffer for the caller to add to. Unlike
// the year's row, a missing row is not added here: it is logged and false tells the caller to
// leave this state out.
bool HandCheckPeriodTotals::readEmployeeState(const std::string& state, const char* tag)
{
    data::Table<data::PREMPS>& rows = session_.access<data::PREMPS>();
    // Clearing drops whatever the buffer held, so the figures of the state before must have been
    // written by now.
    rows.clear();
    rows.rec().EmployeeID = employee_;
    rows.rec().STATEID = state;
    if (const int code = rows.tryFetch(data::PREMPS::KeyEmployeeState)) {
        logError(payroll_.run, "PREmpS Read Error" + std::to_string(code) + ", " + tag + " State:" + state +
                                   " Emp:" + employeeText(),
                 tag);
        return false;
    }
    return true;
}

// Leaves the year's row for the state in the PRPRIORS buffer, adding one when the fetch finds
// none. The new row is inserted before it gets any amounts, so writeRows can update a found row
// and a new one alike. False means no row is in place and nothing may be added.
bool HandCheckPeriodTotals::findOrMakeYear(const std::string& state, const char* autoIncrementTag,
                                           const char* insertTag)
{
    data::Table<data::PRPRIORS>& years = session_.access<data::PRPRIORS>();
    const auto setKeys = [&](data::PRPRIORS::Record& year) {
        year.EmployeeID = employee_;
        year.STATEID = state;
        year.EarningsYear = payroll_.PayrollYear;
    };
    years.clear();
    setKeys(years.rec());
    if (years.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) == 0)
        return true;
    // The failed lookup's buffer is cleared and the new row numbered first; the keys are then set
    // a second time because the clear removed them.
    years.clear();
    if (years.tryPrimeAutoInc() != 0) {
        logError(payroll_.run, std::string("Error AutoIncrementing PRPriorS, ") + autoIncrementTag, autoIncrementTag);
        return false;
    }
    setKeys(years.rec());
    if (years.tryInsert() != 0) {
        logError(payroll_.run, std::string("Error Inserting PRPriorS record, ") + insertTag, insertTag);
        return false;
    }
    return true;
}

// Stores the two state rows now in the buffers. The updates do not depend on each other: when the
// month's row fails, the year's is still written, and the tags tell in the log which step and
// table it was.
void HandCheckPeriodTotals::writeRows(const char* employeeTag, const char* yearTag)
{
    if (const int code = session_.access<data::PREMPS>().tryUpdate())
        logError(payroll_.run, "PREmpS Write Error" + std::to_string(code) + ", " + employeeTag, employeeTag);
    if (const int code = session_.access<data::PRPRIORS>().tryUpdate())
        logError(payroll_.run, "PRPriorS Write Error" + std::to_string(code) + ", " + yearTag, yearTag);
}

// Step 2: the tax state's gross, withholding, exempt deductions and disability.
void HandCheckPeriodTotals::taxState()
{
    const std::string state = detail_.State.str();
    // Both rows are in place before the first amount is added. The month's row is read first, so a
    // state the employee has no row for does not get a year row either.
    if (!readEmployeeState(state, "HandCheck2.01"))
        return;
    if (!findOrMakeYear(state, "HandCheck2.12.1", "HandCheck2.12.2"))
        return;
    data::PREMPS::Record& month = session_.rec<data::PREMPS>();
    data::PRPRIORS::Record& year = session_.rec<data::PRPRIORS>();
    const Decimal amount = detail_.AMOUNT;
    // The flag is read from the timesheet line, so PRTIMDET must still hold the pay line this
    // detail row was made from.
    const bool nontaxable = session_.rec<data::PRTIMDET>().NonTaxable == 1;
    // A nontaxable amount goes to its own sums instead of the gross; withholding, exempt
    // deductions and disability below are added in both cases.
    if (nontaxable) {
        month.MTDNonTaxable = Decimal(month.MTDNonTaxable) + amount;
        addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::NonTaxable), quarter_, amount);
    } else {
        month.MTDSTATEGROSS = Decimal(month.MTDSTATEGROSS) + amount;
        addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::Gross), quarter_, amount);
    }
    const Decimal withheld = exactReal(detail_.StateWith);
    month.MTDSTATETAX = Decimal(month.MTDSTATETAX) + withheld;
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::StateWith), quarter_, withheld);
    // StateExemptDed belongs to the whole check, and each line takes its part by amount: 50.00
    // exempt on a line of 400.00 in a gross of 1000.00 gives 20.00. Rounding to the cent comes
    // last, after the multiplication and division.
    const Decimal exempt = toCents(Decimal(payroll_.tax.StateExemptDed) * amount / grossBase());
    month.MTDExemptDed = Decimal(month.MTDExemptDed) + exempt;
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::ExemptDed), quarter_, exempt);
    const Decimal disability = detail_.SDIWith;
    month.MTDSDI = Decimal(month.MTDSDI) + disability;
    addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::SDI), quarter_, disability);
    // Must come before chargeStates, which clears and refills the same two buffers, often enough
    // for this very state.
    writeRows("HandCheck2.02", "HandCheck2.13");
}

// Step 3: the locality's gross, withholding and exempt deductions, when the line withheld any.
void HandCheckPeriodTotals::locality()
{
    const Decimal withheld = exactReal(detail_.LocWith);
    // A line without local withholding adds no local gross either, and its locality then needs no
    // PREMPL row.
    if (withheld.isZero())
        return;
    const std::string locality = detail_.Locality.str();
    data::Table<data::PREMPL>& months = session_.access<data::PREMPL>();
    months.clear();
    months.rec().EmployeeID = employee_;
    months.rec().LOCALITYID = locality;
    if (const int code = months.tryFetch(data::PREMPL::KeyEmployeeLocality)) {
        logError(payroll_.run, "PREmpL Read Error" + std::to_string(code) + ", HandCheck2.03 Loc:" + locality +
                                   " Emp:" + employeeText(),
                 "HandCheck2.03");
        return;
    }
    data::Table<data::PRPRIORL>& years = session_.access<data::PRPRIORL>();
    const auto setKeys = [&](data::PRPRIORL::Record& year) {
        year.EmployeeID = employee_;
        year.LOCALITYID = locality;
        year.EarningsYear = payroll_.PayrollYear;
    };
    years.clear();
    setKeys(years.rec());
    // The same find-or-add as findOrMakeYear, on the locality's table: number the row, set the
    // keys again after the clear, insert, and only then add amounts.
    if (years.tryFetch(data::PRPRIORL::KeyEmployeeLocalityYear) != 0) {
        years.clear();
        if (years.tryPrimeAutoInc() != 0) {
            logError(payroll_.run, "Error AutoIncrementing PRPriorL, HandCheck2.20.1", "HandCheck2.20.1");
            return;
        }
        setKeys(years.rec());
        if (years.tryInsert() != 0) {
            logError(payroll_.run, "Error Inserting PRPriorL record, HandCheck2.20.2", "HandCheck2.20.2");
            return;
        }
    }
    data::PREMPL::Record& month = months.rec();
    data::PRPRIORL::Record& year = years.rec();
    const Decimal amount = detail_.AMOUNT;
    month.MTDLOCALGROSS = Decimal(month.MTDLOCALGROSS) + amount;
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::Gross), quarter_, amount);
    month.MTDLOCALTAX = Decimal(month.MTDLOCALTAX) + withheld;
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::LocalWith), quarter_, withheld);
    // Shared like the state's exempt deductions: 30.00 on a line of 250.00 in a gross of 1000.00
    // gives 7.50.
    const Decimal exempt = toCents(Decimal(payroll_.CheckLocalWageSub) * amount / grossBase());
    month.MTDExemptDed = Decimal(month.MTDExemptDed) + exempt;
    addToQuarterAndYear(year, localPriorGroup(LocalPriorMeasure::ExemptDed), quarter_, exempt);
    if (const int code = months.tryUpdate())
        logError(payroll_.run, "PREmpL Write Error" + std::to_string(code) + ", HandCheck2.04", "HandCheck2.04");
    if (const int code = years.tryUpdate())
        logError(payroll_.run, "PRPriorL Write Error" + std::to_string(code) + ", HandCheck2.21", "HandCheck2.21");
}

// Step 4: the employee's workers' compensation, unemployment and liability on the rows of
// their own states.
void HandCheckPeriodTotals::chargeStates()
{
    struct ChargeState {
        std::string state;
        // False skips the entry before any read, so a line without this charge needs no row for
        // its state and logs no error.
        bool charged;
        const char* readTag;
        const char* autoIncrementTag;
        const char* insertTag;
        const char* employeeTag;
        const char* yearTag;
    };
    const Decimal workComp = detail_.WCEmple;
    const Decimal addWorkComp = detail_.AddWCEmple;
    const Decimal unemployment = detail_.StateUnempWith;
    const Decimal unempWages = detail_.UnempEmplrWages;
    const Decimal liability = detail_.LBEmple;
    // The order of the entries is tied to the tests on `kind` in the loop: 0 workers'
    // compensation, 1 unemployment, otherwise liability. A moved or inserted entry needs those
    // tests changed with it.
    const ChargeState charges[] = {
        {detail_.WCState.str(), !workComp.isZero() || !addWorkComp.isZero(), "HandCheck2.05", "HandCheck2.14.1",
         "HandCheck2.14.2", "HandCheck2.06", "HandCheck2.15"},
        {detail_.UnempState.str(), !unemployment.isZero() || !unempWages.isZero(), "HandCheck2.07",
         "HandCheck2.16.1", "HandCheck2.16.2", "HandCheck2.08", "HandCheck2.17"},
        {detail_.LBState.str(), !liability.isZero(), "HandCheck2.09", "HandCheck2.18.1", "HandCheck2.18.2",
         "HandCheck2.10", "HandCheck2.19"},
    };
    // Each pass reads, adds and writes by itself because the states may differ or coincide. When
    // compensation and unemployment name the same state, the second pass reads back the row the
    // first has written and adds to it.
    for (std::size_t kind = 0; kind < std::size(charges); ++kind) {
        const ChargeState& charge = charges[kind];
        if (!charge.charged)
            continue;
        // A failed row passes over this charge only; the remaining ones are still tried.
        if (!readEmployeeState(charge.state, charge.readTag))
            continue;
        if (!findOrMakeYear(charge.state, charge.autoIncrementTag, charge.insertTag))
            continue;
        data::PREMPS::Record& month = session_.rec<data::PREMPS>();
        data::PRPRIORS::Record& year = session_.rec<data::PRPRIORS>();
        if (kind == 0) {
            addToReal(month.MTDWCEmple, workComp);
            addToQuarterAndYear(year, stateChargeGroup(StateChargeMeasure::WCEmple), quarter_, workComp.toDouble());
            addToReal(month.MTDAddWCEmple, addWorkComp);
            addToQuarterAndYear(year, stateChargeGroup(StateChargeMeasure::AddWCEmple), quarter_,
                                addWorkComp.toDouble());
        } else if (kind == 1) {
            addToReal(month.MTDSUTAEmple, unemployment);
            addToQuarterAndYear(year, stateChargeGroup(StateChargeMeasure::SUTAEmple), quarter_,
                                unemployment.toDouble());
            // Unemployment wages go to the year's row alone, and as a Decimal where the charges
            // beside them go in as reals. Wages of 500.00 with 0 unemployment still get here,
            // since either one marks the entry as charged.
            addToQuarterAndYear(year, statePriorGroup(StatePriorMeasure::UnempEmplrWages), quarter_, unempWages);
        } else {
            addToReal(month.MTDLiabEmple, liability);
            addToQuarterAndYear(year, stateChargeGroup(StateChargeMeasure::LiabEmple), quarter_, liability.toDouble());
        }
        writeRows(charge.employeeTag, charge.yearTag);
    }
}

} // namespace

// A stop byte from ClearMTDfields is handed back before any figure is added. After that the answer
// is 0 even when a row failed, so the run log is the one place such a failure shows.
std::uint8_t HandCheck2(PayrollRun& payroll)
{
    if (const std::uint8_t stop = ClearMTDfields(payroll))
        return stop;
    HandCheckPeriodTotals totals(payroll);
    totals.taxState();
    totals.locality();
    totals.chargeStates();
    return 0;
}

} // namespace corlane::cormisc::payroll
