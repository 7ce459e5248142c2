#include "cormisc/transfer/import/IIFReader.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/QBIMPORT.h"
#include "cormisc/transfer/import/IIFAccountTypes.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace corlane::cormisc {

namespace {

struct IIFColumnName {
    std::string_view name;
    std::string_view code;
};

// The columns each section reads; every other column is "UN".
constexpr std::array<IIFColumnName, 4> iifAccountColumns = {
    {{"NAME", "AN"}, {"ACCNTTYPE", "AT"}, {"ACCNUM", "A#"}, {"BANKNUM", "AB"}}};
constexpr std::array<IIFColumnName, 9> iifItemColumns = {{{"INVITEMTYPE", "IT"},
                                                          {"NAME", "IN"},
                                                          {"DESC", "ID"},
                                                          {"PRICE", "IP"},
                                                          {"COST", "IC"},
                                                          {"REORDERPOINT", "IR"},
                                                          {"PREFVEND", "IV"},
                                                          {"REFNUM", "RN"},
                                                          {"HIDDEN", "HD"}}};
constexpr std::array<IIFColumnName, 17> iifVendorColumns = {
    {{"ADDR1", "A1"}, {"ADDR2", "A2"},   {"ADDR3", "A3"},     {"ADDR4", "A4"},    {"ADDR5", "A5"},   {"PHONE1", "PH"},
     {"FAXNUM", "FX"}, {"EMAIL", "EM"},  {"TAXID", "FI"},     {"NAME", "VN"},     {"FIRSTNAME", "FN"}, {"LASTNAME", "LN"},
     {"REFNUM", "RN"}, {"HIDDEN", "HD"}, {"1099", "99"},      {"TERMS", "TM"},    {"", ""}}};
constexpr std::array<IIFColumnName, 18> iifEmployeeColumns = {
    {{"ADDR1", "A1"},  {"ADDR2", "A2"},     {"ADDR3", "A3"},    {"ADDR4", "A4"},     {"ADDR5", "A5"},  {"CITY", "CT"},
     {"STATE", "ST"},  {"ZIP", "ZP"},       {"SSNO", "SS"},     {"PHONE1", "PH"},    {"PHONE2", "UN"}, {"EMAIL", "EM"},
     {"FIRSTNAME", "FN"}, {"MIDINIT", "MN"}, {"LASTNAME", "LN"}, {"REFNUM", "RN"},   {"HIDDEN", "HD"}, {"", ""}}};
constexpr std::array<IIFColumnName, 16> iifCustomerColumns = {
    {{"BADDR1", "A1"}, {"BADDR2", "A2"},    {"BADDR3", "A3"},   {"BADDR4", "A4"},  {"BADDR5", "A5"},   {"PHONE1", "PH"},
     {"FAXNUM", "FX"}, {"EMAIL", "EM"},     {"CONT1", "CO"},    {"NAME", "CN"},    {"FIRSTNAME", "FN"}, {"LASTNAME", "LN"},
     {"REFNUM", "RN"}, {"HIDDEN", "HD"},    {"TERMS", "TM"},    {"", ""}}};

template <std::size_t N>
std::string_view iifCodeIn(const std::array<IIFColumnName, N>& columns, std::string_view name)
{
    for (const IIFColumnName& column : columns)
        if (!column.name.empty() && column.name == name)
            return column.code;
    return "UN";
}

std::string_view iifColumnCode(IIFSection section, std::string_view name)
{
    switch (section) {
    case IIFSection::Accounts: return iifCodeIn(iifAccountColumns, name);
    case IIFSection::Items: return iifCodeIn(iifItemColumns, name);
    case IIFSection::Vendors: return iifCodeIn(iifVendorColumns, name);
    case IIFSection::Employees: return iifCodeIn(iifEmployeeColumns, name);
    case IIFSection::Customers: return iifCodeIn(iifCustomerColumns, name);
    }
    return "UN";
}

constexpr std::size_t IIFColumnCodesWidth = 512;

// Text that is no number gives 0, as does a number too large for its field.
Decimal iifNumber(std::string_view text, int places)
{
    std::string digits;
    for (const char c : text)
        if (c != ',' && c != '$' && c != ' ')
            digits += c;
    try {
        const std::optional<Decimal> value = Decimal::parse(digits);
        if (!value || !value->roundedTo(places).fits(15, places))
            return Decimal();
        return value->roundedTo(places);
    } catch (const DecimalOverflow&) {
        return Decimal();
    }
}

std::uint32_t iifWholeNumber(std::string_view text)
{
    const Decimal value = iifNumber(text, 0);
    if (value.isNegative() || value > Decimal(static_cast<long long>(std::numeric_limits<std::uint32_t>::max())))
        return 0;
    return static_cast<std::uint32_t>(value.toInt());
}

std::int32_t iifSocialSecurity(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos || digits.size() - first > 9)
        return 0; // no digits, or more than an SSN and more than the field holds
    return static_cast<std::int32_t>(std::stol(digits.substr(first)));
}

std::string cutTo(std::string_view text, int width) { return clip(sub(text, 1, width)); }

void storeIIFRecordField(IIFRecord& record, std::string_view code, const std::string& text)
{
    if (code == "A1") record.ad1 = cutTo(text, 50);
    else if (code == "A2") record.ad2 = cutTo(text, 50);
    else if (code == "A3") record.ad3 = cutTo(text, 80);
    else if (code == "A4") record.ad4 = cutTo(text, 80);
    else if (code == "A5") record.ad5 = cutTo(text, 80);
    else if (code == "CT") record.city = cutTo(text, 30);
    else if (code == "ST") record.state = cutTo(text, 2);
    else if (code == "ZP") record.zip = cutTo(text, 10);
    else if (code == "SS") record.socialSecurity = iifSocialSecurity(text);
    else if (code == "PH") record.phone = cutTo(text, 15);
    else if (code == "FX") record.fax = cutTo(text, 15);
    else if (code == "EM") record.email = cutTo(text, 60);
    else if (code == "FI") record.federalId = cutTo(text, 20);
    else if (code == "CO") record.contact = cutTo(text, 30);
    else if (code == "VN") record.vendor = cutTo(text, 60);
    else if (code == "CN") record.customer = cutTo(text, 60);
    else if (code == "FN") record.first = cutTo(text, 20);
    else if (code == "MN") record.middle = cutTo(text, 20);
    else if (code == "LN") record.last = cutTo(text, 30);
    else if (code == "RN") record.displayNumber = iifWholeNumber(text);
    else if (code == "HD") record.active = text == "N" ? 1 : 0;
    else if (code == "99") record.is1099 = sub(text, 1, 1);
    else if (code == "TM") record.terms = cutTo(text, 20);
    else if (code == "IT") record.itemType = cutTo(text, 20);
    else if (code == "IN") record.itemId = cutTo(text, 25);
    else if (code == "ID") record.itemDescription = cutTo(text, 30);
    else if (code == "IP") record.itemPrice = iifNumber(text, 4);
    else if (code == "IC") record.itemCost = iifNumber(text, 4);
    else if (code == "IR") record.itemReorder = iifNumber(text, 2);
    else if (code == "IV") record.itemVendor = cutTo(text, 30);
}

void storeIIFAccountField(IIFAccount& account, std::string_view code, const std::string& text)
{
    if (code == "AN") account.importCode = cutTo(text, 100);
    else if (code == "AT") account.importAccountType = cutTo(text, 20);
    else if (code == "A#") account.importedNumber = cutTo(text, 20);
    else if (code == "AB") account.bankNumber = cutTo(text, 20);
}

bool isIIFDataLine(std::string_view line, IIFSection section)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    const std::string prefix = std::string(iifRecordType(section)) + "\t";
    return line.substr(start).starts_with(prefix);
}

std::string joined(std::string_view a, std::string_view b) { return clip(a) + " " + clip(b); }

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

bool employeeOnFile(data::Session& session, const IIFRecord& record)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.open() != 0)
        return false;
    employees.clear();
    employees.rec().LastName = record.last;
    employees.rec().FirstName = record.first;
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
            record.customer = cutTo(joined(record.first, record.last), 60);
        record.type = "Customer";
        record.displayName = cutTo(record.customer, 50);
        // A name with a colon is a QuickBooks job ("customer:job"), not a customer.
        return record.customer.find(':') == std::string::npos && !customerOnFile(session, record.customer);
    case IIFSection::Vendors:
        if (record.vendor.empty())
            record.vendor = cutTo(joined(record.first, record.last), 60);
        record.type = "Vendor";
        record.displayName = cutTo(record.vendor, 50);
        return !vendorOnFile(session, record.vendor);
    case IIFSection::Employees:
        record.type = "Employee";
        record.displayName = cutTo(record.middle.empty() ? joined(record.first, record.last)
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

bool listedAlready(const IIFRecords& records, const IIFRecord& record)
{
    return std::any_of(records.begin(), records.end(), [&record](const IIFRecord& other) {
        return other.type == record.type && other.displayName == record.displayName;
    });
}

} // namespace

std::vector<std::string> splitIIFLine(std::string_view line, bool* unclosed)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\t' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (unclosed != nullptr)
        *unclosed = quoted;
    return fields;
}

std::string_view iifSectionHeader(IIFSection section)
{
    switch (section) {
    case IIFSection::Customers: return "!CUST";
    case IIFSection::Vendors: return "!VEND";
    case IIFSection::Employees: return "!EMP";
    case IIFSection::Items: return "!INVITEM";
    case IIFSection::Accounts: return "!ACCNT";
    }
    return "";
}

std::string_view iifRecordType(IIFSection section) { return iifSectionHeader(section).substr(1); }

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
        if (toCharacters(line).size() > IIFLineWidth) {
            read.failure = where + "is longer than 5000 characters.|Nothing was read.";
            break;
        }
        bool unclosed = false;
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

std::string ReadIIFColumnCodes(const std::vector<std::string>& lines, IIFSection section)
{
    std::string codes;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = splitIIFLine(line);
        if (clip(fields.front()) != iifSectionHeader(section))
            continue;
        for (std::size_t n = 0; n < fields.size(); ++n)
            codes += std::string(n == 0 ? std::string_view("UN") : iifColumnCode(section, clip(fields[n]))) + "00";
    }
    return codes.substr(0, std::min(codes.size(), IIFColumnCodesWidth));
}

void ReadIIFSection(data::Session& session, const std::vector<std::string>& lines, IIFSection section,
                    const std::string& codes, IIFRecords& records, IIFAccounts& accounts)
{
    accounts.clear();
    const std::size_t columns = codes.size() / 4;
    for (const std::string& line : lines) {
        if (clip(line).empty() || !isIIFDataLine(line, section))
            continue;
        const std::vector<std::string> fields = splitIIFLine(line);
        if (section == IIFSection::Accounts) {
            IIFAccount account;
            for (std::size_t n = 0; n < columns && n < fields.size(); ++n)
                storeIIFAccountField(account, std::string_view(codes).substr(n * 4, 2), fields[n]);
            const IIFAccountTypeRule& rule = iifAccountTypeRule(clip(account.importAccountType));
            account.description = cutTo(account.importCode, 60);
            account.glAccount = cutTo(account.importedNumber, 10);
            account.creditDebit = std::string(rule.side);
            account.accountType = std::string(rule.accountType);
            account.isNew = true;
            accounts.push_back(std::move(account));
            continue;
        }
        IIFRecord record;
        for (std::size_t n = 0; n < columns && n < fields.size(); ++n)
            storeIIFRecordField(record, std::string_view(codes).substr(n * 4, 2), fields[n]);
        if (!completeIIFRecord(session, section, record) || record.displayName.empty() ||
            listedAlready(records, record))
            continue;
        records.push_back(std::move(record));
    }
    if (!accounts.empty())
        NumberIIFAccounts(accounts, iifAccountLength(session));
}

void NumberIIFAccounts(IIFAccounts& accounts, int length)
{
    for (IIFAccount& account : accounts) {
        const int n = static_cast<int>(toCharacters(clip(account.glAccount)).size());
        if (!clip(account.glAccount).empty() && n != length)
            account.glAccount = n < length ? clip(account.glAccount) + std::string(static_cast<std::size_t>(length - n), '0')
                                           : sub(left(account.glAccount, 10), 1, length);
        account.sortId = iifAccountTypeRule(clip(account.importAccountType)).sortId;
    }
    // One counter per series, from its start at every numbering.
    std::vector<std::pair<int, int>> counters; // series start, last number given
    const std::string zeros(static_cast<std::size_t>(std::max(length - 3, 0)), '0');
    for (IIFAccount& account : accounts) {
        if (!clip(account.glAccount).empty())
            continue;
        const int start = iifAccountTypeRule(clip(account.importAccountType)).seriesStart;
        auto counter = std::find_if(counters.begin(), counters.end(), [start](const auto& c) { return c.first == start; });
        if (counter == counters.end())
            counter = counters.insert(counters.end(), {start, start});
        std::string candidate;
        do {
            ++counter->second;
            candidate = cutTo(std::to_string(counter->second) + zeros, 10);
        } while (std::any_of(accounts.begin(), accounts.end(),
                             [&candidate](const IIFAccount& other) { return clip(other.glAccount) == candidate; }));
        account.glAccount = candidate;
    }
}

int iifAccountLength(data::Session& session)
{
    const auto& lengths = session.globals().ACCNUMLEN;
    return lengths[0] + lengths[1] + lengths[2];
}

} // namespace corlane::cormisc
