// The rebuilds of stored totals on the demonstration company keep what its detail holds: the
// stock rows and item figures come out of the inventory rebuild as the demonstration has them.

#include "host/HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// On hand (and pick quantity) by stock row, on hand and on order by item.
std::map<std::string, std::string> stockFigures(data::Session& session)
{
    std::map<std::string, std::string> figures;
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    rows.setStored();
    while (rows.next() == 0)
        figures[rows.rec().ItemID.str() + " " + rows.rec().LocationID.str() + "/" + rows.rec().BinID.str()] =
            rows.rec().OnHand.toString() + " " + rows.rec().PickQuantity.toString();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.setStored();
    while (items.next() == 0)
        figures[items.rec().ItemID.str()] = items.rec().OnHand.toString() + " " + items.rec().OnOrder.toString();
    return figures;
}

TEST(DemoRebuildsTest, TheInventoryRebuildKeepsTheDemonstrationsStock)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    cormisc::RecalcInventoryRun run(session, {});
    ASSERT_TRUE(cormisc::openUtilityTables(session, run.tables()));
    const std::map<std::string, std::string> before = stockFigures(session);
    ASSERT_TRUE(run.run(company.dataFolder()));
    EXPECT_EQ(stockFigures(session), before);
    EXPECT_TRUE(run.fixedLines().empty());
    // What the unposted sale lines take is committed: 10 lengths on an AR invoice, 10 at the registers.
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = "PVC-4IN-SCH40-20FT";
    ASSERT_EQ(items.fetch(data::INMASTER::KeyItemID), 0);
    EXPECT_EQ(items.rec().Committed, *Decimal::parse("20"));
}

} // namespace
} // namespace corlane::host
