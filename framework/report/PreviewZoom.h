#pragma once
// How the previewer first shows a report's pages, from the user's GLO:PREVIEWZOOM setting:
//   0      the whole page fits the window (no zoom flag),
//   1      the page's width fits the window (flag 16),
//   2      100 percent; the setting itself is rewritten to 100 (an older form of the same),
//   3-255  that percentage (flag 8).
// The zoom handed over is 100 when the setting is below 2, else the setting.

#include <cstdint>

namespace corlane::report {

enum class PreviewFit { WholePage, PageWidth, Percent };

struct PreviewZoom {
    int percent = 100;
    int flags = 0; // 0, 16 or 8, as above
    PreviewFit fit = PreviewFit::WholePage;
};

inline constexpr int ZoomFlagPercent = 8;
inline constexpr int ZoomFlagPageWidth = 16;

// Reads the setting as a report starts, rewriting 2 to 100 in it.
PreviewZoom takePreviewZoom(std::uint8_t& previewZoomSetting);

} // namespace corlane::report
