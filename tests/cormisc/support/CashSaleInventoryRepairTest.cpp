// Button 49: ticket lines of cash-register sales marked as AR lines become cash-sale lines of
// their sale, found by the ledger line's journal or by its date, item and quantity.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/CashSaleInventoryRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cash_sale_inventory_repair_test {

// The item is the word between the blank after the label's colon and the next blank, so "Relieve:
// PIPE-2 Copper pipe 2in" gives PIPE-2. A description that ends with the item gives the whole
// rest, and one that ends at the colon gives an empty item.
TEST(CashSaleInventoryRepairTest, TheItemIsTakenFromTheLedgerLinesDescription)
{
    struct ItemCase {
        const char* description;
        const char* item;
    };
    for (const ItemCase& item : std::vector<ItemCase>{{"Relieve: PIPE-2 Copper pipe 2in", "PIPE-2"},
                                                       {"Restock: VALVE", "VALVE"},
                                                       {"Relieve: AB Short id", "AB"},
                                                       {"Relieve:", ""}})
        EXPECT_EQ(cashSaleLedgerItem(item.description), item.item) << item.description;
}

// The journal number is the value a ledger line's JournalNo is matched with. Passing 0 leaves the
// sale without a journal to be found by, so it can only be reached through its date and its lines.
void addSale(RecalculationCompany& company, std::int32_t id, Date date, std::int32_t customer, const char* receipt,
             std::int32_t journal)
{
    company.add<data::CSHEADER>([&](data::CSHEADER::Record& sale) {
        sale.RecordID = id;
        sale.Date = date;
        sale.CustomerID = customer;
        sale.InvoiceNo = receipt;
        sale.PostedJournalNo = journal;
    });
}

// The quantity must be text that Decimal::parse accepts, because the result is dereferenced at
// once. Item and quantity together let a sale without a journal be found.
void addSaleLine(RecalculationCompany& company, std::int32_t id, std::int32_t sale, const char* item,
                 const char* quantity)
{
    company.add<data::CSDETAIL>([&](data::CSDETAIL::Record& line) {
        line.RecordID = id;
        line.HeaderID = sale;
        line.ItemID = item;
        line.Quantity = *Decimal::parse(quantity);
    });
}

// The journal argument is the source, such as C/S or A/R, and number is the journal's own number.
// The item has no field of its own here: the repair has to read it out of the description.
void addLedgerLine(RecalculationCompany& company, std::int32_t id, const char* journal, int number, Date date,
                   const char* description, const char* quantity)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = id;
        line.JournalID = journal;
        line.JournalNo = Decimal(number);
        line.TransDate = date;
        line.Description = description;
        line.SubsidiaryQuantity = *Decimal::parse(quantity);
    });
}

// GLRecordID ties the ticket line to the RecordID given to addLedgerLine. CustomerID and InvoiceNo
// are not set, so a customer or receipt found after the repair was put there by it.
void addTicketLine(RecalculationCompany& company, std::int32_t id, std::int32_t ticket, const char* item,
                   const char* journal, std::int32_t ledgerLine)
{
    company.add<data::INTKDET>([&](data::INTKDET::Record& line) {
        line.DetailID = id;
        line.TicketID = ticket;
        line.ItemID = item;
        line.JournalID = journal;
        line.GLRecordID = ledgerLine;
    });
}

// Holds its own copies of the texts, so the views of several lines can be kept side by side while
// other rows are looked up.
struct TicketLineView {
    std::string journal;
    std::int32_t customer;
    std::string receipt;
};

TicketLineView ticketLine(RecalculationCompany& company, std::int32_t id)
{
    const data::INTKDET::Record& line =
        company.row<data::INTKDET>(data::INTKDET::KeyDetailID, &data::INTKDET::Record::DetailID, id);
    return {std::string(line.JournalID.clip()), line.CustomerID, std::string(line.InvoiceNo.clip())};
}

TEST(CashSaleInventoryRepairTest, TicketLinesOfCashSalesBecomeCashSaleLinesOfTheirSale)
{
    RecalculationCompany company;
    const Date day = makeDate(3, 2, 2027);
    addSale(company, 1, makeDate(1, 5, 2027), 40, "R-100", 700); // found by its journal, dated otherwise
    addSaleLine(company, 11, 1, "PIPE-2", "3");
    addSale(company, 2, day, 41, "R-200", 0); // found by date, item and quantity
    addSaleLine(company, 21, 2, "VALVE", "2");
    addSale(company, 3, day, 42, "R-300", 0); // the same item sold twice in one sale
    addSaleLine(company, 31, 3, "ELBOW", "1");
    addSaleLine(company, 32, 3, "ELBOW", "1"); // the elbow's ticket line is counted once
    addLedgerLine(company, 101, "C/S", 700, day, "Relieve: PIPE-2 Copper pipe", "3");
    addLedgerLine(company, 102, "C/S", 701, day, "Relieve: VALVE Ball valve", "2");
    addLedgerLine(company, 103, "C/S", 702, day, "Relieve: ELBOW Elbow", "1");
    addLedgerLine(company, 104, "A/R", 703, day, "Relieve: VALVE Ball valve", "2");
    addLedgerLine(company, 105, "C/S", 704, day, "Relieve: VALVE Ball valve", "5"); // no sale of 5
    addLedgerLine(company, 106, "C/S", 705, day, "Relieve: NONSTOCK Misc", "1");
    company.add<data::INTICKET>([](data::INTICKET::Record& ticket) { ticket.TicketID = 1; });
    company.add<data::INTICKET>([](data::INTICKET::Record& ticket) { ticket.TicketID = 2; });
    addTicketLine(company, 1, 1, "PIPE-2", "A/R", 101);
    addTicketLine(company, 2, 1, "VALVE", "A/R", 102);
    addTicketLine(company, 3, 1, "ELBOW", "A/R", 103);
    addTicketLine(company, 4, 2, "VALVE", "A/R", 104);    // its ledger line is the AR posting's
    addTicketLine(company, 5, 2, "VALVE", "A/R", 105);    // no sale found
    addTicketLine(company, 6, 1, "NONSTOCK", "A/R", 106); // never matched, relabelled with its ticket
    // The three counted are the pipe, the valve and the elbow. The NONSTOCK line changes its
    // journal too, but only by following its ticket, and is not in the count.
    company.messages()
        .expect("created by Cash Register Sales", "Yes")
        .expect("The program has found and fixed 3|Cash register sale records.", "OK");
    EXPECT_EQ(runRepair(company.session(), cashSaleInventoryRepair(), nullptr), RepairOutcome::Completed);
    const TicketLineView pipe = ticketLine(company, 1);
    EXPECT_EQ(pipe.journal, "C/S");
    EXPECT_EQ(pipe.customer, 40);
    EXPECT_EQ(pipe.receipt, "R-100");
    const TicketLineView valve = ticketLine(company, 2);
    EXPECT_EQ(valve.customer, 41);
    EXPECT_EQ(valve.receipt, "R-200");
    const TicketLineView elbow = ticketLine(company, 3);
    // With two equal sale lines to choose from, the elbow still becomes a cash-sale line but gets
    // neither customer nor receipt.
    EXPECT_EQ(elbow.journal, "C/S");
    EXPECT_EQ(elbow.customer, 0);
    EXPECT_EQ(elbow.receipt, "");
    for (const std::int32_t left : {4, 5})
        EXPECT_EQ(ticketLine(company, left).journal, "A/R") << left; // ticket 2 has no cash-sale line
    const TicketLineView nonstock = ticketLine(company, 6);
    EXPECT_EQ(nonstock.journal, "C/S");
    EXPECT_EQ(nonstock.customer, 0); // the last cash-sale line of ticket 1 read is the elbow's
    // Nothing left over means that both the question and the completion message were really shown.
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Ticket 1 starts with one C/S line and two A/R lines, none tied to a ledger line, so no sale is
// looked for and only the step that evens out mixed tickets has work. If one of its writes fails,
// the ticket's other lines must not stay changed.
TEST(CashSaleInventoryRepairTest, AMixedTicketOneOfWhoseLinesCannotBeSavedKeepsAllItsLines)
{
    RecalculationCompany company;
    company.add<data::INTICKET>([](data::INTICKET::Record& ticket) { ticket.TicketID = 1; });
    addTicketLine(company, 1, 1, "PIPE-2", "C/S", 0);
    addTicketLine(company, 2, 1, "VALVE", "A/R", 0);
    addTicketLine(company, 3, 1, "ELBOW", "A/R", 0);
    // The count is 0 because no line was matched to a sale. The failed write is reported first,
    // then the number of records not saved, and the repair still runs to its completion message.
    company.messages()
        .expect("created by Cash Register Sales", "Yes")
        .expect(" Saving INTkDet", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("The program has found and fixed 0|Cash register sale records.", "OK");
    // The fault hits the second update of INTKDET, so one line has been written before the
    // failure. Failing the first would not show that an earlier write of the same ticket is taken
    // back.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INTKDET", {}, 2});
    EXPECT_EQ(runRepair(company.session(), cashSaleInventoryRepair(), nullptr), RepairOutcome::Completed);
    // The fault is armed through a free function and not through this company, so it is released
    // here to keep it from reaching later writes.
    data::disarmFault();
    // Both lines are checked, since the one whose write succeeded must also be back at A/R.
    for (const std::int32_t line : {2, 3})
        EXPECT_EQ(ticketLine(company, line).journal, "A/R") << line;
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace cash_sale_inventory_repair_test
} // namespace corlane::cormisc::testing
