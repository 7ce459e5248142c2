/*
 * Turns the setting byte into a percentage, a flag and a fit.
 */
#include "framework/report/PreviewZoom.h"

namespace corlane::report {

PreviewZoom takePreviewZoom(std::uint8_t& previewZoomSetting) {
    // Rewritten before anything is derived from it, so 2 takes the percentage branch below and
    // gives 100 with ZoomFlagPercent.
    if (previewZoomSetting == 2) {
        previewZoomSetting = 100;
    }
    PreviewZoom zoom;
    zoom.percent = previewZoomSetting < 2 ? 100 : previewZoomSetting;
    if (previewZoomSetting == 0) {
        zoom.flags = 0;
        zoom.fit = PreviewFit::WholePage;
    } else if (previewZoomSetting == 1) {
        zoom.flags = ZoomFlagPageWidth;
        zoom.fit = PreviewFit::PageWidth;
    } else {
        zoom.flags = ZoomFlagPercent;
        zoom.fit = PreviewFit::Percent;
    }
    return zoom;
}

} // namespace corlane::report
