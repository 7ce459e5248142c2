#pragma once
// The exported procedures of the payroll library (corpr) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

// The name it is registered and called by.
inline constexpr const char* BrowsePREmpName = "BROWSEPREMP";
// The voucher e-mailer of a check posting: the journal in DECIMALVARIABLE, the kind
// ("Paychecks" or "APChecks") in REPORTFILTER. A stand-in: the payroll library's e-mailer is
// not part of this installation, and it says so, naming what it was handed.
inline constexpr const char* EmailVouchersProcedureName = "EMAILVOUCHERS";

void registerCorprProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
