// The vendor merge: every table that names the second vendor names the first afterwards (a
// purchase order with several vendor fields written once, notes by their id's value and kind,
// attachments by type), the paid amounts add exactly, the second vendor is gone; an item both
// supply keeps the first's row; a failed write anywhere leaves every table as it was; merges
// that cannot be right are refused before anything is taken; the progress counts to 100.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"
#include "cormisc/utilities/merge/MergeVendors.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_vendors_test {

using Strings = std::vector<std::string>;

// Vendor 10 stays, vendor 11 is its duplicate; vendor 12 is a third that nothing merges.
class VendorMergeCompany : public RecalculationCompany {
public:
    // Vendor 11 is named here in seven tables, and beside these rows stand others that must stay
    // as they are: rows of vendor 12, and a note and an image of another kind that carry the
    // number 11. The order of the adds matters, because orders(), notes() and images() list rows
    // as stored and the tests compare the whole lists.
    VendorMergeCompany()
    {
        addVendor(10, "Prairie Ready Mix");
        addVendor(11, "Prairie Ready-Mix");
        addVendor(12, "Illini Tool Rental");
        // The sums must come out to the cent: 100.10 + 5.05 is 105.15 for last year, and 200.20 +
        // 0.10 is 200.30 for this year.
        setPaid(10, "100.10", "200.20");
        setPaid(11, "5.05", "0.10");
        addInvoice(1, 11, [](data::APINV::Record&) {});
        addInvoice(2, 12, [](data::APINV::Record&) {});
        addJournalLine(1, "A/P", "", "Concrete", 11, makeDate(3, 1, 2027), "C", "500.00");
        addJournalLine(2, "A/P", "", "Tools", 12, makeDate(3, 1, 2027), "C", "80.00");
        // Order 1 names vendor 11 twice, as vendor and as ship-to, and order 2 once, as open
        // vendor. So 11|11|12 must become 10|10|12 and 12|0|11 must become 12|0|10, with the 0
        // left alone.
        addOrder(1, 11, 11, 12);
        addOrder(2, 12, 0, 11);
        // The owner of a note is text, so one vendor can be written in several ways. "0011" and "
        // 11" both have the value 11 and must be found; the third note has the same number under
        // another kind.
        addNote("APVendor", "0011");
        addNote("APVendor", " 11");
        addNote("ARCust", "11");
        addImage("Vendor", 11);
        addImage("Customer", 11);
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) { setup.FUTAAPVendor = 11; });
        add<data::PRSTATE>([](data::PRSTATE::Record& state) {
            state.LBAPVendor = 11;
            state.SDIAPVendor = 12;
        });
    }

    // row() leaves the vendor as the table's current record and returns a reference to it, so what
    // is changed through the reference is what update() writes. The work sits in a void method
    // because ASSERT_EQ cannot be used in a constructor.
    void setPaid(std::int32_t vendor, const char* lastYear, const char* thisYear)
    {
        data::APVENDOR::Record& row = this->row<data::APVENDOR>(data::APVENDOR::KeyVendorID,
                                                                 &data::APVENDOR::Record::VendorID, vendor);
        row.PaidLastYear = money(lastYear);
        row.PaidThisYear = money(thisYear);
        ASSERT_EQ(session().access<data::APVENDOR>().update(), 0);
    }
    void addOrder(std::uint32_t id, std::int32_t vendor, std::int32_t shipTo, std::int32_t open)
    {
        add<data::POMASTER>([&](data::POMASTER::Record& order) {
            order.POID = id;
            order.VENDORID = vendor;
            order.ShipToVendor = shipTo;
            order.OpenVendorID = open;
        });
    }
    void addNote(const char* kind, const char* owner)
    {
        add<data::NOTES>([&](data::NOTES::Record& note) {
            note.Filename = kind;
            note.EntityID = owner;
        });
    }
    void addImage(const char* type, std::int32_t owner)
    {
        add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.Type = type;
            image.NumericID = owner;
        });
    }

    // Looks the vendor up by key, where 0 means found. The lookup goes through the table's current
    // record, the same one row() refers to, so a vendor reference taken earlier no longer shows
    // its own row after this call.
    bool vendorOnFile(std::int32_t id)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = id;
        return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
    }
    // The references of every kind of table that still name `vendor`.
    Strings tablesNaming(std::int64_t vendor)
    {
        Strings tables;
        // The list is the merge's own, so the names come back in its order, and a test that
        // expects several tables has to list them in that order.
        for (const MergeReference& reference : vendorMergeReferences())
            if (mergeReferenceFound(session(), reference, MergeId::ofNumber(vendor)))
                tables.push_back(std::string(reference.table->name));
        return tables;
    }
    Strings orders()
    {
        Strings rows;
        data::Table<data::POMASTER>& table = session().access<data::POMASTER>();
        // Reads in stored order, not by a key, so a row keeps its place in the list when its
        // vendor number changes.
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(std::to_string(table.rec().VENDORID) + "|" + std::to_string(table.rec().ShipToVendor) + "|" +
                           std::to_string(table.rec().OpenVendorID));
        return rows;
    }
    Strings notes()
    {
        Strings rows;
        data::Table<data::NOTES>& table = session().access<data::NOTES>();
        EXPECT_EQ(table.setStored(), 0);
        // The kind is clipped but the owner is not, so a leading blank or zero left over from the
        // old id would show in the comparison.
        while (table.tryNext() == 0)
            rows.push_back(clip(table.rec().Filename.str()) + "|" + table.rec().EntityID.str());
        return rows;
    }
    Strings images()
    {
        Strings rows;
        data::Table<data::IMAGES>& table = session().access<data::IMAGES>();
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(clip(table.rec().Type.str()) + "|" + std::to_string(table.rec().NumericID));
        return rows;
    }

    bool merge(std::int64_t first, std::int64_t second)
    {
        UtilityProgress progress;
        // The listener adds to the company's list without emptying it, so a test that counts the
        // reports has to merge once per company.
        progress.setListener([this](double percent) { percents.push_back(percent); });
        return MergeVendors(session(), first, second, progress);
    }

    std::vector<double> percents;
};

// The full merge of vendor 11 into 10. The empty list from tablesNaming() shows that no listed
// reference was missed; the row checks after it show that the new number is right and that rows of
// other owners kept theirs.
TEST(VendorMergeTest, EveryReferenceNamesTheFirstVendorTheTotalsAddAndTheSecondIsGone)
{
    VendorMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge(10, 11));
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.tablesNaming(11), Strings{});
    EXPECT_FALSE(company.vendorOnFile(11));
    // Taken after vendorOnFile(11), which moves the same current record; vendorOnFile(12) comes
    // after the last use of this reference for the same reason.
    const data::APVENDOR::Record& survivor = company.row<data::APVENDOR>(
        data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 10);
    EXPECT_EQ(survivor.PaidLastYear, money("105.15"));
    EXPECT_EQ(survivor.PaidThisYear, money("200.30"));
    EXPECT_EQ(survivor.VendorName.str(), "Prairie Ready Mix");
    EXPECT_EQ(company.orders(), (Strings{"10|10|12", "12|0|10"}));
    EXPECT_EQ(company.notes(), (Strings{"APVendor|10", "APVendor|10", "ARCust|11"}))
        << "the vendor's notes by the value of their id, another kind's kept";
    EXPECT_EQ(company.images(), (Strings{"Vendor|10", "Customer|11"}));
    EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u).VendorID, 12u)
        << "a third vendor's rows are not touched";
    EXPECT_TRUE(company.vendorOnFile(12));
}

// Counts writes by means of a fault set on the third update of POMASTER. If order 1 were written
// once per field, it would take two updates and order 2 the third, and the fault would strike.
TEST(VendorMergeTest, AnOrderNamingTheVendorInTwoFieldsIsWrittenOnce)
{
    VendorMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    // Two writes of the purchase orders are expected (one per order): a third would fail.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "POMASTER", {}, 3});
    const bool merged = company.merge(10, 11);
    // Both results are kept and the fault is disarmed before the checks, so it cannot reach
    // anything that runs later.
    const bool struck = data::faultStruck();
    data::disarmFault();
    EXPECT_TRUE(merged);
    EXPECT_FALSE(struck);
}

TEST(VendorMergeTest, AFailedWriteAnywhereLeavesEveryTableAsItWas)
{
    // The words told need not repeat the table's name: a failed delete in APVENDOR is told as
    // APVendorAlias.
    struct Case {
        data::FaultOperation operation;
        const char* table;
        const char* told;
    };
    // A failed write names the row it struck.
    for (const Case& c : {Case{data::FaultOperation::Update, "GLTRANS", " Saving GLTrans: GLTRANS 1"},
                          Case{data::FaultOperation::Update, "PRSTATE", " Saving PRState"},
                          Case{data::FaultOperation::Update, "APVENDOR", " Saving APVendor"},
                          Case{data::FaultOperation::Delete, "APVENDOR", " Deleting APVendorAlias"}}) {
        // Each case gets a new company, so no case starts from rows that an earlier one changed.
        VendorMergeCompany company;
        company.messages().expect(c.told, "OK");
        // Armed only after the company is built, because setPaid() updates APVENDOR itself and
        // would set off a fault on the first such update before the merge began.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const bool merged = company.merge(10, 11);
        data::disarmFault();
        EXPECT_FALSE(merged) << c.table;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table;
        EXPECT_TRUE(company.vendorOnFile(11)) << c.table;
        // The full list is compared because a merge undone in part would leave out the tables
        // already changed.
        EXPECT_EQ(company.tablesNaming(11),
                  (Strings{"APINV", "GLTRANS", "NOTES", "POMASTER", "IMAGES", "SYSTEMS", "PRSTATE"}))
            << c.table;
        // Still 100.10 and not 105.15, so the added total was taken back as well.
        EXPECT_EQ(company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 10)
                      .PaidLastYear,
                  money("100.10"))
            << c.table;
    }
}

TEST(VendorMergeTest, AMergeThatCannotBeRightIsRefusedAndNothingChanges)
{
    struct Case {
        std::int64_t first;
        std::int64_t second;
        const char* told;
    };
    // Merging 11 into itself would end with the deletion of the vendor that should stay. A missing
    // vendor is refused on either side. 70000 is above 65535, the largest number 16 bits hold; cut
    // to 16 bits it would become 4464, another vendor's number.
    for (const Case& c : {Case{11, 11, "cannot be merged into itself"}, Case{10, 99, "Vendor 99 is not on file."},
                          Case{99, 11, "Vendor 99 is not on file."},
                          Case{70000, 11, "vendor numbers up to 65535 only"}}) {
        VendorMergeCompany company;
        // Vendor 70000 has to be on file, or the last case would be refused as a missing vendor
        // and not for the size of its number.
        company.addVendor(70000, "Big Number Supply");
        company.add<data::GLBANK>([](data::GLBANK::Record& bank) {
            bank.Account = "1000";
            bank.VendorID = 11;
        });
        company.messages().expect(c.told, "OK");
        EXPECT_FALSE(company.merge(c.first, c.second)) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_TRUE(company.vendorOnFile(11)) << c.told;
        EXPECT_EQ(company.orders(), (Strings{"11|11|12", "12|0|11"})) << c.told;
    }
}

// BOLT is supplied by both vendors, so renaming its second row would give two rows for item BOLT
// and vendor 10: the row with B-10 stays and the one with B-11 goes. NUT has no row of vendor 10,
// so its row is renamed and keeps N-11.
TEST(VendorMergeTest, AnItemBothVendorsSupplyKeepsTheFirstVendorsRow)
{
    VendorMergeCompany company;
    for (const auto& [item, vendor, number] : {std::tuple{"BOLT", 10u, "B-10"}, std::tuple{"BOLT", 11u, "B-11"},
                                               std::tuple{"NUT", 11u, "N-11"}})
        company.add<data::INVENDOR>([&](data::INVENDOR::Record& row) {
            row.ItemID = item;
            row.VendorID = vendor;
            row.CatalogNumber = number;
        });
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge(10, 11));
    Strings rows;
    data::Table<data::INVENDOR>& table = company.session().access<data::INVENDOR>();
    // Reads by item and vendor, so BOLT comes before NUT whatever the merge did to the stored
    // order.
    ASSERT_EQ(table.setFirst(data::INVENDOR::KeyItemVendor), 0);
    while (table.tryNext() == 0)
        rows.push_back(clip(table.rec().ItemID.str()) + "|" + std::to_string(table.rec().VendorID) + "|" +
                       clip(table.rec().CatalogNumber.str()));
    EXPECT_EQ(rows, (Strings{"BOLT|10|B-10", "NUT|10|N-11"}));
}

// With no invoices or ledger lines the count of reports is fixed: one 0 at the start and 25 steps
// of 4 make 26 reports, the last at 25 x 4 = 100.
TEST(VendorMergeTest, WithoutInvoicesOrLedgerLinesTheProgressGoesInTwentyFiveStepsOfFour)
{
    VendorMergeCompany company;
    // Only the vendors: the per-row tables are empty.
    for (const data::TableDef* table : {&data::APINV::def(), &data::GLTRANS::def()}) {
        data::TableManager& rows = company.session().manager(*table);
        ASSERT_EQ(rows.setStored(), 0);
        // Removes each row right after reading it, and the scan goes on from there until no row is
        // left.
        while (rows.tryNext() == 0)
            ASSERT_EQ(rows.tryRemove(), 0);
    }
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge(10, 11));
    // An ASSERT, because reading front(), [1] or back() of a list that is too short is undefined.
    ASSERT_EQ(company.percents.size(), 26u);
    EXPECT_EQ(company.percents.front(), 0.0);
    EXPECT_EQ(company.percents[1], 4.0);
    EXPECT_EQ(company.percents.back(), 100.0);
}

} // namespace merge_vendors_test
} // namespace corlane::cormisc::testing
