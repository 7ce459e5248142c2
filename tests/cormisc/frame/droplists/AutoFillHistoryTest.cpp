// The auto-fill history: what the kit remembers and offers per window, field and filter, and the
// value list of the "Auto-Fill Values" tab with its header sorts, corrections and deletions.

#include "DropListsCompany.h"

#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/frame/droplists/AutoFillValueList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Each test gets a newly built company with the three tables of dropListTables(), so rows left by
// one test do not reach the next. The tests read the tables back through historyRows() as well as
// asking the code under test, because a zero return alone does not show what was written.
class AutoFillHistoryTest : public ::testing::Test {
protected:
    data::Session& session() { return company.session(); }

    data::testing::TestCompany company{dropListTables()};
};

// The list's entries as "window|field|value#sequence", in list order.
Strings listed(const AutoFillValueList& list)
{
    // The sequence number tells entries apart that look alike on screen. In the list fixture
    // below, #1 is the row added first and #4 the last.
    Strings rows;
    for (const AutoFillEntry& entry : list.entries().entries())
        rows.push_back(entry.window + "|" + entry.field + "|" + entry.value + "#" + std::to_string(entry.sequence));
    return rows;
}

Strings headers(const AutoFillValueList& list)
{
    return {list.header(WindowColumn), list.header(FieldColumn), list.header(ValueColumn)};
}

TEST_F(AutoFillHistoryTest, AValueIsRememberedOnceAndOfferedOnlyInItsOwnPlace)
{
    // Five calls leave two rows: the third differs from "Walnut" by trailing blanks and counts as
    // the same value, while the blank and the empty text are accepted with 0 but not stored.
    const AutoFillPlace caption{"UpdateImages", "?IMG:Caption", ""};
    for (const char* typed : {"Walnut", "ash", "Walnut   ", "   ", ""})
        EXPECT_EQ(rememberValue(session(), caption, typed), 0) << typed;
    // The same value in another window, field or under a filter is a row of its own.
    EXPECT_EQ(rememberValue(session(), {"UpdateDropList", "?IMG:Caption", ""}, "Walnut"), 0);
    EXPECT_EQ(rememberValue(session(), {"UpdateImages", "?IMG:FileName", ""}, "Oak"), 0);
    EXPECT_EQ(rememberValue(session(), {"UpdateImages", "?IMG:Caption", "V100"}, "Maple"), 0);

    // The place has to match in full. "Maple" was typed in the same window and field but under the
    // filter V100, so it is missing here and is the single value offered in the next check.
    EXPECT_EQ(rememberedValues(session(), caption), (Strings{"Walnut", "ash"}));
    EXPECT_EQ(rememberedValues(session(), {"UpdateImages", "?IMG:Caption", "V100"}), (Strings{"Maple"}));
    // Rows come in key order: window, field, filter, value. That is why "ash" with no filter
    // precedes "Maple" under V100, and capitals precede small letters.
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?IMG:Caption||Walnut", "UpdateImages|?IMG:Caption||Walnut",
                                               "UpdateImages|?IMG:Caption||ash", "UpdateImages|?IMG:Caption|V100|Maple",
                                               "UpdateImages|?IMG:FileName||Oak"}));
}

TEST_F(AutoFillHistoryTest, AHistoryThatCannotBeOpenedOffersNothingAndGivesAnEmptyList)
{
    std::string errorText;
    // The company is reopened with DROPLIST alone, so EASYAUTOENTRY is not there to open. If the
    // reopening itself failed, the checks below would prove nothing, hence the ASSERT.
    ASSERT_EQ(company.reopen({&data::DROPLIST::def()}, errorText), 0) << errorText;
    EXPECT_TRUE(rememberedValues(session(), {"UpdateImages", "?IMG:Caption", ""}).empty());
    // Reading and writing report the failure differently: the offer is just empty, while
    // remembering returns a nonzero code.
    EXPECT_NE(rememberValue(session(), {"UpdateImages", "?IMG:Caption", ""}, "Walnut"), 0);
    AutoFillValueList list;
    EXPECT_FALSE(list.load(session()));
    EXPECT_EQ(list.entries().records(), 0u);
}

class AutoFillValueListTest : public AutoFillHistoryTest {
protected:
    // The rows have to be stored before load(), which takes them over once. A row added to the
    // table later does not appear in the list, and the deletion test relies on that.
    AutoFillValueListTest()
    {
        // Stored order differs from every sort order; "b" and "B" sort together.
        addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Site photo");
        addHistoryRow(session(), "UpdateDropList", "?DPL:StringVal", "Commercial");
        addHistoryRow(session(), "updateDropList", "?DPL:StringVal", "Agricultural");
        addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Contract", "V100");
        EXPECT_TRUE(list.load(session()));
    }

    AutoFillValueList list;
};

TEST_F(AutoFillValueListTest, LoadingKeepsEachRowsKeyAndSortsByWindowFieldAndValue)
{
    // Sorting ignores case. "updateDropList" and "UpdateDropList" tie, as do their fields, so the
    // value decides and Agricultural (#3) comes before Commercial (#2), although a capital U would
    // come first by character code.
    EXPECT_EQ(listed(list), (Strings{"updateDropList|?DPL:StringVal|Agricultural#3", "UpdateDropList|?DPL:StringVal|Commercial#2",
                                     "UpdateImages|?IMG:Caption|Contract#4", "UpdateImages|?IMG:Caption|Site photo#1"}));
    EXPECT_EQ(headers(list), (Strings{"Window[+]", "Field", "Auto-Fill Value"}));
    // Index 2 is the third entry, #4. It carries its filter although the tab has no column for it,
    // because the filter is needed to find the row again. The field line holds the value as stored
    // in the table, and upperValue its form in capitals.
    const AutoFillEntry& contract = list.entries().entries()[2];
    EXPECT_EQ(contract.filter, "V100");
    EXPECT_EQ(contract.line, "Contract");
    EXPECT_EQ(contract.upperValue, "CONTRACT");
}

TEST_F(AutoFillValueListTest, HeaderPressesSortAndMarkAsTheHeadersShow)
{
    struct Press {
        int column;
        bool shift;
        Strings sequences; // the entries' sequence numbers in list order
        Strings headers;
    };
    // The presses act on one list in turn, so each expected order depends on the row before it.
    // For example, the first Field press starts from #1 #4 #2 #3: the two ?DPL entries move ahead
    // as #2 #3 and the two ?IMG entries follow as #1 #4, each pair in its earlier order.
    const std::vector<Press> presses{
        // The window column starts marked ascending: a press reverses it. Equal keys keep the
        // order they had.
        {WindowColumn, false, {"#4", "#1", "#3", "#2"}, {"Window[-]", "Field", "Auto-Fill Value"}},
        {WindowColumn, false, {"#3", "#2", "#4", "#1"}, {"Window[+]", "Field", "Auto-Fill Value"}},
        {ValueColumn, false, {"#3", "#2", "#4", "#1"}, {"Window", "Field", "Auto-Fill Value[+]"}},
        {ValueColumn, false, {"#1", "#4", "#2", "#3"}, {"Window", "Field", "Auto-Fill Value[-]"}},
        {FieldColumn, false, {"#2", "#3", "#1", "#4"}, {"Window", "Field[+]", "Auto-Fill Value"}},
        {FieldColumn, false, {"#1", "#4", "#2", "#3"}, {"Window", "Field[-]", "Auto-Fill Value"}},
        // Shift: the starting order, no header marked; a plain press then sorts ascending.
        {FieldColumn, true, {"#3", "#2", "#4", "#1"}, {"Window", "Field", "Auto-Fill Value"}},
        {WindowColumn, false, {"#3", "#2", "#4", "#1"}, {"Window[+]", "Field", "Auto-Fill Value"}},
    };
    for (const Press& press : presses) {
        list.pressHeader(press.column, press.shift);
        Strings sequences;
        for (const AutoFillEntry& entry : list.entries().entries())
            sequences.push_back("#" + std::to_string(entry.sequence));
        EXPECT_EQ(sequences, press.sequences) << "column " << press.column << (press.shift ? " with Shift" : "");
        EXPECT_EQ(headers(list), press.headers) << "column " << press.column << (press.shift ? " with Shift" : "");
    }
    // Positions count from 1 and 0 means not found. After the last press the order is #3 #2 #4 #1,
    // so sequence 4 stands at position 3, and no entry has sequence 9.
    EXPECT_EQ(list.positionOf(4), 3u);
    EXPECT_EQ(list.positionOf(9), 0u);
}

TEST_F(AutoFillValueListTest, DeletingRemovesOnlyTheRowOfAllFourKeyParts)
{
    // Another station's row with the same value under no filter stays.
    addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Contract");
    // Entry #4 is the "Contract" under V100. Its window, field and value equal those of the row
    // just added, so the filter alone decides which of the two is deleted.
    EXPECT_EQ(list.remove(session(), list.positionOf(4)), 0);
    EXPECT_EQ(list.positionOf(4), 0u);
    // Four entries were loaded and one is removed. The row added after loading is not counted.
    EXPECT_EQ(list.entries().records(), 3u);
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?DPL:StringVal||Commercial", "UpdateImages|?IMG:Caption||Contract",
                                               "UpdateImages|?IMG:Caption||Site photo", "updateDropList|?DPL:StringVal||Agricultural"}));
}

TEST_F(AutoFillValueListTest, AnEntryWhoseRowIsGoneIsStillRemovedFromTheList)
{
    // The row is deleted directly in the table, behind the list's back. The list still holds entry
    // #2, whose key now matches nothing.
    data::Table<data::EASYAUTOENTRY>& history = session().access<data::EASYAUTOENTRY>();
    ASSERT_EQ(history.setFirst(data::EASYAUTOENTRY::KEY_LINE), 0);
    ASSERT_EQ(history.next(), 0); // UpdateDropList ... Commercial, sequence 2
    ASSERT_EQ(history.remove(), 0);
    // A missing row counts as already deleted: the call answers 0 and the entry goes too.
    // Otherwise the user would be left with an entry that cannot be removed.
    EXPECT_EQ(list.remove(session(), list.positionOf(2)), 0);
    EXPECT_EQ(list.positionOf(2), 0u);
    EXPECT_EQ(historyRows(session()).size(), 3u);
}

TEST_F(AutoFillValueListTest, AChangedValueRewritesItsRowAndBecomesTheEntrysKey)
{
    const std::size_t at = list.positionOf(1);
    // An edit goes through the queue's buffer: get() loads the entry, put() writes it back. Until
    // change() runs, value holds the new text and line still the old one, by which the row is
    // found.
    ASSERT_EQ(list.entries().get(at), 0);
    list.entries().buffer.value = "Site photograph";
    ASSERT_EQ(list.entries().put(), 0);
    EXPECT_EQ(list.change(session(), at), 0);
    // The position counts from 1 and the vector from 0, hence at - 1.
    const AutoFillEntry& entry = list.entries().entries()[at - 1];
    EXPECT_EQ(entry.line, "Site photograph");
    EXPECT_EQ(entry.upperValue, "SITE PHOTOGRAPH");
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?DPL:StringVal||Commercial", "UpdateImages|?IMG:Caption||Site photograph",
                                               "UpdateImages|?IMG:Caption|V100|Contract", "updateDropList|?DPL:StringVal||Agricultural"}));
    // The next change finds the row by its new value.
    ASSERT_EQ(list.entries().get(at), 0);
    list.entries().buffer.value = "Photo";
    ASSERT_EQ(list.entries().put(), 0);
    EXPECT_EQ(list.change(session(), at), 0);
    // Had line stayed at "Site photo", the second change would have found no row and still
    // returned 0. The stored text is what shows that the key moved along with the first change.
    EXPECT_EQ(historyRows(session())[1], "UpdateImages|?IMG:Caption||Photo");
}

TEST_F(AutoFillValueListTest, AnUnchangedValueOrAVanishedRowWritesNothing)
{
    const Strings before = historyRows(session());
    // Entry #3 has not been edited, so its value still equals its line and there is nothing to
    // write.
    EXPECT_EQ(list.change(session(), list.positionOf(3)), 0);
    EXPECT_EQ(historyRows(session()), before);

    // Another station changed the row meanwhile: the entry still takes the value.
    addHistoryRow(session(), "Elsewhere", "?X", "Commercial"); // not the entry's row
    data::Table<data::EASYAUTOENTRY>& history = session().access<data::EASYAUTOENTRY>();
    ASSERT_EQ(history.setFirst(data::EASYAUTOENTRY::KEY_LINE), 0);
    ASSERT_EQ(history.next(), 0);
    // "Elsewhere" sorts before "UpdateDropList", so the second next() lands on the row of entry
    // #2. This check makes sure that the update below hits that row and not the decoy.
    ASSERT_EQ(history.rec().SECTIONNAME.str(), "Elsewhere");
    ASSERT_EQ(history.next(), 0);
    history.rec().LINE = "Retail";
    ASSERT_EQ(history.update(), 0);
    const Strings changedElsewhere = historyRows(session());
    const std::size_t at = list.positionOf(2);
    ASSERT_EQ(list.entries().get(at), 0);
    list.entries().buffer.value = "Industrial";
    ASSERT_EQ(list.entries().put(), 0);
    EXPECT_EQ(list.change(session(), at), 0);
    EXPECT_EQ(list.entries().entries()[at - 1].line, "Industrial");
    // The table holds "Retail" where the entry expects "Commercial". Neither that row nor the
    // "Elsewhere" row with the same value is overwritten with "Industrial", yet the entry itself
    // has taken it.
    EXPECT_EQ(historyRows(session()), changedElsewhere);
}

} // namespace
} // namespace corlane::cormisc::testing
