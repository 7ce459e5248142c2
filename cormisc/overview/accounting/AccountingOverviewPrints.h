#pragma once
// The prints of the accounting overview window that go through an area library's report by a
// temporary limits row: the receivable and payable agings, the job summaries and the trial
// balance. Each leaves GLO:PRINTPREVIEW at 1.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct AccountingOverviewModule;

// Historical (as of a period other than the current one, or with later activity): the open-as-of
// aging; otherwise the posted-invoice aging.
void printReceivableAging(data::Session& session, const fw::ProcedureRegistry& registry,
                          fw::WindowEnvironment& environment, const AccountingOverviewModule& module);
void printPayableAging(data::Session& session, const fw::ProcedureRegistry& registry,
                       fw::WindowEnvironment& environment, const AccountingOverviewModule& module);
void printJobSummary(data::Session& session, const fw::ProcedureRegistry& registry, fw::WindowEnvironment& environment,
                     const AccountingOverviewModule& module, bool income);
// Asks first: "&Print Now" prints the trial balance of TrialBalanceFP, "&View Limits" opens the limit list.
void printTrialBalance(data::Session& session, const fw::ProcedureRegistry& registry,
                       fw::WindowEnvironment& environment, const AccountingOverviewModule& module);

} // namespace corlane::cormisc
