/*
 * Fills and reads the test tables through the table buffers of one session, which the helpers
 * share with the code under test. The adding helpers clear a buffer, fill it from a row struct or
 * arguments and insert it; most readers fetch by key and hand back copies. Each database call is
 * checked on the spot, so a broken set-up shows up in the helper and not as a puzzling result
 * later. Nothing is kept in step between tables: a test that adds a receipt or payment must itself
 * set the totals that go with it. The constructor has to open the tables first.
 */
#pragma once
// A company for the payments of invoices paid in full and the purchase-order reconciliation of
// AP invoices: the inventory test company (items, locations MAIN/A1, MAIN/A2 and YARD, job 100's
// cost line 01-100 M) with a run log begun, an AP invoice posting under way (posting type 9,
// cost codes of 6 characters) and the AP run's work values, and helpers that add invoices,
// lines, payment rows, purchase orders, their lines and receipts, and read them back.

#include "cormisc/posting/inventory/InventoryCostingCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The day of the test runs (the company's clock).
inline const Date PayFullToday = makeDate(11, 5, 2024);

// One posted invoice; change the fields before addInvoice.
struct APInvoiceRow {
    // Ids are given by the test and not assigned, so a second invoice in one test needs another
    // id.
    std::uint32_t id = 1;
    const char* type = "T";
    // Amounts are texts that dec turns into decimals, so a cent value is not blurred by binary
    // fractions.
    const char* approved = "0";
    const char* retention = "0";
    const char* payments = "0";
    const char* discountTaken = "0";
    const char* discount = "0";
    Date discountExpires = 0;
    const char* discountToBePosted = "0";
    std::int32_t pendingCoPayee = 0;
    const char* job = "";
    std::int32_t poId = 0;
};

// One distribution line; change the fields before addLine.
struct APLineRow {
    // Matches the default id of APInvoiceRow, so a default line belongs to a default invoice.
    std::uint32_t invoice = 1;
    const char* type = "G/L Account";
    const char* job = "";
    const char* total = "0";
    const char* paid = "0";
};

// One purchase-order line; change the fields before addOrderLine.
struct POLineRow {
    // The order is not created along with the line; addOrder has to be called with the same id.
    std::int32_t order = 1;
    const char* type = "Job";
    const char* item = "";
    const char* ordered = "10";
    const char* reconciled = "0";
    // Not worked out from quantity and price. With 10 ordered at a unitPrice of 2.5, the test has
    // to give "25" itself.
    const char* total = "0";
    const char* amountReconciled = "0";
    // A double, unlike the text amounts around it, and it is stored without going through dec.
    double unitPrice = 0;
    const char* unit = "EA";
    const char* job = "100";
    // Cost code and cost type in one text: with a code length of 6 it splits into 01-100 and M,
    // the cost line that setCommitted and materialCost work on.
    const char* costCode = "01-100M";
    // The id answered by addChangeOrderLine, or 0 for a line that belongs to no change order.
    std::int32_t changeOrderLine = 0;
    const char* receivedNotInvoiced = "0";
    const char* openStock = "0";
    std::uint8_t reconciliation = 0;
    bool text = false;
};

// Adds the payables and purchasing side to the inventory company, so one test can follow a
// reconciliation from the invoice through the order to stock and job cost.
class PayFullCompany : public InventoryCostingCompany {
public:
    PayFullCompany()
    {
        globals().POSTTYPE = PostType::APInvoices;
        // Must fit the codes used here: 01-100 has 6 characters, and another length would cut
        // 01-100M in the wrong place.
        globals().COSTCODELEN = 6;
        // Opened once for all helpers, which do not open tables themselves. The check is not fatal
        // because googletest's fatal assertions cannot be used in a constructor; the table's name
        // tells which open failed.
        for (const data::TableDef* table :
             {&data::APINV::def(), &data::APDETAIL::def(), &data::APINVPMT::def(), &data::APDETPMT::def(),
              &data::POMASTER::def(), &data::PODETAIL::def(), &data::POREC::def(), &data::JCCOST::def(),
              &data::JCCOD::def(), &data::INMASTER::def(), &data::INITEM::def(), &data::APINVB::def(),
              &data::APVOID::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
    }

    // SYS:ManualPOStatus, with the company row left in the SYSTEMS buffer.
    void setManualPOStatus(std::uint8_t manual)
    {
        // The company row is reached as the first row in stored order, so no key value is needed.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().ManualPOStatus = manual;
        // No clear follows the update, so code that reads the setting from the buffer sees the new
        // value.
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    // ---- AP invoices and their payments

    void addInvoice(const APInvoiceRow& row)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        // Clearing first keeps values of an earlier invoice out of the fields that are not set
        // here.
        invoices.clear();
        data::APINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = row.id;
        // The same vendor as on the orders made by addOrder, so invoice and purchase order agree.
        invoice.VendorID = 5;
        invoice.Type = row.type;
        // Invoices start out open, even when the row's payments already cover the approved amount;
        // the flag is not derived from them.
        invoice.PayStatusFlag = "O";
        invoice.ApprovedAmount = dec(row.approved);
        invoice.Retention = dec(row.retention);
        invoice.Payments = dec(row.payments);
        invoice.DiscountTaken = dec(row.discountTaken);
        invoice.DISCOUNT = dec(row.discount);
        invoice.DISCOUNTEXPIRES = row.discountExpires;
        invoice.DISCOUNTTOBEPOSTED = dec(row.discountToBePosted);
        invoice.PendingCoPayee = row.pendingCoPayee;
        invoice.JobID = row.job;
        invoice.POID = row.poId;
        ASSERT_EQ(invoices.tryInsert(), 0) << row.id;
    }

    // The invoice in the APINV buffer, as the invoice posting holds it.
    data::APINV::Record& readInvoice(std::uint32_t id)
    {
        // Answers a reference into the buffer and not a copy. Changes made through it are seen by
        // the code under test without an update, and the next helper that uses APINV replaces the
        // contents.
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << id;
        return invoices.rec();
    }

    // Answers the assigned id, which line and addLinePayment take. The paid amount is stored on
    // the line alone, and no payment row is made for it.
    std::int32_t addLine(const APLineRow& row)
    {
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        // Primes the new id before the other fields are filled in. DetailID is unsigned here,
        // while the payment rows refer to it as a signed number, hence the cast at the end.
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::APDETAIL::Record& line = lines.rec();
        line.InvoiceID = row.invoice;
        line.DetailType = row.type;
        line.JobID = row.job;
        line.TotalAmount = dec(row.total);
        line.Payments = dec(row.paid);
        EXPECT_EQ(lines.tryInsert(), 0);
        return static_cast<std::int32_t>(line.DetailID);
    }

    // A copy, so a test can hold the line as it was and compare it with a later read. The read
    // does move the APDETAIL buffer to this line.
    data::APDETAIL::Record line(std::int32_t detailId)
    {
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(detailId);
        EXPECT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0) << detailId;
        return lines.rec();
    }

    // A posted value of 0 makes a pending payment. The invoice's own Payments total is not raised,
    // so a test sets that in APInvoiceRow.
    std::int32_t addPayment(std::uint32_t invoice, std::uint32_t posted, const char* amount, const char* job = "")
    {
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        EXPECT_EQ(payments.tryPrimeAutoInc(), 0);
        payments.rec().InvoiceID = invoice;
        payments.rec().POSTED = posted;
        payments.rec().AMOUNTPAID = dec(amount);
        payments.rec().JobID = job;
        // Only a posted payment carries a check number; a pending one has none yet.
        payments.rec().CheckNo = posted != 0 ? "1001" : "";
        EXPECT_EQ(payments.tryInsert(), 0);
        return static_cast<std::int32_t>(payments.rec().RecordID);
    }

    // The invoice's payment rows in record id order.
    std::vector<data::APINVPMT::Record> payments(std::uint32_t invoice)
    {
        std::vector<data::APINVPMT::Record> found;
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        payments.rec().InvoiceID = invoice;
        // Limits the walk to rows whose first key field equals the invoice id. The loop ends at
        // the first result other than 0, and an invoice without payments gives an empty list.
        payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
        while (payments.tryNext() == 0)
            found.push_back(payments.rec());
        // Sorted because the key orders rows by invoice and does not promise the order in which
        // they were added.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.RecordID < b.RecordID; });
        return found;
    }

    // The invoice's pending payment rows as "job|amount paid|discount taken|co-payee".
    std::vector<std::string> pendingPayments(std::uint32_t invoice)
    {
        // Posted rows are left out and the order is that of payments. A row for job 100 with
        // 900.00 paid, no discount and no co-payee reads "100|900.00|0.00|0".
        std::vector<std::string> found;
        for (const data::APINVPMT::Record& payment : payments(invoice))
            if (payment.POSTED == 0)
                found.push_back(payment.JobID.str() + "|" + payment.AMOUNTPAID.toString(2) + "|" +
                                payment.DISCOUNTTAKEN.toString(2) + "|" + std::to_string(payment.CoPayee));
        return found;
    }

    // Ties a distribution line to a payment by the ids that addLine and addPayment answered. The
    // posted value is not taken from the payment, so the test has to pass one that matches.
    std::int32_t addLinePayment(std::int32_t detailId, std::int32_t paymentId, const char* amount, std::int32_t posted)
    {
        data::Table<data::APDETPMT>& linePayments = session().access<data::APDETPMT>();
        linePayments.clear();
        EXPECT_EQ(linePayments.tryPrimeAutoInc(), 0);
        linePayments.rec().DetailID = detailId;
        linePayments.rec().APIPID = paymentId;
        linePayments.rec().Amount = dec(amount);
        linePayments.rec().Posted = posted;
        EXPECT_EQ(linePayments.tryInsert(), 0);
        return linePayments.rec().RecordID;
    }

    // Finds the payments of one line the same way payments does for an invoice, again sorted by
    // record id so that results can be compared by position.
    std::vector<data::APDETPMT::Record> linePayments(std::int32_t detailId)
    {
        std::vector<data::APDETPMT::Record> found;
        data::Table<data::APDETPMT>& linePayments = session().access<data::APDETPMT>();
        linePayments.clear();
        linePayments.rec().DetailID = detailId;
        linePayments.setPrefix(data::APDETPMT::KeyDetailID, 1);
        while (linePayments.tryNext() == 0)
            found.push_back(linePayments.rec());
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.RecordID < b.RecordID; });
        return found;
    }

    // ---- Purchase orders

    void addOrder(std::int32_t poId, std::uint8_t reconcileBy = 0, std::uint8_t status = 0)
    {
        // The id is the caller's, and the number follows from it: order 3 becomes PO-3. A repeated
        // id fails the insert.
        data::Table<data::POMASTER>& orders = session().access<data::POMASTER>();
        orders.clear();
        data::POMASTER::Record& order = orders.rec();
        order.POID = static_cast<std::uint32_t>(poId);
        order.VENDORID = 5;
        order.PONumber = "PO-" + std::to_string(poId);
        order.ReconcileBy = reconcileBy;
        order.ReconcileStatus = status;
        // The two open fields repeat vendor and number whatever status is passed, also for an
        // order created with a status other than 0.
        order.OpenVendorID = 5;
        order.OpenPONumber = order.PONumber;
        ASSERT_EQ(orders.tryInsert(), 0) << poId;
    }

    // A copy of the stored order, so a status read before a reconciliation is not changed by it.
    data::POMASTER::Record order(std::int32_t poId)
    {
        data::Table<data::POMASTER>& orders = session().access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = static_cast<std::uint32_t>(poId);
        EXPECT_EQ(orders.tryFetch(data::POMASTER::KeyPOID), 0) << poId;
        return orders.rec();
    }

    // Stores the figures as given, without checking that they agree with each other or with the
    // receipts and the item. Answers the assigned line id for orderLine and addReceipt.
    std::int32_t addOrderLine(const POLineRow& row)
    {
        data::Table<data::PODETAIL>& lines = session().access<data::PODETAIL>();
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::PODETAIL::Record& line = lines.rec();
        line.POID = row.order;
        line.DetailType = row.type;
        line.ItemID = row.item;
        line.TextFlag = row.text ? 1 : 0;
        line.QtyOrdered = dec(row.ordered);
        line.QuantityReconciled = dec(row.reconciled);
        line.TotalAmount = dec(row.total);
        line.AmountReconciled = dec(row.amountReconciled);
        line.UnitPrice = row.unitPrice;
        line.UnitName = row.unit;
        line.JobID = row.job;
        line.CostCode = row.costCode;
        line.CODID = row.changeOrderLine;
        // Set together with the id above, so a line never has one without the other. The text is
        // the same CO-7 that addChangeOrderLine stores.
        line.ChangeOrder = row.changeOrderLine != 0 ? "CO-7" : "";
        line.ReceivedNotInvoiced = dec(row.receivedNotInvoiced);
        line.OpenStockQuantity = dec(row.openStock);
        line.Reconciliation = row.reconciliation;
        EXPECT_EQ(lines.tryInsert(), 0);
        return line.DetailID;
    }

    // Reads the row again from the table, so a change that was made only in the buffer and never
    // updated does not show.
    data::PODETAIL::Record orderLine(std::int32_t detailId)
    {
        data::Table<data::PODETAIL>& lines = session().access<data::PODETAIL>();
        lines.clear();
        lines.rec().DetailID = detailId;
        EXPECT_EQ(lines.tryFetch(data::PODETAIL::KeyDetailID), 0) << detailId;
        return lines.rec();
    }

    // Adds the receipt alone. ReceivedNotInvoiced on the order line and on the item stay as they
    // are and are set through POLineRow and setOnOrder. The default location and bin exist in the
    // inventory company.
    void addReceipt(std::int32_t detailId, std::int32_t invoice, const char* quantity, const char* amount = "0",
                    const char* location = "MAIN", const char* bin = "A1")
    {
        data::Table<data::POREC>& receipts = session().access<data::POREC>();
        receipts.clear();
        EXPECT_EQ(receipts.tryPrimeAutoInc(), 0);
        data::POREC::Record& receipt = receipts.rec();
        receipt.DetailID = detailId;
        receipt.InvoiceID = invoice;
        receipt.Quantity = dec(quantity);
        receipt.Amount = dec(amount);
        receipt.LocationID = location;
        receipt.BinID = bin;
        EXPECT_EQ(receipts.tryInsert(), 0);
    }

    // The receipts of a PO line as "invoice|quantity".
    std::vector<std::string> receipts(std::int32_t detailId)
    {
        std::vector<std::string> found;
        data::Table<data::POREC>& receipts = session().access<data::POREC>();
        receipts.clear();
        receipts.rec().DetailID = detailId;
        // Walks the receipts of this line only. They are not sorted afterwards, so the texts come
        // in key order, and two equal receipts give two equal texts.
        receipts.setPrefix(data::POREC::KeyDetailID, 1);
        while (receipts.tryNext() == 0)
            found.push_back(std::to_string(receipts.rec().InvoiceID) + "|" + plain(receipts.rec().Quantity));
        return found;
    }

    // A change-order line with its commitment; answers its id.
    std::int32_t addChangeOrderLine(const char* committed)
    {
        // Each call adds another line under the same change order, told apart by the assigned id.
        // That id goes into POLineRow's changeOrderLine.
        data::Table<data::JCCOD>& changeOrders = session().access<data::JCCOD>();
        changeOrders.clear();
        EXPECT_EQ(changeOrders.tryPrimeAutoInc(), 0);
        changeOrders.rec().CHANGEORDERID = "CO-7";
        changeOrders.rec().Committed = dec(committed);
        EXPECT_EQ(changeOrders.tryInsert(), 0);
        return changeOrders.rec().CODID;
    }

    // Reads the line back by the id that addChangeOrderLine answered, to see what became of its
    // commitment.
    data::JCCOD::Record changeOrderLine(std::int32_t id)
    {
        data::Table<data::JCCOD>& changeOrders = session().access<data::JCCOD>();
        changeOrders.clear();
        changeOrders.rec().CODID = id;
        EXPECT_EQ(changeOrders.tryFetch(data::JCCOD::KeyCODID), 0) << id;
        return changeOrders.rec();
    }

    // The commitment of job 100's cost line 01-100 M.
    void setCommitted(const char* committed, const char* changeOrderCommitted = "0")
    {
        // Overwrites both commitments and adds nothing to them; leaving out the second argument
        // sets the change-order part to 0. The cost line must exist already, as it does in the
        // inventory company.
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        costs.clear();
        costs.rec().RecordID = jobCostRecordId("100", "01-100", "M", "");
        ASSERT_EQ(costs.tryFetch(data::JCCOST::KeyRecordID), 0);
        costs.rec().Committed = dec(committed);
        costs.rec().COCommitted = dec(changeOrderCommitted);
        ASSERT_EQ(costs.tryUpdate(), 0);
    }

    // Reads the very line that setCommitted writes, since both build the record id from the same
    // job, code and type.
    data::JCCOST::Record materialCost() { return costLine(jobCostRecordId("100", "01-100", "M", "")); }

    // An item's figures on purchase orders.
    void setOnOrder(const char* itemId, const char* onOrder, const char* receivedNotInvoiced)
    {
        // Replaces both figures of an item that exists already. An unknown item id fails at the
        // fetch, before anything is written.
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = itemId;
        ASSERT_EQ(items.tryFetch(data::INMASTER::KeyItemID), 0);
        items.rec().OnOrder = dec(onOrder);
        items.rec().ReceivedNotInvoiced = dec(receivedNotInvoiced);
        ASSERT_EQ(items.tryUpdate(), 0);
    }

    // Belongs to the company and lives as long as it does, so values left by one call are still
    // there for the next call in the same test.
    PayablesWork work;
};

} // namespace corlane::cormisc::testing
