#include "cormisc/posting/payroll/PRcreateAP.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr const char* LiabilityInvoiceTag = "PRcreateAP";

// The batch id of an invoice's APIB:BatchNo text, taken as a number; 0 when it is none.
std::int64_t batchNumberOf(const FixedText& batchText)
{
    const std::optional<Decimal> number = Decimal::parse(clip(batchText.str()));
    return number ? number->truncatedTo(0).toInt() : 0;
}

class LiabilityInvoices {
public:
    explicit LiabilityInvoices(PayrollRun& payroll)
        : payroll_(payroll), run_(payroll.run), invoices_(run_.session.access<data::APINVB>()),
          lines_(run_.session.access<data::APDETB>())
    {
        // A table that cannot be opened fails every step that uses it, and each such step logs.
        static_cast<void>(invoices_.tryOpen());
        static_cast<void>(lines_.tryOpen());
    }

    // Answers false when the queue turns out unsorted: the remaining entries are left alone.
    bool book(const CreateAPEntry& entry)
    {
        if (entry.VendorID == 0)
            return true;
        if (entry.VendorID < lastVendor_) {
            logError(run_, "PRcreateAPQue is NOT Sorted! Error0, PRcreateAP02", "PRcreateAP02");
            return false;
        }
        const bool onInvoice = entry.VendorID == lastVendor_ && entry.VendorSeq == lastBatch_
                                   ? addToInvoiceInBuffer(entry, "PRcreateAP07")
                                   : findOrMakeInvoice(entry);
        if (onInvoice)
            addLine(entry);
        return true;
    }

private:
    // The invoice in the APINVB buffer grows by the entry's amount. A failed rewrite is logged;
    // the line is added all the same.
    bool addToInvoiceInBuffer(const CreateAPEntry& entry, const char* tag)
    {
        data::APINVB::Record& invoice = invoices_.rec();
        invoice.ApprovedAmount = Decimal(invoice.ApprovedAmount) + Decimal(entry.Amount);
        if (const int code = invoices_.tryUpdate())
            logError(run_, "APInvB Write Error" + std::to_string(code) + ", " + tag, tag);
        return true;
    }

    // The vendor's invoice of the entry's batch into the APINVB buffer, raised by the entry's
    // amount or made for it. False when the entry gets no invoice.
    bool findOrMakeInvoice(const CreateAPEntry& entry)
    {
        if (!batchIsUsable(entry.VendorSeq))
            return false;
        if (findVendorInvoice(entry.VendorID, entry.VendorSeq)) {
            addToInvoiceInBuffer(entry, "PRcreateAP06");
            remember(entry);
            return true;
        }
        if (!makeInvoice(entry))
            return false;
        remember(entry);
        return true;
    }

    bool batchIsUsable(std::int16_t batch)
    {
        data::Table<data::APBATCH>& batches = run_.session.access<data::APBATCH>();
        int code = batches.tryOpen();
        if (code == 0) {
            batches.clear();
            batches.rec().BatchID = static_cast<std::uint32_t>(batch);
            code = batches.tryFetch(data::APBATCH::KeyBatchID);
        }
        if (code != 0) {
            logError(run_,
                     "APBatch Read Error" + std::to_string(code) + ", BatchID=" + std::to_string(batch) +
                         " is not valid - PRcreateAP",
                     LiabilityInvoiceTag);
            return false;
        }
        if (batches.rec().Repeating != 0)
            logWarning(run_, "Warning! BatchID=" + std::to_string(batch) +
                                 " is a Repeating Batch and SHOULD NOT be used with payroll. - PRcreateAP");
        return true;
    }

    // The vendor's first invoice, in invoice order, whose batch is `batch`, into the buffer.
    bool findVendorInvoice(std::int32_t vendor, std::int16_t batch)
    {
        invoices_.clear();
        invoices_.rec().VendorID = static_cast<std::uint32_t>(vendor);
        if (invoices_.setPrefix(data::APINVB::KeyVendorID, 1) != 0)
            return false;
        while (invoices_.tryNext() == 0)
            if (batchNumberOf(invoices_.rec().BatchNo) == batch)
                return true;
        return false;
    }

    // A new open invoice of the vendor in the batch, inserted; false (logged) when the vendor
    // cannot be read or the invoice cannot be numbered or inserted.
    bool makeInvoice(const CreateAPEntry& entry)
    {
        data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
        int code = vendors.tryOpen();
        if (code == 0) {
            vendors.clear();
            vendors.rec().VendorID = entry.VendorID;
            code = vendors.tryFetch(data::APVENDOR::KeyVendorID);
        }
        if (code != 0) {
            logError(run_,
                     "APVendor Read Error" + std::to_string(code) + ", VendorID=" + std::to_string(entry.VendorID) +
                         " - PRcreateAP03",
                     "PRcreateAP03");
            return false;
        }
        const data::APVENDOR::Record& vendor = vendors.rec();

        invoices_.clear();
        if (invoices_.tryPrimeAutoInc() != 0) {
            logError(run_, "Error AutoIncrementing APInvB, PRcreateAP04", "PRcreateAP04");
            return false;
        }
        const Date effective = run_.module.EFFECTIVEDATE;
        data::APINVB::Record& invoice = invoices_.rec();
        invoice.BatchNo = std::to_string(entry.VendorSeq);
        invoice.VendorID = static_cast<std::uint32_t>(entry.VendorID);
        invoice.EnterDate = run_.today();
        invoice.Type = "T";
        invoice.InvoiceNo = "P/R " + Decimal(run_.session.rec<data::GLTRANS>().JournalNo).toString(0);
        invoice.INVOICEDATE = effective;
        invoice.PayStatusFlag = "O";
        invoice.DueDate = effective + vendor.DueDays;
        invoice.Description = "Payroll Payments (period " + format(Decimal(payroll_.LatestPayPeriodEnd), "@D1") + ")";
        invoice.ApprovedAmount = Decimal(entry.Amount);
        invoice.Terms = vendor.DueTerms; // the batch invoice's due terms
        invoice.APAccount = vendor.APAccount;
        if (invoices_.tryInsert() != 0) {
            logError(run_, "Error Inserting APInvB record, PRcreateAP05", "PRcreateAP05");
            return false;
        }
        return true;
    }

    void remember(const CreateAPEntry& entry)
    {
        lastVendor_ = entry.VendorID;
        lastBatch_ = entry.VendorSeq;
    }

    // The entry as a "G/L Account" line of the invoice in the APINVB buffer.
    void addLine(const CreateAPEntry& entry)
    {
        run_.CurrentAccount = entry.Account;
        run_.AlternateAccount = "";
        run_.AccountLabel = entry.Description.str();
        run_.AccountReference = "";
        ValidateAccount(run_);

        lines_.clear();
        if (lines_.tryPrimeAutoInc() != 0) {
            logError(run_, "Error AutoIncrementing APDetB, PRcreateAP08", "PRcreateAP08");
            return;
        }
        data::APDETB::Record& line = lines_.rec();
        line.InvoiceID = invoices_.rec().RecordID;
        line.ControlAccount = entry.Account;
        line.DetailType = "G/L Account";
        line.AccountDisplay = run_.AccountDescription;
        line.Amount = Decimal(entry.Amount);
        line.TotalAmount = Decimal(entry.Amount);
        line.Description = format(Decimal(payroll_.LatestPayPeriodEnd), "@D01") + " " + entry.Description.str();
        if (lines_.tryInsert() != 0)
            logError(run_, "Error Inserting APDetB record, PRcreateAP09", "PRcreateAP09");
    }

    PayrollRun& payroll_;
    PostingRun& run_;
    data::Table<data::APINVB>& invoices_;
    data::Table<data::APDETB>& lines_;
    std::int32_t lastVendor_ = 0; // vendor and batch of the invoice in the APINVB buffer
    std::int16_t lastBatch_ = 0;
};

} // namespace

std::uint8_t PRcreateAP(PayrollRun& payroll)
{
    Queue<CreateAPEntry>& liabilities = payroll.PRcreateAPQue;
    liabilities.sort(ascending(&CreateAPEntry::VendorID), ascending(&CreateAPEntry::VendorSeq));
    LiabilityInvoices invoices(payroll);
    for (std::size_t at = 1; at <= liabilities.records(); ++at) {
        if (const int code = liabilities.get(at)) {
            logError(payroll.run, "PRcreateAPQue Read Error" + std::to_string(code) + ", PRcreateAP01",
                     "PRcreateAP01");
            return 0;
        }
        if (!invoices.book(liabilities.buffer))
            return 0;
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
