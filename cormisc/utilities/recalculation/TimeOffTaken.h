#pragma once
// The time off an employee took (vacation, sick and pension pay), rebuilt by the payroll
// recalculation from the detail lines of the current calendar year: a line is time off when it
// is charged to one of the kind's two accounts ("G/L Account") or to its cost code ("Job"), as
// the company's setup record names them. Its hours and pay go into the year's taken figures of
// the prior-year row and into the employee's figures of the year, of the month (lines of the
// current month) and of the pay period (the last such line).

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"

#include <array>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class TimeOffTaken {
public:
    TimeOffTaken(data::Session& session, int currentYear, int currentMonth);

    // The employee's figures of the pay period, the month and the year set to 0.
    static void clearEmployee(data::PREMP::Record& employee);
    // The figures of the pay period and of the month set to 0 (an employee left out of the
    // latest payroll took nothing in its period).
    static void clearPeriodAndMonth(data::PREMP::Record& employee);

    void line(const data::PRDETAIL::Record& line, data::PRPRIOR::Record& prior, data::PREMP::Record& employee) const;

private:
    struct Kind {
        std::string account1;
        std::string account2;
        std::string costCode;
    };
    int kindOf(const data::PRDETAIL::Record& line) const; // 0 vacation, 1 sick, 2 pension, -1 none

    std::array<Kind, 3> kinds_;
    int currentYear_;
    int currentMonth_;
};

} // namespace corlane::cormisc
