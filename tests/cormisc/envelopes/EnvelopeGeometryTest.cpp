// Where the envelope report places the envelope, the addresses and the logo.

#include "cormisc/envelopes/EnvelopeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corlane::cormisc {
namespace {

// Checks layOutEnvelope, which turns a stored format and an optional logo size into boxes for the
// envelope, its addresses and the logo, in thousandths of an inch. envelopeRow primes a row and
// sets the size, position and paper choice; each test then lays out an EnvelopeFormat over that
// row. Without forced paper the envelope is shifted to its place on the sheet. With forced paper
// the paper is asked for by number and the shift stays zero.
data::APLIMITS::Record envelopeRow(const char* size, const char* position, bool forced)
{
    data::APLIMITS::Record row{};
    primeEnvelopeFormat(row, "ANN", 1);
    EnvelopeFormat format(row);
    format.setEnvelopeSize(size);
    format.setOrientation(position);
    format.setForcePaperSize(forced);
    return row;
}

// One envelope size and position with the outline expected for it; the shifts are the distance
// from the sheet's top left corner.
struct FeedCase {
    const char* size;
    const char* position;
    int width;
    int height;
    int shiftX;
    int shiftY;
};

class EnvelopeFeedTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(EnvelopeFeedTest, TheEnvelopeLiesOnTheSheetWhereItsPositionSays)
{
    const FeedCase& c = GetParam();
    data::APLIMITS::Record row = envelopeRow(c.size, c.position, false);
    const EnvelopeLayout layout = layOutEnvelope(EnvelopeFormat(row), std::nullopt);
    EXPECT_EQ(layout.outline, (ReportBox{c.shiftX, c.shiftY, c.width, c.height}));
    // For #11 at position 5 this is 10375 / 2 - 1375 = 3812.5, rounded up to 3813, plus 625, so
    // 4438.
    EXPECT_EQ(layout.mainAddress.x, std::lround(c.width / 2.0 - 1375) + c.shiftX);
    EXPECT_EQ(layout.returnAddress.x, 375 + c.shiftX);
    EXPECT_EQ(layout.returnAddress.y, 385 + c.shiftY);
    EXPECT_FALSE(layout.paperNumber.has_value());
}

// On a sheet 11000 wide, #11 leaves 11000 - 10375 = 625. #14 is wider than the sheet, so its shift
// is -500 and is not held at zero. Positions 6 and 3 both end at 8500: 4000 + 4500 and 4625 +
// 3875.
INSTANTIATE_TEST_SUITE_P(EnvelopePositions, EnvelopeFeedTest,
                         ::testing::Values(FeedCase{"#11", "1", 10375, 4500, 0, 0},
                                           FeedCase{"#11", "5", 10375, 4500, 625, 2000},
                                           FeedCase{"#11", "6", 10375, 4500, 625, 4000},
                                           FeedCase{"#11", "2", 10375, 4500, 0, 2000},
                                           FeedCase{"#14", "4", 11500, 5000, -500, 0},
                                           FeedCase{"Monarch", "3", 7500, 3875, 0, 4625},
                                           FeedCase{"9", "1", 9000, 4000, 0, 0}));

TEST(EnvelopeGeometry, AForcedPaperSizeAsksForThePaperAndShiftsNothing)
{
    // Position 6 would move the envelope on a sheet; here it has no effect, while the nudges still
    // move the main address but not the outline.
    data::APLIMITS::Record row = envelopeRow("#10", "6", true);
    EnvelopeFormat format(row);
    format.setMeasureX(250);
    format.setMeasureY(-500);
    const EnvelopeLayout layout = layOutEnvelope(format, std::nullopt);
    EXPECT_EQ(layout.paperNumber, 20);
    EXPECT_EQ(layout.outline, (ReportBox{0, 0, 9500, 4125}));
    EXPECT_EQ(layout.mainAddress.x, 3375 + 250);
    EXPECT_EQ(layout.mainAddress.y, 1729 - 500); // 4125 / 2 - 1667 / 5, to whole thousandths
    EXPECT_EQ(layout.horizontalShift, 0);
}

TEST(EnvelopeGeometry, AnUnknownSizeKeepsTheDesignedEnvelopeAndNoPaper)
{
    // The paper is forced here too, but a size that is not known has no paper number to ask for.
    data::APLIMITS::Record row = envelopeRow("Legal", "1", true);
    const EnvelopeLayout layout = layOutEnvelope(EnvelopeFormat(row), std::nullopt);
    EXPECT_EQ(layout.outline, (ReportBox{0, 0, 9000, 4000}));
    EXPECT_FALSE(layout.paperNumber.has_value());
}

TEST(EnvelopeGeometry, ATallLogoIsBroughtToSevenTenthsAndScaledByItsSize)
{
    data::APLIMITS::Record row = envelopeRow("#10", "1", true);
    EnvelopeFormat format(row);
    format.setIncludeLogo(true);
    // A height of 1400 is halved to 700 and the width follows, 1050 to 525. The return address
    // then starts at 375 + 525 + 100 = 1000.
    EnvelopeLayout layout = layOutEnvelope(format, LogoSize{1050, 1400});
    EXPECT_TRUE(layout.logoShown);
    EXPECT_EQ(layout.logo, (ReportBox{375, 385, 525, 700}));
    EXPECT_EQ(layout.returnAddress.x, 1000);

    // The percentage applies after the fitting, so 200 doubles 525 x 700 and the logo may pass 700
    // again.
    format.setLogoSize(200);
    layout = layOutEnvelope(format, LogoSize{1050, 1400});
    EXPECT_EQ(layout.logo.width, 1050);
    EXPECT_EQ(layout.logo.height, 1400);

    format.setLogoSize(30);
    layout = layOutEnvelope(format, LogoSize{1050, 1400});
    EXPECT_EQ(layout.logo.width, 525);
    EXPECT_EQ(row.LogoSize, 30); // the row is not changed by printing
}

TEST(EnvelopeGeometry, AMissingLogoStillMovesTheReturnAddressATenthOfAnInch)
{
    data::APLIMITS::Record row = envelopeRow("#10", "1", true);
    EnvelopeFormat format(row);
    format.setIncludeLogo(true);
    // Only the gap is left: 375 + 100.
    EXPECT_EQ(layOutEnvelope(format, std::nullopt).returnAddress.x, 475);
    format.setIncludeLogo(false);
    EXPECT_EQ(layOutEnvelope(format, LogoSize{1050, 1400}).returnAddress.x, 375);
    EXPECT_FALSE(layOutEnvelope(format, LogoSize{1050, 1400}).logoShown);
}

TEST(EnvelopeGeometry, ASmallLogoKeepsItsOwnSize)
{
    // A height of 500 is below 700, so no fitting takes place and only the percentage counts.
    EXPECT_EQ(fitEnvelopeLogo({600, 500}, 100).width, 600);
    EXPECT_EQ(fitEnvelopeLogo({600, 500}, 50).height, 250);
}

} // namespace
} // namespace corlane::cormisc
