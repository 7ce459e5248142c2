/*
 * Holds one fixed table describing the record kinds and answers lookups in it. The two finders
 * scan the same rows by different columns, one by the stored limit type and one by the displayed
 * list name, and return a pointer into the table or null. The rows are built on first use and not
 * changed afterwards, so those pointers need no freeing and stay valid while the program runs
 * normally.
 */
#include "cormisc/limits/LimitListKinds.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

using C = LimitListColumn;
using L = LoadedOrder;

const std::vector<LimitListKind>& kinds()
{
    // Rows are filled by position, so a new member of LimitListKind must be added at the same
    // place in every row. Neighbouring true/false values are easily swapped unnoticed: after the
    // two headers come numeric, builtSort, idSortsByNumber, loadedOrder and locatesByDescription.
    // They vary independently: "VendorLoan" is numeric yet does not sort its ID column by number,
    // and "PRDed" sorts by number on a header click but loads in Id order.
    static const std::vector<LimitListKind> all{
        {"Employees", "EmployeeID", "Select Employees", "Emp ID", "Employee Name", true, C::Description, true,
         L::SortText, true, "PREmployees",
         {"Show Active Employees", "Show Inactive Employees", "Show Terminated Employees"}},
        {"Vendors", "VendorID", "Select Vendors", "Vendor ID", "Vendor Name", true, C::Description, true,
         L::SortText, true, "APVendors", {"Show Active Vendors", "Show Inactive Vendors", ""}},
        {"Customers", "CustomerID", "Select Customers", "Cust ID", "Customer Name", true, C::Description, true,
         L::SortText, true, "ARCustomers", {"Show Active Customers", "Show Inactive Customers", ""}},
        {"Jobs", "JobID", "Select Jobs", "Job ID", "Job Name", false, C::Id, false, L::Id, false, "Jobs",
         {"Show Active Jobs", "Show Inactive Jobs", "Show Closed Jobs"}},
        {"Cost Codes", "CostCode", "Select Cost Codes", "Code", "Description", false, C::Id, false, L::Id, false, "",
         {}},
        {"Equipment", "EquipmentID", "Select Equipment", "Equip ID", "Description", false, C::Id, false, L::Id,
         false, "EquipmentBrowse", {"Show Active Equipment", "Show Inactive Equipment", ""}},
        {"EQ Cost Categories", "CostCategory", "Select Cost Categories", "Category", "Description", false, C::Id,
         false, L::Id, false, "", {}},
        {"GL Accounts", "GLAccount", "Select GL Accounts", "Account", "Description", false, C::Id, false, L::Id,
         false, "", {}},
        {"AP Accounts", "APAccounts", "Select Payable Accounts", "Account", "Description", false, C::Id, false,
         L::Id, false, "", {}},
        {"Vendor Loans", "VendorLoan", "Select Loans from Lenders", "Reference", "Description (Loan #)", true,
         C::Id, false, L::Id, false, "", {}},
        {"Customer Loans", "CustomerLoan", "Select Loans to Customers", "Loan #", "Description", true, C::Id, false,
         L::Id, false, "", {}},
        {"Items", "ItemID", "Select Items", "Item ID", "Description", false, C::Id, false, L::Id, false, "INItems",
         {"Show Active Items", "Show Inactive Items", ""}},
        {"Locations", "LocationID", "Select Locations", "Location", "Description", false, C::Id, false, L::Id,
         false, "", {}},
        {"Contacts", "ContactID", "Select Contacts", "Contact ID", "Name", true, C::Description, true, L::SortText,
         true, "", {}},
        {"Groups", "GroupID", "Select Groups", "Group ID", "Group Name", true, C::Id, true, L::Number, false, "",
         {}},
        {"Certified Crafts", "CertifiedCraft", "Select Certified Crafts", "Code", "Description", false, C::Id,
         false, L::Id, false, "", {}},
        {"Workers Comp Crafts", "WorkCompCode", "Select Workers Comp Codes", "Code", "Description", false, C::Id,
         false, L::Id, false, "", {}},
        {"Standard Deductions", "PRDed", "Select Deductions", "Deduction", "Description", true, C::Id, true, L::Id,
         false, "", {}},
        {"Unions", "UnionID", "Select Unions", "Union", "Description", true, C::Id, true, L::Number, false, "", {}},
        // Purchase orders have filters but no key of their own in the settings file.
        {"Purchase Orders", "PONumber", "Select Purchase Orders", "PO Number", "Vendor", true, C::Id, true, L::Id,
         false, "", {"Include Open", "Include Partially Reconciled", "Include Fully Reconciled"}},
    };
    return all;
}

} // namespace

// Row order matters to callers, since the editor's list type list follows it.
const std::vector<LimitListKind>& limitListKinds()
{
    return kinds();
}

const LimitListKind* findLimitListKind(std::string_view kind)
{
    // The clipped text must equal a row's kind exactly, case included: "JobID" finds the Jobs row,
    // while "Jobs" gives null here and is found by findLimitListType instead.
    const std::string wanted = clip(kind);
    for (const LimitListKind& entry : kinds())
        if (entry.kind == wanted)
            return &entry;
    return nullptr;
}

const LimitListKind* findLimitListType(std::string_view listType)
{
    const std::string wanted = clip(listType);
    for (const LimitListKind& entry : kinds())
        if (entry.listType == wanted)
            return &entry;
    // A blank name also ends here, because no row has a blank list type.
    return nullptr;
}

int filterCount(const LimitListKind& kind)
{
    int count = 0;
    // Counts prompts that have text; a row's {} leaves all three blank. "Vendors" gives 2,
    // "Employees" 3 and "Cost Codes" 0. The settings key plays no part, so "Purchase Orders" gives
    // 3 although its key is blank.
    for (std::string_view prompt : kind.prompts)
        count += prompt.empty() ? 0 : 1;
    return count;
}

} // namespace corlane::cormisc
