/*
 * Supplies the steps an invoice posting runs around and inside its loop over the ARDETAIL lines.
 * forEachInvoiceLine keeps the current line in the ARDETAIL buffer while the callback runs, and
 * relieveLineStock takes its item from that same buffer. Failed account and item lookups are
 * logged and answered with a fallback or false, so the loop can go on.
 */
#include "cormisc/posting/sources/receivables/ARInvoiceLineSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/receivables/ARInvInventory.h"

namespace corlane::cormisc {

void showInvoiceProgress(PostingRun& run, std::string_view title)
{
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    run.module.POSTINGMESSAGE1 =
        std::string(title) + invoice.InvoiceNo.str() + " ID#" + std::to_string(invoice.InvoiceID);
    run.module.POSTINGMESSAGE2 =
        "Cus#" + std::to_string(invoice.CustomerID) + "  " + invoice.Description.str();
    run.redisplay();
}

bool forEachInvoiceLine(PostingRun& run, RunControl* control, const std::function<void()>& postLine)
{
    data::Table<data::ARDETAIL>& lines = run.session.access<data::ARDETAIL>();
    // Copied out of the buffer, so the end test of the walk does not depend on what `postLine`
    // does to the ARINV buffer.
    const std::uint32_t invoiceId = run.session.rec<data::ARINV>().InvoiceID;
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    // Only this invoice's lines are read: the walk ends after its last one.
    if (lines.tryOpen() != 0 || lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1) != 0)
        return true;
    while (lines.tryNext() == 0 && lines.rec().InvoiceID == invoiceId) {
        const std::uint32_t readId = lines.rec().DetailID;
        postLine();
        // Asked after `postLine`, so a line's steps are finished before a stop takes effect.
        // Without a `control` the question is never put. This is the one exit that answers false;
        // a table that cannot be opened or positioned answers true.
        if (control != nullptr && control->stopRequested() &&
            askCancelPosting(run, *control, "(8) Exit Posting Process"))
            return false;
        // A line's steps only update the line itself (the walk goes on past an update of its own
        // row); one whose steps left another line in the buffer is read on after afresh.
        const std::uint32_t lineId = lines.rec().DetailID;
        if (lines.rec().InvoiceID == invoiceId && lineId == readId)
            continue;
        lines.clear();
        lines.rec().InvoiceID = invoiceId;
        lines.rec().DetailID = lineId;
        if (lines.set(data::ARDETAIL::KeyInvoiceID) != 0 || lines.tryNext() != 0)
            return true;
    }
    return true;
}

std::string lineAccountOrMissing(PostingRun& run, const std::string& account, std::string_view tag)
{
    const int code = FindAccount(run, String<12>(account));
    if (code == 0)
        return account;
    const std::string missing = run.session.rec<data::SYSTEMS>().MissingAccounts.str();
    logError(run,
             "GLMaster Read Error" + std::to_string(code) + ", " + std::string(tag) +
                 " Missing ARDetail Account: " + account + " Used: " + missing,
             tag);
    // The fallback comes straight from the setup, without a lookup of its own.
    return missing;
}

bool relieveLineStock(PostingRun& run, ReceivablesWork& work, int& stop, std::string_view missingTag,
                      std::string_view exemptTag)
{
    data::Session& session = run.session;
    const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    const std::string invoiceText = " InvoiceID=" + std::to_string(invoice.InvoiceID);
    items.clear();
    items.rec().ItemID = line.ItemID;
    int code = items.tryOpen();
    // An item supplied by takeHeldReliefItem makes the fetch unnecessary and leaves `code` at 0.
    // After a failed open neither is tried, and the open's code is the one logged.
    if (code == 0 && !takeHeldReliefItem(run, work))
        code = items.tryFetch(data::INMASTER::KeyItemID);
    if (code != 0) {
        logError(run,
                 "INMaster Read Error" + std::to_string(code) + ", " + std::string(missingTag) +
                     " - ItemID=" + line.ItemID.str() + invoiceText,
                 missingTag);
        return false;
    }
    if (items.rec().Exempt != 0) {
        logWarning(run, "Warning: INM:Exempt=TRUE yet ARD:RelieveInventory=TRUE, therefore, Inventory on ItemID=" +
                            line.ItemID.str() + " will NOT be relieved. Ref: " + std::string(exemptTag) + " -" +
                            invoiceText);
        return false;
    }
    // Or-ing keeps a stop asked for by an earlier line: 1 stays 1 when this relief answers 0. The
    // two early exits above leave `stop` untouched.
    stop |= ARInvInventory(run, work);
    return true;
}

} // namespace corlane::cormisc
