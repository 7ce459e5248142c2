#pragma once
// The payee fields of a check in the account reconciliation file: the payables check's payee
// (a separate remit-to address, or the vendor's name, with its "doing business as" name when the
// company names vendors so), its second payee, and a payroll check's employee.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// "PA1" of a payables check: the name of the remit-to row `remitTo` when it is not 0 (the
// vendor's name when that row does not exist); otherwise, when `dbaNaming` (the company's DBA
// naming option) and the vendor's DBA flag are set and its DBA name is not blank, that name,
// " dba " and the vendor's name; otherwise the vendor's name. Blank when the vendor cannot be
// read: a check is never paid to another vendor's name.
std::string payablesCheckPayee(data::Session& session, std::int32_t vendorId, std::uint32_t remitTo,
                               bool dbaNaming);

// "PA2" of a payables check: the name of vendor `coPayee` (read through the vendor alias),
// blank when `coPayee` is 0 or the vendor does not exist.
std::string payablesSecondPayee(data::Session& session, std::int32_t coPayee);

// "PA1" of a payroll check: the employee's full name; blank when the employee cannot be read.
std::string payrollCheckPayee(data::Session& session, std::uint32_t employeeId);

} // namespace corlane::cormisc
