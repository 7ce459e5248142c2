// The limit list editor without its window: the Available list built from each kind's table
// with its filters and status colours, the stored list loaded into the Included list, the moves,
// the header sorts and their marks, the locator, the shading and the counts.

#include "cormisc/limits/LimitListEditor.h"
#include "cormisc/limits/LimitListOwner.h"

#include "LimitListCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace limit_list_editor_test {

using testing::addDeduction;
using testing::addEmployee;
using testing::addJob;
using testing::addLimitRow;
using testing::addVendor;

// The limits record whose lists the editor works on; rows stored under LimitId + 1 stand for
// another record and must not show.
constexpr std::uint32_t LimitId = 7;

// Every test starts from a new company that holds one limits row and no list rows or source
// records, and adds only what it needs.
class LimitListEditorTest : public ::testing::Test {
protected:
    LimitListEditorTest()
    {
        company.globals.INIPATH = company.folders().data.string();
        // open() passes the owner's table name but no id, so the id has to be found through the
        // session. That is why this row must be in place before any editor is opened.
        testing::addGeneralLedgerLimits(session(), LimitId);
    }

    data::Session& session() { return company.session(); }

    // Returns an editor with both of its lists loaded for `kind`. Source records, stored list rows
    // and filter settings must be written before the call; a later change to the flags shows in
    // the Available list after refillPickList().
    LimitListEditor open(const std::string& kind, const std::string& owner = "GLLimits")
    {
        LimitListEditor editor(session(), limitListOwner(session(), owner),
                               company.folders().data / "Corlane.ini");
        editor.loadListKind(kind);
        return editor;
    }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static std::vector<std::string> ids(const LimitList& list)
    {
        std::vector<std::string> shown;
        for (const LimitListEntry& entry : list.entries)
            shown.push_back(entry.id);
        return shown;
    }

    static std::vector<std::string> descriptions(const LimitList& list)
    {
        std::vector<std::string> shown;
        for (const LimitListEntry& entry : list.entries)
            shown.push_back(entry.description);
        return shown;
    }

    // The reference points into the list's own entries and is good only until the list is changed.
    // A missing id throws, which fails the test, because there is no entry to return.
    static const LimitListEntry& entryOf(const LimitList& list, const std::string& id)
    {
        for (const LimitListEntry& entry : list.entries)
            if (entry.id == id)
                return entry;
        throw std::runtime_error("no entry " + id);
    }

    // Selects by position, as a click on the row would. An id that is not in the list leaves the
    // selection as it was.
    static void select(LimitList& list, const std::string& id)
    {
        for (std::size_t at = 0; at < list.entries.size(); ++at)
            if (list.entries[at].id == id)
                list.selected = static_cast<int>(at);
    }

    // The vendors are added in neither id nor name order, so a sorted list cannot come about by
    // chance. Vendor 20 is inactive, and "Smith;John" holds a name whose stored and displayed
    // forms differ.
    void addVendors()
    {
        addVendor(session(), 30, "Smith;John");
        addVendor(session(), 10, "Acme Supply");
        addVendor(session(), 20, "Zenith Rentals", 0);
        addVendor(session(), 40, "Barrow Lumber");
    }

    data::testing::TestCompany company{testing::limitListTables()};
};

TEST_F(LimitListEditorTest, VendorsAreListedByNameWithTheirFiltersAndColours)
{
    addVendors();
    // Both digits on: active and inactive vendors are shown.
    testing::setFilterSetting(company.folders().data, "APVendors", "11");
    LimitListEditor editor = open("VendorID");
    EXPECT_EQ(editor.available().headers, (std::array<std::string, 2>{"Vendor ID", "Vendor Name[+]"}));
    // The order of the names Acme, Barrow, Smith and Zenith, which differs from the order of the
    // ids.
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"10", "40", "30", "20"}));
    // The Available list shows vendor names as stored.
    EXPECT_EQ(entryOf(editor.available(), "30").description, "Smith;John");
    const LimitListEntry& inactive = entryOf(editor.available(), "20");
    EXPECT_EQ(inactive.idColours.foreground, GreenForeground);
    EXPECT_EQ(inactive.descriptionColours.selectedForeground, GreenSelectedForeground);
    EXPECT_EQ(entryOf(editor.available(), "10").idColours.foreground, NoColour);
    // The locator starts on the column that carries the "[+]" mark.
    EXPECT_EQ(editor.locatorColumn(), LimitListColumn::Description);
}

TEST_F(LimitListEditorTest, AStoredListLoadsIntoTheIncludedListInDisplayOrderEvenWhenFilteredOut)
{
    addVendors();
    // The second digit hides inactive vendors, here vendor 20.
    testing::setFilterSetting(company.folders().data, "APVendors", "10");
    addLimitRow(session(), "GLLimits", LimitId, "VendorID", "", 30);
    addLimitRow(session(), "GLLimits", LimitId, "VendorID", "", 20);
    // The same kind under another limits id: vendor 10 has to stay in the Available list.
    addLimitRow(session(), "GLLimits", LimitId + 1, "VendorID", "", 10);
    LimitListEditor editor = open("VendorID");
    // Two vendors are missing for different reasons: 30 because it is already included, 20 because
    // the filter hides it.
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"10", "40"}));
    // Sorted by the stored name; shown in display order.
    EXPECT_EQ(descriptions(editor.included()), (std::vector<std::string>{"John Smith", "Zenith Rentals"}));
    EXPECT_EQ(entryOf(editor.included(), "20").idColours.foreground, GreenForeground);

    // Removing the inactive vendor while inactive vendors are hidden drops it from both lists.
    select(editor.included(), "20");
    editor.removeSelected();
    EXPECT_EQ(ids(editor.included()), (std::vector<std::string>{"30"}));
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"10", "40"}));
    // An entry with the default colour always goes back, and keeps its description.
    editor.included().selected = 0;
    editor.removeSelected();
    // The entry goes back as "John Smith", the form it had in the Included list, although a list
    // built from the table shows "Smith;John". It is sorted in by that text, after Barrow.
    EXPECT_EQ(descriptions(editor.available()), (std::vector<std::string>{"Acme Supply", "Barrow Lumber",
                                                                          "John Smith"}));
}

TEST_F(LimitListEditorTest, WithEveryFilterOffTheAvailableListIsEmptyAndTheIncludedListStillShows)
{
    addEmployee(session(), 1, "Able", "Amy", 1);
    addEmployee(session(), 2, "Baker", "Bob", 0);
    addEmployee(session(), 3, "Cole", "Cat", 2);
    // All three filters are off, so no employee qualifies for the Available list, whatever the
    // status.
    testing::setFilterSetting(company.folders().data, "PREmployees", "000");
    addLimitRow(session(), "GLLimits", LimitId, "EmployeeID", "", 3);
    LimitListEditor editor = open("EmployeeID");
    EXPECT_TRUE(editor.available().entries.empty());
    // The filters apply to the Available list alone; a stored value is shown even when its record
    // would be hidden there.
    ASSERT_EQ(ids(editor.included()), (std::vector<std::string>{"3"}));
    EXPECT_EQ(editor.included().entries[0].idColours.foreground, RedForeground);
    EXPECT_EQ(editor.included().entries[0].idColours.selectedForeground, RedSelectedForeground);
    // A terminated employee removed while terminated employees are hidden leaves both lists.
    editor.removeSelected();
    EXPECT_TRUE(editor.included().entries.empty());
    EXPECT_TRUE(editor.available().entries.empty());
    // Turning the filters on brings every employee back; the Included list is not touched.
    editor.flags().flags = {1, 1, 1};
    // Setting the flags does not change the list by itself; the refill reads the table again.
    // Employee 3 comes back here because the Included list no longer holds it.
    editor.refillPickList();
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(LimitListEditorTest, JobsTakeTheirStatusColoursAndThreeFilters)
{
    // This job is both not active and closed. It is expected in red, so closed takes precedence
    // over the green of an inactive job.
    addJob(session(), "J-300", "Closed job", 0, 1);
    addJob(session(), "J-100", "Active job", 1, 0);
    addJob(session(), "J-200", "Inactive job", 0, 0);
    // No filter setting is written for jobs in this test, and all three states are shown.
    LimitListEditor editor = open("JobID");
    EXPECT_EQ(editor.available().headers, (std::array<std::string, 2>{"Job ID[+]", "Job Name"}));
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"J-100", "J-200", "J-300"}));
    EXPECT_EQ(entryOf(editor.available(), "J-100").idColours.foreground, NoColour);
    EXPECT_EQ(entryOf(editor.available(), "J-200").idColours.foreground, GreenForeground);
    EXPECT_EQ(entryOf(editor.available(), "J-300").idColours.foreground, RedForeground);
    // The flags stand for active, inactive and closed, in that order, so only J-200 is left.
    editor.flags().flags = {0, 1, 0};
    editor.refillPickList();
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"J-200"}));
    EXPECT_EQ(editor.locatorColumn(), LimitListColumn::Id);
}

TEST_F(LimitListEditorTest, DeductionsAreBuiltInTextOrderAndTheIdHeaderSortsThemByNumber)
{
    addDeduction(session(), 2, "Union dues");
    addDeduction(session(), 12, "Uniforms");
    addDeduction(session(), 10, "Savings");
    LimitListEditor editor = open("PRDed");
    // As text, "12" comes before "2", because the comparison goes character by character.
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"10", "12", "2"}));
    editor.sortPickByHeader(LimitListColumn::Id);
    // The id column is turned descending by the first click, and it now compares numbers: 12, 10,
    // 2. Descending text order would have given 2, 12, 10.
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"12", "10", "2"}));
    EXPECT_EQ(editor.available().headers, (std::array<std::string, 2>{"Deduction[-]", "Description"}));
    editor.sortPickByHeader(LimitListColumn::Id);
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"2", "10", "12"}));
    EXPECT_EQ(editor.available().headers, (std::array<std::string, 2>{"Deduction[+]", "Description"}));
}

// One click and the state expected after it. The clicks run one after another on the same editor,
// so each expectation builds on the marks left by the clicks before it.
struct HeaderClick {
    bool available;
    LimitListColumn column;
    std::array<const char*, 2> headers; // after the click
    std::vector<std::string> order;     // ids after the click
};

TEST_F(LimitListEditorTest, HeaderClicksMarkTheColumnAndSortBothLists)
{
    addVendors();
    testing::setFilterSetting(company.folders().data, "APVendors", "11");
    LimitListEditor editor = open("VendorID");
    // Moving everything over and then taking 10 and 30 back leaves two vendors in each list: 10
    // and 30 available, 20 and 40 included.
    editor.addAllRecords();
    for (const char* id : {"10", "30"}) {
        select(editor.included(), id);
        editor.removeSelected();
    }
    // In the Available list a newly chosen column starts ascending and a second click reverses it.
    // With the names Acme for 10 and Smith for 30, ascending order by id and by name is the same,
    // so the marks tell the two apart.
    const std::vector<HeaderClick> clicks{
        {true, LimitListColumn::Id, {"Vendor ID[+]", "Vendor Name"}, {"10", "30"}},
        {true, LimitListColumn::Id, {"Vendor ID[-]", "Vendor Name"}, {"30", "10"}},
        {true, LimitListColumn::Description, {"Vendor ID", "Vendor Name[+]"}, {"10", "30"}},
        {true, LimitListColumn::Description, {"Vendor ID", "Vendor Name[-]"}, {"30", "10"}},
        // The Included list turns a "[+]" or unmarked column descending first.
        {false, LimitListColumn::Description, {"Vendor ID", "Vendor Name[-]"}, {"20", "40"}},
        {false, LimitListColumn::Description, {"Vendor ID", "Vendor Name[+]"}, {"40", "20"}},
        {false, LimitListColumn::Id, {"Vendor ID[-]", "Vendor Name"}, {"40", "20"}},
        {false, LimitListColumn::Id, {"Vendor ID[+]", "Vendor Name"}, {"20", "40"}},
    };
    for (const HeaderClick& click : clicks) {
        SCOPED_TRACE(std::string(click.headers[0]) + " " + click.headers[1]);
        if (click.available)
            editor.sortPickByHeader(click.column);
        else
            editor.sortUsedByHeader(click.column);
        const LimitList& list = click.available ? editor.available() : editor.included();
        EXPECT_EQ(list.headers, (std::array<std::string, 2>{click.headers[0], click.headers[1]}));
        EXPECT_EQ(ids(list), click.order);
    }
    // The Available list's locator follows the column last clicked there.
    EXPECT_EQ(editor.locatorColumn(), LimitListColumn::Description);
    // An entry moved later is sorted in by the marked column.
    select(editor.available(), "30");
    editor.addSelected();
    // The last click left the Included list sorted by id ascending, so 30 lands between 20 and 40
    // and not at the end.
    EXPECT_EQ(ids(editor.included()), (std::vector<std::string>{"20", "30", "40"}));
    // The selection follows the entry just added to its sorted position.
    EXPECT_EQ(editor.included().selected, 1);
}

TEST_F(LimitListEditorTest, MovesKeepTheSelectionsInPlaceAndClearTheLocator)
{
    addVendors();
    testing::setFilterSetting(company.folders().data, "APVendors", "11");
    LimitListEditor editor = open("VendorID");
    // The search ignores case: "b" finds "Barrow Lumber".
    editor.typeLocator('b');
    EXPECT_EQ(editor.available().selectedEntry()->id, "40");
    editor.addSelected();
    EXPECT_EQ(editor.locatorText(), "");
    EXPECT_EQ(ids(editor.included()), (std::vector<std::string>{"40"}));
    EXPECT_EQ(editor.included().selected, 0);
    // The next entry has moved into the selected position.
    EXPECT_EQ(editor.available().selectedEntry()->id, "30");

    // With nothing selected, adding must do nothing, as the unchanged count of one shows.
    editor.available().selected = -1;
    editor.addSelected();
    EXPECT_EQ(editor.included().entries.size(), 1U);

    editor.addAllRecords();
    EXPECT_TRUE(editor.available().entries.empty());
    // Moved entries keep the text they had in the Available list, so the name shows as
    // "Smith;John" here, where a list loaded from stored rows shows "John Smith".
    EXPECT_EQ(descriptions(editor.included()),
              (std::vector<std::string>{"Acme Supply", "Barrow Lumber", "Smith;John", "Zenith Rentals"}));
    EXPECT_EQ(editor.included().countText, "4 Records");
    EXPECT_EQ(editor.available().countText, "0 Records");

    // No refill follows: removeAllRecords() itself checks the flags for each entry it would put
    // back.
    editor.flags().flags = {1, 0, 0};
    editor.removeAllRecords();
    EXPECT_TRUE(editor.included().entries.empty());
    // The inactive vendor stays out while inactive vendors are hidden.
    EXPECT_EQ(ids(editor.available()), (std::vector<std::string>{"10", "40", "30"}));
    EXPECT_EQ(editor.available().selected, 0);
}

TEST_F(LimitListEditorTest, TheLocatorSearchesTheLocatorColumn)
{
    addVendors();
    // A second name beginning with "Smith" makes the search tell two entries apart at the sixth
    // letter.
    addVendor(session(), 50, "Smithers Paving");
    testing::setFilterSetting(company.folders().data, "APVendors", "11");
    LimitListEditor editor = open("VendorID");
    // Available by name: Acme, Barrow, Smith;John, Smithers, Zenith.
    struct Step {
        char key; // '\b' Backspace
        const char* text;
        const char* selected;
    };
    // The letters up to "smith" fit vendor 30 first, and "smithe" moves on to 50. A text that fits
    // nothing, such as "smithex" or "smitz", is kept while the selection stays put. Taking letters
    // off does not jump back to 30, although "smith" fits it too.
    const std::vector<Step> steps{{'S', "s", "30"},  {'m', "sm", "30"}, {'i', "smi", "30"},
                                  {'t', "smit", "30"}, {'h', "smith", "30"}, {'e', "smithe", "50"},
                                  {'x', "smithex", "50"}, {'\b', "smithe", "50"}, {'\b', "smith", "50"},
                                  {'\b', "smit", "50"}, {'z', "smitz", "50"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        if (step.key == '\b')
            editor.backspaceLocator();
        else
            editor.typeLocator(step.key);
        EXPECT_EQ(editor.locatorText(), step.text);
        EXPECT_EQ(editor.available().selectedEntry()->id, step.selected);
    }
    editor.clearLocator();
    editor.typeLocator('z');
    EXPECT_EQ(editor.available().selectedEntry()->id, "20");
    // A blank typed last is kept (as a tab) until the next character follows.
    editor.clearLocator();
    // Sorting by id also moves the locator to the id column, where a typed "4" can find vendor 40.
    editor.sortPickByHeader(LimitListColumn::Id);
    for (char key : {'4', ' '})
        editor.typeLocator(key);
    EXPECT_EQ(editor.locatorText(), "4\t");
    // Two steps are needed, as the kept blank counts as one character. Once the text is empty, the
    // selection returns to the first row.
    editor.backspaceLocator();
    editor.backspaceLocator();
    EXPECT_EQ(editor.locatorText(), "");
    EXPECT_EQ(editor.available().selected, 0);
}

TEST_F(LimitListEditorTest, OddRowsAreShadedInTheGreenBarColourAndCountsNameTheRecords)
{
    addVendors();
    // Set before the editor is opened, because the row colours are assigned while the lists are
    // being filled.
    company.globals.GLO_LISTBOXGREENBAR = 0xC0FFC0;
    testing::setFilterSetting(company.folders().data, "APVendors", "11");
    LimitListEditor editor = open("VendorID");
    std::vector<std::int32_t> backgrounds;
    for (const LimitListEntry& entry : editor.available().entries) {
        backgrounds.push_back(entry.idColours.background);
        EXPECT_EQ(entry.descriptionColours.background, entry.idColours.background);
    }
    // Odd rows counted from one: the entries at positions 0 and 2 carry the colour.
    EXPECT_EQ(backgrounds, (std::vector<std::int32_t>{0xC0FFC0, NoColour, 0xC0FFC0, NoColour}));
    EXPECT_EQ(editor.available().countText, "4 Records");
    editor.addSelected();
    // The singular form is used for exactly one; 0 and 4 both take "Records".
    EXPECT_EQ(editor.included().countText, "1 Record");

    // No colour turns the shading off, and it takes a refill for entries already in the list to
    // lose it.
    company.globals.GLO_LISTBOXGREENBAR = NoColour;
    editor.refillPickList();
    for (const LimitListEntry& entry : editor.available().entries)
        EXPECT_EQ(entry.idColours.background, NoColour);
}

TEST_F(LimitListEditorTest, EachKindDescribesItsRecordsAndItsStoredValues)
{
    data::Session& s = session();
    // Vendor and customer loans share one table and are told apart by Type: the two "AP" loans
    // belong to VendorLoan, the "AR" loan to CustomerLoan.
    testing::addRow<data::GLLOAN>(s, [](data::GLLOAN::Record& loan) {
        loan.LoanID = 4;
        loan.Description = "Truck loan";
        loan.Type = "AP";
        loan.LoanNumber = "TL-9";
    });
    testing::addRow<data::GLLOAN>(s, [](data::GLLOAN::Record& loan) {
        // No loan number is set, so the description is expected without the brackets that the
        // truck loan gets.
        loan.LoanID = 5;
        loan.Description = "Shop loan";
        loan.Type = "AP";
    });
    testing::addRow<data::GLLOAN>(s, [](data::GLLOAN::Record& loan) {
        loan.LoanID = 6;
        loan.Description = "Customer advance";
        loan.Type = "AR";
    });
    // The purchase order below stores only this id; its description, "Barrow Lumber (12)", takes
    // the name from the vendor's row.
    addVendor(s, 12, "Barrow Lumber");
    testing::addRow<data::POMASTER>(s, [](data::POMASTER::Record& order) {
        order.POID = 90;
        order.VENDORID = 12;
        order.PONumber = "PO-1001";
        order.Reconciled = 1;
    });
    testing::addRow<data::CMMASTER>(s, [](data::CMMASTER::Record& contact) {
        contact.RecordID = 3;
        // Contacts are shown in display order even in the Available list, as "Ann Lee", unlike
        // vendors, which appear there as stored.
        contact.Name = "Lee;Ann";
    });
    testing::addRow<data::GLMASTER>(s, [](data::GLMASTER::Record& account) {
        // Added before account 1000 so that the expected order depends on sorting. Its type "P"
        // also puts it under APAccounts, while GLAccount lists both accounts.
        account.AccountNumber = "2000";
        account.Description = "Accounts payable";
        account.AccountType = "P";
    });
    testing::addRow<data::GLMASTER>(s, [](data::GLMASTER::Record& account) {
        account.AccountNumber = "1000";
        account.Description = "Cash";
        account.AccountType = "A";
    });
    // Stored under a code for which this test adds no record, so the editor has a value it cannot
    // look up.
    addLimitRow(s, "GLLimits", LimitId, "CostCategory", "GONE", 0);

    struct KindCase {
        const char* kind;
        std::vector<std::string> available; // "id|description"
    };
    const std::vector<KindCase> cases{
        {"VendorLoan", {"4|Truck loan (TL-9)", "5|Shop loan"}},
        {"CustomerLoan", {"6|Customer advance"}},
        {"ContactID", {"3|Ann Lee"}},
        {"APAccounts", {"2000|Accounts payable"}},
        {"GLAccount", {"1000|Cash", "2000|Accounts payable"}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        LimitListEditor editor = open(c.kind);
        std::vector<std::string> shown;
        for (const LimitListEntry& entry : editor.available().entries)
            shown.push_back(entry.id + "|" + entry.description);
        EXPECT_EQ(shown, c.available);
    }
    // Purchase orders start with open orders only; a partly reconciled one shows once asked for.
    LimitListEditor orders = open("PONumber");
    EXPECT_TRUE(orders.available().entries.empty());
    // The second flag brings in the partly reconciled order, which the kind's starting filters
    // leave out.
    orders.flags().flags = {1, 1, 0};
    orders.refillPickList();
    ASSERT_EQ(orders.available().entries.size(), 1U);
    EXPECT_EQ(orders.available().entries[0].id + "|" + orders.available().entries[0].description,
              "PO-1001|Barrow Lumber (12)");
    // The entry shows the order's printed number as its id but carries the record's own POID, 90,
    // as its number.
    EXPECT_EQ(orders.available().entries.at(0).number, 90U);
    EXPECT_EQ(orders.available().entries.at(0).idColours.foreground, GreenForeground);

    LimitListEditor categories = open("CostCategory");
    // A value without a source record stays in the Included list under a substitute description,
    // and is not dropped.
    ASSERT_EQ(categories.included().entries.size(), 1U);
    EXPECT_EQ(categories.included().entries[0].description, "Code Not In Dictionary");
}

} // namespace limit_list_editor_test
} // namespace corlane::cormisc
