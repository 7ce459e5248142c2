#pragma once
// The figures of a state's prior-year row that only the recalculation names: the disability
// wages per quarter and year (with their user copies), and the state's share of the employer's
// amounts added to its wages (a single figure per quarter and year, as A and B).

#include "cordata/tables/PRPRIORS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc {

inline const payroll::PriorGroup<data::PRPRIORS::Record, Decimal>& disabilityWagesGroup()
{
    using R = data::PRPRIORS::Record;
    static const payroll::PriorGroup<R, Decimal> group{
        {&R::Q1SDIWages, &R::Q1SDIWagesUser, &R::Q2SDIWages, &R::Q2SDIWagesUser, &R::Q3SDIWages, &R::Q3SDIWagesUser,
         &R::Q4SDIWages, &R::Q4SDIWagesUser, &R::YTDSDIWAGE, &R::YTDSDIWAGEUSER}};
    return group;
}

// The employer share figure of `quarter` (1 to 4, or the year) and of `which` ('A' or 'B').
inline Decimal& employerShareFigure(data::PRPRIORS::Record& row, int quarter, char which)
{
    using R = data::PRPRIORS::Record;
    static constexpr Decimal R::*figures[5][2] = {{&R::Q1EMPLOYERA, &R::Q1EMPLOYERB},
                                                  {&R::Q2EMPLOYERA, &R::Q2EMPLOYERB},
                                                  {&R::Q3EMPLOYERA, &R::Q3EMPLOYERB},
                                                  {&R::Q4EMPLOYERA, &R::Q4EMPLOYERB},
                                                  {&R::YTDEMPLOYERA, &R::YTDEMPLOYERB}};
    return row.*figures[quarter - 1][which == 'A' ? 0 : 1];
}

// Every employer share figure set to 0 (a kept row starts them again).
inline void clearEmployerShares(data::PRPRIORS::Record& row)
{
    for (int quarter = 1; quarter <= payroll::YearToDate; ++quarter) {
        employerShareFigure(row, quarter, 'A') = Decimal(0);
        employerShareFigure(row, quarter, 'B') = Decimal(0);
    }
}

// The disability wages group, computed and user copies alike, set to 0.
inline void clearDisabilityWages(data::PRPRIORS::Record& row)
{
    for (Decimal data::PRPRIORS::Record::*field : disabilityWagesGroup().fields)
        row.*field = Decimal(0);
}

} // namespace corlane::cormisc
