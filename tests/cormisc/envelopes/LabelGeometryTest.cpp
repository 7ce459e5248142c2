// How the label report prints a format: one label, a partly used sheet or a queue of addresses.

#include "cormisc/envelopes/LabelGeometry.h"
#include "cormisc/envelopes/LabelLayout.h"
#include "cormisc/envelopes/LabelStocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc {
namespace {

// A label format saved by the form on a standard stock with the given positions marked.
data::APLIMITS::Record savedLabel(const char* stockName, const std::vector<int>& marked)
{
    const LabelStock stock = findStandardStock(stockName).value();
    LabelFormValues form;
    form.stockName = stockName;
    form.width = Decimal(stock.labelWidth) / Decimal(1000);
    form.height = Decimal(stock.labelHeight) / Decimal(1000);
    form.topMargin = Decimal(stock.topMargin) / Decimal(1000);
    // Affects the height of the address box, which the last test checks with and without it.
    form.includeContact = true;
    // The given positions count from 1, the marks from 0.
    for (int position : marked)
        form.marks[static_cast<std::size_t>(position - 1)] = true;
    data::APLIMITS::Record row{};
    primeLabelFormat(row, "ANN", 1);
    EnvelopeFormat format(row);
    deriveStoredLabelLayout(form, format);
    return row;
}

constexpr const char* Fourteen = "14 per sheet, 1-1/3\" x 4\"";
constexpr const char* Thirty = "30 per sheet, 1\" x 2-5/8\"";

TEST(LabelGeometry, OneMarkedPositionPrintsOneLabelWhereItStands)
{
    data::APLIMITS::Record row = savedLabel(Fourteen, {4});
    const LabelSheetPlan plan = planLabelSheet(EnvelopeFormat(row), "APVendor  12");
    EXPECT_EQ(plan.mode, LabelMode::SingleLabel);
    // Position 4 is the right-hand label of the second row: 250 + 4000 across, 2163 down.
    EXPECT_EQ(plan.outline, (ReportBox{4250, 2163, 4000, 1330}));
}

TEST(LabelGeometry, TwoMarkedPositionsPrintTheSheetFromTheirRowWithTheOthersEmpty)
{
    // A second mark turns the single label into a sheet. Its body starts at the row's first
    // column, so x is 250 and not the 4250 of position 4.
    data::APLIMITS::Record row = savedLabel(Fourteen, {4, 5});
    const LabelSheetPlan plan = planLabelSheet(EnvelopeFormat(row), "APVendor  12");
    EXPECT_EQ(plan.mode, LabelMode::Sheet);
    EXPECT_EQ(plan.bodyX, 250);
    EXPECT_EQ(plan.bodyY, 2163);
    ASSERT_EQ(plan.positions.size(), 12u);
    EXPECT_EQ(plan.positions.front().number, 3);
    EXPECT_EQ(plan.positions.back().number, 14);
    for (const auto& position : plan.positions)
        EXPECT_EQ(position.marked, position.number == 4 || position.number == 5) << position.number;
    EXPECT_FALSE(printsEmptySheet(plan));
}

TEST(LabelGeometry, TheFirstPositionPrintedIsTheFirstOfItsRow)
{
    // With three across, position 8 works out as (8 - 1) / 3 = 2 full rows before it, and 2 * 3 +
    // 1 = 7.
    EXPECT_EQ(firstPrintedPosition(8, 3), 7);
    EXPECT_EQ(firstPrintedPosition(9, 3), 7);
    EXPECT_EQ(firstPrintedPosition(7, 3), 7);
    EXPECT_EQ(firstPrintedPosition(4, 2), 3);
    EXPECT_EQ(firstPrintedPosition(3, 2), 3);
    // Zero stands for no marked position and starts at the top of the sheet.
    EXPECT_EQ(firstPrintedPosition(0, 2), 1);
}

TEST(LabelGeometry, AStandardStockWithNothingMarkedIsRefusedNotPrintedBlank)
{
    data::APLIMITS::Record row = savedLabel(Thirty, {});
    const LabelSheetPlan plan = planLabelSheet(EnvelopeFormat(row), "ARCust    3");
    EXPECT_EQ(plan.mode, LabelMode::Sheet);
    // The plan is still made from position 1 on; printsEmptySheet is what tells an unmarked sheet
    // apart.
    EXPECT_EQ(plan.positions.front().number, 1);
    EXPECT_TRUE(printsEmptySheet(plan));
}

TEST(LabelGeometry, ACustomStockIsOneLabelWhateverTheMarksSay)
{
    data::APLIMITS::Record row{};
    // A primed label is on the stock "Custom", so two marks do not make a sheet here as they do on
    // a standard stock.
    primeLabelFormat(row, "ANN", 1);
    EnvelopeFormat format(row);
    PositionMarks marks{};
    marks[0] = marks[1] = true;
    format.setPositionMarks(marks);
    format.setOrientation("C");
    const LabelSheetPlan plan = planLabelSheet(format, "");
    EXPECT_EQ(plan.mode, LabelMode::SingleLabel);
    // Orientation "C" centres the label on a width of 8500: (8500 - 2800) / 2 = 2850.
    EXPECT_EQ(plan.outline.x, (8500 - 2800) / 2);
}

TEST(LabelGeometry, QueuesFillTheSheetAcrossThenDownFromTheMargins)
{
    // Position 8 is the middle label of the third row, but a queue starts at the left of that row,
    // so x stays 63 and y is 2500.
    data::APLIMITS::Record row = savedLabel(Thirty, {8});
    for (const char* filter : {"CMGroup", "APCheckPrinting"}) {
        const LabelSheetPlan plan = planLabelSheet(EnvelopeFormat(row), filter);
        EXPECT_EQ(plan.mode, LabelMode::Queue) << filter;
        EXPECT_EQ(plan.bodyX, 63);
        EXPECT_EQ(plan.bodyY, 500 + 2 * 1000); // the row of position 8
        // The outline starts at 0, 0 because it describes one label, repeated for each address;
        // the place on the sheet is in bodyX and bodyY.
        EXPECT_EQ(plan.outline, (ReportBox{0, 0, 2625, 1000}));
        EXPECT_TRUE(plan.positions.empty());
    }
}

TEST(LabelGeometry, TheAddressBoxIsCentredByTheFontsAllowance)
{
    data::APLIMITS::Record row = savedLabel(Fourteen, {4});
    EnvelopeFormat format(row);
    // The height of 900 is centred in 1330, (1330 - 900) / 2 = 215, and the box ends at the
    // label's right edge, 1250 + 2750 = 4000.
    EXPECT_EQ(labelAddressBox(format, {0, 0, 4000, 1330}), (ReportBox{1250, 215, 2750, 900}));
    format.setIncludeContact(false);
    // Without the contact line the box is 150 lower in height, wherever the label stands.
    EXPECT_EQ(labelAddressBox(format, {100, 50, 4000, 1330}).height, 750);
}

} // namespace
} // namespace corlane::cormisc
