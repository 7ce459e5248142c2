/*
 * Turns the tab-separated lines of an IIF file into records and accounts, one section at a time.
 * ReadIIFColumnCodes first translates a section's header line into a string of four-character
 * slots, one for each column. The field readers then walk a data line's fields and those slots
 * side by side, and the code in a slot decides which member a field fills. Nothing is remembered
 * between calls, so the caller carries the code string from the header to the data lines.
 * NumberIIFAccounts comes last, on the whole list, because a new number has to differ from the
 * others there.
 */
#include "cormisc/transfer/import/IIFLines.h"

#include "cormisc/transfer/import/IIFAccountTypes.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace corlane::cormisc {

namespace {

// Pairs a header text, matched exactly, with the two-character code the store functions test for.
// A code of another length would break the four-character slots built from it.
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
// PHONE2 is listed with "UN", which has the same effect as leaving it out: its text is not stored.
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
    // Entries with an empty name are passed over, so a blank header cell gets "UN". Their empty
    // code would make a slot two characters short and shift the columns after it.
    for (const IIFColumnName& column : columns)
        if (!column.name.empty() && column.name == name)
            return column.code;
    return "UN";
}

// The same header text can mean different fields: NAME gives "CN" for customers, "VN" for vendors,
// "IN" for items and "AN" for accounts, while for employees it is not read and gives "UN".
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

// Room for 128 columns of four characters each; columns beyond that are ignored.
constexpr std::size_t IIFColumnCodesWidth = 512;

// Text that is no number gives 0, as does a number too large for its field.
Decimal iifNumber(std::string_view text, int places)
{
    // Commas, dollar signs and blanks are dropped before parsing, so "$1,234.50" is read as
    // 1234.50.
    std::string digits;
    for (const char c : text)
        if (c != ',' && c != '$' && c != ' ')
            digits += c;
    try {
        const std::optional<Decimal> value = Decimal::parse(digits);
        // The size test is made on the rounded value, the one returned, since rounding up can add
        // a digit.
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
    // The range is tested before the cast, which would otherwise wrap: 4294967295 is kept, while
    // 4294967296 and negative numbers give 0. A fraction has already been rounded away.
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
    // Leading zeros don't count towards the nine digits and are lost in the number: "012-34-5678"
    // becomes 12345678. Nine digits give at most 999999999, which fits a 32-bit integer, so the
    // cast below can't overflow.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos || digits.size() - first > 9)
        return 0; // no digits, or more than an SSN and more than the field holds
    return static_cast<std::int32_t>(std::stol(digits.substr(first)));
}

std::string cutIIFText(std::string_view text, int width) { return clip(sub(text, 1, width)); }

// Stores one field by its column code, cut to the member's width. A code not tested here, such as
// "UN", leaves the record unchanged. The HIDDEN column is turned round: exactly "N" makes the
// record active, and any other text, even an empty one, makes it inactive.
void storeIIFRecordField(IIFRecord& record, std::string_view code, const std::string& text)
{
    if (code == "A1") record.ad1 = cutIIFText(text, 50);
    else if (code == "A2") record.ad2 = cutIIFText(text, 50);
    else if (code == "A3") record.ad3 = cutIIFText(text, 80);
    else if (code == "A4") record.ad4 = cutIIFText(text, 80);
    else if (code == "A5") record.ad5 = cutIIFText(text, 80);
    else if (code == "CT") record.city = cutIIFText(text, 30);
    else if (code == "ST") record.state = cutIIFText(text, 2);
    else if (code == "ZP") record.zip = cutIIFText(text, 10);
    else if (code == "SS") record.socialSecurity = iifSocialSecurity(text);
    else if (code == "PH") record.phone = cutIIFText(text, 15);
    else if (code == "FX") record.fax = cutIIFText(text, 15);
    else if (code == "EM") record.email = cutIIFText(text, 60);
    else if (code == "FI") record.federalId = cutIIFText(text, 20);
    else if (code == "CO") record.contact = cutIIFText(text, 30);
    else if (code == "VN") record.vendor = cutIIFText(text, 60);
    else if (code == "CN") record.customer = cutIIFText(text, 60);
    else if (code == "FN") record.first = cutIIFText(text, 20);
    else if (code == "MN") record.middle = cutIIFText(text, 20);
    else if (code == "LN") record.last = cutIIFText(text, 30);
    else if (code == "RN") record.displayNumber = iifWholeNumber(text);
    else if (code == "HD") record.active = text == "N" ? 1 : 0;
    else if (code == "99") record.is1099 = sub(text, 1, 1);
    else if (code == "TM") record.terms = cutIIFText(text, 20);
    else if (code == "IT") record.itemType = cutIIFText(text, 20);
    else if (code == "IN") record.itemId = cutIIFText(text, 25);
    else if (code == "ID") record.itemDescription = cutIIFText(text, 30);
    else if (code == "IP") record.itemPrice = iifNumber(text, 4);
    else if (code == "IC") record.itemCost = iifNumber(text, 4);
    else if (code == "IR") record.itemReorder = iifNumber(text, 2);
    else if (code == "IV") record.itemVendor = cutIIFText(text, 30);
}

// Keeps only what the file says; readIIFAccountFields derives the other members from these four
// once the whole line is stored.
void storeIIFAccountField(IIFAccount& account, std::string_view code, const std::string& text)
{
    if (code == "AN") account.importCode = cutIIFText(text, 100);
    else if (code == "AT") account.importAccountType = cutIIFText(text, 20);
    else if (code == "A#") account.importedNumber = cutIIFText(text, 20);
    else if (code == "AB") account.bankNumber = cutIIFText(text, 20);
}


} // namespace

// Splits at tabs outside quotes and drops the quote characters, so a doubled quote inside a cell
// switches the state twice and leaves nothing. An empty line still gives one empty field, which
// lets callers use front() unchecked. `unclosed` may be null; otherwise it tells whether the line
// ended inside quotes.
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

// A data line starts with its header's word without the "!". Each of the five sections has a
// header, which this needs: substr(1) on an empty text throws.
std::string_view iifRecordType(IIFSection section) { return iifSectionHeader(section).substr(1); }

std::string ReadIIFColumnCodes(const std::vector<std::string>& lines, IIFSection section)
{
    std::string codes;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = splitIIFLine(line);
        if (clip(fields.front()) != iifSectionHeader(section))
            continue;
        // The first field is the header word itself and takes a "UN" slot, so that slot n belongs
        // to field n. "!ACCNT", "NAME", "ACCNUM" gives "UN00AN00A#00". Without a header line the
        // string stays empty and the readers store no fields.
        for (std::size_t n = 0; n < fields.size(); ++n)
            codes += std::string(n == 0 ? std::string_view("UN") : iifColumnCode(section, clip(fields[n]))) + "00";
    }
    return codes.substr(0, std::min(codes.size(), IIFColumnCodesWidth));
}

bool isIIFDataLine(std::string_view line, IIFSection section)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    // The tab is part of the prefix, so a longer word that merely begins with the record type
    // doesn't match. Header lines fail too, because of their "!".
    const std::string prefix = std::string(iifRecordType(section)) + "\t";
    return line.substr(start).starts_with(prefix);
}

IIFRecord readIIFRecordFields(const std::vector<std::string>& fields, const std::string& codes)
{
    IIFRecord record;
    // Each slot is four characters, of which the first two are the code. The loop stops at the
    // shorter of slots and fields, so a short line leaves the remaining members at their defaults.
    const std::size_t columns = codes.size() / 4;
    for (std::size_t n = 0; n < columns && n < fields.size(); ++n)
        storeIIFRecordField(record, std::string_view(codes).substr(n * 4, 2), fields[n]);
    return record;
}

IIFAccount readIIFAccountFields(const std::vector<std::string>& fields, const std::string& codes)
{
    IIFAccount account;
    const std::size_t columns = codes.size() / 4;
    for (std::size_t n = 0; n < columns && n < fields.size(); ++n)
        storeIIFAccountField(account, std::string_view(codes).substr(n * 4, 2), fields[n]);
    // The rule is looked up after the loop because the type column may stand anywhere in the line.
    // A missing or unknown type gets the fallback rule, "C" and "U". sortId is left for
    // NumberIIFAccounts.
    const IIFAccountTypeRule& rule = iifAccountTypeRule(clip(account.importAccountType));
    account.description = cutIIFText(account.importCode, 60);
    account.glAccount = cutIIFText(account.importedNumber, 10);
    account.creditDebit = std::string(rule.side);
    account.accountType = std::string(rule.accountType);
    account.isNew = true;
    return account;
}

// Works in two passes: first the numbers the file gave are brought to `length`, then accounts
// without one get a number from their type's series. The order matters, because new numbers are
// compared with the others in their final form.
void NumberIIFAccounts(IIFAccounts& accounts, int length)
{
    for (IIFAccount& account : accounts) {
        // The length is counted in characters, not bytes. With a length of 6, "4010" is padded to
        // "401000" and "12345678" is cut to "123456".
        const int n = static_cast<int>(toCharacters(clip(account.glAccount)).size());
        if (!clip(account.glAccount).empty() && n != length)
            account.glAccount = n < length ? clip(account.glAccount) + std::string(static_cast<std::size_t>(length - n), '0')
                                           : sub(left(account.glAccount, 10), 1, length);
        account.sortId = iifAccountTypeRule(clip(account.importAccountType)).sortId;
    }
    // One counter per series, from its start at every numbering.
    std::vector<std::pair<int, int>> counters; // series start, last number given
    // Series numbers start with three digits, so zeros fill the rest. The max keeps a length under
    // 3 from becoming a huge unsigned count.
    const std::string zeros(static_cast<std::size_t>(std::max(length - 3, 0)), '0');
    for (IIFAccount& account : accounts) {
        if (!clip(account.glAccount).empty())
            continue;
        const int start = iifAccountTypeRule(clip(account.importAccountType)).seriesStart;
        // Counters are kept by series start, not by type, so types with the same start share one:
        // the first EXINC account takes 701 and an EXEXP account after it 702.
        auto counter = std::find_if(counters.begin(), counters.end(), [start](const auto& c) { return c.first == start; });
        if (counter == counters.end())
            counter = counters.insert(counters.end(), {start, start});
        std::string candidate;
        // Counts on until no account in the list has the candidate. With a length of 6 the first
        // BANK account gets "101000", or "102000" if the file already used that. This also keeps
        // series apart when one runs into the next, as BANK does on passing 110.
        do {
            ++counter->second;
            candidate = cutIIFText(std::to_string(counter->second) + zeros, 10);
        } while (std::any_of(accounts.begin(), accounts.end(),
                             [&candidate](const IIFAccount& other) { return clip(other.glAccount) == candidate; }));
        // Stored at once, so that the search for the next account sees this number as taken.
        account.glAccount = candidate;
    }
}

} // namespace corlane::cormisc
