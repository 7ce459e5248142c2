#pragma once
// The state one run of CalculateBalanceBack shares between its stages.

#include "cormisc/overview/accounting/AccountingOverviewModule.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct BalanceBackRun {
    data::Session& session;
    AccountingOverviewModule& module;
    bool historical = false;

    BalanceBackFigures& figures() { return module.figures; }
    const BalanceBackSelection& selection() const { return module.selection; }
    int asOf() const { return static_cast<int>(module.selection.asOfPeriod); }
};

// The row of an account in an expanded list; null when the list has none.
ExpandedAccountRow* expandedRowOf(std::vector<ExpandedAccountRow>& rows, const std::string& account);

// Steps of the run, each answering 0 or a read's error code.
int addReceivableInvoices(BalanceBackRun& run);
int addReceipts(BalanceBackRun& run);
int addPayableInvoices(BalanceBackRun& run);
int addJobFigures(BalanceBackRun& run);

} // namespace corlane::cormisc
