#pragma once
// The questions a report asks when the user presses Cancel (or Escape) in its progress window,
// and what the report does after them. They are asked between driver rows, never from inside
// the handler of the key or button.

#include "framework/report/ReportDisplayTexts.h"
#include "runtime/MessagePort.h"

namespace corlane::report {

enum class ReportCancelAnswer {
    GoOn,              // the user did not confirm: the report goes on as before
    GoOnOneRowAtATime, // confirmed, then chose to ignore: the report goes on, one row per cycle
    Stop,              // the report ends without output (cancelled)
    StopAndPreview,    // the report ends and previews the pages made so far
};

// "Are you sure you want to CANCEL this Report?" (Yes/No); after Yes, when previewing and at
// least one page exists, "Preview Report generated so far?" (Yes/No/Ignore). A box closed
// without a button answers No, the safe answer: the first question then goes on, the second
// stops without a preview.
ReportCancelAnswer askReportCancel(MessagePort& messages, const ReportDisplayTexts& texts, bool previewing,
                                   bool pagesExist);

} // namespace corlane::report
