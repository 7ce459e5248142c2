/*
 * Seeds the rows that the posting report tests read, one table at a time, on top of the company
 * the base class sets up. For receipts, sales and sale lines, one helper clears the table's record
 * buffer, fills in defaults and hands out a reference to it; a matching insert helper then writes
 * whatever the buffer holds. The add helpers join both steps for rows that need no changes.
 * Because the buffer is shared, nothing else may use the same table between the two steps, or the
 * pending row is lost. The stored helpers use that buffer too, to read a row back after a report
 * has run.
 */
#pragma once
// A company for the receipt and cash-sale posting reports: the receivables report company with
// helpers that write posted rows directly, as a receipt or cash-sale posting leaves them:
// receipts at ARR:Posted 2 with their links to the invoices they paid and their card
// authorisations, customers' phone numbers, registers, sales at CSH:Posted 2 and their lines.

#include "ARReportCompany.h"

#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {

// Both the receipts made here and the ledger lines a test adds for them carry this number, so the
// two sides name the same journal.
inline constexpr int ReceiptJournal = 41;

class RCReportCompany : public ARReportCompany {
public:
    // Starts as a receipts posting; a test of voids or cash sales must change POSTTYPE before it
    // prints.
    RCReportCompany() { globals().POSTTYPE = PostType::ARReceipts; }

    void setPhone(std::uint32_t customer, const char* phone)
    {
        data::Table<data::ARCUST>& customers = table<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = customer;
        // The customer must exist already. A failed ASSERT leaves only this helper, not the
        // calling test, so the test would run on without the phone number.
        ASSERT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        customers.rec().Phone = phone;
        ASSERT_EQ(customers.tryUpdate(), 0);
    }

    // A receipt the running posting left unreported; change it before insertReceipt().
    data::ARRCPT::Record& receipt(std::int32_t number, std::int32_t customer, const char* amount)
    {
        data::Table<data::ARRCPT>& receipts = table<data::ARRCPT>();
        receipts.clear();
        data::ARRCPT::Record& row = receipts.rec();
        row.ReceiptNumber = number;
        row.CUSTOMERID = customer;
        row.Amount = dec(amount);
        row.RECEIPTDATE = makeDate(1, 15, 2027);
        // The journal picks up receipts at 2 and stores them as 1 once printed; rows at 1 or 3 are
        // left as they are.
        row.Posted = 2;
        row.PostedJournalNo = ReceiptJournal;
        return row;
    }

    void insertReceipt() { ASSERT_EQ(table<data::ARRCPT>().tryInsert(), 0); }

    void addReceipt(std::int32_t number, std::int32_t customer, const char* amount)
    {
        receipt(number, customer, amount);
        insertReceipt();
    }

    // Returns a copy, so the result stays valid when a later call reuses the buffer.
    data::ARRCPT::Record storedReceipt(std::int32_t number)
    {
        data::Table<data::ARRCPT>& receipts = table<data::ARRCPT>();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
        return receipts.rec();
    }

    // What the receipt paid on the invoice.
    void addLink(std::int32_t receiptNumber, std::uint32_t invoiceId, const char* amount, const char* discount = "0",
                 const char* retention = "0")
    {
        data::Table<data::ARINVREC>& links = table<data::ARINVREC>();
        links.clear();
        data::ARINVREC::Record& link = links.rec();
        // The link stores the receipt number unsigned while the receipt itself keeps it signed,
        // hence the cast; pass positive numbers only.
        link.ReceiptNumber = static_cast<std::uint32_t>(receiptNumber);
        link.InvoiceID = invoiceId;
        link.AmountReceived = dec(amount);
        link.Discount = dec(discount);
        link.RetentionReceived = dec(retention);
        // No caller supplies a key for the link, so it is drawn here, before the insert. Receipt
        // and invoice numbers can't take its place: one receipt may have several links.
        ASSERT_EQ(links.tryPrimeAutoInc(), 0);
        ASSERT_EQ(links.tryInsert(), 0);
    }

    void addReceiptCard(std::int32_t receiptNumber, const char* maskedNumber, const char* authCode)
    {
        data::Table<data::CSAUTH>& cards = table<data::CSAUTH>();
        cards.clear();
        // The receipt number is the card's only tie to its receipt; the receipt row itself need
        // not exist.
        cards.rec().ReceiptID = receiptNumber;
        cards.rec().CardNumber = maskedNumber;
        cards.rec().AuthCode = authCode;
        ASSERT_EQ(cards.tryPrimeAutoInc(), 0);
        ASSERT_EQ(cards.tryInsert(), 0);
    }

    void addRegister(std::int16_t id, const char* description)
    {
        data::Table<data::CSBATCH>& registers = table<data::CSBATCH>();
        registers.clear();
        registers.rec().BatchID = id;
        registers.rec().Description = description;
        ASSERT_EQ(registers.tryInsert(), 0);
    }

    // A sale of register `registerId` the running posting left unreported, paid in cash; change
    // it before insertSale().
    data::CSHEADER::Record& sale(std::int32_t recordId, std::int32_t registerId, const char* invoiceNo,
                                 const char* total)
    {
        data::Table<data::CSHEADER>& sales = table<data::CSHEADER>();
        sales.clear();
        data::CSHEADER::Record& row = sales.rec();
        row.RecordID = recordId;
        row.BatchID = registerId;
        row.InvoiceNo = invoiceNo;
        row.SoldBy = "DEM";
        // Subtotal, total and cash are one figure: "20.00" gives a sale of 20.00 paid with exactly
        // 20.00. A test that needs a difference changes the row before inserting it.
        row.Subtotal = dec(total);
        row.Total = dec(total);
        row.CashTendered = dec(total);
        row.Date = makeDate(1, 14, 2027);
        row.Posted = 2;
        return row;
    }

    void insertSale() { ASSERT_EQ(table<data::CSHEADER>().tryInsert(), 0); }

    void addSale(std::int32_t recordId, std::int32_t registerId, const char* invoiceNo, const char* total)
    {
        sale(recordId, registerId, invoiceNo, total);
        insertSale();
    }

    data::CSHEADER::Record storedSale(std::int32_t recordId)
    {
        data::Table<data::CSHEADER>& sales = table<data::CSHEADER>();
        sales.clear();
        sales.rec().RecordID = recordId;
        EXPECT_EQ(sales.tryFetch(data::CSHEADER::KeyRecordID), 0);
        return sales.rec();
    }

    // An item line of the sale; change it before insertSaleLine().
    data::CSDETAIL::Record& saleLine(std::int32_t saleId, const char* item, const char* quantity, const char* price,
                                     const char* amount)
    {
        data::Table<data::CSDETAIL>& lines = table<data::CSDETAIL>();
        lines.clear();
        data::CSDETAIL::Record& line = lines.rec();
        // Uses up an id on each call, even if the line is never inserted, so two lines made by the
        // same company object never share one.
        line.RecordID = ++lastSaleLineId_;
        line.HeaderID = saleId;
        line.ItemID = item;
        line.Description = std::string("Item ") + item;
        line.Quantity = dec(quantity);
        line.UnitPrice = dec(price);
        line.Amount = dec(amount);
        return line;
    }

    void insertSaleLine() { ASSERT_EQ(table<data::CSDETAIL>().tryInsert(), 0); }

    void addSaleLine(std::int32_t saleId, const char* item, const char* amount)
    {
        // A quantity of 1 lets the amount serve as the unit price as well.
        saleLine(saleId, item, "1", amount, amount);
        insertSaleLine();
    }

private:
    // The last id handed out, counted across all sales; the first line gets 1.
    std::int32_t lastSaleLineId_ = 0;
};

} // namespace corlane::cormisc::testing
