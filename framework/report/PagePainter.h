#pragma once
// Paints one page of a page model. The painter must be set so that one unit is a thousandth
// of an inch from the paper's top left corner; the previewer, the PDF writer and the printer
// set their own scale and all paint the same thing.

#include "framework/report/PageModel.h"

class QPainter;

namespace corlane::report {

void paintPage(QPainter& painter, const Page& page);

} // namespace corlane::report
