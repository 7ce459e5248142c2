// The serial-number repair's data: only serialized items and their layers not yet reconciled are
// offered, a missing serial row shows blank, a serial number already on file is shared while a
// new one adds one row (the old row staying), and a serial row that cannot be added leaves the
// layer as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cormisc/support/SerialNumberFix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace serial_number_fix_test {

// Gives each test a fresh company with two items, two serial rows and four purchase layers, chosen
// so that one layer at a time differs in being open, reconciled, lacking its serial row or
// belonging to an unserialized item. The tests list, save or delete layers through the repair's
// functions, then read the tables back through the helpers here. Saves go to layer 11, which
// starts on serial row 1. Messages a test expects must be queued before the call that shows them,
// since the teardown checks that none is left over.
class SerialNumberFixTest : public ::testing::Test {
protected:
    SerialNumberFixTest()
    {
        addItem("COMPACTOR", 1);
        addItem("REBAR", 0);
        addSerial(1, "WP15-240117");
        addSerial(2, "WP15-240233");
        addLayer(11, "COMPACTOR", 1, "0");
        addLayer(12, "COMPACTOR", 2, "1"); // reconciled: sold
        addLayer(13, "COMPACTOR", 9, "0"); // its serial row is gone
        addLayer(14, "REBAR", 0, "0");
    }

    // Runs after each test, so an expected message that never appeared fails the test without a
    // check of its own.
    void TearDown() override { EXPECT_EQ(company.messages().remaining(), 0u); }

    void addItem(const char* id, std::uint8_t serialized)
    {
        company.add<data::INMASTER>([&](data::INMASTER::Record& item) {
            item.ItemID = id;
            item.Serialized = serialized;
        });
    }

    void addSerial(std::int32_t id, const char* number)
    {
        company.add<data::INSERIAL>([&](data::INSERIAL::Record& serial) {
            serial.SerialID = id;
            serial.SerialNo = number;
        });
    }

    void addLayer(std::int32_t id, const char* item, std::int32_t serial, const char* reconciled)
    {
        company.add<data::INPURCH>([&](data::INPURCH::Record& layer) {
            layer.PurchaseID = id;
            layer.ItemID = item;
            layer.SerialID = serial;
            layer.CurrentLocation = "MAIN";
            layer.CurrentBin = "A1";
            layer.QuantityReconciled = money(reconciled);
        });
    }

    // Looks the layer up by its key on each call, so a check made after a save reads the table and
    // not values kept from before.
    const data::INPURCH::Record& layer(std::int32_t id)
    {
        return company.row<data::INPURCH>(data::INPURCH::KeyPurchaseID, &data::INPURCH::Record::PurchaseID, id);
    }

    // Returns the numbers of all serial rows in stored order, which lets a test see both how many
    // rows there are and where a new one was added.
    std::vector<std::string> serialNumbers()
    {
        std::vector<std::string> numbers;
        data::Table<data::INSERIAL>& serials = company.session().access<data::INSERIAL>();
        serials.clear();
        serials.setStored();
        while (serials.next() == 0)
            numbers.push_back(serials.rec().SerialNo.str());
        return numbers;
    }

    // Always layer 11, moved to YARD and B2. Only the serial number varies, so a test can tell
    // whether location and serial are saved together.
    PurchaseLayerChange change(const char* serialNo) const { return {11, "COMPACTOR", "YARD", "B2", serialNo}; }

    RecalculationCompany company;
};

TEST_F(SerialNumberFixTest, OnlySerializedItemsAndTheirOpenLayersAreOffered)
{
    const std::vector<SerializedItem> items = serializedItems(company.session());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().itemId, "COMPACTOR");
    const std::vector<OpenPurchaseLayer> layers = openPurchaseLayers(company.session(), "COMPACTOR");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].purchaseId, 11);
    EXPECT_EQ(layers[0].serialNo, "WP15-240117");
    // Layer 13 points to serial row 9, which does not exist. It is still offered, with a blank
    // number, so that it can be repaired; layer 12 is left out as reconciled.
    EXPECT_EQ(layers[1].purchaseId, 13);
    EXPECT_EQ(layers[1].serialNo, "");
}

TEST_F(SerialNumberFixTest, ASerialNumberOnFileIsSharedAndANewOneAddsOneRow)
{
    // This number is on serial row 2, which layer 12 already uses. Layer 11 is pointed at that
    // row, from 1 to 2, and the count of rows stays at two.
    EXPECT_EQ(savePurchaseLayer(company.session(), change("WP15-240233")), SerialChangeOutcome::Saved);
    EXPECT_EQ(layer(11).SerialID, 2);
    EXPECT_EQ(std::string(layer(11).CurrentLocation.clip()), "YARD");
    EXPECT_EQ(std::string(layer(11).CurrentBin.clip()), "B2");
    EXPECT_EQ(serialNumbers().size(), 2u);

    EXPECT_EQ(savePurchaseLayer(company.session(), change("WP15-250001")), SerialChangeOutcome::Saved);
    // After the second save no layer points to the row of "WP15-240117" any more, yet it stays on
    // file; saving adds or shares rows and does not remove them.
    EXPECT_EQ(serialNumbers(), (std::vector<std::string>{"WP15-240117", "WP15-240233", "WP15-250001"}));
    // The new row takes the id after the highest one in use, 2, and the layer follows it.
    EXPECT_EQ(layer(11).SerialID, 3);
    EXPECT_EQ(layer(12).SerialID, 2); // the row it pointed at before stays, shared
}

TEST_F(SerialNumberFixTest, ASerialRowThatCannotBeAddedLeavesTheLayerAsItWas)
{
    company.messages().expect(" Inserting INSerial", "OK");
    // Only the insert of the serial row fails. The layer depends on that row's id, so its own
    // change must not be kept without it.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "INSERIAL", {}, 1});
    EXPECT_EQ(savePurchaseLayer(company.session(), change("WP15-250001")), SerialChangeOutcome::Refused);
    data::disarmFault();
    EXPECT_EQ(layer(11).SerialID, 1);
    // The new location is held back too: the change is saved as a whole or not at all.
    EXPECT_EQ(std::string(layer(11).CurrentLocation.clip()), "MAIN");
    EXPECT_EQ(serialNumbers().size(), 2u);
}

TEST_F(SerialNumberFixTest, ADeletedLayerIsGoneAndItsSerialRowStays)
{
    EXPECT_TRUE(deletePurchaseLayer(company.session(), 13));
    // Of the open layers 11 and 13, only 11 is left.
    EXPECT_EQ(openPurchaseLayers(company.session(), "COMPACTOR").size(), 1u);
    EXPECT_EQ(serialNumbers().size(), 2u);
}

} // namespace serial_number_fix_test
} // namespace corlane::cormisc::testing
