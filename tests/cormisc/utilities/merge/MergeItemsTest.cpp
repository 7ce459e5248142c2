// The item merge: every table that names the second item names the first afterwards and the
// second item is gone; the quantities add exactly; rows kept once per item and key keep the
// first item's row (vendors, price levels, unit conversions, assembly components) or add into it
// (stock at one location and bin); photographs, attachments and notes follow by kind; a failed
// write anywhere leaves every table as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Dictionary.h"
#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INASMBLY.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeItems.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_items_test {

using Strings = std::vector<std::string>;

// The second id begins with the whole of the first, so a comparison that stopped at the length of
// "PIPE-6" would take the two for one item.
const std::string First = "PIPE-6";
const std::string Second = "PIPE-6 PVC";
const std::string Third = "VALVE-2";

// Amounts as decimal text for money(). The members stand in the order in which quantitiesOf joins
// them, so an initializer list can be read against an expected string position by position.
struct Quantities {
    const char* onHand;
    const char* pick;
    const char* onOrder;
    const char* received;
    const char* committed;
};

// Item PIPE-6 stays, "PIPE-6 PVC" is its duplicate, VALVE-2 is a third item.
class ItemMergeCompany : public RecalculationCompany {
    // Above the keys the cases set themselves (a price level is a byte).
    std::int64_t rowsAdded_ = 100;

public:
    // The amounts make rounding visible. On hand must become 10.5000 + 0.0001 = 10.5001, and
    // committed 3.125 + 0.875 = 4.0000; a sum rounded to two places on the way would miss the
    // first.
    ItemMergeCompany()
    {
        addItem(First, "Pipe 6 in.", {"10.5000", "1", "4.25", "2", "3.125"});
        addItem(Second, "Pipe 6 in. PVC", {"0.0001", "2", "0.75", "1", "0.875"});
        addItem(Third, "Valve 2 in.", {"7", "0", "0", "0", "0"});
    }

    // Writes the master row alone. Stock rows by location are separate, and a case that needs them
    // adds them itself.
    void addItem(const std::string& id, const char* description, Quantities quantities)
    {
        add<data::INMASTER>([&](data::INMASTER::Record& item) {
            item.ItemID = id;
            item.DESCRIPTION = description;
            item.OnHand = money(quantities.onHand);
            item.PickQuantity = money(quantities.pick);
            item.OnOrder = money(quantities.onOrder);
            item.ReceivedNotInvoiced = money(quantities.received);
            item.Committed = money(quantities.committed);
        });
    }

    // One row of the reference's table with every referring field holding `id` (and the
    // owner's kind where the reference has one).
    void addRowNaming(const MergeReference& reference, const std::string& id)
    {
        // The table is known only at run time, through the reference, so the row is built with the
        // untyped manager and writeField instead of a typed record. The record is cleared first so
        // that no value of the row added before it is carried over.
        data::TableManager& table = session().manager(*reference.table);
        table.clear();
        // A negative autoIncKey means that the table has no self-numbering key. A failed ASSERT
        // leaves this function only: the caller goes on with its next reference, and the test is
        // marked as failed.
        if (reference.table->autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0) << reference.table->name;
        }
        // The other fields of the table's unique keys take a number of this row's own.
        ++rowsAdded_;
        // Two rows added for the same item would collide on a unique key if their remaining key
        // fields were equal. The running number differs for each row, for example 101 for the
        // first and 102 for the next, so they stay apart.
        for (std::size_t at = 0; at < reference.table->keys.size(); ++at) {
            const data::KeyDef& key = reference.table->keys[at];
            // autoIncKey is a position in the list of keys, not of fields, which is why it is
            // compared with the loop index. That key already has its value from primeAutoInc and
            // must not be overwritten.
            if (!key.unique || static_cast<int>(at) == reference.table->autoIncKey)
                continue;
            for (const data::KeyComponent& component : key.components) {
                const data::FieldDef& field = reference.table->fields[static_cast<std::size_t>(component.field)];
                // A field that refers to the item is left out here, since it takes the id below.
                if (std::find(reference.fields.begin(), reference.fields.end(), field.name) == reference.fields.end())
                    data::writeField(field, table.record(), 0, rowsAdded_);
            }
        }
        // Every field that the reference lists gets the same id, so a reference with two fields
        // yields one row that names the item twice.
        for (const std::string& name : reference.fields)
            data::writeField(reference.table->fields[static_cast<std::size_t>(reference.table->fieldIndex(name))],
                             table.record(), 0, id);
        // Where a table holds rows of several kinds of owner, the id alone does not say whose row
        // it is. Without the kind, the merge could not tell this row from that of another owner
        // with an equal id.
        if (!reference.ownerField.empty())
            data::writeField(
                reference.table->fields[static_cast<std::size_t>(reference.table->fieldIndex(reference.ownerField))],
                table.record(), 0, reference.ownerKind);
        ASSERT_EQ(table.insert(), 0) << reference.table->name << " " << session().errorText();
    }

    void addRowsNamingEveryReference(const std::string& id)
    {
        for (const MergeReference& reference : itemMergeReferences())
            addRowNaming(reference, id);
    }

    // The expected message has to be registered before this call, because the merge reports
    // success and refusal alike through a message. The progress is thrown away; the case that
    // checks it calls MergeItems itself.
    bool merge(const std::string& first = First, const std::string& second = Second)
    {
        UtilityProgress progress;
        return MergeItems(session(), first, second, progress);
    }

    // Gives one entry per reference that has at least one row naming the item, in the order of the
    // reference list. One row is enough for an entry, so a complete move is shown by the second
    // item's list being empty, not by the first item's list being full.
    Strings tablesNaming(const std::string& item)
    {
        Strings tables;
        for (const MergeReference& reference : itemMergeReferences())
            if (mergeReferenceFound(session(), reference, MergeId::ofText(item)))
                tables.push_back(std::string(reference.table->name));
        return tables;
    }

    // The key fetch returns 0 when the row exists; any other status counts as not on file.
    bool itemOnFile(const std::string& id)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = id;
        return items.tryFetch(data::INMASTER::KeyItemID) == 0;
    }

    // Four decimals are printed so that a lost 0.0001 shows in the comparison. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value; after a failed
    // fetch the string is still built, but the test has already failed.
    std::string quantitiesOf(const std::string& id)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = id;
        EXPECT_EQ(items.tryFetch(data::INMASTER::KeyItemID), 0) << id;
        const data::INMASTER::Record& item = items.rec();
        return item.OnHand.toString(4) + "|" + item.PickQuantity.toString(4) + "|" + item.OnOrder.toString(4) + "|" +
               item.ReceivedNotInvoiced.toString(4) + "|" + item.Committed.toString(4);
    }

    // Reads the whole table in stored order, not in key order, until tryNext returns a nonzero
    // status. Expected lists therefore follow the order in which the rows were added, and a row
    // changed by the merge is expected at its old place.
    template <class T, class Describe>
    Strings rowsOf(Describe describe)
    {
        Strings rows;
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(describe(table.rec()));
        return rows;
    }
};

// What tablesNaming returns for an item that is named through every reference, in the same order,
// so the two lists can be compared directly.
Strings everyReferringTable()
{
    Strings tables;
    for (const MergeReference& reference : itemMergeReferences())
        tables.push_back(std::string(reference.table->name));
    return tables;
}

TEST(ItemMergeTest, EveryReferenceMovesTheQuantitiesAddAndTheSecondItemGoes)
{
    ItemMergeCompany company;
    company.addRowsNamingEveryReference(Second);
    // The third item's rows are the control: a merge that rewrote rows without looking at the id
    // they hold would empty this item's list.
    company.addRowsNamingEveryReference(Third);
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // Nothing remaining means that the expected message was really shown, not merely that no other
    // one was.
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.tablesNaming(Second), Strings{});
    EXPECT_EQ(company.tablesNaming(First), everyReferringTable());
    EXPECT_EQ(company.tablesNaming(Third), everyReferringTable()) << "a third item's rows are not touched";
    EXPECT_FALSE(company.itemOnFile(Second));
    // The sums of both items' amounts: 10.5000 + 0.0001, 1 + 2, 4.25 + 0.75, 2 + 1 and 3.125 +
    // 0.875.
    EXPECT_EQ(company.quantitiesOf(First), "10.5001|3.0000|5.0000|3.0000|4.0000");
    EXPECT_EQ(company.quantitiesOf(Third), "7.0000|0.0000|0.0000|0.0000|0.0000");
}

TEST(ItemMergeTest, TheProgressCountsTheRowsOfTheThreeLargeTablesAndEndsFull)
{
    ItemMergeCompany company;
    company.addRowsNamingEveryReference(Second);
    company.addRowsNamingEveryReference(Third);
    // Three more payable lines: the payable lines, receivable lines and ledger lines advance the
    // bar per row, every other table once.
    for (int line = 0; line < 3; ++line)
        company.addRowNaming(itemMergeReferences()[3], Third);
    // The rows above were added by position in the reference list. If the list is reordered, this
    // stops the test here, before a wrong total could be mistaken for a fault in the progress.
    ASSERT_EQ(std::string(itemMergeReferences()[3].table->name), "APDETAIL");
    const std::int64_t onceTables = static_cast<std::int64_t>(itemMergeReferences().size()) - 3;
    company.messages().expect("Process Complete", "&OK");
    UtilityProgress progress;
    ASSERT_TRUE(MergeItems(company.session(), First, Second, progress));
    // The payable lines have 5 rows: one of the second item, one of the third and the three added
    // above. The other two large tables have 2 each. Rows of the third item count too, so the bar
    // measures rows gone through, not rows changed. Each remaining reference adds 1.
    EXPECT_EQ(progress.total(), (5 + 2 + 2) + onceTables);
    EXPECT_EQ(progress.done(), progress.total());
    EXPECT_EQ(progress.percent(), 100.0);
}

// Both fields of the one row have to change. Writing the row once for each field would give the
// same final contents, so the number of writes is checked through a fault set for the second
// update.
TEST(ItemMergeTest, AnAssemblyLineNamingTheItemTwiceIsWrittenOnce)
{
    ItemMergeCompany company;
    company.add<data::INASMBLY>([](data::INASMBLY::Record& line) {
        line.ItemID = Second;
        line.ComponentID = Second;
    });
    company.messages().expect("Process Complete", "&OK");
    // One write of the assembly lines is expected: a second would fail.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INASMBLY", {}, 2});
    const bool merged = company.merge();
    const bool struck = data::faultStruck();
    // The fault is armed through free functions and not through the company, so it is taken down
    // as soon as the merge returns.
    data::disarmFault();
    EXPECT_TRUE(merged);
    // A fault that did not strike means fewer than two updates of the table; the changed row below
    // shows that there was at least one. Together they prove exactly one.
    EXPECT_FALSE(struck);
    EXPECT_EQ(company.rowsOf<data::INASMBLY>([](const data::INASMBLY::Record& line) {
        return clip(line.ItemID.str()) + "|" + clip(line.ComponentID.str());
    }),
              (Strings{First + "|" + First}));
}

// Vendors 12 and price level 2 both items have, vendor 14 and level 3 only the second; unit
// conversions of "FT" on both, "BOX" on the second; the first's assembly uses GLUE, the second's
// GLUE and CAP, and a kit uses the second as its component; stock of both in YARD/A1, of the
// second also in YARD/B2.
class KeyedRowsCompany : public ItemMergeCompany {
public:
    // Wherever both items share a key, their values differ, so the surviving row tells whose it
    // was: vendor 12 costs 1.10 with the first item and 1.25 with the second.
    KeyedRowsCompany()
    {
        for (const Vendor& v : {Vendor{First, 12, "1.10"}, Vendor{Second, 12, "1.25"},
                                                  Vendor{Second, 14, "1.30"}})
            add<data::INVENDOR>([&](data::INVENDOR::Record& row) {
                row.ItemID = v.item;
                row.VendorID = v.vendor;
                row.Price = money(v.price);
            });
        for (const Level& l :
             {Level{First, 2, "2.00"}, Level{Second, 2, "2.50"}, Level{Second, 3, "3.00"}})
            add<data::INPRICE>([&](data::INPRICE::Record& row) {
                row.ItemID = l.item;
                row.PriceLevel = l.level;
                row.SellingPrice = money(l.price);
            });
        for (const Unit& u :
             {Unit{First, "FT", 1.0}, Unit{Second, "FT", 3.0}, Unit{Second, "BOX", 12.0}})
            add<data::INCNVRT>([&](data::INCNVRT::Record& row) {
                row.ItemID = u.item;
                row.Unit = u.unit;
                row.Factor = u.factor;
            });
        // The KIT-1 line names the second item only as a component, so it moves only if the merge
        // looks at ComponentID as well as ItemID.
        for (const Line& a :
             {Line{First, "GLUE"}, Line{Second, "GLUE"}, Line{Second, "CAP"}, Line{"KIT-1", Second}})
            add<data::INASMBLY>([&](data::INASMBLY::Record& row) {
                row.ItemID = a.item;
                row.ComponentID = a.component;
            });
        // Stock is matched by location and bin. The location is YARD throughout, so the bin
        // decides: A1 exists for both items and must be added up, while B2 exists for the second
        // alone and must move. The third item's A1 row shares the bin but not the item.
        for (const Stock& k :
             {Stock{First, "A1", "5.5", "1"}, Stock{Second, "A1", "2.25", "0.5"}, Stock{Second, "B2", "4", "0"},
              Stock{Third, "A1", "9", "0"}})
            add<data::INITEM>([&](data::INITEM::Record& row) {
                row.ItemID = k.item;
                row.LocationID = "YARD";
                row.BinID = k.bin;
                row.OnHand = money(k.onHand);
                // One amount fills the pick, unreconciled and committed quantities alike, so each
                // of the three must come out as 1 + 0.5 = 1.5 in bin A1. A field forgotten in the
                // addition would stay at 1.
                row.PickQuantity = money(k.committed);
                row.UnreconciledQuantity = money(k.committed);
                row.Committed = money(k.committed);
            });
    }

private:
    // The constructor above can use these types before they are declared, because the body of a
    // member function sees the whole class.
    struct Vendor {
        std::string item;
        std::uint32_t vendor;
        const char* price;
    };
    struct Level {
        std::string item;
        std::uint8_t level;
        const char* price;
    };
    struct Unit {
        std::string item;
        const char* unit;
        double factor;
    };
    struct Line {
        std::string item;
        std::string component;
    };
    struct Stock {
        std::string item;
        const char* bin;
        const char* onHand;
        const char* committed;
    };
};

TEST(ItemMergeTest, ARowOfAKeyTheFirstItemHasIsDroppedOrAddedAndTheOthersMove)
{
    KeyedRowsCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // Vendor 12 keeps the first item's 1.10 and the row with 1.25 is gone; vendor 14 was free
    // under the first item, so its row moves with its price unchanged.
    EXPECT_EQ(company.rowsOf<data::INVENDOR>([](const data::INVENDOR::Record& row) {
        return clip(row.ItemID.str()) + "|" + std::to_string(row.VendorID) + "|" + row.Price.toString(2);
    }),
              (Strings{"PIPE-6|12|1.10", "PIPE-6|14|1.30"}));
    EXPECT_EQ(company.rowsOf<data::INPRICE>([](const data::INPRICE::Record& row) {
        return clip(row.ItemID.str()) + "|" + std::to_string(row.PriceLevel) + "|" + row.SellingPrice.toString(2);
    }),
              (Strings{"PIPE-6|2|2.00", "PIPE-6|3|3.00"}));
    // std::to_string prints a double with six decimals. The factor 1 for FT is the first item's; 3
    // would mean that the second item's row had replaced it.
    EXPECT_EQ(company.rowsOf<data::INCNVRT>([](const data::INCNVRT::Record& row) {
        return clip(row.ItemID.str()) + "|" + clip(row.Unit.str()) + "|" + std::to_string(row.Factor);
    }),
              (Strings{"PIPE-6|FT|1.000000", "PIPE-6|BOX|12.000000"}));
    // Four lines become three: the second item's GLUE line would repeat the first's, so it goes.
    // CAP moves by its ItemID and the kit's line by its ComponentID.
    EXPECT_EQ(company.rowsOf<data::INASMBLY>([](const data::INASMBLY::Record& row) {
        return clip(row.ItemID.str()) + "|" + clip(row.ComponentID.str());
    }),
              (Strings{"PIPE-6|GLUE", "PIPE-6|CAP", "KIT-1|PIPE-6"}));
    // In bin A1 the on-hand stock becomes 5.5 + 2.25 = 7.75 in the first item's row, and the
    // second's row is gone. Bin B2 keeps its amounts under the new id.
    EXPECT_EQ(company.rowsOf<data::INITEM>([](const data::INITEM::Record& row) {
        return clip(row.ItemID.str()) + "|" + clip(row.BinID.str()) + "|" + row.OnHand.toString(4) + "|" +
               row.PickQuantity.toString(4) + "|" + row.UnreconciledQuantity.toString(4) + "|" +
               row.Committed.toString(4);
    }),
              (Strings{"PIPE-6|A1|7.7500|1.5000|1.5000|1.5000", "PIPE-6|B2|4.0000|0.0000|0.0000|0.0000",
                       "VALVE-2|A1|9.0000|0.0000|0.0000|0.0000"}));
}

TEST(ItemMergeTest, PhotographsAttachmentsAndNotesFollowByKind)
{
    struct Case {
        bool firstHasPhotograph;
        bool secondHasPhotograph;
        Strings images;
    };
    // The caption that the second item's photograph takes when the first already has one. With the
    // standard caption on both, the merged item would have two images claiming to be its
    // photograph; the new caption also records the id that disappears.
    const std::string renamed = "Photograph of item " + Second;
    for (const Case& c :
         {Case{true, true, {"Item|PIPE-6|Item Photograph", "Item|PIPE-6|" + renamed, "Item|PIPE-6|Invoice",
                            "Equipment|PIPE-6 PVC|Item Photograph"}},
          Case{false, true, {"Item|PIPE-6|Item Photograph", "Item|PIPE-6|Invoice",
                             "Equipment|PIPE-6 PVC|Item Photograph"}},
          Case{true, false, {"Item|PIPE-6|Item Photograph", "Item|PIPE-6|Invoice",
                             "Equipment|PIPE-6 PVC|Item Photograph"}}}) {
        ItemMergeCompany company;
        const auto attach = [&](const char* type, const std::string& item, const char* caption) {
            company.add<data::IMAGES>([&](data::IMAGES::Record& image) {
                image.Type = type;
                image.StringID = item;
                image.Caption = caption;
            });
        };
        if (c.firstHasPhotograph)
            attach("Item", First, ItemPhotographCaption);
        if (c.secondHasPhotograph)
            attach("Item", Second, ItemPhotographCaption);
        // An ordinary attachment moves whether or not either item has a photograph, and its
        // caption stays as it is.
        attach("Item", Second, "Invoice");
        // A piece of equipment with the same id as the second item. Its image matches by StringID
        // and by caption, and only Type shows that it must be left alone.
        attach("Equipment", Second, ItemPhotographCaption);
        // The same trap for notes: both rows hold the second item's id, but only the INMaster one
        // belongs to an item. The EQHeader note has to keep its id.
        for (const char* kind : {"INMaster", "EQHeader"})
            company.add<data::NOTES>([&](data::NOTES::Record& note) {
                note.Filename = kind;
                note.EntityID = Second;
            });
        company.messages().expect("Process Complete", "&OK");
        ASSERT_TRUE(company.merge());
        Strings images = company.rowsOf<data::IMAGES>([](const data::IMAGES::Record& image) {
            return clip(image.Type.str()) + "|" + clip(image.StringID.str()) + "|" + clip(image.Caption.str());
        });
        // The two flags are printed as digits, so 01 in a failure means the case where only the
        // second item has a photograph.
        EXPECT_EQ(images, c.images) << c.firstHasPhotograph << c.secondHasPhotograph;
        EXPECT_EQ(company.rowsOf<data::NOTES>([](const data::NOTES::Record& note) {
            return clip(note.Filename.str()) + "|" + clip(note.EntityID.str());
        }),
                  (Strings{"INMaster|PIPE-6", "EQHeader|PIPE-6 PVC"}));
    }
}

TEST(ItemMergeTest, AFailedWriteAtAnyTableLeavesEveryTableAsItWas)
{
    struct Case {
        data::FaultOperation operation;
        std::string table;
        std::string told;
    };
    std::vector<Case> cases;
    // One case for each reference: its first update fails, and the message must be that
    // reference's own tag. A reference added to the list is thus covered here without further
    // work.
    for (const MergeReference& reference : itemMergeReferences())
        cases.push_back({data::FaultOperation::Update, std::string(reference.table->name), reference.tag});
    cases.push_back({data::FaultOperation::Update, "INMASTER", " Saving INMaster"});
    cases.push_back({data::FaultOperation::Delete, "INMASTER", " Saving INMasterAlias"});
    // The tables from here on lose rows only where both items have the same key, as with vendor
    // 12, price level 2, the GLUE component, unit FT and bin A1. That is why the cases run on
    // KeyedRowsCompany.
    cases.push_back({data::FaultOperation::Delete, "INVENDOR", " Deleting INVendor"});
    cases.push_back({data::FaultOperation::Delete, "INPRICE", " Deleting INPrice"});
    cases.push_back({data::FaultOperation::Delete, "INASMBLY", " Deleting INAsmbly"});
    cases.push_back({data::FaultOperation::Delete, "INCNVRT", " Deleting INCnvrt"});
    cases.push_back({data::FaultOperation::Delete, "INITEM", " Deleting INItem"});
    for (const Case& c : cases) {
        // Each case starts from a new company, so nothing written under one fault can affect the
        // next. The rows for every reference make sure that there is something to update in each
        // table.
        KeyedRowsCompany company;
        company.addRowsNamingEveryReference(Second);
        // Taken before the merge, because the stock rows are added together as well as renamed;
        // comparing with this copy shows that neither the ids nor the amounts were left half
        // changed.
        const Strings stock = company.rowsOf<data::INITEM>(
            [](const data::INITEM::Record& row) { return clip(row.ItemID.str()) + "|" + row.OnHand.toString(); });
        company.messages().expect(c.told, "OK");
        // The last value is which matching write fails, here the first. The fault is armed after
        // the setup and disarmed before the checks, so it covers the merge alone.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const bool merged = company.merge();
        data::disarmFault();
        EXPECT_FALSE(merged) << c.table << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table << c.told;
        EXPECT_TRUE(company.itemOnFile(Second)) << c.table << c.told;
        // Tables rewritten before the failing one must name the second item again, so this checks
        // that the whole merge is undone and not just the table that failed.
        EXPECT_EQ(company.tablesNaming(Second), everyReferringTable()) << c.table << c.told;
        // The first item's amounts as the constructor set them; 10.5001 on hand would mean that
        // the addition had outlived the failure.
        EXPECT_EQ(company.quantitiesOf(First), "10.5000|1.0000|4.2500|2.0000|3.1250") << c.table << c.told;
        EXPECT_EQ(company.rowsOf<data::INITEM>([](const data::INITEM::Record& row) {
            return clip(row.ItemID.str()) + "|" + row.OnHand.toString();
        }),
                  stock)
            << c.table << c.told;
    }
}

TEST(ItemMergeTest, AMergeThatCannotBeRightIsRefusedAndNothingChanges)
{
    struct Case {
        std::string first;
        std::string second;
        const char* told;
    };
    // In the first case the item is on file, so only the check for equal ids can refuse it. The
    // other two put the unknown id once on each side, since both items have to be looked up.
    for (const Case& c : {Case{Second, Second, "An item cannot be merged into itself."},
                          Case{First, "PIPE-8", "Item PIPE-8 is not on file."},
                          Case{"PIPE-8", Second, "Item PIPE-8 is not on file."}}) {
        ItemMergeCompany company;
        company.addRowsNamingEveryReference(Second);
        company.messages().expect(c.told, "OK");
        EXPECT_FALSE(company.merge(c.first, c.second)) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_TRUE(company.itemOnFile(Second)) << c.told;
        EXPECT_EQ(company.tablesNaming(Second), everyReferringTable()) << c.told;
    }
}

TEST(ItemMergeTest, TwentyFiveCharacterIdsAreMergedByAllTheirCharacters)
{
    // The ids differ in their last character only.
    const std::string first = "PVC-PIPE-6IN-SCHEDULE-40A";
    // An id cut to 24 characters anywhere in the merge would make these two equal, and the merge
    // would then refuse them as one item or change the wrong rows.
    const std::string second = "PVC-PIPE-6IN-SCHEDULE-40B";
    ItemMergeCompany company;
    company.addItem(first, "PVC pipe A", {"1", "0", "0", "0", "0"});
    company.addItem(second, "PVC pipe B", {"2", "0", "0", "0", "0"});
    // Neither row sets a bin, so both lie at YARD with an empty one. That counts as the same
    // place: the rows become one with 1 + 1 = 2 on hand.
    for (const std::string& item : {first, second})
        company.add<data::INITEM>([&](data::INITEM::Record& row) {
            row.ItemID = item;
            row.LocationID = "YARD";
            row.OnHand = money("1");
        });
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge(first, second));
    EXPECT_FALSE(company.itemOnFile(second));
    EXPECT_EQ(company.quantitiesOf(first), "3.0000|0.0000|0.0000|0.0000|0.0000");
    EXPECT_EQ(company.rowsOf<data::INITEM>([](const data::INITEM::Record& row) {
        // The id is compared without clip, unlike in the other cases, so the field has to give
        // back exactly these 25 characters with nothing cut off or padded.
        return row.ItemID.str() + "|" + row.OnHand.toString(4);
    }),
              (Strings{first + "|2.0000"}));
}

} // namespace merge_items_test
} // namespace corlane::cormisc::testing
