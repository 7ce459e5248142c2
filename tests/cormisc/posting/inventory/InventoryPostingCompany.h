#pragma once
// A company for the tests of the inventory posting: the inventory test company with its
// standard items (pipe, valves, generators, pump kit), job 100's material cost line 01-100 M,
// excavator EX1 with its PARTS cost category charged to account 6200, and helpers that run
// INVposting as the engine would and dump every table the posting may change.

#include "InventoryCompany.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/sources/inventory/INVposting.h"

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class InventoryPostingCompany : public InventoryCompany {
public:
    InventoryPostingCompany()
    {
        addStandardItems();
        addAccount("6200", "Equipment Repairs");
        addBalances("6200");
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        EXPECT_EQ(costs.tryOpen(), 0);
        costs.clear();
        costs.rec().RecordID = String<10>("EX1").padded() + "PARTS";
        costs.rec().CostCategory = "PARTS";
        costs.rec().ControlDebit = "6200";
        EXPECT_EQ(costs.tryInsert(), 0);
    }

    // Pick tickets (11) or adjustments (13), as the engine would run them.
    void post(std::uint8_t postType = PostType::InventoryTickets)
    {
        globals().POSTTYPE = postType;
        runSource(INVposting);
    }

    // The rows of every table an inventory posting may change, one text per row.
    std::vector<std::string> postingTables()
    {
        std::vector<std::string> dump = inventoryTables();
        for (std::string& row : dumpTables({&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                                            &data::JCCOST::def(), &data::JCCOD::def(), &data::JCHEADER::def(),
                                            &data::EQCOST::def(), &data::POLIMITS::def()}))
            dump.push_back(std::move(row));
        return dump;
    }
};

} // namespace corlane::cormisc::testing
