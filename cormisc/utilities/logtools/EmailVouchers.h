#pragma once
// Which vouchers of a check posting can be e-mailed: the pay stubs of a payroll check run
// ("Paychecks", as soon as one of the journal's lines names an employee) or the remittance
// vouchers of a payables check run ("APChecks", when a line naming a vendor has a voucher image
// attached). Blank when the posting made none; the posting log then tells the user so.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* PayrollVouchers = "Paychecks";
inline constexpr const char* PayablesVouchers = "APChecks";
inline constexpr const char* EmailVouchersName = "EMAILVOUCHERS";

std::string emailVoucherKind(data::Session& session, std::int32_t journalId);

} // namespace corlane::cormisc
