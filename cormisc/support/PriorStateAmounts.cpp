/*
 * Reads prior-year state figures into plain rows and writes one corrected amount back. Both ways
 * turn a field name into a field definition through priorStateField, so the set of amounts is
 * chosen by the caller at run time. A row carries its record id, which is what the write needs to
 * find it again. Reading reports no error and gives what it could read; writing returns false with
 * a text.
 */
#include "cormisc/support/PriorStateAmounts.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIORS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Null when the table has no field of that name; otherwise a pointer into the table's own
// definition, which the caller doesn't own.
const data::FieldDef* priorStateField(const std::string& name)
{
    const data::TableDef& table = data::PRPRIORS::def();
    const int index = table.fieldIndex(name);
    return index < 0 ? nullptr : &table.fields[static_cast<std::size_t>(index)];
}

} // namespace

std::vector<PriorStateRow> readPriorStateRows(data::Session& session, const std::vector<std::string>& fields)
{
    std::vector<PriorStateRow> rows;
    data::Table<data::PRPRIORS>& priors = session.access<data::PRPRIORS>();
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    // Both tables must open, even though the employees serve only for the names; otherwise the
    // list is empty.
    if (priors.tryOpen() != 0 || employees.tryOpen() != 0)
        return rows;
    priors.clear();
    if (priors.setFirst(data::PRPRIORS::KeyEmployeeStateYear) != 0)
        return rows;
    while (priors.tryNext() == 0) {
        const data::PRPRIORS::Record& prior = priors.rec();
        PriorStateRow row;
        row.recordId = prior.RecordID;
        row.employeeId = prior.EmployeeID;
        row.state = clip(prior.STATEID.str());
        row.year = prior.EarningsYear;
        // A name the table doesn't know adds no amount, so the positions in `amounts` match those
        // in `fields` only when every name is valid.
        for (const std::string& name : fields)
            if (const data::FieldDef* field = priorStateField(name))
                row.amounts.push_back(data::toDecimal(data::readField(*field, &priors.rec())));
        rows.push_back(std::move(row));
    }
    // The names: a missing employee leaves the name blank and is not told.
    for (PriorStateRow& row : rows) {
        // The buffer is cleared for each row, so nothing of the employee fetched before is left in
        // it when the key is set.
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(row.employeeId);
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            row.employeeName = clip(employees.rec().FullName.str());
    }
    return rows;
}

bool writePriorStateAmount(data::Session& session, std::int32_t recordId, const std::string& field,
                           const Decimal& amount, std::string& problem)
{
    const data::FieldDef* written = priorStateField(field);
    data::Table<data::PRPRIORS>& priors = session.access<data::PRPRIORS>();
    data::Transaction transaction(session);
    // The field is checked first, so with an unknown name no transaction is begun.
    if (written == nullptr || transaction.begin(5, {&data::PRPRIORS::def()}) != 0) {
        problem = clip(session.errorText()) + " Saving PRPriorS";
        return false;
    }
    priors.clear();
    priors.rec().RecordID = recordId;
    // The whole row is fetched before the one field is set, so the update writes the other fields
    // back as they were.
    if (priors.tryFetch(data::PRPRIORS::KeyRecordID) != 0) {
        problem = clip(session.errorText()) + " Saving PRPriorS";
        return false;
    }
    data::writeField(*written, &priors.rec(), 0, amount);
    // The commit is tried only after the update has succeeded.
    if (priors.tryUpdate() != 0 || transaction.commit() != 0) {
        problem = clip(session.errorText()) + " Saving PRPriorS";
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
