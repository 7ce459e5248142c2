/*
 * Turns the detail lines, deductions and fringes of paid checks into additions on cached yearly
 * rows. Control runs from startEmployee through startCheck, line, endLines and fringes for each
 * check to endEmployee, which writes the caches back. Most line figures go to a row at once, while
 * state tax and state wages are gathered in taxes_ and shares_ and posted by endLines. The check,
 * year and quarter set by startCheck steer every later posting, and held_ with inHand_ passes the
 * current state row from one step of a line to the next.
 */
#include "cormisc/utilities/recalculation/SecondaryPriorRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PayrollPassContext.h"
#include "cormisc/utilities/recalculation/PriorRowAccess.h"
#include "cormisc/utilities/recalculation/SecondaryPriorGroups.h"

namespace corlane::cormisc {

namespace {

using payroll::LocalPriorMeasure;
using payroll::StateChargeMeasure;
using payroll::StatePriorMeasure;

// The amount is rounded to the cent before it is added, so a row sums rounded line amounts: two
// lines of 10.004 add 20.00, not 20.01.
void addState(data::PRPRIORS::Record& row, StatePriorMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::statePriorGroup(measure), quarter, centOf(amount));
}

// Charges are passed on as doubles without rounding to the cent here, unlike addState and
// addLocal, so moving a measure from one helper to another changes its precision.
void addCharge(data::PRPRIORS::Record& row, StateChargeMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::stateChargeGroup(measure), quarter, amount.toDouble());
}

void addLocal(data::PRPRIORL::Record& row, LocalPriorMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::localPriorGroup(measure), quarter, centOf(amount));
}

} // namespace

// The number is put into check_ because the row lookups read the employee from there. The two sets
// hold bare codes without an employee, so if they were not cleared, a state met for the previous
// employee would leave the next one without a PREMPS row.
void SecondaryPriorRows::startEmployee(std::uint32_t employee)
{
    check_.EmployeeID = employee;
    held_ = nullptr;
    madeStates_.clear();
    madeLocalities_.clear();
}

// Resets what belongs to one check but leaves the row caches alone, so several checks of the same
// state and year add up on one row. If taxes_ and shares_ kept their entries, endLines would post
// the previous check's tax again and give its states a part of this check's addition.
void SecondaryPriorRows::startCheck(const data::PRTRANS::Record& check, int year, int quarter, int month,
                                    const Decimal& stateAddition)
{
    check_ = check;
    year_ = year;
    quarter_ = quarter;
    month_ = month;
    addition_ = stateAddition;
    held_ = nullptr;
    inHand_.clear();
    taxes_.clear();
    shares_.clear();
}

// The rows collect their additions in the caches until this point, so it must follow the last
// check of the employee. held_ points to a cached state row and is dropped with them.
void SecondaryPriorRows::endEmployee()
{
    states_.write(context_.session, context_.transaction, " Saving PRPriorS 16");
    localities_.write(context_.session, context_.transaction, " Saving PRPriorL 15");
    deductionRows_.write(context_.session, context_.transaction, " Saving PRPriorD 19");
    fringeRows_.write(context_.session, context_.transaction, " Saving PRPriorF");
    held_ = nullptr;
}

// The cache key is state and year without the employee, so the cache may only serve one employee
// at a time. The result can be null, and callers then skip their posting.
SecondaryPriorRows::StatePrior* SecondaryPriorRows::stateRow(const std::string& state, const char* insertingTag)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    return states_.row(
        context_.session, context_.transaction, data::PRPRIORS::KeyEmployeeStateYear, {state, year_},
        [&](StatePrior& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
            row.EarningsYear = year;
        },
        insertingTag, &context_.removedRows);
}

SecondaryPriorRows::LocalPrior* SecondaryPriorRows::localityRow(const std::string& locality, const char* insertingTag)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    return localities_.row(
        context_.session, context_.transaction, data::PRPRIORL::KeyEmployeeLocalityYear, {locality, year_},
        [&](LocalPrior& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = locality;
            row.EarningsYear = year;
        },
        insertingTag, &context_.removedRows);
}

// The state counts as in hand even when its row came back null, so useStateRow does not look it up
// a second time while the state stays the same.
void SecondaryPriorRows::holdStateRow(const std::string& state, const char* insertingTag)
{
    held_ = stateRow(state, insertingTag);
    inHand_ = state;
}

// A blank state keeps the row of the step before, which need not be the tax state's. With OH in
// hand, a blank WCState stays on OH, an LBState of PA switches to PA, and a blank UnempState then
// posts to PA.
SecondaryPriorRows::StatePrior* SecondaryPriorRows::useStateRow(const std::string& state, const char* insertingTag)
{
    if (!state.empty() && state != inHand_)
        holdStateRow(state, insertingTag);
    return held_;
}

// The employee's current-year row of the state is only made (once); none of its figures is written.
void SecondaryPriorRows::currentYearState(const std::string& state)
{
    if (madeStates_.count(state) != 0)
        return;
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const bool made = fetchOrInsertRow<data::PREMPS>(
        context_.session, context_.transaction, data::PREMPS::KeyEmployeeState,
        [&](data::PREMPS::Record& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
        },
        " Inserting PREmpS 4");
    // Only a success is remembered, so after a failure the next line naming this state tries
    // again.
    if (made)
        madeStates_.insert(state);
}

void SecondaryPriorRows::currentYearLocality(const std::string& locality, const char* insertingTag)
{
    if (madeLocalities_.count(locality) != 0)
        return;
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const bool made = fetchOrInsertRow<data::PREMPL>(
        context_.session, context_.transaction, data::PREMPL::KeyEmployeeLocality,
        [&](data::PREMPL::Record& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = locality;
        },
        insertingTag);
    if (made)
        madeLocalities_.insert(locality);
}

// Finds the check's tax entry for the state or adds one at 0. The reference points into taxes_ and
// holds only until the next call, since adding an entry may move the others.
SecondaryPriorRows::StateTax& SecondaryPriorRows::stateTaxOf(const std::string& state)
{
    for (StateTax& tax : taxes_)
        if (tax.state == state)
            return tax;
    taxes_.push_back({state, Decimal(0), Decimal(0)});
    return taxes_.back();
}

// Rows are made for lines of every type, while pay lines alone go on to tax, charges and local
// figures. The tax state's row has to be taken in hand first, because the charge steps fall back
// on it when their own state is blank.
void SecondaryPriorRows::line(const data::PRDETAIL::Record& line)
{
    const std::string state(line.State.clip());
    if (!addition_.isZero()) {
        StateShare* entry = nullptr;
        for (StateShare& share : shares_)
            if (share.state == state)
                entry = &share;
        if (entry == nullptr)
            entry = &shares_.emplace_back(StateShare{state, Decimal(0), 0.0});
        // Wages are summed per state over the lines and the share is worked out afresh each time,
        // so it is final only after the last line. With check wages of 1000 and lines of 600 and
        // 400 in two states, the shares end at 0.6 and 0.4.
        entry->wages += line.StateWages;
        // A check without state wages gives no share: the spread then puts the whole addition
        // on the last state (no division by zero).
        entry->share = check_.StateWages.isZero() ? 0.0 : entry->wages.toDouble() / check_.StateWages.toDouble();
    }
    // The tax state's row, made whether or not the state is blank: a row of no state is
    // removed by the next run.
    holdStateRow(state, " Inserting PRPriorS 3");
    currentYearState(state);
    const std::string locality(line.Locality.clip());
    const std::string locality2(line.Locality2.clip());
    // Both pointers are used further down, after more cache lookups, so a cached row must keep its
    // address when other rows are added.
    LocalPrior* first = nullptr;
    LocalPrior* second = nullptr;
    if (!locality.empty()) {
        first = localityRow(locality, " Inserting PRPriorL 5");
        currentYearLocality(locality, " Inserting PREmpL 6");
    }
    if (!locality2.empty()) {
        second = localityRow(locality2, " Inserting PRPriorL 7");
        currentYearLocality(locality2, " Inserting PREmpL 8");
    }
    StateTax& tax = stateTaxOf(state);
    if (isPayrollPayLine(line.RecordType)) {
        if (held_ != nullptr)
            addState(*held_, StatePriorMeasure::Gross, quarter_, line.AMOUNT);
        const Decimal withheld = Decimal::fromDouble(line.StateWith);
        // The running tax is brought back to whole cents after each line, which keeps fractions
        // left by the double from building up over the check.
        tax.quarter = centOf(tax.quarter + withheld);
        tax.year = centOf(tax.year + withheld);
    } else if (line.RecordType == 4 && held_ != nullptr) {
        addState(*held_, StatePriorMeasure::NonTaxable, quarter_, line.AMOUNT);
    }
    // A line of type 4 has added its non-taxable amount by now and stops here, as does any other
    // line that is not pay.
    if (!isPayrollPayLine(line.RecordType))
        return;
    if (StatePrior* row = useStateRow(std::string(line.WCState.clip()), " Inserting PRPrior 10"))
        addCharge(*row, StateChargeMeasure::WCEmple, quarter_, line.WCEmple);
    if (StatePrior* row = useStateRow(std::string(line.LBState.clip()), " Inserting PRPriorS 12"))
        addCharge(*row, StateChargeMeasure::LiabEmple, quarter_, line.LBEmple);
    if (StatePrior* row = useStateRow(std::string(line.UnempState.clip()), " Inserting PRPriorS 14")) {
        addState(*row, StatePriorMeasure::UnempEmplrWages, quarter_, line.UnempEmplrWages);
        addCharge(*row, StateChargeMeasure::SUTAEmple, quarter_, line.StateUnempWith);
        addCharge(*row, StateChargeMeasure::WCEmple, quarter_, line.WCEmple);
        addCharge(*row, StateChargeMeasure::AddWCEmple, quarter_, line.AddWCEmple);
        addCharge(*row, StateChargeMeasure::LiabEmple, quarter_, line.LBEmple);
        addState(*row, StatePriorMeasure::SDI, quarter_, line.SDIWith);
        addToComputedFigure(*row, disabilityWagesGroup(), quarter_, centOf(line.SDIWages));
    }
    if (first != nullptr) {
        addLocal(*first, LocalPriorMeasure::Gross, quarter_, line.AMOUNT);
        addLocal(*first, LocalPriorMeasure::LocalWith, quarter_, Decimal::fromDouble(line.LocWith));
    }
    if (second != nullptr) {
        addLocal(*second, LocalPriorMeasure::Gross, quarter_, line.AMOUNT);
        addLocal(*second, LocalPriorMeasure::LocalWith, quarter_, Decimal::fromDouble(line.LocWith2));
    }
}

// Call it once, after the check's last line, because the tax totals and wage shares are complete
// only then. The call through this-> is needed since the parameter hides the method of the same
// name.
void SecondaryPriorRows::endLines(const std::vector<data::PRTDED::Record>& deductions)
{
    held_ = nullptr;
    inHand_.clear();
    stateTax();
    stateAddition();
    this->deductions(deductions);
}

void SecondaryPriorRows::stateTax()
{
    for (const StateTax& tax : taxes_) {
        StatePrior* row = stateRow(tax.state, " Inserting PRPriorS 3");
        if (row == nullptr)
            continue;
        const payroll::PriorGroup<StatePrior, Decimal>& group = payroll::statePriorGroup(StatePriorMeasure::StateWith);
        payroll::priorField(*row, group, quarter_, payroll::PriorCopy::Value) += tax.quarter;
        payroll::priorField(*row, group, payroll::YearToDate, payroll::PriorCopy::Value) += tax.year;
    }
}

// The addition goes to the states by their share of the check's state wages, rounded to the
// cent; the last state takes what is left, so the shares add up to the whole.
void SecondaryPriorRows::stateAddition()
{
    if (addition_.isZero())
        return;
    // Three states with a third each of an addition of 10.00 get 3.33, 3.33 and, as the remainder,
    // 3.34.
    Decimal remaining = addition_;
    for (std::size_t at = 0; at < shares_.size(); ++at) {
        const bool last = at + 1 == shares_.size();
        const Decimal amount = last ? remaining : centOf(addition_ * Decimal::fromDouble(shares_[at].share));
        // The part is taken off before the row is checked, so when a state's row can't be had, its
        // part is dropped and not shifted to the last state.
        remaining -= amount;
        StatePrior* row = stateRow(shares_[at].state, " Inserting PRPriorS 3");
        if (row == nullptr)
            continue;
        // The whole amount goes into both the 'A' and the 'B' figure, for the quarter and again
        // for the year; it is not split between them.
        for (const int which : {quarter_, payroll::YearToDate}) {
            employerShareFigure(*row, which, 'A') += amount;
            employerShareFigure(*row, which, 'B') += amount;
        }
    }
}

void SecondaryPriorRows::deductions(const std::vector<data::PRTDED::Record>& taken)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    for (const data::PRTDED::Record& deduction : taken) {
        const PayrollDeductionFlags flags = context_.flagsOf(deduction.DedNumber);
        data::PRPRIORD::Record* row = deductionRows_.row(
            context_.session, context_.transaction, data::PRPRIORD::KeyEmployeeDedYear, {deduction.DedNumber, year_},
            [&](data::PRPRIORD::Record& fresh) {
                fresh.EmployeeID = employee;
                fresh.DEDNUMBER = Decimal(deduction.DedNumber);
                fresh.EarningsYear = year;
            },
            " Inserting PRPriorD 18", &context_.removedRows);
        // A missing deduction row skips only these figures; the exemptions below are still posted
        // to their state and locality rows.
        if (row != nullptr) {
            addToComputedFigure(*row, payroll::deductionPriorGroup(payroll::DeductionPriorMeasure::Amount), quarter_,
                                deduction.Amount);
            addToComputedFigure(*row, payroll::deductionPriorGroup(payroll::DeductionPriorMeasure::Match), quarter_,
                                deduction.Match);
            // month_ counts from 1 and the slots from 0, so March (3) adds to slot 2.
            row->MonthAmount.at(static_cast<std::size_t>(month_ - 1)) += deduction.Amount;
        }
        // Each state named on the deduction gets the full amount as exempt, not a part of it:
        // 50.00 with two states named adds 50.00 to both. Localities below work the same way.
        if (flags.exemptState)
            for (const auto* state : {&deduction.State, &deduction.State2, &deduction.State3})
                if (!state->clip().empty())
                    if (StatePrior* exempt = stateRow(std::string(state->clip()), " Inserting PRPriorS 20"))
                        addState(*exempt, StatePriorMeasure::ExemptDed, quarter_, deduction.Amount);
        if (flags.exemptLocal)
            for (const auto* locality : {&deduction.Locality, &deduction.Locality2, &deduction.Locality3,
                                         &deduction.Locality4, &deduction.Locality5, &deduction.Locality6})
                if (!locality->clip().empty())
                    if (LocalPrior* exempt = localityRow(std::string(locality->clip()), " Inserting PRPriorLS 22"))
                        addLocal(*exempt, LocalPriorMeasure::ExemptDed, quarter_, deduction.Amount);
    }
}

// A fringe line that names no payer takes its fringe's; the employer's fringes count.
void SecondaryPriorRows::fringes()
{
    data::Session& session = context_.session;
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    data::Table<data::PRUNTRAN>& lines = session.access<data::PRUNTRAN>();
    data::Table<data::PRFRINGE>& fringes = session.access<data::PRFRINGE>();
    // Matching lines are copied out because the table's record is filled anew by each next().
    std::vector<data::PRUNTRAN::Record> employerPaid;
    lines.clear();
    lines.rec().TransID = static_cast<std::int32_t>(check_.TransID);
    lines.setPrefix(data::PRUNTRAN::KeyTransID, 1);
    while (lines.next() == 0) {
        data::PRUNTRAN::Record& line = lines.rec();
        // The payer is filled in before the test for "Employer", so a line completed here counts
        // in the same pass. When the fringe can't be found, the payer stays blank and the line is
        // left out.
        if (line.PaidBy.clip().empty()) {
            fringes.clear();
            fringes.rec().FringeID = line.FringeID;
            if (fringes.tryFetch(data::PRFRINGE::KeyFringeID) == 0) {
                line.PaidBy = fringes.rec().PaidBy.str();
                // A failed save is reported but does not end the loop, and the line still counts
                // with the payer it has in memory.
                if (lines.tryUpdate() != 0)
                    context_.transaction.reportFailure(" Saving PRUnTran");
            }
        }
        if (line.PaidBy.clip() == "Employer")
            employerPaid.push_back(line);
    }
    for (const data::PRUNTRAN::Record& line : employerPaid) {
        data::PRPRIORF::Record* row = fringeRows_.row(
            session, context_.transaction, data::PRPRIORF::KeyEmployeeFringeYear, {line.FringeID, year_},
            [&](data::PRPRIORF::Record& fresh) {
                fresh.EmployeeID = employee;
                fresh.FringeID = line.FringeID;
                fresh.Year = year;
            },
            " Inserting PRPriorF", &context_.removedRows);
        if (row != nullptr)
            addToComputedFigure(*row, payroll::fringePriorGroup(), quarter_, line.Amount);
    }
}

} // namespace corlane::cormisc
