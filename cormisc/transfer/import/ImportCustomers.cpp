/*
 * Turns customer rows into ARCUST records and, after the last row, offers customers that the file
 * no longer lists for deletion. A write finds the customer, copies the row's filled fields into
 * the ARCUST buffer and then either updates it together with its CMMASTER contact or inserts it
 * with the company defaults. The end step reads the rows a second time to collect the names and
 * ids they use, scans ARCUST against them and asks about each unlisted customer that is not in
 * use. All steps share the session's one buffer per table, so a record must be fetched again
 * before it is changed or removed.
 */
#include "cormisc/transfer/import/ImportCustomers.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

namespace {

using CustomerField = ImportField;

// Finds the customer a row names: by its internal id, else its external id, else its name. The
// buffer holds the stored customer when there is one.
bool fetchImportedCustomer(data::Table<data::ARCUST>& customers, const ImportRow& row)
{
    customers.clear();
    // The first identifier the row fills decides alone; there is no second try with the next one.
    // A row with internal id 57 and a known name is thus a new customer when no customer 57
    // exists, even though the name would have matched.
    if (row.whole(CustomerField::IQINTERNALID) != 0) {
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(row.whole(CustomerField::IQINTERNALID));
        return customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
    }
    if (!row.isBlank(CustomerField::IQEXTERNALID)) {
        customers.rec().ExternalID = row.text(CustomerField::IQEXTERNALID);
        return customers.tryFetch(data::ARCUST::KeyExternalID) == 0;
    }
    customers.rec().CustomerName = row.text(CustomerField::IQCUSTOMER);
    return customers.tryFetch(data::ARCUST::KeyCustomerName) == 0;
}

// The row's fields that are not blank; a blank column never clears a stored value, and an
// Active of 0 is blank too.
void copyCustomerFields(data::ARCUST::Record& customer, const ImportRow& row)
{
    // Since the identifiers are copied like other fields, a row found by its internal id can give
    // the stored customer a new name or external id.
    const auto text = [&row](CustomerField field, auto& target) {
        if (!row.isBlank(field))
            target = row.text(field);
    };
    text(CustomerField::IQEXTERNALID, customer.ExternalID);
    text(CustomerField::IQCUSTOMER, customer.CustomerName);
    text(CustomerField::IQAD1, customer.Address);
    text(CustomerField::IQAD2, customer.Address2);
    if (!row.isBlank(CustomerField::IQCITY))
        customer.City = left(row.text(CustomerField::IQCITY), 30);
    if (!row.isBlank(CustomerField::IQSTATE))
        customer.State = left(row.text(CustomerField::IQSTATE), 2);
    if (!row.isBlank(CustomerField::IQZIP))
        customer.Zip = left(row.text(CustomerField::IQZIP), 10);
    text(CustomerField::IQPHONE, customer.Phone);
    text(CustomerField::IQFAX, customer.Fax);
    text(CustomerField::IQEMAIL, customer.Email);
    if (!row.isBlank(CustomerField::IQWEBADDRESS))
        customer.Website = sub(row.text(CustomerField::IQWEBADDRESS), 1, 40);
    text(CustomerField::IQCONTACT, customer.Contact);
    if (!row.isBlank(CustomerField::IQACTIVE))
        customer.Active = static_cast<std::uint8_t>(row.whole(CustomerField::IQACTIVE));
    text(CustomerField::IQUSERDEFINED1, customer.UD1);
    text(CustomerField::IQUSERDEFINED2, customer.UD2);
    text(CustomerField::IQUSERDEFINED3, customer.UD3);
    text(CustomerField::IQUSERDEFINED4, customer.UD4);
    text(CustomerField::IQUSERDEFINED5, customer.UD5);
    text(CustomerField::IQUSERDEFINED6, customer.UD6);
    text(CustomerField::IQUSERDEFINED7, customer.UD7);
    text(CustomerField::IQUSERDEFINED8, customer.UD8);
    text(CustomerField::IQUSERDEFINED9, customer.UD9);
    text(CustomerField::IQUSERDEFINED10, customer.UD10);
    text(CustomerField::IQTAXCODE, customer.TaxCode);
    text(CustomerField::IQSALESREP, customer.SalesRep);
}

// What a new customer takes from the company.
void setNewCustomerDefaults(data::ARCUST::Record& customer, const data::SYSTEMS::Record& company)
{
    // None of these fields is one that copyCustomerFields sets, so the defaults can follow the
    // copy without overwriting a value from the file.
    customer.CustomerFlag = 1;
    customer.BalanceType = "O";
    customer.ARAccount = company.AccountsReceivableTrade.str();
    customer.CustomerRate = company.CustomerRate;
    customer.DueTerms = company.CustomerDueTerms.str();
    customer.DueType = company.CustomerDueType.str();
    customer.DueDays = company.CustomerDueDays;
    customer.DiscountTerms = company.CustomerDiscountTerms.str();
    customer.DiscountType = company.CustomerDiscountType.str();
    customer.DiscountDays = company.CustomerDiscountDays;
    customer.DiscountRate = company.CustomerDiscountRate;
    customer.FinanceCharge = company.FinanceChargeRate;
}

// A contact belongs to a customer when its entity type is "C" and its entity number is the
// customer id. On true the buffer holds that contact, ready for an update or a removal.
bool fetchCustomerContact(data::Table<data::CMMASTER>& contacts, std::uint32_t customerId)
{
    contacts.clear();
    contacts.rec().EntityType = "C";
    contacts.rec().EntityNumber = static_cast<std::int32_t>(customerId);
    return contacts.tryFetch(data::CMMASTER::KeyEntityID) == 0;
}

// The merged customer's contact row takes the customer's address book fields, blank or not.
// False when the row exists and cannot be saved.
bool refreshCustomerContact(ImportRun& run, const data::ARCUST::Record& customer)
{
    data::Table<data::CMMASTER>& contacts = run.session().access<data::CMMASTER>();
    // A customer without a contact row is no failure: nothing is updated and no contact is created
    // here.
    if (!fetchCustomerContact(contacts, customer.CUSTOMERID))
        return true;
    data::CMMASTER::Record& contact = contacts.rec();
    contact.Name = customer.CustomerName.str();
    contact.Address = customer.Address.str();
    contact.Address2 = customer.Address2.str();
    contact.City = customer.City.str();
    contact.State = customer.State.str();
    contact.Zip = customer.Zip.str();
    contact.Phone = customer.Phone.str();
    contact.Fax = customer.Fax.str();
    contact.Email = customer.Email.str();
    contact.Website = customer.Website.str();
    contact.ContactName = customer.Contact.str();
    const ContactNameParts parts = splitContactName(customer.Contact.str());
    contact.ContactFirst = parts.first;
    contact.ContactMiddle = parts.middle;
    contact.ContactLast = parts.last;
    if (contacts.tryUpdate() == 0)
        return true;
    run.reportFailure(" Saving CMMaster.");
    return false;
}

// What the rows name customers by, to find at once whether a customer stays when the file no
// longer lists it: a row names it by any key.
struct NamedCustomers {
    void add(const ImportRow& row)
    {
        ids.insert(row.whole(CustomerField::IQINTERNALID));
        // Blank external ids stay out of the set. One row without an external id would otherwise
        // make every customer without one count as listed.
        if (!row.isBlank(CustomerField::IQEXTERNALID))
            externalIds.insert(row.text(CustomerField::IQEXTERNALID));
        names.insert(row.text(CustomerField::IQCUSTOMER));
    }

    bool listed(const data::ARCUST::Record& customer) const
    {
        // One match is enough to keep the customer, although fetchImportedCustomer would use just
        // the first identifier filled. Stored texts are clipped, and the name cut to 40
        // characters, before they are compared with the row's.
        return ids.contains(static_cast<std::int64_t>(customer.CUSTOMERID)) ||
               externalIds.contains(clip(customer.ExternalID.str())) ||
               names.contains(clip(sub(customer.CustomerName.str(), 1, 40)));
    }

    std::unordered_set<std::int64_t> ids;
    std::unordered_set<std::string> externalIds;
    std::unordered_set<std::string> names;
};

// Positions the table at the customer's id in the given key and reads one record; the customer has
// a row there when that record carries the same id. The set and get functions write and read the
// id field, whose name and type differ between tables. The error variable is written only on a
// failure, so one variable can pass through several calls.
template <class T, class Set, class Get>
bool customerHasRowIn(data::Session& session, int key, Set set, Get get, std::uint32_t customerId, int& error)
{
    data::Table<T>& table = session.access<T>();
    table.clear();
    set(table.rec(), customerId);
    if (const int code = table.set(key); code != 0) {
        error = code;
        return false;
    }
    // Running past the last record just means that no row follows the position; other nonzero
    // codes are real read errors.
    const int read = table.tryNext();
    if (read != 0 && read != data::ErrorCode::RecordNotAvailable)
        error = read;
    return read == 0 && get(table.rec()) == customerId;
}

// Asks the five tables in turn and stops at the first that has a row for the customer. A table
// that fails answers false and the search goes on, so even a true result can come with an error
// set: the caller must look at the error first.
bool customerInUse(data::Session& session, std::uint32_t customerId, int& error)
{
    const auto id = [](auto& record, std::uint32_t value) { record.CustomerID = value; };
    const auto idOf = [](const auto& record) { return static_cast<std::uint32_t>(record.CustomerID); };
    const auto receiptId = [](auto& record, std::uint32_t value) { record.CUSTOMERID = static_cast<std::int32_t>(value); };
    const auto receiptIdOf = [](const auto& record) { return static_cast<std::uint32_t>(record.CUSTOMERID); };
    const auto jobCustomer = [](auto& record, std::uint32_t value) { record.CustomerNumber = value; };
    const auto jobCustomerOf = [](const auto& record) { return static_cast<std::uint32_t>(record.CustomerNumber); };
    return customerHasRowIn<data::ARINV>(session, data::ARINV::KeyCustomerID, id, idOf, customerId, error) ||
           customerHasRowIn<data::ARRCPT>(session, data::ARRCPT::KeyCustomerID, receiptId, receiptIdOf, customerId, error) ||
           customerHasRowIn<data::ARINVB>(session, data::ARINVB::KeyCustomerID, id, idOf, customerId, error) ||
           customerHasRowIn<data::ARRCPTB>(session, data::ARRCPTB::KeyCustomerID, receiptId, receiptIdOf, customerId, error) ||
           customerHasRowIn<data::JCHEADER>(session, data::JCHEADER::KeyCustomerNumber, jobCustomer, jobCustomerOf,
                                            customerId, error);
}

// A copy of what the question and the deletion need, because the ARCUST buffer moves on with the
// scan.
struct CustomerToOffer {
    std::uint32_t id;
    std::string name;
};

} // namespace

ContactNameParts splitContactName(const std::string& contact)
{
    // Works on the first 40 characters, with first and last name limited to 20 each. For "Ann B.
    // Cole" the first blank is at 3 and the last at 6, which gives "Ann", "B" and "Cole". An empty
    // contact gives three empty parts.
    const std::string name = clip(sub(contact, 1, 40));
    ContactNameParts parts;
    const std::size_t first = name.find(' ');
    if (first == std::string::npos) {
        parts.first = sub(name, 1, 20);
        return parts;
    }
    const std::size_t last = name.rfind(' ');
    parts.first = sub(name.substr(0, first), 1, 20);
    // The first blank is also the last one, so there are exactly two words and no middle name.
    if (last == first) {
        parts.last = sub(name.substr(first + 1), 1, 20);
        return parts;
    }
    parts.middle = name.substr(first + 1, 1);
    parts.last = sub(name.substr(last + 1), 1, 20);
    return parts;
}

std::string deleteCustomerQuestion(std::uint32_t customerId, const std::string& name)
{
    return "Delete Customer (" + std::to_string(customerId) + ") " + clip(name) + "?";
}

RowOutcome ImportCustomers::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    const bool exists = fetchImportedCustomer(customers, row);
    if (exists && !run.source().merge)
        return RowOutcome::Skipped;
    // The failed lookup put its search value into the buffer; a new customer starts from an empty
    // record.
    if (!exists)
        customers.clear();
    data::ARCUST::Record& customer = customers.rec();
    copyCustomerFields(customer, row);

    if (exists) {
        if (customers.tryUpdate() != 0) {
            run.reportFailure(" Saving ARCust.");
            return RowOutcome::Failed;
        }
        // The customer is saved already: a contact row left behind would leave half a row.
        if (!refreshCustomerContact(run, customer)) {
            run.noteStop(session.errorText());
            return RowOutcome::Stop;
        }
        run.countRow();
        return RowOutcome::Written;
    }

    setNewCustomerDefaults(customer, session.rec<data::SYSTEMS>());
    const std::int64_t internalId = row.whole(CustomerField::IQINTERNALID);
    // An internal id from the file becomes the new customer's number as it stands. Only a row
    // without one takes the next automatic number.
    if (internalId != 0) {
        customer.CUSTOMERID = static_cast<std::uint32_t>(internalId);
    } else if (customers.tryPrimeAutoInc() != 0) {
        run.reportFailureText("Unable to PrimeAutoInc ARCust.");
        return RowOutcome::Failed;
    }
    // The substitute name contains the number, so this must follow the choice of the id: customer
    // 57 without a name becomes "Customer 57".
    if (clip(customer.CustomerName.str()).empty())
        customer.CustomerName = "Customer " + std::to_string(customer.CUSTOMERID);
    // A customer that was not added is not counted as imported.
    if (customers.tryInsert() != 0) {
        run.reportFailure(" Adding ARCust");
        return RowOutcome::Failed;
    }
    run.countRow();
    return RowOutcome::Written;
}

void ImportCustomers::end(ImportRun& run)
{
    if (!run.source().remove)
        return;
    data::Session& session = run.session();
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    // The customers to offer are found first, then asked about one by one.
    std::vector<CustomerToOffer> offered;
    NamedCustomers named;
    // If the rows cannot all be read, nothing is offered, since a partial set would make listed
    // customers look dropped.
    if (!run.forEachRow([&named](const ImportRow& row) { named.add(row); }))
        return;
    customers.clear();
    if (customers.setFirst(data::ARCUST::KeyCustomerID) != 0) {
        run.noteStop(session.errorText());
        return;
    }
    int read = 0;
    for (read = customers.tryNext(); read == 0; read = customers.tryNext())
        if (!named.listed(customers.rec()))
            offered.push_back({customers.rec().CUSTOMERID, customers.rec().CustomerName.str()});
    // The scan has to reach the end of the table; any other code stops the run before the first
    // question is asked.
    if (read != data::ErrorCode::RecordNotAvailable) {
        run.noteStop(session.errorText());
        return;
    }
    for (const CustomerToOffer& customer : offered) {
        int error = 0;
        const bool used = customerInUse(session, customer.id, error);
        // Checked before the result is used, because a failed lookup would otherwise pass for a
        // customer without rows and lead to a deletion.
        if (error != 0) {
            run.noteStop(session.errorText());
            return;
        }
        if (used)
            continue;
        Message question;
        question.text = deleteCustomerQuestion(customer.id, customer.name);
        question.caption = "Confirm Delete Customer";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Enter and Escape both choose button 2, No; only the answer 1 deletes.
        question.defaultButton = 2;
        question.escapeButton = 2;
        if (session.context().messages().ask(question) != 1)
            continue;
        data::Table<data::CMMASTER>& contacts = session.access<data::CMMASTER>();
        // The contact goes first, and a customer without one simply skips this step. A failure
        // here ends the loop with the customer still stored.
        if (fetchCustomerContact(contacts, customer.id) && contacts.tryRemove() != 0) {
            run.reportFailure(" Deleting CMMaster");
            run.noteStop(session.errorText());
            return;
        }
        // The scan has moved the buffer past this customer, so the record is fetched again by id
        // before it is removed.
        customers.clear();
        customers.rec().CUSTOMERID = customer.id;
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0 || customers.tryRemove() != 0) {
            run.reportFailure(" Deleting ARCust");
            run.noteStop(session.errorText());
            return;
        }
    }
}

} // namespace corlane::cormisc
