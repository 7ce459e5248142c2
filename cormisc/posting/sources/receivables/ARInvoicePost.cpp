/*
 * Posts one invoice from the ARINV buffer: charges and profit go into the work record, then the
 * invoice type picks the path. Retention and progress billings are posted here from the invoice
 * header: the job's figures and the billing header come first, then a ledger line is primed and
 * filled, the receivable queued and the line added. Other types go to the line-by-line routines.
 * The steps share data through the session's table buffers, so their order matters: priming blanks
 * what was set in the GLTRANS buffer before it.
 */
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLines.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t ProgressBilling = 2;
constexpr std::uint8_t RetentionBilling = 3;
constexpr std::uint8_t TradeInvoice = 0;

std::string amountText(const Decimal& amount) { return amount.toString(); }

// The description of a header line: the invoice's description and what the line is, cut to 60.
std::string headerLineDescription(const data::ARINV::Record& invoice, std::string_view what)
{
    // The clip drops trailing blanks, so `what` brings its own leading space: "Paving" and "
    // Progress Billing" give "Paving Progress Billing".
    return std::string(invoice.Description.clip()) + std::string(what);
}

// The first two progress texts of a header path and the invoice's description as the third.
void showHeaderProgress(PostingRun& run, std::string_view title)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    run.module.POSTINGMESSAGE1 = std::string(title) + std::string(invoice.InvoiceNo.clip()) + " ID#" +
                                 std::to_string(invoice.InvoiceID);
    run.module.POSTINGMESSAGE2 = "Cus#" + std::to_string(invoice.CustomerID) + " Amount=" +
                                 amountText(Decimal(invoice.Amount));
    run.module.POSTINGMESSAGE3 = invoice.Description.clip();
}

// The job of the invoice, checked by CheckJob (which logs a missing or closed job) and read into
// the buffer; false when it does not exist, and then no job's figures or accounts are used.
bool readInvoiceJob(PostingRun& run)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    // CheckJob gets no job as an argument, so the id is put into the GLTRANS buffer before the
    // call. The callers prime that buffer later, which clears the id again, and
    // setARHeaderJobFields sets it for the line.
    run.session.rec<data::GLTRANS>().JobID = invoice.JobID;
    CheckJob(run);
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = invoice.JobID;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
}

void writeInvoiceJob(PostingRun& run, const char* tag)
{
    // A failed update is logged and the posting goes on; the callers get no sign of it.
    if (const int code = run.session.access<data::JCHEADER>().tryUpdate())
        logError(run, "JCHeader Write Error" + std::to_string(code) + ", " + tag, tag);
}

// Adds `amount` to the queue entry of `account`; the queues live in memory and cannot fail.
void queueAmount(std::vector<ARAccountAmount>& queue, const String<12>& account, const Decimal& amount)
{
    addToAccountQueue(queue, account.clip(), amount);
}

// The profit of the invoice, kept for its profit line.
void keepProfit(PostingRun& run, ReceivablesWork& work)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    // All fields are cleared before the zero test, so an invoice without profit cannot inherit the
    // profit of the invoice posted before it.
    work.profitDescription = "";
    work.profitJob = "";
    work.profitCostCode = "";
    work.profitInvoiceId = 0;
    work.profitCustomerId = 0;
    work.profitAmount = Decimal(0);
    if (Decimal(invoice.Profit).isZero())
        return;
    work.profitInvoiceId = static_cast<std::int32_t>(invoice.InvoiceID);
    work.profitJob = invoice.JobID;
    work.profitCostCode = invoice.CostCode;
    work.profitAmount = invoice.Profit;
    work.profitCustomerId = static_cast<std::int32_t>(invoice.CustomerID);
    // The name is cut to ten characters first and clipped afterwards, so a cut that ends on a
    // blank leaves no gap: "North Bay Supply" gives "North Bay".
    const std::string name = clip(std::string_view(run.session.rec<data::ARCUST>().CustomerName.str()).substr(0, 10));
    work.profitDescription = "A/R Posting: Profit (#" + std::string(invoice.InvoiceNo.clip()) + ") - " + name +
                             " (" + std::to_string(invoice.CustomerID) + ") -" +
                             format(Decimal(invoice.InvoiceDate), "@D1");
}

void addChargesToTotals(PostingRun& run, ReceivablesWork& work)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    // Retention is not among these totals; postProgressBilling adds it to its own total.
    work.salesTaxTotal += invoiceTaxes(run);
    work.vatTotal += Decimal(invoice.VATax);
    work.freightTotal += Decimal(invoice.FREIGHT);
    work.otherChargesTotal += Decimal(invoice.MISCCHARGE);
}

// Each tag starts with ") " because UpdateBillingHeader appends it right after an id that follows
// an opening bracket. The three entries stand for the AR invoice, AR receipt and void posting
// types, in that order.
const char* const RetentionHeaderTags[3] = {") ARInvoicePost37", ") ARInvoicePost38", ") ARInvoicePost39"};
const char* const ProgressHeaderTags[3] = {") ARInvoicePost40", ") ARInvoicePost41", ") ARInvoicePost42"};

// Type 3: the retention billed is relieved from the retention receivable account.
int postRetentionBilling(PostingRun& run, ReceivablesWork& work)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal amount(invoice.Amount);
    const Decimal taxes = invoiceTaxes(run);
    const bool prepaid = invoice.PaidWithInvoice == 1;
    showHeaderProgress(run, "Void Retention Billing: ");
    // Without a job record the job's figures are skipped, but the billing header, the ledger line
    // and the receivable are still handled.
    if (readInvoiceJob(run)) {
        data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
        if (prepaid) {
            job.Received = Decimal(job.Received) + amount;
            job.TaxReceived = Decimal(job.TaxReceived) + taxes;
        }
        job.LastBillingDate = invoice.InvoiceDate;
        job.TaxBilled = Decimal(job.TaxBilled) + taxes;
        job.RetentionReconciled = Decimal(job.RetentionReconciled) + amount;
        writeInvoiceJob(run, "ARInvoicePost01");
    }
    UpdateBillingHeader(run, work, RetentionHeaderTags);

    data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    primeARInvoiceLine(run);
    run.CurrentAccount = setup.RetentionReceivable;
    run.AccountLabel = "SYS:RetentionReceivable";
    // The account and its label are handed over in `run`, and the line takes the account from
    // there after the check, not directly from the setup.
    ValidateAccount(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = run.CurrentAccount;
    setARLineAmount(run, amount);
    line.ARInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    line.Description = headerLineDescription(invoice, " Retention Relieved");
    setARHeaderJobFields(run);
    // The line carries the bare amount, the queue the amount with charges. For 1000 billed and 80
    // in charges the line gets 1000 and the queue 1080; the 80 was already added to the charge
    // totals by ARInvoicePost.
    const Decimal receivable = amount + invoiceCharges(run);
    if (prepaid) {
        // Set after priming, which would have blanked it.
        line.CheckNo = invoice.CheckNo;
        queueAmount(work.ARcheckQue, invoiceCashAccount(run), receivable);
    } else {
        queueAmount(work.ARRetentionQue, invoiceARAccount(run), receivable);
    }
    addARInvoiceLine(run, "ARInvoicePost02");
    return 0;
}

// The income account of a progress billing: its own, the job's income control account, the
// company's job income account, the Missing Accounts account, the first found in GLMASTER. A
// choice past the job's account is logged once.
String<12> progressIncomeAccount(PostingRun& run, bool ownJob)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    // An account that is blank or not found in GLMASTER is passed over without a log entry of its
    // own, and the job's account is tried next.
    if (!invoice.ProgressIncomeAccount.empty() && FindAccount(run, invoice.ProgressIncomeAccount) == 0)
        return invoice.ProgressIncomeAccount;
    // A job that could not be read has no account to lend.
    int code = ownJob ? FindAccount(run, job.IncomeControl) : data::ErrorCode::RecordNotAvailable;
    // The blank test stands beside the lookup result, so a blank control account is refused
    // whatever the lookup answers.
    if (code == 0 && !job.IncomeControl.empty())
        return job.IncomeControl;
    String<12> chosen = setup.JobIncome;
    std::string context = "SYS:JobIncome,";
    code = FindAccount(run, setup.JobIncome);
    if (code != 0) {
        chosen = setup.MissingAccounts;
        context = "SYS:MissingAccounts,";
        // As the last choice this account is returned whether or not the lookup finds it.
        FindAccount(run, setup.MissingAccounts);
    }
    logError(run, "GLMaster Read Error" + std::to_string(code) + ", Missing (" + std::string(job.JobID.clip()) +
                      ")JCH:IncomeControl " + std::string(job.IncomeControl.clip()) + " - Used: " + context +
                      std::string(chosen.clip()));
    return chosen;
}

// Type 2: the billing is income of the job; a prepaid one is also received.
int postProgressBilling(PostingRun& run, ReceivablesWork& work)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const Decimal amount(invoice.Amount);
    const Decimal retention(invoice.Retention);
    const Decimal taxes = invoiceTaxes(run);
    const bool prepaid = invoice.PaidWithInvoice == 1;
    showHeaderProgress(run, "Progress Billing: ");
    work.retentionTotal += retention;
    const bool ownJob = readInvoiceJob(run);
    if (ownJob) {
        data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
        if (prepaid) {
            // Retention is held back, so it does not count as received. A prepaid billing of 1000
            // with 100 retention and 80 tax raises Received by 900 and TaxReceived by 80, while
            // Billed below still rises by the full 1000 and Retained by 100.
            job.Received = Decimal(job.Received) + amount - retention;
            job.TaxReceived = Decimal(job.TaxReceived) + taxes;
        }
        job.LastBillingDate = invoice.InvoiceDate;
        job.Billed = Decimal(job.Billed) + amount;
        job.Retained = Decimal(job.Retained) + retention;
        job.TaxBilled = Decimal(job.TaxBilled) + taxes;
        writeInvoiceJob(run, "ARInvoicePost03");
    }
    UpdateBillingHeader(run, work, ProgressHeaderTags);

    // Chosen while the JCHEADER buffer still holds the job read above; `ownJob` keeps a failed
    // read from lending an account.
    const String<12> income = progressIncomeAccount(run, ownJob);
    primeARInvoiceLine(run);
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = income;
    setARLineAmount(run, amount);
    line.ARInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    line.Description = headerLineDescription(invoice, " Progress Billing");
    setARHeaderJobFields(run);
    // With 1000 billed, 80 in charges and 100 retention this is 980.
    const Decimal receivable = amount + invoiceCharges(run) - retention;
    if (prepaid) {
        line.CheckNo = invoice.CheckNo;
        queueAmount(work.ARcheckQue, invoiceCashAccount(run), receivable);
        // For the same figures the check queue gets 980 and this queue 900. The charges are left
        // out here, so the 900 equals the amount of the receipt line written below.
        queueAmount(work.ARPrePaidQue, invoiceARAccount(run), amount - retention);
    } else {
        queueAmount(work.ARProgressQue, invoiceARAccount(run), receivable);
    }
    addARInvoiceLine(run, "ARInvoicePost04");
    if (!prepaid)
        return 0;

    // The receipt: the receivable of the billing is paid at once.
    primeARInvoiceLine(run, "C/R");
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    // The same choice as invoiceARAccount, spelled out because the label for ValidateAccount must
    // name where the account came from.
    if (invoice.ARAccount.empty()) {
        run.CurrentAccount = setup.AccountsReceivableTrade;
        run.AccountLabel = "SYS:AccountsReceivableTrade";
    } else {
        run.CurrentAccount = invoice.ARAccount;
        run.AccountLabel = "Assigned A/R Account";
    }
    ValidateAccount(run);
    line.AccountNumber = run.CurrentAccount;
    setARLineAmount(run, amount - retention);
    // With no invoice id, addARInvoiceLine does not raise the receivables flag for the receipt;
    // the income line before it carries the id.
    line.ARInvoiceID = 0;
    line.Description = "Progress Billing (Receipt)";
    setARHeaderJobFields(run);
    addARInvoiceLine(run, "ARInvoicePost13");
    return 0;
}

} // namespace

Decimal invoiceTaxes(PostingRun& run)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    return Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.Tax3) + Decimal(invoice.Tax4) +
           Decimal(invoice.Tax5);
}

Decimal invoiceCharges(PostingRun& run)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    // Retention is no charge and is not taken off here; a progress billing subtracts it itself.
    // Taxes of 80, freight of 15 and other charges of 5 give 100.
    return invoiceTaxes(run) + Decimal(invoice.VATax) + Decimal(invoice.FREIGHT) + Decimal(invoice.MISCCHARGE);
}

String<12> invoiceARAccount(PostingRun& run)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    if (!invoice.ARAccount.empty())
        return invoice.ARAccount;
    return run.session.rec<data::SYSTEMS>().AccountsReceivableTrade;
}

String<12> invoiceCashAccount(PostingRun& run)
{
    data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    // The default is put into the buffer alone; no row is updated here, and a second call finds
    // the account already filled.
    if (invoice.CashAccount.empty())
        invoice.CashAccount = run.session.rec<data::SYSTEMS>().ARCash;
    return invoice.CashAccount;
}

void UpdateBillingHeader(PostingRun& run, const ReceivablesWork& work, const char* const (&tags)[3])
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const std::uint8_t postType = run.globals().POSTTYPE;
    const bool intoBatch = !run.globals().DECIMALVARIABLE.value().isZero();
    std::int32_t compared = 0;
    // These defaults describe a posting: an open header becomes posted and takes the id of the
    // invoice in the buffer. Batch invoice 41 posted as 1007 turns a header with Posted 0 and id
    // 41 into Posted 1 and id 1007.
    std::uint8_t postedBefore = 0;
    std::uint8_t postedAfter = 1;
    std::int32_t newInvoiceId = static_cast<std::int32_t>(invoice.InvoiceID);
    const char* tag = nullptr;
    if (postType == PostType::ARInvoices) {
        compared = work.batchInvoiceId;
        tag = tags[0];
    } else if (postType == PostType::ARReceipts) {
        compared = work.receiptLinkId;
        tag = tags[1];
    } else if (postType == PostType::ARInvoiceVoid) {
        // A void runs the other way: it looks for a posted header that names the voided invoice
        // and reopens it. The header then names the batch invoice in the ARINVB buffer, or 0 when
        // nothing goes back into a batch.
        compared = invoice.VoidsInvoiceID;
        postedBefore = 1;
        postedAfter = 0;
        newInvoiceId = intoBatch ? static_cast<std::int32_t>(run.session.rec<data::ARINVB>().InvoiceID) : 0;
        tag = tags[2];
    } else {
        // Other posting types leave the billing headers alone.
        return;
    }
    data::Table<data::JCBILLHD>& headers = run.session.access<data::JCBILLHD>();
    headers.clear();
    headers.rec().JobID = invoice.JobID;
    if (headers.setPrefix(data::JCBILLHD::KeyJobID, 1) != 0)
        return;
    while (headers.tryNext() == 0) {
        data::JCBILLHD::Record& header = headers.rec();
        // Both conditions must hold, so the job's other headers are passed by. The first match is
        // updated and ends the search, even when its write fails.
        if (header.Posted != postedBefore || header.InvoiceID != compared)
            continue;
        header.Posted = postedAfter;
        header.InvoiceID = newInvoiceId;
        if (const int code = headers.tryUpdate()) {
            const std::int32_t named = postType == PostType::ARInvoiceVoid ? newInvoiceId : compared;
            // The text closes its bracket with the tag, as in "InvoiceID=1007 (41)
            // ARInvoicePost40"; dropping the first two characters leaves the bare step name for
            // the log.
            logError(run, "JCBillHd Write Error" + std::to_string(code) + ", InvoiceID=" +
                              std::to_string(invoice.InvoiceID) + " (" + std::to_string(named) + tag,
                     std::string_view(tag).substr(2));
        }
        return;
    }
}

int ARInvoicePost(PostingRun& run, ReceivablesWork& work, RunControl* control)
{
    // Both steps run before the type is looked at, so the posting routines below must not add the
    // charges to these totals again.
    addChargesToTotals(run, work);
    keepProfit(run, work);
    const std::uint8_t type = run.session.rec<data::ARINV>().Type;
    // The two header billings take no `control`, as they have no line loop in which a stop could
    // be answered.
    if (type == RetentionBilling)
        return postRetentionBilling(run, work);
    if (type == ProgressBilling)
        return postProgressBilling(run, work);
    if (type == TradeInvoice)
        return PostTradeInvoice(run, work, control);
    return PostTimeAndMaterialsInvoice(run, work, control);
}

} // namespace corlane::cormisc
