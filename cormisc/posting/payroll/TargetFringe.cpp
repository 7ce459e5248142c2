// The prevailing-wage top-up of an employee's check: after pass 1, the shortfall of every job
// list entry against its certified fringe or package, booked as a union row of the check and in
// the employee's fringe year (fringe 0), and totalled for the check.

#include "cormisc/posting/payroll/PRFringe.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/FringeSteps.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t PackageByHourType = 2;

// The hours of the check's lines under the entry's fringe table. Lines without a fringe table
// have no flat fringe to share, so their hours are not kept and not looked for.
Decimal hoursOfFringeTable(PayrollRun& pay, std::uint16_t table)
{
    if (table == 0)
        return Decimal(0);
    pay.FringHRSq.buffer = FringeHoursEntry{table, Decimal(0)};
    if (const int code = pay.FringHRSq.get(&FringeHoursEntry::FRTable)) {
        logError(pay.run, "FringHRSq Read Error" + std::to_string(code) + ", TargetFringe02", "TargetFringe02");
        return Decimal(0);
    }
    return pay.FringHRSq.buffer.Hours;
}

Decimal shortfallOfEntry(const JobListEntry& entry, const Decimal& flatShare)
{
    if (entry.CertKind != PackageByHourType) {
        return toCents(entry.CertRate * Decimal(entry.TotalHours) - Decimal(entry.TaxableFringe) -
                       Decimal(entry.OtherFringe) - flatShare);
    }
    const auto ofType = [&](const Decimal& package, const Decimal& hours, const Decimal& wages, const Decimal& only) {
        const Decimal shortfall = toCents(package * hours - wages - Decimal(entry.TaxableFringe) - only - flatShare);
        return shortfall.isNegative() ? Decimal(0) : shortfall;
    };
    return ofType(entry.RegPackage, entry.RegHours, entry.RegWages, entry.RegOnlyFringe) +
           ofType(entry.OvtPackage, entry.OvtHours, entry.OvtWages, entry.OvtOnlyFringe) +
           ofType(entry.PremPackage, entry.PremHours, entry.PremWages, entry.PremOnlyFringe);
}

// The top-up's union row of the check: table and fringe 0, paid by the employer to the
// employee, taxable and under workers' compensation.
void insertTopUpRow(PayrollRun& pay, const JobListEntry& entry, const Decimal& shortfall)
{
    data::Session& session = pay.run.session;
    const data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    data::Table<data::PRUNTRAN>& rows = session.access<data::PRUNTRAN>();
    rows.clear();
    data::PRUNTRAN::Record& row = rows.rec();
    row.TransID = static_cast<std::int32_t>(check.TransID);
    row.CertClass = entry.CertClass;
    row.UnionID = 0;
    row.FringeID = 0;
    row.EmployeeID = static_cast<std::int32_t>(check.EmployeeID);
    row.Date = pay.run.today();
    row.Amount = shortfall;
    row.PaidBy = "Employer";
    row.PaidToEmployee = 1;
    row.Taxable = 1;
    row.WorkersComp = 1;
    if (rows.tryPrimeAutoInc() != 0)
        logError(pay.run, "Error AutoIncrementing PRUnTran, TargetFringe03", "TargetFringe03");
    else if (rows.tryInsert() != 0)
        logError(pay.run, "Error Inserting PRUnTran record, TargetFringe04", "TargetFringe04");
}

} // namespace

std::uint8_t TargetFringe(PayrollRun& pay)
{
    pay.TargetFringeTotal = Decimal(0);
    pay.TargetFringeHours = Decimal(0);
    for (std::size_t position = 1; position <= pay.JobListQue.records(); ++position) {
        if (const int code = pay.JobListQue.get(position)) {
            logError(pay.run, "JobListQue Read Error" + std::to_string(code) + ", TargetFringe01", "TargetFringe01");
            break;
        }
        JobListEntry entry = pay.JobListQue.buffer;
        const Decimal tableHours = hoursOfFringeTable(pay, entry.FRTable);
        const Decimal flatShare = tableHours.isZero()
                                      ? Decimal(0)
                                      : Decimal(entry.FlatFringe) * Decimal(entry.TotalHours) / tableHours;
        const Decimal shortfall = shortfallOfEntry(entry, flatShare);
        if (entry.CertKind != 0 && shortfall > Decimal(0)) {
            insertTopUpRow(pay, entry, shortfall);
            if (FindOrMakeFringeYear(pay, 0, {"TargetFringe05", "TargetFringe06"}))
                addToFringeYear(pay, shortfall, "TargetFringe07");
            addTo(pay.TargetFringeTotal, shortfall);
            addTo(pay.TargetFringeHours, entry.TotalHours);
        }
        entry.Shortfall = shortfall;
        pay.JobListQue.buffer = entry;
        pay.JobListQue.put();
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
