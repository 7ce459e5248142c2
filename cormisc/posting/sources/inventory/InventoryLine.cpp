#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/inventory/INVdetail.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

int INVdetail(PostingRun& run, InventoryWork& work)
{
    return InventoryLine(run, work).post();
}

InventoryLine::InventoryLine(PostingRun& run, InventoryWork& work) : run_(run), work_(work) {}

int InventoryLine::post()
{
    const data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    work_.clearLine();
    run_.module.POSTINGMESSAGE3 = "Item ID: " + detail.ItemID.str() + "  Qty=" + plainNumberText(detail.ExtQuantity);
    run_.redisplay();
    const std::string lineType = detail.LineType.str();
    // Issues lower their item's quantity on hand in a held row and take from held layers and
    // stock rows; any other line reads and writes item rows, layers and stock rows itself, so the
    // held ones are written first.
    const bool issue = lineType != "Location" && lineType != "Add";
    if (!issue) {
        work_.heldLayers.writeAll(run_);
        work_.heldItems.writeAll(run_);
        work_.heldStock.writeAll(run_);
    }
    if (!readItem())
        return stop_;
    itemOnHandBefore_ = run_.session.rec<data::INMASTER>().OnHand;
    if (lineType == "Location") {
        postMove();
        return stop_;
    }
    prepareLedgerLine();
    if (lineType == "Add")
        postAdd();
    else
        postIssue();
    return stop_;
}

std::string InventoryLine::itemText() const { return run_.session.rec<data::INTKDET>().ItemID.str(); }

bool InventoryLine::assemblyTicket() const { return run_.session.rec<data::INTICKET>().TicketType == "A"; }

// A line whose item is missing is not posted at all. An item held by the run is read from there.
bool InventoryLine::readItem()
{
    data::Session& session = run_.session;
    const data::INTICKET::Record& ticket = session.rec<data::INTICKET>();
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    if (const data::INMASTER::Record* held = work_.heldItems.find(detail.ItemID.str())) {
        items.rec() = *held;
        return true;
    }
    items.clear();
    items.rec().ItemID = detail.ItemID;
    const int code = items.tryFetch(data::INMASTER::KeyItemID);
    if (code == 0)
        return true;
    std::string message = "INMaster Read Error" + std::to_string(code) + ", Ticket ID: " + std::to_string(ticket.TicketID);
    if (!ticket.TicketNumber.empty())
        message += " No.: " + ticket.TicketNumber.str();
    if (detail.ItemID.empty())
        message += " is missing INTicket Item.";
    else
        message += " has undefined INTicket Item: " + detail.ItemID.padded();
    logError(run_, message);
    return false;
}

// Over the previous line of the run: the run's date, period and journal code, the next line
// number, and no subsidiary of the line before.
void InventoryLine::prepareLedgerLine()
{
    data::Session& session = run_.session;
    data::Globals& globals = run_.globals();
    const data::INTICKET::Record& ticket = session.rec<data::INTICKET>();
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    line.TransDate = run_.module.EFFECTIVEDATE;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.JournalID = "INV";
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    line.FiscalPeriod = Decimal(run_.PostingPeriod);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.UserID = globals.USERID;
    line.Posted = 1;
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.EmployeeID = 0;
    line.VendorID = 0;
    line.CODID = 0;
    line.SubsidiaryCode = "";
    line.CostCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.CodeTypeGroup = "";
    line.JobID = "";
    line.ChangeOrder = "";
    line.EquipmentID = "";
    line.CostCategory = "";
    line.CheckNo = "";
    line.ItemID = "";
    line.Reference = "";

    const std::string lineType = detail.LineType.str();
    std::string description = lineType == "Add" ? "Add " : lineType == "Remove" ? "Rmv " : "Itm ";
    description += detail.ItemID.str();
    if (!ticket.TicketNumber.empty())
        description += ", Tkt " + ticket.TicketNumber.str();
    else
        description += ", Ref " + std::to_string(detail.TicketID);
    if (!ticket.Description.empty())
        description += ", " + ticket.Description.str();
    line.Description = description.substr(0, 60);
}

} // namespace corlane::cormisc
