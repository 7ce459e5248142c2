#pragma once
// The lines the payroll viewers and their report build from an employee row: the listed name
// ("Smith, John Q."), the city line and the address block.

#include "cordata/tables/PREMP.h"

#include <array>
#include <string>

namespace corlane::cormisc {

// "Last, First M." when the full name is the first name, the middle initial with a full stop and
// the rest; the full name itself when it begins with the last name and holds more; otherwise
// "Last, " and what the full name holds before the last name.
std::string employeeListName(const data::PREMP::Record& employee);

// "City, ST  Zip", or "ST  Zip" when the city is blank.
std::string employeeCityLine(const data::PREMP::Record& employee);

// The address lines from the top: the first address, the second, the city line; blank lines
// left over at the end.
std::array<std::string, 3> employeeAddressBlock(const data::PREMP::Record& employee);

// What an e-mail button has to choose from: 0 valid addresses, one, or both (an address is valid
// when it holds "@").
struct EmployeeEmailChoice {
    int valid = 0;
    std::string first;  // the only valid one, or the first of two
    std::string second; // the second of two
};
EmployeeEmailChoice employeeEmailChoice(const data::PREMP::Record& employee);

// "Email to Full Name <address>".
std::string employeeEmailRecipient(const data::PREMP::Record& employee, const std::string& address);

} // namespace corlane::cormisc
