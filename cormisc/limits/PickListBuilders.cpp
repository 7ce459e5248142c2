/*
 * Fills pick lists from the stored tables and looks up the descriptions of entries already on a
 * list. Two maps keyed by kind name drive it: buildPickList runs a builder that walks a whole
 * table, describeIncludedEntry runs a describer that fetches one record. Builders and describers
 * of a kind must agree on whether an entry is identified by its number or by its id, and a new
 * kind needs a row in both maps. Look-ups work through the session's record buffers: the key field
 * is set first, then fetched, then the record is read.
 */
#include "cormisc/limits/PickListBuilders.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMGROUP.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRCERT.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRUNHD.h"
#include "cordata/tables/PRWC.h"
#include "cormisc/limits/LimitListKinds.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <functional>
#include <map>

namespace corlane::cormisc {

namespace {

// Longest description, in characters, that an entry receives from cut; sort texts made with cut
// share the limit.
constexpr int DescriptionWidth = 60;

std::string cut(std::string_view text, int width = DescriptionWidth)
{
    // A text of no more bytes than the width has no more characters either.
    if (text.size() <= static_cast<std::size_t>(width))
        return clip(text);
    // Positions count from 1, so this keeps characters 1 to 60 at the default width and then drops
    // trailing blanks.
    return clip(sub(text, 1, width));
}

std::string digits(std::uint32_t number)
{
    return std::to_string(number);
}

// Reads the whole table in stored order; `describe` tells of each record whether the filters let
// it through, and fills its entry.
template <class T, class Describe>
void readStored(data::Session& session, Describe&& describe, std::vector<LimitListEntry>& entries)
{
    // Entries are appended to what the vector already holds; a failed open or setStored appends
    // nothing. The record count is held at zero or above before the cast, since a negative count
    // would turn into a huge reservation.
    data::Table<T>& table = session.access<T>();
    if (table.open() != 0)
        return;
    // Grown once: a list of tens of thousands of entries is not moved again and again.
    entries.reserve(entries.size() + static_cast<std::size_t>(std::max<std::int64_t>(table.records(), 0)));
    if (table.setStored() != 0)
        return;
    LimitListEntry entry;
    // One entry is reused from record to record and is reset only after it was accepted. A
    // describe function must therefore reject a record before it fills anything, or the leftovers
    // would show up in the next accepted entry.
    while (table.next() == 0) {
        if (describe(table.rec(), entry)) {
            entries.push_back(std::move(entry));
            entry = LimitListEntry();
        }
    }
}

// Reads one record through its key with the values the caller put in the buffer.
template <class T>
bool fetchOne(data::Session& session, int key)
{
    // The caller must have set the key's fields in the record buffer beforehand. A failed open and
    // a missing record both come back as false, and callers treat them alike.
    data::Table<T>& table = session.access<T>();
    return table.tryOpen() == 0 && table.tryFetch(key) == 0;
}

// Colours match the filter in buildEmployees: 0 is inactive and green, 2 is closed and red, 1 is
// active and keeps the default.
LimitStatus employeeStatus(std::uint8_t status)
{
    return status == 0 ? LimitStatus::Green : status == 2 ? LimitStatus::Red : LimitStatus::Default;
}

// Green marks the inactive record, not the active one.
LimitStatus activeStatus(std::uint8_t active)
{
    return active == 0 ? LimitStatus::Green : LimitStatus::Default;
}

LimitStatus jobStatus(const data::JCHEADER::Record& job)
{
    // Active is tested first, so a job with Active 1 and Closed 1 gets the default colour; Active
    // 0 with Closed 1 gives red, and Active 0 with Closed 0 gives green.
    if (job.Active == 1)
        return LimitStatus::Default;
    return job.Closed == 1 ? LimitStatus::Red : LimitStatus::Green;
}

// The codes run differently from the employee status: here 0 is the open order with the default
// colour, 1 is green and 2 is red.
LimitStatus orderStatus(std::uint8_t reconciled)
{
    return reconciled == 1 ? LimitStatus::Green : reconciled == 2 ? LimitStatus::Red : LimitStatus::Default;
}

// The last name leads, then first and middle name, each limited to 20 characters, so employees
// sort by last name whatever order FullName shows.
std::string employeeSortText(const data::PREMP::Record& employee)
{
    return sub(employee.LastName, 1, 20) + sub(employee.FirstName, 1, 20) + sub(employee.Middle, 1, 20);
}

std::string loanDescription(const data::GLLOAN::Record& loan)
{
    // Without a loan number the brackets are left out. "Truck" with number "A12" gives "Truck
    // (A12)"; the cut comes after joining, so a description near 60 characters shortens the
    // bracketed part.
    if (clip(loan.LoanNumber).empty())
        return cut(loan.Description);
    return cut(clip(loan.Description) + " (" + clip(loan.LoanNumber) + ")");
}

// The order's vendor: its name, clipped, and its id in brackets.
std::string orderVendor(data::Session& session, std::int32_t vendorId)
{
    // Overwrites the session's APVENDOR key and, when found, the whole record. A vendor that
    // cannot be fetched still shows its id: 17 gives " (17)" with an empty name.
    session.rec<data::APVENDOR>().VendorID = vendorId;
    const std::string name = fetchOne<data::APVENDOR>(session, data::APVENDOR::KeyVendorID)
                                 ? clip(session.rec<data::APVENDOR>().VendorName)
                                 : std::string();
    return cut(name + " (" + std::to_string(vendorId) + ")");
}

// For kinds identified by number: 42 gives id "42" and number 42. The sort text starts out equal
// to the description, so a builder that wants another one must set it after this call.
void fillNumbered(LimitListEntry& entry, std::uint32_t number, std::string_view description)
{
    entry.id = digits(number);
    entry.number = number;
    entry.description = cut(description);
    entry.sortText = entry.description;
}

// For kinds identified by a text code: the clipped code is the id and number stays 0, so look-ups
// for these kinds go by id.
void fillCoded(LimitListEntry& entry, std::string_view code, std::string_view description)
{
    entry.id = clip(code);
    entry.number = 0;
    entry.description = cut(description);
    entry.sortText = entry.description;
}

using Builder = std::function<void(data::Session&, const LimitFilterFlags&, std::vector<LimitListEntry>&)>;

// Each status passes only under its own flag, and a status other than 0, 1 or 2 is never listed.
// With no flag set the list is empty.
void buildEmployees(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::PREMP>(session, [&](data::PREMP::Record& employee, LimitListEntry& entry) {
        const bool passes = (employee.Status == 1 && flags.active()) || (employee.Status == 0 && flags.inactive()) ||
                            (employee.Status == 2 && flags.closed());
        if (!passes)
            return false;
        fillNumbered(entry, employee.EmployeeID, employee.FullName);
        // Replaces the sort text fillNumbered has just set from FullName.
        entry.sortText = employeeSortText(employee);
        entry.setStatus(employeeStatus(employee.Status));
        return true;
    }, entries);
}

void buildVendors(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::APVENDOR>(session, [&](data::APVENDOR::Record& vendor, LimitListEntry& entry) {
        if (!((vendor.ACTIVE == 1 && flags.active()) || (vendor.ACTIVE == 0 && flags.inactive())))
            return false;
        // VendorID is signed while the entry's number is unsigned; describeVendor casts it back
        // before fetching.
        fillNumbered(entry, static_cast<std::uint32_t>(vendor.VendorID), vendor.VendorName);
        entry.setStatus(activeStatus(vendor.ACTIVE));
        return true;
    }, entries);
}

void buildCustomers(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::ARCUST>(session, [&](data::ARCUST::Record& customer, LimitListEntry& entry) {
        if (!((customer.Active == 1 && flags.active()) || (customer.Active == 0 && flags.inactive())))
            return false;
        fillNumbered(entry, customer.CUSTOMERID, customer.CustomerName);
        entry.setStatus(activeStatus(customer.Active));
        return true;
    }, entries);
}

// Ignores the filter flags. With payableOnly only account types "P" and "B" are kept, otherwise
// every account is listed.
void buildAccounts(data::Session& session, bool payableOnly, std::vector<LimitListEntry>& entries)
{
    readStored<data::GLMASTER>(session, [&](data::GLMASTER::Record& account, LimitListEntry& entry) {
        const std::string type = clip(account.AccountType);
        if (payableOnly && type != "P" && type != "B")
            return false;
        fillCoded(entry, account.AccountNumber, account.Description);
        return true;
    }, entries);
}

// The type must match exactly once trailing blanks are clipped; the builders map passes "AP" for
// vendor loans and "AR" for customer loans.
void buildLoans(data::Session& session, std::string_view type, std::vector<LimitListEntry>& entries)
{
    readStored<data::GLLOAN>(session, [&](data::GLLOAN::Record& loan, LimitListEntry& entry) {
        if (clip(loan.Type) != type)
            return false;
        fillNumbered(entry, loan.LoanID, loanDescription(loan));
        return true;
    }, entries);
}

void buildJobs(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::JCHEADER>(session, [&](data::JCHEADER::Record& job, LimitListEntry& entry) {
        // The inactive flag covers only jobs that are not closed: Active 0 with Closed 1 needs the
        // closed flag. A job with both fields at 1 passes under either the active or the closed
        // flag.
        const bool passes = (job.Active == 1 && flags.active()) ||
                            (job.Active == 0 && job.Closed == 0 && flags.inactive()) ||
                            (job.Closed == 1 && flags.closed());
        if (!passes)
            return false;
        fillCoded(entry, job.JobID, job.JobName);
        entry.setStatus(jobStatus(job));
        return true;
    }, entries);
}

void buildEquipment(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::EQHEADER>(session, [&](data::EQHEADER::Record& unit, LimitListEntry& entry) {
        if (!((unit.Active == 1 && flags.active()) || (unit.Active == 0 && flags.inactive())))
            return false;
        fillCoded(entry, unit.EQUIPMENTID, unit.DESCRIPTION);
        entry.setStatus(activeStatus(unit.Active));
        return true;
    }, entries);
}

void buildItems(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    readStored<data::INMASTER>(session, [&](data::INMASTER::Record& item, LimitListEntry& entry) {
        if (!((item.Active == 1 && flags.active()) || (item.Active == 0 && flags.inactive())))
            return false;
        fillCoded(entry, item.ItemID, item.DESCRIPTION);
        entry.setStatus(activeStatus(item.Active));
        return true;
    }, entries);
}

// Works in two passes: the matching orders are copied out first, and the vendor of each is looked
// up only when the walk over POMASTER has ended.
void buildPurchaseOrders(data::Session& session, const LimitFilterFlags& flags, std::vector<LimitListEntry>& entries)
{
    std::vector<data::POMASTER::Record> orders;
    readStored<data::POMASTER>(session, [&](data::POMASTER::Record& order, LimitListEntry&) {
        const bool passes = (order.Reconciled == 0 && flags.active()) || (order.Reconciled == 1 && flags.inactive()) ||
                            (order.Reconciled == 2 && flags.closed());
        if (passes)
            orders.push_back(order);
        // Always false, so readStored adds no entries of its own; the orders kept here become
        // entries in the loop below, still in stored order.
        return false;
    }, entries);
    for (const data::POMASTER::Record& order : orders) {
        LimitListEntry entry;
        // The id shown is the order number, but the number kept is POID, the key by which
        // describeOrder finds the order again.
        entry.id = clip(order.PONumber);
        entry.number = order.POID;
        entry.description = orderVendor(session, order.VENDORID);
        entry.sortText = entry.description;
        entry.setStatus(orderStatus(order.Reconciled));
        entries.push_back(std::move(entry));
    }
}

// Makes a builder for a table that needs no filter and no status. `code` and `text` are member
// pointers captured by value, so the builder stays valid after this call returns.
template <class T, class Code, class Text>
Builder codedBuilder(Code code, Text text)
{
    return [code, text](data::Session& session, const LimitFilterFlags&, std::vector<LimitListEntry>& entries) {
        readStored<T>(session, [&](typename T::Record& record, LimitListEntry& entry) {
            fillCoded(entry, record.*code, record.*text);
            return true;
        }, entries);
    };
}

// Counterpart of codedBuilder for tables keyed by a number; the cast brings the member's own type
// to the entry's unsigned 32 bits.
template <class T, class Number, class Text>
Builder numberedBuilder(Number number, Text text)
{
    return [number, text](data::Session& session, const LimitFilterFlags&, std::vector<LimitListEntry>& entries) {
        readStored<T>(session, [&](typename T::Record& record, LimitListEntry& entry) {
            fillNumbered(entry, static_cast<std::uint32_t>(record.*number), record.*text);
            return true;
        }, entries);
    };
}

// Built once, on the first call. The string_view keys point at literals, which live as long as the
// program; a key taken from a temporary string would dangle.
const std::map<std::string_view, Builder>& builders()
{
    static const std::map<std::string_view, Builder> all{
        {"EmployeeID", buildEmployees},
        {"VendorID", buildVendors},
        {"CustomerID", buildCustomers},
        {"GLAccount", [](auto& s, auto&, auto& e) { buildAccounts(s, false, e); }},
        {"APAccounts", [](auto& s, auto&, auto& e) { buildAccounts(s, true, e); }},
        {"VendorLoan", [](auto& s, auto&, auto& e) { buildLoans(s, "AP", e); }},
        {"CustomerLoan", [](auto& s, auto&, auto& e) { buildLoans(s, "AR", e); }},
        {"JobID", buildJobs},
        {"CostCode", codedBuilder<data::JCCODE>(&data::JCCODE::Record::CostCode, &data::JCCODE::Record::DESCRIPTION)},
        {"EquipmentID", buildEquipment},
        {"CostCategory",
         codedBuilder<data::EQCODE>(&data::EQCODE::Record::CategoryID, &data::EQCODE::Record::DESCRIPTION)},
        {"ItemID", buildItems},
        {"LocationID",
         codedBuilder<data::INLOC>(&data::INLOC::Record::LocationID, &data::INLOC::Record::Description)},
        {"ContactID",
         [](data::Session& session, const LimitFilterFlags&, std::vector<LimitListEntry>& entries) {
             readStored<data::CMMASTER>(session, [&](data::CMMASTER::Record& contact, LimitListEntry& entry) {
                 fillNumbered(entry, contact.RecordID, nameInDisplayOrder(contact.Name));
                 // Sorts by the name as stored while showing it in display order: "Doe;Jane" is
                 // listed as "Jane Doe" but sorted under "Doe".
                 entry.sortText = cut(contact.Name);
                 return true;
             }, entries);
         }},
        {"GroupID",
         numberedBuilder<data::CMGROUP>(&data::CMGROUP::Record::GroupID, &data::CMGROUP::Record::GroupName)},
        {"UnionID",
         numberedBuilder<data::PRUNHD>(&data::PRUNHD::Record::UnionID, &data::PRUNHD::Record::Description)},
        {"CertifiedCraft",
         codedBuilder<data::PRCERT>(&data::PRCERT::Record::CertifiedID, &data::PRCERT::Record::Description)},
        {"WorkCompCode", codedBuilder<data::PRWC>(&data::PRWC::Record::WCID, &data::PRWC::Record::Description)},
        {"PONumber", buildPurchaseOrders},
        {"PRDed", numberedBuilder<data::PRDED>(&data::PRDED::Record::DedNumber, &data::PRDED::Record::DESCRIPTION)},
    };
    return all;
}

// The name as stored for the sort text, in display order for the description.
void describeName(LimitListEntry& entry, std::string_view name)
{
    entry.sortText = cut(name);
    entry.description = cut(nameInDisplayOrder(name));
}

// Expects entry.number to be set. When the employee cannot be fetched the entry is left as it was,
// so the item stays on the list with the texts it had.
void describeEmployee(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::PREMP>().EmployeeID = entry.number;
    if (!fetchOne<data::PREMP>(session, data::PREMP::KeyEmployeeID))
        return;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    entry.description = cut(employee.FullName);
    entry.sortText = employeeSortText(employee);
    entry.setStatus(employeeStatus(employee.Status));
}

void describeVendor(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::APVENDOR>().VendorID = static_cast<std::int32_t>(entry.number);
    if (!fetchOne<data::APVENDOR>(session, data::APVENDOR::KeyVendorID))
        return;
    describeName(entry, session.rec<data::APVENDOR>().VendorName);
    entry.setStatus(activeStatus(session.rec<data::APVENDOR>().ACTIVE));
}

void describeCustomer(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::ARCUST>().CUSTOMERID = entry.number;
    if (!fetchOne<data::ARCUST>(session, data::ARCUST::KeyCustomerID))
        return;
    describeName(entry, session.rec<data::ARCUST>().CustomerName);
    entry.setStatus(activeStatus(session.rec<data::ARCUST>().Active));
}

// Accounts are found by entry.id, not by number. This serves both account kinds and does not
// repeat the "P" or "B" test, so an included account is described whatever its type.
void describeAccount(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::GLMASTER>().AccountNumber = entry.id;
    if (fetchOne<data::GLMASTER>(session, data::GLMASTER::KeyAccount))
        entry.description = entry.sortText = cut(session.rec<data::GLMASTER>().Description);
}

// Fetches by LoanID alone, which is why vendor and customer loans can share it; loan.Type is not
// checked.
void describeLoan(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::GLLOAN>().LoanID = entry.number;
    if (fetchOne<data::GLLOAN>(session, data::GLLOAN::KeyLoanID))
        entry.description = entry.sortText = loanDescription(session.rec<data::GLLOAN>());
}

// Looks up by the job's text id and takes its colour from the same jobStatus rule as the builder,
// so a job looks alike in both lists.
void describeJob(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::JCHEADER>().JobID = entry.id;
    if (!fetchOne<data::JCHEADER>(session, data::JCHEADER::KeyJobID))
        return;
    entry.description = entry.sortText = cut(session.rec<data::JCHEADER>().JobName);
    entry.setStatus(jobStatus(session.rec<data::JCHEADER>()));
}

void describeEquipment(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::EQHEADER>().EQUIPMENTID = entry.id;
    if (!fetchOne<data::EQHEADER>(session, data::EQHEADER::KeyEquipmentID))
        return;
    entry.description = entry.sortText = cut(session.rec<data::EQHEADER>().DESCRIPTION);
    entry.setStatus(activeStatus(session.rec<data::EQHEADER>().Active));
}

// Unlike the other describers, this one replaces the texts when the fetch fails, so an unknown
// category shows a fixed message instead of its earlier description.
void describeCategory(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::EQCODE>().CategoryID = entry.id;
    entry.description = entry.sortText = fetchOne<data::EQCODE>(session, data::EQCODE::KeyCategoryID)
                                              ? cut(session.rec<data::EQCODE>().DESCRIPTION)
                                              : std::string("Code Not In Dictionary");
}

void describeItem(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::INMASTER>().ItemID = entry.id;
    if (!fetchOne<data::INMASTER>(session, data::INMASTER::KeyItemID))
        return;
    entry.description = entry.sortText = cut(session.rec<data::INMASTER>().DESCRIPTION);
    entry.setStatus(activeStatus(session.rec<data::INMASTER>().Active));
}

void describeContact(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::CMMASTER>().RecordID = entry.number;
    if (fetchOne<data::CMMASTER>(session, data::CMMASTER::KeyRecordID))
        describeName(entry, session.rec<data::CMMASTER>().Name);
}

// Finds the order by POID and then refreshes entry.id with the order number, so an entry that
// arrives with only its number ends up showing the number users see.
void describeOrder(data::Session& session, LimitListEntry& entry)
{
    session.rec<data::POMASTER>().POID = entry.number;
    if (!fetchOne<data::POMASTER>(session, data::POMASTER::KeyPOID))
        return;
    // A copy, not a reference, so the order's fields do not depend on the shared buffer while
    // orderVendor makes its own fetch.
    const data::POMASTER::Record order = session.rec<data::POMASTER>();
    entry.id = clip(order.PONumber);
    entry.description = entry.sortText = orderVendor(session, order.VENDORID);
    entry.setStatus(orderStatus(order.Reconciled));
}

// Makes a describer for tables that need just a description: `key` names the index to fetch by,
// `field` the member that holds the key and `text` the one to show. A failed fetch leaves the
// entry unchanged.
template <class T, class Field, class Text>
std::function<void(data::Session&, LimitListEntry&)> describeBy(int key, Field field, Text text)
{
    return [key, field, text](data::Session& session, LimitListEntry& entry) {
        typename T::Record& record = session.rec<T>();
        // The branch is chosen at compile time from the field's type: arithmetic keys take
        // entry.number, others take entry.id. The reference must be removed first, because
        // decltype of record.*field is a reference and is_arithmetic is false for references.
        if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(record.*field)>>)
            record.*field = static_cast<std::remove_reference_t<decltype(record.*field)>>(entry.number);
        else
            record.*field = entry.id;
        if (fetchOne<T>(session, key))
            entry.description = entry.sortText = cut(session.rec<T>().*text);
    };
}

// Holds the same kind names as builders(). A name present only there would still be listed, but
// its included entries would get no description.
const std::map<std::string_view, std::function<void(data::Session&, LimitListEntry&)>>& describers()
{
    static const std::map<std::string_view, std::function<void(data::Session&, LimitListEntry&)>> all{
        {"EmployeeID", describeEmployee},
        {"VendorID", describeVendor},
        {"CustomerID", describeCustomer},
        {"GLAccount", describeAccount},
        {"APAccounts", describeAccount},
        {"VendorLoan", describeLoan},
        {"CustomerLoan", describeLoan},
        {"JobID", describeJob},
        {"CostCode", describeBy<data::JCCODE>(data::JCCODE::KeyCostCode, &data::JCCODE::Record::CostCode,
                                              &data::JCCODE::Record::DESCRIPTION)},
        {"EquipmentID", describeEquipment},
        {"CostCategory", describeCategory},
        {"ItemID", describeItem},
        {"LocationID", describeBy<data::INLOC>(data::INLOC::KeyLocationID, &data::INLOC::Record::LocationID,
                                               &data::INLOC::Record::Description)},
        {"ContactID", describeContact},
        {"GroupID", describeBy<data::CMGROUP>(data::CMGROUP::KeyGroupID, &data::CMGROUP::Record::GroupID,
                                              &data::CMGROUP::Record::GroupName)},
        {"UnionID", describeBy<data::PRUNHD>(data::PRUNHD::KeyUnionID, &data::PRUNHD::Record::UnionID,
                                             &data::PRUNHD::Record::Description)},
        {"CertifiedCraft", describeBy<data::PRCERT>(data::PRCERT::KeyCertifiedID,
                                                    &data::PRCERT::Record::CertifiedID,
                                                    &data::PRCERT::Record::Description)},
        {"WorkCompCode", describeBy<data::PRWC>(data::PRWC::KeyWCID, &data::PRWC::Record::WCID,
                                                &data::PRWC::Record::Description)},
        {"PONumber", describeOrder},
        {"PRDed", describeBy<data::PRDED>(data::PRDED::KeyDedNumber, &data::PRDED::Record::DedNumber,
                                          &data::PRDED::Record::DESCRIPTION)},
    };
    return all;
}

} // namespace

std::string nameInDisplayOrder(std::string_view name)
{
    // The position counts from 1 and is 0 when there is no semicolon. Below 2 there is nothing in
    // front of it to move, so the name is returned unchanged.
    const int semicolon = instring(";", name);
    if (semicolon < 2)
        return std::string(name);
    // For "Doe;Jane" the semicolon is at 4: `before` takes the 3 characters "Doe", `after` starts
    // at offset 4 with "Jane", and the result is "Jane Doe".
    const std::string before(name.substr(0, static_cast<std::size_t>(semicolon - 1)));
    const std::string after(name.substr(static_cast<std::size_t>(semicolon)));
    return clip(clip(left(after, static_cast<int>(after.size()))) + " " + before);
}

// Entries come back in the order the builder read them; sortText is filled but no sorting is done
// here. A kind without a builder gives an empty list.
std::vector<LimitListEntry> buildPickList(data::Session& session, const LimitListKind& kind,
                                          const LimitFilterFlags& flags)
{
    std::vector<LimitListEntry> entries;
    const auto found = builders().find(kind.kind);
    if (found != builders().end())
        found->second(session, flags, entries);
    return entries;
}

// The caller must have set the entry's number or id, whichever its kind is looked up by. A kind
// without a describer leaves the entry untouched.
void describeIncludedEntry(data::Session& session, const LimitListKind& kind, LimitListEntry& entry)
{
    const auto found = describers().find(kind.kind);
    if (found != describers().end())
        found->second(session, entry);
}

} // namespace corlane::cormisc
