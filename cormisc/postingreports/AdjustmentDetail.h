#pragma once
// The detail of an inventory adjustment posting, as the "Inventory Adjustment Detail Posting
// Report" prints it: every line of the tickets the running posting has just posted (each ticket
// marked reported as it is listed), a "Remove" line with its quantity and amount negative, from
// its location to its account, an "Add" line from its job, unit or account to its location;
// then "Report Totals:" with the signed quantities and amounts summed.

#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Prints into the bands of addAdjustmentBands and addDetailErrorBand.
void printAdjustmentDetail(report::Report& page, data::Session& session);

} // namespace corlane::cormisc
