#pragma once
// The accounts-payable and general-ledger repairs of the older support toolbox.

#include "cormisc/support/RepairDescriptor.h"

#include <string>

namespace corlane::cormisc {

// Button 11: a subcontract invoice's retention to be posted is cleared unless an unposted
// retention invoice of its vendor has a line paying it.
const RepairDescriptor& priorRetentionToBePostedRepair();
// Button 16 ("16b."): invoices marked "U" are reopened ("O"); then retention billings applied
// beyond the retention (both above 0, or both below 0) are brought back to the retention.
const RepairDescriptor& priorRetentionPaymentsRepair();
// Button 20: a posted "T" invoice without lines gets one line per ledger line it posted; one
// without ledger lines either is deleted.
const RepairDescriptor& priorRebuildInvoiceLinesRepair();
// Button 21: every job ledger line's full and combined cost codes from its parts.
const RepairDescriptor& priorRebuildJobCodesRepair();
// Button 12: a job ledger line whose combined code does not hold its cost type after the cost
// code (`costCodeLength` characters) gets the combined code rebuilt.
RepairDescriptor priorRebuildCombinedCodeRepair(int costCodeLength);
// Button 13: a job ledger line whose group code differs from characters 22 to 24 of its full
// code takes those and gets its combined code rebuilt.
const RepairDescriptor& priorRebuildGroupCodeRepair();
// Button 19: every ledger line of a described fiscal period carries that period's label.
const RepairDescriptor& priorPeriodLabelsRepair();

// The full job code: job id, cost code, cost type and group code at widths 10, 10, 1 and 3.
std::string priorFullJobCode(const std::string& jobId, const std::string& costCode, const std::string& costType,
                             const std::string& groupCode);

} // namespace corlane::cormisc
