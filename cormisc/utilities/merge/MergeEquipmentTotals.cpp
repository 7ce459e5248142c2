/*
 * Combines the second equipment unit's cost rows and its yearly and per-period history with the
 * first unit's. Every table follows the same pattern: copy the second unit's rows into memory,
 * then for each copy either add its figures to the first unit's row of the same key or insert it
 * under the first unit, and finally delete the original. Cost rows have their own routine because
 * unit and category are packed into one text key; the four history tables share a template driven
 * by a small description of each. The yearly tables must be done before the period tables, whose
 * new rows store the id of a yearly row.
 */
#include "cormisc/utilities/merge/MergeEquipmentTotals.h"

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// A cost row's key text: the unit in 10 characters followed by the category.
std::string equipmentCostKey(const std::string& unit, const std::string& category)
{
    // Unit "EX204" and category "FUEL" give "EX204", five blanks and "FUEL". With an empty
    // category the result is the bare ten-character prefix used for searching.
    std::string key = unit.substr(0, 10);
    key.resize(10, ' ');
    return key + category;
}

// The second unit's cost rows, read before anything is written.
std::vector<data::EQCOST::Record> secondUnitsCostRows(data::Session& session, const std::string& second)
{
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    const std::string prefix = equipmentCostKey(second, "");
    std::vector<data::EQCOST::Record> rows;
    costs.clear();
    costs.rec().RecordID = prefix;
    if (costs.set(data::EQCOST::KeyRecordID) != 0)
        return rows;
    // The stored key is clipped and then cut or padded to ten characters again, so that a row with
    // no category, whose clipped key is shorter than ten, still compares equal to the prefix. The
    // walk ends at the first row of another unit.
    while (costs.tryNext() == 0 && equipmentCostKey(clip(costs.rec().RecordID.str()), "") == prefix)
        rows.push_back(costs.rec());
    return rows;
}

// The figures the dictionary marks additive: the units and amounts of the cost row's totals.
void addEquipmentCostFigures(data::EQCOST::Record& into, const data::EQCOST::Record& from)
{
    // The fields come from the table's dictionary, so a field marked additive there is summed
    // without a change here, and an unmarked one keeps the first unit's value.
    for (const data::FieldDef& field : data::EQCOST::def().fields) {
        if (!field.additive)
            continue;
        // A dictionary field may be an array, and each element is added to its counterpart.
        for (int element = 0; element < field.dim; ++element) {
            const data::FieldValue kept = data::readField(field, &into, element);
            const data::FieldValue added = data::readField(field, &from, element);
            // Reals are added as reals; the others go through decimals, so that amounts are summed
            // without binary rounding.
            if (field.type == data::FieldType::Real)
                data::writeField(field, &into, element, data::toReal(kept) + data::toReal(added));
            else
                data::writeField(field, &into, element, data::toDecimal(kept) + data::toDecimal(added));
        }
    }
}

// A new cost row takes the category's own settings when the category is on file.
void takeCategorySettings(data::Session& session, data::EQCOST::Record& row)
{
    // A category that cannot be read is no failure: the row simply keeps the settings it was
    // copied with from the second unit.
    data::Table<data::EQCODE>& categories = session.access<data::EQCODE>();
    if (categories.open() != 0)
        return;
    categories.clear();
    categories.rec().CategoryID = row.CostCategory.str();
    if (categories.tryFetch(data::EQCODE::KeyCategoryID) != 0)
        return;
    const data::EQCODE::Record& category = categories.rec();
    row.UnitName = category.UnitName.str();
    row.DebitAccount = category.DebitAccount.str();
    row.ControlDebit = category.ControlDebit.str();
    row.CategorySwitch = category.CategorySwitch;
    row.CategoryCode = category.CategoryCode.str();
    row.CategoryNumber = category.CategoryNumber;
    row.CategoryCode2 = category.CategoryCode2.str();
    row.CategoryNumber2 = category.CategoryNumber2;
}

// The entry is a copy held by the caller, so it keeps the second unit's figures while this method
// moves the cost table from row to row. The original is deleted last, after its figures have been
// stored under the first unit.
bool moveEquipmentCostRow(data::Session& session, const std::string& first, const data::EQCOST::Record& entry,
                          UtilityTransaction& transaction)
{
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    // The category is whatever follows the tenth character: a 14-character key ending in "FUEL"
    // yields "FUEL". A key of ten characters or fewer yields an empty category; the size test also
    // keeps substr from throwing on a shorter key.
    const std::string category = clip(entry.RecordID.str()).size() > 10 ? clip(entry.RecordID.str()).substr(10) : "";
    costs.clear();
    costs.rec().RecordID = equipmentCostKey(first, category);
    if (costs.tryFetch(data::EQCOST::KeyRecordID) == 0) {
        addEquipmentCostFigures(costs.rec(), entry);
        if (costs.tryUpdate() != 0) {
            transaction.reportFailure(" Saving EQCost");
            return false;
        }
    } else {
        // The whole entry is copied first and its identity fields are replaced afterwards; in the
        // other order the copy would put the second unit's key back.
        costs.clear();
        costs.rec() = entry;
        costs.rec().RecordID = equipmentCostKey(first, category);
        costs.rec().EquipmentID = first;
        costs.rec().CostCategory = category;
        takeCategorySettings(session, costs.rec());
        if (costs.tryInsert() != 0) {
            transaction.reportFailure(" Inserting EQCost");
            return false;
        }
    }
    // The table now stands on the first unit's row, so the second unit's row must be fetched by
    // its old key before the removal, or the row just written would be the one deleted.
    costs.clear();
    costs.rec().RecordID = entry.RecordID.str();
    if (costs.tryFetch(data::EQCOST::KeyRecordID) != 0 || costs.tryRemove() != 0) {
        transaction.reportFailure(" Deleting EQCost");
        return false;
    }
    return true;
}

// How one yearly or per-period table is combined: the key its unit's rows are read by, the key
// that finds the first unit's row of the same year (category, period), the figures added, and
// what a new row of the first unit is linked to.
template <class T>
struct EquipmentHistoryTable {
    // Its first field has to be the unit, as the walk limits itself to that one field.
    int unitKey = 0;
    // Has to identify a single row, since the fetch by it decides between adding and inserting.
    int fullKey = 0;
    std::string name; // as the messages spell it
    std::function<void(typename T::Record&, const typename T::Record&)> add;
    // Called only for a row about to be inserted; a row of the first unit that merely receives
    // figures keeps the link it has.
    std::function<void(typename T::Record&)> link; // may be empty
};

// Works for any table whose record has RecordID and EquipmentID; what differs between the tables
// comes from the description passed in. It returns false at the first failed read or write, after
// reporting it under the table's name.
template <class T>
bool combineEquipmentHistoryTable(data::Session& session, const EquipmentHistoryTable<T>& history,
                                  const std::string& first, const std::string& second,
                                  UtilityTransaction& transaction)
{
    data::Table<T>& table = session.access<T>();
    std::vector<typename T::Record> entries;
    table.clear();
    table.rec().EquipmentID = second;
    if (table.setPrefix(history.unitKey, 1) != 0) {
        transaction.reportFailure(" Saving " + history.name);
        return false;
    }
    // All rows are copied before the first change, as the inserts and deletes below reposition
    // this same table and would disturb a walk still in progress.
    while (table.tryNext() == 0)
        entries.push_back(table.rec());
    for (const typename T::Record& entry : entries) {
        table.clear();
        // Copying the whole entry fills in year, category and period, whichever of them the full
        // key has, and then only the unit is exchanged. The template therefore needs no knowledge
        // of the key's other fields.
        table.rec() = entry;
        table.rec().EquipmentID = first;
        if (table.tryFetch(history.fullKey) == 0) {
            history.add(table.rec(), entry);
            if (table.tryUpdate() != 0) {
                transaction.reportFailure(" Saving " + history.name);
                return false;
            }
        } else {
            table.clear();
            // Obtains a fresh record id for the new row. It is saved before the entry is copied
            // over the buffer and put back afterwards; otherwise the row would carry the id of the
            // second unit's row, which is still on file at this point.
            if (table.tryPrimeAutoInc() != 0) {
                transaction.reportFailure(" Inserting " + history.name);
                return false;
            }
            const auto recordId = table.rec().RecordID;
            table.rec() = entry;
            table.rec().RecordID = recordId;
            table.rec().EquipmentID = first;
            if (history.link)
                history.link(table.rec());
            if (table.tryInsert() != 0) {
                transaction.reportFailure(" Inserting " + history.name);
                return false;
            }
        }
        // The original is found by its own record id, which neither the addition nor the insertion
        // has changed.
        table.clear();
        table.rec().RecordID = entry.RecordID;
        if (table.tryFetch(T::KeyRecordID) != 0 || table.tryRemove() != 0) {
            transaction.reportFailure(" Deleting " + history.name);
            return false;
        }
    }
    return true;
}

// The record id, as text, of the first unit's yearly row of `year`; blank when it has none.
std::string equipmentYearRow(data::Session& session, const std::string& unit, std::int16_t year)
{
    // Uses the EQPRIOR table, not the period table being combined, so the half-built period row in
    // that table's buffer is left alone. A yearly row with id 57 is returned as "57".
    data::Table<data::EQPRIOR>& years = session.access<data::EQPRIOR>();
    years.clear();
    years.rec().EquipmentID = unit;
    years.rec().Year = year;
    return years.tryFetch(data::EQPRIOR::KeyEquipmentYear) == 0 ? std::to_string(years.rec().RecordID) : "";
}

// The same for the first unit's yearly cost row of `category` and `year`.
std::string equipmentCostYearRow(data::Session& session, const std::string& unit, const std::string& category,
                                 std::int16_t year)
{
    data::Table<data::EQPRIORC>& years = session.access<data::EQPRIORC>();
    years.clear();
    years.rec().EquipmentID = unit;
    years.rec().Category = category;
    years.rec().Year = year;
    return years.tryFetch(data::EQPRIORC::KeyEquipmentCategoryYear) == 0 ? std::to_string(years.rec().RecordID)
                                                                          : "";
}

// A template because the yearly and the per-period usage records are different types with the same
// six figures.
template <class Record>
void addEquipmentUsage(Record& into, const Record& from)
{
    into.Amount1 = into.Amount1 + from.Amount1;
    into.Amount2 = into.Amount2 + from.Amount2;
    into.InternalUnits = into.InternalUnits + from.InternalUnits;
    into.RentalUnits = into.RentalUnits + from.RentalUnits;
    into.InternalIncome = into.InternalIncome + from.InternalIncome;
    into.RentalIncome = into.RentalIncome + from.RentalIncome;
}

} // namespace

// The list of cost rows is complete before the loop starts, so moving a row cannot affect which
// rows are visited. A unit without cost rows leaves nothing to do and counts as success.
bool combineEquipmentCosts(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction)
{
    for (const data::EQCOST::Record& entry : secondUnitsCostRows(session, second))
        if (!moveEquipmentCostRow(session, first, entry, transaction))
            return false;
    return true;
}

bool combineEquipmentHistory(data::Session& session, const std::string& first, const std::string& second,
                             UtilityTransaction& transaction, UtilityProgress& progress)
{
    // This table needs two keys, one to walk the unit's rows and one to find a given year; the
    // three below use a single key for both, as it begins with the unit.
    const EquipmentHistoryTable<data::EQPRIOR> years{data::EQPRIOR::KeyEqipmentID,
                                                     data::EQPRIOR::KeyEquipmentYear,
                                                     "EQPrior",
                                                     addEquipmentUsage<data::EQPRIOR::Record>,
                                                     {}};
    const EquipmentHistoryTable<data::EQPRIORC> costYears{
        data::EQPRIORC::KeyEquipmentCategoryYear, data::EQPRIORC::KeyEquipmentCategoryYear, "EQPriorC",
        [](data::EQPRIORC::Record& into, const data::EQPRIORC::Record& from) {
            into.UNITS = into.UNITS + from.UNITS;
            into.AMOUNT = into.AMOUNT + from.AMOUNT;
        },
        {}};
    // When the first unit lacks the period, the new row is linked to the first unit's row of that
    // year instead of the second unit's, which has been deleted by then.
    const EquipmentHistoryTable<data::EQPRIORM> periods{
        data::EQPRIORM::KeyEquipmentYearPeriod, data::EQPRIORM::KeyEquipmentYearPeriod, "EQPriorM",
        addEquipmentUsage<data::EQPRIORM::Record>, [&](data::EQPRIORM::Record& row) {
            row.PriorID = equipmentYearRow(session, first, row.Year);
        }};
    const EquipmentHistoryTable<data::EQPRIORCM> costPeriods{
        data::EQPRIORCM::KeyEquipmentCategoryYearPeriod, data::EQPRIORCM::KeyEquipmentCategoryYearPeriod,
        "EQPriorCM",
        [](data::EQPRIORCM::Record& into, const data::EQPRIORCM::Record& from) {
            into.Units = into.Units + from.Units;
            into.Amount = into.Amount + from.Amount;
        },
        [&](data::EQPRIORCM::Record& row) {
            row.PriorCID = equipmentCostYearRow(session, first, clip(row.CostCategory.str()), row.Year);
        }};
    // The yearly usage and yearly cost tables come first. By the time the periods are combined, a
    // year the second unit brought along has its row under the first unit, so the link lookups can
    // find it. With the order reversed, a period of a year known only to the second unit would get
    // a blank link.
    if (!combineEquipmentHistoryTable(session, years, first, second, transaction))
        return false;
    progress.step();
    if (!combineEquipmentHistoryTable(session, costYears, first, second, transaction))
        return false;
    progress.step();
    if (!combineEquipmentHistoryTable(session, periods, first, second, transaction))
        return false;
    progress.step();
    if (!combineEquipmentHistoryTable(session, costPeriods, first, second, transaction))
        return false;
    // The last of four steps, one for each history table.
    progress.step();
    return true;
}

} // namespace corlane::cormisc
