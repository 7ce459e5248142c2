/*
 * Copies a posted AP invoice into the batch tables and can take that copy out again.
 * duplicateInvoiceIntoBatch first reads the lines and the vendor, then inserts one APINVB row and
 * an APDETB row for each line read, all tied together by the new row's id. Columns are carried
 * over by name, those that must not follow are then cleared, and the new keys are put back last.
 * The id handed to the caller is what removeDuplicatedInvoice needs to find the copy. Error codes
 * are returned at once, before the commit is reached.
 */
#include "cormisc/overview/payables/InvoiceDuplicate.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace {

// The posted invoice's fields a copy leaves clear: posting, payment, discount taken, hold,
// dispute, void, retention billing, attachments and the discount expiry.
void clearUncopiedInvoiceFields(data::APINVB::Record& copy)
{
    // This has to run after copyByName, which would otherwise fill these columns again. A column
    // that both tables share and that is not cleared here or set by the caller goes into the copy
    // with the posted invoice's value.
    copy.FPPosted = 0;
    copy.PostedJournalNo = 0;
    copy.PayStatusFlag = "";
    copy.DiscountTaken = Decimal();
    copy.DISCOUNTEXPIRES = 0;
    copy.RetentionBillingsApplied = Decimal();
    copy.RetentionToBePosted = Decimal();
    copy.DISCOUNTTOBEPOSTED = Decimal();
    copy.Payments = Decimal();
    copy.PENDINGPAYMENTS = Decimal();
    copy.Posted = 0;
    copy.FPPostedLabel = "";
    copy.Prepaid = 0;
    copy.PaidDate = 0;
    copy.CheckNo = "";
    copy.CheckingAccount = "";
    copy.PartialPayment = Decimal();
    copy.NotApproved = Decimal();
    copy.PendingCoPayee = 0;
    copy.PendingCoPayeeName = "";
    copy.PendingHandCheck = 0;
    copy.PendingHandCheckDate = 0;
    copy.PendingCheckingAccount = "";
    copy.HoldPayment = 0;
    copy.HoldReason = "";
    copy.DisuptedReason = "";
    copy.Voided = 0;
    copy.VoidReason = "";
    copy.Attachments = 0;
    copy.RetentionPayments = Decimal();
    copy.UPBInvoiceID = 0;
    copy.ApprovalUserID1 = "";
    copy.ApprovalUserID2 = "";
}

// The same step for a line, again after the copy by name. Description, quantities, costs and the
// like are not cleared and so stay as they were on the posted line where the tables share them.
void clearUncopiedLineFields(data::APDETB::Record& copy)
{
    copy.ApplyShipping = 0;
    copy.FreightAmount = Decimal();
    // loadRetentionInvoices finds the lines that reconcile an invoice's retention by this column,
    // so a kept value would tie the copy to that invoice too.
    copy.RecInvID = 0;
    copy.AmtRec = Decimal();
    copy.PayAmount = Decimal();
    copy.CoPayeeName = "";
    copy.Payments = Decimal();
    copy.PendingPayments = Decimal();
    copy.Burden = Decimal();
}

// Callers count on makeDate to carry over values out of range: they pass months up to 14 and day 0
// for the last day of the month before.
Date duplicateDayOfMonth(int month, int day, int year)
{
    return makeDate(month, day, year);
}

} // namespace

Date duplicateDueDate(Date invoiceDate, const data::APVENDOR::Record& vendor)
{
    const int days = vendor.DueDays;
    // Net terms return here, so the cutoff day has no effect on them. An invoice of 20 March with
    // 30 days is due on 19 April.
    if (clip(vendor.DueType.str()) == "N")
        return invoiceDate + days;
    const int month = monthOf(invoiceDate);
    const int year = yearOf(invoiceDate);
    Date due = 0;
    // Each month has a day 28, so up to there the day can be used as it is: 20 March with 10 days
    // gives 10 April.
    if (days <= 28) {
        due = duplicateDayOfMonth(month + 1, days, year);
    } else {
        due = duplicateDayOfMonth(month + 2, 0, year); // the last day of the next month
        // With 30 days, an April invoice is due on 30 May, as 30 is below May's 31. A January
        // invoice stays on the last day of February, and 31 or more gives the month's last day.
        if (days < 31 && days < dayOf(due))
            due = duplicateDayOfMonth(month + 1, days, year);
    }
    // A cutoff of 0 means none, and the cutoff day itself is still in time. With cutoff 15 and 10
    // days, an invoice of 15 March is due on 10 April and one of 16 March on 10 May.
    if (vendor.DueCutoffDay != 0 && dayOf(invoiceDate) > vendor.DueCutoffDay)
        due = duplicateDayOfMonth(monthOf(due) + 1, dayOf(due), yearOf(due));
    return due;
}

int duplicateInvoiceIntoBatch(data::Session& session, const data::APINV::Record& invoice, std::uint32_t batchNo,
                              std::uint32_t& batchInvoiceId)
{
    data::Table<data::APINVB>& batch = readyTable<data::APINVB>(session);
    data::Table<data::APDETB>& batchLines = readyTable<data::APDETB>(session);
    data::Table<data::APDETAIL>& lines = readyTable<data::APDETAIL>(session);
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    const Date today = session.context().today();

    // The lines are read before the transaction: the copy writes only batch tables.
    std::vector<data::APDETAIL::Record> invoiceLines;
    // Only type "T" has its lines copied; for other types the vector stays empty and the copy is a
    // header alone.
    if (clip(invoice.Type.str()) == "T") {
        lines.clear();
        lines.rec().InvoiceID = invoice.InvoiceID;
        int code = lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1);
        while (code == 0 && (code = lines.tryNext()) == 0)
            invoiceLines.push_back(lines.rec());
        // Running out of lines is the normal end, also for an invoice without any. Another code is
        // a real read error and ends the copy before anything is written.
        if (code != data::ErrorCode::RecordNotAvailable)
            return code;
    }
    vendors.clear();
    vendors.rec().VendorID = invoice.VendorID;
    // A vendor that can't be read does not stop the copy; the due date is then left at 0.
    const bool vendorFound = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
    const data::APVENDOR::Record vendor = vendors.rec();

    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::APINVB::def(), &data::APDETB::def()}); code != 0)
        return code;
    batch.clear();
    if (const int code = batch.primeAutoInc(); code != 0)
        return code;
    data::APINVB::Record& copy = batch.rec();
    // Kept aside because the copy by name writes into the same record and may replace the primed
    // key.
    const std::uint32_t id = copy.RecordID;
    data::copyByName(data::APINV::def(), &invoice, data::APINVB::def(), &copy);
    clearUncopiedInvoiceFields(copy);
    copy.RecordID = id;
    copy.BatchNo = std::to_string(batchNo);
    copy.VendorID = invoice.VendorID;
    copy.EnterDate = today;
    copy.INVOICEDATE = today;
    // The terms are counted from today, the copy's new invoice date, and not from the posted
    // invoice's date.
    copy.DueDate = vendorFound ? duplicateDueDate(today, vendor) : 0;
    if (const int code = batch.insert(); code != 0)
        return code;
    for (const data::APDETAIL::Record& line : invoiceLines) {
        batchLines.clear();
        if (const int code = batchLines.primeAutoInc(); code != 0)
            return code;
        data::APDETB::Record& lineCopy = batchLines.rec();
        const std::uint32_t lineId = lineCopy.DetailID;
        data::copyByName(data::APDETAIL::def(), &line, data::APDETB::def(), &lineCopy);
        clearUncopiedLineFields(lineCopy);
        lineCopy.DetailID = lineId;
        // The copy by name has brought in the posted invoice's id. Without this line the row would
        // not belong to the copy, and removeDuplicatedInvoice would not find it.
        lineCopy.InvoiceID = id;
        if (const int code = batchLines.insert(); code != 0)
            return code;
    }
    if (const int code = transaction.commit(); code != 0)
        return code;
    // Set only after the commit, so the caller's variable is untouched on failure.
    batchInvoiceId = id;
    return 0;
}

int removeDuplicatedInvoice(data::Session& session, std::uint32_t batchInvoiceId)
{
    data::Table<data::APINVB>& batch = readyTable<data::APINVB>(session);
    data::Table<data::APDETB>& batchLines = readyTable<data::APDETB>(session);
    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::APINVB::def(), &data::APDETB::def()}); code != 0)
        return code;
    // The ids are collected first because fetching and removing a line use the same table buffer
    // as this read.
    std::vector<std::uint32_t> lineIds;
    batchLines.clear();
    batchLines.rec().InvoiceID = batchInvoiceId;
    int code = batchLines.setPrefix(data::APDETB::KeyInvoiceID, 1);
    while (code == 0 && (code = batchLines.tryNext()) == 0)
        lineIds.push_back(batchLines.rec().DetailID);
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    for (const std::uint32_t lineId : lineIds) {
        batchLines.clear();
        batchLines.rec().DetailID = lineId;
        // A line that can no longer be fetched ends the removal before the commit.
        if (const int read = batchLines.fetch(data::APDETB::KeyDetailID); read != 0)
            return read;
        if (const int removed = batchLines.remove(); removed != 0)
            return removed;
    }
    batch.clear();
    batch.rec().RecordID = batchInvoiceId;
    // A header that can't be fetched is passed over, and the removal of the lines is still
    // committed.
    if (batch.tryFetch(data::APINVB::KeyRecordID) == 0)
        if (const int removed = batch.remove(); removed != 0)
            return removed;
    return transaction.commit();
}

// Callers have to expect a blank name, which means that there is no form to open for the type.
std::string duplicateInvoiceForm(const std::string& type)
{
    const std::string letter = clip(type);
    if (letter == "T")
        return "UPDATEAPINV";
    if (letter == "S")
        return "UPDATEAPSUBINVOICE";
    if (letter == "R")
        return "UPDATEAPRETINVOICE";
    return "";
}

} // namespace corlane::cormisc
