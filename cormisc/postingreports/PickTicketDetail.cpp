/*
 * Prints posted pick tickets into a report page and closes with one total line per item. A single
 * printer object walks the tickets once: each heading is followed either by the ticket's own lines
 * or by its assemblies, and both routes pass through addUse and printLine. addUse gathers the
 * quantities while the tickets print, so the summary has to come last. Tables are read through row
 * buffers that belong to the session, so rows that must outlast the next read are copied into
 * vectors first.
 */
#include "cormisc/postingreports/PickTicketDetail.h"

#include "cormisc/postingreports/InventoryItemLookup.h"
#include "cormisc/postingreports/InventoryReportParts.h"
#include "cormisc/postingreports/InventoryTicketPass.h"

#include "cordata/Session.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "framework/report/ReportControl.h"
#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// One item of the quantity totals, in the order the items first appear.
struct PickTicketItemUse {
    String<25> itemId;
    FixedDecimal<15, 4> used;
};

// The destination of an ordinary ticket line by its kind.
std::string pickTicketDestination(const data::INTKDET::Record& line)
{
    // Clipped first, so that blanks filling the field do not spoil the comparisons. A kind that is
    // none of the three named ones falls through to the location and bin.
    const std::string kind = clip(line.LineType.str());
    std::string text;
    if (kind == "Job")
        text = line.JobID.str() + " " + line.CostCode.str() + " " + line.ChangeOrder.str();
    else if (kind == "Equipment")
        text = line.EquipmentID.str() + " " + line.CostCategory.padded();
    else if (kind == "GL Account")
        text = "Acct: " + line.Account.padded();
    else
        text = line.ToLocationID.str() + " " + line.ToBinID.padded();
    // Passing through String<20> holds the text to twenty characters, whichever branch built it.
    return String<20>(text).str();
}

// The source comes from the location and bin whatever the line's kind, at the same width as the
// destination.
std::string pickTicketSource(const data::INTKDET::Record& line)
{
    return String<20>(line.FromLocationID.str() + " " + line.FromBinID.padded()).str();
}

// The lines of an assembly, by INTD:KeyAssemblyID: its cost is summed before they print.
std::vector<data::INTKDET::Record> assemblyLinesOf(data::Session& session, std::int32_t assemblyId)
{
    std::vector<data::INTKDET::Record> lines;
    data::Table<data::INTKDET>& table = session.access<data::INTKDET>();
    if (table.tryOpen() != 0)
        return lines;
    // The key value goes into a cleared buffer, so nothing left by an earlier read takes part when
    // set() positions the table.
    table.clear();
    table.rec().AssemblyID = assemblyId;
    if (table.set(data::INTKDET::KeyAssemblyID) != 0)
        return lines;
    // Rows of one assembly lie together in this key, so the first other AssemblyID ends the walk.
    // Each row is copied because the next tryNext refills the buffer.
    while (table.tryNext() == 0 && table.rec().AssemblyID == assemblyId)
        lines.push_back(table.rec());
    return lines;
}

// Gathers a ticket's assemblies before the first one prints. A table that cannot be opened or
// positioned gives an empty list, just as a ticket without assemblies does.
std::vector<data::INASHD::Record> assembliesOf(data::Session& session, std::int32_t ticketId)
{
    std::vector<data::INASHD::Record> assemblies;
    data::Table<data::INASHD>& table = session.access<data::INASHD>();
    if (table.tryOpen() != 0)
        return assemblies;
    table.clear();
    table.rec().TicketID = ticketId;
    if (table.set(data::INASHD::KeyTicketID) != 0)
        return assemblies;
    while (table.tryNext() == 0 && table.rec().TicketID == ticketId)
        assemblies.push_back(table.rec());
    return assemblies;
}

// Carries the state of one run: the running totals and the controls of the line band. A second run
// needs a new object, or the totals of the first would be counted in.
class PickTicketDetailPrinter {
public:
    PickTicketDetailPrinter(report::Report& page, data::Session& session) : page_(page), session_(session), items_(session) {}

    void print()
    {
        for (const data::INTICKET::Record& ticket : postedTickets(session_)) {
            // The ticket is marked before its heading and lines are printed, not after the whole
            // list is done.
            markTicketReported(session_, page_, ticket);
            printTicket(ticket);
            if (clip(ticket.TicketType.str()) == "A")
                printAssemblies(ticket.TicketID);
            else
                printLines(ticket.TicketID);
        }
        // The totals are complete only after the last ticket. The divider prints even when no
        // ticket was listed; the summary then adds no lines.
        page_.print("TICKETDIVIDE");
        printItemSummary();
    }

private:
    void printTicket(const data::INTICKET::Record& ticket)
    {
        page_.control("INT:TICKETNUMBER").setText(ticket.TicketNumber.str());
        page_.control("INT:DESCRIPTION").setText(ticket.Description.str());
        page_.control("INT:Date").setValue(Decimal(ticket.Date));
        page_.control("INT:BATCHID").setValue(Decimal(ticket.BatchID));
        page_.control("INT:TicketID").setValue(Decimal(ticket.TicketID));
        page_.print("TICKETNUM");
    }

    // The ticket's lines as the walk over them reads each: printing one reads only the item and
    // serial tables.
    void printLines(std::int32_t ticketId)
    {
        data::Table<data::INTKDET>& lines = session_.access<data::INTKDET>();
        const data::INTKDET::Record& line = lines.rec();
        if (lines.tryOpen() != 0)
            return;
        lines.clear();
        lines.rec().TicketID = ticketId;
        if (lines.set(data::INTKDET::KeyTicketID) != 0)
            return;
        // The reference shows the table's live buffer, so each tryNext changes what it holds. Code
        // called in this loop must not move INTKDET, or the walk would lose its place.
        while (lines.tryNext() == 0 && line.TicketID == ticketId) {
            const InventoryItemShown& item = items_.of(line.ItemID.str());
            addUse(line.ItemID, line.ExtQuantity);
            printLine(line.ItemID.str(), item, line.ExtQuantity, line.NetSalesPrice,
                      inventorySerialText(session_, item.serialized, line.SerialID), pickTicketDestination(line),
                      pickTicketSource(line));
        }
    }

    // Each assembly: the assembled item at the cost of its component lines, then the components.
    void printAssemblies(std::int32_t ticketId)
    {
        for (const data::INASHD::Record& assembly : assembliesOf(session_, ticketId)) {
            const std::vector<data::INTKDET::Record> lines = assemblyLinesOf(session_, assembly.AssemblyID);
            // The cost is the sum of the component lines, leaving out those that carry the
            // assembled item itself. Components at 12.50 and 7.25 give the assembly 19.75; they
            // then print as -12.50 and -7.25, so the amounts of the assembly cancel out.
            Decimal cost(0);
            const data::INTKDET::Record* own = nullptr;
            for (const data::INTKDET::Record& line : lines) {
                if (line.ItemID == assembly.ItemID) {
                    // Only the first line of the assembled item is kept. The pointer stays good
                    // because the vector is const and does not change.
                    if (own == nullptr)
                        own = &line;
                } else {
                    cost = cost + line.NetSalesPrice;
                }
            }
            // Where the assembled item goes: its own line's location and bin, else the first line's.
            const data::INTKDET::Record* placed = own != nullptr ? own : (lines.empty() ? nullptr : &lines.front());
            // An assembly without any lines still prints, with an empty destination and a cost of
            // zero.
            const std::string destination =
                placed == nullptr ? std::string() : String<20>(placed->ToLocationID.str() + " " + placed->ToBinID.padded()).str();
            const InventoryItemShown& assembled = items_.of(assembly.ItemID.str());
            addUse(assembly.ItemID, assembly.Quantity);
            printLine(assembly.ItemID.str(), assembled, assembly.Quantity, cost,
                      inventorySerialText(session_, assembled.serialized, assembly.SerialID), destination,
                      "Component Parts");
            for (const data::INTKDET::Record& line : lines) {
                // The assembled item has already been printed and counted from the assembly row;
                // taking its line too would double its total.
                if (line.ItemID == assembly.ItemID)
                    continue;
                const InventoryItemShown& component = items_.of(line.ItemID.str());
                // The total takes the quantity as stored while the printed line negates it: a
                // component quantity of 4 prints as -4 but adds 4 to the item's use.
                addUse(line.ItemID, line.ExtQuantity);
                printLine(line.ItemID.str(), component, -Decimal(line.ExtQuantity), -Decimal(line.NetSalesPrice),
                          inventorySerialText(session_, component.serialized, line.SerialID),
                          String<20>(assembly.ItemID.str()).str(), pickTicketSource(line));
            }
        }
    }

    // The controls of the line band, found by name once, when the first line prints.
    struct LineControls {
        report::ReportControl& itemId;
        report::ReportControl& description;
        report::ReportControl& serial;
        report::ReportControl& quantity;
        report::ReportControl& unit;
        report::ReportControl& amount;
        report::ReportControl& destination;
        report::ReportControl& source;
    };

    // Ticket lines, assemblies and components share this one band, so all eight controls are set
    // on each call; one left out would still show the line before.
    void printLine(const std::string& itemId, const InventoryItemShown& item, const Decimal& quantity,
                   const Decimal& amount, const std::string& serial, const std::string& destination,
                   const std::string& source)
    {
        // A struct of references must be filled in one go, hence the optional. The references hold
        // only while the page keeps these controls.
        if (!lineControls_)
            lineControls_.emplace(LineControls{page_.control("INTD:ItemID"), page_.control("INM:DESCRIPTION"),
                                               page_.control("SERIALNUMBER"), page_.control("INTD:EXTQUANTITY"),
                                               page_.control("INM:UNIT"), page_.control("INTD:NETSALESPRICE"),
                                               page_.control("ITEMDESTINATION"), page_.control("ITEMSOURCE")});
        LineControls& controls = *lineControls_;
        controls.itemId.setText(itemId);
        controls.description.setText(String<30>(item.description).str());
        controls.serial.setText(serial);
        controls.quantity.setValue(quantity);
        controls.unit.setText(item.unit);
        controls.amount.setValue(amount);
        controls.destination.setText(destination);
        controls.source.setText(source);
        page_.print("TICKETDETNUM");
    }

    void addUse(const String<25>& itemId, const Decimal& quantity)
    {
        // The map stores a position in uses_, not a pointer, because push_back may move the
        // elements. The size before the push is the new item's position: the first item gets 0,
        // the second 1, and a repeat of the first finds 0 again with nothing added.
        const auto [found, added] = usesByItem_.try_emplace(itemId.padded(), uses_.size());
        if (added)
            uses_.push_back({itemId, FixedDecimal<15, 4>()});
        PickTicketItemUse& use = uses_[found->second];
        // Quantities of 5 and then 3 for the same item leave 8 here.
        use.used = Decimal(use.used) + quantity;
    }

    // The item's row by its id; without one, the first row after it (or the error of reading
    // it), which the summary reports.
    int readSummaryItem(const String<25>& itemId)
    {
        data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = itemId;
        int code = items.tryOpen();
        if (code == 0 && items.tryFetch(data::INMASTER::KeyItemID) == 0)
            return 0;
        // The id is put back after the failed fetch, so that the positioning starts from the
        // wanted item.
        items.clear();
        items.rec().ItemID = itemId;
        if (code == 0)
            code = items.set(data::INMASTER::KeyItemID);
        // A code of 0 does not prove a match: with B10 gone and B11 next, the result is 0 and the
        // buffer holds B11. The caller must therefore compare the ids.
        if (code == 0)
            code = items.tryNext();
        return code;
    }

    // One line per item; an item that cannot be read back exactly prints the error band.
    void printItemSummary()
    {
        // This refers to the same buffer that readSummaryItem fills, so it shows the new row after
        // each call.
        const data::INMASTER::Record& item = session_.rec<data::INMASTER>();
        for (const PickTicketItemUse& use : uses_) {
            // A failed read prints Error07 and a row with another id prints Error06. Either way
            // the loop goes on to the next item.
            if (const int code = readSummaryItem(use.itemId); code != 0) {
                printInventoryDetailError(page_, clip(session_.errorText()) + " - INMaster Error07");
            } else if (item.ItemID != use.itemId) {
                printInventoryDetailError(page_, "INM:ItemID=" + item.ItemID.str() + " QueItemID=" + use.itemId.str() +
                                                     " - INMaster Error06");
            } else {
                page_.control("INM:ItemID").setText(item.ItemID.str());
                page_.control("QUEUSED").setValue(use.used);
                page_.control("QUEUSEDUNIT").setText(String<5>(item.Unit.str()).str());
                page_.control("INM:ONHAND").setValue(item.OnHand);
                page_.control("ONHANDUNIT").setText(String<5>(item.Unit.str()).str());
                page_.control("SUMMARYDESCRIPTION").setText(String<30>(item.DESCRIPTION.str()).str());
                page_.print("TICKETSUMMARY");
            }
        }
    }

    report::Report& page_;
    data::Session& session_;
    std::vector<PickTicketItemUse> uses_;
    // Finds an item's place in uses_ by its padded id, while uses_ itself keeps the printing
    // order.
    std::map<std::string, std::size_t> usesByItem_;
    InventoryItemsShown items_;
    std::optional<LineControls> lineControls_;
};

} // namespace

void printPickTicketDetail(report::Report& page, data::Session& session)
{
    PickTicketDetailPrinter printer(page, session);
    printer.print();
}

} // namespace corlane::cormisc
