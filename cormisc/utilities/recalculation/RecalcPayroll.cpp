/*
 * Rebuilds payroll year figures from paid checks inside one transaction. run() opens the tables,
 * gathers the employee ids and hands each to PayrollPass::employee, which clears the old rows,
 * walks the employee's checks and then fills the empty user figures. For each check, check()
 * settles the period, quarter and federal wages, adds the amounts to the PRPRIOR row and feeds the
 * check and its lines to SecondaryPriorRows and TimeOffTaken. The methods hand rows to each other
 * in the session's record buffers, so the order of calls matters.
 */
#include "cormisc/utilities/recalculation/RecalcPayroll.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PayrollDetailRepairs.h"
#include "cormisc/utilities/recalculation/PayrollPassContext.h"
#include "cormisc/utilities/recalculation/PriorPairs.h"
#include "cormisc/utilities/recalculation/PriorRowAccess.h"
#include "cormisc/utilities/recalculation/SecondaryPriorReset.h"
#include "cormisc/utilities/recalculation/SecondaryPriorRows.h"
#include "cormisc/utilities/recalculation/TimeOffTaken.h"
#include "cormisc/utilities/recalculation/UTRepairFiles.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <map>
#include <vector>

namespace corlane::cormisc {

namespace {

using payroll::PriorMeasure;
using Prior = data::PRPRIOR::Record;

// The fields stand in pairs, computed figure then user copy, for quarters 1 to 4 and then the
// year. addCheckFigures adds AddMedicareWH through this group, so a pair out of order would put
// the amount into another quarter or into the user's copy.
const payroll::PriorGroup<Prior, Decimal>& additionalMedicareFigures()
{
    static const payroll::PriorGroup<Prior, Decimal> group{
        {&Prior::Q1AMOUNTK, &Prior::Q1AMOUNTKUSER, &Prior::Q2AMOUNTK, &Prior::Q2AMOUNTKUSER, &Prior::Q3AMOUNTK,
         &Prior::Q3AMOUNTKUSER, &Prior::Q4AMOUNTK, &Prior::Q4AMOUNTKUSER, &Prior::YTDAMOUNTK, &Prior::YTDAMOUNTKUSER}};
    return group;
}

void addToComputed(Prior& prior, const payroll::PriorGroup<Prior, Decimal>& group, int quarter, const Decimal& amount)
{
    addToComputedFigure(prior, group, quarter, amount);
}

// One pass serves the whole run. The deduction flags and the company's latest period end are read
// once in the constructor, while employee_ and latestPeriodEnd_ belong to the employee in hand and
// are set afresh by employee().
class PayrollPass {
public:
    explicit PayrollPass(PayrollPassContext& context)
        : context_(context), session_(context.session), options_(context.options),
          transaction_(context.transaction), timeOff_(context.session, context.currentYear, context.currentMonth),
          secondary_(context)
    {
        readDeductions();
        readLatestPeriodEnd();
    }

    // Utah state rows without a tax table get the federal table of the employee's filing status
    // ("Married", else "Single"); without such a federal table the row keeps its 0.
    void utahTaxTables()
    {
        // 0 stands for no table found, and a state row is saved below only when the chosen id is
        // not 0. Where two federal tables share a name, the one read last wins.
        std::uint16_t single = 0;
        std::uint16_t married = 0;
        data::Table<data::PRTAXTBL>& tables = session_.access<data::PRTAXTBL>();
        tables.clear();
        tables.rec().StateID = "US";
        tables.setPrefix(data::PRTAXTBL::KeyStateID, 1);
        while (tables.next() == 0) {
            if (tables.rec().Name.clip() == "Single")
                single = tables.rec().TableID;
            else if (tables.rec().Name.clip() == "Married")
                married = tables.rec().TableID;
        }
        data::Table<data::PREMPS>& states = session_.access<data::PREMPS>();
        data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
        states.clear();
        states.rec().STATEID = "UT";
        states.setPrefix(data::PREMPS::KeyStateID, 1);
        while (states.next() == 0) {
            // A state row that already names a table keeps it, so rows filled by an earlier run
            // are passed over.
            if (states.rec().TableID != 0)
                continue;
            employees.rec().EmployeeID = static_cast<std::uint32_t>(states.rec().EmployeeID);
            // With Single as table 12 and Married as 13, an employee filed as Married gets 13 and
            // any other status gets 12. An employee row that cannot be fetched also gets 12; the
            // fetch comes first in the test so that FilingStatus is not read from another record.
            const bool isMarried = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0 &&
                                   employees.rec().FilingStatus.clip() == "Married";
            states.rec().TableID = static_cast<std::int16_t>(isMarried ? married : single);
            if (states.rec().TableID != 0 && states.tryUpdate() != 0)
                transaction_.reportFailure(" Saving PREmpS");
        }
    }

    // Old rows are reset before the first check is added, and user figures are filled only after
    // the last one. Filling earlier would copy a partial total into a user figure, which would
    // then no longer be 0 and would stay partial.
    void employee(std::uint32_t employee)
    {
        const auto id = static_cast<std::int32_t>(employee);
        resetPriors(id);
        if (options_.fixStateWithholding)
            spreadStateWithholding2023(context_, id);
        resetSecondaryPriors(context_, id);
        data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
        employees.rec().EmployeeID = employee;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            return;
        // Time off is gathered in this copy rather than in the table's buffer, so a later fetch of
        // PREMP cannot disturb it. saveEmployee writes it back once.
        employee_ = employees.rec();
        TimeOffTaken::clearEmployee(employee_);
        latestPeriodEnd_ = 0;
        secondary_.startEmployee(employee);
        data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
        checks.clear();
        checks.rec().EmployeeID = employee;
        checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
        // check() gets the table's own buffer, so the period, federal wages and commission it
        // corrects are saved through the same record.
        while (checks.next() == 0)
            check(checks.rec());
        secondary_.endEmployee();
        // latestPeriodEnd_ covers just the checks that were added. If the company's latest check
        // ends on 14 June and this employee's on 31 May, the period and month time off is cleared.
        // An employee with no counted check still has 0 here and falls under the same test.
        if (latestPeriodEnd_ < fileLatestPeriodEnd_)
            TimeOffTaken::clearPeriodAndMonth(employee_);
        saveEmployee();
        fillUserFigures(id);
        fillSecondaryUserFigures(context_, id);
    }

private:
    // The period end of the company's latest check: an employee whose own checks end earlier
    // was not in the latest payroll.
    void readLatestPeriodEnd()
    {
        // The check with the highest TransID counts as the latest, not the one with the highest
        // date. Without checks the date stays 0, and the comparison in employee() then clears
        // nothing.
        data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
        checks.clear();
        if (checks.last(data::PRTRANS::KeyTransID) == 0)
            fileLatestPeriodEnd_ = checks.rec().PERIODENDDATE;
    }

    // Fetches the row again before overwriting the buffer, so that the update goes to this
    // employee whatever PREMP row was current. A row that cannot be fetched is passed over without
    // a report.
    void saveEmployee()
    {
        data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
        employees.rec().EmployeeID = employee_.EmployeeID;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            return;
        employees.rec() = employee_;
        if (employees.tryUpdate() != 0)
            transaction_.reportFailure(" Saving PREmp");
    }

    bool yearInRange(int year) const { return context_.yearInRange(year); }

    // Loads the flags once, so that federalWages need not read PRDED for each deduction. A
    // DedNumber found twice keeps the flags of the row read last.
    void readDeductions()
    {
        data::Table<data::PRDED>& deductions = session_.access<data::PRDED>();
        deductions.setStored();
        while (deductions.next() == 0) {
            const data::PRDED::Record& row = deductions.rec();
            // The flags are given by position, so their order must match the fields of
            // PayrollDeductionFlags.
            context_.deductions[row.DedNumber] = {row.EmployerOnly != 0, row.FedExempt != 0, row.StateExempt != 0,
                                                  row.LocalExempt != 0};
        }
    }

    // The employee's rows of the years in range: a row with an override stays with its computed
    // figures at 0 and its single figures cleared; every other row goes. Overwriting the user's
    // figures removes them all.
    void resetPriors(std::int32_t id)
    {
        data::Table<data::PRPRIOR>& priors = session_.access<data::PRPRIOR>();
        priors.clear();
        priors.rec().EmployeeID = id;
        priors.setPrefix(data::PRPRIOR::KeyEmployeeID, 1);
        while (priors.next() == 0) {
            Prior& prior = priors.rec();
            // check() applies the same year test, so no check is added to a row that was not reset
            // first.
            if (!yearInRange(prior.EarningsYear))
                continue;
            // resetPriorPairs changes the row as well as testing it. When user figures are
            // overwritten it is not called at all, and the row is removed.
            const bool keep = !options_.overwriteUserFigures && resetPriorPairs(priors.def(), &prior);
            if (keep) {
                // addCheckFigures adds to these with +=. A total left at 5,000 would end at 10,000
                // once the same checks were added again.
                prior.SSEmployerYTD = Decimal(0);
                prior.FUTAYTD = Decimal(0);
                prior.YTDTIPSTOTAL = Decimal(0);
                if (priors.tryUpdate() != 0)
                    transaction_.reportFailure(" Saving PRPrior");
            } else {
                // Noted while the buffer still holds the key and the id; priorRow gives the id
                // back if the year gets a check again.
                context_.removedRows.note<data::PRPRIOR>(prior);
                if (priors.tryRemove() != 0)
                    transaction_.reportFailure(" Deleting PRPrior");
            }
        }
    }

    // A paid check without its paid period gets the period of its check date (the highest one
    // when periods overlap).
    void repairPaidPeriod(data::Table<data::PRTRANS>& checks)
    {
        data::PRTRANS::Record& check = checks.rec();
        // Only a Paid value of 1 is repaired, while check() lets any value but 0 through. A period
        // already set is not replaced.
        if (check.Paid != 1 || check.FPPaid != 0)
            return;
        data::Table<data::GLFISCAL>& periods = session_.access<data::GLFISCAL>();
        periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
        while (periods.next() == 0) {
            const data::GLFISCAL::Record& period = periods.rec();
            // Both end dates belong to the period: in one from 1 to 31 March, a check of 31 March
            // matches.
            if (period.StartDate > check.CHECKDATE || check.CHECKDATE > period.EndDate)
                continue;
            if (period.FiscalPeriod != 0) {
                check.FPPaid = period.FiscalPeriod;
                check.FPPAIDLABEL = period.Label.clip();
                if (checks.tryUpdate() != 0)
                    transaction_.reportFailure(" Saving PRTrans");
            }
            // The first period that holds the date ends the search, even when its number is 0 and
            // nothing was saved.
            return;
        }
    }

    // By fiscal period, the period's start date decides, not the check's. A check of 2 July in a
    // period starting 15 June counts in quarter 2, (6 - 1) / 3 + 1, but by check date in quarter
    // 3, (7 + 2) / 3. A period that cannot be fetched falls back to the check date.
    CheckQuarter quarterOf(const data::PRTRANS::Record& check)
    {
        if (options_.byFiscalPeriod) {
            data::Table<data::GLFISCAL>& periods = session_.access<data::GLFISCAL>();
            periods.rec().FiscalPeriod = check.FPPaid;
            if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0) {
                const Date start = periods.rec().StartDate;
                return {(monthOf(start) - 1) / 3 + 1, yearOf(start), monthOf(start)};
            }
        }
        // A month of 0 gives quarter 0, since 2 / 3 is 0 in whole numbers, and check() turns that
        // quarter away.
        return {(monthOf(check.CHECKDATE) + 2) / 3, yearOf(check.CHECKDATE), monthOf(check.CHECKDATE)};
    }

    // Gross pay raised by the employer's amounts of deductions that are not exempt from federal
    // tax, and lowered by the employee's amounts of those that are. Answers the check's state
    // addition: the employer's amounts of deductions that are not exempt from state tax.
    Decimal federalWages(data::Table<data::PRTRANS>& checks, std::vector<data::PRTDED::Record>& taken)
    {
        data::PRTRANS::Record& check = checks.rec();
        const Decimal before = check.FEDWAGES;
        // With gross pay of 1,000, an employer match of 50 that is not exempt and an employee
        // amount of 100 that is exempt, the wages become 950. Starting from gross pay and not from
        // the old FEDWAGES keeps a second run from applying the deductions twice.
        Decimal wages = check.GROSSPAY;
        Decimal stateAddition(0);
        data::Table<data::PRTDED>& deductions = session_.access<data::PRTDED>();
        deductions.clear();
        deductions.rec().TransID = static_cast<std::int32_t>(check.TransID);
        deductions.setPrefix(data::PRTDED::KeyTransID, 1);
        while (deductions.next() == 0) {
            // Kept for the caller, which passes the deductions on to secondary_.endLines.
            taken.push_back(deductions.rec());
            const PayrollDeductionFlags flags = context_.flagsOf(deductions.rec().DedNumber);
            if (flags.employerPaid && !flags.exemptFederal)
                wages += deductions.rec().Match;
            if (flags.employerPaid && !flags.exemptState)
                stateAddition += deductions.rec().Match;
            if (!flags.employerPaid && flags.exemptFederal)
                wages -= deductions.rec().Amount;
        }
        // Saved only on a change, which spares an update for checks whose wages already agree.
        if (wages != before) {
            check.FEDWAGES = wages;
            if (checks.tryUpdate() != 0)
                transaction_.reportFailure(" Saving PRTrans");
        }
        return stateAddition;
    }

    // The employee's row of the year, added when there is none; false when it cannot be.
    bool priorRow(std::int32_t employee, int year)
    {
        data::Table<data::PRPRIOR>& priors = session_.access<data::PRPRIOR>();
        priors.rec().EmployeeID = employee;
        priors.rec().EarningsYear = static_cast<std::int16_t>(year);
        if (priors.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0)
            return true;
        priors.clear();
        const bool numbered = priors.tryPrimeAutoInc() == 0;
        priors.rec().EmployeeID = employee;
        priors.rec().EarningsYear = static_cast<std::int16_t>(year);
        // Comes after the key fields, by which reuse looks up the old row, and after the
        // numbering, whose id it replaces. When no such row was removed, the new number stays.
        context_.removedRows.reuse<data::PRPRIOR>(priors.rec());
        if (numbered && priors.tryInsert() == 0)
            return true;
        transaction_.reportFailure(" Inserting PRPrior 2");
        return false;
    }

    // Adds one check to its year. The period is repaired before quarterOf may look it up, and the
    // federal wages are set before the check reaches the secondary rows. The year row is fetched
    // just before the adding, because it then has to stay in the buffer until its update.
    void check(data::PRTRANS::Record& check)
    {
        if (check.Paid == 0)
            return;
        data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
        repairPaidPeriod(checks);
        const CheckQuarter when = quarterOf(check);
        // A check without a date (one chosen for a check run and never paid out) lies in no
        // quarter: it adds to no year row rather than to a figure outside the row.
        if (when.quarter < 1 || when.quarter > 4 || !yearInRange(when.year))
            return;
        std::vector<data::PRTDED::Record> taken;
        const Decimal stateAddition = federalWages(checks, taken);
        // Kept as a list because the lines are gone through several times: for the premium, for
        // the figures and for the commission.
        std::vector<data::PRDETAIL::Record> lines;
        data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
        details.clear();
        details.rec().TransID = check.TransID;
        details.setPrefix(data::PRDETAIL::KeyTransID, 1);
        while (details.next() == 0)
            lines.push_back(details.rec());
        // Without a year row the check adds to no figures, the secondary ones included. On success
        // the row waits in the buffer of PRPRIOR.
        if (!priorRow(static_cast<std::int32_t>(check.EmployeeID), when.year))
            return;
        // Refers to the record priorRow left in the buffer. Nothing before the update below may
        // fetch another PRPRIOR row, or the amounts would land in the wrong one.
        Prior& prior = session_.rec<data::PRPRIOR>();
        addCheckFigures(prior, check, when.quarter, halfTimePremium(check, lines));
        if (check.PERIODENDDATE > latestPeriodEnd_)
            latestPeriodEnd_ = check.PERIODENDDATE;
        // secondary_ is driven in a fixed order for each check: startCheck, line for each detail
        // line, endLines with the deductions, then fringes.
        secondary_.startCheck(check, when.year, when.quarter, when.month, stateAddition);
        for (const data::PRDETAIL::Record& line : lines) {
            secondary_.line(line);
            timeOff_.line(line, prior, employee_);
            addLineFigures(prior, line, when.quarter);
        }
        // The amounts of the check and of its lines have gathered in the buffer, and this one
        // update writes them all.
        if (session_.access<data::PRPRIOR>().tryUpdate() != 0)
            transaction_.reportFailure(" Saving PRPrior 17");
        secondary_.endLines(taken);
        markedDetailAmount(checks, lines);
        secondary_.fringes();
    }

    // A check without its commission paid takes the amount of its first line marked as the
    // commission line.
    void markedDetailAmount(data::Table<data::PRTRANS>& checks, const std::vector<data::PRDETAIL::Record>& lines)
    {
        data::PRTRANS::Record& check = checks.rec();
        if (!check.CommissionPaid.isZero())
            return;
        // The first marked line settles it: with lines of 200 unmarked, 75 marked and 40 marked,
        // the check gets 75.
        for (const data::PRDETAIL::Record& line : lines) {
            if (line.Commission == 0)
                continue;
            check.CommissionPaid = line.AMOUNT;
            if (checks.tryUpdate() != 0)
                transaction_.reportFailure(" Saving PRTrans24");
            return;
        }
    }

    // Half the regular rate for each overtime and premium hour. A line with 3 overtime hours and 1
    // premium hour at 15.50 adds 4 * 15.50 * 0.5 = 31.00. The running sum is rounded to cents
    // after each line, so it can differ slightly from a sum rounded once at the end.
    static Decimal halfTimePremium(const data::PRTRANS::Record& check, const std::vector<data::PRDETAIL::Record>& lines)
    {
        Decimal premium(0);
        // The check's own hours decide first: when both are 0, the lines are not looked at.
        if (check.OVTHOURS.isZero() && check.PREMIUMHOURS.isZero())
            return premium;
        for (const data::PRDETAIL::Record& line : lines)
            premium = (premium + (line.OVTHOURS + line.PREMIUMHOURS) * Decimal::fromDouble(line.REGRATE) *
                                     Decimal::fromScaled(5, 1))
                          .round(Decimal::fromScaled(1, 2));
        return premium;
    }

    // Adds to the computed figures and leaves the user copies to fillUserFigures. Tips are
    // TipsOtherPay plus REPORTEDTIPS, and the sum goes both into the Tips group and into
    // YTDTIPSTOTAL.
    static void addCheckFigures(Prior& prior, const data::PRTRANS::Record& check, int quarter, const Decimal& premium)
    {
        const auto add = [&](PriorMeasure measure, const Decimal& amount) {
            addToComputed(prior, payroll::priorGroup(measure), quarter, amount);
        };
        add(PriorMeasure::Federal, check.FEDERAL);
        add(PriorMeasure::SocialSecurity, check.SSWITHHELD);
        add(PriorMeasure::Medicare, check.MCWITHHELD);
        add(PriorMeasure::TierII, check.T2WITHHELD);
        add(PriorMeasure::Tips, check.TipsOtherPay + check.REPORTEDTIPS);
        add(PriorMeasure::SSWages, check.SSWages);
        add(PriorMeasure::MCWages, check.MedicareWages);
        add(PriorMeasure::TierIIEmployer, check.EmployerT2);
        add(PriorMeasure::PremiumHalfTime, premium);
        addToComputed(prior, additionalMedicareFigures(), quarter, check.AddMedicareWH);
        prior.SSEmployerYTD += check.SSEmployer;
        prior.FUTAYTD += check.FUTA;
        prior.YTDTIPSTOTAL += check.TipsOtherPay + check.REPORTEDTIPS;
        prior.SSExempt += check.GROSSPAY - check.SSWages;
        prior.MCExempt += check.GROSSPAY - check.MedicareWages;
    }

    // A pay line adds its hours and its amount as gross; a line of type 4 adds its amount as other
    // pay only. Any other type adds nothing here.
    static void addLineFigures(Prior& prior, const data::PRDETAIL::Record& line, int quarter)
    {
        const auto add = [&](PriorMeasure measure, const Decimal& amount) {
            addToComputed(prior, payroll::priorGroup(measure), quarter, amount);
        };
        if (isPayrollPayLine(line.RecordType)) {
            add(PriorMeasure::RegularHours, line.REGHOURS);
            add(PriorMeasure::OvertimeHours, line.OVTHOURS);
            add(PriorMeasure::PremiumHours, line.PREMIUMHOURS);
            add(PriorMeasure::FederalGross, line.AMOUNT);
        } else if (line.RecordType == 4) {
            add(PriorMeasure::OtherPay, line.AMOUNT);
        }
    }

    // Every row of the employee, whatever the years chosen: a user figure left at 0 takes its
    // computed figure.
    void fillUserFigures(std::int32_t id)
    {
        data::Table<data::PRPRIOR>& priors = session_.access<data::PRPRIOR>();
        priors.clear();
        priors.rec().EmployeeID = id;
        priors.setPrefix(data::PRPRIOR::KeyEmployeeID, 1);
        while (priors.next() == 0) {
            // A user figure of 0 beside a computed 1,250 becomes 1,250, while a user figure of
            // 1,300 stays.
            fillEmptyUserFigures(priors.def(), &priors.rec());
            if (priors.tryUpdate() != 0)
                transaction_.reportFailure(" Saving PRPrior");
        }
    }

    // The context is held by reference and must outlive the pass; run() declares it first for that
    // reason.
    PayrollPassContext& context_;
    data::Session& session_;
    const RecalcPayrollOptions& options_;
    UtilityTransaction& transaction_;
    TimeOffTaken timeOff_;
    SecondaryPriorRows secondary_;
    data::PREMP::Record employee_{};
    Date latestPeriodEnd_ = 0;
    Date fileLatestPeriodEnd_ = 0;
};

// run() opens these tables and also names them to the transaction. The tables it adds to the
// opened list itself are not named to begin(), so a table the pass comes to write belongs in this
// list.
std::vector<const data::TableDef*> payrollTables()
{
    return {&data::PREMP::def(),    &data::PREMPS::def(),   &data::PREMPL::def(),   &data::PREMPD::def(),
            &data::PRPRIOR::def(),  &data::PRPRIORS::def(), &data::PRPRIORL::def(), &data::PRPRIORD::def(),
            &data::PRPRIORF::def(), &data::PRTRANS::def(),  &data::PRTAXTBL::def(), &data::PRUNTRAN::def(),
            &data::PRDETAIL::def()};
}

} // namespace

RecalcPayrollEnd RecalcPayrollRun::run()
{
    // Runs ahead of the option check and of begin(), so its repairs are not part of the
    // transaction below.
    UTRepairFilesRun(session_).run();
    if (options_.selectedYears && options_.yearFrom > options_.yearTo)
        return RecalcPayrollEnd::YearRange;
    std::vector<const data::TableDef*> opened = payrollTables();
    for (const data::TableDef* table : {&data::PRDED::def(), &data::PRTDED::def(), &data::GLFISCAL::def(),
                                        &data::PRFRINGE::def(), &data::SYSTEMS::def()})
        opened.push_back(table);
    if (!openUtilityTables(session_, opened))
        return RecalcPayrollEnd::NotChanged;
    // Has to finish before the pass starts, since the pass adds up the detail amounts that are
    // recalculated here.
    if (options_.recalculateDetail && !recalculateDetailAmounts(session_, options_))
        return RecalcPayrollEnd::NotChanged;
    UtilityTransaction transaction(session_, "Recalculate Year to Date Figures");
    if (!transaction.begin(payrollTables()))
        return RecalcPayrollEnd::NotChanged;
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    progress_.start(employees.records());
    const Date today = session_.context().today();
    PayrollPassContext context{session_, options_, transaction, yearOf(today), monthOf(today), {}};
    // The constructor already reads PRDED and PRTRANS, so the tables must be open by now.
    PayrollPass pass(context);
    pass.utahTaxTables();
    employees.clear();
    if (options_.selectedEmployees) {
        employees.rec().EmployeeID = options_.employeeFrom;
        employees.set(data::PREMP::KeyEmployeeID);
    } else {
        employees.setFirst(data::PREMP::KeyEmployeeID);
    }
    // The ids are gathered before any employee is worked on, because the pass fetches and updates
    // PREMP itself and would disturb a walk still under way.
    std::vector<std::uint32_t> ids;
    while (employees.next() == 0) {
        // The walk starts at employeeFrom and follows the id key, so the first id above employeeTo
        // ends it.
        if (options_.selectedEmployees && employees.rec().EmployeeID > options_.employeeTo)
            break;
        ids.push_back(employees.rec().EmployeeID);
    }
    for (const std::uint32_t id : ids) {
        progress_.step();
        pass.employee(id);
    }
    return transaction.commit() ? RecalcPayrollEnd::Done : RecalcPayrollEnd::NotChanged;
}

} // namespace corlane::cormisc
