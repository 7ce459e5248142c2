// The field lists of the capitalization: every name is a text field of its table (a name the
// table lacked would be passed over without a word), the groups run their processes in the
// driver's order, and the texts other procedures compare are on no list.

#include "cormisc/utilities/capitalization/CapitalizationTables.h"

#include "cordata/Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Holds the capitalization's field lists against the dictionary, against the expected order of
// processes and against a list of fields that must stay out. The processes and groups come from
// the same lookup functions the tests share, and the two small helpers work on plain lists of
// names. Here a name must first be found in its table, because a negative index must not reach the
// cast that follows; a miss ends the check of that one list, and the caller goes on with the next.
void expectTextFields(const data::TableDef& table, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        const int index = table.fieldIndex(name);
        ASSERT_GE(index, 0) << table.name << ":" << name;
        EXPECT_EQ(table.fields[static_cast<std::size_t>(index)].type, data::FieldType::String)
            << table.name << ":" << name;
    }
}

// Builds on std::string's comparison, so the texts are compared; comparing two const char* would
// only compare addresses.
bool listed(const std::vector<const char*>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

TEST(CapitalizationTables, EveryListedFieldIsATextFieldOfItsTable)
{
    for (const CapitalizationProcess& process : capitalizationProcesses())
        expectTextFields(*process.table, process.fields);
    // A group has field lists of its own for the capitals mode, apart from those of its processes,
    // so both sets are checked.
    for (const CapitalizationGroup& group : capitalizationGroups())
        for (const CapitalsTable& table : group.capitals)
            expectTextFields(*table.table, table.fields);
}

TEST(CapitalizationTables, TheGroupsRunTheirProcessesInTheDriversOrder)
{
    std::vector<std::string> order;
    for (const CapitalizationGroup& group : capitalizationGroups())
        for (const char* procedure : group.processes) {
            // A group names its processes by text only, so a name without a matching process shows
            // up here.
            ASSERT_NE(findCapitalizationProcess(procedure), nullptr) << procedure;
            order.emplace_back(procedure);
        }
    // Comparing whole vectors fixes the number as well as the order: a process left out, or run by
    // two groups, fails too.
    EXPECT_EQ(order, (std::vector<std::string>{"CapitalizeEmployees", "CapitalizeVendors", "CapitalizeCustomers",
                                               "CapitalizeJobs", "CapitalizeCostCodes", "CapitalizeBudgets",
                                               "CapitalizeFinancials", "CapitalizeAccounts", "CapitalizeContacts"}));
}

TEST(CapitalizationTables, TheTextsOtherProceduresCompareAreOnNoList)
{
    const struct {
        const char* procedure;
        // Must be spelled as the table spells it. The check is for absence, so a misspelt name
        // would pass unnoticed.
        const char* field;
    } kept[] = {{"CapitalizeVendors", "ExternalID"}, {"CapitalizeCustomers", "ExternalID"},
                {"CapitalizeContacts", "EntityType"}, {"CapitalizeEmployees", "State"},
                {"CapitalizeEmployees", "UD1"},        {"CapitalizeEmployees", "UD10"},
                {"CapitalizeVendors", "State"},        {"CapitalizeVendors", "DueTerms"},
                {"CapitalizeJobs", "JobID"},           {"CapitalizeCostCodes", "CostCode"},
                {"CapitalizeAccounts", "AccountNumber"}, {"CapitalizeContacts", "Email"},
                {"CapitalizeVendors", "POFileName"},   {"CapitalizeVendors", "RemitState"},
                {"CapitalizeFinancials", "Department"}, {"CapitalizeFinancials", "Type"},
                {"CapitalizeEmployees", "TaxTable"}};
    // The procedures named above also stand in the order test, which checks that each can be
    // found; here the result of the lookup is used at once.
    for (const auto& k : kept)
        EXPECT_FALSE(listed(findCapitalizationProcess(k.procedure)->fields, k.field)) << k.procedure << ":" << k.field;
}

} // namespace
} // namespace corlane::cormisc
