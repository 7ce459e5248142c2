#include "cormisc/support/CashSaleInventoryRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace corlane::cormisc {

namespace {

struct CashSale {
    std::int32_t id = 0;
    Date date = 0;
    std::int32_t customerId = 0;
    std::string receipt; // the first 20 characters of its receipt number
    std::int32_t journal = 0;
};

struct CashSaleLine {
    std::int32_t lineId = 0;
    std::string item;
    Decimal quantity; // held with two places
};

struct CashSaleMatch {
    std::int32_t ledgerLine = 0;
    std::int32_t ticketLine = 0;
    std::int32_t customerId = 0;
    std::string receipt;
};

struct CashSaleRepairState {
    std::vector<CashSale> sales;                                // by date
    std::multimap<std::int32_t, CashSaleLine> lines;           // by sale id
    std::vector<CashSaleMatch> matches;                         // by ledger line, once sorted
    std::set<std::int32_t> ambiguous;                           // ledger lines matching two sale lines
    std::set<std::int32_t> marked;                              // ticket lines already written
    std::size_t next = 0;
    std::int64_t fixed = 0;
};

void readCashSales(data::Session& session, CashSaleRepairState& state)
{
    state = CashSaleRepairState{};
    data::Table<data::CSHEADER>& headers = session.access<data::CSHEADER>();
    headers.clear();
    if (headers.setStored() == 0) {
        while (headers.next() == 0) {
            const data::CSHEADER::Record& sale = headers.rec();
            state.sales.push_back({sale.RecordID, sale.Date, sale.CustomerID,
                                   std::string(sale.InvoiceNo.str().substr(0, 20)), sale.PostedJournalNo});
        }
    }
    std::stable_sort(state.sales.begin(), state.sales.end(),
                     [](const CashSale& a, const CashSale& b) { return a.date < b.date; });
    data::Table<data::CSDETAIL>& details = session.access<data::CSDETAIL>();
    details.clear();
    if (details.setStored() == 0) {
        while (details.next() == 0) {
            const data::CSDETAIL::Record& line = details.rec();
            if (clip(line.ItemID.str()).empty())
                continue;
            state.lines.emplace(line.HeaderID, CashSaleLine{line.RecordID, clip(line.ItemID.str()),
                                                            Decimal(line.Quantity).roundedTo(2)});
        }
    }
}

std::vector<const CashSaleLine*> matchingSaleLines(const CashSaleRepairState& state, std::int32_t saleId,
                                                   const std::string& item, const Decimal& quantity)
{
    std::vector<const CashSaleLine*> found;
    const auto [first, last] = state.lines.equal_range(saleId);
    for (auto line = first; line != last; ++line) {
        if (line->second.item == item && line->second.quantity == quantity)
            found.push_back(&line->second);
    }
    return found;
}

const CashSale* saleOfLedgerLine(const CashSaleRepairState& state, const data::GLTRANS::Record& ledger,
                                 const std::string& item)
{
    const Decimal journal(ledger.JournalNo);
    for (const CashSale& sale : state.sales) {
        if (Decimal(sale.journal) == journal)
            return &sale;
    }
    const CashSale* chosen = nullptr;
    for (const CashSale& sale : state.sales) {
        if (sale.date == ledger.TransDate &&
            !matchingSaleLines(state, sale.id, item, Decimal(ledger.SubsidiaryQuantity)).empty())
            chosen = &sale;
    }
    return chosen;
}

RowVerdict matchTicketLine(data::Session& session, CashSaleRepairState& state, const data::INTKDET::Record& line)
{
    if (clip(line.ItemID.str()) == "NONSTOCK" || line.JournalID.clip() != "A/R")
        return RowVerdict::Leave;
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    ledger.clear();
    ledger.rec().RecordID = line.GLRecordID;
    if (ledger.tryFetch(data::GLTRANS::KeyRecordID) != 0 || ledger.rec().JournalID.clip() != "C/S")
        return RowVerdict::Leave;
    const std::string item = cashSaleLedgerItem(ledger.rec().Description.str());
    const CashSale* sale = saleOfLedgerLine(state, ledger.rec(), item);
    if (sale == nullptr)
        return RowVerdict::Leave;
    const std::size_t matched =
        matchingSaleLines(state, sale->id, item, Decimal(ledger.rec().SubsidiaryQuantity)).size();
    for (std::size_t i = 0; i < matched; ++i)
        state.matches.push_back({ledger.rec().RecordID, line.DetailID, sale->customerId, sale->receipt});
    return RowVerdict::Leave;
}

void findAmbiguousLedgerLines(CashSaleRepairState& state)
{
    std::stable_sort(state.matches.begin(), state.matches.end(),
                     [](const CashSaleMatch& a, const CashSaleMatch& b) { return a.ledgerLine < b.ledgerLine; });
    std::map<std::int32_t, int> counts;
    for (const CashSaleMatch& match : state.matches)
        ++counts[match.ledgerLine];
    for (const auto& [ledgerLine, count] : counts) {
        if (count > 1)
            state.ambiguous.insert(ledgerLine);
    }
    state.next = 0;
}

RepairWalk cashSaleMatchWalk(const std::shared_ptr<CashSaleRepairState>& state)
{
    RepairWalk walk = repairWalkInFileOrder<data::INTKDET>(
        " Saving INTkDet", [state](data::Session& session, data::INTKDET::Record& line) {
            return matchTicketLine(session, *state, line);
        });
    const auto start = walk.start;
    walk.start = [state, start](data::Session& session) {
        readCashSales(session, *state);
        return start(session);
    };
    return walk;
}

RepairWalk cashSaleMarkWalk(const std::shared_ptr<CashSaleRepairState>& state)
{
    RepairWalk walk = repairWalkInFileOrder<data::INTKDET>(" Saving INTkDet", {});
    walk.rows = [](data::Session&) { return std::int64_t{0}; };
    walk.start = [state](data::Session&) {
        findAmbiguousLedgerLines(*state);
        return 0;
    };
    walk.next = [state](data::Session& session) {
        // A match whose ticket line cannot be read is passed over.
        data::Table<data::INTKDET>& lines = session.access<data::INTKDET>();
        while (state->next < state->matches.size()) {
            lines.clear();
            lines.rec().DetailID = state->matches[state->next].ticketLine;
            if (lines.tryFetch(data::INTKDET::KeyDetailID) == 0)
                return 0;
            ++state->next;
        }
        return 33;
    };
    walk.rule = [state](data::Session& session) {
        const CashSaleMatch& match = state->matches[state->next++];
        // A ticket line matched twice (its ledger line is ambiguous) is written and counted once.
        if (!state->marked.insert(match.ticketLine).second)
            return RowVerdict::Leave;
        data::INTKDET::Record& line = session.access<data::INTKDET>().rec();
        line.JournalID = "C/S";
        const bool ambiguous = state->ambiguous.count(match.ledgerLine) != 0;
        line.CustomerID = ambiguous ? 0 : match.customerId;
        line.InvoiceNo = ambiguous ? std::string() : match.receipt;
        return RowVerdict::Write;
    };
    walk.write = [state](data::Session& session) {
        const int code = session.access<data::INTKDET>().tryUpdate();
        if (code == 0)
            ++state->fixed;
        return code;
    };
    return walk;
}

// The AR lines of one ticket that become cash-sale lines.
struct MixedTicketLines {
    std::vector<std::int32_t> invoiceLines;
    std::int32_t customerId = 0;
    std::string receipt;
};

// A ticket with both cash-sale and AR lines: every AR line becomes a cash-sale line of the last
// cash-sale line's customer and receipt, all of the ticket's lines or none.
RowVerdict relabelMixedTicket(data::Session& session, const data::INTICKET::Record& ticket, MixedTicketLines& found)
{
    found = MixedTicketLines{};
    std::vector<std::int32_t>& invoiceLines = found.invoiceLines;
    std::int32_t& customerId = found.customerId;
    std::string& receipt = found.receipt;
    int cashLines = 0;
    data::Table<data::INTKDET>& lines = session.access<data::INTKDET>();
    lines.clear();
    lines.rec().TicketID = ticket.TicketID;
    if (lines.setPrefix(data::INTKDET::KeyTicketID, 1) == 0) {
        while (lines.next() == 0) {
            const std::string_view journal = lines.rec().JournalID.clip();
            if (journal == "C/S") {
                ++cashLines;
                customerId = lines.rec().CustomerID;
                receipt = lines.rec().InvoiceNo.str();
            } else if (journal == "A/R") {
                invoiceLines.push_back(lines.rec().DetailID);
            }
        }
    }
    if (cashLines == 0 || invoiceLines.empty())
        return RowVerdict::Leave;
    return RowVerdict::Write;
}

// The first failed write's code; 0 when every line was written.
int writeMixedTicket(data::Session& session, const MixedTicketLines& found)
{
    data::Table<data::INTKDET>& lines = session.access<data::INTKDET>();
    for (const std::int32_t id : found.invoiceLines) {
        lines.clear();
        lines.rec().DetailID = id;
        if (lines.tryFetch(data::INTKDET::KeyDetailID) != 0)
            continue;
        lines.rec().JournalID = "C/S";
        lines.rec().CustomerID = found.customerId;
        lines.rec().InvoiceNo = found.receipt;
        if (const int code = lines.tryUpdate())
            return code;
    }
    return 0;
}

RepairWalk mixedTicketWalk()
{
    auto found = std::make_shared<MixedTicketLines>();
    RepairWalk walk = repairWalkInFileOrder<data::INTICKET>(
        " Saving INTicket", [found](data::Session& session, data::INTICKET::Record& ticket) {
            return relabelMixedTicket(session, ticket, *found);
        });
    walk.write = [found](data::Session& session) { return writeMixedTicket(session, *found); };
    walk.failureText = [](data::Session& session) { return session.errorText() + " Saving INTkDet"; };
    return walk;
}

} // namespace

std::string cashSaleLedgerItem(const std::string& description)
{
    const std::string text = clip(description);
    if (text.size() < 10)
        return {};
    const std::size_t blank = text.find(' ', 11);
    return text.substr(9, blank == std::string::npos ? std::string::npos : blank - 9);
}

RepairDescriptor cashSaleInventoryRepair()
{
    auto state = std::make_shared<CashSaleRepairState>();
    RepairDescriptor repair;
    repair.title = "49. Repair Inventory from Cash Register Sales";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Repairing Inventory Records";
    repair.confirmation.text = "This procedure will find inventory quantity transactions|created by Cash Register "
                               "Sales and modify the records so|that the Inventory History Listing and Inventory "
                               "Recalc|procedures will treat them properly and report accurate|Inventory "
                               "quantities.|Are you sure you want to proceed?";
    repair.taken = {&data::INTKDET::def()};
    repair.read = {&data::CSHEADER::def(), &data::CSDETAIL::def(), &data::GLTRANS::def(), &data::INTICKET::def()};
    repair.walks = {cashSaleMatchWalk(state), cashSaleMarkWalk(state), mixedTicketWalk()};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [state](const RepairTally&) {
        return "The program has found and fixed " + std::to_string(state->fixed) + "|Cash register sale records.";
    };
    return repair;
}

} // namespace corlane::cormisc
