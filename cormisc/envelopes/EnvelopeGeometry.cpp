/*
 * Computes where the envelope, addresses and logo go, using integer boxes that callers can place
 * directly. The outline is settled first, because the main address and the feed shift are both
 * derived from its size. The shift then moves all the boxes together, and the logo's width finally
 * pushes the return address right.
 */
#include "cormisc/envelopes/EnvelopeGeometry.h"

#include "cormisc/envelopes/EnvelopeSizes.h"

#include <cmath>

namespace corlane::cormisc {

namespace {

constexpr int LogoHeightLimit = 700;

int wholeThousandths(double value)
{
    return static_cast<int>(std::lround(value));
}

// Positions are one-character strings compared as text: "4" to "6" lie against the sheet's right
// edge. A 9500 wide envelope there shifts by 11000 - 9500 = 1500.
int horizontalFeedShift(const std::string& position, int outlineWidth)
{
    return position > "3" ? EnvelopeSheetWidth - outlineWidth : 0;
}

int verticalFeedShift(const std::string& position, int outlineHeight)
{
    if (position == "2" || position == "5")
        return EnvelopeSheetHeight / 2 - outlineHeight / 2;
    if (position == "3" || position == "6")
        return EnvelopeSheetHeight - outlineHeight;
    return 0;
}

} // namespace

LogoSize fitEnvelopeLogo(LogoSize natural, int logoSizePercent)
{
    LogoSize size = natural;
    if (size.height > LogoHeightLimit) {
        // The ratio must be taken before the height is replaced. Being inside the height test, the
        // division never sees a zero height. A 2000 x 1000 picture has ratio 2.00 and becomes 1400
        // x 700, then 700 x 350 at 50 per cent.
        const double ratio = std::round(static_cast<double>(size.width) / size.height * 100.0) / 100.0;
        size.height = LogoHeightLimit;
        size.width = wholeThousandths(LogoHeightLimit * ratio);
    }
    size.width = wholeThousandths(size.width * logoSizePercent / 100.0);
    size.height = wholeThousandths(size.height * logoSizePercent / 100.0);
    return size;
}

EnvelopeLayout layOutEnvelope(const EnvelopeFormat& format, std::optional<LogoSize> logo)
{
    EnvelopeLayout layout;
    layout.outline = EnvelopeDesignedOutline;
    // An unknown size name keeps the designed outline and sets no paper number, even when the
    // paper is forced.
    if (const auto size = findEnvelopeSize(format.envelopeSize())) {
        layout.outline.width = size->printedWidth;
        layout.outline.height = size->printedHeight;
        if (format.forcePaperSize())
            layout.paperNumber = size->paperNumber;
    }
    layout.mainAddress = EnvelopeDesignedMainAddress;
    // The box starts a third of its width left of the envelope's middle: for "#10", 4750 - 1375 =
    // 3375 before the nudge.
    layout.mainAddress.x = wholeThousandths(layout.outline.width / 2.0 - layout.mainAddress.width / 3.0) + format.measureX();
    layout.mainAddress.y = wholeThousandths(layout.outline.height / 2.0 - layout.mainAddress.height / 5.0) + format.measureY();
    layout.returnAddress = EnvelopeDesignedReturnAddress;
    layout.logo = {EnvelopeDesignedReturnAddress.x, EnvelopeDesignedReturnAddress.y, 0, 0};

    if (!format.forcePaperSize()) {
        layout.horizontalShift = horizontalFeedShift(format.orientation(), layout.outline.width);
        layout.verticalShift = verticalFeedShift(format.orientation(), layout.outline.height);
        for (ReportBox* box : {&layout.logo, &layout.returnAddress, &layout.mainAddress, &layout.outline}) {
            box->x += layout.horizontalShift;
            box->y += layout.verticalShift;
        }
    }

    if (format.includeLogo()) {
        layout.logoShown = true;
        if (logo) {
            const LogoSize fitted = fitEnvelopeLogo(*logo, format.logoSizeInUse());
            layout.logo.width = fitted.width;
            layout.logo.height = fitted.height;
        }
        // With no picture the logo width is still 0, so only the gap of 100 is added.
        layout.returnAddress.x += layout.logo.width + 100;
    }
    return layout;
}

} // namespace corlane::cormisc
