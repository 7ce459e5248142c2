/*
 * Copies PRDETAIL rows into a holder owned by the caller, from the open company or from a backup
 * generation, and puts back those the open company lacks. DetailID alone decides whether a row is
 * lacking; other fields are not compared. Counting and inserting each read the company's ids anew,
 * so neither relies on an earlier count.
 */
#include "cormisc/support/PayrollDetailRecovery.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <set>

namespace corlane::cormisc {

namespace {

constexpr const char* PayrollRecoveryCaption = "Recover Payroll Detail";

std::set<std::uint32_t> presentDetailIds(data::Session& session)
{
    std::set<std::uint32_t> ids;
    data::Table<data::PRDETAIL>& rows = session.access<data::PRDETAIL>();
    rows.clear();
    if (rows.setStored() != 0)
        return ids;
    while (rows.tryNext() == 0)
        ids.insert(rows.rec().DetailID);
    return ids;
}

} // namespace

std::int64_t holdCompanyPayrollDetail(data::Session& session, HeldPayrollDetail& held)
{
    // Emptied before anything can fail, so a failed hold leaves no rows of an earlier copy behind.
    held.rows.clear();
    if (!openUtilityTables(session, {&data::PRDETAIL::def()}))
        return -1;
    data::Table<data::PRDETAIL>& rows = session.access<data::PRDETAIL>();
    rows.clear();
    if (rows.setStored() != 0)
        return -1;
    while (rows.tryNext() == 0)
        held.rows.push_back(rows.rec());
    return static_cast<std::int64_t>(held.rows.size());
}

bool holdBackedUpPayrollDetail(data::Session& session, const BackupGeneration& generation, HeldPayrollDetail& held)
{
    std::string why;
    const BackupTableRead read = readBackupTable<data::PRDETAIL>(session, generation, held.rows, why);
    // Rows gathered before a failure are dropped, so the holder does not keep part of a copy.
    if (read != BackupTableRead::Read)
        held.rows.clear();
    return tellBackupTableRead(session, read, "PRDetail.tps");
}

std::int64_t absentPayrollDetail(data::Session& session, const HeldPayrollDetail& held)
{
    if (!openUtilityTables(session, {&data::PRDETAIL::def()}))
        return 0;
    const std::set<std::uint32_t> present = presentDetailIds(session);
    std::int64_t absent = 0;
    // Goes by held rows, so an absent id that is held twice counts twice here.
    for (const data::PRDETAIL::Record& row : held.rows)
        absent += present.count(row.DetailID) == 0 ? 1 : 0;
    return absent;
}

std::int64_t insertHeldPayrollDetail(data::Session& session, const HeldPayrollDetail& held)
{
    const std::vector<const data::TableDef*> tables{&data::PRDETAIL::def()};
    if (!openUtilityTables(session, tables))
        return -1;
    UtilityTransaction transaction(session, PayrollRecoveryCaption);
    if (!transaction.begin(tables))
        return -1;
    std::set<std::uint32_t> present = presentDetailIds(session);
    data::Table<data::PRDETAIL>& rows = session.access<data::PRDETAIL>();
    std::int64_t inserted = 0;
    for (const data::PRDETAIL::Record& row : held.rows) {
        // The set insert both tests and records the id: with 5 in the company and 5, 7, 7 held,
        // only the first 7 goes in and the answer is 1.
        if (!present.insert(row.DetailID).second)
            continue;
        rows.clear();
        rows.rec() = row;
        if (rows.tryInsert() != 0) {
            // Leaving the scope rolls every insert back.
            transaction.reportFailure(" Inserting PRDetail");
            return -1;
        }
        ++inserted;
    }
    return transaction.commit() ? inserted : -1;
}

} // namespace corlane::cormisc
