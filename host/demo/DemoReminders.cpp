/*
 * Prepares the data that the program's reminders look for, partly by changing existing rows and
 * partly by inserting new ones. The chart of accounts, one equipment unit and one stock item are
 * adjusted first, then a bank reconciliation, to-do items and two payables invoices are added.
 * Dates are offsets from a single reading of today. The first error code ends the run, but a
 * missing unit or stock item is passed over.
 */
#include "host/demo/DemoReminders.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLREC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/TODOLIST.h"
#include "runtime/Dates.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::host {

using namespace corlane::data;

namespace {

// Inserts one row of table T. Clearing comes before the priming and the filling, so that fields
// which fill leaves alone are empty and a primed key is not wiped out. An id set by fill replaces
// the primed one.
template <class T, class Fill>
int insertRow(Session& session, Fill fill)
{
    auto& table = session.access<T>();
    if (int code = table.open())
        return code;
    table.clear();
    if (T::def().autoIncKey >= 0) {
        if (int code = table.primeAutoInc())
            return code;
    }
    fill(table.rec());
    return table.insert();
}

// The savings account the demonstration has closed (GLMASTER.types_overview.rows): the cash lists
// show it among the inactive accounts.
constexpr const char* ClosedSavingsAccount = "1040";

// Every account of the demonstration's chart is in use, but the closed savings account.
int activateChart(Session& session)
{
    auto& chart = session.access<GLMASTER>();
    if (int code = chart.open())
        return code;
    if (int code = chart.setStored())
        return code;
    while (chart.tryNext() == 0) {
        // The flag is written for every account, so whatever the row held before is replaced: 0
        // for account 1040 and 1 for the rest.
        chart.rec().Active = clip(chart.rec().AccountNumber.str()) == ClosedSavingsAccount ? 0 : 1;
        if (int code = chart.update())
            return code;
    }
    return 0;
}

// The excavator gets the record id a to-do item links to.
int numberFirstUnit(Session& session)
{
    auto& units = session.access<EQHEADER>();
    if (int code = units.open())
        return code;
    units.clear();
    units.rec().EQUIPMENTID = "EX-220";
    // A company without this unit is no error, and the function answers 0 without changing
    // anything.
    if (units.tryFetch(EQHEADER::KeyEquipmentID) != 0)
        return 0;
    // The value has to match the entity id of the "Equipment" item in the to-do list below.
    units.rec().RecordID = 1;
    return units.update();
}

// The anchor bolts fall under their reorder level.
int setReorderLevel(Session& session)
{
    auto& items = session.access<INMASTER>();
    if (int code = items.open())
        return code;
    items.clear();
    items.rec().ItemID = "PVC-4IN-SCH40-20FT";
    // As with the equipment unit, a missing item is passed over and the remaining steps still run.
    if (items.tryFetch(INMASTER::KeyItemID) != 0)
        return 0;
    // Derived from the row's own quantities, so the item is 20 short whatever they are. With 50 on
    // hand and 10 on order the level becomes 80.
    items.rec().ReorderLevel = items.rec().OnHand + items.rec().OnOrder + Decimal(20);
    return items.update();
}

// One to-do item as listed below. An entityId of 0 means that it is linked to nothing, and
// entityType is then empty.
struct ToDo {
    const char* user;
    const char* type;
    const char* priority;
    const char* entityType;
    std::int32_t entityId;
    int days; // from today
    // Counted in hundredths of a second from midnight, plus one. The 10:30 meeting is 3,600,000 +
    // 180,000 + 1 = 3,780,001, and the items without a set time hold 0.
    Time time;
    const char* details;
    const char* status;
};

int fillToDoItems(Session& session, Date today)
{
    // The day offsets cover overdue, current and coming work: four days ago, today, tomorrow and
    // in three days. The item of ten days ago is already "Done". One item belongs to user PAT, the
    // others to DEM.
    const ToDo items[] = {
        {"DEM", "Call", "High", "Customer", 1, 0, 0, "Confirm the date of the library's final walk-through.", "Active"},
        {"DEM", "Email", "Medium", "Vendor", 1, -4, 0, "Ask for the corrected ready-mix invoice.", "Active"},
        {"DEM", "Meeting", "High", "Employee", 101, 1, 10 * 360000 + 30 * 6000 + 1, "Safety review with the crew lead.", "Active"},
        {"PAT", "Task", "Low", "Equipment", 1, 3, 0, "Book the excavator's 2,000-hour service.", "Active"},
        {"DEM", "Task", "Medium", "", 0, -10, 0, "Send the certificates of insurance.", "Done"},
    };
    for (const ToDo& item : items)
        if (int code = insertRow<TODOLIST>(session, [&](TODOLIST::Record& r) {
                r.UserID = item.user;
                r.Type = item.type;
                r.Priority = item.priority;
                // Follows from the entity id, so the flag and the link cannot disagree.
                r.WithEntity = item.entityId != 0 ? 1 : 0;
                r.EntityType = item.entityType;
                r.EntityID = item.entityId;
                r.Date = today + item.days;
                r.Time = item.time;
                r.Details = item.details;
                r.Status = item.status;
                r.LoginReminder = 1;
            }))
            return code;
    return 0;
}

int fillDueInvoices(Session& session, Date today)
{
    // The ids are fixed because the payables ledger step looks up 90 and 91 by number. Type,
    // accounts and fiscal period are not set here, and that step fills them in where they are
    // blank.
    const struct {
        std::uint32_t id;
        const char* number;
        int days;
        const char* amount;
    } invoices[] = {{90, "PRM-49102", 3, "2315.40"}, {91, "PRM-48655", -20, "980.00"}};
    for (const auto& invoice : invoices)
        if (int code = insertRow<APINV>(session, [&](APINV::Record& r) {
                r.InvoiceID = invoice.id;
                r.VendorID = 1;
                r.InvoiceNo = invoice.number;
                r.PayStatusFlag = "O";
                // Invoice 90 is due in 3 days and dated 27 days ago. Invoice 91 fell due 20 days
                // ago and is dated 50 days ago.
                r.INVOICEDATE = today + invoice.days - 30;
                r.DueDate = today + invoice.days;
                r.ApprovedAmount = *Decimal::parse(invoice.amount);
                r.Posted = 1;
                r.Description = "Ready-mix concrete, library steps";
            }))
            return code;
    return 0;
}

} // namespace

int fillDemoReminders(Session& session)
{
    const Date today = session.context().today();
    if (int code = activateChart(session))
        return code;
    if (int code = numberFirstUnit(session))
        return code;
    if (int code = setReorderLevel(session))
        return code;
    // Both dates are set to the same day, 45 days back, for account 1000.
    if (int code = insertRow<GLREC>(session, [&](GLREC::Record& r) {
            r.AccountNumber = "1000";
            r.ClearedDate = today - 45;
            r.CompletionDate = today - 45;
        }))
        return code;
    if (int code = fillToDoItems(session, today))
        return code;
    return fillDueInvoices(session, today);
}

} // namespace corlane::host
