#pragma once
// The entries an IIF file gives the QuickBooks import: list records (customers, vendors,
// employees and inventory items) and general-ledger accounts. Texts are kept cut to the widths
// of the import's lists; both lists belong to the window that reads them.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The five sections of an IIF file the import reads, in the order it reads them.
enum class IIFSection { Customers, Vendors, Employees, Items, Accounts };

struct IIFRecord {
    std::string type; // "Customer", "Vendor", "Employee" or "Item"
    std::uint32_t displayNumber = 0; // the QuickBooks reference number
    std::string displayName;
    std::string first, middle, last;
    std::string vendor, customer;
    std::string ad1, ad2, ad3, ad4, ad5;
    std::string city, state, zip;
    std::string email, phone, fax, contact, federalId;
    std::int32_t socialSecurity = 0;
    std::string itemType, itemId, itemDescription, itemVendor;
    Decimal itemReorder, itemPrice, itemCost;
    std::uint8_t active = 0;
    std::string is1099, terms;
    bool marked = false;
    std::int32_t entryId = 0; // the entry's own number in its list, by which the window marks it
};

struct IIFAccount {
    std::string importCode;    // the QuickBooks name; a sub-account's is "parent:own name"
    std::string glAccount;     // the account number it gets
    std::string description;
    std::string creditDebit;   // "C" or "D"
    std::string accountType;   // "C" cash, "W" working capital, "S" sales, "V" credit card, "U" none
    bool isNew = true;         // false: mapped onto an account the chart already has
    std::string importAccountType;
    std::string bankNumber;
    std::string importedNumber;
    int sortId = 0; // 1 to 16 by QuickBooks type, 0 for any other type
};

using IIFRecords = std::vector<IIFRecord>;
using IIFAccounts = std::vector<IIFAccount>;

} // namespace corlane::cormisc
