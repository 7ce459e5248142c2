#pragma once
// The work values of a cash-sale run (CashSales) that its steps share: what the run gathers per
// income account and per item over its sales, its totals, the sale in hand and the accounts
// checked before the first sale. The inventory relief's own values (the run's ticket, the cost
// of goods sold, the line id pairs of the move) live in the shared receivables work.
//
// Amounts are exact decimals whatever width the register's figures were once held in; item ids
// are kept whole.

#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

// CSH:Posted of a sale the run has posted: it waits for the cash-sale posting report.
inline constexpr std::uint8_t CashSalePosted = 2;

// One line that sold an item: its posted and batch ids, its quantity, and whether it sold the
// item at the place and price of the item's first line (only such lines share the item's cost).
struct CashSaleItemLine {
    std::int32_t postedLineId = 0;
    std::int32_t batchLineId = 0;
    Decimal quantity;
    bool atFirstPlace = true;
};

// One item sold in the run, in the order of its first sale: the inventory relief takes it once
// for every sale that sold it. The bin, location, unit price and price are those of its first
// line; the quantity is that of every line. A serialized item's units are reserved by each line
// that sold them, so its lines are kept to be relieved one by one.
struct CashSaleItem {
    ItemQEntry item;               // ItemID, Quantity, UnitPrice, Cost, SerialID, BinID, LocationID
    Decimal price;                 // the first line's amount over its quantity, to the cent
    Decimal firstAmount;           // the first line's amount
    std::int32_t postedLineId = 0; // the first line, posted and in its batch
    std::int32_t batchLineId = 0;
    std::vector<CashSaleItemLine> lines; // every line that sold the item, in the order of the sales
};

// An item's income account as a run read it from the item list, with the read's error code.
struct CashSaleItemIncome {
    int readCode = 0;
    String<12> incomeAccount;
};

struct CashSalesWork {
    // ---- Gathered over the run
    std::vector<ARAccountAmount> CashRegIncomeQ; // income per account, order of first use
    std::vector<CashSaleItem> ItemQ;             // per item id, order of first sale

    // ---- Run totals
    Decimal discountTotal;
    Decimal salesTaxTotal;
    Decimal giftCardLiability;
    Decimal cashDrawer;
    Decimal giftCardTenders;
    Decimal creditCardTenders;
    Decimal debitCardTenders;
    Decimal ebtTenders;
    Decimal inventoryRelief;

    // ---- The accounts checked before the first sale
    String<12> salesIncomeAccount;
    String<12> merchantServicesAccount;

    // ---- The sale in hand
    Decimal runningIncome;        // income gathered since the last income line of the sale
    String<12> lastIncomeAccount; // the income account its last line went to, blank before one
    std::int32_t saleIncomeLines = 0;

    // ---- The relief's own work values (its ticket, cost of goods sold, DetailIDQue)
    ReceivablesWork relief;
};

} // namespace corlane::cormisc
