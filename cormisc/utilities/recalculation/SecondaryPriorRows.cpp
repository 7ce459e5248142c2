#include "cormisc/utilities/recalculation/SecondaryPriorRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PayrollPassContext.h"
#include "cormisc/utilities/recalculation/PriorRowAccess.h"
#include "cormisc/utilities/recalculation/SecondaryPriorGroups.h"

#include <array>
#include <set>
#include <utility>

namespace corlane::cormisc {

namespace {

using payroll::LocalPriorMeasure;
using payroll::StateChargeMeasure;
using payroll::StatePriorMeasure;
using StatePrior = data::PRPRIORS::Record;
using LocalPrior = data::PRPRIORL::Record;

void addState(StatePrior& row, StatePriorMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::statePriorGroup(measure), quarter, centOf(amount));
}

void addCharge(StatePrior& row, StateChargeMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::stateChargeGroup(measure), quarter, amount.toDouble());
}

void addLocal(LocalPrior& row, LocalPriorMeasure measure, int quarter, const Decimal& amount)
{
    addToComputedFigure(row, payroll::localPriorGroup(measure), quarter, centOf(amount));
}

} // namespace

void SecondaryPriorRows::startCheck(const data::PRTRANS::Record& check, int year, int quarter, int month,
                                    const Decimal& stateAddition)
{
    check_ = check;
    year_ = year;
    quarter_ = quarter;
    month_ = month;
    addition_ = stateAddition;
    haveInHand_ = false;
    localities_.clear();
    if (check.EmployeeID != employee_) {
        employee_ = check.EmployeeID;
        madeStates_.clear();
        madeLocalities_.clear();
        madePriorLocalities_.clear();
    }
    taxes_.clear();
    shares_.clear();
}

bool SecondaryPriorRows::stateRowOf(const std::string& state, const char* insertingTag)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    haveInHand_ = fetchOrInsertRow<data::PRPRIORS>(
        context_.session, context_.transaction, data::PRPRIORS::KeyEmployeeStateYear,
        [&](StatePrior& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
            row.EarningsYear = year;
        },
        insertingTag);
    inHand_ = state;
    return haveInHand_;
}

bool SecondaryPriorRows::useStateRow(const std::string& state, const char* savingTag, const char* insertingTag)
{
    if (state.empty() || (haveInHand_ && state == inHand_))
        return haveInHand_;
    if (haveInHand_)
        saveStateRow(savingTag);
    return stateRowOf(state, insertingTag);
}

void SecondaryPriorRows::saveStateRow(const char* tag)
{
    if (haveInHand_ && context_.session.access<data::PRPRIORS>().tryUpdate() != 0)
        context_.transaction.reportFailure(tag);
}

bool SecondaryPriorRows::localityRowOf(const std::string& locality, const char* insertingTag, bool mayInsert)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    const auto setKey = [&](LocalPrior& row) {
        row.EmployeeID = employee;
        row.LOCALITYID = locality;
        row.EarningsYear = year;
    };
    if (mayInsert)
        return fetchOrInsertRow<data::PRPRIORL>(context_.session, context_.transaction,
                                                data::PRPRIORL::KeyEmployeeLocalityYear, setKey, insertingTag);
    data::Table<data::PRPRIORL>& rows = context_.session.access<data::PRPRIORL>();
    rows.clear();
    setKey(rows.rec());
    return rows.tryFetch(data::PRPRIORL::KeyEmployeeLocalityYear) == 0;
}

// The employee's current-year row of the state is only made (once); none of its figures is written.
void SecondaryPriorRows::currentYearState(const std::string& state)
{
    if (madeStates_.count(state) != 0)
        return;
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    // The PRPRIORS row in hand stays in its own buffer.
    const bool made = fetchOrInsertRow<data::PREMPS>(
        context_.session, context_.transaction, data::PREMPS::KeyEmployeeState,
        [&](data::PREMPS::Record& row) {
            row.EmployeeID = employee;
            row.STATEID = state;
        },
        " Inserting PREmpS 4");
    if (made)
        madeStates_.insert(state);
}

bool SecondaryPriorRows::currentYearLocality(const std::string& locality, const char* insertingTag)
{
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    return fetchOrInsertRow<data::PREMPL>(
        context_.session, context_.transaction, data::PREMPL::KeyEmployeeLocality,
        [&](data::PREMPL::Record& row) {
            row.EmployeeID = employee;
            row.LOCALITYID = locality;
        },
        insertingTag);
}

SecondaryPriorRows::StateTax& SecondaryPriorRows::stateTaxOf(const std::string& state)
{
    for (StateTax& tax : taxes_)
        if (tax.state == state)
            return tax;
    taxes_.push_back({state, Decimal(0), Decimal(0)});
    return taxes_.back();
}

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
        entry->wages += line.StateWages;
        // A check without state wages gives no share: the spread then puts the whole addition
        // on the last state (no division by zero).
        entry->share = check_.StateWages.isZero() ? 0.0 : entry->wages.toDouble() / check_.StateWages.toDouble();
    }
    // The tax state's row, made whether or not the state is blank: a row of no state is
    // removed by the next run. It stays the row in hand while the localities are made.
    holdStateRow(state, " Inserting PRPriorS 3");
    currentYearState(state);
    const std::string locality(line.Locality.clip());
    const std::string locality2(line.Locality2.clip());
    if (!locality.empty())
        makeLocality(locality, " Inserting PRPriorL 5", " Inserting PREmpL 6");
    if (!locality2.empty())
        makeLocality(locality2, " Inserting PRPriorL 7", " Inserting PREmpL 8");
    StateTax& tax = stateTaxOf(state);
    StatePrior& row = context_.session.rec<data::PRPRIORS>();
    if (isPayrollPayLine(line.RecordType)) {
        addState(row, StatePriorMeasure::Gross, quarter_, line.AMOUNT);
        const Decimal withheld = Decimal::fromDouble(line.StateWith);
        tax.quarter = centOf(tax.quarter + withheld);
        tax.year = centOf(tax.year + withheld);
    } else if (line.RecordType == 4) {
        addState(row, StatePriorMeasure::NonTaxable, quarter_, line.AMOUNT);
    }
    if (isPayrollPayLine(line.RecordType)) {
        const auto charge = [&](StateChargeMeasure measure, const Decimal& amount) {
            addCharge(context_.session.rec<data::PRPRIORS>(), measure, quarter_, amount);
        };
        if (useStateRow(std::string(line.WCState.clip()), " Saving PRPriorS 9", " Inserting PRPrior 10"))
            charge(StateChargeMeasure::WCEmple, line.WCEmple);
        if (useStateRow(std::string(line.LBState.clip()), " Saving PRPriorS 11", " Inserting PRPriorS 12"))
            charge(StateChargeMeasure::LiabEmple, line.LBEmple);
        if (useStateRow(std::string(line.UnempState.clip()), " Saving PRPriorS 13", " Inserting PRPriorS 14")) {
            StatePrior& unemployment = context_.session.rec<data::PRPRIORS>();
            addState(unemployment, StatePriorMeasure::UnempEmplrWages, quarter_, line.UnempEmplrWages);
            charge(StateChargeMeasure::SUTAEmple, line.StateUnempWith);
            charge(StateChargeMeasure::WCEmple, line.WCEmple);
            charge(StateChargeMeasure::AddWCEmple, line.AddWCEmple);
            charge(StateChargeMeasure::LiabEmple, line.LBEmple);
            addState(unemployment, StatePriorMeasure::SDI, quarter_, line.SDIWith);
            addToComputedFigure(unemployment, disabilityWagesGroup(), quarter_, centOf(line.SDIWages));
        }
        const auto local = [&](const std::string& code, double withheld) {
            if (code.empty())
                return;
            LocalAddition* entry = nullptr;
            for (LocalAddition& addition : localities_)
                if (addition.locality == code)
                    entry = &addition;
            if (entry == nullptr)
                entry = &localities_.emplace_back(LocalAddition{code, Decimal(0), Decimal(0)});
            entry->gross += centOf(line.AMOUNT);
            entry->tax += centOf(Decimal::fromDouble(withheld));
        };
        local(locality, line.LocWith);
        local(locality2, line.LocWith2);
    }
}

// The row in hand is saved when the next line names another tax state, and after the last line.
bool SecondaryPriorRows::holdStateRow(const std::string& state, const char* insertingTag)
{
    if (haveInHand_ && state == inHand_)
        return true;
    saveStateRow(" Saving PRPriorS 16");
    return stateRowOf(state, insertingTag);
}

// The locality's rows of the employee, prior year and current year, made once per employee.
void SecondaryPriorRows::makeLocality(const std::string& locality, const char* priorTag, const char* currentTag)
{
    if (madePriorLocalities_.insert({locality, year_}).second && !localityRowOf(locality, priorTag, true))
        madePriorLocalities_.erase({locality, year_});
    if (madeLocalities_.count(locality) == 0 && currentYearLocality(locality, currentTag))
        madeLocalities_.insert(locality);
}

// What the check's pay lines add to each locality, added to its row once per check.
void SecondaryPriorRows::addLocalities()
{
    for (const LocalAddition& addition : localities_) {
        if (!localityRowOf(addition.locality, "", false))
            continue;
        LocalPrior& row = context_.session.rec<data::PRPRIORL>();
        addLocal(row, LocalPriorMeasure::Gross, quarter_, addition.gross);
        addLocal(row, LocalPriorMeasure::LocalWith, quarter_, addition.tax);
        if (context_.session.access<data::PRPRIORL>().tryUpdate() != 0)
            context_.transaction.reportFailure(" Saving PRPriorL 15");
    }
    localities_.clear();
}

void SecondaryPriorRows::endLines()
{
    saveStateRow(" Saving PRPriorS 16");
    haveInHand_ = false;
    addLocalities();
    stateTax();
    stateAddition();
    deductions();
}

void SecondaryPriorRows::stateTax()
{
    for (const StateTax& tax : taxes_) {
        if (!stateRowOf(tax.state, " Inserting PRPriorS 3"))
            continue;
        StatePrior& row = context_.session.rec<data::PRPRIORS>();
        const payroll::PriorGroup<StatePrior, Decimal>& group = payroll::statePriorGroup(StatePriorMeasure::StateWith);
        payroll::priorField(row, group, quarter_, payroll::PriorCopy::Value) += tax.quarter;
        payroll::priorField(row, group, payroll::YearToDate, payroll::PriorCopy::Value) += tax.year;
        saveStateRow(" Saving PRPriorS 16.5");
    }
    haveInHand_ = false;
}

// The addition goes to the states by their share of the check's state wages, rounded to the
// cent; the last state takes what is left, so the shares add up to the whole.
void SecondaryPriorRows::stateAddition()
{
    if (addition_.isZero())
        return;
    Decimal remaining = addition_;
    for (std::size_t at = 0; at < shares_.size(); ++at) {
        const bool last = at + 1 == shares_.size();
        const Decimal amount = last ? remaining : centOf(addition_ * Decimal::fromDouble(shares_[at].share));
        remaining -= amount;
        if (!stateRowOf(shares_[at].state, " Inserting PRPriorS 3"))
            continue;
        StatePrior& row = context_.session.rec<data::PRPRIORS>();
        employerShareFigure(row, quarter_, 'A') += amount;
        employerShareFigure(row, quarter_, 'B') += amount;
        employerShareFigure(row, payroll::YearToDate, 'A') += amount;
        employerShareFigure(row, payroll::YearToDate, 'B') += amount;
        saveStateRow(" Saving PRPriorS");
    }
    haveInHand_ = false;
}

void SecondaryPriorRows::deductions()
{
    data::Session& session = context_.session;
    const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
    const auto year = static_cast<std::int16_t>(year_);
    std::vector<data::PRTDED::Record> taken;
    data::Table<data::PRTDED>& rows = session.access<data::PRTDED>();
    rows.clear();
    rows.rec().TransID = static_cast<std::int32_t>(check_.TransID);
    rows.setPrefix(data::PRTDED::KeyTransID, 1);
    while (rows.next() == 0)
        taken.push_back(rows.rec());
    for (const data::PRTDED::Record& deduction : taken) {
        const PayrollDeductionFlags flags = context_.flagsOf(deduction.DedNumber);
        const bool have = fetchOrInsertRow<data::PRPRIORD>(
            session, context_.transaction, data::PRPRIORD::KeyEmployeeDedYear,
            [&](data::PRPRIORD::Record& row) {
                row.EmployeeID = employee;
                row.DEDNUMBER = Decimal(deduction.DedNumber);
                row.EarningsYear = year;
            },
            " Inserting PRPriorD 18");
        if (have) {
            data::PRPRIORD::Record& row = session.rec<data::PRPRIORD>();
            addToComputedFigure(row, payroll::deductionPriorGroup(payroll::DeductionPriorMeasure::Amount), quarter_,
                                deduction.Amount);
            addToComputedFigure(row, payroll::deductionPriorGroup(payroll::DeductionPriorMeasure::Match), quarter_,
                                deduction.Match);
            row.MonthAmount.at(static_cast<std::size_t>(month_ - 1)) += deduction.Amount;
            if (session.access<data::PRPRIORD>().tryUpdate() != 0)
                context_.transaction.reportFailure(" Saving PRPriorD 19");
        }
        if (flags.exemptState) {
            for (const auto* state : {&deduction.State, &deduction.State2, &deduction.State3}) {
                if (state->clip().empty() || !stateRowOf(std::string(state->clip()), " Inserting PRPriorS 20"))
                    continue;
                addState(session.rec<data::PRPRIORS>(), StatePriorMeasure::ExemptDed, quarter_, deduction.Amount);
                saveStateRow(" Saving PRPriorS 21");
            }
            haveInHand_ = false;
        }
        if (flags.exemptLocal) {
            for (const auto* locality : {&deduction.Locality, &deduction.Locality2, &deduction.Locality3,
                                         &deduction.Locality4, &deduction.Locality5, &deduction.Locality6}) {
                if (locality->clip().empty() ||
                    !localityRowOf(std::string(locality->clip()), " Inserting PRPriorLS 22", true))
                    continue;
                addLocal(session.rec<data::PRPRIORL>(), LocalPriorMeasure::ExemptDed, quarter_, deduction.Amount);
                if (session.access<data::PRPRIORL>().tryUpdate() != 0)
                    context_.transaction.reportFailure(" Saving PRPriorL 23");
            }
        }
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
    std::vector<data::PRUNTRAN::Record> employerPaid;
    lines.clear();
    lines.rec().TransID = static_cast<std::int32_t>(check_.TransID);
    lines.setPrefix(data::PRUNTRAN::KeyTransID, 1);
    while (lines.next() == 0) {
        data::PRUNTRAN::Record& line = lines.rec();
        if (line.PaidBy.clip().empty()) {
            fringes.clear();
            fringes.rec().FringeID = line.FringeID;
            if (fringes.tryFetch(data::PRFRINGE::KeyFringeID) == 0) {
                line.PaidBy = fringes.rec().PaidBy.str();
                if (lines.tryUpdate() != 0)
                    context_.transaction.reportFailure(" Saving PRUnTran");
            }
        }
        if (line.PaidBy.clip() == "Employer")
            employerPaid.push_back(line);
    }
    for (const data::PRUNTRAN::Record& line : employerPaid) {
        const bool have = fetchOrInsertRow<data::PRPRIORF>(
            session, context_.transaction, data::PRPRIORF::KeyEmployeeFringeYear,
            [&](data::PRPRIORF::Record& row) {
                row.EmployeeID = employee;
                row.FringeID = line.FringeID;
                row.Year = year;
            },
            " Inserting PRPriorF");
        if (!have)
            continue;
        addToComputedFigure(session.rec<data::PRPRIORF>(), payroll::fringePriorGroup(), quarter_, line.Amount);
        if (session.access<data::PRPRIORF>().tryUpdate() != 0)
            context_.transaction.reportFailure(" Saving PRPriorF");
    }
}

} // namespace corlane::cormisc
