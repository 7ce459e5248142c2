#pragma once
// A format's font as the report prints it: the font dialog's style number carries the weight
// (700 bold) with italic and underline as flags above it; the colour integer is the report's
// own (red in the low byte), so it passes unchanged.

#include "cormisc/envelopes/EnvelopeFormat.h"
#include "framework/report/ReportControl.h"

namespace corlane::cormisc {

report::FontStyle formatReportFont(const FormatFont& font);
// Puts the font and its colour on a control.
void applyFormatFont(report::ReportControl& control, const FormatFont& font);

} // namespace corlane::cormisc
