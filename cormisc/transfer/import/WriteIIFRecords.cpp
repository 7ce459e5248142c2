/*
 * Writes a list of QuickBooks records into the vendor, customer, employee and item tables in one
 * transaction, so that the whole run is kept or none of it. start() begins the transaction and
 * reads the SYSTEMS record, from whose buffer some writers later take defaults. Each step()
 * handles one record; finish() then links new items to their vendors and commits, or rolls back if
 * the run was stopped. Entries found in the tables already are skipped, not updated. The writers
 * share the counts and the ids of inserted items, which the links depend on.
 */
#include "cormisc/transfer/import/WriteIIFRecords.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/IIFTerms.h"
#include "cormisc/transfer/import/SplitCityStateZip.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <set>

namespace corlane::cormisc {

namespace {

constexpr int IIFRecordsWait = 5;

// A count of 1 takes the singular, any other the plural, 0 included: "1 Vendor Record|", "0 Vendor
// Records|".
std::string iifCountLine(int count, const char* one, const char* many)
{
    return std::to_string(count) + (count == 1 ? one : many) + "|";
}

// First "Ann", middle "Marie" and last "Smith" give "Ann M. Smith"; without a middle name the
// result is "Ann Smith".
std::string iifEmployeeFullName(const IIFRecord& record)
{
    std::string name = clip(record.first) + " ";
    if (!clip(record.middle).empty())
        name += sub(record.middle, 1, 1) + ". ";
    return name + record.last;
}

// An empty part counts as not contained, because find() would report an empty string as present in
// every line.
bool iifContainsText(const std::string& line, const std::string& part)
{
    return !part.empty() && line.find(part) != std::string::npos;
}

} // namespace

std::string iifImportSummary(const IIFCounts& counts)
{
    return iifCountLine(counts.customers, " Customer Record", " Customer Records") +
           iifCountLine(counts.vendors, " Vendor Record", " Vendor Records") +
           iifCountLine(counts.employees, " Employee Record", " Employee Records") +
           iifCountLine(counts.items, " Inventory Item", " Inventory Items");
}

WriteIIFRecords::WriteIIFRecords(data::Session& session, const IIFRecords& records, bool newNumbers)
    : session_(session), records_(records), newNumbers_(newNumbers), transaction_(session)
{
}

// Must succeed before the first step(). On false, failure_ holds the reason and no transaction is
// left open: a failure after begin() rolls back here.
bool WriteIIFRecords::start()
{
    // Every table the run touches is named up front, INVENDOR too, although it is not written
    // until finish().
    const std::initializer_list<const data::TableDef*> tables = {
        &data::APVENDOR::def(), &data::ARCUST::def(),   &data::PREMP::def(), &data::PREMPS::def(),
        &data::INMASTER::def(), &data::INVENDOR::def(), &data::SYSTEMS::def()};
    if (transaction_.begin(IIFRecordsWait, tables) != 0) {
        failure_ = "The records cannot be imported: " + clip(session_.errorText()) + ".|Nothing was imported.";
        return false;
    }
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    if (systems.open() != 0 || systems.setStored() != 0) {
        failure_ = clip(session_.errorText()) + " Accessing Systems";
        transaction_.rollback();
        return false;
    }
    // With no SYSTEMS record the buffer is blanked, so the writers take empty defaults and not
    // leftovers. A filled buffer has to stay as it is for the whole run, since the writers read it
    // without fetching again.
    if (systems.tryNext() != 0)
        systems.clear();
    for (const data::TableDef* table : tables)
        if (session_.manager(*table).open() != 0) {
            failure_ = "The records cannot be imported: " + clip(session_.errorText()) + ".|Nothing was imported.";
            transaction_.rollback();
            return false;
        }
    return true;
}

void WriteIIFRecords::show(const std::string& text)
{
    Message message;
    message.text = text;
    session_.context().messages().ask(message);
}

// Done comes back together with the last record, so no extra call is needed to learn of the end;
// an empty list gives Done at once. A record of any other type than the four named here counts as
// skipped and the run goes on.
fw::StepResult WriteIIFRecords::step()
{
    if (index_ >= total())
        return fw::StepResult::Done;
    const IIFRecord& record = records_[static_cast<std::size_t>(index_++)];
    EntryOutcome outcome = EntryOutcome::Skipped;
    if (record.type == "Vendor")
        outcome = writeVendor(record);
    else if (record.type == "Customer")
        outcome = writeCustomer(record);
    else if (record.type == "Employee")
        outcome = writeEmployee(record);
    else if (record.type == "Item")
        outcome = writeItem(record);
    // Only the flag and the text are set here. The transaction is still open, and finish() has to
    // be called after Stopped as well, because the rollback is done there.
    if (outcome == EntryOutcome::Stop) {
        // Told already; nothing of the run is kept.
        stopped_ = true;
        failure_ = "The records could not be imported: " + clip(session_.errorText()) + ".|Nothing was imported.";
        return fw::StepResult::Stopped;
    }
    return index_ >= total() ? fw::StepResult::Done : fw::StepResult::More;
}

// The links wait until all records are written, because an item may stand in the list before the
// vendor it names. They are still part of the transaction, so a link that fails undoes the records
// too.
bool WriteIIFRecords::finish()
{
    std::string linkFailure;
    // After a stopped run the links are not tried, and the failure text set by step() is kept.
    if (!stopped_ && !writeItemVendorLinks(linkFailure)) {
        stopped_ = true;
        failure_ = "The records could not be imported: " + linkFailure + ".|Nothing was imported.";
    }
    if (stopped_) {
        transaction_.rollback();
        // The counts and item ids describe records that have just been undone, so both go back to
        // nothing and a later summary cannot claim them.
        counts_ = {};
        insertedItems_.clear();
        return false;
    }
    if (transaction_.commit() != 0) {
        failure_ = "The imported records could not be saved: " + clip(session_.errorText()) + ".|Nothing was imported.";
        transaction_.rollback();
        counts_ = {};
        insertedItems_.clear();
        return false;
    }
    return true;
}

// A vendor is refused first by name, then by number, before anything is filled in. Both lookups
// use the table's one record buffer, which is why it is cleared before each of them and again
// before the new record is built.
WriteIIFRecords::EntryOutcome WriteIIFRecords::writeVendor(const IIFRecord& record)
{
    data::Table<data::APVENDOR>& vendors = session_.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorName = record.vendor;
    if (vendors.tryFetch(data::APVENDOR::KeyVendorName) == 0)
        return EntryOutcome::Skipped;
    // A QuickBooks number of 0 is no number: the vendor takes the next automatic one.
    const bool numbered = !newNumbers_ && record.displayNumber != 0;
    // A QuickBooks number that is taken leads to a skip, not to another number. With 120 in the
    // file and 120 in the table under a different name, the entry is left out; had new numbers
    // been asked for, it would be written under an automatic one.
    if (numbered) {
        vendors.clear();
        vendors.rec().VendorID = static_cast<std::int32_t>(record.displayNumber);
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0)
            return EntryOutcome::Skipped;
    }
    const data::SYSTEMS::Record& company = session_.rec<data::SYSTEMS>();
    vendors.clear();
    data::APVENDOR::Record& vendor = vendors.rec();
    vendor.VendorName = record.vendor;
    // The name is passed as the field gives it back, so the address line is compared with what is
    // really stored for this vendor.
    const IIFAddress address = SplitCityStateZip(record, clip(vendor.VendorName.str()));
    vendor.Address = address.address1;
    vendor.Address2 = address.address2;
    vendor.City = address.city;
    vendor.State = address.state;
    vendor.Zip = address.zip;
    vendor.Phone = record.phone;
    vendor.Fax = record.fax;
    vendor.Email = record.email;
    vendor.Type = "V";
    vendor.ACTIVE = record.active;
    vendor.Print1099 = record.is1099 == "Y" ? 1 : 0;
    vendor.Print1099Box = record.is1099 == "Y" ? 7 : 0;
    vendor.FederalID = record.federalId;
    const IIFTerms terms = vendorIIFTerms(session_, record.terms);
    vendor.DueTerms = terms.dueTerms;
    vendor.DueType = terms.dueType;
    vendor.DueDays = terms.dueDays;
    vendor.DiscountTerms = terms.discountTerms;
    vendor.DiscountType = terms.discountType;
    vendor.DiscountDays = terms.discountDays;
    vendor.DiscountRate = terms.discountRate;
    vendor.LineItemCheckStub = company.VendorLineItemCheckStub;
    // The number comes from exactly one source: the automatic one is primed here, or the
    // QuickBooks number is set just below. If either the priming or the insert fails, Stop ends
    // the run and the records already written are undone with it.
    if (!numbered && vendors.tryPrimeAutoInc() != 0) {
        show("Unable to PrimeAutoInc APVendor.");
        return EntryOutcome::Stop;
    }
    if (numbered)
        vendor.VendorID = static_cast<std::int32_t>(record.displayNumber);
    if (vendors.tryInsert() != 0) {
        show("Unable to Insert APVendor.");
        return EntryOutcome::Stop;
    }
    ++counts_.vendors;
    return EntryOutcome::Written;
}

// Follows the same order as writeVendor: name, then number, then a cleared buffer that is filled
// and inserted. No company defaults are used here, so this writer does not depend on the SYSTEMS
// buffer.
WriteIIFRecords::EntryOutcome WriteIIFRecords::writeCustomer(const IIFRecord& record)
{
    data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
    customers.clear();
    customers.rec().CustomerName = record.customer;
    if (customers.tryFetch(data::ARCUST::KeyCustomerName) == 0)
        return EntryOutcome::Skipped;
    // As for vendors, 0 means that there is no number, and the customer then gets an automatic
    // one.
    const bool numbered = !newNumbers_ && record.displayNumber != 0;
    if (numbered) {
        customers.clear();
        customers.rec().CUSTOMERID = record.displayNumber;
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
            return EntryOutcome::Skipped;
    }
    customers.clear();
    data::ARCUST::Record& customer = customers.rec();
    customer.CustomerName = record.customer;
    const IIFAddress address = SplitCityStateZip(record, clip(customer.CustomerName.str()));
    customer.Address = address.address1;
    customer.Address2 = address.address2;
    customer.City = address.city;
    customer.State = address.state;
    customer.Zip = address.zip;
    customer.Phone = record.phone;
    customer.Fax = record.fax;
    customer.Email = record.email;
    customer.Contact = record.contact;
    customer.BalanceType = "O";
    customer.Active = record.active;
    const IIFTerms terms = customerIIFTerms(session_, record.terms);
    customer.DueTerms = terms.dueTerms;
    customer.DueType = terms.dueType;
    customer.DueDays = terms.dueDays;
    customer.DiscountTerms = terms.discountTerms;
    customer.DiscountType = terms.discountType;
    customer.DiscountDays = terms.discountDays;
    customer.DiscountRate = terms.discountRate;
    customer.CustomerFlag = 1;
    if (!numbered && customers.tryPrimeAutoInc() != 0) {
        show("Unable to PrimeAutoInc ARCust.");
        return EntryOutcome::Stop;
    }
    if (numbered)
        customer.CUSTOMERID = record.displayNumber;
    if (customers.tryInsert() != 0) {
        show("Unable to Insert ARCust.");
        return EntryOutcome::Stop;
    }
    ++counts_.customers;
    return EntryOutcome::Written;
}

// Two employees are the same only when last, first and middle name all agree. "Ann Smith" in the
// table therefore does not keep "Ann M Smith" from being written.
WriteIIFRecords::EntryOutcome WriteIIFRecords::writeEmployee(const IIFRecord& record)
{
    data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
    employees.clear();
    employees.rec().LastName = record.last;
    employees.rec().FirstName = record.first;
    // Both names are read back from the buffer to have them as the fields hold them, and saved now
    // because tryNext() overwrites that buffer with each row.
    const std::string last = clip(employees.rec().LastName.str());
    const std::string first = clip(employees.rec().FirstName.str());
    // The key lookup covers two fields, so the middle name has to be compared row by row, with the
    // file's value cut to 20 characters. Last and first name are compared again as well, which
    // makes the match exact to the letter case.
    if (employees.setPrefix(data::PREMP::KeyEmployeeName, 2) == 0)
        for (int read = employees.tryNext(); read == 0; read = employees.tryNext())
            if (clip(employees.rec().Middle.str()) == clip(sub(record.middle, 1, 20)) &&
                clip(employees.rec().LastName.str()) == last && clip(employees.rec().FirstName.str()) == first)
                return EntryOutcome::Skipped;
    const bool numbered = !newNumbers_ && record.displayNumber != 0;
    if (numbered) {
        employees.clear();
        employees.rec().EmployeeID = record.displayNumber;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            return EntryOutcome::Skipped;
    }
    // The duplicate search has left another row in the employee buffer, hence the clear below
    // before the new record is filled.
    const data::SYSTEMS::Record& company = session_.rec<data::SYSTEMS>();
    employees.clear();
    data::PREMP::Record& employee = employees.rec();
    employee.FirstName = record.first;
    employee.LastName = record.last;
    employee.Middle = record.middle;
    employee.FullName = iifEmployeeFullName(record);
    employee.Status = record.active;
    employee.SSN = record.socialSecurity;
    employee.MaritalStatus = "Single";
    employee.Mobile = record.phone;
    employee.Email = record.email;
    // A first address line that holds the employee's name is no address line.
    const bool nameLine = iifContainsText(record.ad1, clip(record.first)) && iifContainsText(record.ad1, clip(record.last));
    // With "Ann Smith" in the first line and "12 Oak St" in the second, Address1 becomes "12 Oak
    // St" and Address2 stays empty. Both names must occur in the line. City, state and zip come
    // from the record's own fields, not from splitting an address line as for vendors and
    // customers.
    employee.Address1 = nameLine ? record.ad2 : record.ad1;
    employee.Address2 = nameLine ? std::string() : record.ad2;
    employee.City = clip(record.city);
    employee.State = record.state;
    employee.Zip = record.zip;
    employee.FICASubject = 1;
    // All three states come from the company's default, whatever state the employee's address has.
    employee.TAXSTATE = company.DEFAULTSTATE;
    employee.UnempState = company.DEFAULTSTATE;
    employee.WCOMPSTATE = company.DEFAULTSTATE;
    employee.PayPeriods = Decimal(52);
    employee.PayType = "Hourly";
    if (!numbered && employees.tryPrimeAutoInc() != 0) {
        show("Unable to PrimeAutoInc PREmp.");
        return EntryOutcome::Stop;
    }
    if (numbered)
        employee.EmployeeID = record.displayNumber;
    if (employees.tryInsert() != 0) {
        show("Unable to Insert PREmp.");
        return EntryOutcome::Stop;
    }
    ++counts_.employees;
    return EntryOutcome::Written;
}

// Items are recognised by ItemID alone. RecordID is a separate number given here, and it is what
// ties the item to its vendor link later.
WriteIIFRecords::EntryOutcome WriteIIFRecords::writeItem(const IIFRecord& record)
{
    data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = record.itemId;
    if (items.tryFetch(data::INMASTER::KeyItemID) == 0)
        return EntryOutcome::Skipped;
    // The next record id past the highest (items added elsewhere keep 0). An item without its
    // record id could not be found again to be given its id: it is left out.
    std::uint32_t recordId = 1;
    // Reads the last row in RecordID order: a highest id of 41 gives 42, and an empty table leaves
    // 1. Since each insert raises the highest id, the next item of the run gets the following one.
    if (items.setLast(data::INMASTER::KeyRecordID) == 0 && items.tryPrevious() == 0)
        recordId = items.rec().RecordID + 1;
    // The sum wraps to 0 when the highest id is already 4294967295. Unlike a failed insert this
    // only skips the item, and the run goes on.
    if (recordId == 0) {
        show("Unable to Autoincrement INMaster");
        return EntryOutcome::Skipped;
    }
    const data::SYSTEMS::Record& company = session_.rec<data::SYSTEMS>();
    items.clear();
    data::INMASTER::Record& item = items.rec();
    item.RecordID = recordId;
    item.ItemID = record.itemId;
    item.DESCRIPTION = record.itemDescription;
    item.Unit = "Each";
    item.GLAccount = company.ItemInventoryAccount;
    item.ReorderLevel = record.itemReorder;
    // One encoding of the costing method for every import: the company's inventory type letter.
    item.CostingMethod = sub(company.InventoryType.str(), 1, 1);
    item.StandardCost = record.itemCost.toDouble();
    item.Active = 1;
    if (items.tryInsert() != 0) {
        show("Unable to Insert INMaster.");
        return EntryOutcome::Stop;
    }
    // Remembered so that finish() can tell this run's items from those that were there before.
    insertedItems_.push_back(recordId);
    ++counts_.items;
    return EntryOutcome::Written;
}

// Goes through the whole list again and adds one INVENDOR row for each item entry whose item and
// vendor can both be found. A missing item or vendor just means no link; only a failed write
// returns false, which makes finish() undo the run.
bool WriteIIFRecords::writeItemVendorLinks(std::string& failure)
{
    const std::set<std::uint32_t> inserted(insertedItems_.begin(), insertedItems_.end());
    data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
    data::Table<data::APVENDOR>& vendors = session_.access<data::APVENDOR>();
    data::Table<data::INVENDOR>& itemVendors = session_.access<data::INVENDOR>();
    for (const IIFRecord& record : records_) {
        if (record.type != "Item" || clip(record.itemVendor).empty())
            continue;
        items.clear();
        items.rec().DESCRIPTION = record.itemDescription;
        bool found = false;
        if (items.setPrefix(data::INMASTER::KeyDescription, 1) == 0)
            for (int read = items.tryNext(); read == 0; read = items.tryNext())
                if (inserted.count(items.rec().RecordID) != 0) {
                    found = true;
                    break;
                }
        if (!found)
            continue;
        // The vendor may be one written by this run or one that was in the table before.
        vendors.clear();
        vendors.rec().VendorName = record.itemVendor;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorName) != 0)
            continue;
        itemVendors.clear();
        itemVendors.rec().ItemID = items.rec().ItemID;
        itemVendors.rec().VendorID = static_cast<std::uint32_t>(vendors.rec().VendorID);
        if (itemVendors.tryFetch(data::INVENDOR::KeyItemVendor) == 0)
            continue; // the item has the vendor already
        // The lookup has used this buffer, so it is blanked and both ids are set a second time for
        // the new row.
        itemVendors.clear();
        data::INVENDOR::Record& row = itemVendors.rec();
        const int primed = itemVendors.tryPrimeAutoInc();
        row.ItemID = items.rec().ItemID;
        row.VendorID = static_cast<std::uint32_t>(vendors.rec().VendorID);
        row.Position = 1;
        row.Price = record.itemCost;
        // The result of the priming is checked first, so no insert is tried without a number, and
        // the text names the step that failed.
        if (primed != 0 || itemVendors.tryInsert() != 0) {
            failure = clip(session_.errorText()) + (primed != 0 ? " Autoincrementing INVendor" : " Inserting INVendor");
            show(failure);
            return false;
        }
    }
    return true;
}

} // namespace corlane::cormisc
