/*
 * Each lookup hands back a constant table of ten pointers to members. These belong to a record
 * type and not to one record, and priorField applies one of them to the record the caller holds. A
 * measure picks its row by enum number, so the row order here and the enumerator order in the
 * header must change together. The quarter, as quarterOf gives it, and the copy pick the position
 * within the row. No record is read or written here, and the calls need no order: each table is
 * built once, on the first call of its function, and shared by later callers.
 */
#include "cormisc/posting/payroll/PriorFigures.h"

namespace corlane::cormisc::payroll {

// The result fits priorField as it stands: months 1 to 12 give quarters 1 to 4, so a date never
// lands on YearToDate.
int quarterOf(Date date)
{
    // Zero or a negative number counts as no date and is answered before monthOf is asked. A
    // figure posted with it goes to the first quarter instead of being refused, so a caller that
    // must tell a missing date from one in January has to test the date itself.
    if (date <= 0)
        return 1;
    // Taking 1 off first lets the integer division cut the year into equal threes: month 3 gives 2
    // / 3 = 0 and quarter 1, month 4 gives 3 / 3 = 1 and quarter 2, month 12 gives 11 / 3 = 3 and
    // quarter 4. Without it, March would already fall in quarter 2.
    return (monthOf(date) - 1) / 3 + 1;
}

// This group stands outside PriorMeasure, so priorGroup cannot hand it out. Reach it through
// priorField with a quarter of 1 to 4. Through addToQuarterAndYear, an amount of 50 for quarter 2
// would also put 50 into quarter 4, and an amount of 50 for quarter 4 would put 100 there.
const PriorGroup<data::PRPRIOR::Record, Decimal>& otherAmount1Group()
{
    // Positions 8 and 9 repeat the pointers of positions 6 and 7, so reading YearToDate through
    // this group yields the fourth quarter's figure and not a total of the year.
    static const PriorGroup<data::PRPRIOR::Record, Decimal> group{{&data::PRPRIOR::Record::Q1OTHERAMOUNT1, &data::PRPRIOR::Record::Q1OTHERAMOUNT1USER, &data::PRPRIOR::Record::Q2OTHERAMOUNT1, &data::PRPRIOR::Record::Q2OTHERAMOUNT1USER, &data::PRPRIOR::Record::Q3OTHERAMOUNT1, &data::PRPRIOR::Record::Q3OTHERAMOUNT1USER, &data::PRPRIOR::Record::Q4OTHERAMOUNT1, &data::PRPRIOR::Record::Q4OTHERAMOUNT1USER, &data::PRPRIOR::Record::Q4OTHERAMOUNT1, &data::PRPRIOR::Record::Q4OTHERAMOUNT1USER}};
    return group;
}

// The group serves both copies of each quarter and of the year. For example, Medicare is row 6,
// and priorField with quarter 3 and PriorCopy::User takes position (3 - 1) * 2 + 1 = 5 of that
// row, which is Q3MEDICAREUSER.
const PriorGroup<data::PRPRIOR::Record, Decimal>& priorGroup(PriorMeasure measure)
{
    // Rows run from RegularHours (0) to PremiumHalfTime (15). The compiler cannot check the order
    // of rows or fields, because all the pointers have one type: two swapped rows would compile
    // and post hours into wages. A new measure needs its row at the same position as its
    // enumerator, and a larger array size. Too many rows fail to compile, but too few leave null
    // member pointers at the end, which at() does not catch. The year values of the two Tier II
    // rows are spelled differently from their quarters, as YtdTier2Withheld and YtdTier2Employer.
    static const std::array<PriorGroup<data::PRPRIOR::Record, Decimal>, 16> groups{{
        {{&data::PRPRIOR::Record::Q1REGHOURS, &data::PRPRIOR::Record::Q1REGHOURSUSER, &data::PRPRIOR::Record::Q2REGHOURS, &data::PRPRIOR::Record::Q2REGHOURSUSER, &data::PRPRIOR::Record::Q3REGHOURS, &data::PRPRIOR::Record::Q3REGHOURSUSER, &data::PRPRIOR::Record::Q4REGHOURS, &data::PRPRIOR::Record::Q4REGHOURSUSER, &data::PRPRIOR::Record::YTDREGHOURS, &data::PRPRIOR::Record::YTDREGHOURSUSER}},
        {{&data::PRPRIOR::Record::Q1OVERTIMEHOURS, &data::PRPRIOR::Record::Q1OVERTIMEHOURSUSER, &data::PRPRIOR::Record::Q2OVERTIMEHOURS, &data::PRPRIOR::Record::Q2OVERTIMEHOURSUSER, &data::PRPRIOR::Record::Q3OVERTIMEHOURS, &data::PRPRIOR::Record::Q3OVERTIMEHOURSUSER, &data::PRPRIOR::Record::Q4OVERTIMEHOURS, &data::PRPRIOR::Record::Q4OVERTIMEHOURSUSER, &data::PRPRIOR::Record::YTDOVERTIMEHOURS, &data::PRPRIOR::Record::YTDOVERTIMEHOURSUSER}},
        {{&data::PRPRIOR::Record::Q1PREMIUMHOURS, &data::PRPRIOR::Record::Q1PREMIUMHOURSUSER, &data::PRPRIOR::Record::Q2PREMIUMHOURS, &data::PRPRIOR::Record::Q2PREMIUMHOURSUSER, &data::PRPRIOR::Record::Q3PREMIUMHOURS, &data::PRPRIOR::Record::Q3PREMIUMHOURSUSER, &data::PRPRIOR::Record::Q4PREMIUMHOURS, &data::PRPRIOR::Record::Q4PREMIUMHOURSUSER, &data::PRPRIOR::Record::YTDPREMIUMHOURS, &data::PRPRIOR::Record::YTDPREMIUMHOURSUSER}},
        {{&data::PRPRIOR::Record::Q1FEDGROSS, &data::PRPRIOR::Record::Q1FEDGROSSUSER, &data::PRPRIOR::Record::Q2FEDGROSS, &data::PRPRIOR::Record::Q2FEDGROSSUSER, &data::PRPRIOR::Record::Q3FEDGROSS, &data::PRPRIOR::Record::Q3FEDGROSSUSER, &data::PRPRIOR::Record::Q4FEDGROSS, &data::PRPRIOR::Record::Q4FEDGROSSUSER, &data::PRPRIOR::Record::YTDFEDGROSS, &data::PRPRIOR::Record::YTDFEDGROSSUSER}},
        {{&data::PRPRIOR::Record::Q1OTHERPAY, &data::PRPRIOR::Record::Q1OTHERPAYUSER, &data::PRPRIOR::Record::Q2OTHERPAY, &data::PRPRIOR::Record::Q2OTHERPAYUSER, &data::PRPRIOR::Record::Q3OTHERPAY, &data::PRPRIOR::Record::Q3OTHERPAYUSER, &data::PRPRIOR::Record::Q4OTHERPAY, &data::PRPRIOR::Record::Q4OTHERPAYUSER, &data::PRPRIOR::Record::YTDOTHERPAY, &data::PRPRIOR::Record::YTDOTHERPAYUSER}},
        {{&data::PRPRIOR::Record::Q1SOCIALSECURITY, &data::PRPRIOR::Record::Q1SOCIALSECURITYUSER, &data::PRPRIOR::Record::Q2SOCIALSECURITY, &data::PRPRIOR::Record::Q2SOCIALSECURITYUSER, &data::PRPRIOR::Record::Q3SOCIALSECURITY, &data::PRPRIOR::Record::Q3SOCIALSECURITYUSER, &data::PRPRIOR::Record::Q4SOCIALSECURITY, &data::PRPRIOR::Record::Q4SOCIALSECURITYUSER, &data::PRPRIOR::Record::YTDSOCIALSECURITY, &data::PRPRIOR::Record::YTDSOCIALSECURITYUSER}},
        {{&data::PRPRIOR::Record::Q1MEDICARE, &data::PRPRIOR::Record::Q1MEDICAREUSER, &data::PRPRIOR::Record::Q2MEDICARE, &data::PRPRIOR::Record::Q2MEDICAREUSER, &data::PRPRIOR::Record::Q3MEDICARE, &data::PRPRIOR::Record::Q3MEDICAREUSER, &data::PRPRIOR::Record::Q4MEDICARE, &data::PRPRIOR::Record::Q4MEDICAREUSER, &data::PRPRIOR::Record::YTDMEDICARE, &data::PRPRIOR::Record::YTDMEDICAREUSER}},
        {{&data::PRPRIOR::Record::Q1FEDERAL, &data::PRPRIOR::Record::Q1FEDERALUSER, &data::PRPRIOR::Record::Q2FEDERAL, &data::PRPRIOR::Record::Q2FEDERALUSER, &data::PRPRIOR::Record::Q3FEDERAL, &data::PRPRIOR::Record::Q3FEDERALUSER, &data::PRPRIOR::Record::Q4FEDERAL, &data::PRPRIOR::Record::Q4FEDERALUSER, &data::PRPRIOR::Record::YTDFEDERAL, &data::PRPRIOR::Record::YTDFEDERALUSER}},
        {{&data::PRPRIOR::Record::Q1OTHERAMOUNT2, &data::PRPRIOR::Record::Q1OTHERAMOUNT2USER, &data::PRPRIOR::Record::Q2OTHERAMOUNT2, &data::PRPRIOR::Record::Q2OTHERAMOUNT2USER, &data::PRPRIOR::Record::Q3OTHERAMOUNT2, &data::PRPRIOR::Record::Q3OTHERAMOUNT2USER, &data::PRPRIOR::Record::Q4OTHERAMOUNT2, &data::PRPRIOR::Record::Q4OTHERAMOUNT2USER, &data::PRPRIOR::Record::YTDOTHERAMOUNT2, &data::PRPRIOR::Record::YTDOTHERAMOUNT2USER}},
        {{&data::PRPRIOR::Record::Q1EIC, &data::PRPRIOR::Record::Q1EICUSER, &data::PRPRIOR::Record::Q2EIC, &data::PRPRIOR::Record::Q2EICUSER, &data::PRPRIOR::Record::Q3EIC, &data::PRPRIOR::Record::Q3EICUSER, &data::PRPRIOR::Record::Q4EIC, &data::PRPRIOR::Record::Q4EICUSER, &data::PRPRIOR::Record::YTDEIC, &data::PRPRIOR::Record::YTDEICUSER}},
        {{&data::PRPRIOR::Record::Q1TIERII, &data::PRPRIOR::Record::Q1TIERIIUSER, &data::PRPRIOR::Record::Q2TIERII, &data::PRPRIOR::Record::Q2TIERIIUSER, &data::PRPRIOR::Record::Q3TIERII, &data::PRPRIOR::Record::Q3TIERIIUSER, &data::PRPRIOR::Record::Q4TIERII, &data::PRPRIOR::Record::Q4TIERIIUSER, &data::PRPRIOR::Record::YtdTier2Withheld, &data::PRPRIOR::Record::YTDTIERIIUSER}},
        {{&data::PRPRIOR::Record::Q1TIERIIEMPLOYER, &data::PRPRIOR::Record::Q1TIERIIEMPLOYERUSER, &data::PRPRIOR::Record::Q2TIERIIEMPLOYER, &data::PRPRIOR::Record::Q2TIERIIEMPLOYERUSER, &data::PRPRIOR::Record::Q3TIERIIEMPLOYER, &data::PRPRIOR::Record::Q3TIERIIEMPLOYERUSER, &data::PRPRIOR::Record::Q4TIERIIEMPLOYER, &data::PRPRIOR::Record::Q4TIERIIEMPLOYERUSER, &data::PRPRIOR::Record::YtdTier2Employer, &data::PRPRIOR::Record::YTDTIERIIEMPLOYERUSER}},
        {{&data::PRPRIOR::Record::Q1TIPS, &data::PRPRIOR::Record::Q1TIPSUSER, &data::PRPRIOR::Record::Q2TIPS, &data::PRPRIOR::Record::Q2TIPSUSER, &data::PRPRIOR::Record::Q3TIPS, &data::PRPRIOR::Record::Q3TIPSUSER, &data::PRPRIOR::Record::Q4TIPS, &data::PRPRIOR::Record::Q4TIPSUSER, &data::PRPRIOR::Record::YTDTIPS, &data::PRPRIOR::Record::YTDTIPSUSER}},
        {{&data::PRPRIOR::Record::Q1SSWAGES, &data::PRPRIOR::Record::Q1SSWAGESUSER, &data::PRPRIOR::Record::Q2SSWAGES, &data::PRPRIOR::Record::Q2SSWAGESUSER, &data::PRPRIOR::Record::Q3SSWAGES, &data::PRPRIOR::Record::Q3SSWAGESUSER, &data::PRPRIOR::Record::Q4SSWAGES, &data::PRPRIOR::Record::Q4SSWAGESUSER, &data::PRPRIOR::Record::YTDSSWAGES, &data::PRPRIOR::Record::YTDSSWAGESUSER}},
        {{&data::PRPRIOR::Record::Q1MCWAGES, &data::PRPRIOR::Record::Q1MCWAGESUSER, &data::PRPRIOR::Record::Q2MCWAGES, &data::PRPRIOR::Record::Q2MCWAGESUSER, &data::PRPRIOR::Record::Q3MCWAGES, &data::PRPRIOR::Record::Q3MCWAGESUSER, &data::PRPRIOR::Record::Q4MCWAGES, &data::PRPRIOR::Record::Q4MCWAGESUSER, &data::PRPRIOR::Record::YTDMCWAGES, &data::PRPRIOR::Record::YTDMCWAGESUSER}},
        {{&data::PRPRIOR::Record::Q1PREMIUMHALFTIME, &data::PRPRIOR::Record::Q1PREMIUMHALFTIMEUSER, &data::PRPRIOR::Record::Q2PREMIUMHALFTIME, &data::PRPRIOR::Record::Q2PREMIUMHALFTIMEUSER, &data::PRPRIOR::Record::Q3PREMIUMHALFTIME, &data::PRPRIOR::Record::Q3PREMIUMHALFTIMEUSER, &data::PRPRIOR::Record::Q4PREMIUMHALFTIME, &data::PRPRIOR::Record::Q4PREMIUMHALFTIMEUSER, &data::PRPRIOR::Record::YTDPREMIUMHALFTIME, &data::PRPRIOR::Record::YTDPREMIUMHALFTIMEUSER}},
    }};
    // An enum class does not convert to an index by itself, hence the cast. at() checks the range,
    // so a number outside 0 to 15 that was cast to PriorMeasure throws std::out_of_range instead
    // of reading past the table.
    return groups.at(static_cast<std::size_t>(measure));
}

// The record type is part of the group's type, so a state group applied to a PRPRIOR record is
// refused by the compiler and cannot post to the wrong table.
const PriorGroup<data::PRPRIORS::Record, Decimal>& statePriorGroup(StatePriorMeasure measure)
{
    // Value and user copy do not share a spelling in each row: Q1StateWith pairs with
    // Q1STATETAXUSER, and Q1UnempEmplrWages with Q1UNEMPLOYMENTWAGESUSER. NonTaxable is row 2 and
    // ExemptDed row 3 here, while the local table has these two the other way round, so rows
    // cannot be carried over from one to the other by position.
    static const std::array<PriorGroup<data::PRPRIORS::Record, Decimal>, 6> groups{{
        {{&data::PRPRIORS::Record::Q1Gross, &data::PRPRIORS::Record::Q1STATEGROSSUSER, &data::PRPRIORS::Record::Q2Gross, &data::PRPRIORS::Record::Q2STATEGROSSUSER, &data::PRPRIORS::Record::Q3Gross, &data::PRPRIORS::Record::Q3STATEGROSSUSER, &data::PRPRIORS::Record::Q4Gross, &data::PRPRIORS::Record::Q4STATEGROSSUSER, &data::PRPRIORS::Record::YearGross, &data::PRPRIORS::Record::YTDSTATEGROSSUSER}},
        {{&data::PRPRIORS::Record::Q1StateWith, &data::PRPRIORS::Record::Q1STATETAXUSER, &data::PRPRIORS::Record::Q2StateWith, &data::PRPRIORS::Record::Q2STATETAXUSER, &data::PRPRIORS::Record::Q3StateWith, &data::PRPRIORS::Record::Q3STATETAXUSER, &data::PRPRIORS::Record::Q4StateWith, &data::PRPRIORS::Record::Q4STATETAXUSER, &data::PRPRIORS::Record::YearStateWith, &data::PRPRIORS::Record::YTDSTATETAXUSER}},
        {{&data::PRPRIORS::Record::Q1NonTaxable, &data::PRPRIORS::Record::Q1NonTaxableUser, &data::PRPRIORS::Record::Q2NonTaxable, &data::PRPRIORS::Record::Q2NonTaxableUser, &data::PRPRIORS::Record::Q3NonTaxable, &data::PRPRIORS::Record::Q3NonTaxableUser, &data::PRPRIORS::Record::Q4NonTaxable, &data::PRPRIORS::Record::Q4NonTaxableUser, &data::PRPRIORS::Record::YearNonTaxable, &data::PRPRIORS::Record::YearNonTaxableUser}},
        {{&data::PRPRIORS::Record::Q1ExemptDed, &data::PRPRIORS::Record::Q1ExemptDedUser, &data::PRPRIORS::Record::Q2ExemptDed, &data::PRPRIORS::Record::Q2ExemptDedUser, &data::PRPRIORS::Record::Q3ExemptDed, &data::PRPRIORS::Record::Q3ExemptDedUser, &data::PRPRIORS::Record::Q4ExemptDed, &data::PRPRIORS::Record::Q4ExemptDedUser, &data::PRPRIORS::Record::YearExemptDed, &data::PRPRIORS::Record::YearExemptDedUser}},
        {{&data::PRPRIORS::Record::Q1SDI, &data::PRPRIORS::Record::Q1SDIUser, &data::PRPRIORS::Record::Q2SDI, &data::PRPRIORS::Record::Q2SDIUser, &data::PRPRIORS::Record::Q3SDI, &data::PRPRIORS::Record::Q3SDIUser, &data::PRPRIORS::Record::Q4SDI, &data::PRPRIORS::Record::Q4SDIUser, &data::PRPRIORS::Record::YearSDI, &data::PRPRIORS::Record::YearSDIUser}},
        {{&data::PRPRIORS::Record::Q1UnempEmplrWages, &data::PRPRIORS::Record::Q1UNEMPLOYMENTWAGESUSER, &data::PRPRIORS::Record::Q2UnempEmplrWages, &data::PRPRIORS::Record::Q2UNEMPLOYMENTWAGESUSER, &data::PRPRIORS::Record::Q3UnempEmplrWages, &data::PRPRIORS::Record::Q3UNEMPLOYMENTWAGESUSER, &data::PRPRIORS::Record::Q4UnempEmplrWages, &data::PRPRIORS::Record::Q4UNEMPLOYMENTWAGESUSER, &data::PRPRIORS::Record::YearUnempEmplrWages, &data::PRPRIORS::Record::YTDUNEMPLOYMENTWAGESUSER}},
    }};
    // The table is static, so the reference stays valid after the return and a caller may keep it
    // while it works through many records.
    return groups.at(static_cast<std::size_t>(measure));
}

// These fields lie in the same record as those of statePriorGroup but are double, which takes a
// group type of its own. addToQuarterAndYear deduces one Value from both group and amount, so the
// amount must be a double too; a Decimal has to be converted by the caller first.
const PriorGroup<data::PRPRIORS::Record, double>& stateChargeGroup(StateChargeMeasure measure)
{
    // Running sums in double carry binary rounding: 0.1 added three times to zero gives
    // 0.30000000000000004. Such a total should be rounded before it is compared for equality with
    // a Decimal figure.
    static const std::array<PriorGroup<data::PRPRIORS::Record, double>, 4> groups{{
        {{&data::PRPRIORS::Record::Q1WCEmple, &data::PRPRIORS::Record::Q1WCEmpleUser, &data::PRPRIORS::Record::Q2WCEmple, &data::PRPRIORS::Record::Q2WCEmpleUser, &data::PRPRIORS::Record::Q3WCEmple, &data::PRPRIORS::Record::Q3WCEmpleUser, &data::PRPRIORS::Record::Q4WCEmple, &data::PRPRIORS::Record::Q4WCEmpleUser, &data::PRPRIORS::Record::YearWCEmple, &data::PRPRIORS::Record::YearWCEmpleUser}},
        {{&data::PRPRIORS::Record::Q1AddWCEmple, &data::PRPRIORS::Record::Q1AddWCEmpleUser, &data::PRPRIORS::Record::Q2AddWCEmple, &data::PRPRIORS::Record::Q2AddWCEmpleUser, &data::PRPRIORS::Record::Q3AddWCEmple, &data::PRPRIORS::Record::Q3AddWCEmpleUser, &data::PRPRIORS::Record::Q4AddWCEmple, &data::PRPRIORS::Record::Q4AddWCEmpleUser, &data::PRPRIORS::Record::YearAddWCEmple, &data::PRPRIORS::Record::YearAddWCEmpleUser}},
        {{&data::PRPRIORS::Record::Q1SUTAEmple, &data::PRPRIORS::Record::Q1SUTAEmpleUser, &data::PRPRIORS::Record::Q2SUTAEmple, &data::PRPRIORS::Record::Q2SUTAEmpleUser, &data::PRPRIORS::Record::Q3SUTAEmple, &data::PRPRIORS::Record::Q3SUTAEmpleUser, &data::PRPRIORS::Record::Q4SUTAEmple, &data::PRPRIORS::Record::Q4SUTAEmpleUser, &data::PRPRIORS::Record::YearSUTAEmple, &data::PRPRIORS::Record::YearSUTAEmpleUser}},
        {{&data::PRPRIORS::Record::Q1LiabEmple, &data::PRPRIORS::Record::Q1LiabEmpleUser, &data::PRPRIORS::Record::Q2LiabEmple, &data::PRPRIORS::Record::Q2LiabEmpleUser, &data::PRPRIORS::Record::Q3LiabEmple, &data::PRPRIORS::Record::Q3LiabEmpleUser, &data::PRPRIORS::Record::Q4LiabEmple, &data::PRPRIORS::Record::Q4LiabEmpleUser, &data::PRPRIORS::Record::YearLiabEmple, &data::PRPRIORS::Record::YearLiabEmpleUser}},
    }};
    return groups.at(static_cast<std::size_t>(measure));
}

// Local measures have their own enum because their numbering differs from the state's: 2 means
// ExemptDed here but NonTaxable in StatePriorMeasure. The parameter type keeps one from being
// passed for the other.
const PriorGroup<data::PRPRIORL::Record, Decimal>& localPriorGroup(LocalPriorMeasure measure)
{
    // The user copies of the first two rows carry LOCAL in their names, as in Q1LOCALGROSSUSER
    // beside Q1Gross, while the last two rows simply add User to the value's name.
    static const std::array<PriorGroup<data::PRPRIORL::Record, Decimal>, 4> groups{{
        {{&data::PRPRIORL::Record::Q1Gross, &data::PRPRIORL::Record::Q1LOCALGROSSUSER, &data::PRPRIORL::Record::Q2Gross, &data::PRPRIORL::Record::Q2LOCALGROSSUSER, &data::PRPRIORL::Record::Q3Gross, &data::PRPRIORL::Record::Q3LOCALGROSSUSER, &data::PRPRIORL::Record::Q4Gross, &data::PRPRIORL::Record::Q4LOCALGROSSUSER, &data::PRPRIORL::Record::YearGross, &data::PRPRIORL::Record::YTDLOCALGROSSUSER}},
        {{&data::PRPRIORL::Record::Q1LocalWith, &data::PRPRIORL::Record::Q1LOCALTAXUSER, &data::PRPRIORL::Record::Q2LocalWith, &data::PRPRIORL::Record::Q2LOCALTAXUSER, &data::PRPRIORL::Record::Q3LocalWith, &data::PRPRIORL::Record::Q3LOCALTAXUSER, &data::PRPRIORL::Record::Q4LocalWith, &data::PRPRIORL::Record::Q4LOCALTAXUSER, &data::PRPRIORL::Record::YearLocalWith, &data::PRPRIORL::Record::YTDLOCALTAXUSER}},
        {{&data::PRPRIORL::Record::Q1ExemptDed, &data::PRPRIORL::Record::Q1ExemptDedUser, &data::PRPRIORL::Record::Q2ExemptDed, &data::PRPRIORL::Record::Q2ExemptDedUser, &data::PRPRIORL::Record::Q3ExemptDed, &data::PRPRIORL::Record::Q3ExemptDedUser, &data::PRPRIORL::Record::Q4ExemptDed, &data::PRPRIORL::Record::Q4ExemptDedUser, &data::PRPRIORL::Record::YearExemptDed, &data::PRPRIORL::Record::YearExemptDedUser}},
        {{&data::PRPRIORL::Record::Q1NonTaxable, &data::PRPRIORL::Record::Q1NonTaxableUser, &data::PRPRIORL::Record::Q2NonTaxable, &data::PRPRIORL::Record::Q2NonTaxableUser, &data::PRPRIORL::Record::Q3NonTaxable, &data::PRPRIORL::Record::Q3NonTaxableUser, &data::PRPRIORL::Record::Q4NonTaxable, &data::PRPRIORL::Record::Q4NonTaxableUser, &data::PRPRIORL::Record::YearNonTaxable, &data::PRPRIORL::Record::YearNonTaxableUser}},
    }};
    return groups.at(static_cast<std::size_t>(measure));
}

// Amount and match are separate groups over one record type, so raising both takes two calls of
// addToQuarterAndYear with the same quarter.
const PriorGroup<data::PRPRIORD::Record, Decimal>& deductionPriorGroup(DeductionPriorMeasure measure)
{
    static const std::array<PriorGroup<data::PRPRIORD::Record, Decimal>, 2> groups{{
        {{&data::PRPRIORD::Record::Q1Amount, &data::PRPRIORD::Record::Q1AmountUser, &data::PRPRIORD::Record::Q2Amount, &data::PRPRIORD::Record::Q2AmountUser, &data::PRPRIORD::Record::Q3Amount, &data::PRPRIORD::Record::Q3AmountUser, &data::PRPRIORD::Record::Q4Amount, &data::PRPRIORD::Record::Q4AmountUser, &data::PRPRIORD::Record::YearAmount, &data::PRPRIORD::Record::YearAmountUser}},
        {{&data::PRPRIORD::Record::Q1Match, &data::PRPRIORD::Record::Q1MatchUser, &data::PRPRIORD::Record::Q2Match, &data::PRPRIORD::Record::Q2MatchUser, &data::PRPRIORD::Record::Q3Match, &data::PRPRIORD::Record::Q3MatchUser, &data::PRPRIORD::Record::Q4Match, &data::PRPRIORD::Record::Q4MatchUser, &data::PRPRIORD::Record::YearMatch, &data::PRPRIORD::Record::YearMatchUser}},
    }};
    return groups.at(static_cast<std::size_t>(measure));
}

// With a single figure there is no measure to pass and no row to check; the quarter is still
// range-checked by at() in priorField.
const PriorGroup<data::PRPRIORF::Record, Decimal>& fringePriorGroup()
{
    // The place of the user copy is filled by the fields ending in 2, so PriorCopy::User with
    // quarter 1 reaches Q1Amount2. Adding 25 for quarter 3 raises Q3Amount, Q3Amount2, YtdAmount
    // and YtdAmount2 by 25 each. Unlike otherAmount1Group, this group has a year pair of its own.
    static const PriorGroup<data::PRPRIORF::Record, Decimal> group{{&data::PRPRIORF::Record::Q1Amount, &data::PRPRIORF::Record::Q1Amount2, &data::PRPRIORF::Record::Q2Amount, &data::PRPRIORF::Record::Q2Amount2, &data::PRPRIORF::Record::Q3Amount, &data::PRPRIORF::Record::Q3Amount2, &data::PRPRIORF::Record::Q4Amount, &data::PRPRIORF::Record::Q4Amount2, &data::PRPRIORF::Record::YtdAmount, &data::PRPRIORF::Record::YtdAmount2}};
    return group;
}

} // namespace corlane::cormisc::payroll
