/*
 * Turns the profit figures gathered in ReceivablesWork into one ledger line on the income account
 * of the invoice in the ARINV buffer. WriteProfitLine leaves those figures as they are, so
 * clearProfit has to run before the next profit is gathered.
 */
#include "cormisc/posting/sources/receivables/ARInvoiceLines.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"

namespace corlane::cormisc {

void WriteProfitLine(PostingRun& run, ReceivablesWork& work, bool jobLine)
{
    data::Session& session = run.session;
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    primeARInvoiceLine(run);
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    ledger.Description = work.profitDescription;
    // A profit is income: a credit; a loss (or nothing) a debit.
    ledger.CreditDebit = work.profitAmount.isNegative() || work.profitAmount.isZero() ? "D" : "C";
    // The sign lives on in CreditDebit alone: -250 becomes D 250. Zero is a debit here, unlike
    // under setLedgerSide with CreditUnlessNegative.
    ledger.Amount = work.profitAmount.abs();
    if (jobLine && !work.profitJob.empty()) {
        ledger.JobID = work.profitJob;
        ledger.CostCode = work.profitCostCode;
        ledger.SubsidiaryID = "J";
        ledger.SubsidiaryCode = work.profitJob.padded() + work.profitCostCode.str();
    } else {
        ledger.SubsidiaryID = "N";
    }
    // ValidateAccount works on the run's CurrentAccount, so the line takes its account from there
    // after the call, not from the invoice.
    run.CurrentAccount = invoice.IncomeAccount;
    run.AccountLabel = "ARI:IncomeAccount";
    ValidateAccount(run);
    ledger.AccountNumber = run.CurrentAccount;
    ledger.CustomerID = work.profitCustomerId;
    ledger.ARInvoiceID = work.profitInvoiceId;
    ledger.TransDate = run.module.EFFECTIVEDATE;
    addARInvoiceLine(run, "ARInvFinal03");
}

void clearProfit(ReceivablesWork& work)
{
    work.profitAmount = Decimal(0);
    work.profitDescription = "";
    work.profitJob = "";
    work.profitCostCode = "";
    work.profitInvoiceId = 0;
    work.profitCustomerId = 0;
}

} // namespace corlane::cormisc
