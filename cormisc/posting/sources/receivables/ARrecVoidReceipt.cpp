/*
 * Voids one posted receipt: it checks that the receipt may be voided, takes a number for the void
 * receipt, reverses the applications, writes the opposing ledger lines and links the two receipts
 * to each other. The receipt is copied once at the start, and later steps work from that copy
 * because the table buffers are shared and overwritten. Amounts are first gathered by A/R account
 * and by job in the ReceiptWork, then written as lines, so the gathering must be complete before
 * the writing begins. A miscellaneous receipt has no applications and takes a shorter way to the
 * same closing steps.
 */
#include "cormisc/posting/sources/receivables/ARrecVoidReceipt.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARrecVoidGenerated.h"
#include "cormisc/posting/sources/receivables/ARrecVoidLine.h"
#include "cormisc/posting/sources/receivables/ARrecVoidWork.h"
#include "cormisc/posting/sources/receivables/MakeCSAuth.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// A CodeTypeGroup of this value is treated like an empty one: the receipt then belongs to the job
// but to no cost code.
constexpr const char* WithoutCostCode = "0000000000";

// One receipt's void: the run, the void's state and the voided receipt as it was read.
class ReceiptVoid {
public:
    // Holds references to the run and the work areas, so these must outlive the object. The copy
    // of the receipt stays empty until run() has passed the check.
    ReceiptVoid(PostingRun& run, ReceiptWork& receipts, ARrecVoidWork& voids, std::int32_t receiptNumber)
        : run_(run), receipts_(receipts), voids_(voids), session_(run.session), number_(receiptNumber)
    {
    }

    // False comes only from the check at the start, before anything is written. An error in a
    // later step goes to the run log and the remaining steps still run.
    bool run()
    {
        if (!fetchVoidable())
            return false;
        voided_ = receipt();
        voids_.lastReceiptDate = voided_.RECEIPTDATE;
        voidNumber_ = nextReceiptNumber();
        fileCardAuthorisation();
        // Empties what the receipt before gathered. CardFeeTotal and the counts in voids_ are left
        // alone, as they add up over the whole run.
        receipts_.DiscountTotal = Decimal(0);
        receipts_.arAccountQueue.clear();
        receipts_.ProgBillJob.clear();
        receipts_.FirstApplication = 0;
        // Comes before the applications, because their batch copies are filed under the number
        // this copy gets.
        if (voids_.batchMode())
            copyReceiptIntoBatch();
        if (voided_.MiscReceipt == 1) {
            voidMiscellaneousReceipt();
        } else {
            giveBackCustomerBalance();
            const std::vector<std::uint32_t> linkIds = applicationIds();
            // Must stand before the loop: the search needs the invoices unreversed, and
            // reverseApplication asks generated_ what to leave out of the batch copy.
            generated_ = findGeneratedInvoices(run_, linkIds);
            for (const std::uint32_t linkId : linkIds)
                reverseApplication(linkId);
            // Still 0 when the receipt has no application, or when no application and invoice
            // could both be read. The whole receipt is then gathered on its own account.
            if (receipts_.FirstApplication == 0)
                gatherUnappliedReceipt();
            writeApplicationLines();
            // The other branch adds the discount inside voidMiscellaneousReceipt, so it is counted
            // once on either way.
            receipts_.DiscountTotal += Decimal(voided_.Discount);
        }
        // Must precede the next steps: showProgress takes the deposit amount from the void receipt
        // built here, and writeDepositLine uses its validated cash account.
        addVoidReceipt();
        showProgress();
        // Runs after writeApplicationLines, which moves tax and charges of job invoices onto the
        // account rows written here.
        writeAccountQueueLines();
        writeDiscountLine();
        writeDepositLine();
        if (!Decimal(voided_.CreditCardFee).isZero())
            receipts_.CardFeeTotal += Decimal(voided_.CreditCardFee);
        pairVoidedReceipt();
        // Placed last because it can stop the run. By then the receipt's own rows and lines are
        // written, so a stop does not cut the receipt's void in two.
        voidGeneratedInvoices();
        ++voids_.voidedCount;
        return true;
    }

private:
    // This is the live table buffer, which any later read of ARRCPT replaces. Use voided_ for the
    // receipt as it stood before the void.
    data::ARRCPT::Record& receipt() { return session_.rec<data::ARRCPT>(); }
    std::string numberText() const { return std::to_string(number_); }
    // The batch suffix of the messages: a void never has a batch receipt of its own.
    std::string tagged(const std::string& tag) const { return tag + " - ARR:ReceiptNumber=" + numberText() + " (0)"; }
    void fail(const std::string& text, std::string_view tag = {}) { logError(run_, text, tag); }

    // The number must name a posted receipt that is neither voided nor a void receipt, and has
    // no refund: the refund's check stands in the general ledger batch and the void would leave
    // it there. A number met a second time in the run is voided by then.
    bool fetchVoidable()
    {
        data::Table<data::ARRCPT>& table = session_.access<data::ARRCPT>();
        table.clear();
        table.rec().ReceiptNumber = number_;
        if (const int code = table.tryFetch(data::ARRCPT::KeyReceiptNumber)) {
            fail("ARRcpt Read Error" + std::to_string(code) + ", ARrecVoid37 - ARR:ReceiptNumber=" + numberText() +
                     " names no receipt; not voided.",
                 "ARrecVoid37");
            voids_.refusal = "ARR:ReceiptNumber=" + numberText() + " names no receipt; not voided.";
            return false;
        }
        const data::ARRCPT::Record& found = table.rec();
        // The reason in the run log, and in short for the halt text, which has 80 characters.
        std::string refusal;
        std::string shortReason;
        // VoidID links both ways, and the order of the numbers tells which side this is. If
        // receipt 121 voids receipt 100, row 121 holds VoidID 100 and is the void receipt, since
        // 121 is greater; row 100 holds VoidID 121 and is the voided one. This relies on
        // nextReceiptNumber giving the void receipt the higher number.
        if (found.Posted == 0) {
            refusal = shortReason = " is not posted";
        } else if (found.VoidID != 0 && static_cast<std::uint32_t>(found.ReceiptNumber) > found.VoidID) {
            refusal = " is a void receipt (it voids ReceiptNumber " + std::to_string(found.VoidID) + ")";
            shortReason = " is a void receipt (of " + std::to_string(found.VoidID) + ")";
        } else if (found.VoidID != 0) {
            refusal = " is voided already (by ReceiptNumber " + std::to_string(found.VoidID) + ")";
            shortReason = " is voided already (by " + std::to_string(found.VoidID) + ")";
        } else if (!Decimal(found.RefundAmount).isZero()) {
            shortReason = " has a refund of " + Decimal(found.RefundAmount).toString();
            refusal = shortReason + ", whose check a void would leave standing";
        }
        if (refusal.empty())
            return true;
        // Nothing has been written at this point, so a refused receipt leaves the tables as they
        // were. The long reason goes to the log, the short one to `refusal`.
        fail("Error: ARR:ReceiptNumber=" + numberText() + refusal + "; not voided, ARrecVoid38", "ARrecVoid38");
        voids_.refusal = "ARR:ReceiptNumber=" + numberText() + shortReason + "; not voided.";
        return false;
    }

    // The void receipt's number, one above the highest in use; taken before any application is
    // reversed, so that the negative applications carry it from the start.
    std::int32_t nextReceiptNumber()
    {
        data::Table<data::ARRCPT>& table = session_.access<data::ARRCPT>();
        // Starting from the receipt's own number gives a usable result even if the last row cannot
        // be read. With receipt 100 and a highest number of 120, the void receipt becomes 121.
        std::int32_t highest = number_;
        if (table.last(data::ARRCPT::KeyReceiptNumber) == 0 && table.rec().ReceiptNumber > highest)
            highest = table.rec().ReceiptNumber;
        // last() moved the buffer to another receipt, so the voided one is put back for code that
        // reads the buffer.
        table.rec() = voided_;
        return highest + 1;
    }

    // The batch card authorisation of the receipt, filed as posted; the batch row goes only once
    // its posted row is in.
    void fileCardAuthorisation()
    {
        data::Table<data::CSAUTHB>& authorisations = session_.access<data::CSAUTHB>();
        authorisations.clear();
        // A receipt without a card authorisation ends here. Otherwise the first row found under
        // its number stays in the buffer for MakeCSAuth and for the removal after it.
        authorisations.rec().PostedReceiptID = number_;
        if (authorisations.setPrefix(data::CSAUTHB::KeyPostedReceiptID, 1) != 0 || authorisations.tryNext() != 0)
            return;
        if (!MakeCSAuth(run_))
            return;
        if (const int code = authorisations.tryRemove())
            fail("CSAuthB Delete Error" + std::to_string(code) + ", ARrecVoid28 - ARR:ReceiptNumber=" + numberText(),
                 "ARrecVoid28");
    }

    void copyReceiptIntoBatch()
    {
        data::Table<data::ARRCPTB>& batch = session_.access<data::ARRCPTB>();
        batch.clear();
        if (batch.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARRcptB, ARrecVoid04", "ARrecVoid04");
        data::ARRCPTB::Record& copy = batch.rec();
        copy.BatchID = voids_.batchNo();
        copy.CUSTOMERID = voided_.CUSTOMERID;
        copy.PayerName = voided_.PayerName;
        copy.MiscReceipt = voided_.MiscReceipt;
        copy.JobID = voided_.JobID;
        copy.CodeTypeGroup = voided_.CodeTypeGroup;
        copy.RECEIPTDATE = voided_.RECEIPTDATE;
        // Amounts keep their sign, since the batch copy stands for the receipt to be posted again
        // and not for its void.
        copy.Amount = voided_.Amount;
        copy.Discount = voided_.Discount;
        copy.Retention = voided_.Retention;
        copy.CreditAccount = voided_.CreditAccount;
        copy.CheckNumber = voided_.CheckNumber;
        copy.DepositRef = voided_.DepositRef;
        copy.EntryFlag = voided_.EntryFlag;
        copy.GLAccount = voided_.GLAccount;
        copy.SalesTax = voided_.SalesTax;
        // The receipt's own A/R account, description and kind of adjustment too, so that posting
        // the copy books it where the receipt was booked.
        copy.ARAccount = voided_.ARAccount;
        copy.Description = voided_.Description;
        copy.RetentionFlag = voided_.RetentionFlag;
        if (batch.tryInsert() != 0) {
            fail("Error Inserting ARRcptB record, ARrecVoid05", "ARrecVoid05");
            batchCopyNumber_ = 0;
            return;
        }
        // copyApplicationIntoBatch files the application copies under this number.
        batchCopyNumber_ = copy.ReceiptNumber;
    }

    // ---- A miscellaneous receipt: its job cost or job receipts given back, one line
    void voidMiscellaneousReceipt()
    {
        // A receipt of 1000 with a discount of 20 gives a debit of 1020 here, set against a credit
        // of 20 on the discount line and, without a card fee, 1000 on the deposit line. The refund
        // is zero at this point, as fetchVoidable turns away any other.
        const Decimal amount = Decimal(voided_.Amount) + Decimal(voided_.Discount) - Decimal(voided_.RefundAmount);
        receipts_.ReceiptAmount = amount;
        receipts_.DiscountTotal += Decimal(voided_.Discount);
        ReceiptVoidLine line;
        line.account = voided_.CreditAccount.str();
        line.accountLabel = "ARR:CreditAccount";
        const std::string job(voided_.JobID.clip());
        // May replace the line's account and label with those of the job cost row, so it runs
        // after they are set from the receipt and before the line is written.
        if (!job.empty())
            giveBackMiscellaneousJob(line, job, amount);
        line.amount = amount;
        line.debitWhenPositive = true;
        line.description = miscellaneousDescription();
        line.customerId = voided_.CUSTOMERID;
        line.transDate = voided_.RECEIPTDATE;
        line.tag = "ARrecVoid27";
        line.tagSuffix = tagged("");
        writeReceiptVoidLine(run_, line);
    }

    // Without a cost code the amount comes off the job's received figures. With one, the receipt
    // had lowered a cost, so the void raises that cost again and the line goes to the cost's
    // control account.
    void giveBackMiscellaneousJob(ReceiptVoidLine& line, const std::string& job, const Decimal& amount)
    {
        checkLineJob(job, line.accountLabel);
        const std::string codeTypeGroup(voided_.CodeTypeGroup.clip());
        if (codeTypeGroup.empty() || codeTypeGroup == WithoutCostCode) {
            setJobWithoutCostCode(line, job);
            data::Table<data::JCHEADER>& jobs = session_.access<data::JCHEADER>();
            if (std::string(jobs.rec().JobID.clip()) != job)
                return; // CheckJob has logged the missing job; the row in the buffer is another's
            jobs.rec().Received = Decimal(jobs.rec().Received) - amount;
            jobs.rec().TaxReceived = Decimal(jobs.rec().TaxReceived) - Decimal(voided_.SalesTax);
            if (const int code = jobs.tryUpdate())
                fail("JCHeader Write Error" + std::to_string(code) + tagged(", ARrecVoid26"), "ARrecVoid26");
            return;
        }
        // The code is cut by position. With 4 digits, "0310M100" gives cost code "0310", cost type
        // "M" and group "100". The size tests keep substr from starting beyond the end of a short
        // code: "03" gives cost code "03" and leaves the other two empty.
        const std::size_t digits = session_.rec<data::SYSTEMS>().COSTCODEDIGITS;
        line.job = job;
        line.costCode = codeTypeGroup.substr(0, std::min(digits, codeTypeGroup.size()));
        line.costType = codeTypeGroup.size() > digits ? codeTypeGroup.substr(digits, 1) : "";
        line.groupCode = codeTypeGroup.size() > digits + 1 ? codeTypeGroup.substr(digits + 1, 3) : "";
        line.codeTypeGroup = codeTypeGroup;
        line.subsidiaryCode = jobCostRecordId(job, line.costCode, line.costType, line.groupCode);
        data::Table<data::JCCOST>& costs = session_.access<data::JCCOST>();
        costs.clear();
        costs.rec().RecordID = line.subsidiaryCode;
        if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
            fail("JCCost Read Error" + std::to_string(code) + ", JCC:RecordID=" + std::string(String<24>(line.subsidiaryCode).clip()) +
                     " / " + tagged("ARrecVoid29"),
                 "ARrecVoid29");
            // The line is still written after this, with the job cost fields set above but on the
            // receipt's own credit account.
            return;
        }
        costs.rec().CostToDate = Decimal(costs.rec().CostToDate) + amount;
        costs.rec().CostThisPosting = Decimal(costs.rec().CostThisPosting) + amount;
        if (const int code = costs.tryUpdate()) {
            fail("JCCost Write Error" + std::to_string(code) + tagged(", ARrecVoid30"), "ARrecVoid30");
        } else {
            // FillJCHeaderTotals takes its input from the run. It is called only once the cost row
            // is written, so that the job's totals do not move ahead of the cost itself.
            run_.JobCostAmount = amount;
            run_.LineHours = 0;
            FillJCHeaderTotals(run_);
        }
        line.account = costs.rec().ControlAccount.str();
        line.accountLabel = "JCC:ControlAccount";
    }

    // "Ck#1234 (Misc) Payer" for a receipt without a customer, "Ck#1234 Customer name" with one.
    std::string miscellaneousDescription()
    {
        std::string text;
        if (!voided_.CheckNumber.clip().empty())
            text = "Ck#" + std::string(voided_.CheckNumber.clip());
        if (voided_.CUSTOMERID < 1) {
            text += " (Misc)" + std::string(voided_.PayerName.clip());
        } else {
            // A customer that cannot be read adds nothing, so the text may be the check number
            // alone or empty.
            data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
            customers.clear();
            customers.rec().CUSTOMERID = voided_.CUSTOMERID;
            if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
                text += " " + std::string(customers.rec().CustomerName.clip());
        }
        // Without a check number the text begins with the blank that was to separate the name from
        // it; " Smith" becomes "Smith". A text of blanks alone becomes empty.
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first);
    }

    // The job of the line read by CheckJob into the JCHEADER buffer; a missing or closed job is
    // logged with `label`.
    void checkLineJob(const std::string& job, const std::string& label)
    {
        // CheckJob is handed the job on the ledger line buffer and the label on the run. The job
        // left there does not reach a later line, because writeReceiptVoidLine empties the record
        // before filling it. Callers compare the JCHEADER buffer with the job afterwards to learn
        // whether it was found.
        session_.rec<data::GLTRANS>().JobID = job;
        run_.AccountLabel = label;
        CheckJob(run_);
    }

    // ---- A receipt applied to invoices
    // The customer gets back what the posting took from the balance: the receipt's amount and
    // discount, also the part applied to no invoice.
    void giveBackCustomerBalance()
    {
        // A number below 1 means the receipt has no customer, so there is no balance to change.
        if (voided_.CUSTOMERID < 1)
            return;
        const std::string customer = std::to_string(voided_.CUSTOMERID);
        data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = voided_.CUSTOMERID;
        if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID)) {
            fail("ARCust Read Error" + std::to_string(code) + ", Cus#" + customer + " ARrecVoid07 - ARR:ReceiptNumber=" +
                     numberText(),
                 "ARrecVoid07");
            return;
        }
        // A receipt of 1000 with a discount of 20 raises the balance by 1020. This is done once
        // for the receipt, and reverseApplication therefore leaves the customer alone.
        customers.rec().CurrentBalance = Decimal(customers.rec().CurrentBalance) + Decimal(voided_.Amount) +
                                         Decimal(voided_.Discount) - Decimal(voided_.RefundAmount);
        if (const int code = customers.tryUpdate())
            fail("ARCust Write Error" + std::to_string(code) + ", Cus#" + customer +
                     " ARrecVoid08 - ARR:ReceiptNumber=" + numberText(),
                 "ARrecVoid08");
    }

    // The record ids of the receipt's applications, gathered before the first negative twin is
    // added.
    std::vector<std::uint32_t> applicationIds()
    {
        std::vector<std::uint32_t> ids;
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        // The prefix of one key field limits the walk to this receipt's applications. The list is
        // empty when there are none.
        links.clear();
        links.rec().ReceiptNumber = static_cast<std::uint32_t>(number_);
        if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) != 0)
            return ids;
        while (links.tryNext() == 0)
            ids.push_back(links.rec().RECORDID);
        return ids;
    }

    // An invoice without an A/R account of its own belongs to the trade account of the system
    // settings. The same account string is the key under which amounts are gathered.
    std::string accountOf(const data::ARINV::Record& invoice)
    {
        const std::string account(invoice.ARAccount.clip());
        return account.empty() ? std::string(session_.rec<data::SYSTEMS>().AccountsReceivableTrade.clip()) : account;
    }

    // Takes one application back: the invoice's figures are lowered, the amounts gathered for the
    // ledger lines, the batch copy made when asked for, and the negative twin added. An
    // application that no longer exists is passed over.
    void reverseApplication(std::uint32_t linkId)
    {
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        links.clear();
        links.rec().RECORDID = linkId;
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
            return;
        data::ARINVREC::Record& link = links.rec();
        link.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
        if (const int code = links.tryUpdate())
            fail("ARInvRec Write Error" + std::to_string(code) + tagged(", ARrecPosting35"), "ARrecPosting35");
        const data::ARINVREC::Record application = link;

        // An invoice that cannot be read keeps its figures and no row is written for it: its
        // part of the receipt stays unapplied and goes back with the unreconciled line.
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = application.InvoiceID;
        if (const int code = invoices.tryFetch(data::ARINV::KeyInvoiceID)) {
            fail("ARInv Read Error" + std::to_string(code) + tagged(", ARrecPosting08"), "ARrecPosting08");
            return;
        }
        data::ARINV::Record& invoice = invoices.rec();
        const std::string account = accountOf(invoice);
        const Decimal received(application.AmountReceived);
        const Decimal discount(application.Discount);
        const Decimal retention(application.RetentionReceived);
        const Decimal taxPart(application.TaxReceived);
        const Decimal chargePart(application.ChargesReceived);

        ARAccountQueueEntry& row = receipts_.accountRow(account);
        // The whole receipt goes once onto the account of the first invoice read, and each
        // application then takes its part off its own account; what remains was applied to
        // nothing. A receipt of 1000 with discount 20, applied as 600 with discount 20 and as 300,
        // leaves 1020 - 620 - 300 = 100. If the second invoice has another account, the first row
        // keeps 400 and the second holds -300, which together still make 100.
        if (receipts_.FirstApplication == 0)
            row.Unreconciled += Decimal(voided_.Amount) + Decimal(voided_.Discount) - Decimal(voided_.RefundAmount);
        row.Unreconciled -= received + discount;
        receipts_.FirstApplication = 1;

        invoice.DiscountReconciled = Decimal(invoice.DiscountReconciled) - discount;
        invoice.RetentionReconciled = Decimal(invoice.RetentionReconciled) - retention;
        // Raises the invoice's in-batch amounts in the buffer, so it has to come before the update
        // below that writes them.
        if (voids_.batchMode())
            copyOwnApplicationIntoBatch(invoice, application);
        if (invoice.PaidWithInvoice != 0) {
            invoice.PaidWithInvoice = 0;
            invoice.PaymentCode = "";
            invoice.PaymentRef = "";
            invoice.PaymentCheckNo = "";
        }
        // Gathered under job and account; the ledger lines follow in writeApplicationLines when
        // all applications are in.
        addToProgBillJob(std::string(invoice.JobID.clip()), account, received, retention, discount, taxPart, chargePart);
        invoice.AmountReconciled = Decimal(invoice.AmountReconciled) - received;
        // The invoice keeps tax and charges in one figure, while the application and the gathered
        // entry hold them apart.
        invoice.ChargesReceived = Decimal(invoice.ChargesReceived) - taxPart - chargePart;
        invoice.PayStatusFlag = "O";
        if (const int code = invoices.tryUpdate())
            fail("ARInv Write Error" + std::to_string(code) + ", ARI:InvoiceID=" + std::to_string(invoice.InvoiceID) +
                     " and ARR:ReceiptNumber=" + numberText() + " - ARrecVoid13",
                 "ARrecVoid13");
        addNegativeApplication(application);
    }

    // The batch copy applies what the receipt itself paid: a generated invoice's application
    // is left out, and an invoice's application without the prepaid amount it was raised by, so
    // that posting the copy turns the prepaid amount into an invoice again.
    void copyOwnApplicationIntoBatch(data::ARINV::Record& invoice, const data::ARINVREC::Record& application)
    {
        // With a prepaid amount of 500 that raised the application from 1000 to 1500, the batch
        // copy applies 1000. The work is done on a copy of the record, because the caller still
        // needs the full 1500 for the negative twin.
        data::ARINVREC::Record own = application;
        for (const GeneratedInvoicePair& pair : generated_) {
            if (pair.generatedLinkId == application.RECORDID)
                return;
            if (pair.originalLinkId == application.RECORDID)
                own.AmountReceived = Decimal(application.AmountReceived) - pair.raised;
        }
        copyApplicationIntoBatch(invoice, own);
    }

    // The batch receipt's application to the invoice; what it applies waits on the invoice as
    // in the batch, as the receipt entry left it before the posting.
    void copyApplicationIntoBatch(data::ARINV::Record& invoice, const data::ARINVREC::Record& application)
    {
        // The received amount includes the retention, which waits in a figure of its own: 1000
        // received with 100 retention puts 900 here and 100 into RetentionInBatch. Only the buffer
        // is changed; reverseApplication writes the invoice.
        invoice.AmountInBatch = Decimal(invoice.AmountInBatch) + Decimal(application.AmountReceived) -
                                Decimal(application.RetentionReceived);
        invoice.DiscountInBatch = Decimal(invoice.DiscountInBatch) + Decimal(application.Discount);
        invoice.RetentionInBatch = Decimal(invoice.RetentionInBatch) + Decimal(application.RetentionReceived);
        data::Table<data::ARINVREB>& batchLinks = session_.access<data::ARINVREB>();
        batchLinks.clear();
        if (batchLinks.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARInvReB, ARrecVoid35.1", "ARrecVoid35.1");
        data::ARINVREB::Record& copy = batchLinks.rec();
        // Filed under the batch receipt's number and not under the voided one's.
        copy.ReceiptNumber = batchCopyNumber_;
        copy.InvoiceID = static_cast<std::int32_t>(application.InvoiceID);
        copy.CustomerID = application.CustomerID;
        copy.AmountReceived = application.AmountReceived;
        copy.Discount = application.Discount;
        copy.RetentionReceived = application.RetentionReceived;
        copy.TaxReceived = application.TaxReceived;
        copy.ChargesReceived = application.ChargesReceived;
        copy.WriteOffAmount = application.WriteOffAmount;
        copy.LinkFlag1 = application.LinkFlag1;
        copy.LinkFlag2 = application.LinkFlag2;
        copy.JournalNo = application.JournalNo;
        copy.JobID = application.JobID;
        copy.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
        if (batchLinks.tryInsert() != 0)
            fail("Error Inserting ARInvReB record, ARrecVoid35.2", "ARrecVoid35.2");
    }

    // Invoices of the same job and account share one entry and so one ledger line. An empty job is
    // a key like any other, which brings the invoices without a job together by account.
    void addToProgBillJob(const std::string& job, const std::string& account, const Decimal& applied,
                          const Decimal& retention, const Decimal& discount, const Decimal& tax, const Decimal& charges)
    {
        for (ProgBillJobEntry& entry : receipts_.ProgBillJob) {
            if (entry.job == job && entry.account == account) {
                entry.Applied += applied;
                entry.RetentionApplied += retention;
                entry.DiscountApplied += discount;
                entry.TaxApplied += tax;
                entry.ChargesApplied += charges;
                return;
            }
        }
        ProgBillJobEntry entry;
        entry.job = job;
        entry.account = account;
        entry.receiptNumber = number_;
        entry.Applied = applied;
        entry.RetentionApplied = retention;
        entry.DiscountApplied = discount;
        entry.TaxApplied = tax;
        entry.ChargesApplied = charges;
        receipts_.ProgBillJob.push_back(entry);
    }

    // The application's negative twin under the void receipt's number: every amount it took
    // taken back, so that the receipt's applications and their twins add up to nothing.
    void addNegativeApplication(const data::ARINVREC::Record& application)
    {
        data::Table<data::ARIRALIAS>& twins = session_.access<data::ARIRALIAS>();
        twins.clear();
        if (twins.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARIRAlias, ARrecVoid36.1", "ARrecVoid36.1");
        data::ARIRALIAS::Record& twin = twins.rec();
        // The assignment below copies the application's own record id over the one just reserved,
        // so the reserved id is kept here and put back.
        const auto recordId = twin.RECORDID;
        twin = application;
        twin.RECORDID = recordId;
        twin.ReceiptNumber = static_cast<std::uint32_t>(voidNumber_);
        twin.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
        // An application of 600 with discount 20 gets a twin of -600 and -20.
        twin.AmountReceived = -Decimal(application.AmountReceived);
        twin.Discount = -Decimal(application.Discount);
        twin.RetentionReceived = -Decimal(application.RetentionReceived);
        twin.TaxReceived = -Decimal(application.TaxReceived);
        twin.ChargesReceived = -Decimal(application.ChargesReceived);
        twin.WriteOffAmount = -Decimal(application.WriteOffAmount);
        if (twins.tryInsert() != 0)
            fail("Error Inserting ARIRAlias record, ARrecVoid36.2", "ARrecVoid36.2");
    }

    // A receipt that reached no invoice: its own A/R account, on its job or unreconciled.
    void gatherUnappliedReceipt()
    {
        std::string account(voided_.ARAccount.clip());
        if (account.empty())
            account = std::string(session_.rec<data::SYSTEMS>().AccountsReceivableTrade.clip());
        const std::string job(voided_.JobID.clip());
        if (job.empty()) {
            // Discount included, as writeAccountQueueLines writes this sum unchanged. The entry
            // for a job keeps the discount apart, because writeApplicationLines adds it there.
            receipts_.accountRow(account).Unreconciled +=
                Decimal(voided_.Amount) + Decimal(voided_.Discount) - Decimal(voided_.RefundAmount);
            return;
        }
        addToProgBillJob(job, account, Decimal(voided_.Amount) - Decimal(voided_.RefundAmount),
                         Decimal(voided_.Retention), Decimal(voided_.Discount), Decimal(0), Decimal(0));
        // addToProgBillJob does not return the entry it filled, so it is looked up again by the
        // same two keys.
        for (ProgBillJobEntry& entry : receipts_.ProgBillJob)
            if (entry.job == job && entry.account == account)
                entry.Unapplied = 1;
    }

    // One A/R line per job and account, and its retention line; the job gets back its received
    // figures and the retention it holds.
    void writeApplicationLines()
    {
        const std::string trade(session_.rec<data::SYSTEMS>().AccountsReceivableTrade.clip());
        for (const ProgBillJobEntry& entry : receipts_.ProgBillJob) {
            const std::string job(entry.job.clip());
            const std::string account(entry.account.clip());
            ReceiptVoidLine line;
            Decimal amount = entry.Applied + entry.DiscountApplied - entry.RetentionApplied;
            if (!job.empty()) {
                amount -= entry.TaxApplied + entry.ChargesApplied;
                receipts_.accountRow(account).Charges += entry.TaxApplied + entry.ChargesApplied;
                giveBackJobReceipts(job, entry);
                setJobWithoutCostCode(line, job);
            }
            // These fields are filled before the amount is tested, since the retention line uses
            // them even when the A/R line is zero and left out.
            line.account = account;
            line.accountLabel = account == trade ? "SYS:AccountsReceivableTrade" : "Assigned A/R Account";
            line.customerId = voided_.CUSTOMERID;
            line.transDate = voided_.RECEIPTDATE;
            if (!amount.isZero()) {
                line.amount = amount;
                line.description = job.empty() ? "A/R Trade Receipt" : "Progress Billing Receipt";
                line.tag = "ARrecVoid17";
                writeReceiptVoidLine(run_, line);
            }
            if (!entry.RetentionApplied.isZero()) {
                // The same request is used again with new amount, account, label, description and
                // tag; the job fields, customer and date carry over.
                line.amount = entry.RetentionApplied;
                line.account = std::string(session_.rec<data::SYSTEMS>().RetentionReceivable.clip());
                line.accountLabel = "SYS:RetentionReceivable";
                line.description = "Retention";
                line.tag = "ARrecVoid18";
                writeReceiptVoidLine(run_, line);
            }
        }
        receipts_.ProgBillJob.clear();
    }

    void giveBackJobReceipts(const std::string& job, const ProgBillJobEntry& entry)
    {
        checkLineJob(job, "Assigned A/R Account");
        data::Table<data::JCHEADER>& jobs = session_.access<data::JCHEADER>();
        if (std::string(jobs.rec().JobID.clip()) != job)
            return; // CheckJob has logged the missing job; the row in the buffer is another's
        // With 1000 applied, retention 100, tax 50 and charges 10, the job holds 100 more
        // retention, its received figure falls by 940 and its tax received by 50.
        jobs.rec().Retained = Decimal(jobs.rec().Retained) + entry.RetentionApplied;
        jobs.rec().Received =
            Decimal(jobs.rec().Received) - (entry.Applied - entry.TaxApplied - entry.ChargesApplied);
        jobs.rec().TaxReceived = Decimal(jobs.rec().TaxReceived) - entry.TaxApplied;
        if (const int code = jobs.tryUpdate())
            fail("JCHeader Write Error" + std::to_string(code) + tagged(", ARrecVoid11"), "ARrecVoid11");
    }

    // ---- The void receipt and the lines of the whole receipt
    void addVoidReceipt()
    {
        data::Table<data::ARRCPT>& table = session_.access<data::ARRCPT>();
        data::ARRCPT::Record& paired = table.rec();
        // Starts as a full copy, so that fields not named below, such as payer, check number and
        // receipt date, match the voided receipt.
        paired = voided_;
        paired.ReceiptNumber = voidNumber_;
        paired.Amount = -Decimal(voided_.Amount);
        paired.Discount = -Decimal(voided_.Discount);
        paired.Retention = -Decimal(voided_.Retention);
        paired.VoidID = static_cast<std::uint32_t>(number_);
        paired.Description = "Voids Receipt#: " + numberText();
        // fetchVoidable refuses only 0 as not posted, so a void receipt counts as posted there and
        // is turned away by its VoidID.
        paired.Posted = 2;
        paired.FPPosted = run_.PostingPeriod;
        paired.FPPostedLabel = run_.globals().SELECTEDFPLABEL;
        // The receipt's own cash account is used first and the system's ARCash when it is empty.
        // What ValidateAccount leaves is stored on the void receipt and in cashAccount_, so that
        // receipt and deposit line name the same account.
        run_.CurrentAccount = voided_.GLAccount;
        run_.AccountLabel = "ARR:GLAccount";
        if (run_.CurrentAccount.clip().empty()) {
            run_.CurrentAccount = session_.rec<data::SYSTEMS>().ARCash;
            run_.AccountLabel = "SYS:ARCash";
        }
        ValidateAccount(run_);
        paired.GLAccount = run_.CurrentAccount;
        cashAccount_ = std::string(run_.CurrentAccount.clip());
        if (table.tryInsert() != 0)
            fail("Error Inserting ARRcpt record, ARrecVoid20", "ARrecVoid20");
        // Copied after the insert, as writeDepositLine puts this record back into the buffer to
        // update it.
        voidReceipt_ = paired;
    }

    void showProgress()
    {
        // More than a display step: it also sets the deposit amount and adds to the run's total,
        // so it cannot be dropped or moved behind writeDepositLine.
        run_.module.POSTINGMESSAGE1 = "Void Receipt, ReceiptNumber=" + numberText();
        run_.module.POSTINGMESSAGE2 = "Cus#" + std::to_string(voided_.CUSTOMERID) +
                                      " Amount=" + Decimal(voided_.Amount).toString();
        run_.module.POSTINGMESSAGE3 = "Deposit Ref# " + std::string(voided_.DepositRef.clip());
        run_.redisplay();
        receipts_.DepositAmount = Decimal(voidReceipt_.Amount) - Decimal(voidReceipt_.CreditCardFee);
        // The void receipt's amount is negative, so voiding a receipt of 1000 moves the run's
        // total by -1000.
        voids_.voidedTotal += Decimal(voidReceipt_.Amount);
    }

    // Writes the charges of all account rows first and then, in a second pass, what was left
    // unreconciled.
    void writeAccountQueueLines()
    {
        const std::string trade(session_.rec<data::SYSTEMS>().AccountsReceivableTrade.clip());
        int position = 0;
        for (const ARAccountQueueEntry& row : receipts_.arAccountQueue) {
            // Counts skipped rows too, so the suffix in an error message gives the row's place in
            // the queue and not the number of lines written.
            ++position;
            const Decimal charges = row.Charges.roundedTo(2);
            if (charges.isZero())
                continue;
            ReceiptVoidLine line = accountQueueLine(row, trade, "Assigned A/R Account");
            line.amount = charges;
            line.description = "Sales Tax, Freight, MiscCharge";
            line.tag = "ARrecVoid21";
            line.tagSuffix = "." + std::to_string(position);
            writeReceiptVoidLine(run_, line);
        }
        position = 0;
        for (const ARAccountQueueEntry& row : receipts_.arAccountQueue) {
            ++position;
            // Rounded before the test, so that a remainder below half a cent makes no line. A
            // negative amount, from an invoice on another account than the first, becomes a
            // credit.
            const Decimal unreconciled = row.Unreconciled.roundedTo(2);
            if (unreconciled.isZero())
                continue;
            ReceiptVoidLine line =
                accountQueueLine(row, trade, "Assigned A/R Account66." + std::to_string(position));
            line.amount = unreconciled;
            line.description = "Unreconciled Receipts";
            line.tag = "ARrecVoid33";
            line.tagSuffix = "." + std::to_string(position);
            writeReceiptVoidLine(run_, line);
        }
    }

    // Carries no customer and no job, because a row may sum up several invoices, and it is dated
    // with the run's effective date instead of the receipt's. The caller fills in amount,
    // description and tag.
    ReceiptVoidLine accountQueueLine(const ARAccountQueueEntry& row, const std::string& trade, const std::string& label)
    {
        ReceiptVoidLine line;
        line.account = std::string(row.account.clip());
        line.accountLabel = line.account == trade ? "SYS:AccountsReceivableTrade" : label;
        line.transDate = run_.module.EFFECTIVEDATE;
        return line;
    }

    void writeDiscountLine()
    {
        const Decimal discount = receipts_.DiscountTotal.roundedTo(2);
        if (discount.isZero())
            return;
        ReceiptVoidLine line;
        line.amount = discount;
        // The one line of the receipt's void with its sides turned: a discount of 20 is credited,
        // taking back the expense.
        line.debitWhenPositive = false;
        line.account = std::string(session_.rec<data::SYSTEMS>().DiscountsAllowed.clip());
        line.accountLabel = "SYS:DiscountsAllowed";
        line.description = "RCPTS: Discounts Allowed";
        line.transDate = run_.module.EFFECTIVEDATE;
        line.tag = "ARrecPosting15";
        writeReceiptVoidLine(run_, line);
    }

    // The cash taken back from the receipt's account; the void receipt names the line that
    // carries it, as a posted receipt names its deposit line.
    void writeDepositLine()
    {
        // A zero amount makes no ledger line, and the void receipt is then not written a second
        // time.
        if (receipts_.DepositAmount.isZero())
            return;
        ReceiptVoidLine line;
        // Negative for an ordinary receipt, so the line's usual debit side turns into a credit to
        // cash.
        line.amount = receipts_.DepositAmount;
        line.account = cashAccount_;
        line.accountLabel = "ARR:GLAccount";
        const std::string reference(voided_.DepositRef.clip());
        line.description =
            reference.empty() ? "RCPTS Void: Deposit (No Ref#)" : "RCPTS Void: Dep Ref# " + reference;
        line.transDate = run_.module.EFFECTIVEDATE;
        line.tag = "ARrecVoid22";
        const std::int32_t recordId = writeReceiptVoidLine(run_, line);
        data::Table<data::ARRCPT>& table = session_.access<data::ARRCPT>();
        // Other steps may have used the buffer since the insert, so the saved record is put back
        // before the update. PostedJournalNo takes the ledger line's record id, not the run's
        // journal number.
        table.rec() = voidReceipt_;
        table.rec().PostedJournalNo = recordId;
        if (const int code = table.tryUpdate())
            fail("ARRcpt Write Error" + std::to_string(code) + ", ARrecVoid23", "ARrecVoid23");
    }

    // The invoices the receipt's posting generated from prepaid amounts are voided, and the
    // prepaid amounts wait on their invoices again.
    void voidGeneratedInvoices()
    {
        // The list is empty for a miscellaneous receipt. A stop, whether from the invoice before
        // or from an earlier step, ends the loop before the next invoice is begun.
        for (const GeneratedInvoicePair& pair : generated_) {
            if (run_.runState == RunState::Stopped)
                return;
            bool voided = false;
            if (voidGeneratedInvoice(run_, voids_.invoices, pair, voids_.voidText, voided) != 0)
                run_.runState = RunState::Stopped;
            // Noted even when the same call stopped the run, since the invoice is voided by then.
            if (voided)
                voids_.invoicesVoided = true;
        }
    }

    void pairVoidedReceipt()
    {
        data::Table<data::ARRCPT>& table = session_.access<data::ARRCPT>();
        // Read afresh by its number, because the buffer last held the void receipt.
        table.clear();
        table.rec().ReceiptNumber = number_;
        if (const int code = table.tryFetch(data::ARRCPT::KeyReceiptNumber)) {
            fail("ARRcpt Read Error" + std::to_string(code) + ", ARR:ReceiptNumber=" + numberText() + " - ARrecVoid31",
                 "ARrecVoid31");
            return;
        }
        // The other half of the link: receipt 100 now names 121. If the number is tagged twice,
        // fetchVoidable finds this and refuses the second attempt.
        table.rec().VoidID = static_cast<std::uint32_t>(voidNumber_);
        table.rec().Description = voids_.voidText;
        // The reason also stands in its own field, which the receipt viewer shows.
        table.rec().VoidReason = voids_.voidText;
        if (const int code = table.tryUpdate())
            fail("ARRcpt Write Error" + std::to_string(code) + ", ARR:ReceiptNumber=" + numberText() + " - ARrecVoid32",
                 "ARrecVoid32");
    }

    PostingRun& run_;
    ReceiptWork& receipts_;
    ARrecVoidWork& voids_;
    data::Session& session_;
    const std::int32_t number_;
    // The receipt as read by fetchVoidable, unchanged through the whole void; amounts are taken
    // from here.
    data::ARRCPT::Record voided_;
    data::ARRCPT::Record voidReceipt_;
    std::int32_t voidNumber_ = 0;
    // Stays 0 unless the run is in batch mode and the copy was inserted.
    std::int32_t batchCopyNumber_ = 0;
    std::string cashAccount_;
    // Filled before the applications are reversed, then used for the batch copies and, at the end,
    // for voiding the invoices.
    std::vector<GeneratedInvoicePair> generated_;
};

} // namespace

// A new object for each receipt, so that numbers, accounts and pairs of one void cannot reach the
// next. What has to last over the run is kept in `receipts` and `voids`.
bool voidARReceipt(PostingRun& run, ReceiptWork& receipts, ARrecVoidWork& voids, std::int32_t receiptNumber)
{
    return ReceiptVoid(run, receipts, voids, receiptNumber).run();
}

} // namespace corlane::cormisc
