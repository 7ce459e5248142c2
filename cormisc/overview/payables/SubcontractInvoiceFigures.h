#pragma once
// What the AP invoice viewer shows of a subcontract or retention invoice in place of its lines:
// the invoice's job and cost line with their names, its change order's description, and the
// subcontract's figures as they stand now: the cost line's contract, change orders and cost to
// date, and the retention and payments of every subcontract and retention invoice of that job
// and cost code that is not voided. Read once; nothing is written, and the record buffers of the
// viewer (APINV, APVENDOR) are left alone.

#include "cordata/tables/APINV.h"
#include "runtime/Decimal.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct SubcontractInvoiceFigures {
    std::string jobName;               // JCH:JobName, blank for a job not on file
    std::string costDescription;       // JCC:Description of the cost line
    std::string changeOrderDescription; // JCCOH:DESCRIPTION, when change orders are kept
    Decimal originalContract;          // JCC:OriginalContract
    Decimal currentContract;           // JCC:CurrentBudget
    Decimal changeOrders;              // JCC:ChangeOrders
    Decimal invoicedToDate;            // JCC:CostToDate
    Decimal retainedToDate;            // LOC:SUBRETENTION
    Decimal remainingToInvoice;        // LOC:SUBREMAINING: the current contract less the cost to date
    Decimal payments;                  // LOC:SUBPAYMENTS
};

// The figures of `invoice`, a subcontract ("S") or retention ("R") invoice. `changeOrdersKept`
// (the company's option) asks for the change order's description. 0, or the error code of a read
// that failed; a missing job, cost line or change order leaves its figures and names blank and is no error.
int readSubcontractInvoiceFigures(data::Session& session, const data::APINV::Record& invoice, bool changeOrdersKept,
                                  SubcontractInvoiceFigures& figures);

} // namespace corlane::cormisc
