#pragma once
// The check of a register's current rows, as the account reconciliation run takes it: a
// payables check from its ledger line on the checking account, its first payment row and that
// payment's invoice; a payroll check from the register's own check list.

#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLTRANS.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The amount a payables check pays: the ledger line's amount, negated when the line is a debit.
Decimal payablesCheckAmount(const data::GLTRANS::Record& line);

// A payables check: number, checking account and second payee from the payment, date and amount
// from the ledger line, payee from the invoice's vendor or its remit-to row under the company's
// DBA naming option (`dbaNaming`).
ReconciliationCheck payablesReconciliationCheck(data::Session& session, const data::GLTRANS::Record& line,
                                                const data::APINVPMT::Record& payment,
                                                const data::APINV::Record& invoice, bool dbaNaming);
// The same with the payee already known: a caller that names many checks of few vendors reads
// each vendor once.
ReconciliationCheck payablesReconciliationCheck(data::Session& session, const data::GLTRANS::Record& line,
                                                const data::APINVPMT::Record& payment, std::string payee);

// A payroll check: paid to the employee, with no second payee.
ReconciliationCheck payrollReconciliationCheck(data::Session& session, std::string_view checkingAccount,
                                               std::string_view checkNo, Date checkDate, const Decimal& netPay,
                                               std::uint32_t employeeId);
// The same, paid to `payee`, the employee's name as read already.
ReconciliationCheck payrollReconciliationCheck(std::string_view checkingAccount, std::string_view checkNo,
                                               Date checkDate, const Decimal& netPay, std::string payee);

} // namespace corlane::cormisc
