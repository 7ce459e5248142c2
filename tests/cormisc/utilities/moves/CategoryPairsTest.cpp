// The category pairs of a history move: what closing the pair form does to the list, the
// descriptions beside the pair, and the checks of its OK button.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cormisc/utilities/moves/CategoryPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace category_pairs_test {

// Checks the list of category pairs apart from any window, then the two functions that look a pair
// up in the tables. The queue works in a fixed order: fetch() or addBlank() fills the buffer and
// sets the action, the form edits the buffer, and formClosed() uses the action and the saved flag
// to decide what becomes of the entry. The description and the check take a pair by itself, with a
// session whose few rows decide which sides are known.
CategoryPair pairOf(const char* unitFrom, const char* categoryFrom, const char* unitTo, const char* categoryTo)
{
    CategoryPair pair;
    pair.CCQEquipmentFrom = unitFrom;
    pair.CCQCategoryFrom = categoryFrom;
    pair.CCQEquipmentTo = unitTo;
    pair.CCQCategoryTo = categoryTo;
    return pair;
}

// Reads the stored entries and not the buffer, so an edit shows here only once it has reached the
// list. A blank entry would show as an empty string.
std::vector<std::string> unitsFrom(const CategoryPairQueue& pairs)
{
    std::vector<std::string> units;
    for (const CategoryPair& pair : pairs.entries())
        units.emplace_back(pair.CCQEquipmentFrom.clip());
    return units;
}

// One way of closing the form: how it was opened, whether it was saved, and the units that must
// then be in the list, in order.
struct CloseCase {
    const char* name;
    bool change; // the second entry fetched ("C"), else a blank one added ("I")
    bool saved;
    std::vector<std::string> expected;
};

const CloseCase closeCases[] = {
    {"added and saved", false, true, {"EX-1", "EX-2", "NEW"}},
    {"added and cancelled: the blank entry goes", false, false, {"EX-1", "EX-2"}},
    {"changed and saved", true, true, {"EX-1", "NEW"}},
    {"changed and cancelled: the old values stay", true, false, {"EX-1", "EX-2"}},
};

// In all four cases "NEW" is typed into the buffer, so the outcome depends on the action and the
// saved flag alone. An added entry is in the list before the form closes, so a cancel has to
// remove it; a changed one is edited in the buffer, so a cancel leaves EX-2 as it was.
TEST(CategoryPairsTest, ClosingThePairFormStoresRemovesOrKeepsTheEntry)
{
    for (const CloseCase& c : closeCases) {
        CategoryPairQueue pairs;
        pairs.entries() = {pairOf("EX-1", "100", "EX-9", "100"), pairOf("EX-2", "200", "EX-9", "200")};
        if (c.change) {
            // Positions count from 0, so this is the entry with EX-2 and category 200.
            ASSERT_TRUE(pairs.fetch(1)) << c.name;
            EXPECT_EQ(pairs.queueAction(), 'C');
            EXPECT_EQ(pairs.buffer().CCQCategoryFrom.clip(), "200");
        } else {
            pairs.addBlank();
            EXPECT_EQ(pairs.queueAction(), 'I');
        }
        pairs.buffer().CCQEquipmentFrom = "NEW";
        pairs.formClosed(c.saved);
        EXPECT_EQ(unitsFrom(pairs), c.expected) << c.name;
    }
    CategoryPairQueue empty;
    // An empty list has no position 0; fetch() says so by its result.
    EXPECT_FALSE(empty.fetch(0));
}

// Each table gets a single row, so that known and unknown ids are easy to tell apart: EX-1 has
// posted lines for FUEL and can be a From side, EX-2 has a cost row for FUEL and can be a To side.
class PairCompany : public RecalculationCompany {
public:
    PairCompany()
    {
        add<data::EQHEADER>([](data::EQHEADER::Record& unit) {
            unit.EQUIPMENTID = "EX-1";
            unit.DESCRIPTION = "Excavator 320";
        });
        add<data::EQCODE>([](data::EQCODE::Record& category) {
            category.CategoryID = "FUEL";
            category.DESCRIPTION = "Fuel and oil";
        });
        add<data::EQCOST>([](data::EQCOST::Record& cost) {
            // The unit is padded to 10 characters before the category: "EX-2" and six blanks, then
            // "FUEL". A lookup with the short unit alone would not find the row.
            cost.RecordID = "EX-2      FUEL";
            cost.CostCategory = "FUEL";
        });
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 1;
            line.SubsidiaryCode = "EX-1      FUEL";
            line.EquipmentID = "EX-1";
            line.CostCategory = "FUEL";
        });
    }
};

// An id that is not on file gives a text in place of the description and does not count as a
// failure.
TEST(CategoryPairsTest, EachSideIsDescribedOrNamedAsNotOnFile)
{
    PairCompany company;
    const CategoryPairDescriptions known = describeCategoryPair(company.session(), pairOf("EX-1", "FUEL", "EX-1", "FUEL"));
    EXPECT_EQ(known.equipmentFrom, "Excavator 320");
    EXPECT_EQ(known.categoryFrom, "Fuel and oil");
    const CategoryPairDescriptions unknown = describeCategoryPair(company.session(), pairOf("ZZ", "ZZ", "ZZ", "ZZ"));
    EXPECT_EQ(unknown.equipmentFrom, "Equipment ID Not In Dictionary");
    EXPECT_EQ(unknown.categoryFrom, "Code Not In Dictionary");
    EXPECT_EQ(unknown.equipmentTo, "Equipment ID Not In Dictionary");
    EXPECT_EQ(unknown.categoryTo, "Coed Not In Dictionary");
}

// The side and the text count only when the check fails; for a good pair they are fillers.
struct PairCheckCase {
    const char* name;
    CategoryPair pair;
    bool fails;
    CategoryPairProblem::Side side;
    const char* text;
};

// The two sides are checked against different tables: From needs posted journal lines, To needs a
// cost row. TIRES has neither, so each failing case puts it on one side and leaves the other side
// good.
TEST(CategoryPairsTest, OkNeedsPostedLinesFromAndACostRowTo)
{
    PairCompany company;
    const PairCheckCase cases[] = {
        {"both sides known; a short unit is padded to 10", pairOf("EX-1", "FUEL", "EX-2", "FUEL"), false,
         CategoryPairProblem::Side::From, ""},
        {"no lines posted from", pairOf("EX-1", "TIRES", "EX-2", "FUEL"), true, CategoryPairProblem::Side::From,
         "No transactions have been posted to Equipment EX-1, |Category TIRES!"},
        {"no cost row to", pairOf("EX-1", "FUEL", "EX-2", "TIRES"), true, CategoryPairProblem::Side::To,
         "The Equipment/Category To is Invalid."},
    };
    for (const PairCheckCase& c : cases) {
        const std::optional<CategoryPairProblem> problem = checkCategoryPair(company.session(), c.pair);
        // An ASSERT, because the lines below read the problem and need it to be there whenever one
        // is expected.
        ASSERT_EQ(problem.has_value(), c.fails) << c.name;
        if (!problem)
            continue;
        EXPECT_EQ(problem->side, c.side) << c.name;
        // Looks for the words within the message, so the message may hold more than the case
        // lists.
        EXPECT_NE(problem->text.find(c.text), std::string::npos) << c.name << ": " << problem->text;
    }
}

} // namespace category_pairs_test
} // namespace corlane::cormisc::testing
