/*
 * Builds the list of reconciliation layouts by walking the JCLIMITS rows of the layout report and
 * looking up each row's account in GLMASTER, then in GLBANK. The lines are sorted by account once
 * the walk is done.
 */
#include "cormisc/transfer/outsidefiles/ReconciliationLayoutList.h"

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

std::vector<ReconciliationLayoutLine> reconciliationLayoutLines(data::Session& session)
{
    std::vector<ReconciliationLayoutLine> lines;
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    data::Table<data::GLBANK>& banks = session.access<data::GLBANK>();
    // All three tables must open; otherwise the list is empty, even if the layouts themselves
    // could be read.
    if (limits.tryOpen() != 0 || accounts.tryOpen() != 0 || banks.tryOpen() != 0)
        return lines;
    limits.clear();
    limits.rec().Report = ReconciliationLayoutReport;
    limits.setPrefix(data::JCLIMITS::KeyReport, 1);
    while (limits.tryNext() == 0) {
        // Rows with a blank NameFrom are listed too, though the export passes them over when it
        // looks for an account's layout.
        ReconciliationLayoutLine line;
        line.limitId = limits.rec().LimitID;
        line.account = limits.rec().NameTo.str();
        accounts.clear();
        accounts.rec().AccountNumber = line.account;
        if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0) {
            line.description = sub(accounts.rec().Description.clip(), 1, 50);
            banks.clear();
            banks.rec().Account = line.account;
            if (banks.tryFetch(data::GLBANK::KeyAccount) == 0) {
                line.bankName = banks.rec().BankName.str();
                line.bankAccount = banks.rec().BankAccountNumber.str();
            }
        }
        lines.push_back(std::move(line));
    }
    // The stable sort keeps lines of the same account in the order the walk met them.
    std::stable_sort(lines.begin(), lines.end(), [](const ReconciliationLayoutLine& a, const ReconciliationLayoutLine& b) {
        return comparePadded(a.account, b.account) < 0;
    });
    return lines;
}

} // namespace corlane::cormisc
