/*
 * Walks the waiting invoices of a payables run one per step and carries the run's shared figures
 * in work_ from the first reset to the closing lines. countLines gathers the invoice ids,
 * postNextLine hands each invoice to APdetail, and the step that finds none left writes what was
 * held back. The resets replace work_ as a whole, so they must come before the setup, the id
 * counters and the journal start, which all store their results there.
 */
#include "cormisc/posting/sources/payables/PayablesCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/payables/APdetail.h"
#include "cormisc/posting/sources/payables/APpost.h"

#include <array>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t InvoiceWaiting = 0;

} // namespace

PayablesCourse::PayablesCourse(PostingRun& run, RunControl& control, SourceValues values)
    : SourceCourse(run, control, std::move(values))
{
}

// The invoices are gathered before the first is posted, so that an invoice whose mark cannot be
// written is posted once and not met again. Their vendors are held from here to the walk's end
// (postNextLine), where each is written once.
std::int32_t PayablesCourse::countLines()
{
    // Set here and not in the reset, because resetPayablesRun puts back a fresh PayablesWork in
    // which this is false.
    work_.holdVendors = true;
    invoicesToPost_.clear();
    nextInvoice_ = 0;
    // A new reader for each count, so that the reads of this walk do not go on from the place an
    // earlier one reached.
    invoiceReads_ = FollowingRowRead<data::APINV, std::uint32_t>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID);
    data::Table<data::APINV>& invoices = postingRun().session.access<data::APINV>();
    invoices.clear();
    invoices.rec().Posted = InvoiceWaiting;
    // Their ids alone are read; the invoice the walk leaves in the buffer is read again whole,
    // as a walk of whole rows would leave it.
    static constexpr std::array<int, 1> Ids = {data::APINV::F::InvoiceID};
    if (invoices.setPrefix(data::APINV::KeyPosted, 1) == 0) {
        (void)invoices.narrowWalk(Ids); // else the walk reads whole rows
        (void)invoices.readWholePages();
        while (invoices.tryNext() == 0)
            invoicesToPost_.push_back(static_cast<std::int32_t>(invoices.rec().InvoiceID));
    }
    if (!invoicesToPost_.empty()) {
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoicesToPost_.back());
        (void)invoices.tryFetch(data::APINV::KeyInvoiceID);
    }
    return static_cast<std::int32_t>(invoicesToPost_.size());
}

// After the last invoice, each vendor the invoices raised or paid is written once.
bool PayablesCourse::postNextLine()
{
    // The index moves on before the invoice is posted, so a failure never brings the same id back.
    // An unreadable invoice uses up no step: with ids 7, 8, 9 and 8 unreadable, the first step
    // posts 7, the second passes over 8 and posts 9, the third ends the walk.
    while (nextInvoice_ < invoicesToPost_.size()) {
        if (postInvoice(invoicesToPost_[nextInvoice_++]))
            return true;
    }
    // Reached with an empty list too, so a run without invoices also passes through these three
    // calls.
    APdetailWriteHeld(postingRun(), work_);
    APdetailWriteVendors(postingRun(), work_);
    APpostNothingPosted(postingRun(), work_);
    return false;
}

// Answers whether the step was used: false only when the invoice could not be read, which lets
// postNextLine go straight on to the next one. A stop answers true.
bool PayablesCourse::postInvoice(std::int32_t invoiceId)
{
    PostingRun& run = postingRun();
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    if (const int code = invoiceReads_.read(invoices, static_cast<std::uint32_t>(invoiceId))) {
        logError(run, "APInv Read Error" + std::to_string(code) + " - API:InvoiceID=" + std::to_string(invoiceId));
        return false;
    }
    // A run state already at WentThrough or beyond is kept; only a lower one becomes Stopped.
    if (APdetail(run, control(), work_) != 0 && run.runState < RunState::WentThrough)
        run.runState = RunState::Stopped;
    // The other write of the held stamps and marks comes only after the last invoice, so a run
    // that stops midway writes them here. The message, the percentage and the line count stay as
    // they were.
    if (stopped()) {
        APdetailWriteHeld(run, work_);
        return true;
    }
    const data::APINV::Record& invoice = invoices.rec();
    run.module.POSTINGMESSAGE3 = "Vendor ID: " + std::to_string(invoice.VendorID) +
                                 "  Invoice No: " + std::string(invoice.InvoiceNo.clip());
    // lineCount starts at 1 and is raised only afterwards, so the invoice just posted is counted
    // in: with a progressStep of 25 the first three invoices show 25, 50 and 75.
    run.module.PERCENTCOMPLETE = Decimal::fromDouble(work_.lineCount * progressStep, 2);
    run.redisplay();
    ++work_.lineCount;
    return true;
}

// Works in two passes: the ids are gathered in one go, then each row is read again and cleared in
// a step of its own. No row is therefore updated while the walk over KeyZeroOut is still under
// way. One nonzero figure is enough: a line with cost 0 and 3 units is gathered.
void PayablesCourse::clearJobCostFigures(const char* failureTag)
{
    PostingRun& run = postingRun();
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    // Only a line with figures of the last posting has anything to clear.
    std::vector<std::int32_t> lines;
    costs.clear();
    if (costs.setFirst(data::JCCOST::KeyZeroOut) == 0)
        while (costs.tryNext() == 0)
            if (!Decimal(costs.rec().CostThisPosting).isZero() || !Decimal(costs.rec().UnitsThisPosting).isZero())
                lines.push_back(costs.rec().PrimaryRecordID);
    // The step keeps its place in these locals and captures them by reference, so it may run only
    // while this method has not returned.
    std::size_t next = 0;
    stepRows([&] {
        if (next >= lines.size())
            return false;
        // The buffer still holds another row at this point; the fetch by id brings in the whole
        // row, so that the update changes nothing but the two figures.
        costs.clear();
        costs.rec().PrimaryRecordID = lines[next++];
        int code = costs.tryFetch(data::JCCOST::KeyPrimaryRecordID);
        if (code == 0) {
            costs.rec().CostThisPosting = Decimal(0);
            costs.rec().UnitsThisPosting = Decimal(0);
            code = costs.tryUpdate();
        }
        // The code is that of the fetch or of the update, whichever failed; both are logged with
        // this text and the pass goes on.
        if (code != 0)
            logError(run, "JCCost Write Error" + std::to_string(code) + ", " + failureTag, failureTag);
        // `next` has already moved on, so this counts down the lines still to do: of 5 lines, the
        // first step shows 4 and the last 0.
        run.module.POSTINGMESSAGE2 = "Zero A/P Records: " + std::to_string(lines.size() - next);
        return true;
    });
}

void PayablesCourse::resetPayablesRun()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    run.runState = RunState::Running;
    run.OutOfBalance = Decimal(0);
    // A label that is already there is kept; otherwise one is made from the period number.
    if (periodLabelMissing(globals.SELECTEDFPLABEL.str()))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    // Drops every total, id map, counter and held row of an earlier run, and the control accounts
    // with them, so loadPayablesSetup has to follow.
    work_ = PayablesWork();
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
}

void PayablesCourse::resetVoidRun()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    // Done before the reset below, which then replaces this label if it turns out to be missing.
    if (globals.MULTIPLEPOSTINGS == 0)
        globals.SELECTEDFPLABEL = run.session.rec<data::GLFISCAL>().Label;
    resetPayablesRun();
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
}

void PayablesCourse::loadPayablesSetup()
{
    PostingRun& run = postingRun();
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    PrepareBurden(run, true);
    // The accounts lie under the same APControl indexes as apControlTotals, so one index gives
    // both a payable's account and its total.
    work_.apControlAccounts[APControl::Subcontracts] = setup.SubcontractsPayable;
    work_.apControlAccounts[APControl::Retention] = setup.RetentionPayable;
    work_.apControlAccounts[APControl::Accounts] = setup.AccountsPayable;
}

// Takes the last row of each id key, leaving it in the table's buffer. An empty table is no error
// and leaves the counter at 0 after a reset. With 1200 as the highest invoice id, nextAPInvoiceId
// becomes 1200, the last id in use, and 1201 is the first free one.
void PayablesCourse::findHighestInvoiceAndLineIds(const char* invoiceTag, const char* lineTag)
{
    PostingRun& run = postingRun();
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    int code = invoices.last(data::APINV::KeyInvoiceID);
    if (code == 0)
        work_.nextAPInvoiceId = static_cast<std::int32_t>(invoices.rec().InvoiceID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "APInv Read Error" + std::to_string(code) + " - can't find API:InvoiceID, " + invoiceTag,
                 invoiceTag);
    data::Table<data::APDETAIL>& lines = run.session.access<data::APDETAIL>();
    code = lines.last(data::APDETAIL::KeyDetailID);
    if (code == 0)
        work_.lastAPDetailId = static_cast<std::int32_t>(lines.rec().DetailID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "APDetail Read Error" + std::to_string(code) + " - can't find APD:DetailID, " + lineTag,
                 lineTag);
}

void PayablesCourse::startOneJournal(std::int32_t batchNo)
{
    PostingRun& run = postingRun();
    highestJournalNumber = nextJournalNumber;
    // Changes the SYSTEMS buffer only; no row is written in this method.
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    // Counts from 1 because postInvoice shows the number before raising it.
    work_.lineCount = 1;
    work_.invoicesPosted = 0;
    work_.approvedTotal = Decimal(0);
    work_.checkRegisterFlag = 0;
    run.module.POSTINGMESSAGE1 = "A/P POST - Batch No: " + std::to_string(batchNo);
}

void PayablesCourse::writeClosingLines() { APpostControlLines(postingRun(), work_); }

void PayablesCourse::storeJournalNumber() { APpostJournalNumber(postingRun()); }

void PayablesCourse::printReports() { APpostReports(postingRun(), control(), work_, highestJournalNumber); }

} // namespace corlane::cormisc
