#pragma once
// BrowsePLDDep ("Viewing ACH File for Direct Deposit / Electronic Funds Transfer"): the
// direct-deposit lines of the posting in the POSTLOG buffer, in file order, with their export for
// the bank and the line form UpdatePLDDep ("Form PLDDep") that adds or changes one line with its
// change stamp. A payroll posting's lines open only for a user who may see payroll postings.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// "&Print" runs "PrintACHFile" of `registry` on the posting (none: the button does nothing).
int BrowsePLDDep(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry = nullptr);
// The line in the PLDDEP buffer; GLOBALREQUEST 1 insert, 2 change, 6 view.
int UpdatePLDDep(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
