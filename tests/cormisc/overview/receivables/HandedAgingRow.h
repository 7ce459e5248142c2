#pragma once
// The temporary limits row the receivables overviews hand the aging report, as the report reads
// it: a stand-in for the report fetches the row whose id REPORTFILTER holds and keeps the value
// at each byte offset the overviews write, the customer range at 139 and 143 among them.

#include "cordata/Session.h"
#include "cordata/tables/ARLIMITS.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "tests/cormisc/overview/common/RowByOffset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {

using overviewfixture::RowByOffset;

inline const std::vector<int> AgingOffsets = {14,  44,  138, 139, 143, 147, 275, 276, 277, 281, 292,
                                              293, 308, 327, 329, 330, 331, 332, 334, 336, 337, 338};

// The row of the accounts receivable overview's Print Now: the whole current aging.
inline RowByOffset overviewAgingRow()
{
    return {{14, "Posted Invoice Analysis"}, {44, "Accounts Receivable Overview"}, {138, "0"}, {139, "0"},
            {143, "0"}, {147, "A"}, {275, "I"}, {276, "0"}, {277, "0"}, {281, "0"}, {292, "D"}, {293, "A"},
            {308, "1"}, {327, "I"}, {329, "1"}, {330, "1"}, {331, "1"}, {332, "1"}, {334, "1"}, {336, ""},
            {337, "1"}, {338, "User"}};
}

// Registers the aging report's stand-in: each call adds the row it was handed to `handed`.
inline void readHandedAgingRows(fw::ProcedureRegistry& registry, std::vector<RowByOffset>& handed)
{
    registry.add(ReceivablesAgingReport, "", [&handed](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::ARLIMITS>& limits = session.access<data::ARLIMITS>();
        limits.clear();
        limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
        ASSERT_EQ(limits.tryFetch(data::ARLIMITS::KeyLimitID), 0);
        handed.push_back(overviewfixture::rowByOffset(data::ARLIMITS::def(), &limits.rec(), AgingOffsets));
    });
}

} // namespace corlane::cormisc::receivablestest
