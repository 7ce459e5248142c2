/*
 * Sets up payables data on top of the inventory test company, runs the posting of one invoice and
 * reads the results back. A test adds an invoice with its lines, payments or receipts, calls post,
 * and then looks at the ledger, the run log or the changed rows. The helpers work through the
 * session's record buffers, one for each table, so a call replaces whatever record that buffer
 * held before. The run, the work record and the tables live as long as the company object, so a
 * second post builds on what the first one left.
 */
#pragma once
// A company for posting single AP invoices: the inventory test company (items, locations, job
// 100's material line 01-100 M, period 3 "P03") with the payables accounts 2000 (accounts
// payable), 2100 (subcontracts payable), 2200 (retention payable), 2050 (a second payables
// account), 1010 (checking), 4500 (back-charge income), 6200 (office supplies), job 100's
// subcontract line 01-200 S, equipment DOZER-1's FUEL category on 6500, vendor 500, and a run
// whose journal 11 is primed, as the AP posting run leaves it before its first invoice.
// Invoices and their lines, payments and schedules are added as the batch move would leave
// them; post() runs APdetail on one invoice.

#include "cormisc/posting/inventory/InventoryCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/sources/payables/APdetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The constructor's vendor, the invoices and the purchase orders share this id, which is what ties
// them together.
inline constexpr std::int32_t APVendorId = 500;
inline constexpr std::int32_t APJournal = 11;

// One posted invoice, as the batch move leaves it; change the fields before addInvoice.
struct APDetailInvoice {
    // Nothing counts this up, so a test with several invoices gives each its own id.
    std::uint32_t id = 1;
    std::int32_t batchId = 0; // 0: 100 + id
    const char* type = "T";
    // Amounts are decimal text that addInvoice turns into numbers with dec, so a test writes 25.00
    // exactly and no binary rounding creeps in.
    const char* approved = "0";
    const char* retention = "0";
    const char* backCharged = "0";
    const char* backChargeAccount = "";
    const char* surcharge = "0";
    const char* payStatus = "O";
    std::uint8_t prepaid = 0;
    const char* checkNo = "";
    const char* checkingAccount = "1010";
    const char* payments = "0";
    const char* discountToBePosted = "0";
    const char* apAccount = "2000";
    const char* spAccount = "2100";
    const char* job = "";
    const char* costCode = "";
    const char* quantity = "0";
    const char* tax = "0";
    const char* description = "Supplies";
    const char* retentionToBePosted = "0";
    const char* retentionBillingsApplied = "0";
    std::uint32_t poId = 0;
};

// One distribution line; change the fields before addLine.
struct APDetailLine {
    // Matches the default id of APDetailInvoice, so a test with one invoice can leave both alone.
    std::uint32_t invoice = 1;
    const char* type = "G/L Account";
    // One of the accounts the constructor adds together with its balances. A test that posts to
    // another account adds both first, through addAccount and addBalances.
    const char* account = "6200";
    const char* total = "0";
    const char* quantity = "0";
    const char* job = "";
    const char* costCode = "";
    const char* equipment = "";
    const char* category = "";
    const char* item = "";
    const char* unit = "EA";
    const char* location = "MAIN";
    const char* bin = "A1";
    const char* unitCost = "0";
    std::int32_t releases = 0; // APD:RecInvID
    const char* released = "0"; // APD:AmtRec
    const char* description = "";
};

// Helpers that return nothing check with ASSERT, and the constructor and the helpers that return a
// value check with EXPECT, because a failed ASSERT returns without a value. Either way the test
// itself runs on after a failure inside a helper, so the first reported failure is the one to look
// at.
class APDetailCompany : public InventoryCompany {
public:
    APDetailCompany()
    {
        globals().POSTTYPE = PostType::APInvoices;
        globals().SELECTEDFPLABEL = "P03";
        globals().USERID = "ABC";
        // Only the first entry spells out std::pair. The element type is deduced from it, and the
        // other braces are converted to that type.
        for (const auto& [account, name] : {std::pair{"2100", "Subcontracts Payable"}, {"2200", "Retention Payable"},
                                            {"2050", "Payables Canada"}, {"1010", "Checking"},
                                            {"4500", "Back Charge Income"}, {"6200", "Office Supplies"}}) {
            addAccount(account, name);
            addBalances(account);
        }
        addCostLine("100", "01-200", "S", "");
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        // The company row is read first and then changed, so the update below rewrites that same
        // row and keeps the fields not named here.
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.AccountsPayable = "2000";
        setup.SubcontractsPayable = "2100";
        setup.RetentionPayable = "2200";
        // These two lengths decide how a back-charge account splits into a job cost line. With 3
        // and 6, 10001-100M reads as job 100, cost code 01-100 and cost type M.
        setup.JOBNUMBERDIGITS = 3;
        setup.COSTCODEDIGITS = 6;
        setup.DataIntegrityTests = 0;
        EXPECT_EQ(systems.tryUpdate(), 0);
        // The tables must be open before addVendor and addEquipmentCost insert their rows below. A
        // table that fails to open is reported by name.
        for (const data::TableDef* table :
             {&data::APINV::def(), &data::APDETAIL::def(), &data::APDETPMT::def(), &data::APINVPMT::def(),
              &data::APVENDOR::def(), &data::GLAMORT::def(), &data::JCCOD::def(), &data::EQCOST::def(),
              &data::INTICKET::def(), &data::INTKDET::def(), &data::APVOID::def(), &data::POREC::def(),
              &data::PODETAIL::def(), &data::POMASTER::def(), &data::GLTRANS::def(), &data::APINVALIAS::def(),
              &data::GLTRANSALIAS::def(), &data::INPURCH::def(), &data::INITEM::def(),
              &data::INMASTER::def(), &data::INCNVRT::def(), &data::INBIN::def(), &data::JCHEADER::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        addVendor(APVendorId);
        addEquipmentCost("DOZER-1", "FUEL", "6500");
        startRunLog();
        // The same three accounts as in the company row above, held a second time. A change made
        // through setup() does not reach this list, so a test that moves a control account sets
        // both.
        work.apControlAccounts = {String<12>("2100"), String<12>("2200"), String<12>("2000")};
        // Comes last because it reads the company row again, which by now holds the accounts and
        // digit lengths set above.
        primeJournal();
    }

    // The company row in the SYSTEMS buffer, as the run reads it, and the journal primed.
    void primeJournal()
    {
        // Leaves the company row as the current SYSTEMS record, and setup() hands out that buffer.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        // The journal number and the record id must be in the run before PrimeGLTrans, which gets
        // nothing but the run.
        run->JournalNo = Decimal(APJournal);
        run->GLTransRecordID = 0;
        PrimeGLTrans(*run);
    }

    // A company switch, in the SYSTEMS buffer the run works on.
    data::SYSTEMS::Record& setup() { return session().rec<data::SYSTEMS>(); }

    void addVendor(std::int32_t vendorId)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        vendors.rec().VendorName = "Acme Supply";
        ASSERT_EQ(vendors.tryInsert(), 0);
    }

    void addEquipmentCost(const char* equipment, const char* category, const char* account)
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        // The key is the equipment id padded to ten characters, followed by the category: DOZER-1
        // gets three blanks before FUEL. equipmentCost builds its key the same way, so the two
        // must change together.
        costs.rec().RecordID = String<10>(equipment).padded() + category;
        costs.rec().CostCategory = category;
        costs.rec().ControlDebit = account;
        ASSERT_EQ(costs.tryInsert(), 0);
    }

    // Stores the invoice row and its entry in the id map. The distribution lines are separate rows
    // that addLine ties to it by invoice id.
    void addInvoice(const APDetailInvoice& row)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        // Without the clear, fields not set below would keep the values of the record last held in
        // this buffer.
        invoices.clear();
        data::APINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = row.id;
        invoice.VendorID = APVendorId;
        invoice.BatchNo = "7";
        invoice.InvoiceNo = "INV-" + std::to_string(row.id);
        invoice.INVOICEDATE = makeDate(11, 2, 2024);
        invoice.Type = row.type;
        invoice.PayStatusFlag = row.payStatus;
        invoice.ApprovedAmount = dec(row.approved);
        invoice.Retention = dec(row.retention);
        invoice.BackCharged = dec(row.backCharged);
        invoice.BackChargeAccount = row.backChargeAccount;
        invoice.WCSurchargeAmount = dec(row.surcharge);
        invoice.Prepaid = row.prepaid;
        // Set on every invoice, prepaid or not, so a filled date does not mark an invoice as paid.
        invoice.PaidDate = makeDate(11, 3, 2024);
        invoice.CheckNo = row.checkNo;
        invoice.CheckingAccount = row.checkingAccount;
        invoice.Payments = dec(row.payments);
        invoice.DISCOUNTTOBEPOSTED = dec(row.discountToBePosted);
        invoice.APAccount = row.apAccount;
        invoice.SPAccount = row.spAccount;
        invoice.JobID = row.job;
        invoice.CostCode = row.costCode;
        invoice.Quantity = dec(row.quantity);
        invoice.Tax = dec(row.tax);
        invoice.Description = row.description;
        invoice.RetentionToBePosted = dec(row.retentionToBePosted);
        invoice.RetentionBillingsApplied = dec(row.retentionBillingsApplied);
        invoice.POID = static_cast<std::int32_t>(row.poId);
        ASSERT_EQ(invoices.tryInsert(), 0);
        // Pairs the invoice id with its batch id: invoice 1 with batchId 0 gives 1 and 101, and
        // with batchId 42 it gives 1 and 42. A failed insert returns before this line, so the map
        // gets no entry for a row that was not stored.
        work.invoiceIdMap.push_back({static_cast<std::int32_t>(row.id), row.batchId != 0 ? row.batchId : 100 + static_cast<std::int32_t>(row.id)});
    }

    // Returns the new line's id, which line() takes to read the row back after posting.
    std::uint32_t addLine(const APDetailLine& row)
    {
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        data::APDETAIL::Record& line = lines.rec();
        // Counted here and not by the table: the first line of a company is 1 and the next 2,
        // whichever invoice they belong to.
        line.DetailID = ++lastDetailId_;
        line.InvoiceID = row.invoice;
        line.DetailType = row.type;
        line.ControlAccount = row.account;
        line.TotalAmount = dec(row.total);
        // Both amount fields get the same total, so a test cannot make them differ through
        // APDetailLine.
        line.Amount = dec(row.total);
        line.Quantity = dec(row.quantity);
        line.JobID = row.job;
        line.CostCode = row.costCode;
        line.EquipmentID = row.equipment;
        line.CostCategory = row.category;
        line.ItemID = row.item;
        line.UnitName = row.unit;
        line.LocationID = row.location;
        line.BinID = row.bin;
        line.UnitCost = dec(row.unitCost);
        line.RecInvID = row.releases;
        line.AmtRec = dec(row.released);
        line.Description = row.description;
        EXPECT_EQ(lines.tryInsert(), 0);
        return line.DetailID;
    }

    // Adds the payment row only. The invoice's own Payments field stays as addInvoice set it, so a
    // test that needs both to agree fills in both.
    void addPayment(std::uint32_t invoiceId, const char* amount, const char* retention = "0")
    {
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        payments.rec().RecordID = ++lastPaymentId_;
        payments.rec().InvoiceID = invoiceId;
        payments.rec().AMOUNTPAID = dec(amount);
        payments.rec().RETENTIONPAID = dec(retention);
        ASSERT_EQ(payments.tryInsert(), 0);
    }

    // A purchase order of vendor 500 with one inventory line of `item` that received `received`
    // on invoice `invoiceId`; answers the order line's id.
    std::int32_t addOrderReceipt(std::uint32_t poId, const char* item, const char* received, const char* amount,
                                 std::uint32_t invoiceId)
    {
        data::Table<data::POMASTER>& orders = session().access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = poId;
        orders.rec().VENDORID = APVendorId;
        orders.rec().PONumber = "PO-" + std::to_string(poId);
        orders.rec().OpenVendorID = APVendorId;
        orders.rec().OpenPONumber = orders.rec().PONumber;
        EXPECT_EQ(orders.tryInsert(), 0);
        data::Table<data::PODETAIL>& lines = session().access<data::PODETAIL>();
        lines.clear();
        // Priming follows the clear, which would wipe a primed id, and comes before the fields are
        // filled.
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::PODETAIL::Record& line = lines.rec();
        line.POID = poId;
        line.DetailType = "Inventory";
        line.ItemID = item;
        // The ordered quantity is fixed at 10, so a receipt of 4 is a partial one and a receipt of
        // 10 a full one.
        line.QtyOrdered = dec("10");
        // The amount goes unscaled to both the order line and the receipt, even when only part of
        // the quantity was received.
        line.TotalAmount = dec(amount);
        line.UnitName = "EA";
        line.ReceivedNotInvoiced = dec(received);
        EXPECT_EQ(lines.tryInsert(), 0);
        const std::int32_t lineId = line.DetailID;
        data::Table<data::POREC>& receipts = session().access<data::POREC>();
        receipts.clear();
        EXPECT_EQ(receipts.tryPrimeAutoInc(), 0);
        // Ties the receipt to the order line, while InvoiceID below ties it to the invoice.
        receipts.rec().DetailID = lineId;
        receipts.rec().InvoiceID = static_cast<std::int32_t>(invoiceId);
        receipts.rec().Quantity = dec(received);
        receipts.rec().Amount = dec(amount);
        receipts.rec().LocationID = "MAIN";
        // Differs from bin A1, the default of APDetailLine, so a result shows whether the bin came
        // from the receipt or from the invoice line.
        receipts.rec().BinID = "A2";
        EXPECT_EQ(receipts.tryInsert(), 0);
        return lineId;
    }

    // APdetail on the invoice, read into the APINV buffer as the run reads it.
    int post(std::uint32_t invoiceId)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        // A failed fetch is reported but does not stop the call, so APdetail still runs and later
        // failures in that test may only follow from this one.
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << invoiceId;
        // A new control is built for each call from the endings and stopAtCheck held by the
        // company, so both must be set before post. The run and the work record, in contrast,
        // carry over from one call to the next.
        ScriptedRunControl control(endings);
        control.requestAtCheck = stopAtCheck;
        ++work.lineCount;
        return APdetail(*run, control, work);
    }

    // Reads through the alias table, which has its own buffer, so the APINV record the posting
    // worked on stays in place. The result is a copy that later calls do not change.
    data::APINV::Record invoice(std::uint32_t invoiceId)
    {
        data::Table<data::APINVALIAS>& invoices = session().access<data::APINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        EXPECT_EQ(invoices.tryFetch(data::APINVALIAS::KeyInvoiceID), 0) << invoiceId;
        return invoices.rec();
    }

    // Uses the APDETAIL buffer itself, unlike invoice(), so the current line record is replaced.
    // The returned copy stays valid when the next line is read.
    data::APDETAIL::Record line(std::uint32_t detailId)
    {
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = detailId;
        EXPECT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0) << detailId;
        return lines.rec();
    }

    data::APVENDOR::Record vendor()
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = APVendorId;
        EXPECT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
        return vendors.rec();
    }

    data::EQCOST::Record equipmentCost(const char* equipment, const char* category)
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        costs.rec().RecordID = String<10>(equipment).padded() + category;
        EXPECT_EQ(costs.tryFetch(data::EQCOST::KeyRecordID), 0);
        return costs.rec();
    }

    // The journal's lines as "account D|C amount subsidiary", in record id order.
    std::vector<std::string> ledger()
    {
        std::vector<std::string> found;
        // A credit of 25.00 to ledger account 4500 reads as 4500 C 25 G, because the plain number
        // text drops the trailing zeros. Expected values must be written that way.
        for (const data::GLTRANS::Record& line : journalLines())
            found.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                            plainNumberText(line.Amount) + " " + line.SubsidiaryID.str());
        return found;
    }

    // The run log's lines after the header, without their number and time.
    std::vector<std::string> logged()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = runLog();
        // Starts at 1 to pass over the header. The number and time take up the first fifteen
        // characters; a line no longer than that is kept whole, so it still shows up in a failure
        // and is not turned into an empty text.
        for (std::size_t i = 1; i < lines.size(); ++i)
            found.push_back(lines[i].size() > 15 ? lines[i].substr(15) : lines[i]);
        return found;
    }

    // Whether a logged line contains `text`.
    bool loggedWith(const std::string& text)
    {
        // The search is case-sensitive and looks at one line at a time, after the number and time
        // are cut off, so neither of those can match.
        for (const std::string& line : logged())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Public so that a test can change it before post or look at it afterwards. It gathers one id
    // map entry for each stored invoice and one line count for each post.
    PayablesWork work;

private:
    // Both counters hold the last id given out and are raised before use, so ids start at 1.
    std::uint32_t lastDetailId_ = 0;
    std::uint32_t lastPaymentId_ = 0;
};

} // namespace corlane::cormisc::testing
