#pragma once
// A paycheck's detail line as the payroll posting reports use it: the summary and the accruals
// summary add up its figures and the detail listing prints it. Only the fields those three read
// are kept, so that the detail lines of a journal of thousands of paychecks, held for all three,
// take about half the memory their full rows would. The fields keep the names and types of the
// detail row's own.

#include "cordata/tables/PRDETAIL.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::cormisc {

struct PayrollDetailLine {
    std::uint32_t DetailID = 0;
    std::uint32_t TransID = 0;
    std::int32_t EmployeeID = 0;
    std::uint8_t RecordType = 0;
    ::corlane::Date Date = 0;
    String<11> DetailType;
    String<12> AccountNumber;
    String<10> JobID;
    String<14> CodeTypeGroup;
    String<10> COID;
    String<10> EquipmentID;
    String<10> CostCategory;
    Decimal REGHOURS;
    double REGRATE = 0;
    Decimal OVTHOURS;
    double OVTRATE = 0;
    Decimal PREMIUMHOURS;
    double PREMIUMRATE = 0;
    String<8> CERTID;
    String<8> WCID;
    String<8> LBID;
    String<2> WCState;
    double WCEmplrRate = 0;
    double WCEmpleRate = 0;
    Decimal AddWCEmplr;
    Decimal AddWCEmple;
    String<2> LBState;
    double LBEmplrRate = 0;
    double LBEmpleRate = 0;
    String<2> State;
    String<5> Locality;
    String<5> Locality2;
    std::int16_t FRTABLE = 0;
    double StateWith = 0;
    double LocWith = 0;
    double LocWith2 = 0;
    double SocialSecurity = 0;
    Decimal FEDUNEMPACCR;
    String<2> UnempState;
    Decimal STATEUNEMPACCR;
    Decimal StateUnempWith;
    double EmployerMedicare = 0;
    Decimal WorkComp;
    Decimal WCEmple;
    Decimal LBEMPLR;
    Decimal LBEmple;
    Decimal FRTOTAL;
    Decimal SDIWith;
    String<30> DESCRIPTION;
    Decimal AMOUNT;
    Decimal WCGross;
    Decimal LBGross;
    Decimal Match;
    Decimal TierII;
};

PayrollDetailLine payrollDetailLineOf(const data::PRDETAIL::Record& row);

} // namespace corlane::cormisc
