/*
 * Builds the check records for a reconciliation from payables and payroll data. Each kind has two
 * overloads: one looks up the payee and hands it to the other, which takes a payee already known
 * and fills the record. A caller that has the name at hand can thus spare the lookup.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationChecks.h"

#include "cormisc/postingreports/reconciliation/ReconciliationPayee.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

// A debit line counts against the check total: 250.00 with "D" gives -250.00, and with any other
// mark the amount keeps its own sign.
Decimal payablesCheckAmount(const data::GLTRANS::Record& line)
{
    return line.CreditDebit == "D" ? -line.Amount : line.Amount;
}

ReconciliationCheck payablesReconciliationCheck(data::Session& session, const data::GLTRANS::Record& line,
                                                const data::APINVPMT::Record& payment,
                                                const data::APINV::Record& invoice, bool dbaNaming)
{
    // A remit-to id below 1 names no row.
    const std::uint32_t remitTo = invoice.RemitTo > 0 ? static_cast<std::uint32_t>(invoice.RemitTo) : 0;
    // The payee comes from the invoice's vendor and remit-to, with 0 standing for no remit-to.
    return payablesReconciliationCheck(
        session, line, payment, payablesCheckPayee(session, static_cast<std::int32_t>(invoice.VendorID), remitTo, dbaNaming));
}

ReconciliationCheck payablesReconciliationCheck(data::Session& session, const data::GLTRANS::Record& line,
                                                const data::APINVPMT::Record& payment, std::string payee)
{
    ReconciliationCheck check;
    check.checkingAccount = payment.CheckingAccount.str();
    check.checkNo = payment.CheckNo.str();
    // The date and amount are the ledger line's, while the account and check number are the
    // payment's.
    check.checkDate = line.TransDate;
    check.amount = payablesCheckAmount(line);
    check.payee = std::move(payee);
    // Looked up here and not in the other overload, so a caller that passes its own payee gets the
    // second payee as well.
    check.secondPayee = payablesSecondPayee(session, payment.CoPayee);
    return check;
}

ReconciliationCheck payrollReconciliationCheck(data::Session& session, std::string_view checkingAccount,
                                               std::string_view checkNo, Date checkDate, const Decimal& netPay,
                                               std::uint32_t employeeId)
{
    // The session serves only the payee lookup; the net pay is passed on with its sign unchanged.
    return payrollReconciliationCheck(checkingAccount, checkNo, checkDate, netPay,
                                      payrollCheckPayee(session, employeeId));
}

ReconciliationCheck payrollReconciliationCheck(std::string_view checkingAccount, std::string_view checkNo,
                                               Date checkDate, const Decimal& netPay, std::string payee)
{
    // The second payee is not set for payroll and keeps its default.
    ReconciliationCheck check;
    check.checkingAccount = std::string(checkingAccount);
    check.checkNo = std::string(checkNo);
    check.checkDate = checkDate;
    check.amount = netPay;
    check.payee = std::move(payee);
    return check;
}

} // namespace corlane::cormisc
