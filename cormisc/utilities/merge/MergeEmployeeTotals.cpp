#include "cormisc/utilities/merge/MergeEmployeeTotals.h"

#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPF.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::string_view EmployeeTotalsEmployeeField = "EmployeeID";

std::string employeeTotalsUpper(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return upper;
}

// The figures the dictionary marks additive: the month, week, quarter and year totals and the
// amounts kept "to date" of a row; the current check's figures, the settings and the override
// copies the user keeps beside the posted figures are not.
std::vector<std::string> employeeTotalsFields(const data::TableDef& table)
{
    std::vector<std::string> names;
    for (const data::FieldDef& field : table.fields)
        if (field.additive)
            names.emplace_back(field.name);
    return names;
}

EmployeeTotalsTable employeeTotalsTable(const data::TableDef& table, std::string walkKey, std::string lookupKey,
                                        std::vector<std::string> keyFields, std::vector<std::string> added,
                                        std::string_view message)
{
    EmployeeTotalsTable totals;
    totals.table = &table;
    totals.walkKey = std::move(walkKey);
    totals.lookupKey = std::move(lookupKey);
    // A key field is never added, even where it is held as a decimal (a deduction number).
    std::erase_if(added, [&](const std::string& name) {
        return std::any_of(keyFields.begin(), keyFields.end(), [&](const std::string& key) {
            return employeeTotalsUpper(key) == employeeTotalsUpper(name);
        });
    });
    totals.keyFields = std::move(keyFields);
    totals.added = std::move(added);
    totals.savingText = " Saving " + std::string(message);
    totals.deletingText = " Deleting " + std::string(message);
    return totals;
}

struct ResolvedTotals {
    int employee = -1;
    int walkKey = -1;
    int lookupKey = -1;
    std::vector<int> keyFields;
    std::vector<int> added;
};

std::optional<ResolvedTotals> resolveEmployeeTotals(const EmployeeTotalsTable& totals)
{
    const data::TableDef& table = *totals.table;
    ResolvedTotals resolved;
    resolved.employee = table.fieldIndex(EmployeeTotalsEmployeeField);
    resolved.walkKey = table.keyIndex(totals.walkKey);
    resolved.lookupKey = table.keyIndex(totals.lookupKey);
    if (resolved.employee < 0 || resolved.walkKey < 0 || resolved.lookupKey < 0)
        return std::nullopt;
    for (const auto& [names, indexes] : {std::pair{&totals.keyFields, &resolved.keyFields},
                                         std::pair{&totals.added, &resolved.added}})
        for (const std::string& name : *names) {
            const int index = table.fieldIndex(name);
            if (index < 0)
                return std::nullopt;
            indexes->push_back(index);
        }
    return resolved;
}

const data::FieldDef& employeeTotalsField(const data::TableDef& table, int index)
{
    return table.fields[static_cast<std::size_t>(index)];
}

// One row of the second employee: its key and the figures it adds, every element of each.
struct EmployeeTotalsRow {
    std::vector<data::FieldValue> key;
    std::vector<data::FieldValue> figures;
};

std::vector<data::FieldValue> employeeTotalsValues(const data::TableDef& table, const std::vector<int>& fields,
                                                   const void* record)
{
    std::vector<data::FieldValue> values;
    for (const int index : fields) {
        const data::FieldDef& field = employeeTotalsField(table, index);
        for (int element = 0; element < field.dim; ++element)
            values.push_back(data::readField(field, record, element));
    }
    return values;
}

// The rows of the second employee, read before any is changed.
std::optional<std::vector<EmployeeTotalsRow>> secondEmployeeRows(data::TableManager& table,
                                                                 const ResolvedTotals& resolved, std::int64_t second)
{
    const data::TableDef& def = table.def();
    table.clear();
    data::writeField(employeeTotalsField(def, resolved.employee), table.record(), 0, second);
    if (table.setPrefix(resolved.walkKey, 1) != 0)
        return std::nullopt;
    std::vector<EmployeeTotalsRow> rows;
    int read = table.tryNext();
    for (; read == 0; read = table.tryNext())
        rows.push_back({employeeTotalsValues(def, resolved.keyFields, table.record()),
                        employeeTotalsValues(def, resolved.added, table.record())});
    if (read != data::ErrorCode::RecordNotAvailable)
        return std::nullopt;
    return rows;
}

// Fetches the row of `employee` with the row's key; 0, RecordNotFound, or another error.
int fetchEmployeeTotalsRow(data::TableManager& table, const ResolvedTotals& resolved, std::int64_t employee,
                           const EmployeeTotalsRow& row)
{
    const data::TableDef& def = table.def();
    table.clear();
    data::writeField(employeeTotalsField(def, resolved.employee), table.record(), 0, employee);
    std::size_t at = 0;
    for (const int index : resolved.keyFields) {
        const data::FieldDef& field = employeeTotalsField(def, index);
        for (int element = 0; element < field.dim; ++element)
            data::writeField(field, table.record(), element, row.key[at++]);
    }
    return table.tryFetch(resolved.lookupKey);
}

data::FieldValue employeeTotalsSum(const data::FieldDef& field, const data::FieldValue& kept,
                                   const data::FieldValue& added)
{
    if (field.type == data::FieldType::Real)
        return data::toReal(kept) + data::toReal(added);
    return data::toDecimal(kept) + data::toDecimal(added);
}

void addEmployeeTotalsFigures(data::TableManager& table, const ResolvedTotals& resolved, const EmployeeTotalsRow& row)
{
    const data::TableDef& def = table.def();
    std::size_t at = 0;
    for (const int index : resolved.added) {
        const data::FieldDef& field = employeeTotalsField(def, index);
        for (int element = 0; element < field.dim; ++element) {
            const data::FieldValue kept = data::readField(field, table.record(), element);
            data::writeField(field, table.record(), element, employeeTotalsSum(field, kept, row.figures[at++]));
        }
    }
}

// The first employee holds a row of the key: the figures add into it and the second's row goes.
bool combineEmployeeTotalsRow(data::TableManager& table, const EmployeeTotalsTable& totals,
                              const ResolvedTotals& resolved, std::int64_t second, const EmployeeTotalsRow& row,
                              UtilityTransaction& transaction)
{
    addEmployeeTotalsFigures(table, resolved, row);
    if (table.tryUpdate() != 0) {
        transaction.reportFailure(totals.savingText);
        return false;
    }
    if (fetchEmployeeTotalsRow(table, resolved, second, row) != 0 || table.tryRemove() != 0) {
        transaction.reportFailure(totals.deletingText);
        return false;
    }
    return true;
}

// The first employee has no row of the key: the second's row moves to it whole.
bool moveEmployeeTotalsRow(data::TableManager& table, const EmployeeTotalsTable& totals,
                           const ResolvedTotals& resolved, std::int64_t first, std::int64_t second,
                           const EmployeeTotalsRow& row, UtilityTransaction& transaction)
{
    if (fetchEmployeeTotalsRow(table, resolved, second, row) != 0) {
        transaction.reportFailure(totals.savingText);
        return false;
    }
    data::writeField(employeeTotalsField(table.def(), resolved.employee), table.record(), 0, first);
    if (table.tryUpdate() != 0) {
        transaction.reportFailure(totals.savingText);
        return false;
    }
    return true;
}

} // namespace

const std::vector<EmployeeTotalsTable>& employeeTotalsTables()
{
    static const std::vector<EmployeeTotalsTable> tables = {
        employeeTotalsTable(data::PREMPD::def(), "KeyEmployeeID", "KeyEmployeeDed", {"DedNumber"},
                            employeeTotalsFields(data::PREMPD::def()), "PREmpD"),
        employeeTotalsTable(data::PREMPF::def(), "KeyEmployeeID", "KeyEmployeeFringe", {"FringeID"},
                            employeeTotalsFields(data::PREMPF::def()), "PREmpF"),
        employeeTotalsTable(data::PREMPL::def(), "KeyEmployeeID", "KeyEmployeeLocality", {"LOCALITYID"},
                            employeeTotalsFields(data::PREMPL::def()), "PREmpL"),
        employeeTotalsTable(data::PREMPS::def(), "KeyEmployeeID", "KeyEmployeeState", {"STATEID"},
                            employeeTotalsFields(data::PREMPS::def()), "PREmpS"),
        employeeTotalsTable(data::PRPRIOR::def(), "KeyEmployeeID", "KeyEmployeeYear", {"EarningsYear"},
                            employeeTotalsFields(data::PRPRIOR::def()), "PRPrior"),
        employeeTotalsTable(data::PRPRIORD::def(), "KeyEmployeeDed", "KeyEmployeeDedYear",
                            {"DEDNUMBER", "EarningsYear"},
                            employeeTotalsFields(data::PRPRIORD::def()), "PRPriorD"),
        employeeTotalsTable(data::PRPRIORL::def(), "KeyEmployeeID", "KeyEmployeeLocalityYear",
                            {"LOCALITYID", "EarningsYear"},
                            employeeTotalsFields(data::PRPRIORL::def()), "PRPriorL"),
        employeeTotalsTable(data::PRPRIORS::def(), "KeyEmployeeID", "KeyEmployeeStateYear",
                            {"STATEID", "EarningsYear"},
                            employeeTotalsFields(data::PRPRIORS::def()), "PRPriorS"),
        employeeTotalsTable(data::PREMP::def(), "KeyEmployeeID", "KeyEmployeeID", {}, employeeTotalsFields(data::PREMP::def()),
                            "PREmp"),
    };
    return tables;
}

bool MergeEmployeeTotals(data::Session& session, const EmployeeTotalsTable& totals, std::int64_t first,
                         std::int64_t second, UtilityTransaction& transaction)
{
    const std::optional<ResolvedTotals> resolved = resolveEmployeeTotals(totals);
    if (!resolved) {
        session.fail(data::ErrorCode::InvalidRecordDeclaration, totals.table->name);
        transaction.reportFailure(totals.savingText);
        return false;
    }
    data::TableManager& table = session.manager(*totals.table);
    const std::optional<std::vector<EmployeeTotalsRow>> rows = secondEmployeeRows(table, *resolved, second);
    if (!rows) {
        transaction.reportFailure(totals.savingText);
        return false;
    }
    for (const EmployeeTotalsRow& row : *rows) {
        const int found = fetchEmployeeTotalsRow(table, *resolved, first, row);
        if (found != 0 && found != data::ErrorCode::RecordNotFound) {
            transaction.reportFailure(totals.savingText);
            return false;
        }
        const bool done = found == 0 ? combineEmployeeTotalsRow(table, totals, *resolved, second, row, transaction)
                                     : moveEmployeeTotalsRow(table, totals, *resolved, first, second, row, transaction);
        if (!done)
            return false;
    }
    return true;
}

} // namespace corlane::cormisc
