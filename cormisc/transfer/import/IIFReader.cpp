/*
 * Loads an IIF file as whole lines or refuses it, then turns the data lines of one section into
 * entries. The lines readIIFFile returns go on to ReadIIFSection with the column codes of that
 * section. There a customer, vendor, employee or item line gets its type and display name, is
 * looked up by name in the company's table, and joins the list when neither the table nor the list
 * has it. Accounts take a shorter path without lookups and are numbered together at the end.
 */
#include "cormisc/transfer/import/IIFReader.h"

#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/QBIMPORT.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <unordered_set>

namespace corlane::cormisc {

namespace {

std::string cutReadIIFText(std::string_view text, int width) { return clip(sub(text, 1, width)); }

// Two blank names give a single blank, which cutReadIIFText clips to nothing; ReadIIFSection then
// drops the entry for its empty display name.
std::string joinedIIFNames(std::string_view a, std::string_view b) { return clip(a) + " " + clip(b); }

// The key holds the first 50 characters of the name, the same width as the display name. A table
// that does not open counts as no match, so the entry stays in.
bool customerOnFile(data::Session& session, const std::string& name)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    if (customers.open() != 0)
        return false;
    customers.clear();
    customers.rec().CustomerName = sub(name, 1, 50);
    return customers.tryFetch(data::ARCUST::KeyCustomerName) == 0;
}

bool vendorOnFile(data::Session& session, const std::string& name)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.open() != 0)
        return false;
    vendors.clear();
    vendors.rec().VendorName = sub(name, 1, 50);
    return vendors.tryFetch(data::APVENDOR::KeyVendorName) == 0;
}

// The key covers last and first name; the middle name is compared row by row over the rows that
// share them.
bool employeeOnFile(data::Session& session, const IIFRecord& record)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.open() != 0)
        return false;
    employees.clear();
    employees.rec().LastName = record.last;
    employees.rec().FirstName = record.first;
    // The names are copied out of the buffer before the walk, because a row that is read replaces
    // what the buffer holds.
    const std::string last = clip(employees.rec().LastName.str());
    const std::string first = clip(employees.rec().FirstName.str());
    const std::string middle = clip(sub(record.middle, 1, 20));
    if (employees.setPrefix(data::PREMP::KeyEmployeeName, 2) != 0)
        return false;
    for (int read = employees.tryNext(); read == 0; read = employees.tryNext())
        if (clip(employees.rec().Middle.str()) == middle && clip(employees.rec().LastName.str()) == last &&
            clip(employees.rec().FirstName.str()) == first)
            return true;
    return false;
}

bool itemOnFile(data::Session& session, const std::string& description)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    if (items.open() != 0)
        return false;
    items.clear();
    items.rec().DESCRIPTION = description;
    return items.tryFetch(data::INMASTER::KeyDescription) == 0;
}

// Completes a record entry; false when the entry is left out.
bool completeIIFRecord(data::Session& session, IIFSection section, IIFRecord& record)
{
    switch (section) {
    case IIFSection::Customers:
        if (record.customer.empty())
            record.customer = cutReadIIFText(joinedIIFNames(record.first, record.last), 60);
        record.type = "Customer";
        record.displayName = cutReadIIFText(record.customer, 50);
        // A name with a colon is a QuickBooks job ("customer:job"), not a customer.
        return record.customer.find(':') == std::string::npos && !customerOnFile(session, record.customer);
    case IIFSection::Vendors:
        if (record.vendor.empty())
            record.vendor = cutReadIIFText(joinedIIFNames(record.first, record.last), 60);
        record.type = "Vendor";
        record.displayName = cutReadIIFText(record.vendor, 50);
        return !vendorOnFile(session, record.vendor);
    case IIFSection::Employees:
        record.type = "Employee";
        // First name "Ann", middle "Marie" and last "Lee" give "Ann M. Lee"; without a middle name
        // the result is "Ann Lee".
        record.displayName = cutReadIIFText(record.middle.empty() ? joinedIIFNames(record.first, record.last)
                                                         : clip(record.first) + " " + sub(record.middle, 1, 1) +
                                                               ". " + record.last,
                                   50);
        return !employeeOnFile(session, record);
    case IIFSection::Items:
        record.type = "Item";
        record.displayName = record.itemDescription;
        return (record.itemType == "INVENTORY" || record.itemType == "SERV") &&
               !itemOnFile(session, record.itemDescription);
    case IIFSection::Accounts: break;
    }
    return false;
}

// The types set above hold no tab, so the first tab ends the type and two different pairs cannot
// give the same key.
std::string listedIIFKey(const IIFRecord& record) { return record.type + '\t' + record.displayName; }

} // namespace

IIFFile readIIFFile(const std::filesystem::path& file)
{
    IIFFile read;
    read.lines = readImportWorkCopy(file, data::QBIMPORT::def(), "QBImport.txt", read.windows1252, read.failure);
    if (!read.failure.empty()) {
        read.lines.clear();
        return read;
    }
    for (std::size_t at = 0; at < read.lines.size(); ++at) {
        const std::string& line = read.lines[at];
        const std::string where = "Line " + std::to_string(at + 1) + " of the IIF file ";
        // The width counts characters, not bytes: 5000 two-byte letters take 10000 bytes and still
        // pass.
        if (toCharacters(line).size() > IIFLineWidth) {
            read.failure = where + "is longer than 5000 characters.|Nothing was read.";
            break;
        }
        bool unclosed = false;
        // The fields are thrown away here; the call is made for the flag alone.
        splitIIFLine(line, &unclosed);
        if (unclosed) {
            read.failure = where + "has a quote that is never closed.|Nothing was read.";
            break;
        }
    }
    if (!read.failure.empty())
        read.lines.clear();
    return read;
}

// Entries are added to records without emptying it, so several sections can be read into one list,
// and the entries already in it take part in the check for repeats.
void ReadIIFSection(data::Session& session, const std::vector<std::string>& lines, IIFSection section,
                    const std::string& codes, IIFRecords& records, IIFAccounts& accounts)
{
    accounts.clear();
    std::unordered_set<std::string> listed;
    for (const IIFRecord& record : records)
        listed.insert(listedIIFKey(record));
    // Each entry is looked up among the rows on file; the lookups read the company as of one
    // moment.
    const data::ReadRun lookups(session);
    for (const std::string& line : lines) {
        if (clip(line).empty() || !isIIFDataLine(line, section))
            continue;
        const std::vector<std::string> fields = splitIIFLine(line);
        if (section == IIFSection::Accounts) {
            accounts.push_back(readIIFAccountFields(fields, codes));
            continue;
        }
        IIFRecord record = readIIFRecordFields(fields, codes);
        // The order matters: completeIIFRecord fills the type and display name that the key is
        // built from, and the key is entered last, so an entry that is left out does not block a
        // later one.
        if (!completeIIFRecord(session, section, record) || record.displayName.empty() ||
            !listed.insert(listedIIFKey(record)).second)
            continue;
        records.push_back(std::move(record));
    }
    if (!accounts.empty())
        NumberIIFAccounts(accounts, iifAccountLength(session));
}

// Segment lengths of 4, 2 and 0 give 6.
int iifAccountLength(data::Session& session)
{
    const auto& lengths = session.globals().ACCNUMLEN;
    return lengths[0] + lengths[1] + lengths[2];
}

} // namespace corlane::cormisc
