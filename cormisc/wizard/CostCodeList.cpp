/*
 * Tests whether JCCOST uses a cost code, and empties JCCODE within one transaction.
 */
#include "cormisc/wizard/CostCodeList.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

bool CostCodeInBudget(data::Session& session, const std::string& costCode)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.open() != 0)
        return false;
    lines.clear();
    lines.rec().CostCode = costCode;
    // The prefix covers just the first key component, the cost code, so reading a single row
    // settles the answer.
    return lines.setPrefix(data::JCCOST::KeyCostCode, 1) == 0 && lines.tryNext() == 0;
}

bool DeleteAllCostCodes(data::Session& session)
{
    data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();
    if (codes.open() != 0)
        return false;
    UtilityTransaction transaction(session, "Startup Wizard");
    if (!transaction.begin({&data::JCCODE::def()}))
        return false;
    // Each pass starts again from the first key, so the walk does not depend on a position at a
    // row just deleted. It ends when no first row can be read.
    while (codes.setFirst(data::JCCODE::KeyCostCode) == 0 && codes.tryNext() == 0)
        if (codes.tryRemove() != 0) {
            transaction.reportFailure(" Deleting JCCode");
            return false;
        }
    return transaction.commit();
}

} // namespace corlane::cormisc
