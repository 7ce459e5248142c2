#pragma once
// The suspect-transaction scans of the accounting overview: general-ledger lines posted to a
// control account by a journal that does not feed its subsidiary ledger, and job lines posted
// to the wrong job control account.

#include <functional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;

// The rows of the accounts receivable, accounts payable and job control accounts. Each asks
// whether to pause at each suspect line, adds every suspect line to module.TroubleQueue, and at
// its end says "No Suspect Transactions Found." or calls openList. Answers 0 or a read's error.
int ScanReceivableControlAccounts(data::Session& session, AccountingOverviewModule& module,
                                  const std::function<void()>& openList);
int ScanPayableControlAccounts(data::Session& session, AccountingOverviewModule& module,
                               const std::function<void()>& openList);
int ScanJobControlAccounts(data::Session& session, AccountingOverviewModule& module,
                           const std::function<void()>& openList);

// Adds the GLTRANS line in the session's buffer to module.TroubleQueue with the problem type.
void AddSuspectTransaction(data::Session& session, AccountingOverviewModule& module, int problemType);

// The account with its department segment replaced by zeros (segment 2 or 3 of the company's
// layout); blank for any other segment number.
std::string withoutDepartment(data::Session& session, std::string_view account);

} // namespace corlane::cormisc
