// A time and materials invoice, line by line: the job's billed, retained and tax figures, its
// billing header, then each line's income (or its share of one summary line when the company
// summarises the invoice's income), its stock relieved and charged to the job, its cost code's
// billed amount, and its receivable. A prepaid invoice gets a receipt line of its lines less its
// retention; then the summary line or the profit line and the check against the invoice amount.

#include "cormisc/posting/sources/receivables/ARInvoiceLines.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLineSteps.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The job fields of the last line posted, which the summary line carries.
struct SummaryJobFields {
    String<10> job;
    String<10> costCode;
    String<1> costType;
    String<3> groupCode;
    String<14> codeTypeGroup;
    String<24> subsidiaryCode;
};

// Posts one invoice, the one in the ARINV buffer. Amounts that outlive a line are kept in work_:
// detailsTotal for the final check, receiptTotal for a prepaid invoice's receipt line,
// incomeSummaryAmount for the summary line, and the account queues.
class TimeAndMaterialsLines {
public:
    TimeAndMaterialsLines(PostingRun& run, ReceivablesWork& work, RunControl* control)
        : run_(run), work_(work), control_(control), invoice_(run.session.rec<data::ARINV>())
    {
    }

    // The order matters: queueInvoiceReceivable starts detailsTotal afresh, postLine adds to it,
    // and endInvoice compares it with the invoice amount. The answer is stop_, which starts at 0
    // and is handed only to relieveLineStock.
    int post()
    {
        showInvoiceProgress(run_, "T & M  Billing: ");
        // Drops a check number left from an earlier invoice; queueInvoiceReceivable sets one again
        // only for a prepaid invoice.
        run_.session.rec<data::GLTRANS>().CheckNo = "";
        work_.retentionTotal += invoice_.Retention;
        queueInvoiceReceivable();
        updateJob();
        UpdateBillingHeader(run_, work_, {") ARInvoicePost43", ") ARInvoicePost44", ") ARInvoicePost45"});
        work_.receiptTotal = Decimal(0);
        // When the walk over the lines breaks off, endInvoice is skipped: no receipt, summary or
        // profit line is written and the details total is not checked.
        if (!forEachInvoiceLine(run_, control_, [this] { postLine(); }))
            return stop_;
        endInvoice();
        return stop_;
    }

private:
    bool prepaid() const { return invoice_.PaidWithInvoice == 1; }
    Decimal retention() const { return invoice_.Retention; }

    // Queues the part of the invoice that no line carries: charges and profit. Take lines of 1000,
    // charges of 80, no profit and retention of 100. Prepaid, detailsTotal and the cash account
    // start at 80 - 100 = -20, and the lines bring them to 980. Otherwise both detailsTotal and
    // the receivable start at 80 and reach 1080, while the retention goes as -100 to
    // ARProgressQue.
    void queueInvoiceReceivable()
    {
        const Decimal base = invoiceCharges(run_) + Decimal(invoice_.Profit);
        if (prepaid()) {
            work_.detailsTotal = base - retention();
            run_.session.rec<data::GLTRANS>().CheckNo = invoice_.CheckNo;
            addToAccountQueue(work_.ARcheckQue, invoiceCashAccount(run_).str(), work_.detailsTotal);
            return;
        }
        work_.detailsTotal = base;
        addToAccountQueue(work_.ARInvoiceQue, invoiceARAccount(run_).str(), work_.detailsTotal);
        if (!retention().isZero())
            addToAccountQueue(work_.ARProgressQue, invoiceARAccount(run_).str(), -retention());
    }

    // The job's billed, retained and tax figures (and what a prepaid invoice received).
    void updateJob()
    {
        data::Table<data::JCHEADER>& jobs = run_.session.access<data::JCHEADER>();
        data::JCHEADER::Record& job = jobs.rec();
        jobs.clear();
        job.JobID = invoice_.JobID;
        int code = jobs.tryOpen();
        if (code == 0)
            code = jobs.set(data::JCHEADER::KeyJobID);
        if (code == 0)
            code = jobs.tryNext();
        // tryNext can succeed with the row of another job when this one does not exist, so the job
        // is compared as well; the error logged then carries code 0. The figures of the job are
        // left alone and the invoice is still posted.
        if (code != 0 || job.JobID != invoice_.JobID) {
            logError(run_, "JCHeader Read Error" + std::to_string(code) + ", ARInvoicePost09T&M Job:" +
                               invoice_.JobID.padded(),
                     "ARInvoicePost09");
            return;
        }
        const Decimal charges = invoiceCharges(run_);
        const Decimal taxes = invoiceTaxes(run_);
        const Decimal amount = invoice_.Amount;
        if (prepaid()) {
            // For an invoice of 1080 with charges of 80 and retention of 100 this adds 900, the
            // same amount as the receipt line that writeReceiptLine posts. Billed grows by 1000
            // and Retained by 100.
            job.Received = Decimal(job.Received) + amount - (charges + retention());
            job.TaxReceived = Decimal(job.TaxReceived) + taxes;
        }
        job.TaxBilled = Decimal(job.TaxBilled) + taxes;
        job.LastBillingDate = invoice_.InvoiceDate;
        job.Billed = Decimal(job.Billed) + amount - charges;
        job.Retained = Decimal(job.Retained) + retention();
        if (const int written = jobs.tryUpdate())
            logError(run_, "JCHeader Write Error" + std::to_string(written) + ", ARInvoicePost10T&M", "ARInvoicePost10");
    }

    void postLine()
    {
        data::Session& session = run_.session;
        const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
        const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
        const Decimal amount = line.Amount;
        // Both must be zero to skip the line: one with a quantity but no amount still goes on, so
        // that its stock can be relieved.
        if (amount.isZero() && Decimal(line.Quantity).isZero())
            return;
        run_.module.POSTINGMESSAGE3 = "Amount=" + plainNumberText(amount) + "  " + line.Description.str();
        run_.redisplay();
        work_.inventoryRelievedFlag = 0;
        if (invoice_.Type == 1 && line.RelieveInventory == 1 && !line.ItemID.empty()) {
            if (relieveLineStock(run_, work_, stop_, "ARInvoicePost35", "ARInvoicePost36"))
                work_.inventoryRelievedFlag = 1;
        }

        primeARInvoiceLine(run_);
        data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
        ledger.ARInvoiceID = static_cast<std::int32_t>(invoice_.InvoiceID);
        setJobFields();
        // The suffix takes 12 characters, so a description longer than 48 loses the end of it.
        ledger.Description = (line.Description.str() + " T&M Billing").substr(0, 60);
        ledger.CustomerID = static_cast<std::int32_t>(invoice_.CustomerID);
        setARLineAmount(run_, amount);

        std::string account = line.IncomeAccount.str();
        const std::uint8_t postType = run_.globals().POSTTYPE;
        // Only these two post types fall back on the line's GLAccount; under any other, an empty
        // income account goes on to lineAccountOrMissing as it is.
        if (account.empty() && (postType == PostType::ARInvoiceVoid || postType == PostType::ARReceipts))
            account = line.GLAccount.str();
        // A line joins the summary only if its account is the invoice's own income account,
        // because the summary line is posted to that one account. An invoice with a profit is not
        // summarised.
        const bool summarised = setup.SummarizeARIncome == 1 && account == invoice_.IncomeAccount.str() &&
                                Decimal(invoice_.Profit).isZero();
        if (summarised)
            work_.incomeSummaryAmount += amount;
        ledger.AccountNumber = lineAccountOrMissing(run_, account, "ARInvoicePost11");

        if (prepaid()) {
            // A prepaid line is queued twice, on the receivable and on the cash account, since it
            // is billed and paid at once.
            addToAccountQueue(work_.ARPrePaidQue, invoiceARAccount(run_).str(), amount);
            addToAccountQueue(work_.ARcheckQue, invoiceCashAccount(run_).str(), amount);
        } else {
            addToAccountQueue(work_.ARInvoiceQue, invoiceARAccount(run_).str(), amount);
        }
        work_.detailsTotal += amount;
        // Done for held-back lines too, and before the next line primes the buffer; the summary
        // line has no other source for its job fields.
        rememberJobFields();

        // A summarised line is held back while profitAmount is zero: its amount is already in
        // incomeSummaryAmount and reaches the ledger through writeSummaryLine.
        if (!(summarised && work_.profitAmount.isZero())) {
            addARInvoiceLine(run_, "ARInvoicePost12");
            ledger.ARInvoiceID = 0;
        }
        if (prepaid())
            work_.receiptTotal += amount;
        // Relies on the SubsidiaryCode that setJobFields left in the GLTRANS buffer, so nothing
        // may prime the buffer before this.
        if (line.JobCostLine == 1)
            addBilledToCostCode(amount);
    }

    // A job-cost line names its cost code, cost type and group code in ARD:ItemID; any other line
    // is billed to the invoice's cost code.
    void setJobFields()
    {
        data::Session& session = run_.session;
        const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
        data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
        ledger.SubsidiaryID = "J";
        ledger.JobID = invoice_.JobID;
        if (line.JobCostLine == 1) {
            // The cost code's length is a company setting, and the cost type and group code follow
            // it directly. With 6 digits, characters 1 to 6 are the cost code, 7 the cost type and
            // 8 to 10 the group code. The padded item keeps these positions in place when the id
            // is short.
            const int digits = session.rec<data::SYSTEMS>().COSTCODEDIGITS;
            const std::string item = line.ItemID.padded();
            ledger.CostCode = sub(item, 1, digits);
            ledger.CostType = sub(item, digits + 1, 1);
            ledger.GroupCode = sub(item, digits + 2, 3);
            // Takes 14 characters whatever the number of digits, which is room for a cost code of
            // 10, a type of 1 and a group of 3.
            ledger.CodeTypeGroup = sub(item, 1, 14);
            ledger.CostCoded = 1;
            ledger.SubsidiaryCode = jobCostRecordId(invoice_.JobID.str(), ledger.CostCode.str(),
                                                    ledger.CostType.str(), ledger.GroupCode.str());
        } else {
            ledger.CodeTypeGroup = "";
            ledger.GroupCode = "";
            ledger.CostType = "";
            ledger.CostCode = invoice_.CostCode;
            ledger.SubsidiaryCode = invoice_.JobID.padded() + invoice_.CostCode.str();
        }
    }

    void rememberJobFields()
    {
        const data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
        last_.job = ledger.JobID;
        last_.costCode = ledger.CostCode;
        last_.costType = ledger.CostType;
        last_.groupCode = ledger.GroupCode;
        last_.codeTypeGroup = ledger.CodeTypeGroup;
        last_.subsidiaryCode = ledger.SubsidiaryCode;
    }

    // The billed amount of the line's cost code.
    void addBilledToCostCode(const Decimal& amount)
    {
        data::Table<data::JCCOST>& costs = run_.session.access<data::JCCOST>();
        data::JCCOST::Record& cost = costs.rec();
        // For a job-cost line this is the record id that setJobFields built with jobCostRecordId.
        // If no cost row has it, the error is logged and no row is added.
        const String<24> recordId = run_.session.rec<data::GLTRANS>().SubsidiaryCode;
        costs.clear();
        cost.RecordID = recordId;
        int code = costs.tryOpen();
        if (code == 0)
            code = costs.tryFetch(data::JCCOST::KeyRecordID);
        if (code != 0) {
            logError(run_, "JCCost Read Error" + std::to_string(code) + ", ARInvoicePost15", "ARInvoicePost15");
            return;
        }
        cost.BilledToDate = Decimal(cost.BilledToDate) + amount;
        if (const int written = costs.tryUpdate())
            logError(run_, "JCCost Write Error" + std::to_string(written) + ", ARInvoicePost16", "ARInvoicePost16");
    }

    // Closes the invoice once its lines are through. The summary line and the profit line exclude
    // each other, because the first needs a profit of zero and the second a profit other than
    // zero; an invoice with neither a profit nor a summarised amount gets neither.
    void endInvoice()
    {
        if (prepaid())
            writeReceiptLine();
        if (run_.session.rec<data::SYSTEMS>().SummarizeARIncome == 1 && !work_.incomeSummaryAmount.isZero() &&
            Decimal(invoice_.Profit).isZero())
            writeSummaryLine();
        else if (!Decimal(invoice_.Profit).isZero())
            WriteProfitLine(run_, work_, true);
        data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
        // The buffer is shared with whatever is posted next, so the fields that tie it to this
        // invoice and its cost code are emptied.
        ledger.CostCoded = 0;
        ledger.ARInvoiceID = 0;
        ledger.SubsidiaryCode = "";
        clearProfit(work_);
        // queueInvoiceReceivable took the retention off a prepaid invoice's total, while the
        // invoice amount includes it. In the example, 980 + 100 gives back 1080.
        if (prepaid())
            work_.detailsTotal += retention();
        // The comparison is exact, without rounding, and a difference is only logged: the lines
        // already posted stay.
        if (Decimal(invoice_.Amount) != work_.detailsTotal)
            logError(run_,
                     "ERROR! Details total=" + plainNumberText(work_.detailsTotal) + " NOT equal to ARI:Amount=" +
                         plainNumberText(invoice_.Amount) + ", ARInvoicePost18 - ARI:InvoiceID: " +
                         std::to_string(invoice_.InvoiceID),
                     "ARInvoicePost18");
    }

    // The receipt of a prepaid invoice: its lines less its retention, on the receivable account.
    void writeReceiptLine()
    {
        const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
        // The retention must come off before the amount is put on the line: lines of 1000 with
        // retention of 100 give a receipt of 900. The next statement takes the same 100 off
        // ARPrePaidQue, so queue and line agree.
        work_.receiptTotal -= retention();
        addToAccountQueue(work_.ARPrePaidQue, invoiceARAccount(run_).str(), -retention());
        primeARInvoiceLine(run_, "C/R");
        setARHeaderJobFields(run_);
        data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
        ledger.GroupCode = "";
        setARLineAmount(run_, work_.receiptTotal);
        if (!invoice_.ARAccount.empty()) {
            run_.CurrentAccount = invoice_.ARAccount;
            run_.AccountLabel = "Assigned A/R Account";
        } else {
            run_.CurrentAccount = setup.AccountsReceivableTrade;
            run_.AccountLabel = "SYS:AccountsReceivableTrade";
        }
        ValidateAccount(run_);
        // Taken from the run after ValidateAccount, which may have replaced the account.
        ledger.AccountNumber = run_.CurrentAccount;
        ledger.Description = "T&M Billing (Receipt)";
        ledger.ARInvoiceID = 0;
        addARInvoiceLine(run_, "ARInvoicePost14");
    }

    // One line for the income of the lines summarised, with the job fields of the last line.
    void writeSummaryLine()
    {
        primeARInvoiceLine(run_);
        data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
        ledger.Description = (invoice_.Description.str() + " T&M Billing").substr(0, 60);
        setARLineAmount(run_, work_.incomeSummaryAmount);
        ledger.AccountNumber = lineAccountOrMissing(run_, invoice_.IncomeAccount.str(), "ARInvoicePost14");
        ledger.ARInvoiceID = static_cast<std::int32_t>(invoice_.InvoiceID);
        ledger.CustomerID = static_cast<std::int32_t>(invoice_.CustomerID);
        ledger.SubsidiaryID = "J";
        // Priming has just blanked the buffer, so the job fields come from last_. They are those
        // of the last line posted, even if that line went to another account and is not part of
        // the sum.
        ledger.JobID = last_.job;
        ledger.CostCode = last_.costCode;
        ledger.CostType = last_.costType;
        ledger.GroupCode = last_.groupCode;
        ledger.SubsidiaryCode = last_.subsidiaryCode;
        // A last line that was not a job-cost line has a blank codeTypeGroup, so its cost code
        // alone stands in; with neither a cost code nor a cost type the field stays blank.
        if (last_.costCode.empty() && last_.costType.empty())
            ledger.CodeTypeGroup = "";
        else if (last_.costType.empty())
            ledger.CodeTypeGroup = last_.costCode;
        else
            ledger.CodeTypeGroup = last_.codeTypeGroup;
        addARInvoiceLine(run_, "ARInvoicePost14");
        // post() does not reset this sum, so it is emptied here; otherwise the next invoice would
        // post this income again.
        work_.incomeSummaryAmount = Decimal(0);
        ledger.CodeTypeGroup = "";
    }

    PostingRun& run_;
    ReceivablesWork& work_;
    RunControl* control_;
    // A reference to the ARINV buffer, not a copy: the buffer must stay on this invoice until
    // post() returns.
    const data::ARINV::Record& invoice_;
    SummaryJobFields last_;
    int stop_ = 0;
};

} // namespace

// Each invoice gets a new object, so the remembered job fields and the stop code never carry over;
// what the run adds up across invoices is in `work`.
int PostTimeAndMaterialsInvoice(PostingRun& run, ReceivablesWork& work, RunControl* control)
{
    return TimeAndMaterialsLines(run, work, control).post();
}

} // namespace corlane::cormisc
