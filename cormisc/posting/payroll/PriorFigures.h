#pragma once
// The year tables of an employee (PRPRIOR, PRPRIORS, PRPRIORL, PRPRIORD, PRPRIORF) hold each
// figure as ten fields: for each quarter and for the year, a value followed by its user copy.
// A PriorGroup names the ten fields of one figure, so that code reaches a figure by measure,
// quarter and copy instead of naming forty fields:
//
//     addToQuarterAndYear(prior, priorGroup(PriorMeasure::FederalGross), quarterOf(checkDate), gross);
//
// Quarters count 1 to 4; YearToDate (5) is the year's pair.

#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>

namespace corlane::cormisc::payroll {

inline constexpr int YearToDate = 5;

enum class PriorCopy { Value, User };

// The ten fields of one figure: Q1, its copy, Q2, its copy ... the year, its copy.
template <class Record, class Value>
struct PriorGroup {
    std::array<Value Record::*, 10> fields;
};

// The field of `quarter` (1 to 4, or YearToDate) and `copy` in `record`.
template <class Record, class Value>
Value& priorField(Record& record, const PriorGroup<Record, Value>& group, int quarter, PriorCopy copy)
{
    const int index = (quarter - 1) * 2 + (copy == PriorCopy::User ? 1 : 0);
    return record.*group.fields.at(static_cast<std::size_t>(index));
}

// Adds `amount` to both fields of the quarter's pair and of the year's pair.
template <class Record, class Value>
void addToQuarterAndYear(Record& record, const PriorGroup<Record, Value>& group, int quarter,
                         const Value& amount)
{
    for (const int which : {quarter, YearToDate}) {
        priorField(record, group, which, PriorCopy::Value) += amount;
        priorField(record, group, which, PriorCopy::User) += amount;
    }
}

// The quarter (1 to 4) of a date; 1 for no date.
int quarterOf(Date date);

enum class PriorMeasure { RegularHours, OvertimeHours, PremiumHours, FederalGross, OtherPay,
                          SocialSecurity, Medicare, Federal, OtherAmount2, EIC, TierII, TierIIEmployer, Tips,
                          SSWages, MCWages, PremiumHalfTime };
// Other amount 1 is kept by quarter only: its group's year pair is never raised (its fields
// stand in for the quarter-4 pair, so that the group has ten members; do not add to them).
const PriorGroup<data::PRPRIOR::Record, Decimal>& otherAmount1Group();
const PriorGroup<data::PRPRIOR::Record, Decimal>& priorGroup(PriorMeasure measure);

enum class StatePriorMeasure { Gross, StateWith, NonTaxable, ExemptDed, SDI, UnempEmplrWages };
const PriorGroup<data::PRPRIORS::Record, Decimal>& statePriorGroup(StatePriorMeasure measure);

// The employee charges of a state, kept as floating figures.
enum class StateChargeMeasure { WCEmple, AddWCEmple, SUTAEmple, LiabEmple };
const PriorGroup<data::PRPRIORS::Record, double>& stateChargeGroup(StateChargeMeasure measure);

enum class LocalPriorMeasure { Gross, LocalWith, ExemptDed, NonTaxable };
const PriorGroup<data::PRPRIORL::Record, Decimal>& localPriorGroup(LocalPriorMeasure measure);

enum class DeductionPriorMeasure { Amount, Match };
const PriorGroup<data::PRPRIORD::Record, Decimal>& deductionPriorGroup(DeductionPriorMeasure measure);

const PriorGroup<data::PRPRIORF::Record, Decimal>& fringePriorGroup();

} // namespace corlane::cormisc::payroll
