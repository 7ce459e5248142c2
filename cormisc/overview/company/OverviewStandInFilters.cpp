/*
 * Turns the name of a drill-down list into the row filter for its table. Customer and vendor lists
 * test flag columns on the rows themselves, so they show what was last flagged and calculate no
 * aging; invoices and accounts are tested on their own status or type. Two fallbacks work in
 * opposite ways: an unknown list name gives an empty predicate, while an unknown aging index gives
 * one that matches nothing.
 */
#include "cormisc/overview/company/OverviewStandInFilters.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/overview/company/OverviewModule.h"

#include <array>

namespace corlane::cormisc {

namespace overview_stand_in_filters_detail {

// Position is the aging period index, with 0 for current, so the order matters. Index 2 picks
// "Aging2" for customers and "Aging30" for vendors.
constexpr std::array<const char*, 6> CustomerAgingFlags = {"Aging0", "Aging1", "Aging2", "Aging3", "Aging4", "Aging5"};
constexpr std::array<const char*, 6> VendorAgingFlags = {"AgingCurrent", "Aging0",  "Aging30",
                                                         "Aging60",      "Aging90", "Aging120"};

data::Predicate flagSet(const data::TableDef& table, const char* flag)
{
    return data::filter::field(table, flag) == 1;
}

// An empty predicate would leave the list unfiltered, so "no rows" has to be spelled out as a
// contradiction on some real column.
data::Predicate noRow(const data::TableDef& table, const char* flag)
{
    // A condition no row meets: a flag both set and not set.
    return flagSet(table, flag) && !flagSet(table, flag);
}

// Indexes 6 to 10, negative ones and those above 12 reach the last line and show no customer.
data::Predicate customersByPeriod(int index)
{
    const data::TableDef& ARCUST = data::ARCUST::def();
    if (index >= 0 && index <= 5)
        return flagSet(ARCUST, CustomerAgingFlags[static_cast<std::size_t>(index)]);
    if (index == 11)
        return flagSet(ARCUST, "Mtd");
    if (index == 12)
        return flagSet(ARCUST, "YtdFlag");
    return noRow(ARCUST, "Aging0");
}

data::Predicate customersWithAnyAging()
{
    const data::TableDef& ARCUST = data::ARCUST::def();
    data::Predicate any = flagSet(ARCUST, CustomerAgingFlags[0]);
    // The first flag already seeds the condition, because starting from an empty predicate would
    // mean no restriction; the loop adds the other five.
    for (std::size_t i = 1; i < CustomerAgingFlags.size(); ++i)
        any = any || flagSet(ARCUST, CustomerAgingFlags[i]);
    return any;
}

// Vendors have no month or year list here, so 11 and 12 match nothing, unlike for customers.
data::Predicate vendorsByPeriod(int index)
{
    const data::TableDef& APVENDOR = data::APVENDOR::def();
    if (index >= 0 && index <= 5)
        return flagSet(APVENDOR, VendorAgingFlags[static_cast<std::size_t>(index)]);
    return noRow(APVENDOR, "AgingCurrent");
}

// Open as the payables figures count them: open or unapproved, not voided.
data::Predicate openPayables()
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    // The status is compared in upper case, so "o" counts as open just as "O" does.
    const data::Operand status = upper(field(APINV, "PayStatusFlag"));
    return (status == "O" || status == "U") && field(APINV, "Voided") == 0;
}

data::Predicate accountsOfType(const char* type)
{
    return data::filter::field(data::GLMASTER::def(), "AccountType") == type;
}

} // namespace overview_stand_in_filters_detail

// The aging index is read when the filter is built, so it must be set before the list opens.
data::Predicate standInFilter(std::string_view procedure, const OverviewModule& module)
{
    using namespace overview_stand_in_filters_detail;
    if (procedure == "OVBrowseARCust")
        return customersWithAnyAging();
    if (procedure == "OVBrowseARCustByPeriod")
        return customersByPeriod(module.AgingPeriodIndex);
    if (procedure == "OVBrowseAPVendorByPeriod")
        return vendorsByPeriod(module.AgingPeriodIndex);
    if (procedure == "OVBrowseAPInv")
        return openPayables();
    if (procedure == "OVBrowseCash")
        return accountsOfType("C");
    if (procedure == "OVBrowseCredit")
        return accountsOfType("V");
    return {};
}

} // namespace corlane::cormisc
