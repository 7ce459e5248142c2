/*
 * Copies the quarter and year fields of a payroll year row into an array, so that callers can add
 * or print them by column index instead of by field name. The order is fixed, quarters at 0 to 3
 * and the year at 4, and both the overview's sums and the printed columns depend on it. The
 * functions read only the record passed in, so the caller must have fetched the row first.
 */
#pragma once
// The five columns (quarters 1 to 4, the year) of a year row's figures, as the payroll overviews
// read them: always the "User" copy of a figure.

#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "runtime/Decimal.h"

#include <array>

namespace corlane::cormisc {

using FiveColumns = std::array<Decimal, 5>;

namespace payroll_year_rows {

// The overview's full computation uses only the first four columns of the three hours readers and
// sums the year itself; the list refresh and the print use the fifth too.
inline FiveColumns regularHours(const data::PRPRIOR::Record& r)
{
    return {r.Q1REGHOURSUSER, r.Q2REGHOURSUSER, r.Q3REGHOURSUSER, r.Q4REGHOURSUSER, r.YTDREGHOURSUSER};
}
inline FiveColumns overtimeHours(const data::PRPRIOR::Record& r)
{
    return {r.Q1OVERTIMEHOURSUSER, r.Q2OVERTIMEHOURSUSER, r.Q3OVERTIMEHOURSUSER, r.Q4OVERTIMEHOURSUSER,
            r.YTDOVERTIMEHOURSUSER};
}
inline FiveColumns premiumHours(const data::PRPRIOR::Record& r)
{
    return {r.Q1PREMIUMHOURSUSER, r.Q2PREMIUMHOURSUSER, r.Q3PREMIUMHOURSUSER, r.Q4PREMIUMHOURSUSER,
            r.YTDPREMIUMHOURSUSER};
}
inline FiveColumns federalGross(const data::PRPRIOR::Record& r)
{
    return {r.Q1FEDGROSSUSER, r.Q2FEDGROSSUSER, r.Q3FEDGROSSUSER, r.Q4FEDGROSSUSER, r.YTDFEDGROSSUSER};
}
// Added to the federal gross to make the overview's gross pay, and printed by itself as
// Non-Taxable.
inline FiveColumns otherPay(const data::PRPRIOR::Record& r)
{
    return {r.Q1OTHERPAYUSER, r.Q2OTHERPAYUSER, r.Q3OTHERPAYUSER, r.Q4OTHERPAYUSER, r.YTDOTHERPAYUSER};
}
inline FiveColumns federalTax(const data::PRPRIOR::Record& r)
{
    return {r.Q1FEDERALUSER, r.Q2FEDERALUSER, r.Q3FEDERALUSER, r.Q4FEDERALUSER, r.YTDFEDERALUSER};
}
// The overview adds the checks' employer amounts to this figure and to medicare; the employee
// print shows both as they stand in the row.
inline FiveColumns socialSecurity(const data::PRPRIOR::Record& r)
{
    return {r.Q1SOCIALSECURITYUSER, r.Q2SOCIALSECURITYUSER, r.Q3SOCIALSECURITYUSER, r.Q4SOCIALSECURITYUSER,
            r.YTDSOCIALSECURITYUSER};
}
inline FiveColumns medicare(const data::PRPRIOR::Record& r)
{
    return {r.Q1MEDICAREUSER, r.Q2MEDICAREUSER, r.Q3MEDICAREUSER, r.Q4MEDICAREUSER, r.YTDMEDICAREUSER};
}
// State figures come from a row per employee, state and year, so an employee with two states needs
// two calls added together.
inline FiveColumns stateGross(const data::PRPRIORS::Record& r)
{
    return {r.Q1STATEGROSSUSER, r.Q2STATEGROSSUSER, r.Q3STATEGROSSUSER, r.Q4STATEGROSSUSER, r.YTDSTATEGROSSUSER};
}
inline FiveColumns stateTax(const data::PRPRIORS::Record& r)
{
    return {r.Q1STATETAXUSER, r.Q2STATETAXUSER, r.Q3STATETAXUSER, r.Q4STATETAXUSER, r.YTDSTATETAXUSER};
}
inline FiveColumns stateDisability(const data::PRPRIORS::Record& r)
{
    return {r.Q1SDIUser, r.Q2SDIUser, r.Q3SDIUser, r.Q4SDIUser, r.YearSDIUser};
}
inline FiveColumns localGross(const data::PRPRIORL::Record& r)
{
    return {r.Q1LOCALGROSSUSER, r.Q2LOCALGROSSUSER, r.Q3LOCALGROSSUSER, r.Q4LOCALGROSSUSER, r.YTDLOCALGROSSUSER};
}
inline FiveColumns localTax(const data::PRPRIORL::Record& r)
{
    return {r.Q1LOCALTAXUSER, r.Q2LOCALTAXUSER, r.Q3LOCALTAXUSER, r.Q4LOCALTAXUSER, r.YTDLOCALTAXUSER};
}
// A deduction row's amounts deducted from the employee, and the employer's accrued (matched)
// amounts.
inline FiveColumns deducted(const data::PRPRIORD::Record& r)
{
    return {r.Q1AmountUser, r.Q2AmountUser, r.Q3AmountUser, r.Q4AmountUser, r.YearAmountUser};
}
// Same columns as `deducted`, taken from the Match fields of the same row.
inline FiveColumns accrued(const data::PRPRIORD::Record& r)
{
    return {r.Q1MatchUser, r.Q2MatchUser, r.Q3MatchUser, r.Q4MatchUser, r.YearMatchUser};
}

} // namespace payroll_year_rows

} // namespace corlane::cormisc
