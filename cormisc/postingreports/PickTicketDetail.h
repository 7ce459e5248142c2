#pragma once
// The detail of a pick-ticket posting, as the "Inventory Detail Posting Report" prints it:
// every ticket the running posting has just posted (marked reported as it is listed) with its
// lines, an assembly ticket by its assemblies (the assembled item at the cost of its components,
// then each component with its quantity and amount negative), then "Quantity Totals:" and one
// line per item with the quantity posted (components and assembled items counted positive) and
// the quantity on hand as the posting left it.

#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Prints into the bands of addPickTicketBands and addDetailErrorBand.
void printPickTicketDetail(report::Report& page, data::Session& session);

} // namespace corlane::cormisc
