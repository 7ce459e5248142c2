#pragma once
// The general-ledger prints of the overview and its drill-downs: each asks first whether to print
// at once through a temporary "Accounting Overview" limits row of GLLIMITS or to choose from the
// report's saved limits. Whatever the answer, the user's own limits row is back in the buffer
// afterwards and GLO:PRINTPREVIEW is 1.

#include "cordata/tables/GLLIMITS.h"

#include <functional>
#include <string>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct GLListingPrint {
    std::string question;
    bool withCancel = true;
    std::string reportProcedure; // "PRINTGLTRANS"
    std::string limitsBrowser;   // "BROWSEGLTRANSLIMITS"
};

void printGLListingAfterQuestion(data::Session& session, const fw::ProcedureRegistry& registry,
                                 fw::WindowEnvironment& environment, const GLListingPrint& print,
                                 const std::function<void(data::GLLIMITS::Record&)>& fill);

// The transaction listing of a period (the transaction list's print button).
void printTransactionListing(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period);
// The detail listing of an account in a period (the account detail's print button).
void printGeneralLedgerDetail(data::Session& session, const fw::ProcedureRegistry& registry,
                              fw::WindowEnvironment& environment, const std::string& account, int period);

} // namespace corlane::cormisc
