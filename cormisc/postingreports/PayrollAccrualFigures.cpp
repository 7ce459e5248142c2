/*
 * Adds up a payroll journal's employer accruals in one walk over its checks. Each check adds its
 * own tax amounts, then its detail lines feed the state rows, the cost split and the workers' comp
 * and liability rate lines, and its deductions feed the match lines. State rows, rate lines and
 * match lines are opened when first needed and found again by linear search. Sorting and state
 * naming wait until the walk is over. The sums over states are worked out from the state rows at
 * each call rather than stored.
 */
#include "cormisc/postingreports/PayrollAccrualFigures.h"

#include "cormisc/postingreports/PayrollJournalRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PRSTATE.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t PerHourRateType = 3;

// The part of a state's record used here. The two types decide whether a rate line gathers gross;
// a state without a record counts as type 0, which does.
struct StateRow {
    std::string name;
    std::uint8_t workersCompType = 0;
    std::uint8_t liabilityType = 0;
};

class PayrollAccrualGathering {
public:
    explicit PayrollAccrualGathering(PayrollJournalRows& rows) : rows_(rows) {}

    // Works once per object: the figures are moved out at the end, so a second call would start
    // from moved-from totals.
    PayrollAccrualFigures gather()
    {
        for (const data::PRTRANS::Record& check : rows_.checks())
            addCheck(check);
        std::sort(figures_.states.begin(), figures_.states.end(),
                  [](const PayrollStateAccrual& a, const PayrollStateAccrual& b) { return a.state < b.state; });
        // Names are looked up after the walk, once per state row; a state with no record or a
        // blank name is shown by its code.
        for (PayrollStateAccrual& state : figures_.states) {
            const std::optional<StateRow> row = stateRow(state.state);
            state.name = row && !row->name.empty() ? row->name : state.state;
        }
        sortRateLines(figures_.workersComp);
        sortRateLines(figures_.liability);
        return std::move(figures_);
    }

private:
    void addCheck(const data::PRTRANS::Record& check)
    {
        ++figures_.checks;
        figures_.socialSecurity += check.SSEmployer;
        figures_.tier2 += check.EmployerT2;
        figures_.medicare += check.MCEmployer;
        figures_.federalUnemployment += check.FUTA;
        // Detail lines of record type 4 enter no figure, yet their check is still counted and its
        // own taxes and deductions still add up.
        for (const PayrollDetailLine& detail : rows_.details(check.TransID))
            if (detail.RecordType != 4)
                addDetail(detail);
        for (const data::PRTDED::Record& row : rows_.deductions(check.TransID))
            addMatch(row);
    }

    void addDetail(const PayrollDetailLine& detail)
    {
        const std::string wcState = detail.WCState.str();
        // Either amount opens the state's row, but just the accrual is added: a line with 0
        // accrued and 5.00 in StateUnempWith leaves a row showing 0 unemployment.
        if (!Decimal(detail.STATEUNEMPACCR).isZero() || !Decimal(detail.StateUnempWith).isZero())
            stateAccrual(detail.UnempState.str()).unemployment += detail.STATEUNEMPACCR;
        if (!Decimal(detail.WorkComp).isZero() || !Decimal(detail.WCEmple).isZero() ||
            !Decimal(detail.AddWCEmplr).isZero() || !Decimal(detail.AddWCEmple).isZero()) {
            // This reference points into the states vector, so it must not be used after another
            // stateAccrual call, which may add a row and move the others.
            PayrollStateAccrual& state = stateAccrual(wcState);
            state.workersComp += detail.WorkComp;
            state.additionalWorkersComp += detail.AddWCEmplr;
        }
        if (!Decimal(detail.LBEMPLR).isZero() || !Decimal(detail.LBEmple).isZero())
            stateAccrual(detail.LBState.str()).liability += detail.LBEMPLR;
        figures_.unionAccruals += detail.FRTOTAL;
        addCostAccruals(detail);
        // The state rows above do not depend on these codes. An amount on a line without a code is
        // in its state's total but on no rate line, so the two can differ.
        if (!detail.WCID.empty())
            addWorkersComp(detail, wcState);
        if (!detail.LBID.empty())
            addLiability(detail);
    }

    // Puts the accruals of one detail line into a single cost total; a DetailType other than "Job"
    // or "Equipment", blank included, goes to overhead. These totals split amounts also counted
    // elsewhere, so they are no addition to them.
    void addCostAccruals(const PayrollDetailLine& detail)
    {
        const Decimal accruals = Decimal::fromDouble(detail.SocialSecurity) + Decimal::fromDouble(detail.EmployerMedicare) +
                                 Decimal(detail.FEDUNEMPACCR) + Decimal(detail.STATEUNEMPACCR) +
                                 Decimal(detail.WorkComp) + Decimal(detail.LBEMPLR) + Decimal(detail.AddWCEmplr) +
                                 Decimal(detail.FRTOTAL) + Decimal(detail.TierII);
        Decimal& total = detail.DetailType == "Job"         ? figures_.jobCosts
                         : detail.DetailType == "Equipment" ? figures_.equipmentCosts
                                                            : figures_.overhead;
        // Rounding follows each line, so small fractions are not carried along: two lines of 0.004
        // leave 0.00.
        total = (total + accruals).roundedTo(2);
    }

    static Decimal hoursOf(const PayrollDetailLine& detail)
    {
        return Decimal(detail.REGHOURS) + Decimal(detail.OVTHOURS) + Decimal(detail.PREMIUMHOURS);
    }

    // One line per state and code. The rates shown are those of the first detail line met; a later
    // one with other rates adds its hours and amounts to the same line.
    void addWorkersComp(const PayrollDetailLine& detail, const std::string& wcState)
    {
        const std::optional<StateRow> row = stateRow(wcState);
        const std::uint8_t rateType = row ? row->workersCompType : 0;
        auto found = std::find_if(figures_.workersComp.begin(), figures_.workersComp.end(),
                                  [&](const PayrollRateLine& line) {
                                      return line.state == wcState && line.code == detail.WCID.str();
                                  });
        if (found == figures_.workersComp.end()) {
            PayrollRateLine line;
            line.state = wcState;
            line.stateName = row ? row->name : std::string();
            line.code = detail.WCID.str();
            line.employerRate = detail.WCEmplrRate;
            line.employeeRate = detail.WCEmpleRate;
            figures_.workersComp.push_back(line);
            found = figures_.workersComp.end() - 1;
        }
        found->rateType = rateType;
        found->hours += hoursOf(detail);
        // With a per-hour rate the line gathers hours but no gross.
        if (rateType != PerHourRateType)
            found->gross = (found->gross + Decimal(detail.WCGross)).roundedTo(2);
        found->employerAmount += detail.WorkComp;
        found->employeeAmount += detail.WCEmple;
        found->additionalEmployer += detail.AddWCEmplr;
        found->additionalEmployee += detail.AddWCEmple;
    }

    // A liability line's state name and rate type are those of its own liability state.
    void addLiability(const PayrollDetailLine& detail)
    {
        const std::string state = detail.LBState.str();
        const std::optional<StateRow> row = stateRow(state);
        const std::uint8_t rateType = row ? row->liabilityType : 0;
        // The rates belong to the key here, unlike workers' comp: the same state and code at 1.50
        // and later at 1.75 give two lines.
        auto found = std::find_if(figures_.liability.begin(), figures_.liability.end(),
                                  [&](const PayrollRateLine& line) {
                                      return line.state == state && line.employerRate == detail.LBEmplrRate &&
                                             line.employeeRate == detail.LBEmpleRate && line.code == detail.LBID.str();
                                  });
        if (found == figures_.liability.end()) {
            PayrollRateLine line;
            line.state = state;
            line.stateName = row ? row->name : std::string();
            // Setting the type once is enough, since the state that determines it is part of the
            // key.
            line.rateType = rateType;
            line.code = detail.LBID.str();
            line.employerRate = detail.LBEmplrRate;
            line.employeeRate = detail.LBEmpleRate;
            figures_.liability.push_back(line);
            found = figures_.liability.end() - 1;
        }
        found->hours += hoursOf(detail);
        if (rateType != PerHourRateType)
            found->gross = (found->gross + Decimal(detail.LBGross)).roundedTo(2);
        found->employerAmount += detail.LBEMPLR;
        found->employeeAmount += detail.LBEmple;
    }

    // A deduction without an employer match is passed over whole, so the employee figure covers
    // just the rows that had a match. Match lines stay in the order their numbers were first met.
    void addMatch(const data::PRTDED::Record& row)
    {
        if (Decimal(row.Match).isZero())
            return;
        auto found = std::find_if(figures_.matches.begin(), figures_.matches.end(),
                                  [&](const PayrollMatchLine& line) { return line.dedNumber == row.DedNumber; });
        if (found == figures_.matches.end()) {
            const data::PRDED::Record* deduction = rows_.deduction(row.DedNumber);
            figures_.matches.push_back(
                {row.DedNumber, deduction ? deduction->DESCRIPTION.str() : "No Description Found", {}, {}});
            found = figures_.matches.end() - 1;
        }
        found->employee += row.Amount;
        found->employer += row.Match;
    }

    // Finds or opens the row of a state, a blank state being a row like the others. The reference
    // holds until the next row is opened.
    PayrollStateAccrual& stateAccrual(const std::string& state)
    {
        for (PayrollStateAccrual& row : figures_.states)
            if (row.state == state)
                return row;
        figures_.states.push_back({state, "", {}, {}, {}, {}});
        return figures_.states.back();
    }

    std::optional<StateRow> stateRow(const std::string& state)
    {
        const data::PRSTATE::Record* row = rows_.state(state);
        if (row == nullptr)
            return std::nullopt;
        return StateRow{row->STATENAME.str(), row->WCMethod, row->LiabMethod};
    }

    // Code is not compared, so lines alike in state and both rates keep the order they were
    // gathered in, which the stable sort guarantees.
    static void sortRateLines(std::vector<PayrollRateLine>& lines)
    {
        std::stable_sort(lines.begin(), lines.end(), [](const PayrollRateLine& a, const PayrollRateLine& b) {
            return std::tie(a.state, a.employerRate, a.employeeRate) < std::tie(b.state, b.employerRate, b.employeeRate);
        });
    }

    PayrollJournalRows& rows_;
    PayrollAccrualFigures figures_;
};

} // namespace

PayrollAccrualFigures gatherPayrollAccruals(PayrollJournalRows& rows)
{
    return PayrollAccrualGathering(rows).gather();
}

Decimal PayrollAccrualFigures::stateUnemployment() const
{
    Decimal total;
    for (const PayrollStateAccrual& state : states)
        total += state.unemployment;
    return total;
}

Decimal PayrollAccrualFigures::stateLiability() const
{
    Decimal total;
    for (const PayrollStateAccrual& state : states)
        total += state.liability;
    return total;
}

Decimal PayrollAccrualFigures::stateWorkersComp() const
{
    Decimal total;
    for (const PayrollStateAccrual& state : states)
        total += state.workersComp;
    return total;
}

Decimal PayrollAccrualFigures::stateAdditionalWorkersComp() const
{
    Decimal total;
    for (const PayrollStateAccrual& state : states)
        total += state.additionalWorkersComp;
    return total;
}

// The job, equipment and overhead totals are left out because they hold the same accruals split by
// cost, and adding them would count those twice. The gathering does not set otherAccruals, so it
// has to be filled in before this total if it is to count.
Decimal PayrollAccrualFigures::totalAccruals() const
{
    return otherAccruals + unionAccruals + federalUnemployment + medicare + socialSecurity + tier2 +
           stateLiability() + stateUnemployment() + stateWorkersComp() + stateAdditionalWorkersComp();
}

// The effective rate per 100 of gross: 37.50 on 1250.00 gives 3. A zero gross, as on a per-hour
// line, gives 0 instead of a division by zero.
Decimal ratePerHundred(const Decimal& amount, const Decimal& gross, int places)
{
    if (gross.isZero())
        return Decimal(0);
    return (amount * Decimal(100) / gross).roundedTo(places);
}

} // namespace corlane::cormisc
