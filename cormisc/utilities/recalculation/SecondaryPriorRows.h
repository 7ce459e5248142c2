#pragma once
// The state, locality, deduction and fringe rows of the prior years (PRPRIORS, PRPRIORL,
// PRPRIORD, PRPRIORF) that a paid check feeds while the payroll recalculation rebuilds an
// employee: each detail line adds its state and local figures (and makes sure the employee has a
// current-year state and locality row for every code it names), then the check adds its state
// tax per state, spreads its state addition over its states by their share of its state wages,
// adds its deductions and its employer-paid fringes. Figures go into the computed fields only.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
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

    // A new check of the employee, of `year` and `quarter`; `stateAddition` is the employer's
    // part of its deductions that counts as state wages.
    void startCheck(const data::PRTRANS::Record& check, int year, int quarter, int month, const Decimal& stateAddition);
    void line(const data::PRDETAIL::Record& line);
    // The per-check work after its lines: state tax, the state addition, deductions.
    void endLines();
    // The employer-paid fringes of the check.
    void fringes();

private:
    struct StateTax {
        std::string state;
        Decimal quarter;
        Decimal year;
    };
    struct LocalAddition {
        std::string locality;
        Decimal gross;
        Decimal tax;
    };
    struct StateShare {
        std::string state;
        Decimal wages;
        double share = 0.0;
    };

    // The row of `state` made the row in hand, saved first when another state's row was in hand.
    bool useStateRow(const std::string& state, const char* savingTag, const char* insertingTag);
    bool holdStateRow(const std::string& state, const char* insertingTag);
    void makeLocality(const std::string& locality, const char* priorTag, const char* currentTag);
    void addLocalities();
    bool stateRowOf(const std::string& state, const char* insertingTag);
    bool localityRowOf(const std::string& locality, const char* insertingTag, bool mayInsert);
    void currentYearState(const std::string& state);
    bool currentYearLocality(const std::string& locality, const char* insertingTag);
    void saveStateRow(const char* tag);
    void stateTax();
    void stateAddition();
    void deductions();
    StateTax& stateTaxOf(const std::string& state);

    PayrollPassContext& context_;
    data::PRTRANS::Record check_{};
    int year_ = 0;
    int quarter_ = 1;
    int month_ = 1;
    Decimal addition_;
    std::string inHand_;
    bool haveInHand_ = false;
    std::vector<StateTax> taxes_;
    std::vector<StateShare> shares_;
    std::vector<LocalAddition> localities_;
    // The rows made for the employee in hand, so each is looked for once.
    std::uint32_t employee_ = 0;
    std::set<std::string> madeStates_;
    std::set<std::string> madeLocalities_;
    std::set<std::pair<std::string, int>> madePriorLocalities_;
};

} // namespace corlane::cormisc
