// The application of one receipt to the invoices it pays: the prepaid amounts turned into
// generated invoices first (ARReceiptPrepaid.cpp), then every application paid on its invoice,
// then the receipt's lines per job and A/R account (ARReceiptJobLines.cpp).

#include "cormisc/posting/sources/receivables/ARReceiptApplication.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"
#include "cormisc/posting/sources/receivables/ARReceiptJobLines.h"
#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"
#include "cormisc/posting/sources/receivables/ReceiptApplicationSplit.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The receipt's amount that reaches its A/R accounts: amount and discount, less the refund.
Decimal receiptTotal(const data::ARRCPT::Record& row)
{
    return Decimal(row.Amount) + Decimal(row.Discount) - Decimal(row.RefundAmount);
}

void showApplicationProgress(PostingRun& run, const data::ARRCPT::Record& row)
{
    PostingModule& module = run.module;
    module.POSTINGMESSAGE1 = "Progress Billing: ReceiptNumber=" + std::to_string(row.ReceiptNumber);
    module.POSTINGMESSAGE2 = "Cus#" + std::to_string(row.CUSTOMERID) + " Amount=" + Decimal(row.Amount).toString(2);
    module.POSTINGMESSAGE3 = "Deposit Ref# " + clip(row.DepositRef.str());
    run.redisplay();
}

// The row of (job, account, receipt) in ProgBillJob, made when missing.
ProgBillJobEntry& progBillJobRow(ReceiptWork& receipt, const FixedText& job, std::string_view account,
                                 std::int32_t receiptNumber)
{
    for (ProgBillJobEntry& entry : receipt.ProgBillJob)
        if (entry.job == job.str() && entry.account == account && entry.receiptNumber == receiptNumber)
            return entry;
    ProgBillJobEntry entry;
    entry.job = job.str();
    entry.account = account;
    entry.receiptNumber = receiptNumber;
    receipt.ProgBillJob.push_back(entry);
    return receipt.ProgBillJob.back();
}

// The taxes, freight and other charges of the invoice in the ARINV buffer.
Decimal taxesAndCharges(PostingRun& run)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    return invoiceTaxes(run) + Decimal(invoice.FREIGHT) + Decimal(invoice.MISCCHARGE);
}

// The invoice an application pays, into the ARINV buffer; false (logged) when it cannot be read.
bool readAppliedInvoice(PostingRun& run, ReceiptWork& receipt, std::uint32_t invoiceId)
{
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    if (const int code = receipt.invoiceReads.read(invoices, invoiceId)) {
        logError(run, "ARInv Read Error" + std::to_string(code) + ", ARrecPosting08 - ARR:ReceiptNumber=" +
                          receiptSuffix(receipt),
                 "ARrecPosting08");
        return false;
    }
    return true;
}

// The invoice's figures after the application `link` with the split `split`.
void reconcileInvoice(PostingRun& run, const data::ARINVREC::Record& link, const ApplicationSplit& split,
                      const data::ARRCPT::Record& row)
{
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal received(link.AmountReceived);
    const Decimal discount(link.Discount);
    const Decimal retention(link.RetentionReceived);
    invoice.AmountInBatch = Decimal(invoice.AmountInBatch) - (received - retention);
    invoice.AmountReconciled = Decimal(invoice.AmountReconciled) + split.chargePart + split.amountPart;
    invoice.ChargesReceived = split.chargesReceived;
    invoice.DiscountInBatch = Decimal(invoice.DiscountInBatch) - discount;
    invoice.DiscountReconciled = Decimal(invoice.DiscountReconciled) + discount;
    invoice.RetentionInBatch = Decimal(invoice.RetentionInBatch) - retention;
    invoice.RetentionReconciled = Decimal(invoice.RetentionReconciled) + retention;
    invoice.ReceiptEntryID = 0;
    invoice.ReceiptEntryAmount1 = Decimal(0);
    invoice.ReceiptEntryAmount2 = Decimal(0);
    invoice.ReceiptEntryAmount3 = Decimal(0);
    invoice.ReceiptEntryAmount4 = Decimal(0);
    const Decimal amountOpen =
        Decimal(invoice.Amount) - Decimal(invoice.AmountReconciled) - Decimal(invoice.DiscountReconciled);
    const Decimal retentionOpen = Decimal(invoice.Retention) - Decimal(invoice.RetentionReconciled) -
                                  Decimal(invoice.RetentionBillingsApplied);
    if (amountOpen.abs() < Cent && retentionOpen.abs() < Cent)
        invoice.PayStatusFlag = "P";
    invoice.PaymentCode = std::to_string(run.PostingPeriod);
    invoice.PaymentRef = run.globals().SELECTEDFPLABEL;
    invoice.PaymentCheckNo = row.CheckNumber;
    invoice.PaymentDate = row.RECEIPTDATE;
}

// Once the invoice's reconciled amount reaches its accumulated amount, the customer's total of
// such amounts falls by it. Only the receipt's own customer, read when the receipt was taken up,
// is written, after the receipts' held changes to it.
void settleAccumulatedAmount(PostingRun& run, ReceiptWork& receipt)
{
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal accumulated(invoice.AccumAmount);
    if (accumulated.isZero() || !receipt.customerRead)
        return;
    writeHeldCustomer(run, receipt);
    data::Table<data::ARCUST>& customers = run.session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(receipt.LineCustomer);
    int code = customers.tryFetch(data::ARCUST::KeyCustomerID);
    if (code == 0) {
        if (Decimal(invoice.AmountReconciled) >= accumulated) {
            customers.rec().AccumTotal = Decimal(customers.rec().AccumTotal) - accumulated;
            invoice.AccumAmount = Decimal(0);
        }
        code = customers.tryUpdate();
    }
    if (code != 0)
        logError(run, "ARCust Write Error" + std::to_string(code) + ", Cus#" + std::to_string(receipt.LineCustomer) +
                          " ARrecPosting37 - ARR:ReceiptNumber=" + receiptSuffix(receipt),
                 "ARrecPosting37");
}

// One application paid on its invoice and gathered for the receipt's lines. The application
// keeps how it was split (ARIR:TaxReceived the tax part, ARIR:ChargesReceived the other
// charges), so that a void gives back exactly what it paid. The application is the row in the
// ARINVREC buffer, the current row of its table.
void applyLink(PostingRun& run, ReceiptWork& receipt, const data::ARRCPT::Record& row)
{
    data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
    const data::ARINVREC::Record applied = links.rec();
    const bool invoiceRead = readAppliedInvoice(run, receipt, applied.InvoiceID);
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal received(applied.AmountReceived);
    ApplicationSplit split;
    if (invoiceRead)
        split = splitApplication(received, invoiceTaxes(run), taxesAndCharges(run), invoice.AmountReconciled,
                                 invoice.ChargesReceived);
    data::ARINVREC::Record& link = links.rec();
    link.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
    if (invoiceRead) {
        link.TaxReceived = split.taxPart;
        link.ChargesReceived = split.chargePart - split.taxPart;
    }
    if (const int code = links.tryUpdate())
        logError(run, "ARInvRec Write Error" + std::to_string(code) + ", ARrecPosting35 - ARR:ReceiptNumber=" +
                          receiptSuffix(receipt),
                 "ARrecPosting35");
    if (!invoiceRead)
        return;

    const std::string account = invoiceARAccount(run).str();
    ARAccountQueueEntry& accountRow = receipt.accountRow(account);
    if (receipt.FirstApplication == 0)
        accountRow.Unreconciled += receiptTotal(row);
    accountRow.Unreconciled -= received + Decimal(applied.Discount);
    receipt.FirstApplication = 1;

    receipt.TaxPart = split.taxPart;
    receipt.ChargePart = split.chargePart;
    receipt.AmountPart = split.amountPart;
    reconcileInvoice(run, applied, split, row);
    settleAccumulatedAmount(run, receipt);
    if (const int code = run.session.access<data::ARINV>().tryUpdate()) {
        receipt.invoicesPaid.erase(invoice.InvoiceID);
        logError(run, "ARInv Write Error" + std::to_string(code) + ", ARrecPosting09 - ARR:ReceiptNumber=" +
                          receiptSuffix(receipt),
                 "ARrecPosting09");
    } else {
        receipt.invoicesPaid.insert_or_assign(invoice.InvoiceID, receiptInvoiceFigures(invoice));
    }

    ProgBillJobEntry& entry = progBillJobRow(receipt, invoice.JobID, account, row.ReceiptNumber);
    entry.Applied += received;
    entry.RetentionApplied += Decimal(applied.RetentionReceived);
    entry.DiscountApplied += Decimal(applied.Discount);
    entry.TaxApplied += split.taxPart;
    entry.ChargesApplied += split.chargePart - split.taxPart;
}

// The receipt's applications, each paid on its invoice as the one walk over them reads it: a
// payment rewrites only its own application, and none of the fields the walk is ordered by.
void applyLinks(PostingRun& run, ReceiptWork& receipt, const data::ARRCPT::Record& row)
{
    data::Table<data::ARINVREC>& links = run.session.access<data::ARINVREC>();
    receipt.FirstApplication = 0;
    links.clear();
    links.rec().ReceiptNumber = static_cast<std::uint32_t>(row.ReceiptNumber);
    if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) != 0)
        return;
    while (links.tryNext() == 0)
        applyLink(run, receipt, row);
}

// A receipt that pays no invoice: with a job its amount is the job's, without one it stays
// unapplied on its A/R account.
void queueUnappliedReceipt(PostingRun& run, ReceiptWork& receipt, const data::ARRCPT::Record& row)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    const std::string account = row.ARAccount.empty() ? setup.AccountsReceivableTrade.str() : row.ARAccount.str();
    if (row.JobID.empty()) {
        receipt.accountRow(account).Unreconciled += receiptTotal(row);
        return;
    }
    ProgBillJobEntry& entry = progBillJobRow(receipt, row.JobID, account, row.ReceiptNumber);
    entry.Applied += Decimal(row.Amount) - Decimal(row.RefundAmount);
    entry.RetentionApplied += Decimal(row.Retention);
    entry.DiscountApplied += Decimal(row.Discount);
    entry.Unapplied = 1;
}

} // namespace

void applyReceipt(PostingRun& run, ReceivablesWork& work, ReceiptWork& receipt, RunControl* control)
{
    const data::ARRCPT::Record row = run.session.rec<data::ARRCPT>();
    showApplicationProgress(run, row);
    convertPrepaidAmounts(run, work, receipt, control);
    run.session.rec<data::ARRCPT>() = row;
    applyLinks(run, receipt, row);
    if (receipt.FirstApplication == 0)
        queueUnappliedReceipt(run, receipt, row);
    writeReceiptJobLines(run, receipt, row);
}

} // namespace corlane::cormisc
