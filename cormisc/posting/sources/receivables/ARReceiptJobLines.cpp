/*
 * Turns the ProgBillJob rows of one receipt into general-ledger lines, each built in the shared
 * GLTRANS buffer. For a job row, takeJobRow first books the job's figures and the account's
 * charges and answers the amount left for the receipt line; for a row without a job the loop works
 * that amount out itself. Retention gets a line of its own. A line has to be primed before it is
 * filled, since priming blanks the buffer, and written before the next one is primed.
 */
#include "cormisc/posting/sources/receivables/ARReceiptJobLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "cormisc/posting/sources/receivables/ARReceiptLine.h"
#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::string_view JobWithoutCostCode = "0000000000";

// The customer, job and date of a receipt line of `entry`.
void setJobLineFields(PostingRun& run, const ProgBillJobEntry& entry, const data::ARRCPT::Record& row)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.CustomerID = row.CUSTOMERID;
    line.TransDate = row.RECEIPTDATE != 0 ? row.RECEIPTDATE : run.today();
    // Without a job the line keeps the subsidiary 'N' that primeReceiptLine gave it.
    if (entry.job.empty())
        return;
    line.JobID = entry.job;
    line.CostCode = JobWithoutCostCode;
    // The job is padded so that the cost code starts at the same position whatever the job's
    // length.
    line.SubsidiaryCode = entry.job.padded() + std::string(JobWithoutCostCode);
    line.SubsidiaryID = "J";
}

// The job of a job row: CheckJob logs a missing or closed job; what the row paid on the
// invoices' amounts is received, its taxes tax received, its retention no longer retained.
Decimal takeJobRow(PostingRun& run, ReceiptWork& receipt, const ProgBillJobEntry& entry)
{
    // CheckJob is handed no job, so the job goes into the GLTRANS buffer first.
    run.session.rec<data::GLTRANS>().JobID = entry.job;
    CheckJob(run);
    receipt.accountRow(entry.account.str()).Charges += entry.TaxApplied + entry.ChargesApplied;
    addJobReceived(run, entry.job, entry.Applied - entry.TaxApplied - entry.ChargesApplied, entry.TaxApplied,
                   entry.RetentionApplied, ", ARrecPosting11", "ARrecPosting11");
    // With Applied 110, discount 3, tax 8, charges 2 and retention 5, the job receives 100 and tax
    // 8, the account's Charges grow by 10, and the receipt line gets 110 + 3 - 8 - 2 - 5 = 98.
    return entry.Applied + entry.DiscountApplied - entry.TaxApplied - entry.ChargesApplied - entry.RetentionApplied;
}

} // namespace

void writeReceiptJobLines(PostingRun& run, ReceiptWork& receipt, const data::ARRCPT::Record& row)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    int position = 0;
    for (const ProgBillJobEntry& entry : receipt.ProgBillJob) {
        // Counts every row, also one that writes no line, so the number in the account label is
        // the row's place in the queue.
        ++position;
        primeReceiptLine(run);
        const bool job = !entry.job.empty();
        receipt.ReceiptAmount = job ? takeJobRow(run, receipt, entry)
                                    : entry.Applied + entry.DiscountApplied - entry.RetentionApplied;
        data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
        if (!receipt.ReceiptAmount.isZero()) {
            // Primed again because takeJobRow has used the buffer since the first time.
            primeReceiptLine(run);
            setJobLineFields(run, entry, row);
            setLedgerSide(line, receipt.ReceiptAmount, LedgerSide::CreditUnlessNegative);
            line.Description = !job                  ? "A/R Trade Receipt"
                               : entry.Unapplied == 1 ? "Unreconciled Receipt"
                                                      : "Progress Billing Receipt";
            const std::string label = entry.account == setup.AccountsReceivableTrade
                                          ? std::string("SYS:AccountsReceivableTrade")
                                          : "Assigned A/R Account12." + std::to_string(position);
            setReceiptLineAccount(run, entry.account, label);
            writeReceiptLine(run, ", ARrecPosting12", "ARrecPosting12");
        }
        if (!entry.RetentionApplied.isZero()) {
            primeReceiptLine(run);
            setJobLineFields(run, entry, row);
            setLedgerSide(line, entry.RetentionApplied, LedgerSide::CreditUnlessNegative);
            line.Description = "Retention";
            setReceiptLineAccount(run, setup.RetentionReceivable, "SYS:RetentionReceivable");
            writeReceiptLine(run, ", ARrecPosting13", "ARrecPosting13");
        }
    }
    receipt.ProgBillJob.clear();
}

} // namespace corlane::cormisc
