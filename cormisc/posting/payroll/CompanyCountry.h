#pragma once
// The company's country (SYS:Country): which social contributions its payroll carries.

#include <cstdint>

namespace corlane::cormisc::payroll::CompanyCountry {

inline constexpr std::uint8_t UnitedStates = 0; // social security, Medicare, Tier II, FUTA
inline constexpr std::uint8_t Canada = 1;       // CPP and EI

} // namespace corlane::cormisc::payroll::CompanyCountry
