// Writing limit lists: OK replaces only the list of its kind (a saved list loses rows of any
// kind), text values are stored whole, a replacement is one transaction that is left undone when
// another station holds the store or a row cannot be written, an owner that JOBFIELD does not
// name writes nothing, and a memorized list is a CRHEADER row with its own rows.

#include "cormisc/limits/LimitListEditor.h"
#include "cormisc/limits/LimitListOwner.h"
#include "cormisc/limits/LimitListStore.h"

#include "cordata/StoreConnection.h"
#include "LimitListCompany.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <mutex>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace limit_list_store_test {

using testing::addItem;
using testing::addJob;
using testing::addLimitRow;
using testing::storedRows;

// Runs the limit list editor against a test company and compares the LIMLIST rows before and after
// a save. The usual path is to seed records and list rows, open an editor for an owner and a kind,
// move all records to the Included side, save, and read the rows back through storedRows. The
// owner's id comes from the limit row held in the session's buffer, so limits have to be added
// before an editor is opened. Failed saves are provoked by a second SQLite connection, by a
// trigger and by unknown owner names. Memorized lists and owner icons are tested without an
// editor.
constexpr std::uint32_t LimitId = 7;

class LimitListStoreTest : public ::testing::Test {
protected:
    // The user and the date are fixed because a memorized list stores both in its header. The
    // general ledger limit added last stays in the session's buffer, and that is where the owner
    // lookup finds id 7.
    LimitListStoreTest()
    {
        company.globals.INIPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        company.context.setToday(makeDate(3, 14, 2025));
        testing::addGeneralLedgerLimits(session(), LimitId);
    }

    data::Session& session() { return company.session(); }

    // The owner is resolved anew on each call, from the row in the buffer at that moment. A test
    // that adds another limit first therefore gets an editor for that other limit.
    LimitListEditor open(const std::string& kind, const std::string& owner = "GLLimits")
    {
        LimitListEditor editor(session(), limitListOwner(session(), owner), company.folders().data / "Corlane.ini");
        editor.loadListKind(kind);
        return editor;
    }

    data::testing::TestCompany company{testing::limitListTables()};
};

TEST_F(LimitListStoreTest, OkReplacesOnlyTheListOfItsKind)
{
    addJob(session(), "J-100", "Active job", 1, 0);
    addJob(session(), "J-200", "Other job", 1, 0);
    addLimitRow(session(), "GLLimits", LimitId, "CostCode", "0100", 0);
    addLimitRow(session(), "GLLimits", LimitId, "JobID", "J-200", 0);
    // The editor starts with J-200 included, from the stored row, and J-100 available.
    LimitListEditor editor = open("JobID");
    editor.addAllRecords();
    ASSERT_EQ(editor.save(), 0);
    // J-200 was stored first but now follows J-100, which shows that the rows of this kind are
    // written anew as a set and not merely added to. The cost code row is of another kind and
    // keeps its place.
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/7/CostCode/0100/0",
                                                               "GLLimits/7/JobID/J-100/0",
                                                               "GLLimits/7/JobID/J-200/0"}));
    // An empty Included list leaves the limit without a list of that kind.
    editor.removeAllRecords();
    ASSERT_EQ(editor.save(), 0);
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/7/CostCode/0100/0"}));
}

// A list belongs to its limit row, not to the limit table: saving one limit's list of a kind
// leaves the list of the same kind of another limit of the table as it was.
TEST_F(LimitListStoreTest, TwoLimitsOfOneTableEachKeepTheirOwnList)
{
    // The limit row added last is the one in the buffer, whose list the editor edits.
    constexpr std::uint32_t EditedLimitId = 8;
    testing::addGeneralLedgerLimits(session(), EditedLimitId);
    addJob(session(), "J-100", "Active job", 1, 0);
    addJob(session(), "J-200", "Other job", 1, 0);
    // Limit 7 gets the same job as limit 8, so a save that looked at table and kind but not at the
    // limit id would also replace this row.
    addLimitRow(session(), "GLLimits", LimitId, "JobID", "J-200", 0);
    addLimitRow(session(), "GLLimits", LimitId, "CostCode", "0100", 0);
    addLimitRow(session(), "GLLimits", EditedLimitId, "JobID", "J-200", 0);
    LimitListEditor editor = open("JobID");
    editor.addAllRecords();
    ASSERT_EQ(editor.save(), 0);
    // Both rows of limit 7 come back as seeded, and J-100 is added to limit 8 alone.
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/7/JobID/J-200/0",
                                                               "GLLimits/7/CostCode/0100/0",
                                                               "GLLimits/8/JobID/J-100/0",
                                                               "GLLimits/8/JobID/J-200/0"}));
}

TEST_F(LimitListStoreTest, ASavedListIsReplacedWhateverTheKindOfItsRows)
{
    testing::addVendor(session(), 5, "Acme Supply");
    // The header added here is the one the CRHeader owner refers to, so the editor below works on
    // list 3.
    testing::addSavedList(session(), 3, "Jobs of the north", "Jobs", "JobID");
    addLimitRow(session(), "CRHeader", 3, "JobID", "J-100", 0);
    // A row of the same kind and vendor under a report limit, to show that clearing all kinds of a
    // saved list stops at that list.
    addLimitRow(session(), "GLLimits", LimitId, "VendorID", "", 5);
    // The list type was changed to Vendors: the job rows go.
    LimitListEditor editor = open("VendorID", "CRHeader");
    editor.addAllRecords();
    ASSERT_EQ(editor.save(), 0);
    // Vendors are stored by number: the text part is empty and 5 stands in the numeric part. The
    // job row of list 3 is gone although the editor was opened for vendors.
    EXPECT_EQ(storedRows(session()),
              (std::vector<std::string>{"GLLimits/7/VendorID//5", "CRHeader/3/VendorID//5"}));
}

TEST_F(LimitListStoreTest, ItemIdsOfTwentyFiveCharactersRoundTripWhole)
{
    // The two ids are 25 characters long and agree in the first 16, so a store or editor that cut
    // them to 16 or fewer would make them one and the same item.
    const std::string first = "ABCDEFGHIJKLMNO-PQRSTUVWX";
    const std::string second = "ABCDEFGHIJKLMNO-ZZZZZZZZZ";
    addItem(session(), first, "Long item one");
    addItem(session(), second, "Long item two");
    LimitListEditor editor = open("ItemID");
    EXPECT_EQ(editor.available().entries.at(0).id, first);
    editor.addAllRecords();
    ASSERT_EQ(editor.save(), 0);
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/7/ItemID/" + first + "/0",
                                                               "GLLimits/7/ItemID/" + second + "/0"}));
    // A membership test on the full id finds it.
    data::Table<data::LIMLIST>& rows = session().access<data::LIMLIST>();
    // Clearing first keeps values of the row read last out of the lookup; the fields set below
    // then describe the one row wanted.
    rows.clear();
    rows.rec().LimitFile = "GLLimits";
    rows.rec().LimitID = LimitId;
    rows.rec().LimitType = "ItemID";
    rows.rec().StringValue = second;
    EXPECT_EQ(rows.tryFetch(data::LIMLIST::KEYSTRING), 0);

    // Opened again, both stay included, whole and apart.
    LimitListEditor again = open("ItemID");
    // Asserted, not merely expected, because the next lines index both entries.
    ASSERT_EQ(again.included().entries.size(), 2U);
    EXPECT_EQ(again.included().entries[0].id, first);
    EXPECT_EQ(again.included().entries[0].description, "Long item one");
    EXPECT_EQ(again.included().entries[1].id, second);
    EXPECT_TRUE(again.available().entries.empty());
}

TEST_F(LimitListStoreTest, AReplaceWhileAnotherStationHoldsTheStoreLeavesTheListAndNamesTheCause)
{
    addJob(session(), "J-100", "Active job", 1, 0);
    // J-OLD has no job record, yet it belongs to the included list and has to survive both the
    // failed and the successful save.
    addLimitRow(session(), "GLLimits", LimitId, "JobID", "J-OLD", 0);
    LimitListEditor editor = open("JobID");
    editor.addAllRecords();
    const std::vector<std::string> before = storedRows(session());

    sqlite3* other = nullptr;
    // The path leads to the company's own database file, since a lock on another file would not
    // get in the way of the save.
    const std::string file = (company.folders().data / data::Company::CompanyFile).string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing a row. The editor's save
    // then finds the store held by someone else, while the data stays the same.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The answer is scripted before the save, which shows its message while it runs. The wording
    // and caption are checked afterwards from what the port recorded.
    company.port.expect("", 1);
    EXPECT_NE(editor.save(), 0);
    // The lock is given up before the checks, so that the second save below can write.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_EQ(company.port.shown().size(), 1U);
    EXPECT_EQ(company.port.shown()[0].text,
              "Another station is using the LimList table, so the list could not be saved.|The list was left as "
              "it was. Please try again in a moment.");
    EXPECT_EQ(company.port.shown()[0].caption, "List Not Saved");
    // The same rows in the same order: the refused save neither removed J-OLD nor added J-100.
    EXPECT_EQ(storedRows(session()), before);
    // Once the other station is done the same list is saved.
    ASSERT_EQ(editor.save(), 0);
    EXPECT_EQ(storedRows(session()),
              (std::vector<std::string>{"GLLimits/7/JobID/J-100/0", "GLLimits/7/JobID/J-OLD/0"}));
}

TEST_F(LimitListStoreTest, ARowThatCannotBeWrittenRollsTheReplacementBack)
{
    addJob(session(), "J-100", "Active job", 1, 0);
    addJob(session(), "J-BAD", "Refused job", 1, 0);
    addLimitRow(session(), "GLLimits", LimitId, "JobID", "J-OLD", 0);
    {
        std::string errorText;
        data::StoreConnection& store = company.company().store(data::Store::Company);
        // The lock on the store's mutex lasts until the end of this block, so it is released
        // before the editor starts using the store.
        std::lock_guard lock(store.mutex());
        // The trigger refuses one value and lets the others through. J-100 can thus be written
        // while J-BAD fails, which is the half-done state that the rollback has to undo.
        ASSERT_EQ(store.execute("CREATE TRIGGER refuse_bad BEFORE INSERT ON \"LIMLIST\" WHEN NEW.\"StringValue\" = "
                                "'J-BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                errorText),
                  0)
            << errorText;
    }
    LimitListEditor editor = open("JobID");
    editor.addAllRecords();
    company.port.expect(" Inserting LimList|The list was left as it was.", 1);
    EXPECT_NE(editor.save(), 0);
    // Neither the removal of the old list nor the insert of J-100 is left behind: J-OLD is again
    // the sole row.
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/7/JobID/J-OLD/0"}));
}

TEST_F(LimitListStoreTest, AnOwnerThatJobFieldDoesNotNameOpensNoListAndWritesNothing)
{
    addJob(session(), "J-100", "Active job", 1, 0);
    // The row has limit id 0, so an unknown owner that was taken for limit 0 of GLLimits would
    // show J-100 as included, or replace this row on save.
    addLimitRow(session(), "GLLimits", 0, "JobID", "J-100", 0);
    // An empty name, a kind in place of a table, and a real table name with one letter too many,
    // which a comparison by prefix would accept.
    for (const char* jobField : {"", "JobID", "GLLimitsX"}) {
        SCOPED_TRACE(jobField);
        EXPECT_FALSE(limitListOwner(session(), jobField).known);
        LimitListEditor editor = open("JobID", jobField);
        EXPECT_TRUE(editor.included().entries.empty());
        editor.addAllRecords();
        EXPECT_NE(editor.save(), 0);
    }
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{"GLLimits/0/JobID/J-100/0"}));
    // The counterpart: a table name that is known yields the id of the limit row in the buffer.
    const LimitListOwner owner = limitListOwner(session(), "GLLimits");
    EXPECT_TRUE(owner.known);
    EXPECT_EQ(owner.id, LimitId);
}

TEST_F(LimitListStoreTest, AMemorizedListIsAHeaderWithItsOwnRowsInTheirPresentOrder)
{
    // The values are handed over with J-200 first, against the alphabet, so that sorting them on
    // the way to the store would show in the rows below.
    const std::uint32_t id = memorizeLimitList(session(), "North jobs", "JobID", "Jobs",
                                               {{"JobID", "J-200", 0}, {"JobID", "J-100", 0}});
    // An id of 0 would mean that no header was made, and nothing below could be looked up.
    ASSERT_NE(id, 0U);
    data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
    headers.clear();
    headers.rec().REPORTID = static_cast<std::int32_t>(id);
    ASSERT_EQ(headers.tryFetch(data::CRHEADER::KEYREPORTID), 0);
    EXPECT_EQ(headers.rec().ReportType, "Memorized Report List");
    EXPECT_EQ(headers.rec().ReportTitle, "North jobs");
    // User and date are not arguments of memorizeLimitList; they come from the session that the
    // fixture set up.
    EXPECT_EQ(headers.rec().USERID, "DEM");
    EXPECT_EQ(headers.rec().MODIFYDATE, makeDate(3, 14, 2025));
    // The header keeps the list type in TypeFace and the kind in FromString.
    EXPECT_EQ(headers.rec().TypeFace, "Jobs");
    EXPECT_EQ(headers.rec().FromString, "JobID");
    const std::string prefix = "CRHeader/" + std::to_string(id) + "/JobID/";
    EXPECT_EQ(storedRows(session()), (std::vector<std::string>{prefix + "J-200/0", prefix + "J-100/0"}));
}

TEST(LimitListIcon, EachOwnerHasItsIcon)
{
    struct Case {
        const char* jobField;
        const char* reportFilter;
        const char* icon;
    };
    // The table decides the icon except in a few pairs: GLLimits with PRDed gets the payroll icon,
    // and POLimits with ItemID or LocationID gets ~in.ico instead of ~po.ico. A name that is not
    // an owner yields an empty icon.
    for (const Case& c : {Case{"APLimits", "VendorID", "~ap.ico"}, Case{"ARLimits", "CustomerID", "~ar.ico"},
                          Case{"GLLimits", "JobID", "~gl.ico"}, Case{"GLLimits", "PRDed", "~pr.ico"},
                          Case{"PRLimits", "EmployeeID", "~pr.ico"}, Case{"POLimits", "ItemID", "~in.ico"},
                          Case{"POLimits", "LocationID", "~in.ico"}, Case{"POLimits", "PONumber", "~po.ico"},
                          Case{"JCLimits", "JobID", "~jc.ico"}, Case{"EQLimits", "EquipmentID", "~eq.ico"},
                          Case{"CRLimits", "JobID", "~gridmark.ico"}, Case{"CRHeader", "", "~report.ico"},
                          Case{"JobID", "JobID", ""}})
        EXPECT_EQ(limitListIcon(c.jobField, c.reportFilter), c.icon) << c.jobField << " " << c.reportFilter;
}

} // namespace limit_list_store_test
} // namespace corlane::cormisc
