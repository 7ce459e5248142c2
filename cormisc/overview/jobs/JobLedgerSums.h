#pragma once
// The figures of the job overview that come from other ledgers than the cost lines: what has
// been paid out for the job (subcontract invoice payments, invoice line payments and paid
// payroll with its distributed employer costs), what is committed on open purchase-order lines,
// and the approved change orders' contract amounts. Each answers 0 or the error code of the
// read that failed.

#include "cormisc/overview/jobs/JobFigures.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// `systemsRead`: the company's SYSTEMS row is in the session's buffer, read by the pass; its
// settings decide which employer costs count. Without it none counts.
int addJobPaidOut(data::Session& session, const std::string& jobId, bool systemsRead, Decimal& paidOut);

// Fills the committed sums by cost type and the committed hours from the open purchase-order
// lines; the subcontract type starts from the unspent subcontract budget.
int sumJobCommitted(data::Session& session, const std::string& jobId, JobFigures& figures);

int sumApprovedChangeOrders(data::Session& session, const std::string& jobId, Decimal& total);

} // namespace corlane::cormisc
