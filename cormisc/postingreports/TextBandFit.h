#pragma once
// A detail band whose text control shows a text of any length whole: the control and its band
// are made as tall as the text needs when wrapped to the control's width, before the band is
// printed with it. Run-log lines of 256 characters and explanations of 1000 do not fit one line.

#include "framework/report/Report.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

void setWrappedText(report::Report& report, std::string_view band, std::string_view control, std::string text);

} // namespace corlane::cormisc
