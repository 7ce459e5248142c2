#include "cormisc/posting/sources/payables/APVoidReversal.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/BatchAPInvRecord.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

std::string codeText(int code) { return std::to_string(code); }

// An invoice that carries a void link was voided already (its link is the later reversing
// invoice) or is itself a reversing invoice (its link is the earlier invoice it voids); voiding
// either again would post its amounts a second time. An invoice this run reverses already (a tag
// given twice) is refused the same way.
bool refusedVoid(PostingRun& run, const PayablesWork& payables, const data::APINV::Record& invoice)
{
    const std::int32_t invoiceId = static_cast<std::int32_t>(invoice.InvoiceID);
    const std::string named = "Invoice ID: " + std::to_string(invoiceId) + " (" + invoice.InvoiceNo.str() + ")";
    if (invoice.Voided != 0 && invoice.Voided < invoiceId) {
        logError(run,
                 named + " voids Invoice ID: " + std::to_string(invoice.Voided) +
                     " and cannot be voided, APVoid55",
                 "APVoid55");
        return true;
    }
    if (invoice.Voided != 0 || reversalOf(payables, invoiceId) != nullptr) {
        const std::int32_t by =
            invoice.Voided != 0 ? invoice.Voided : reversalOf(payables, invoiceId)->reversingInvoiceId;
        logError(run, named + " is voided already by Invoice ID: " + std::to_string(by) + ", APVoid54",
                 "APVoid54");
        return true;
    }
    return false;
}

// Void-only mode: the invoice's posted schedules are released and their amounts go back to
// their loans. Their ids are gathered first, because the release moves each out of the stretch
// of the key being read.
void releaseSchedules(PostingRun& run, std::int32_t invoiceId)
{
    data::Table<data::GLAMORT>& schedules = run.session.access<data::GLAMORT>();
    std::vector<std::int32_t> posted;
    schedules.clear();
    schedules.rec().APInvoiceID = invoiceId;
    schedules.setPrefix(data::GLAMORT::KeyAPInvoiceID, 1);
    while (schedules.tryNext() == 0)
        if (schedules.rec().Posted != 0)
            posted.push_back(schedules.rec().RecordID);

    data::Table<data::GLLOAN>& loans = run.session.access<data::GLLOAN>();
    for (const std::int32_t recordId : posted) {
        schedules.clear();
        schedules.rec().RecordID = recordId;
        if (schedules.tryFetch(data::GLAMORT::KeyRecordID) != 0)
            continue;
        data::GLAMORT::Record& schedule = schedules.rec();
        schedule.Posted = 0;
        schedule.APInvoiceID = 0;
        schedule.ScheduleStatus = 0;
        if (const int code = schedules.tryUpdate()) {
            logError(run, "GLAmort Write Error " + codeText(code) + ", APVoid52", "APVoid52");
            continue; // the schedule still holds its amount: the loan keeps its own
        }
        loans.clear();
        loans.rec().LoanID = static_cast<std::uint32_t>(schedule.LoanID);
        if (loans.tryFetch(data::GLLOAN::KeyLoanID) != 0)
            continue;
        loans.rec().Amount += schedule.Amount;
        if (const int code = loans.tryUpdate())
            logError(run, "GLLoan Write Error " + codeText(code) + ", APVoid53", "APVoid53");
    }
}

// The original-period option: the first invoice reversed dates the run and puts it in its own
// period, that of its GL lines, or else the period it was posted in, dated at that period's end.
void takeOriginalPeriod(PostingRun& run, const data::APINV::Record& invoice)
{
    PostingModule& module = run.module;
    data::Globals& globals = run.globals();
    module.VOIDORGFP = 0;
    data::Table<data::GLTRANSALIAS>& lines = run.session.access<data::GLTRANSALIAS>();
    lines.clear();
    lines.rec().APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    if (lines.setPrefix(data::GLTRANSALIAS::KeyAPInvoiceID, 1) == 0 && lines.tryNext() == 0) {
        const data::GLTRANSALIAS::Record& line = lines.rec();
        module.EFFECTIVEDATE = line.TransDate;
        run.PostingPeriod = static_cast<std::uint16_t>(line.FiscalPeriod.toInt());
        globals.SELECTEDFPLABEL = line.FiscalPeriodLabel;
    } else {
        run.PostingPeriod = invoice.FPPosted;
        globals.SELECTEDFPLABEL = invoice.FPPostedLabel;
        data::Table<data::GLFISCAL>& periods = run.session.access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = invoice.FPPosted;
        module.EFFECTIVEDATE = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0 ? periods.rec().EndDate
                                                                                      : invoice.EnterDate;
    }
    // The run's closing lines carry the selected period: they go where the reversing lines go.
    globals.SELECTEDFISCALPERIOD = run.PostingPeriod;
}

// The reversing invoice, made over the voided one in the APINV buffer.
void negateInvoice(data::APINV::Record& invoice)
{
    for (Decimal* amount :
         {&invoice.DiscountTaken, &invoice.NonDiscountable, &invoice.NotApproved, &invoice.BackCharged,
          &invoice.WCSurchargeAmount, &invoice.Tax, &invoice.VATaxAmount, &invoice.PSTAmount, &invoice.DISCOUNT,
          &invoice.Retention, &invoice.ApprovedAmount, &invoice.RetentionPayments,
          &invoice.RetentionBillingsApplied, &invoice.RetentionToBePosted, &invoice.DISCOUNTTOBEPOSTED,
          &invoice.PreTaxAmount, &invoice.PENDINGPAYMENTS, &invoice.UseTax})
        *amount = -*amount;
}

void negateLine(data::APDETAIL::Record& line)
{
    for (Decimal* amount : {&line.Amount, &line.Quantity, &line.TaxAmount, &line.PSTAmount, &line.TotalAmount,
                            &line.AmtRec, &line.PayAmount, &line.Payments, &line.PendingPayments, &line.UseTax})
        *amount = -*amount;
    // The taxable mark negated as a byte: 1 becomes 255, still set.
    line.Taxable = static_cast<std::uint8_t>(-line.Taxable);
}

// The lines of the voided invoice, each put back into the batch (batch mode) and copied negated
// onto the reversing invoice.
void reverseLines(PostingRun& run, PayablesWork& payables, APVoidWork& work, std::int32_t voidedId,
                  std::int32_t reversingId)
{
    data::Table<data::APDETAIL>& lines = run.session.access<data::APDETAIL>();
    work.lineIdMap.clear();
    lines.clear();
    lines.rec().InvoiceID = static_cast<std::uint32_t>(voidedId);
    lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
    while (lines.tryNext() == 0)
        work.lineIdMap.push_back({static_cast<std::int32_t>(lines.rec().DetailID), ++payables.lastAPDetailId});

    for (const APLineIdPair& pair : work.lineIdMap) {
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(pair.postedDetailId);
        if (const int code = lines.tryFetch(data::APDETAIL::KeyDetailID)) {
            logError(run,
                     "Read Error" + codeText(code) + ", APDetail at APD:DetailID=" +
                         std::to_string(pair.postedDetailId) + " - APVoid40",
                     "APVoid40");
            continue;
        }
        if (work.batchMode())
            BatchAPDetailRecord(run, PostType::APInvoiceVoid);
        data::APDETAIL::Record& line = lines.rec();
        line.DetailID = static_cast<std::uint32_t>(pair.reversingDetailId);
        line.InvoiceID = static_cast<std::uint32_t>(reversingId);
        negateLine(line);
        if (const int code = lines.tryInsert())
            logError(run,
                     "Write Error" + codeText(code) + ", APDetail at APD:DetailID=" +
                         std::to_string(pair.reversingDetailId) + " - APVoid41",
                     "APVoid41");
    }
    work.lineIdMap.clear();
}

} // namespace

bool reverseTaggedInvoice(PostingRun& run, PayablesWork& payables, APVoidWork& work, std::size_t position)
{
    data::Globals& globals = run.globals();
    if (const int code = globals.TAGQUE.get(position)) {
        logError(run, "GET(TagQue,i1#) Error" + codeText(code) + ", APVoid35", "APVoid35");
        return false;
    }
    const std::int32_t voidedId = globals.TAGQUE.buffer.id;
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(voidedId);
    if (const int code = invoices.tryFetch(data::APINV::KeyInvoiceID)) {
        logError(run, "APInvAlias Read Error" + codeText(code) + ", APVoid06 - API:InvoiceID=" +
                          std::to_string(voidedId) + " not found",
                 "APVoid06");
        work.missingInvoiceIds.push_back(voidedId);
        return false;
    }
    data::APINV::Record& invoice = invoices.rec();
    if (refusedVoid(run, payables, invoice))
        return false;

    if (work.batchMode())
        BatchAPInvRecord(run, voidedId, work.batchNo);
    else
        releaseSchedules(run, voidedId);

    const std::int32_t reversingId = ++payables.nextAPInvoiceId;
    payables.apInvAPIPque.push_back({voidedId, reversingId});
    payables.invoiceIdMap.push_back({reversingId, voidedId});
    if (run.module.VOIDORGFP != 0)
        takeOriginalPeriod(run, invoice);

    invoice.InvoiceID = static_cast<std::uint32_t>(reversingId);
    invoice.Posted = 0;
    invoice.EnterDate = run.module.EFFECTIVEDATE;
    invoice.FPPosted = run.PostingPeriod;
    invoice.FPPostedLabel = globals.SELECTEDFPLABEL;
    invoice.PartialPayment = Decimal(0);
    negateInvoice(invoice);
    if (const int code = invoices.tryInsert())
        logError(run,
                 "Write Error" + codeText(code) + ", APInv at Invoice ID: " + std::to_string(reversingId) +
                     " - APVoid37",
                 "APVoid37");
    reverseLines(run, payables, work, voidedId, reversingId);
    return true;
}

} // namespace corlane::cormisc
