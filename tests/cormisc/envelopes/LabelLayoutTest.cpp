// The label layout a save stores: first position, column, top and side margins by stock.

#include "cormisc/envelopes/LabelLayout.h"
#include "cormisc/envelopes/LabelStocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Checks how the values of a label form become the layout kept in an APLIMITS row. The
// parameterized test fills a LabelFormValues, wraps a row in an EnvelopeFormat, calls
// deriveStoredLabelLayout and reads the result back through the format. Inches on the form end up
// as whole thousandths, so 1.25 is stored as 1250. The remaining tests cover custom stock, the
// stock lookup and the numbering of positions from which column and top margin follow.
Decimal inches(const char* text)
{
    return Decimal::parse(text).value();
}

struct LabelLayoutCase {
    const char* stock;
    std::vector<int> marked;
    const char* shownTop; // the top margin the form shows
    int first;
    const char* column;
    int top;
    int sides;
};

class StoredLabelLayoutTest : public ::testing::TestWithParam<LabelLayoutCase> {};

TEST_P(StoredLabelLayoutTest, TheFirstMarkedPositionGivesTheColumnAndTheTopOfItsRow)
{
    const LabelLayoutCase& c = GetParam();
    const LabelStock stock = findStandardStock(c.stock).value();
    LabelFormValues form;
    form.stockName = c.stock;
    form.width = Decimal(stock.labelWidth) / Decimal(1000);
    form.height = Decimal(stock.labelHeight) / Decimal(1000);
    // The cases expect sides of 250, 63 or 750, so a stored 100 would mean the form's margins had
    // won over the stock's.
    form.leftMargin = inches("0.1");
    form.rightMargin = inches("0.1");
    form.topMargin = inches(c.shownTop);
    form.column = "C";
    form.includeContact = true;
    // Positions count from 1 and marks from 0.
    for (int position : c.marked)
        form.marks[static_cast<std::size_t>(position - 1)] = true;

    data::APLIMITS::Record row{};
    row.AccountFrom = "C:\\logo.bmp";
    EnvelopeFormat format(row);
    deriveStoredLabelLayout(form, format);
    EXPECT_EQ(format.firstPosition(), c.first);
    EXPECT_EQ(format.orientation(), c.column);
    EXPECT_EQ(format.topMargin(), c.top);
    EXPECT_EQ(format.leftMargin(), c.sides);
    EXPECT_EQ(format.rightMargin(), c.sides);
    EXPECT_EQ(format.measureX(), stock.labelWidth);
    EXPECT_EQ(format.measureY(), stock.labelHeight);
    EXPECT_TRUE(format.includeContact());
    // The length must be 30 in every case, even the one without marks, although the field began
    // with an 11-character path.
    EXPECT_EQ(row.AccountFrom.str().size(), 30u);
}

// On the two-column sheet of 14, position 3 is the left label of row 2, and 833 plus one label
// height of 1330 gives 2163. On the three-column sheet of 30, position 5 is the middle of row 2,
// so C and 500 + 1000. Without marks the position is 0, the column R, and the top margin stays as
// shown.
INSTANTIATE_TEST_SUITE_P(
    LabelStockLayouts, StoredLabelLayoutTest,
    ::testing::Values(
        LabelLayoutCase{"14 per sheet, 1-1/3\" x 4\"", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "0.833", 3, "L", 2163, 250},
        LabelLayoutCase{"30 per sheet, 1\" x 2-5/8\"", {5, 9}, "0.5", 5, "C", 1500, 63},
        LabelLayoutCase{"30 per sheet, 1\" x 2-5/8\"", {6}, "0.5", 6, "R", 1500, 63},
        LabelLayoutCase{"30 per sheet, 1\" x 2-5/8\"", {}, "0.5", 0, "R", 500, 63},
        LabelLayoutCase{"14 per sheet, 1-1/3\" x 4\"", {4}, "0.833", 4, "R", 2163, 250},
        LabelLayoutCase{"10 business cards, 2\" x 3.5\"", {1}, "0.5", 1, "L", 500, 750}));

// Position 8 is marked, yet it moves neither the column nor the top margin, as it would on a
// standard stock.
TEST(StoredLabelLayout, ACustomStockKeepsWhatTheUserEntered)
{
    LabelFormValues form;
    form.stockName = "Custom";
    form.width = inches("4");
    form.height = inches("2");
    form.leftMargin = inches("0.3");
    form.rightMargin = inches("-0.125");
    form.topMargin = inches("1.25");
    form.column = "C";
    form.marks[7] = true;
    data::APLIMITS::Record row{};
    EnvelopeFormat format(row);
    deriveStoredLabelLayout(form, format);
    EXPECT_EQ(format.orientation(), "C");
    EXPECT_EQ(format.topMargin(), 1250);
    EXPECT_EQ(format.leftMargin(), 300);
    EXPECT_EQ(format.rightMargin(), -125);
    EXPECT_EQ(format.measureX(), 4000);
    EXPECT_EQ(format.measureY(), 2000);
    EXPECT_EQ(format.firstPosition(), 8);
}

TEST(LabelStocks, StandardStocksAreKnownByTheirFirstFourCharacters)
{
    EXPECT_EQ(findStandardStock("14 p").value().labels, 14);
    EXPECT_EQ(findStandardStock("10 business cards, 2\" x 3.5\"").value().sideMarginStored, 750);
    // The fourth character separates this stock from the business cards: "10 p" against "10 b".
    EXPECT_EQ(findStandardStock("10 per sheet").value().labelHeight, 2000);
    EXPECT_FALSE(findStandardStock("Custom").has_value());
    EXPECT_FALSE(findStandardStock("").has_value());
    EXPECT_FALSE(findStandardStock("14").has_value());
    EXPECT_EQ(labelStocks().size(), 6u);
    EXPECT_EQ(labelStocks().front().name, "Custom");
}

// The row is (position - 1) / columns + 1 and the column is the remainder + 1: position 8 in three
// columns gives 7 / 3 + 1 = 3 and 1 + 1 = 2.
TEST(LabelStocks, PositionsRunRowByRowLeftToRight)
{
    EXPECT_EQ(positionPlace(3, 2).row, 2);
    EXPECT_EQ(positionPlace(3, 2).column, 1);
    EXPECT_EQ(positionPlace(14, 2).row, 7);
    EXPECT_EQ(positionPlace(14, 2).column, 2);
    EXPECT_EQ(positionPlace(8, 3).row, 3);
    EXPECT_EQ(positionPlace(8, 3).column, 2);
    EXPECT_EQ(positionPlace(9, 3).column, 3);
}

} // namespace
} // namespace corlane::cormisc
