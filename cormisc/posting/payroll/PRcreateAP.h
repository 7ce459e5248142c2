#pragma once
// PRcreateAP: turns the run's payroll liabilities (PRcreateAPQue) into invoices of the AP
// batches, once at the end of a payroll posting, after the ledger summary has queued the tax
// liabilities. The queue is sorted by vendor and batch (and left so); entries without a vendor
// are skipped. Each vendor and batch gets one invoice: the vendor's invoice already in the batch
// when there is one (whoever entered it), else a new one ("P/R " and the run's journal number,
// dated the posting's effective date, due after the vendor's due days, "Payroll Payments
// (period <latest pay period end>)", open, the vendor's due terms and payables account). Every
// entry adds its amount to the invoice and becomes one "G/L Account" line of it, on the entry's
// account, described by the latest pay period end and the entry's description.
//
// Failures are logged and the run goes on: an unknown AP batch or vendor skips the entry (a
// repeating batch is used, with a warning); an invoice whose number cannot be drawn or that
// cannot be inserted gets no lines, and the next entry of its vendor and batch tries again; a
// line whose number cannot be drawn is not inserted. Answers 0.

#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t PRcreateAP(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
