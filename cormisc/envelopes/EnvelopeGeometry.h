#pragma once
// Where the envelope report puts things, in thousandths of an inch on a landscape letter sheet
// (11000 x 8500): the envelope's outline at its size, the paper asked of the printer when the
// format forces it, the main address centred on the envelope and nudged, the feed shift of an
// envelope that lies on the sheet, and the logo with the return address to its right.

#include "cormisc/envelopes/EnvelopeFormat.h"

#include <optional>

namespace corlane::cormisc {

struct ReportBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ReportBox&, const ReportBox&) = default;
};

inline constexpr int EnvelopeSheetWidth = 11000;
inline constexpr int EnvelopeSheetHeight = 8500;
inline constexpr ReportBox EnvelopeDesignedOutline{0, 0, 9000, 4000};
inline constexpr ReportBox EnvelopeDesignedReturnAddress{375, 385, 3333, 1740};
inline constexpr ReportBox EnvelopeDesignedMainAddress{4490, 2010, 4125, 1667};

// A picture's own size in thousandths of an inch.
struct LogoSize {
    int width = 0;
    int height = 0;
};

struct EnvelopeLayout {
    ReportBox outline;
    std::optional<int> paperNumber; // asked of the printer only with the paper size forced
    ReportBox mainAddress;
    ReportBox returnAddress;
    bool logoShown = false;
    ReportBox logo;
    int horizontalShift = 0;
    int verticalShift = 0;
};

// `logo`: the stored picture's own size when the format prints its logo and one was found; the
// return address then starts 0.1 inch right of the logo, or 0.1 inch right of its place when
// the format prints a logo but none was found.
EnvelopeLayout layOutEnvelope(const EnvelopeFormat& format, std::optional<LogoSize> logo);

// The logo fitted: a picture higher than 0.7 inch is brought to 0.7 inch at its ratio (width
// over height, two places), then both sides scaled by the format's logo size in per cent.
LogoSize fitEnvelopeLogo(LogoSize natural, int logoSizePercent);

} // namespace corlane::cormisc
