// The inventory of the demonstration company (host/demo/IN*.rows), in a fresh demonstration
// company: items, stock rows and purchase layers must agree, the inventory accounts must carry
// the layers' value, and every ticket line must name what the inventory posting will read.

#include "cordata/TestCompany.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INBATCH.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "host/demo/DemoCompany.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;

using testing::demoRowsOf;

// Checks the inventory tables against each other: stock rows, purchase layers and items must give
// the same quantities, the ledger must carry the layers' value, and ticket lines must lead to
// existing items, bins, accounts and cost records. Every test starts from its own company, built
// in SetUp. The tests loop over vectors of rows and use the fixture's lookups for the
// cross-references. Those lookups overwrite the session's current record of the table they search,
// so a row under test is held apart from that buffer.
class DemoInventoryRows : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs on a
    // half-built company.
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    Session& session() { return company.session(); }

    // The filler is a plain function pointer, so the lambdas passed in cannot capture; the value
    // travels as a separate argument. Clearing the record first keeps fields of an earlier lookup
    // out of the key. Any nonzero code counts as not found.
    template <class T>
    bool found(int key, void (*fill)(typename T::Record&, const std::string&), const std::string& value)
    {
        auto& table = session().access<T>();
        table.clear();
        fill(table.rec(), value);
        return table.tryFetch(key) == 0;
    }

    bool inChart(const std::string& account)
    {
        return found<GLMASTER>(GLMASTER::KeyAccount, [](GLMASTER::Record& r, const std::string& v) { r.AccountNumber = v; },
                               account);
    }

    bool isItem(const std::string& item)
    {
        return found<INMASTER>(INMASTER::KeyItemID, [](INMASTER::Record& r, const std::string& v) { r.ItemID = v; }, item);
    }

    // Location and bin form one key, so a bin id that exists only at another location does not
    // pass.
    bool isBin(const FixedText& location, const FixedText& bin)
    {
        auto& bins = session().access<INBIN>();
        bins.clear();
        bins.rec().LocationID = location;
        bins.rec().BinID = bin;
        return bins.tryFetch(INBIN::KeyLocBin) == 0;
    }

    data::testing::TestCompany company;
};

TEST_F(DemoInventoryRows, TheCompanyCostsFirstInFirstOut)
{
    const std::vector<SYSTEMS::Record> setup = demoRowsOf<SYSTEMS>(session());
    // Fatal, because the next line indexes the first row.
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_EQ(setup[0].InventoryType, "F");
}

TEST_F(DemoInventoryRows, ItemsStockRowsAndOpenLayersAgree)
{
    std::map<std::string, Decimal> stockOnHand;
    for (const INITEM::Record& stock : demoRowsOf<INITEM>(session())) {
        // The support toolbox's upper-case case: an empty stock row of the anchor bolts keyed in
        // lower case, which names its item only once raised.
        std::string item = stock.ItemID.str();
        // The lambda takes an unsigned char because toupper is undefined for negative character
        // values.
        std::transform(item.begin(), item.end(), item.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_TRUE(isItem(item)) << stock.ItemID.str();
        EXPECT_TRUE(isBin(stock.LocationID, stock.BinID)) << stock.LocationID.str() << "/" << stock.BinID.str();
        EXPECT_EQ(stock.UnreconciledQuantity, Decimal(0));
        // Summed under the id as stored, so the lower-case row has its own entry and does not
        // enter the item's total.
        stockOnHand[stock.ItemID.str()] += stock.OnHand;
    }
    std::map<std::string, Decimal> openLayers;
    std::map<std::string, Decimal> layerCost;
    for (const INPURCH::Record& layer : demoRowsOf<INPURCH>(session())) {
        EXPECT_TRUE(isItem(layer.ItemID.str())) << layer.ItemID.str();
        // What is left of the layer: 10 bought with 4 reconciled leaves 6, which at 2.50 adds
        // 15.00 to the item's layer cost.
        const Decimal remaining = layer.Quantity - layer.QuantityReconciled;
        openLayers[layer.ItemID.str()] += remaining;
        layerCost[layer.ItemID.str()] += remaining * Decimal::fromDouble(layer.UnitCost, 4);
        // The extended cost covers the whole purchase, not the remainder: 10 at 2.50 stays 25.00
        // after 4 are used.
        EXPECT_EQ(layer.ExtendedCost, layer.Quantity * Decimal::fromDouble(layer.UnitCost, 4)) << layer.PurchaseID;
    }
    for (const INMASTER::Record& item : demoRowsOf<INMASTER>(session())) {
        const std::string id = item.ItemID.str();
        SCOPED_TRACE(id);
        EXPECT_TRUE(inChart(item.GLAccount.str()));
        // An item without stock rows or layers gets a zero from the map, so its on-hand quantity
        // must be zero too.
        EXPECT_EQ(item.OnHand, stockOnHand[id]);
        EXPECT_EQ(item.OnHand, openLayers[id]);
        // Guards the division. The average is weighted by what remains: 6 at 2.50 and 4 at 3.00
        // give 27.00 / 10 = 2.7000.
        if (openLayers[id] > Decimal(0)) {
            EXPECT_EQ(Decimal::fromDouble(item.AverageCost, 4), (layerCost[id] / openLayers[id]).roundedTo(4));
        }
    }
}

TEST_F(DemoInventoryRows, TheInventoryAccountsCarryTheValueOfTheOpenLayers)
{
    // A layer names its item but no account, so the accounts are gathered first to sum the layers
    // by account.
    std::map<std::string, std::string> accountOf;
    for (const INMASTER::Record& item : demoRowsOf<INMASTER>(session()))
        accountOf[item.ItemID.str()] = item.GLAccount.str();
    std::map<std::string, Decimal> layerValue;
    for (const INPURCH::Record& layer : demoRowsOf<INPURCH>(session()))
        layerValue[accountOf[layer.ItemID.str()]] +=
            (layer.Quantity - layer.QuantityReconciled) * Decimal::fromDouble(layer.UnitCost, 4);
    std::map<std::string, Decimal> ledger;
    // Credits count negative and everything else positive, so debits of 500.00 and a credit of
    // 120.00 leave 380.00.
    for (const GLTRANS::Record& line : demoRowsOf<GLTRANS>(session()))
        ledger[line.AccountNumber.str()] += line.CreditDebit == "C" ? -line.Amount : line.Amount;

    // A layer of an unknown item would fall under an empty account and raise this count.
    ASSERT_EQ(layerValue.size(), 2u);
    for (const auto& [account, value] : layerValue)
        EXPECT_EQ(ledger[account], value) << account;
}

TEST_F(DemoInventoryRows, SerializedUnitsHaveALayerEachWithTheirSerialNumbers)
{
    std::map<std::int32_t, std::string> serialNumbers;
    for (const INSERIAL::Record& serial : demoRowsOf<INSERIAL>(session()))
        serialNumbers[serial.SerialID] = serial.SerialNo.str();
    int units = 0;
    for (const INPURCH::Record& layer : demoRowsOf<INPURCH>(session())) {
        // A zero serial id marks a layer that is not tied to a single unit.
        if (layer.SerialID == 0)
            continue;
        ++units;
        EXPECT_EQ(layer.Quantity, Decimal(1));
        // The map yields an empty string for an unknown id, so a missing serial row and a blank
        // number both fail here.
        EXPECT_FALSE(serialNumbers[layer.SerialID].empty()) << layer.SerialID;
        session().access<INMASTER>().rec().ItemID = layer.ItemID;
        // Fatal, because the next line reads the flag from the record this fetch fills.
        ASSERT_EQ(session().access<INMASTER>().tryFetch(INMASTER::KeyItemID), 0);
        EXPECT_EQ(session().rec<INMASTER>().Serialized, 1);
    }
    // The two compactors in the yard and the third one, sold on an AR batch line that was deleted
    // before its batch was posted (the support toolbox's purchase-link case).
    EXPECT_EQ(units, 3);
}

TEST_F(DemoInventoryRows, TicketLinesNameWhatThePostingReads)
{
    // Keyed by id so that a line can find its ticket. A line holding 44 is also accepted for
    // ticket 300, since 44 + 256 = 300.
    std::map<std::int32_t, INTICKET::Record> tickets;
    for (const INTICKET::Record& ticket : demoRowsOf<INTICKET>(session()))
        tickets[ticket.TicketID] = ticket;
    std::map<std::string, int> lineTypes;
    for (const INTKDET::Record& line : demoRowsOf<INTKDET>(session())) {
        SCOPED_TRACE(std::to_string(line.DetailID));
        // The support toolbox's ticket repair case keeps only the low byte of its ticket's id.
        ASSERT_TRUE(tickets.contains(line.TicketID) || tickets.contains(line.TicketID + 256));
        EXPECT_TRUE(isItem(line.ItemID.str()));
        EXPECT_GT(line.ExtQuantity, Decimal(0));
        ++lineTypes[line.LineType.str()];
        const std::string type = line.LineType.str();
        // An Add line brings stock in, so it alone needs no source bin.
        if (type != "Add") {
            EXPECT_TRUE(isBin(line.FromLocationID, line.FromBinID));
        }
        // A sale's relief (an AR invoice's or a register sale's) takes the stock out of its place
        // and puts it nowhere.
        const bool sold = line.JournalID == "A/R" || line.JournalID == "C/S";
        // A plain transfer between locations is checked at both ends, an Add only at its
        // destination, and other types only at their source.
        if (type == "Add" || (type == "Location" && !sold)) {
            EXPECT_TRUE(isBin(line.ToLocationID, line.ToBinID));
        }
        if (!line.Account.empty()) {
            EXPECT_TRUE(inChart(line.Account.str()));
        }
        if (!line.JobID.empty()) {
            auto& costs = session().access<JCCOST>();
            costs.clear();
            const std::string code = line.CostCode.str();
            // Builds the fixed-width key: the job padded to ten characters, the first six of the
            // cost code padded to ten, then the rest of the code. Job 2701 with code 123456AB
            // gives 2701 and six blanks, 123456 and four blanks, then AB. The code must have at
            // least six characters, or substr throws.
            costs.rec().RecordID = (line.JobID.str() + std::string(10, ' ')).substr(0, 10) +
                                   (code.substr(0, 6) + std::string(10, ' ')).substr(0, 10) + code.substr(6);
            EXPECT_EQ(costs.tryFetch(JCCOST::KeyRecordID), 0) << costs.rec().RecordID.str();
        }
        if (!line.EquipmentID.empty()) {
            auto& costs = session().access<EQCOST>();
            costs.clear();
            // Equipment keys have two parts: the unit padded to ten characters, then the category
            // unpadded.
            costs.rec().RecordID = (line.EquipmentID.str() + std::string(10, ' ')).substr(0, 10) + line.CostCategory.str();
            EXPECT_EQ(costs.tryFetch(EQCOST::KeyRecordID), 0) << costs.rec().RecordID.str();
        }
    }
    // Requires a line of each type, so the conditional checks above cannot pass merely because no
    // line reached them.
    for (const char* type : {"Job", "Equipment", "GL Account", "Add", "Location", "Remove"})
        EXPECT_GT(lineTypes[type], 0) << type;
}

TEST_F(DemoInventoryRows, PickTicketsWaitInBatchOneAndAdjustmentsInTheirOwnBatch)
{
    const std::vector<INBATCH::Record> batches = demoRowsOf<INBATCH>(session());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].BatchID, 1);
    int pickTickets = 0;
    int adjustments = 0;
    int assemblies = 0;
    int posted = 0;
    for (const INTICKET::Record& ticket : demoRowsOf<INTICKET>(session())) {
        if (ticket.Posted != 0) {
            // The opening count, posted before the first period, and the ticket that the posting
            // of register sale R1-1014 wrote, in no batch (the support toolbox's cash-register case).
            ++posted;
            EXPECT_EQ(ticket.BatchID, ticket.Description == "C/S Inventory Posting" ? 0 : -2) << ticket.TicketID;
            // Posted tickets stay out of the three counts below, which cover waiting tickets only.
            continue;
        }
        pickTickets += ticket.BatchID == 1 ? 1 : 0;
        adjustments += ticket.BatchID == -2 ? 1 : 0;
        // Counted by type whatever the batch, so an assembly ticket can also be among the pick
        // tickets or adjustments.
        assemblies += ticket.TicketType == "A" ? 1 : 0;
    }
    EXPECT_EQ(pickTickets, 2);
    EXPECT_EQ(adjustments, 2); // of the January count (the ticket repair plants its two corrections)
    EXPECT_EQ(assemblies, 1);
    EXPECT_EQ(posted, 2);
    for (const INASHD::Record& assembly : demoRowsOf<INASHD>(session())) {
        EXPECT_TRUE(isItem(assembly.ItemID.str()));
        EXPECT_TRUE(isBin(assembly.LocationID, assembly.BinID));
        int components = 0;
        // Both ids must match for a line to count as a component of this assembly.
        for (const INTKDET::Record& line : demoRowsOf<INTKDET>(session()))
            components += line.AssemblyID == assembly.AssemblyID && line.TicketID == assembly.TicketID ? 1 : 0;
        EXPECT_EQ(components, 2);
    }
}

} // namespace
} // namespace corlane::host
