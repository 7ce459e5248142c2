#pragma once
// The state, locality, deduction and fringe rows of the prior years (PRPRIORS, PRPRIORL,
// PRPRIORD, PRPRIORF) that a paid check feeds while the payroll recalculation rebuilds an
// employee: each detail line adds its state and local figures (and makes sure the employee has a
// current-year state and locality row for every code it names), then the check adds its state
// tax per state, spreads its state addition over its states by their share of its state wages,
// adds its deductions and its employer-paid fringes. Figures go into the computed fields only;
// the employee's rows are held while the checks are read and written back at the end.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/recalculation/EmployeeRowCache.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

struct PayrollPassContext;

class SecondaryPriorRows {
public:
    explicit SecondaryPriorRows(PayrollPassContext& context) : context_(context) {}

    // A new employee: nothing of the one before is held.
    void startEmployee(std::uint32_t employee);
    // A new check of the employee, of `year` and `quarter`; `stateAddition` is the employer's
    // part of its deductions that counts as state wages.
    void startCheck(const data::PRTRANS::Record& check, int year, int quarter, int month, const Decimal& stateAddition);
    void line(const data::PRDETAIL::Record& line);
    // The per-check work after its lines: state tax, the state addition, the deductions taken.
    void endLines(const std::vector<data::PRTDED::Record>& deductions);
    // The employer-paid fringes of the check.
    void fringes();
    // The employee's rows written back once every check is in.
    void endEmployee();

private:
    using StatePrior = data::PRPRIORS::Record;
    using LocalPrior = data::PRPRIORL::Record;
    struct StateTax {
        std::string state;
        Decimal quarter;
        Decimal year;
    };
    struct StateShare {
        std::string state;
        Decimal wages;
        double share = 0.0;
    };

    StatePrior* stateRow(const std::string& state, const char* insertingTag);
    LocalPrior* localityRow(const std::string& locality, const char* insertingTag);
    // The row of `state` made the row in hand.
    void holdStateRow(const std::string& state, const char* insertingTag);
    // The row in hand, or the row of a state that is not blank, which then becomes the row in hand.
    StatePrior* useStateRow(const std::string& state, const char* insertingTag);
    void currentYearState(const std::string& state);
    void currentYearLocality(const std::string& locality, const char* insertingTag);
    void stateTax();
    void stateAddition();
    void deductions(const std::vector<data::PRTDED::Record>& taken);
    StateTax& stateTaxOf(const std::string& state);

    PayrollPassContext& context_;
    data::PRTRANS::Record check_{};
    int year_ = 0;
    int quarter_ = 1;
    int month_ = 1;
    Decimal addition_;
    std::string inHand_;
    StatePrior* held_ = nullptr;
    std::vector<StateTax> taxes_;
    std::vector<StateShare> shares_;
    EmployeeRowCache<data::PRPRIORS, std::pair<std::string, int>> states_;
    EmployeeRowCache<data::PRPRIORL, std::pair<std::string, int>> localities_;
    EmployeeRowCache<data::PRPRIORD, std::pair<int, int>> deductionRows_;
    EmployeeRowCache<data::PRPRIORF, std::pair<int, int>> fringeRows_;
    // The current-year rows made for the employee, so each is looked for once.
    std::set<std::string> madeStates_;
    std::set<std::string> madeLocalities_;
};

} // namespace corlane::cormisc
