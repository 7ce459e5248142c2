#pragma once
// The employer costs of a line that accrual accounts carry instead of the line's own cost:
// PRDetailWageBase takes them out of the line's employer cost (WorkAmount), AddAccruals adds
// them to the posting's accrual queues once the line's PRDETAIL row is written. Both read the
// line from the PRDETAIL buffer (distribution type, job, account, hours and rates) and the
// accrual settings from the SYSTEMS buffer.

#include "cordata/tables/SYSTEMS.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Lowers WorkAmount by every category an accrual setting carries and sets AccrualsPending.
std::uint8_t PRDetailWageBase(PayrollRun& pay);

// Queues the categories of the line whose accrual settings are in use; answers the run log's
// stop flag (0: go on).
std::uint8_t AddAccruals(PayrollRun& pay);

// The accrual categories of a line, in the order they are taken and queued.
enum class AccrualCategory { FICA, Unemployment, WorkComp, Liability, Union, Match };
inline constexpr std::array<AccrualCategory, 6> AccrualCategories{
    AccrualCategory::FICA,      AccrualCategory::Unemployment, AccrualCategory::WorkComp,
    AccrualCategory::Liability, AccrualCategory::Union,        AccrualCategory::Match};

// The category's setting of a "Job" line (field setting) or a "G/L Account" line (office).
std::string accrualSetting(const data::SYSTEMS::Record& setup, AccrualCategory category, bool jobLine);

// A setting is in use when it is neither blank nor "Distribute".
bool accrualSettingInUse(std::string_view setting);
// In cost-code form the character after the cost-code digits (leading blanks removed) is a
// letter, the cost type; otherwise the setting is an account.
bool accrualSettingIsCostCode(std::string_view setting, int costCodeDigits);

// The line's amount of a category as its employer cost carried it.
Decimal accrualAmount(const PayrollRun& pay, AccrualCategory category);

// The premium excess of the PRDETAIL line: overtime and premium hours paid above the regular
// rate, each product rounded to the cent; 0 when neither rate is above the regular rate.
Decimal premiumExcess(const PayrollRun& pay);

// The department of the PRDETAIL line's account: "0" unless departments are in use and the
// account is all digits.
std::string accrualDepartment(const PayrollRun& pay);

} // namespace corlane::cormisc::payroll
