#pragma once
// The page layout (paper, orientation, no margins) a page format prints on: the paper the
// printers know by its number, else a paper of the format's size, matched to a standard size
// when it is one, so a printer picks the right tray and a PDF page has the standard's size.

#include "framework/report/ReportTypes.h"

#include <QPageLayout>

namespace corlane::report {

QPageLayout paperLayout(const PageFormat& format);

} // namespace corlane::report
