/*
 * Voids one posted receivables invoice by writing a mirror invoice with the amounts negated, and
 * undoes what the original had done to the customer, loans, commissions and billed retention. One
 * short-lived object per invoice goes through the steps in a fixed order. They hand data on
 * through the session's table buffers, above all the ARINV buffer, which holds the invoice being
 * voided until the void invoice replaces it. New invoice and line ids come from counters that the
 * caller keeps in ARVoidWork from one call to the next. A refused invoice is logged and nothing is
 * written; a write that fails later is logged too, and the remaining steps mostly still run.
 */
#include "cormisc/posting/sources/receivables/ARVoidInvoice.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PostedSchedules.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"
#include "cormisc/posting/sources/receivables/BatchARInvRecord.h"
#include "cormisc/posting/sources/receivables/ReceivablesRecords.h"
#include "runtime/Dates.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The Type value that changes two steps: run() gives the billed retention back for it, and
// lowerCustomer() leaves balance and sales alone for it unless the invoice was paid with itself.
constexpr std::uint8_t RetentionBillingType = 3;

// One invoice's void: the run, the void's state and the invoice's id.
class ARInvoiceVoid {
public:
    ARInvoiceVoid(PostingRun& run, ReceivablesWork& work, ARVoidWork& voids, std::int32_t invoiceId)
        : run_(run), work_(work), voids_(voids), session_(run.session), invoiceId_(invoiceId)
    {
    }

    // Returns false with `stop` untouched when the invoice is refused. Otherwise it returns true,
    // even when single writes failed and were only logged, and `stop` carries the answer of
    // ARInvoicePost.
    bool run(int& stop)
    {
        if (!fetchVoidable())
            return false;
        // The batch copies have to be taken before anything is settled. settleVoidedInvoice()
        // overwrites the reconciled amounts, giveBackBilledRetention() deletes the retention rows,
        // and writeVoidReceipt() adds an application to this same invoice that would otherwise be
        // copied into the batch as well.
        if (voids_.batchMode())
            copyIntoBatch();
        else
            releaseBilledRows();
        showProgress();
        // When the settled invoice could not be written, the retention is not given back, so the
        // billed invoices stay in step with a billing that is still stored as it was.
        if (settleVoidedInvoice() && invoice().Type == RetentionBillingType)
            giveBackBilledRetention();
        lowerCustomer();
        writeVoidReceipt();
        writeVoidLines();
        // Zero is tested here and not the absence of batch mode. With a batchValue of -1 the job
        // lines and schedules above are released, yet the commissions stay as they are.
        if (voids_.batchValue.isZero() && invoice().Commissioned != 0)
            releaseCommissions();
        // Must follow the receipt and the lines: both address the void invoice as voidInvoiceId +
        // 1, and this step is the one that raises the counter. With 500 as the highest id, they
        // write 501 and the counter then becomes 501. Raised earlier, they would point at 502.
        writeVoidInvoice();
        stop = ARInvoicePost(run_, work_);
        // Comes after ARInvoicePost because it fetches the voided invoice into the ARINV buffer,
        // which would take the void invoice away from the posting. It runs whatever `stop` says.
        linkVoidedInvoice();
        return true;
    }

private:
    // A live reference into the ARINV buffer, not a copy. Up to writeVoidInvoice() it is the
    // voided invoice, so a step added before that must not fetch another invoice through ARINV.
    data::ARINV::Record& invoice() { return session_.rec<data::ARINV>(); }
    std::string idText() const { return std::to_string(invoiceId_); }
    // Logging does not end the void by itself: run() looks only at the results of fetchVoidable()
    // and settleVoidedInvoice(). A step that must stop after a failure has to return on its own.
    void fail(const std::string& text, std::string_view tag = {}) { logError(run_, text, tag); }

    // The tag must name a posted invoice that is neither voided nor a void invoice; a tag met a
    // second time in the run is voided already by then.
    bool fetchVoidable()
    {
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId_);
        // A code other than 0 means the fetch failed, and `refusal` is set here too, so the caller
        // has a reason to halt with.
        if (const int code = invoices.tryFetch(data::ARINV::KeyInvoiceID)) {
            fail("ARInv Read Error" + std::to_string(code) + ", ARVoid29 - ARI:InvoiceID=" + idText() +
                 " names no invoice; not voided.");
            voids_.refusal = "ARI:InvoiceID=" + idText() + " names no invoice; not voided.";
            return false;
        }
        const data::ARINV::Record& found = invoices.rec();
        // The reason in the run log, and in short for the halt text, which has 80 characters.
        std::string refusal;
        std::string shortReason;
        if (found.Posted == 0) {
            refusal = shortReason = " is not posted";
        } else if (found.VoidsInvoiceID != 0) {
            // This test has to come before the one on VoidLinkID. writeVoidInvoice() fills both
            // fields of a void invoice, so in the other order a void invoice would be reported as
            // voided already.
            refusal = " is a void invoice (it voids InvoiceID " + std::to_string(found.VoidsInvoiceID) + ")";
            shortReason = " is a void invoice (of " + std::to_string(found.VoidsInvoiceID) + ")";
        } else if (found.VoidLinkID != 0) {
            refusal = " is voided already (by InvoiceID " + std::to_string(found.VoidLinkID) + ")";
            shortReason = " is voided already (by " + std::to_string(found.VoidLinkID) + ")";
        }
        if (refusal.empty())
            return true;
        fail("Error: ARI:InvoiceID=" + idText() + refusal + "; not voided, ARVoid30");
        voids_.refusal = "ARI:InvoiceID=" + idText() + shortReason + "; not voided.";
        return false;
    }

    // Rebuilds the invoice as an unposted one in the batch tables. The DetailIDQue passed along
    // with each line is the same queue whose posted ids writeVoidLines() later moves to the void
    // lines.
    void copyIntoBatch()
    {
        const std::int32_t batchNo = voids_.batchNo();
        BatchARInvRecord(run_, batchNo);
        for (const std::int32_t detailId : invoiceLineIds()) {
            if (fetchLine(detailId) == 0)
                BatchARDetailRecord(run_, work_.DetailIDQue);
        }
        for (const std::int32_t linkId : invoiceLinkIds())
            copyReceiptIntoBatch(linkId, batchNo);
        for (const std::int32_t rowId : retentionRowIds())
            copyRetentionIntoBatch(rowId);
    }

    // The ids are gathered before any line is worked on, because fetchLine() and the inserts of
    // void lines clear and reposition the same ARDETAIL table and would disturb a walk still under
    // way. An invoice without lines gives an empty list, and the callers' loops then do nothing.
    std::vector<std::int32_t> invoiceLineIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::ARDETAIL>& lines = session_.access<data::ARDETAIL>();
        lines.clear();
        lines.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId_);
        if (lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1) != 0)
            return ids;
        while (lines.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(lines.rec().DetailID));
        return ids;
    }

    // Returns 0 when the line was found, and the line is then in the ARDETAIL buffer, where the
    // callers pick it up.
    int fetchLine(std::int32_t detailId)
    {
        data::Table<data::ARDETAIL>& lines = session_.access<data::ARDETAIL>();
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(detailId);
        return lines.tryFetch(data::ARDETAIL::KeyDetailID);
    }

    std::vector<std::int32_t> invoiceLinkIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        links.clear();
        links.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId_);
        if (links.setPrefix(data::ARINVREC::KeyInvoiceID, 1) != 0)
            return ids;
        while (links.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(links.rec().RECORDID));
        return ids;
    }

    // Leaves the application in the ARINVREC buffer and its receipt in the ARRCPT buffer before
    // the batch copy is made. If the receipt cannot be read, the application is not copied, since
    // the buffer would not hold the receipt that belongs to it.
    void copyReceiptIntoBatch(std::int32_t linkId, std::int32_t batchNo)
    {
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        links.clear();
        links.rec().RECORDID = static_cast<std::uint32_t>(linkId);
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
            return;
        const std::uint32_t receiptNo = links.rec().ReceiptNumber;
        data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
        receipts.clear();
        receipts.rec().ReceiptNumber = static_cast<std::int32_t>(receiptNo);
        if (const int code = receipts.tryFetch(data::ARRCPT::KeyReceiptNumber)) {
            fail("ARRcpt Read Error" + std::to_string(code) + ", Receipt# " + std::to_string(receiptNo) + ", ARVoid07");
            return;
        }
        BatchARInvRecRecord(run_, batchNo);
    }

    // Lists the retention rows of this invoice by their own ids. In batch mode it is called twice,
    // once to copy the rows and once to give their amounts back, and the second pass removes rows
    // from the table it has listed.
    std::vector<std::int32_t> retentionRowIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::ARRETREC>& rows = session_.access<data::ARRETREC>();
        rows.clear();
        rows.rec().InvoiceID = invoiceId_;
        if (rows.setPrefix(data::ARRETREC::KeyInvoiceID, 1) != 0)
            return ids;
        while (rows.tryNext() == 0)
            ids.push_back(rows.rec().RecordID);
        return ids;
    }

    bool fetchRetentionRow(std::int32_t rowId)
    {
        data::Table<data::ARRETREC>& rows = session_.access<data::ARRETREC>();
        rows.clear();
        rows.rec().RecordID = rowId;
        return rows.tryFetch(data::ARRETREC::KeyRecordID) == 0;
    }

    void copyRetentionIntoBatch(std::int32_t rowId)
    {
        if (!fetchRetentionRow(rowId))
            return;
        const data::ARRETREC::Record& row = session_.rec<data::ARRETREC>();
        data::Table<data::ARRETRECB>& batchRows = session_.access<data::ARRETRECB>();
        batchRows.clear();
        if (batchRows.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARRetRecB, ARVoid08.1");
        // The new row is tied to whichever invoice the ARINVB buffer holds, so that buffer must
        // still contain the batch invoice when the retention rows are copied. InvoiceReconciled,
        // by contrast, keeps pointing at the posted invoice that was billed.
        batchRows.rec().InvoiceID = static_cast<std::int32_t>(session_.rec<data::ARINVB>().InvoiceID);
        batchRows.rec().Amount = row.Amount;
        batchRows.rec().InvoiceReconciled = row.InvoiceReconciled;
        if (batchRows.tryInsert() != 0)
            fail("Error Inserting ARRetRecB record, ARVoid08.2");
    }

    // Without a void batch nothing bills the invoice's job-cost lines any more, and its posted
    // amortisation schedules are free again, their amounts back on their loans.
    void releaseBilledRows()
    {
        if (invoice().TMBillingGLID != 0)
            for (const std::int32_t recordId : billedJobLines(session_, invoice().JobID.str(), invoiceId_))
                if (const int code = rebillJobLine(session_, recordId, 0, 0))
                    fail("GLTransAlias Write Error" + std::to_string(code) + ", ARVoid26 - ARI:InvoiceID=" + idText());
        releaseSchedules();
    }

    // The first callback clears the link and the status on each schedule, and the second receives
    // the result code for that schedule. The loan is credited only after a code of 0, so an amount
    // is never returned for a schedule that is still posted.
    void releaseSchedules()
    {
        unpostInvoiceSchedules(
            session_, ScheduleInvoice::Receivables, invoiceId_,
            [](data::GLAMORT::Record& schedule) {
                schedule.ARInvoiceID = 0;
                schedule.ScheduleStatus = 0;
            },
            [&](int code, const data::GLAMORT::Record& schedule) {
                if (code != 0) {
                    fail("GLAmort Write Error " + std::to_string(code) + ", ARVoid27", "ARVoid27");
                    return; // the loan keeps its balance while the schedule stays posted
                }
                returnToLoan(schedule.LoanID, schedule.Amount);
            });
    }

    void returnToLoan(std::int32_t loanId, const Decimal& amount)
    {
        data::Table<data::GLLOAN>& loans = session_.access<data::GLLOAN>();
        loans.clear();
        loans.rec().LoanID = static_cast<std::uint32_t>(loanId);
        if (loans.tryFetch(data::GLLOAN::KeyLoanID) != 0)
            return;
        // Adds the schedule's amount back: a loan standing at 9000 with a schedule of 500 goes to
        // 9500. Several schedules on one loan add up, because the loan is fetched afresh for each.
        loans.rec().Amount += amount;
        if (const int code = loans.tryUpdate())
            fail("GLLoan Write Error " + std::to_string(code) + ", ARVoid28", "ARVoid28");
    }

    void showProgress()
    {
        PostingModule& module = run_.module;
        module.POSTINGMESSAGE2 = "InvoiceID=" + idText() + "  InvoiceNo=" + invoice().InvoiceNo.padded() +
                                 "  CustomerID=" + std::to_string(invoice().CustomerID);
        module.POSTINGMESSAGE3 = "Amount=" + invoice().Amount.toString(2);
        run_.redisplay();
    }

    // Makes the invoice look fully settled, with nothing left open on it. The values also stay in
    // the ARINV buffer, so writeVoidInvoice() copies and negates them: an invoice of 1000 gives a
    // void invoice with Amount and AmountReconciled both at -1000.
    bool settleVoidedInvoice()
    {
        data::ARINV::Record& voided = invoice();
        voided.AmountReconciled = voided.Amount;
        voided.RetentionReconciled = voided.Retention;
        voided.PayStatusFlag = "P";
        if (const int code = session_.access<data::ARINV>().tryUpdate()) {
            fail("ARInv Write Error" + std::to_string(code) + ", ARVoid09");
            return false;
        }
        return true;
    }

    // Each billed invoice gets back exactly what this billing settled on it; with a void batch
    // the billing waits in the batch again, so the retention is billed by an unposted billing.
    void giveBackBilledRetention()
    {
        for (const std::int32_t rowId : retentionRowIds()) {
            if (!fetchRetentionRow(rowId))
                continue;
            const data::ARRETREC::Record row = session_.rec<data::ARRETREC>();
            // The billed invoice is reached through ARINVALIAS so that the ARINV buffer goes on
            // holding the invoice being voided, which the later steps read.
            data::Table<data::ARINVALIAS>& billed = session_.access<data::ARINVALIAS>();
            billed.clear();
            billed.rec().InvoiceID = static_cast<std::uint32_t>(row.InvoiceReconciled);
            if (const int code = billed.tryFetch(data::ARINVALIAS::KeyInvoiceID)) {
                fail("ARInvAlias Read Error" + std::to_string(code) + ", Inv# " + std::to_string(row.InvoiceReconciled) +
                     ", ARVoid10");
                continue;
            }
            data::ARINVALIAS::Record& billedInvoice = billed.rec();
            // For a row of 200, a billed invoice with 300 applied and 1300 reconciled goes back to
            // 100 and 1100. In batch mode its RetentionBillingInBatch also rises by 200.
            billedInvoice.RetentionBillingsApplied = billedInvoice.RetentionBillingsApplied - row.Amount;
            billedInvoice.AmountReconciled = billedInvoice.AmountReconciled - row.Amount;
            if (voids_.batchMode())
                billedInvoice.RetentionBillingInBatch =
                    billedInvoice.RetentionBillingInBatch + row.Amount;
            if (const int code = billed.tryUpdate()) {
                fail("ARInvAlias Write Error" + std::to_string(code) + ", Inv#" + std::to_string(row.InvoiceReconciled) +
                     ", ARVoid11");
                continue; // the row stays, as the billed invoice still carries what it settled
            }
            // tryRemove() takes no id, so the row is fetched again to make it the current record
            // before the delete. The copy taken above still serves the error text afterwards.
            if (!fetchRetentionRow(rowId))
                continue;
            if (const int code = session_.access<data::ARRETREC>().tryRemove())
                fail("ARRetRec Delete Error" + std::to_string(code) + ", Inv#" + std::to_string(row.InvoiceID) +
                     ", ARVoid12");
        }
    }

    void lowerCustomer()
    {
        data::ARINV::Record& voided = invoice();
        session_.rec<data::ARRCPT>().CUSTOMERID = static_cast<std::int32_t>(voided.CustomerID);
        session_.rec<data::GLTRANS>().CustomerID = static_cast<std::int32_t>(voided.CustomerID);
        const std::string customerText =
            " Cus#" + std::to_string(voided.CustomerID) + " - Invoice ID:" + idText();
        data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = voided.CustomerID;
        if (const int code = customers.tryFetch(data::ARCUST::KeyCustomerID)) {
            fail("ARCust Read Error" + std::to_string(code) + ", ARVoid13" + customerText);
            return;
        }
        data::ARCUST::Record& customer = customers.rec();
        // The accumulated amount came into the total when the invoice posted; the void takes it
        // out once.
        if (!voided.AccumAmount.isZero())
            customer.AccumTotal = customer.AccumTotal - voided.AccumAmount;
        // Whether the sales totals fall as well. It turns false only for a retention billing that
        // was not paid with itself.
        bool salesFall = true;
        // An invoice paid with itself takes only its retention off the balance, while the sales
        // below still fall by the full amount. With Amount 1000 and Retention 100, the balance
        // drops by 100 and the year's sales by 1000.
        if (voided.PaidWithInvoice == 1)
            customer.CurrentBalance = customer.CurrentBalance - voided.Retention;
        else if (voided.Type != RetentionBillingType)
            customer.CurrentBalance = customer.CurrentBalance - voided.Amount;
        else
            salesFall = false;
        if (salesFall) {
            const int year = yearOf(run_.today());
            const int invoiceYear = yearOf(voided.InvoiceDate);
            // The year of the invoice is compared with the year of the run's date. In a 2024 run
            // an invoice of 2024 lowers Ytd and one of 2023 lowers LastYear, while one of 2022
            // changes neither.
            if (invoiceYear == year)
                customer.Ytd = customer.Ytd - voided.Amount;
            else if (invoiceYear == year - 1)
                customer.LastYear = customer.LastYear - voided.Amount;
        }
        if (const int code = customers.tryUpdate())
            fail("ARCust Write Error" + std::to_string(code) + ", ARInvPosting09" + customerText);
    }

    // The receipt itself is given no amount. Its two applications cancel each other: for an
    // invoice of 1000 with 100 retention, one applies 1000 and 100 to the voided invoice and the
    // other -1000 and -100 to the void invoice.
    void writeVoidReceipt()
    {
        const data::ARINV::Record& voided = invoice();
        data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
        data::ARRCPT::Record& receipt = receipts.rec();
        receipts.clear();
        if (receipts.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARRcpt, ARVoid14");
        receipt.CUSTOMERID = static_cast<std::int32_t>(voided.CustomerID);
        receipt.JobID = voided.JobID;
        receipt.RECEIPTDATE = run_.today();
        receipt.Posted = 1;
        receipt.FPPosted = run_.globals().SELECTEDFISCALPERIOD;
        receipt.FPPostedLabel = run_.globals().SELECTEDFPLABEL;
        receipt.GLAccount = session_.rec<data::SYSTEMS>().ARCash;
        if (receipts.tryInsert() != 0)
            fail("Error Inserting ARRcpt record, ARVoid15");
        const std::int32_t receiptNo = receipt.ReceiptNumber;
        addVoidApplication(receiptNo, invoiceId_, voided.Amount, voided.Retention, "ARVoid16");
        addVoidApplication(receiptNo, voids_.voidInvoiceId + 1, -voided.Amount, -voided.Retention,
                           "ARVoid17");
    }

    // Customer and job come from the voided invoice for both applications, as the void invoice is
    // not written yet. The tag gets .1 for a failed numbering and .2 for a failed insert, so the
    // log tells the two apart.
    void addVoidApplication(std::int32_t receiptNo, std::int32_t invoiceId, const Decimal& amount,
                            const Decimal& retention, const std::string& tag)
    {
        const data::ARINV::Record& voided = invoice();
        data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
        data::ARINVREC::Record& link = links.rec();
        links.clear();
        if (links.tryPrimeAutoInc() != 0)
            fail("Error AutoIncrementing ARInvRec, " + tag + ".1");
        link.ReceiptNumber = static_cast<std::uint32_t>(receiptNo);
        link.InvoiceID = static_cast<std::uint32_t>(invoiceId);
        link.CustomerID = static_cast<std::int32_t>(voided.CustomerID);
        link.JobID = voided.JobID;
        link.AmountReceived = amount;
        link.RetentionReceived = retention;
        link.FiscalPeriod = static_cast<std::int16_t>(run_.globals().SELECTEDFISCALPERIOD);
        if (links.tryInsert() != 0)
            fail("Error Inserting ARInvRec record, " + tag + ".2");
    }

    void writeVoidLines()
    {
        for (const std::int32_t detailId : invoiceLineIds()) {
            if (fetchLine(detailId) != 0)
                continue;
            // Numbers are taken only for lines that could be fetched. From a highest id of 900,
            // three lines become 901, 902 and 903, and the counters carry on into the next voided
            // invoice.
            const std::int32_t voidDetailId = ++voids_.voidDetailId;
            const std::int32_t sequenceNo = ++voids_.voidSequenceNo;
            // A copy is needed because the buffer is cleared below to build the void line, which
            // still reads the original's fields.
            data::ARDETAIL::Record line = session_.rec<data::ARDETAIL>();
            if (line.RelieveInventory != 0)
                handLayersToVoidLine(line, voidDetailId);
            // Batch lines that were paired with the original posted line are paired with its void
            // line from here on.
            if (voids_.batchMode())
                for (ARDetailIdPair& pair : work_.DetailIDQue)
                    if (pair.postedDetailId == detailId)
                        pair.postedDetailId = voidDetailId;
            data::Table<data::ARDETAIL>& lines = session_.access<data::ARDETAIL>();
            lines.clear();
            data::ARDETAIL::Record& voidLine = lines.rec();
            // The whole line is taken over first, so a field not set below keeps the original's
            // value, RelieveInventory among them.
            voidLine = line;
            voidLine.DetailID = static_cast<std::uint32_t>(voidDetailId);
            voidLine.SequenceNo = sequenceNo;
            voidLine.InvoiceID = static_cast<std::uint32_t>(voids_.voidInvoiceId + 1);
            voidLine.Amount = -line.Amount;
            voidLine.Quantity = -line.Quantity;
            voidLine.Amount2 = -line.Amount2;
            voidLine.Amount3 = -line.Amount3;
            // A signed figure held in one byte.
            voidLine.LineFlag = static_cast<std::uint8_t>(-static_cast<std::int8_t>(line.LineFlag));
            if (const int code = lines.tryInsert())
                fail("ARDetail Write Error" + std::to_string(code) + ", ARVoid19");
        }
    }

    // The purchase layers the line reconciled belong to its void line now; their reconciled
    // quantity stays for the void line's relief to give back, so that stock returns once.
    void handLayersToVoidLine(const data::ARDETAIL::Record& line, std::int32_t voidDetailId)
    {
        data::Table<data::INPURCH>& layers = session_.access<data::INPURCH>();
        std::vector<std::int32_t> ids;
        layers.clear();
        layers.rec().ItemID = line.ItemID;
        // The layers are walked by item and filtered on ReconcileDetailID. Their ids are collected
        // first, since updating a layer repositions the table being walked.
        if (layers.setPrefix(data::INPURCH::KeyItemID, 1) == 0)
            while (layers.tryNext() == 0)
                if (layers.rec().ReconcileDetailID == static_cast<std::int32_t>(line.DetailID))
                    ids.push_back(layers.rec().PurchaseID);
        for (const std::int32_t purchaseId : ids) {
            layers.clear();
            layers.rec().PurchaseID = purchaseId;
            int code = layers.tryFetch(data::INPURCH::KeyPurchaseID);
            if (code == 0) {
                layers.rec().ReconcileDetailID = voidDetailId;
                code = layers.tryUpdate();
            }
            if (code != 0)
                fail("INPurch Write Error" + std::to_string(code) + ", ARVoid18");
        }
    }

    void releaseCommissions()
    {
        data::Table<data::ARINVC>& commissions = session_.access<data::ARINVC>();
        std::vector<std::int32_t> ids;
        commissions.clear();
        commissions.rec().INVOICEID = invoiceId_;
        if (commissions.setPrefix(data::ARINVC::KeyInvoiceID, 1) == 0)
            while (commissions.tryNext() == 0)
                ids.push_back(commissions.rec().COMMISSIONID);
        for (const std::int32_t commissionId : ids) {
            commissions.clear();
            commissions.rec().COMMISSIONID = commissionId;
            if (commissions.tryFetch(data::ARINVC::KeyCommissionID) != 0)
                continue;
            data::ARINVC::Record& commission = commissions.rec();
            // A commission is deleted only when both paid amounts are zero. One with 50 paid and
            // 120 due stays with its 50, and its due amount becomes 0.
            if (commission.CommissionPaid.isZero() && commission.CommissionPaid2.isZero()) {
                if (const int code = commissions.tryRemove())
                    fail("ARInvC Delete Error" + std::to_string(code) + ", ARVoid20 - ARI:InvoiceID=" + idText());
                continue;
            }
            commission.StatusFlag = 0;
            commission.CommissionDue = Decimal(0);
            if (const int code = commissions.tryUpdate())
                fail("ARInvC Write Error" + std::to_string(code) + ", ARVoid21 - ARI:InvoiceID=" + idText());
        }
    }

    // The void invoice: the voided invoice as it now stands, every amount negated, posted in the
    // run's period and naming the invoice it voids. It stays in the ARINV buffer for
    // ARInvoicePost.
    void writeVoidInvoice()
    {
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        // Copied out before the buffer is cleared, so customer, job, type and the settled state go
        // over to the void invoice.
        data::ARINV::Record voidInvoice = invoices.rec();
        // Only the amounts in this list change sign. An amount added to ARINV has to be listed
        // here too, or the void invoice would carry it with the original's sign.
        for (Decimal* amount :
             {&voidInvoice.AmountReconciled, &voidInvoice.Amount, &voidInvoice.RetentionReconciled,
              &voidInvoice.Retention, &voidInvoice.DiscountReconciled, &voidInvoice.DISCOUNT, &voidInvoice.Tax1,
              &voidInvoice.Tax2, &voidInvoice.Tax3, &voidInvoice.Tax4, &voidInvoice.Tax5, &voidInvoice.VATax,
              &voidInvoice.FREIGHT, &voidInvoice.MISCCHARGE, &voidInvoice.ExtraAmount1, &voidInvoice.ExtraAmount2,
              &voidInvoice.ExtraAmount3, &voidInvoice.Profit})
            *amount = -*amount;
        voidInvoice.FPPosted = static_cast<std::int16_t>(run_.globals().SELECTEDFISCALPERIOD);
        voidInvoice.FPPostedLabel = run_.globals().SELECTEDFPLABEL;
        voidInvoice.VoidLinkID = invoiceId_;
        voidInvoice.VoidsInvoiceID = invoiceId_;
        voidInvoice.VoidText = "Voids InvoiceID: " + idText();
        voidInvoice.InvoiceID = static_cast<std::uint32_t>(++voids_.voidInvoiceId);
        // fetchVoidable() refuses only a Posted of 0 as not posted, so a void invoice passes that
        // test and is turned away by its VoidsInvoiceID.
        voidInvoice.Posted = 2;
        invoices.clear();
        invoices.rec() = voidInvoice;
        if (const int code = invoices.tryInsert())
            fail("ARInv Write Error" + std::to_string(code) + ", ARVoid22 InvID:" + std::to_string(voids_.voidInvoiceId));
    }

    // Fetches the voided invoice again, as the buffer no longer holds it, and changes just the
    // link and the text. The VoidLinkID stored here is what makes fetchVoidable() refuse the same
    // invoice when it is tagged twice.
    void linkVoidedInvoice()
    {
        data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId_);
        if (const int code = invoices.tryFetch(data::ARINV::KeyInvoiceID)) {
            fail("ARInv Read Error" + std::to_string(code) + ", ARVoid23 InvID:" + idText());
            return;
        }
        invoices.rec().VoidLinkID = voids_.voidInvoiceId;
        invoices.rec().VoidText = voids_.voidText;
        if (const int code = invoices.tryUpdate())
            fail("ARInv Write Error" + std::to_string(code) + ", ARVoid24 InvID:" + idText());
    }

    // The references belong to the caller and must outlive this object, which lasts for a single
    // call of voidARInvoice().
    PostingRun& run_;
    ReceivablesWork& work_;
    ARVoidWork& voids_;
    data::Session& session_;
    const std::int32_t invoiceId_;
};

} // namespace

// Pass the same `voids` for all invoices of a run: its counters supply the next free ids, and
// starting them again would hand out ids already used.
bool voidARInvoice(PostingRun& run, ReceivablesWork& work, ARVoidWork& voids, std::int32_t invoiceId, int& stop)
{
    return ARInvoiceVoid(run, work, voids, invoiceId).run(stop);
}

} // namespace corlane::cormisc
