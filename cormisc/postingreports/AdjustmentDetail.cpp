/*
 * Goes through the posted tickets and their lines, turning each line into an AdjustmentLineView
 * whose signs and places depend on its line type, then adds it to the totals and prints it. The
 * view is worked out apart from printing, so the printed figures and the totals come from the same
 * signed values. The item's texts travel another way: through the session's INMASTER record, which
 * lookUpInventoryItem() has to fill before printAdjustmentLine() reads it.
 */
#include "cormisc/postingreports/AdjustmentDetail.h"

#include "cormisc/postingreports/InventoryItemLookup.h"
#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/InventoryTicketPass.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// What an adjustment line shows besides its item: signed quantity and amount, where the stock
// went and where it came from.
struct AdjustmentLineView {
    Decimal quantity;
    Decimal amount;
    std::string destination;
    std::string source;
};

std::string addedFrom(const data::INTKDET::Record& line)
{
    const std::string kind = clip(line.SourceType.str());
    if (kind == "Job")
        return "Job " + line.JobID.str() + " " + line.CostCode.str() + " " + line.ChangeOrder.str();
    if (kind == "Equipment")
        return "Equipment " + line.EquipmentID.str() + " " + line.CostCategory.padded();
    // Every other source type, a blank one included, is shown as an account.
    return "Account " + line.Account.padded();
}

// A "Remove" line takes stock from its location to its account, an "Add" line brings it from
// its job, unit or account into its location. A line of any other kind shows its quantity and
// amount as stored, with neither source nor destination.
AdjustmentLineView adjustmentLineView(const data::INTKDET::Record& line)
{
    const std::string kind = clip(line.LineType.str());
    AdjustmentLineView view{line.Quantity, line.NetSalesPrice, {}, {}};
    if (kind == "Remove") {
        // Stock taken out counts negative: a stored quantity of 5 and amount of 40.00 show as -5
        // and -40.00.
        view.quantity = -view.quantity;
        view.amount = -view.amount;
        view.destination = "Account " + line.Account.padded();
        view.source = "Location " + line.FromLocationID.str() + " " + line.FromBinID.padded();
    } else if (kind == "Add") {
        view.destination = "Location " + line.ToLocationID.str() + " " + line.ToBinID.padded();
        view.source = addedFrom(line);
    }
    // Both places are cut to 20 characters, prefix included: "Equipment " takes 10 of them and
    // leaves 10 for the unit and its category.
    view.destination = String<20>(view.destination).str();
    view.source = String<20>(view.source).str();
    return view;
}

std::vector<data::INTKDET::Record> adjustmentLinesOf(data::Session& session, std::int32_t ticketId)
{
    std::vector<data::INTKDET::Record> lines;
    data::Table<data::INTKDET>& table = session.access<data::INTKDET>();
    if (table.tryOpen() != 0)
        return lines;
    table.clear();
    table.rec().TicketID = ticketId;
    // Positions by the ticket key; the loop then stops at the first line of another ticket or when
    // no further line can be read. A table that cannot be opened or positioned gives an empty
    // list, so such a ticket prints no lines.
    if (table.set(data::INTKDET::KeyTicketID) != 0)
        return lines;
    while (table.tryNext() == 0 && table.rec().TicketID == ticketId)
        lines.push_back(table.rec());
    return lines;
}

void printAdjustmentLine(report::Report& page, data::Session& session, const data::INTKDET::Record& line,
                         const AdjustmentLineView& view)
{
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    page.control("INTD:ItemID").setText(line.ItemID.str());
    page.control("INM:DESCRIPTION").setText(String<30>(item.DESCRIPTION.str()).str());
    page.control("SERIALNUMBER").setText(inventorySerialText(session, line.SerialID));
    page.control("RPTQUANTITY").setValue(view.quantity);
    page.control("INM:UNIT").setText(item.Unit.str());
    page.control("INTD:NETSALESPRICE").setValue(view.amount);
    page.control("ITEMDESTINATION").setText(view.destination);
    page.control("ITEMSOURCE").setText(view.source);
    page.print("TICKETDETNUM");
}

} // namespace

void printAdjustmentDetail(report::Report& page, data::Session& session)
{
    Decimal totalQuantity(0);
    Decimal totalAmount(0);
    for (const data::INTICKET::Record& ticket : postedTickets(session)) {
        // Marked before its lines are read, so a ticket without lines is marked too.
        markTicketReported(session, page, ticket);
        for (const data::INTKDET::Record& line : adjustmentLinesOf(session, ticket.TicketID)) {
            lookUpInventoryItem(session, line.ItemID.str());
            const AdjustmentLineView view = adjustmentLineView(line);
            // Sums the signed values, so a Remove of 5 and an Add of 8 total 3.
            totalQuantity = totalQuantity + view.quantity;
            totalAmount = totalAmount + view.amount;
            printAdjustmentLine(page, session, line, view);
        }
    }
    page.control("TOTALQUANTITY").setValue(totalQuantity);
    page.control("TOTALAMOUNT").setValue(totalAmount);
    page.print("TOTALS");
}

} // namespace corlane::cormisc
