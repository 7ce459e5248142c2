#pragma once
// Lays one band out, with the current values of its controls, at a place on a page.

#include "framework/report/PageModel.h"
#include "framework/report/ReportBand.h"
#include "framework/report/TextFit.h"

namespace corlane::report {

// The band placed with its top left corner at `origin` (page coordinates), `width` wide (the
// band's own width, or the body's for a band declared without one), printed on page
// `pageNumber`; its texts measured through `measure`.
PlacedBand layOutBand(const ReportBand& band, Point origin, int width, int pageNumber, TextMeasure& measure);
// The same into `placed`, whatever it held before: a band laid out into the room of one let go
// takes no memory of its own.
void layOutBand(const ReportBand& band, Point origin, int width, int pageNumber, TextMeasure& measure,
                PlacedBand& placed);

} // namespace corlane::report
