#pragma once
// The start-up wizard's forms. Each runs on the caller's session with the request in
// GLOBALREQUEST and answers in GLOBALRESPONSE.

#include "cormisc/wizard/StartupPostings.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// A line of the financial statement layout; its members are written as they are chosen.
void InsertGLGroup(data::Session& session, fw::WindowEnvironment& environment);
// Vendors and customers, in series: each OK stores the row and offers the next, primed.
void InsertVendors(data::Session& session, fw::WindowEnvironment& environment);
void InsertCustomers(data::Session& session, fw::WindowEnvironment& environment);
// Employees, in series; each is stored with its state tax row for the company's default state.
void InsertEmployees(data::Session& session, fw::WindowEnvironment& environment);
// Cost codes, in series on insert; each new code takes the company's job cost accounts.
void InsertCostCodes(data::Session& session, fw::WindowEnvironment& environment);
// The cost code picker: selected, the chosen code is left in the JCCODE buffer.
void LookupCostCodes(data::Session& session, fw::WindowEnvironment& environment);
// An account; a new one gets its balance rows for every fiscal period with it.
void InsertGLMaster(data::Session& session, fw::WindowEnvironment& environment);
// A job; its billed and received to date go into the wizard's queue (when the wizard is open),
// never into the job, until they are posted.
void InsertJobs(data::Session& session, fw::WindowEnvironment& environment, JobAmountQueue* jobAmounts);
// One budget line of a job (its JCC:JobID set by the caller); the start-up costs and units to
// date show only while the wizard is open.
void InsertBudget(data::Session& session, fw::WindowEnvironment& environment, bool wizardOpen);

// What an open invoice form and its line form share: while continueLineEntry is set the invoice
// form opens the line form for another new line (its Cancel clears it); returnToTotals, set by a
// stored line, sends the invoice form's Change to the tax instead.
struct InvoiceLineFlags {
    bool continueLineEntry = false;
    bool returnToTotals = false;
};

// An open vendor invoice of batch 99 with its distribution lines; the tax is shared out over
// the taxable lines, the invoice's totals are those of its lines. A new invoice given up leaves
// neither the invoice nor a line. `pickers` offers the vendor and job pickers and the job search
// (none: a vendor or job that is not found is not looked for).
void InsertAPInvB(data::Session& session, fw::WindowEnvironment& environment,
                  const fw::ProcedureRegistry* pickers = nullptr);
// One distribution line of that invoice: to an account, a job's cost code or equipment; `pickers`
// as above, with the cost code, equipment and cost category pickers.
void InsertAPDetB(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags,
                  const fw::ProcedureRegistry* pickers = nullptr);
// An open customer invoice of batch 99 with its item and text lines: the total is the lines'
// subtotal with tax, freight and other charges; a job gives the invoice and its lines the job's
// income account. A new invoice given up leaves neither the invoice nor a line. `pickers` offers
// the customer and job pickers and the job search.
void InsertARInvB(data::Session& session, fw::WindowEnvironment& environment,
                  const fw::ProcedureRegistry* pickers = nullptr);
// One line of that invoice: an item line (quantity times unit price) or a text line.
void InsertARDetB(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags);

} // namespace corlane::cormisc
