/*
 * Turns a prior-year row of an employee's state, locality or deduction into one for the current
 * year, filled from the employee's current-year record. Each convert function finds that record by
 * employee and code, builds a cleared copy of the row, and has copyGroup fill the user fields
 * group by group. The caller's row is replaced only when at least one copied figure is not 0;
 * otherwise the answer is false and the row stays as it was. The functions change the row in
 * memory only, and leave the session's buffer of the current-year table on the record they looked
 * up.
 */
#include "cormisc/utilities/recalculation/CurrentYearConversion.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "runtime/Decimal.h"

#include <array>

namespace corlane::cormisc {

namespace {

// Pointers to members, paired with the target's fields by position alone, so the order must be
// kept: index 0 is the first quarter and index 4 the year.
template <class Source, class Value>
using Figures = std::array<Value Source::*, 5>; // Q1 to Q4 and the year

// The current-year figures of one group copied into the user fields of the prior row's group;
// answers whether any of them is not 0.
template <class Source, class Target, class Value>
bool copyGroup(const Source& source, const Figures<Source, Value>& from, Target& target,
               const payroll::PriorGroup<Target, Value>& to)
{
    bool any = false;
    for (int quarter = 1; quarter <= payroll::YearToDate; ++quarter) {
        // Quarter 1 reads index 0, and YearToDate, the last pass, reads the year's figure. at()
        // throws should the loop ever run past the five entries.
        const Value& value = source.*from.at(static_cast<std::size_t>(quarter - 1));
        payroll::priorField(target, to, quarter, payroll::PriorCopy::User) = value;
        // Each figure is tested by itself, not the sum: 100 in one quarter and -100 in the next
        // still count as figures, even with a year of 0. Zeros are copied too.
        any = any || !(value == Value(0));
    }
    return any;
}

// The row cleared but for its record id, employee, code and year (the current year).
template <class Record>
Record clearedRow(const Record& row, int currentYear)
{
    // Keeping RecordID lets the converted row still stand for the same record. The code is set by
    // each caller, because its field differs by type: STATEID, LOCALITYID or DEDNUMBER.
    Record cleared{};
    cleared.RecordID = row.RecordID;
    cleared.EmployeeID = row.EmployeeID;
    cleared.EarningsYear = static_cast<std::int16_t>(currentYear);
    return cleared;
}

const payroll::PriorGroup<data::PRPRIORS::Record, Decimal>& stateExtraGroup()
{
    using R = data::PRPRIORS::Record;
    // Built once, on the first call. The members alternate between the plain field and its User
    // field, from Q1 to the year; copyGroup asks for the User one of each pair.
    static const payroll::PriorGroup<R, Decimal> group{
        {&R::Q1StateExtra, &R::Q1StateExtraUser, &R::Q2StateExtra, &R::Q2StateExtraUser, &R::Q3StateExtra,
         &R::Q3StateExtraUser, &R::Q4StateExtra, &R::Q4StateExtraUser, &R::YearStateExtra, &R::YearStateExtraUser}};
    return group;
}

} // namespace

// Answers false both when the employee has no current record for the state and when all its
// figures are 0; the caller cannot tell the two apart.
bool convertStateRow(data::Session& session, data::PRPRIORS::Record& row, int currentYear)
{
    using S = data::PREMPS::Record;
    using payroll::StateChargeMeasure;
    using payroll::StatePriorMeasure;
    data::Table<data::PREMPS>& current = session.access<data::PREMPS>();
    current.clear();
    current.rec().EmployeeID = row.EmployeeID;
    current.rec().STATEID = row.STATEID.str();
    if (current.tryFetch(data::PREMPS::KeyEmployeeState) != 0)
        return false;
    const S& from = current.rec();
    // Built beside the row instead of in it, so that a false answer further down leaves the
    // caller's row intact.
    data::PRPRIORS::Record converted = clearedRow(row, currentYear);
    converted.STATEID = row.STATEID.str();
    bool any = false;
    const auto decimals = [&](const Figures<S, Decimal>& source, const payroll::PriorGroup<data::PRPRIORS::Record, Decimal>& to) {
        // copyGroup must stand to the left of ||. With any first, the first group holding a figure
        // would make any true and the later groups would no longer be copied.
        any = copyGroup(from, source, converted, to) || any;
    };
    // The same for the figures kept as double, whose target groups come from stateChargeGroup.
    const auto reals = [&](const Figures<S, double>& source, StateChargeMeasure to) {
        any = copyGroup(from, source, converted, payroll::stateChargeGroup(to)) || any;
    };
    decimals({&S::Q1STATEGROSS, &S::Q2STATEGROSS, &S::Q3STATEGROSS, &S::Q4STATEGROSS, &S::YTDSTATEGROSS},
             payroll::statePriorGroup(StatePriorMeasure::Gross));
    decimals({&S::Q1STATETAX, &S::Q2STATETAX, &S::Q3STATETAX, &S::Q4STATETAX, &S::YTDSTATETAX},
             payroll::statePriorGroup(StatePriorMeasure::StateWith));
    decimals({&S::Q1NonTaxable, &S::Q2NonTaxable, &S::Q3NonTaxable, &S::Q4NonTaxable, &S::YearNonTaxable},
             payroll::statePriorGroup(StatePriorMeasure::NonTaxable));
    decimals({&S::Q1ExemptDed, &S::Q2ExemptDed, &S::Q3ExemptDed, &S::Q4ExemptDed, &S::YearExemptDed},
             payroll::statePriorGroup(StatePriorMeasure::ExemptDed));
    decimals({&S::Q1SDI, &S::Q2SDI, &S::Q3SDI, &S::Q4SDI, &S::YearSDI}, payroll::statePriorGroup(StatePriorMeasure::SDI));
    decimals({&S::Q1StateExtra, &S::Q2StateExtra, &S::Q3StateExtra, &S::Q4StateExtra, &S::YearStateExtra},
             stateExtraGroup());
    reals({&S::Q1WCEmple, &S::Q2WCEmple, &S::Q3WCEmple, &S::Q4WCEmple, &S::YearWCEmple}, StateChargeMeasure::WCEmple);
    reals({&S::Q1AddWCEmple, &S::Q2AddWCEmple, &S::Q3AddWCEmple, &S::Q4AddWCEmple, &S::YearAddWCEmple},
          StateChargeMeasure::AddWCEmple);
    reals({&S::Q1SUTAEmple, &S::Q2SUTAEmple, &S::Q3SUTAEmple, &S::Q4SUTAEmple, &S::YearSUTAEmple},
          StateChargeMeasure::SUTAEmple);
    reals({&S::Q1LiabEmple, &S::Q2LiabEmple, &S::Q3LiabEmple, &S::Q4LiabEmple, &S::YearLiabEmple},
          StateChargeMeasure::LiabEmple);
    // The unemployment wages are Decimal, unlike the four charge groups above, and go to the
    // UnempEmplrWages group.
    decimals({&S::Q1UnempWages, &S::Q2UnempWages, &S::Q3UnempWages, &S::Q4UnempWages, &S::YearUnempWages},
             payroll::statePriorGroup(StatePriorMeasure::UnempEmplrWages));
    if (!any)
        return false;
    // The whole record is replaced, so whatever the groups above did not fill, the plain fields
    // beside the User ones included, now has its cleared value.
    row = converted;
    return true;
}

// Works as convertStateRow does, keyed by employee and locality, with Decimal groups only.
bool convertLocalityRow(data::Session& session, data::PRPRIORL::Record& row, int currentYear)
{
    using L = data::PREMPL::Record;
    using payroll::LocalPriorMeasure;
    data::Table<data::PREMPL>& current = session.access<data::PREMPL>();
    current.clear();
    current.rec().EmployeeID = row.EmployeeID;
    current.rec().LOCALITYID = row.LOCALITYID.str();
    if (current.tryFetch(data::PREMPL::KeyEmployeeLocality) != 0)
        return false;
    const L& from = current.rec();
    data::PRPRIORL::Record converted = clearedRow(row, currentYear);
    converted.LOCALITYID = row.LOCALITYID.str();
    bool any = false;
    const auto decimals = [&](const Figures<L, Decimal>& source, LocalPriorMeasure to) {
        any = copyGroup(from, source, converted, payroll::localPriorGroup(to)) || any;
    };
    decimals({&L::Q1LOCALGROSS, &L::Q2LOCALGROSS, &L::Q3LOCALGROSS, &L::Q4LOCALGROSS, &L::YTDLOCALGROSS},
             LocalPriorMeasure::Gross);
    decimals({&L::Q1LOCALTAX, &L::Q2LOCALTAX, &L::Q3LOCALTAX, &L::Q4LOCALTAX, &L::YTDLOCALTAX},
             LocalPriorMeasure::LocalWith);
    // The names differ between the two tables: the current record's other pay fills the prior
    // row's NonTaxable group.
    decimals({&L::Q1LocalOtherPay, &L::Q2LocalOtherPay, &L::Q3LocalOtherPay, &L::Q4LocalOtherPay,
              &L::YearLocalOtherPay},
             LocalPriorMeasure::NonTaxable);
    decimals({&L::Q1ExemptDed, &L::Q2ExemptDed, &L::Q3ExemptDed, &L::Q4ExemptDed, &L::YearExemptDed},
             LocalPriorMeasure::ExemptDed);
    // With nothing but zeros the prior row keeps its old year and figures.
    if (!any)
        return false;
    row = converted;
    return true;
}

// Converts the employee's amount and the match for one deduction; either of them being other than
// 0 is enough to replace the row.
bool convertDeductionRow(data::Session& session, data::PRPRIORD::Record& row, int currentYear)
{
    using D = data::PREMPD::Record;
    using payroll::DeductionPriorMeasure;
    data::Table<data::PREMPD>& current = session.access<data::PREMPD>();
    current.clear();
    current.rec().EmployeeID = row.EmployeeID;
    // The prior row holds the number as a decimal type, the current table as 16 bits unsigned. The
    // cast drops a fraction: 12.00 looks up deduction 12.
    current.rec().DedNumber = static_cast<std::uint16_t>(row.DEDNUMBER.toDouble());
    if (current.tryFetch(data::PREMPD::KeyEmployeeDed) != 0)
        return false;
    const D& from = current.rec();
    data::PRPRIORD::Record converted = clearedRow(row, currentYear);
    // Taken from the row itself, not from the cast key, so the number stays exactly as it was
    // stored.
    converted.DEDNUMBER = row.DEDNUMBER;
    bool any = copyGroup(from, Figures<D, Decimal>{&D::QUARTER1, &D::QUARTER2, &D::QUARTER3, &D::QUARTER4, &D::YEAR},
                         converted, payroll::deductionPriorGroup(DeductionPriorMeasure::Amount));
    // The call comes before || any here too, so the match figures are copied even when the amounts
    // already set any.
    any = copyGroup(from,
                    Figures<D, Decimal>{&D::MatchQuarter1, &D::MatchQuarter2, &D::MatchQuarter3, &D::MatchQuarter4,
                                        &D::MatchYear},
                    converted, payroll::deductionPriorGroup(DeductionPriorMeasure::Match)) ||
          any;
    if (!any)
        return false;
    row = converted;
    return true;
}

} // namespace corlane::cormisc
