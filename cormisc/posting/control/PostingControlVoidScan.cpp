// The void checks of the opening: whether the voids of the tagged items can post to their
// original fiscal period (all of one period, and that period open), and for payroll whether
// the tagged batches hold anything at all.

#include "cormisc/posting/control/PostingControlChecks.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/control/FiscalPeriodRows.h"

#include <limits>
#include <string>

namespace corlane::cormisc {

namespace {

// Check options of timesheet rows that void an earlier paycheck.
inline constexpr std::uint8_t PaycheckVoidKind = 'V';        // named by employee and check
inline constexpr std::uint8_t PayrollTransVoidKind = 'S';    // named by the transaction's id

// The batch number as the payroll batch rows hold it: the digits of the batch id.
std::string payrollBatchNumber(std::int32_t batchId)
{
    return std::to_string(batchId);
}

} // namespace

bool PostingControlChecks::checkVoids()
{
    if (!askVoidToOriginalPeriod())
        return false;
    resetVoidValues();
    switch (session_.globals().POSTTYPE) {
    case PostType::Payroll:
        scanPayrollBatches();
        break;
    case PostType::APCheckVoid:
        scanAPCheckVoids();
        break;
    case PostType::ARInvoiceVoid:
        scanARInvoiceVoids();
        break;
    case PostType::APInvoiceVoid:
        scanAPInvoiceVoids();
        break;
    case PostType::ARReceiptVoid:
        scanARReceiptVoids();
        break;
    default:
        break;
    }
    return !screen_.closeRequested;
}

// The caller sets BADTYPE to "!" when an original period of the items is closed: the void
// option is then not offered.
bool PostingControlChecks::askVoidToOriginalPeriod()
{
    data::Globals& globals = session_.globals();
    if (globals.BADTYPE != "!") {
        screen_.show(PostingControlEquate::VoidOrgFP);
        return true;
    }
    globals.BADTYPE = "";
    const int answer =
        ask("The system has determined that the \"Post to Original Fiscal Period\"|option will not be available for "
            "this voiding process, since one or|more of the original fiscal periods is now Closed.||If you want to "
            "post the void to the original fiscal period, you must|first select Fiscal Periods from the General "
            "Ledger menu and re-open|the desired fiscal period.",
            "Cannot Void to Original Fiscal Period", MessageIcon::Information, "&Proceed|&Cancel", 2);
    if (answer == 1) {
        screen_.hide(PostingControlEquate::VoidOrgFP);
        return true;
    }
    globals.POSTTYPE = PostType::NotCommitted;
    requestClose();
    return false;
}

void PostingControlChecks::resetVoidValues()
{
    module_.VOIDORGFP = 0;
    values_.VoidsFound = 0;
    values_.ItemsFound = 0;
    values_.VoidsOnePeriod = 1;
    values_.VoidPeriodOpen = 1;
    values_.VoidPeriod = 0;
    values_.VoidPeriodStatus = "open";
}

bool PostingControlChecks::voidsStillCompared() const
{
    return values_.VoidsOnePeriod == 1 || values_.VoidPeriodOpen == 1;
}

// One void of original period `period` and date `date`.
void PostingControlChecks::noteVoid(std::int64_t period, Date date, const char* failedReadStep, bool laterDateRaises)
{
    if (!voidsStillCompared())
        return;
    if (values_.VoidPeriod == 0) {
        values_.VoidPeriod = static_cast<std::uint16_t>(period);
        if (const int code = readFiscalPeriod(session_, period)) {
            tell("GET GLFiscal Error" + std::to_string(code) + failedReadStep);
            values_.VoidPeriodOpen = 0;
            return;
        }
        const data::GLFISCAL::Record& row = session_.rec<data::GLFISCAL>();
        if (isOpenStatus(row.Status)) {
            values_.VoidDate = date;
        } else {
            values_.VoidPeriodOpen = 0;
            values_.VoidPeriodStatus = isClosedStatus(row.Status) ? "closed" : "locked";
        }
        return;
    }
    if (period != values_.VoidPeriod) {
        values_.VoidsOnePeriod = 0;
        return;
    }
    if (laterDateRaises && date > values_.VoidDate)
        values_.VoidDate = date;
}

// ---- Payroll: the timesheet rows of the tagged batches -----------------------------------------

void PostingControlChecks::scanPayrollBatches()
{
    Queue<data::TagEntry>& tags = session_.globals().TAGQUE;
    for (std::size_t position = tags.records(); position >= 1; --position) {
        if (const int code = tags.get(position)) {
            tell("GET(TagQue,i1#) Error" + std::to_string(code) + ", GET.SYSTEM.02");
            continue;
        }
        if (!scanPayrollBatch(tags.buffer.id))
            return;
        if (values_.VoidsFound == 1 && values_.ItemsFound == 1)
            break;
    }
    if (values_.VoidsFound == 0 && values_.ItemsFound == 0) {
        ask("There are no items to post.", "Empty Batch", MessageIcon::Question);
        requestClose();
        return;
    }
    if (values_.VoidsFound == 0)
        screen_.disable(PostingControlEquate::VoidOrgFP);
}

// False when the window is to close: a paycheck that a row voids is missing.
bool PostingControlChecks::scanPayrollBatch(std::int32_t batchId)
{
    if (batchId < 0 || batchId > std::numeric_limits<std::uint16_t>::max())
        return true;
    data::Table<data::PRBATCH>& batches = session_.access<data::PRBATCH>();
    batches.rec().BatchID = static_cast<std::uint16_t>(batchId);
    if (batches.tryFetch(data::PRBATCH::KeyBatchID) != 0)
        return true;

    data::Table<data::PRTIMHD>& timesheets = session_.access<data::PRTIMHD>();
    data::Table<data::PRTRANS>& paychecks = session_.access<data::PRTRANS>();
    const data::PRTIMHD::Record& row = timesheets.rec();
    data::PRTRANS::Record& paycheck = paychecks.rec();
    timesheets.clear();
    timesheets.rec().BatchID = payrollBatchNumber(batchId);
    if (timesheets.setPrefix(data::PRTIMHD::KeyBatchID, 1) != 0)
        return true;
    while (timesheets.tryNext() == 0) {
        if (row.CheckOption == PaycheckVoidKind) {
            values_.VoidsFound = 1;
            paycheck.EmployeeID = row.EmployeeID;
            paycheck.CHECKNO = row.HandCheckNo;
            if (const int code = paychecks.tryFetch(data::PRTRANS::KeyEmployeeCheck)) {
                tell("PRTrans Read Error" + std::to_string(code) + ", missing voidable transaction Emp#" +
                     std::to_string(row.EmployeeID) + " Ck#" + std::string(row.HandCheckNo.clip()) + " - GET.SYSTEM.04");
                requestClose();
                return false;
            }
            noteVoid(paycheck.FPPaid, paycheck.CHECKDATE, " in GET.SYSTEM.05");
        } else if (row.CheckOption == PayrollTransVoidKind) {
            values_.VoidsFound = 1;
            paycheck.TransID = row.VoidTransID;
            if (const int code = paychecks.tryFetch(data::PRTRANS::KeyTransID)) {
                tell("PRTrans Read Error" + std::to_string(code) + ", missing voidable transaction PRTR:TransID=" +
                     std::to_string(row.VoidTransID) + " - GET.SYSTEM.09");
                break;
            }
            noteVoid(paycheck.FPPosted, paycheck.PERIODENDDATE, " in GET.SYSTEM.05");
        } else {
            values_.ItemsFound = 1;
        }
        if (values_.VoidsFound == 1 && values_.ItemsFound == 1)
            break;
    }
    return true;
}

// ---- The voiding postings -------------------------------------------------------------------------

// The scans of the voiding postings stop as soon as the voids cannot post to one open period.
namespace {
bool voidScanGoesOn(const PostingControlValues& values)
{
    return values.VoidsOnePeriod == 1 && values.VoidPeriodOpen == 1;
}
} // namespace

void PostingControlChecks::scanAPCheckVoids()
{
    // The checks whose void is not posted yet, until the first posted one; only the first sets
    // the date.
    data::Table<data::APVOID>& voids = session_.access<data::APVOID>();
    voids.clear();
    if (voids.setFirst(data::APVOID::KeyPosted) != 0)
        return;
    while (voidScanGoesOn(values_) && voids.tryNext() == 0 && voids.rec().Posted == 0)
        noteVoid(voids.rec().FiscalPeriod, voids.rec().CheckDate, " in GET.SYSTEM.06", false);
}

void PostingControlChecks::scanARInvoiceVoids()
{
    Queue<data::TagEntry>& tags = session_.globals().TAGQUE;
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    data::Table<data::GLTRANS>& journal = session_.access<data::GLTRANS>();
    for (std::size_t position = tags.records(); position >= 1 && voidScanGoesOn(values_); --position) {
        if (tags.get(position) != 0)
            continue;
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(tags.buffer.id);
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            continue;
        // The invoice's first general-ledger line tells its original period and date.
        journal.clear();
        journal.rec().ARInvoiceID = tags.buffer.id;
        if (journal.setPrefix(data::GLTRANS::KeyARInvoiceID, 1) != 0 || journal.tryNext() != 0)
            continue;
        noteVoid(journal.rec().FiscalPeriod.toInt(), journal.rec().TransDate, " in GET.SYSTEM.07");
    }
}

void PostingControlChecks::scanAPInvoiceVoids()
{
    Queue<data::TagEntry>& tags = session_.globals().TAGQUE;
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    for (std::size_t position = tags.records(); position >= 1 && voidScanGoesOn(values_); --position) {
        if (tags.get(position) != 0)
            continue;
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(tags.buffer.id);
        if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
            continue;
        noteVoid(invoices.rec().FPPosted, invoices.rec().INVOICEDATE, " in GET.SYSTEM.08");
    }
}

void PostingControlChecks::scanARReceiptVoids()
{
    // Each tag is the number of a posted receipt to void; its posting period and date are the
    // void's original ones. A tag that names no receipt is left to the void, which refuses it.
    Queue<data::TagEntry>& tags = session_.globals().TAGQUE;
    data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
    for (std::size_t position = tags.records(); position >= 1 && voidScanGoesOn(values_); --position) {
        if (tags.get(position) != 0)
            continue;
        receipts.clear();
        receipts.rec().ReceiptNumber = tags.buffer.id;
        if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
            continue;
        noteVoid(receipts.rec().FPPosted, receipts.rec().RECEIPTDATE, " in GET.SYSTEM.09");
    }
}

} // namespace corlane::cormisc
