/*
 * Inserts sample payables rows whose dates are offsets from one reading of today's date. Invoices
 * come first, with a detail line that ties the retention invoice to its subcontract invoice, then
 * a note on one invoice and three purchase orders. All of them go through one insert helper, and
 * the first failing insert ends the run with its code. The ids in the tables refer to one another,
 * so they have to be changed together.
 */
#include "host/demo/DemoPayablesOverview.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POMASTER.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/RuntimeContext.h"

#include <cstdint>
#include <string>

namespace corlane::host {

namespace {

// Inserts one row of table T, with fill setting its fields. The record is cleared first so nothing
// of the previous row carries over, and a key is primed only where the table has an auto-increment
// key. Because fill runs after the priming, an id that it sets, such as InvoiceID, is the one
// stored.
template <class T, class Fill>
int insertPayablesDemoRow(data::Session& session, Fill fill)
{
    auto& table = session.access<T>();
    if (int code = table.open())
        return code;
    table.clear();
    if (T::def().autoIncKey >= 0)
        if (int code = table.primeAutoInc())
            return code;
    fill(table.rec());
    return table.insert();
}

// The text must be a well-formed number. The callers pass only the literals of this file.
Decimal payablesDemoMoney(const char* text)
{
    return Decimal::parse(text).value();
}

struct PayablesDemoInvoice {
    std::uint32_t id;
    std::uint32_t vendor;
    const char* number;
    const char* type;
    int dueDays; // from today
    const char* amount;
    const char* retention;
    const char* retentionBilled; // released by the retention invoices posted against this one
    const char* discount;
    // Zero is a real value here and means that the discount ends today, which is why a missing
    // expiry needs the separate marker 1000.
    int discountDays; // the discount's expiry from today; 1000: none
    std::uint8_t held;
    // Zero for a live invoice, otherwise the id of its counterpart: 907 names 908 and 908 names
    // 907.
    std::int32_t voided;
    const char* description;
};

int fillPayablesDemoInvoices(data::Session& session, Date today)
{
    // The overdue trade rows step through the aging periods at 12, 45, 75, 105 and 140 days.
    // Invoices 907 and 908 carry opposite amounts of 640.00 and share a number and due date, so
    // together they come to nothing.
    const PayablesDemoInvoice invoices[] = {
        {901, 61, "SSS-5101", "T", 12, "2480.00", "0", "0", "49.60", 0, 0, 0, "Rebar #5, 40 bars, warehouse"},
        {902, 61, "SSS-5088", "T", -12, "1320.00", "0", "0", "26.40", -10, 0, 0, "Anchor bolts and plates"},
        {903, 70, "CES-77120", "T", -45, "865.40", "0", "0", "17.30", -11, 0, 0, "Panel boards for the library"},
        {904, 70, "CES-77004", "T", -75, "412.75", "0", "0", "0", 1000, 1, 0, "Conduit and fittings"},
        {905, 71, "ALM-3310", "T", -105, "1975.00", "0", "0", "0", 1000, 0, 0, "Door frames, second floor"},
        {906, 71, "ALM-3122", "T", -140, "640.00", "0", "0", "0", 1000, 0, 0, "Trim boards"},
        {907, 71, "ALM-3125", "T", -138, "640.00", "0", "0", "0", 1000, 0, 908, "Trim boards, entered twice"},
        {908, 71, "ALM-3125", "T", -138, "-640.00", "0", "0", "0", 1000, 0, 907, "Void of ALM-3125"},
        {909, 60, "LFC-2027-04", "S", -20, "18500.00", "1850.00", "925.00", "0", 1000, 0, 0, "Framing, Maple Street, draw 4"},
        {910, 60, "LFC-R-2027-01", "R", 5, "925.00", "0", "0", "0", 1000, 0, 0, "Retention billed, draw 1"},
    };
    for (const PayablesDemoInvoice& item : invoices)
        if (int code = insertPayablesDemoRow<data::APINV>(session, [&](data::APINV::Record& r) {
                r.InvoiceID = item.id;
                r.VendorID = item.vendor;
                r.InvoiceNo = item.number;
                r.Type = item.type;
                r.PayStatusFlag = "O";
                r.Posted = 1;
                // Every invoice is dated 30 days before it falls due. Invoice 901, due in 12 days,
                // is dated 18 days ago, and 902, due 12 days ago, is dated 42 days ago.
                r.INVOICEDATE = today + item.dueDays - 30;
                r.EnterDate = r.INVOICEDATE;
                r.DueDate = today + item.dueDays;
                r.ApprovedAmount = payablesDemoMoney(item.amount);
                r.Retention = payablesDemoMoney(item.retention);
                r.RetentionBillingsApplied = payablesDemoMoney(item.retentionBilled);
                r.DISCOUNT = payablesDemoMoney(item.discount);
                // The marker 1000 is stored as date 0. Invoice 901 has 0 days and so gets today's
                // date, while 902 has -10 and gets the date ten days ago.
                r.DISCOUNTEXPIRES = item.discountDays == 1000 ? 0 : today + item.discountDays;
                r.HoldPayment = item.held;
                r.HoldReason = item.held != 0 ? "Short shipped, awaiting credit" : "";
                r.Voided = item.voided;
                r.VoidReason = item.voided != 0 ? "Entered twice" : "";
                r.Description = item.description;
                // Building a std::string compares the characters, where comparing the two pointers
                // would not. The subcontract and retention invoices get the job and cost code that
                // the detail line of 910 repeats.
                if (std::string(item.type) != "T") {
                    r.JobID = "2701";
                    r.CostCode = "06-100S";
                }
            }))
            return code;
    // The retention invoice reconciles part of the subcontract invoice's retention; its posting
    // counted the 925.00 among the retention billed on invoice 909 above.
    return insertPayablesDemoRow<data::APDETAIL>(session, [](data::APDETAIL::Record& r) {
        // The line belongs to invoice 910, and RecInvID points back to 909. Its 925.00 is all of
        // invoice 910 and half of the 1,850.00 retention on 909.
        r.InvoiceID = 910;
        r.DetailType = "Job";
        r.JobID = "2701";
        r.CostCode = "06-100S";
        r.RecInvID = 909;
        r.AmtRec = payablesDemoMoney("925.00");
        r.Amount = payablesDemoMoney("925.00");
        r.TotalAmount = payablesDemoMoney("925.00");
        r.Description = "Retention of draw 4";
    });
}

int fillPayablesDemoNote(data::Session& session, Date today)
{
    return insertPayablesDemoRow<data::NOTES>(session, [&](data::NOTES::Record& r) {
        r.Filename = "APInv";
        // EntityID is text, so the invoice id is written as a string. It must stay the id of the
        // panel board invoice that the note speaks of.
        r.EntityID = "903";
        r.UserID = "DEM";
        r.Date = today - 2;
        r.Heading = "Called the vendor";
        r.Note = "Asked Capitol Electric for the packing slip of the panel boards.";
    });
}

int fillPayablesDemoOrders(data::Session& session, Date today)
{
    // The reconciled amounts go with the status: nothing at 0, 2,480.00 of 5,200.00 at 1, and the
    // whole 1,320.00 at 2. The last two equal the amounts of invoices 901 and 902, which have the
    // same vendor, 61.
    const struct {
        const char* number;
        std::uint8_t status;
        const char* amount;
        const char* reconciled;
        int issued;
    } orders[] = {
        {"1027-101", 0, "3600.00", "0", -3},
        {"1027-102", 1, "5200.00", "2480.00", -20},
        {"1027-103", 2, "1320.00", "1320.00", -40},
    };
    for (const auto& order : orders)
        if (int code = insertPayablesDemoRow<data::POMASTER>(session, [&](data::POMASTER::Record& r) {
                r.VENDORID = 61;
                r.PONumber = order.number;
                r.OpenVendorID = 61;
                r.OpenPONumber = order.number;
                r.Reconciled = order.status;
                r.POAmount = payablesDemoMoney(order.amount);
                r.AmountReconciled = payablesDemoMoney(order.reconciled);
                r.IssueDate = today + order.issued;
                r.DefaultJob = "2701";
            }))
            return code;
    return 0;
}

} // namespace

int fillDemoPayablesOverview(data::Session& session)
{
    // Read once and handed to each step, so that all the rows are counted from the same day.
    const Date today = session.context().today();
    if (int code = fillPayablesDemoInvoices(session, today))
        return code;
    if (int code = fillPayablesDemoNote(session, today))
        return code;
    return fillPayablesDemoOrders(session, today);
}

} // namespace corlane::host
