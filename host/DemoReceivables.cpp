/*
 * Writes a small fixed set of receivables through one session: customers, invoices with a job
 * billing, receipts with their applications to invoices, then a commission and notes. The tables
 * refer to each other by literal ids, so customer 30 or invoice 32 means the same row wherever it
 * appears. Rows go in through insertReceivablesRow; the first nonzero code ends the run and is
 * returned, and rows inserted before it are not taken back here. Amounts received are literals
 * too, so a change in one table has to be carried into the others by hand.
 */
#include "host/DemoReceivables.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/NOTES.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/RuntimeContext.h"

#include <cstdint>
#include <string>

namespace corlane::host {

namespace demo_receivables_detail {

using namespace corlane::data;

// Inserts one row of table T with the columns that fill sets, and answers 0 or the first error
// code. The record is cleared first, so that columns a fill leaves alone, such as the ship-to
// address of invoices other than 30, hold nothing from an earlier row.
template <class T, class Fill>
int insertReceivablesRow(Session& session, Fill fill)
{
    auto& table = session.access<T>();
    if (int code = table.open())
        return code;
    table.clear();
    // A negative autoIncKey means there is no key to prime. Priming comes before fill, so where
    // fill sets the same column its fixed id replaces the primed number.
    if (T::def().autoIncKey >= 0) {
        if (int code = table.primeAutoInc())
            return code;
    }
    fill(table.rec());
    return table.insert();
}

// The parse result is dereferenced unchecked, so the text must be a valid decimal number, as the
// literals below are.
Decimal amount(const char* text)
{
    return *Decimal::parse(text);
}

int fillCustomers(Session& session)
{
    const struct {
        std::uint32_t id;
        const char* name;
        const char* address;
        const char* city;
        const char* zip;
        const char* phone;
        const char* contact;
        const char* email;
    } customers[] = {
        {30, "Cedar Ridge Medical Partners", "1200 Cedar Ridge Parkway", "Champaign", "61820", "(217) 555-0190",
         "Laura Bennett", "lbennett@cedarridge.example"},
        {31, "Lakeview Township", "5 Township Hall Road", "Mahomet", "61853", "(217) 555-0133", "Tom Reyes",
         "treyes@lakeview.example"},
    };
    for (const auto& c : customers)
        if (int code = insertReceivablesRow<ARCUST>(session, [&](ARCUST::Record& r) {
                r.CUSTOMERID = c.id;
                r.CustomerName = c.name;
                r.Active = 1;
                r.Address = c.address;
                r.City = c.city;
                r.State = "IL";
                r.Zip = c.zip;
                r.Phone = c.phone;
                r.Contact = c.contact;
                r.Email = c.email;
                r.BalanceType = "O";
                r.DueTerms = "Net 30";
            }))
            return code;
    return 0;
}

// One row of the invoice table. dueDaysAgo counts back from today, so a negative value falls due
// in the future. Amounts are text, so that they reach Decimal without passing through binary
// floating point.
struct DemoInvoice {
    std::uint32_t id;
    std::uint32_t customer;
    const char* number;
    int type;
    const char* amount;
    int dueDaysAgo;
    const char* description;
};

int fillInvoices(Session& session, Date today)
{
    const DemoInvoice invoices[] = {
        {30, 30, "2101", 1, "4800.00", -10, "Clinic lobby casework"},
        {31, 30, "2102", 2, "1000.00", 20, "Clinic parking lot - progress billing 1"},
        {32, 30, "2103", 1, "1250.00", 45, "Exam room door hardware"},
        {33, 31, "2104", 1, "2400.00", 75, "Township hall roof repair"},
        {34, 31, "2105", 1, "900.00", 100, "Salt dome gutter replacement"},
        {35, 31, "2106", 1, "650.00", 140, "Park shelter painting, billed twice"},
        {36, 31, "2106V", 1, "-650.00", 140, "Void of invoice 2106"},
        {37, 30, "2107", 1, "-150.00", 5, "Credit for returned door closers"},
        {38, 31, "2108", 2, "3000.00", 15, "Township garage - draw request 1"},
    };
    for (const DemoInvoice& i : invoices)
        if (int code = insertReceivablesRow<ARINV>(session, [&](ARINV::Record& r) {
                r.InvoiceID = i.id;
                r.CustomerID = i.customer;
                r.InvoiceNo = i.number;
                r.Type = static_cast<std::uint8_t>(i.type);
                r.Amount = amount(i.amount);
                r.Posted = 1;
                r.PayStatusFlag = "O";
                // Both dates follow from dueDaysAgo: with 20 the invoice fell due 20 days ago and
                // is dated 50 days ago; with -10 it falls due in 10 days and is dated 20 days ago.
                // The 30 days between them match the Net 30 terms below.
                r.DueDate = today - i.dueDaysAgo;
                r.InvoiceDate = today - i.dueDaysAgo - 30;
                r.EntryDate = r.InvoiceDate;
                r.Description = i.description;
                r.IncomeAccount = "4000";
                r.SALESREP = "Hank Hale";
                r.TERMS = "Net 30";
                if (i.id == 30) {
                    r.ShipToName = "Cedar Ridge Clinic, Building B";
                    r.SHIPTOADDRESS1 = "1250 Cedar Ridge Parkway";
                    r.ShipToCity = "Champaign";
                    r.ShipToState = "IL";
                    r.ShipToZip = "61820";
                }
                if (i.id == 31) { // taxes on top; 450.00 received of which 50.00 retention
                    r.Tax1 = amount("50.00");
                    r.Tax2 = amount("25.00");
                    r.TAXCODE = "ILCHAMP";
                    // Of the 100.00 held back 50.00 has come in, which leaves 50.00 outstanding.
                    // The link row of receipt 31 carries the same 450.00 and 50.00.
                    r.Retention = amount("100.00");
                    r.AmountReconciled = amount("450.00");
                    r.RetentionReconciled = amount("50.00");
                    r.JobID = "2702";
                }
                // These amounts repeat the links in fillReceipts: 600.00 and 300.00 from receipt
                // 30, 500.00 from receipt 32. Nothing here adds them up, so both places must
                // change together.
                if (i.id == 33)
                    r.AmountReconciled = amount("600.00");
                if (i.id == 34)
                    r.AmountReconciled = amount("300.00");
                if (i.id == 30)
                    r.AmountReconciled = amount("500.00");
                // Invoices 35 and 36 point at each other and are both marked voided; their
                // amounts, 650.00 and -650.00, cancel out. The reason stands on the voided invoice
                // alone.
                if (i.id == 35) {
                    r.Voided = 1;
                    r.VoidLinkID = 36;
                    r.VOIDREASON = "Billed twice";
                }
                if (i.id == 36) {
                    r.Voided = 1;
                    r.VoidLinkID = 35;
                }
                if (i.id == 38) {
                    r.DrawRequest = 1;
                    r.JobID = "2702";
                    r.Retention = amount("300.00");
                }
            }))
            return code;
    // Ties the draw request to its job: the invoice id and job repeat those of invoice 38 above
    // and must change with them.
    return insertReceivablesRow<JCBILLHD>(session, [](JCBILLHD::Record& r) {
        r.RecordID = 30;
        r.JobID = "2702";
        r.Posted = 1;
        r.InvoiceID = 38;
    });
}

struct DemoReceipt {
    std::int32_t number;
    std::int32_t customer;
    const char* amount;
    int daysAgo;
    const char* check;
    const char* fee;
    int misc;
    std::uint32_t voidId;
};

int fillReceipts(Session& session, Date today)
{
    const DemoReceipt receipts[] = {
        {30, 31, "900.00", 12, "40211", "0", 0, 0},   // applied to 2104 and 2105
        {31, 30, "450.00", 18, "18877", "0", 0, 0},   // 2102 with its retention
        {32, 30, "1030.00", 8, "VISA", "30.00", 0, 0}, // a card fee; 500.00 on 2101, the rest open
        {33, 0, "125.00", 6, "CASH", "0", 1, 0},      // a miscellaneous receipt
        {34, 31, "200.00", 30, "40102", "0", 0, 35},  // voided by 35
        {35, 31, "-200.00", 28, "40102", "0", 0, 34},
    };
    for (const DemoReceipt& d : receipts)
        if (int code = insertReceivablesRow<ARRCPT>(session, [&](ARRCPT::Record& r) {
                r.ReceiptNumber = d.number;
                r.CUSTOMERID = d.customer;
                r.Amount = amount(d.amount);
                r.RECEIPTDATE = today - d.daysAgo;
                r.CheckNumber = d.check;
                r.CreditCardFee = amount(d.fee);
                r.Posted = 1;
                r.GLAccount = "1000";
                r.DepositRef = "DEP-" + std::to_string(d.number);
                r.MiscReceipt = static_cast<std::uint8_t>(d.misc);
                // Receipts 34 and 35 name each other, and their 200.00 and -200.00 add up to
                // nothing. Neither has a link row below, so no invoice counts them as received.
                // The other receipts keep 0 here.
                r.VoidID = d.voidId;
                if (d.misc != 0) {
                    r.PayerName = "Scrap metal buyer";
                    r.CreditAccount = "4900";
                }
                if (d.number == 34)
                    r.VoidReason = "Check returned unpaid";
            }))
            return code;
    // Each link applies a receipt, or part of it, to one invoice. Receipt 30 is used up by 600.00
    // + 300.00 = 900.00, while receipt 32 puts 500.00 of its 1030.00 on invoice 30. The customer
    // has to be the one on both the receipt and the invoice.
    const struct {
        std::int32_t receipt;
        std::uint32_t invoice;
        std::uint32_t customer;
        const char* received;
        const char* retention;
    } links[] = {{30, 33, 31, "600.00", "0"}, {30, 34, 31, "300.00", "0"}, {31, 31, 30, "450.00", "50.00"},
                 {32, 30, 30, "500.00", "0"}};
    for (const auto& l : links)
        if (int code = insertReceivablesRow<ARINVREC>(session, [&](ARINVREC::Record& r) {
                r.ReceiptNumber = static_cast<std::uint32_t>(l.receipt);
                r.InvoiceID = l.invoice;
                r.CustomerID = static_cast<std::int32_t>(l.customer);
                r.AmountReceived = amount(l.received);
                r.RetentionReceived = amount(l.retention);
            }))
            return code;
    return 0;
}

int fillCommissionAndNotes(Session& session, Date today)
{
    // 5 percent of the 1250.00 of invoice 32 is 62.50; the result is stored as written, not worked
    // out here.
    if (int code = insertReceivablesRow<ARINVC>(session, [](ARINVC::Record& r) {
            r.EmployeeID = 101;
            r.INVOICEID = 32;
            r.InvoicePosted = 1;
            r.COMMISSIONABLE = amount("1250.00");
            r.COMMISSIONPERCENT = amount("5.0000");
            r.COMMISSIONAMOUNT = amount("62.50");
        }))
        return code;
    // The entity is the row's id as text: an invoice id for ARInv, a customer id for ARCust.
    const struct {
        const char* kind;
        const char* entity;
        const char* heading;
        const char* text;
    } notes[] = {{"ARInv", "32", "Promised payment", "Laura Bennett promised a check by the end of the week."},
                 {"ARCust", "31", "Board approval", "The township board approves payments at its monthly meeting."}};
    for (const auto& n : notes)
        if (int code = insertReceivablesRow<NOTES>(session, [&](NOTES::Record& r) {
                r.Filename = n.kind;
                r.EntityID = n.entity;
                r.Date = today - 3;
                r.Heading = n.heading;
                r.Note = n.text;
            }))
            return code;
    return 0;
}

} // namespace demo_receivables_detail

int fillDemoReceivables(data::Session& session)
{
    using namespace demo_receivables_detail;
    // Read once and handed on, so that every date is counted from the same day even if midnight
    // passes during the fill.
    const Date today = session.context().today();
    if (int code = fillCustomers(session))
        return code;
    if (int code = fillInvoices(session, today))
        return code;
    if (int code = fillReceipts(session, today))
        return code;
    return fillCommissionAndNotes(session, today);
}

} // namespace corlane::host
