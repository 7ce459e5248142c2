// The reminders' settings text and the tree built from the gathered items: groups, their order,
// folding and the selection it keeps.

#include "ReminderCompany.h"

#include "cordata/tables/GLLIMITS.h"
#include "cormisc/organiser/ReminderRights.h"
#include "cormisc/organiser/ReminderTree.h"

namespace corlane::cormisc::testing {
namespace {

using namespace corlane::data;

// Kinds are counted from 1. Flag 1 shows a group folded, and each kind's place in the text equals
// its own number.
TEST(ReminderSettingsText, TheDefaultTextShowsEveryKindCollapsedInOrder)
{
    const ReminderSettings settings = LoadReminderSettings(DefaultReminderSettings);
    for (int kind = 1; kind <= ReminderKindCount; ++kind) {
        EXPECT_EQ(settings.flag[kind], 1) << kind;
        EXPECT_EQ(settings.orderOf(kind), kind);
    }
    EXPECT_EQ(settings.number[RemindAPToPay], 10);
    EXPECT_EQ(settings.number[RemindOverBudget], 10);
    EXPECT_EQ(reminderTitle(RemindAPToPay, settings.number[RemindAPToPay], "Sales Order"),
              "Accounts Payable Invoices to Pay (due within next 10 days)");
}

// Six characters describe a kind: two for the kind, one for the flag, three for the number. So
// "022300" is kind 2, flag 2, number 300, which is held at 255; simply cut to a byte it would be
// 44.
TEST(ReminderSettingsText, NumbersAboveTheByteCountAs255)
{
    const ReminderSettings settings = LoadReminderSettings("011999022300");
    EXPECT_EQ(settings.number[1], 255);
    EXPECT_EQ(settings.number[2], 255);
    EXPECT_EQ(settings.flag[2], 2);
}

// Kind 1 stands in the first and third groups, and the third gives its flag, number and place. The
// group for 99 between them still takes up a place, so the order is 3 and not 2.
TEST(ReminderSettingsText, AKindListedTwiceTakesItsLaterGroup)
{
    const ReminderSettings settings = LoadReminderSettings("011010991000012020");
    EXPECT_EQ(settings.flag[1], 2);
    EXPECT_EQ(settings.number[1], 20);
    EXPECT_EQ(settings.orderOf(1), 3);
}

// The items are put together by hand, so the tree can be tested without gathering from tables. The
// tree and the fold states last from one rebuild to the next, which lets a test change a state or
// the selection and see what the next rebuild makes of it.
class ReminderTreeRows : public ReminderCompany {
protected:
    void build(std::string_view text, bool keepGroup = false)
    {
        settings = LoadReminderSettings(text);
        // Only the three kinds the texts list take part.
        for (int kind = 1; kind <= ReminderKindCount; ++kind)
            states[kind] = kind == 1 || kind == 12 || kind == 13 ? settings.flag[kind] : 0;
        gathering = {};
        gathering.titles[1] = "AP";
        gathering.titles[12] = "Over budget";
        gathering.titles[13] = "To do";
        // "first" is added before "second" but is dated a day later, so the tree's order by date
        // differs from the order of adding.
        gathering.add({"first", Today + 2, Decimal(5), 1, 10, {}, {}});
        gathering.add({"second", Today + 1, Decimal(7), 1, 11, {}, {}});
        gathering.add({"cost", Today, Decimal(3), 12, 20, {}, {}});
        gathering.add({"call", Today, Decimal(0), 13, 30, {}, "JOE"});
        rebuild(keepGroup);
    }
    // Unlike build, this leaves settings, states and items alone, so folds made by a test survive.
    void rebuild(bool keepGroup) { BuildReminderTree(tree, gathering, states, settings, user, keepGroup, 15790320); }
    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> texts;
        for (const ReminderRow& row : tree.rows)
            texts.push_back(row.description);
        return texts;
    }

    ReminderSettings settings;
    ReminderKindStates states{};
    ReminderGathering gathering;
    ReminderTree tree;
    std::string user = std::string(AllUsersChoice);
};

// The groups follow the text: 12, then 1, then 13. Only kind 1 has flag 2 and shows its items, and
// its title carries their sum, 5 + 7 = 12.
TEST_F(ReminderTreeRows, AKindListedFirstShowsFirstAndFlagTwoOpensExpanded)
{
    build("121000012000131000");
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Over budget", "AP", "     second", "     first", "To do"}));
    EXPECT_EQ(tree.rows[1].icon, IconMinus);
    EXPECT_EQ(tree.rows[0].icon, IconPlus);
    EXPECT_EQ(tree.rows[1].amount, Decimal(12));
    EXPECT_EQ(tree.rows[1].style, 1);
    EXPECT_EQ(tree.rows[0].background, 15790320);
    EXPECT_EQ(tree.rows[1].background, -1);
}

TEST_F(ReminderTreeRows, FlagZeroHidesTheGroup)
{
    build("011000120000131000");
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"AP", "To do"}));
}

// The selection counts from 1 while rows counts from 0, so 3 is rows[2]. With the group kept, the
// selection moves from the item up to its title, and all three titles with their four items make 7
// rows.
TEST_F(ReminderTreeRows, ExpandAllKeepsTheSelectionOnTheGroupsTitle)
{
    build("012000121000132000");
    tree.selected = 3; // "     first" of the AP group
    ASSERT_EQ(tree.rows[2].description, "     first");
    setAllShownStates(states, 2);
    rebuild(true);
    EXPECT_EQ(tree.selected, 1);
    EXPECT_EQ(tree.rows[0].description, "AP");
    EXPECT_EQ(descriptions().size(), 7U);
}

TEST_F(ReminderTreeRows, AFoldKeepsTheRowNumber)
{
    build("012000122000131000");
    tree.selected = 4; // the over-budget title
    ASSERT_TRUE(tree.rows[3].groupTitle);
    // Folding changes the group's state; the rows follow at the rebuild. Only the over-budget
    // group's one item below the selection disappears, so row 4 is still the same title.
    EXPECT_TRUE(foldSelectedGroup(tree, states, FoldKey::LeftClick));
    rebuild(false);
    EXPECT_EQ(tree.selected, 4);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"AP", "     second", "     first", "Over budget", "To do"}));
    // Folding the first group leaves row 4 selected, now the to-do group's title.
    tree.selected = 1;
    ASSERT_TRUE(foldSelectedGroup(tree, states, FoldKey::Space));
    // With AP folded and this group open again, the rows are AP, the over-budget title, its item
    // and the to-do title, which puts the last one on row 4.
    states[12] = 2;
    tree.selected = 4;
    rebuild(false);
    EXPECT_EQ(tree.selected, 4);
    EXPECT_EQ(tree.rows[3].description, "To do");
    setAllShownStates(states, 2);
    rebuild(false);
    tree.selected = 1;
    EXPECT_FALSE(foldSelectedGroup(tree, states, FoldKey::Right)); // already expanded
    EXPECT_TRUE(foldSelectedGroup(tree, states, FoldKey::Left));
}

// The only to-do item belongs to JOE, so choosing DEM removes it. The group's title stays even
// with nothing under it.
TEST_F(ReminderTreeRows, TheUserChoiceNarrowsTheToDoItems)
{
    build("011000120000132000");
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"AP", "To do", "     call"}));
    user = "DEM";
    rebuild(false);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"AP", "To do"}));
}

// The first read also leaves a row holding the default text, which the test finds under the key
// made of the prefix and the user.
TEST_F(ReminderTreeRows, AUserWithoutARowGetsTheDefaultText)
{
    EXPECT_EQ(readReminderSettingsText(session(), "DEM"), DefaultReminderSettings);
    auto& limits = session().access<GLLIMITS>();
    limits.clear();
    limits.rec().Report = "ReminderSettings:DEM";
    ASSERT_EQ(limits.set(GLLIMITS::KeyReport), 0);
    ASSERT_EQ(limits.tryNext(), 0);
    EXPECT_EQ(limits.rec().UserList, DefaultReminderSettings);
    limits.rec().UserList = "121000";
    ASSERT_EQ(limits.update(), 0);
    // Once the row is changed, the stored text is returned as it stands and the default no longer
    // plays a part.
    EXPECT_EQ(readReminderSettingsText(session(), "DEM"), "121000");
}

// An empty user record holds no rights, so the opening is refused, yet it still names its
// procedure and the ending from which the refusal message is made.
TEST(ReminderRightsTable, ASecondUserWithoutRightsMayNotSelectInvoices)
{
    USERFILE::Record user{};
    const ReminderOpening group = groupOpening(RemindAPToPay, user, "Sales Order");
    EXPECT_FALSE(group.allowed);
    EXPECT_EQ(group.procedure, "APPAYSELECT");
    EXPECT_EQ(reminderRefusal("JOE", group.refusalEnding),
              "User JOE does not have permission to|select invoices for payment.");
    user.APAccess = 1;
    user.APSelectPayments = 1;
    EXPECT_TRUE(groupOpening(RemindAPRetainage, user, "Sales Order").allowed);
    EXPECT_EQ(groupOpening(RemindOrdersToPrint, user, "Work Order").refusalEnding, "enter Work Orders.");
}

} // namespace
} // namespace corlane::cormisc::testing
