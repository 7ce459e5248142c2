#pragma once
// The payroll overview's employee list: the employees its show flags let through, in name order,
// each with its listed name and year-to-date gross (0 where the user may not see the pay), the
// show flags as the settings file keeps them, and the two rights checks of opening an employee.

#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollShowFlags {
    bool active = true;
    bool inactive = true;
    bool terminated = true;
    bool shows(int status) const
    {
        return (active && status == 1) || (inactive && status == 0) || (terminated && status == 2);
    }
};

// "PREmployees" of Corlane.ini: blank gives all three on; else digit by digit, a missing or
// other character off.
PayrollShowFlags parseShowFlags(const std::string& stored);
std::string showFlagsText(const PayrollShowFlags& flags);

struct PayRights {
    bool viewPayroll = false;
    bool viewExecutives = false;
    bool masksSome() const { return !viewPayroll || !viewExecutives; }
    bool maySee(std::uint8_t executive) const { return viewPayroll && (viewExecutives || executive != 1); }
};

// The signed-on user's two pay rights.
PayRights readPayRights(data::Session& session);

// The "Access Denied" message for opening an employee, none when the user may.
std::optional<std::string> payAccessDenied(const PayRights& rights, std::uint8_t executive, const std::string& user);

inline constexpr const char* AccessDeniedTitle = "Access Denied";

// The entry test of the viewers any caller can start by name: false, after the "Access Denied"
// message, when the signed-on user may not see the pay of an employee (`executive` his flag).
bool mayOpenPayRecord(data::Session& session, std::uint8_t executive);

struct PayrollListRow {
    std::uint32_t employee = 0;
    std::string name;
    Decimal yearGross;
    std::uint8_t status = 0;
    std::uint8_t executive = 0;
};

int readPayrollEmployeeList(data::Session& session, const PayrollShowFlags& flags, const PayRights& rights,
                            int year, std::vector<PayrollListRow>& rows);

} // namespace corlane::cormisc
