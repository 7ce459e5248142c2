// What a pick ticket needs before its lines post: a repeating batch's copy of it, its mark as
// taken, and its assembly or distribution headers handed to its lines.

#include "cormisc/posting/sources/inventory/InventoryPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t TicketTakenByRun = 2;

// The item of an assembly header into the INMASTER buffer; a failure is logged, and the buffer
// is then cleared so that no other item's account is taken.
bool readAssemblyItem(PostingRun& run, const std::string& itemId)
{
    data::Table<data::INMASTER>& items = run.session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = itemId;
    if (const int code = items.tryFetch(data::INMASTER::KeyItemID)) {
        logError(run, "INMaster Read Error" + std::to_string(code) + " - INM:ItemID=" + itemId + ", INVposting47",
                 "INVposting47");
        items.clear();
        return false;
    }
    return true;
}

} // namespace

// A repeating batch keeps an unposted copy of every ticket it posts, with copies of its lines,
// under ids above every id given; the run's limit keeps them out of this run.
void InventoryPostingCourse::copyRepeatingTicket(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    if (!fetchTicket(ticketId))
        return;
    const std::vector<std::int32_t> lines = linesOfTicket(ticketId);
    data::Table<data::INTICKET>& tickets = run.session.access<data::INTICKET>();
    const std::int32_t copyId = ++lastTicketId_;
    tickets.rec().TicketID = copyId;
    if (const int code = tickets.tryInsert()) {
        logError(run, "Error" + std::to_string(code) + " - Add Repeating Batch INTicket, INVposting08 ID#" +
                          std::to_string(copyId),
                 "INVposting08");
        return;
    }
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    for (const std::int32_t detailId : lines) {
        if (!fetchLine(detailId))
            continue;
        details.rec().DetailID = ++lastDetailId_;
        details.rec().TicketID = copyId;
        if (const int code = details.tryInsert())
            logError(run, "Error" + std::to_string(code) + " - Add Repeating Batch Item to INTkDet, INVposting09 ID#" +
                              std::to_string(ticketId),
                     "INVposting09");
    }
}

// The ticket taken by the run, shown, and its lines made ready; its lines post in the steps
// that follow.
void InventoryPostingCourse::startPickTicket(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    linesToPost_.clear();
    if (!fetchTicket(ticketId))
        return;
    data::Table<data::INTICKET>& tickets = run.session.access<data::INTICKET>();
    data::INTICKET::Record& ticket = tickets.rec();
    ticket.Posted = TicketTakenByRun;
    ticket.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
    ticket.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    if (const int code = tickets.tryUpdate())
        logError(run, "INTicket Write Error" + std::to_string(code) + ", INVposting10", "INVposting10");
    run.module.POSTINGMESSAGE1 = "Ticket ID: " + std::to_string(ticketId) + " No.: " + ticket.TicketNumber.str();
    run.module.POSTINGMESSAGE2 = ticket.Description.str();
    run.module.POSTINGMESSAGE3 = "";
    run.redisplay();
    std::vector<std::int32_t> lines;
    if (ticket.TicketType == "A") {
        prepareAssemblies(ticketId);
        lines = linesOfTicket(ticketId);
    } else {
        prepareDistributions(ticketId);
        lines = postEnteredQuantities(ticketId);
    }
    linesToPost_.assign(lines.begin(), lines.end());
    // INVdetail reads the ticket from its buffer.
    fetchTicket(ticketId);
}

std::vector<std::int32_t> InventoryPostingCourse::linesOfTicket(std::int32_t ticketId)
{
    data::Table<data::INTKDET>& details = postingRun().session.access<data::INTKDET>();
    std::vector<std::int32_t> ids;
    details.clear();
    details.rec().TicketID = ticketId;
    if (details.setPrefix(data::INTKDET::KeyTicketID, 1) == 0)
        while (details.tryNext() == 0)
            ids.push_back(details.rec().DetailID);
    return ids;
}

// The lines of one of the ticket's headers: those on the ticket, and any not yet on a ticket,
// which the header hands to it. A repeating batch's copy of the ticket carries copies of these
// lines under the same assembly id: the lines of another ticket are not the ticket's to post.
std::vector<std::int32_t> InventoryPostingCourse::linesOfAssembly(std::int32_t ticketId, std::int32_t assemblyId)
{
    data::Table<data::INTKDET>& details = postingRun().session.access<data::INTKDET>();
    std::vector<std::int32_t> ids;
    details.clear();
    details.rec().AssemblyID = assemblyId;
    if (details.setPrefix(data::INTKDET::KeyAssemblyID, 1) == 0)
        while (details.tryNext() == 0)
            if (details.rec().TicketID == ticketId || details.rec().TicketID == 0)
                ids.push_back(details.rec().DetailID);
    return ids;
}

namespace {

std::vector<data::INASHD::Record> headersOfTicket(data::Session& session, std::int32_t ticketId)
{
    data::Table<data::INASHD>& headers = session.access<data::INASHD>();
    std::vector<data::INASHD::Record> rows;
    headers.clear();
    headers.rec().TicketID = ticketId;
    if (headers.setPrefix(data::INASHD::KeyTicketID, 1) == 0)
        while (headers.tryNext() == 0)
            rows.push_back(headers.rec());
    return rows;
}

} // namespace

// Every assembly's components become ledger-account lines on their own inventory accounts; then
// each assembled item is added as an "Add" line, after every component of the ticket.
void InventoryPostingCourse::prepareAssemblies(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    // The assembly's items are read from the table.
    work_.heldLayers.writeAll(run);
    work_.heldItems.writeAll(run);
    work_.heldStock.writeAll(run);
    const std::vector<data::INASHD::Record> headers = headersOfTicket(run.session, ticketId);
    for (const data::INASHD::Record& header : headers)
        prepareComponents(ticketId, header.AssemblyID, header.ItemID.str());
    for (const data::INASHD::Record& header : headers)
        addAssembledItem(ticketId, header);
}

void InventoryPostingCourse::prepareComponents(std::int32_t ticketId, std::int32_t assemblyId,
                                               const std::string& assemblyItem)
{
    PostingRun& run = postingRun();
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    data::Table<data::INMASTER>& items = run.session.access<data::INMASTER>();
    for (const std::int32_t detailId : linesOfAssembly(ticketId, assemblyId)) {
        if (!fetchLine(detailId))
            continue;
        data::INTKDET::Record& detail = details.rec();
        items.clear();
        items.rec().ItemID = detail.ItemID;
        if (const int code = items.tryFetch(data::INMASTER::KeyItemID)) {
            logError(run, "INMaster Read Error" + std::to_string(code) + " - INM:ItemID=" + assemblyItem + ", INVposting47",
                     "INVposting47");
            items.clear();
        }
        detail.TicketID = ticketId;
        detail.LineType = "GL Account";
        detail.Account = items.rec().GLAccount;
        if (const int code = details.tryUpdate())
            logError(run, "INTkDet Write Error" + std::to_string(code) + " - INT:TicketID=" + std::to_string(ticketId) +
                              ", INVposting44",
                     "INVposting44");
    }
}

// The header's assembled item becomes an "Add" line above every line of the ticket.
void InventoryPostingCourse::addAssembledItem(std::int32_t ticketId, const data::INASHD::Record& header)
{
    PostingRun& run = postingRun();
    readAssemblyItem(run, header.ItemID.str());
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    details.clear();
    if (details.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing INTkDet, INVposting45", "INVposting45");
        return;
    }
    data::INTKDET::Record& detail = details.rec();
    detail.TicketID = ticketId;
    detail.AssemblyID = header.AssemblyID;
    detail.LineType = "Add";
    detail.ToLocationID = header.LocationID;
    detail.ToBinID = header.BinID;
    detail.ItemID = header.ItemID;
    detail.Quantity = Decimal(header.Quantity);
    detail.ExtQuantity = Decimal(header.Quantity);
    detail.Account = run.session.rec<data::INMASTER>().GLAccount;
    detail.SerialID = header.SerialID;
    if (details.tryInsert() != 0) {
        logError(run, "Error Inserting INTkDet record, INVposting46", "INVposting46");
        return;
    }
    lastDetailId_ = std::max(lastDetailId_, detail.DetailID);
}

// Each distribution header hands its destination and charge to its lines.
void InventoryPostingCourse::prepareDistributions(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    for (const data::INASHD::Record& header : headersOfTicket(run.session, ticketId)) {
        for (const std::int32_t detailId : linesOfAssembly(ticketId, header.AssemblyID)) {
            if (!fetchLine(detailId))
                continue;
            data::INTKDET::Record& detail = details.rec();
            detail.ToLocationID = header.LocationID;
            detail.ToBinID = header.BinID;
            detail.LineType = header.LineType.str().substr(0, 10);
            detail.JobID = header.JobID;
            detail.CostCode = header.CostCode;
            detail.Account = header.Account;
            detail.EquipmentID = header.EquipmentID;
            detail.CostCategory = header.CostCategory;
            detail.TicketID = ticketId;
            if (const int code = details.tryUpdate())
                logError(run, "INTkDet Write Error" + std::to_string(code) + " - INT:TicketID=" +
                                  std::to_string(ticketId) + ", INVposting48",
                         "INVposting48");
        }
    }
}

// A pick ticket posts the quantities as entered: each line takes its own. The one walk over the
// ticket's lines gathers them (the quantity is no part of the key it walks) and the lines of each
// quantity are then written together; each line is read again by its id when it posts. Answers the lines' ids, in the order they post.
std::vector<std::int32_t> InventoryPostingCourse::postEnteredQuantities(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    std::vector<std::int32_t> ids;
    details.clear();
    detail.TicketID = ticketId;
    // The walk reads the fields it needs only: a failed narrowing leaves it reading whole rows.
    constexpr int ReadFields[] = {data::INTKDET::F::DetailID, data::INTKDET::F::Quantity,
                                  data::INTKDET::F::ExtQuantity};
    if (details.setPrefix(data::INTKDET::KeyTicketID, 1) != 0)
        return ids;
    details.narrowWalk(ReadFields);
    // The rows to write by the quantity they take, in the order their first row was met. A line
    // that holds its quantity already is not written.
    std::vector<std::pair<Decimal, std::vector<std::int64_t>>> byQuantity;
    while (details.tryNext() == 0) {
        ids.push_back(detail.DetailID);
        const Decimal quantity = detail.Quantity;
        if (Decimal(detail.ExtQuantity) == quantity)
            continue;
        auto group = std::find_if(byQuantity.begin(), byQuantity.end(),
                                  [&](const auto& entry) { return entry.first == quantity; });
        if (group == byQuantity.end())
            group = byQuantity.insert(byQuantity.end(), {quantity, {}});
        group->second.push_back(details.rowId());
    }
    constexpr int Fields[] = {data::INTKDET::F::ExtQuantity};
    for (const auto& [quantity, rows] : byQuantity) {
        detail.ExtQuantity = quantity;
        if (const int code = details.tryUpdateFieldsOfRows(Fields, rows))
            logError(run, "INTkDet Write Error" + std::to_string(code) + " - INT:TicketID=" + std::to_string(ticketId) +
                              ", INVposting47",
                     "INVposting47");
    }
    return ids;
}

} // namespace corlane::cormisc
