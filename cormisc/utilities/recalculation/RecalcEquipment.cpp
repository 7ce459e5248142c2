/*
 * Rebuilds equipment costs, usage and income by emptying the open yearly and monthly rows of a
 * unit and adding its posted journal lines back one by one. The run gathers the unit ids, then
 * hands a working copy of each unit to the passes, which rebuild its cost categories first and its
 * internal and rental income after. The fiscal calendar, read once when the passes are
 * constructed, decides for each line which year it belongs to and which rows may be written.
 * Clearing has to come before adding, since the adding methods build on whatever the rows hold.
 */
#include "cormisc/utilities/recalculation/RecalcEquipment.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Builds the code under which journal lines and cost rows are keyed: the unit cut or padded to
// exactly 10 characters, then the suffix. Unit "TRK1" with suffix ".I" gives "TRK1", six blanks
// and ".I". An empty suffix leaves the bare 10-character unit, which serves as a comparison key.
std::string unitCode(std::string_view unit, std::string_view suffix)
{
    std::string code(unit.substr(0, 10));
    code.resize(10, ' ');
    return code + std::string(suffix);
}

// What the calendar says of one fiscal period: the calendar year it counts towards and whether it
// is locked itself, which is narrower than its year being locked.
struct PeriodYear {
    int year = 0;
    bool locked = false;
};

// Holds the calendar and the cumulative choice for the whole run. The tables must be open before
// it is constructed, because the constructor already reads the calendar.
class EquipmentPasses {
public:
    EquipmentPasses(data::Session& session, UtilityTransaction& transaction, bool resetCumulative)
        : session_(session), transaction_(transaction), reset_(resetCumulative)
    {
        readCalendar();
    }

    void rebuildUnit(data::EQHEADER::Record& unit);

private:
    void readCalendar();
    // A year that the calendar does not mention counts as open.
    bool yearLocked(int year) const
    {
        const auto found = yearLocked_.find(year);
        return found != yearLocked_.end() && found->second;
    }
    // A period number missing from the calendar yields year 0 and unlocked.
    PeriodYear periodOf(int number) const
    {
        const auto found = periods_.find(number);
        return found != periods_.end() ? found->second : PeriodYear{};
    }
    void clearUsage(const std::string& unit);
    void clearCosts(const std::string& unit, const std::string& category);
    void rebuildCost(data::EQCOST::Record& cost, const std::string& unit);
    void addCost(const std::string& unit, const std::string& category, const data::GLTRANS::Record& line,
                 const Decimal& units, const Decimal& amount);
    void addIncome(data::EQHEADER::Record& unit, const data::GLTRANS::Record& line);
    template <class T>
    void write(data::Table<T>& table, bool existing, const char* what);

    data::Session& session_;
    UtilityTransaction& transaction_;
    // When false, the cumulative figures of units and cost rows are neither zeroed nor added to;
    // both halves must follow the same flag, or the totals would double or vanish.
    bool reset_;
    std::map<int, bool> yearLocked_;
    std::map<int, PeriodYear> periods_;
};

void EquipmentPasses::readCalendar()
{
    data::Table<data::GLFISCAL>& calendar = session_.access<data::GLFISCAL>();
    calendar.setStored();
    while (calendar.next() == 0) {
        // The end date decides the year: a period from December 15, 2020 to January 14, 2021
        // counts towards 2021.
        const int year = yearOf(calendar.rec().EndDate);
        const bool locked = calendar.rec().Status.clip() == "L";
        yearLocked_[year] = yearLocked_[year] || locked; // a year with a locked period is locked
        periods_[calendar.rec().FiscalPeriod] = {year, locked};
    }
}

// Updates a row that was fetched and inserts one that was not, so `existing` must tell how the
// current record came about. A failure is reported to the transaction and the pass goes on.
template <class T>
void EquipmentPasses::write(data::Table<T>& table, bool existing, const char* what)
{
    if (existing) {
        if (table.tryUpdate() != 0)
            transaction_.reportFailure(std::string(" Saving ") + what);
        return;
    }
    if (table.tryInsert() != 0)
        transaction_.reportFailure(std::string(" Inserting ") + what);
}

// Zeroes the unit's usage rows ahead of addIncome. Rows are emptied and not deleted, so they keep
// the record ids by which monthly rows refer to their year.
void EquipmentPasses::clearUsage(const std::string& unit)
{
    data::Table<data::EQPRIOR>& years = session_.access<data::EQPRIOR>();
    years.clear();
    years.rec().EquipmentID = unit;
    years.setPrefix(data::EQPRIOR::KeyEqipmentID, 1);
    while (years.next() == 0) {
        if (yearLocked(years.rec().Year))
            continue;
        data::EQPRIOR::Record& row = years.rec();
        row.Amount1 = row.Amount2 = row.InternalUnits = row.RentalUnits = row.InternalIncome = row.RentalIncome =
            Decimal(0);
        write(years, true, "EQPrior");
    }
    data::Table<data::EQPRIORM>& months = session_.access<data::EQPRIORM>();
    months.clear();
    months.rec().EquipmentID = unit;
    months.setPrefix(data::EQPRIORM::KeyEquipmentYearPeriod, 1);
    while (months.next() == 0) {
        // Here the period's own lock counts, not the year's: with period 3 locked and period 4
        // open in one year, the yearly row stays, the row of period 3 stays and that of period 4
        // is zeroed.
        if (periodOf(months.rec().FiscalPeriod).locked)
            continue;
        data::EQPRIORM::Record& row = months.rec();
        row.Amount1 = row.Amount2 = row.InternalUnits = row.RentalUnits = row.InternalIncome = row.RentalIncome =
            Decimal(0);
        write(months, true, "EQPriorM");
    }
}

// Does for one category of the unit what clearUsage does for its usage, under the same two lock
// tests. The two-part prefix keeps the other categories of the unit out of the walk.
void EquipmentPasses::clearCosts(const std::string& unit, const std::string& category)
{
    data::Table<data::EQPRIORC>& years = session_.access<data::EQPRIORC>();
    years.clear();
    years.rec().EquipmentID = unit;
    years.rec().Category = category;
    years.setPrefix(data::EQPRIORC::KeyEquipmentCategoryYear, 2);
    while (years.next() == 0) {
        if (yearLocked(years.rec().Year))
            continue;
        years.rec().UNITS = Decimal(0);
        years.rec().AMOUNT = Decimal(0);
        write(years, true, "EQPriorC");
    }
    data::Table<data::EQPRIORCM>& months = session_.access<data::EQPRIORCM>();
    months.clear();
    months.rec().EquipmentID = unit;
    months.rec().CostCategory = category;
    months.setPrefix(data::EQPRIORCM::KeyEquipmentCategoryYearPeriod, 2);
    while (months.next() == 0) {
        if (periodOf(months.rec().FiscalPeriod).locked)
            continue;
        months.rec().Units = Decimal(0);
        months.rec().Amount = Decimal(0);
        write(months, true, "EQPriorCM");
    }
}

// Adds one signed line to the yearly and the monthly row of its category, creating either when
// absent. A locked period also locks its year, so a line of such a period changes neither row.
void EquipmentPasses::addCost(const std::string& unit, const std::string& category, const data::GLTRANS::Record& line,
                              const Decimal& units, const Decimal& amount)
{
    const int number = static_cast<int>(line.FiscalPeriod.toInt());
    const PeriodYear period = periodOf(number);
    data::Table<data::EQPRIORC>& years = session_.access<data::EQPRIORC>();
    years.clear();
    years.rec().EquipmentID = unit;
    years.rec().Category = category;
    years.rec().Year = static_cast<std::int16_t>(period.year);
    // Fetched even when the year is locked, because the monthly row below still needs the id of
    // the yearly row.
    const bool yearFound = years.tryFetch(data::EQPRIORC::KeyEquipmentCategoryYear) == 0;
    if (!yearLocked(period.year)) {
        if (!yearFound) {
            // The record is emptied and keyed again after the failed fetch, so that the sums below
            // start from a blank row.
            years.clear();
            years.rec().EquipmentID = unit;
            years.rec().Category = category;
            years.rec().Year = static_cast<std::int16_t>(period.year);
            if (years.tryPrimeAutoInc() != 0)
                transaction_.reportFailure(" Inserting EQPriorC");
        }
        // Lines accumulate through the table: the first line of 100.00 inserts the row, and a
        // second of 50.00 finds it and updates it to 150.00.
        years.rec().UNITS = years.rec().UNITS + units;
        years.rec().AMOUNT = years.rec().AMOUNT + amount;
        write(years, yearFound, "EQPriorC");
    }
    if (period.locked)
        return;
    // The year's row, also of a locked year, is the one the monthly row belongs to.
    const std::string yearRow = yearFound || !yearLocked(period.year) ? std::to_string(years.rec().RecordID) : "";
    data::Table<data::EQPRIORCM>& months = session_.access<data::EQPRIORCM>();
    months.clear();
    months.rec().EquipmentID = unit;
    months.rec().CostCategory = category;
    months.rec().Year = static_cast<std::int16_t>(period.year);
    months.rec().FiscalPeriod = static_cast<std::int16_t>(number);
    const bool monthFound = months.tryFetch(data::EQPRIORCM::KeyEquipmentCategoryYearPeriod) == 0;
    if (!monthFound && months.tryPrimeAutoInc() != 0)
        transaction_.reportFailure(" Inserting EQPriorCM");
    // The keys are set again after the id was primed, so the row carries them whether it was found
    // or is new.
    months.rec().EquipmentID = unit;
    months.rec().CostCategory = category;
    months.rec().Year = static_cast<std::int16_t>(period.year);
    months.rec().FiscalPeriod = static_cast<std::int16_t>(number);
    // The link is refreshed on found rows too; it stays empty when the year is locked and has no
    // row.
    months.rec().PriorCID = yearRow;
    months.rec().Units = months.rec().Units + units;
    months.rec().Amount = months.rec().Amount + amount;
    write(months, monthFound, "EQPriorCM");
}

// Rebuilds one cost category. It changes `cost` only in memory, leaving the caller to store it,
// but writes the yearly and monthly rows straight away.
void EquipmentPasses::rebuildCost(data::EQCOST::Record& cost, const std::string& unit)
{
    const std::string category(cost.CostCategory.clip());
    clearCosts(unit, category);
    if (reset_) {
        cost.CumulativeUnitUsed = Decimal(0);
        cost.CumulativeAmount = Decimal(0);
    }
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    lines.clear();
    lines.rec().SubsidiaryCode = unitCode(unit, category);
    lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
    while (lines.next() == 0) {
        const data::GLTRANS::Record& line = lines.rec();
        // The code alone does not single out equipment lines, so the subsidiary must be "E" as
        // well, and unposted lines do not count.
        if (line.SubsidiaryID.clip() != "E" || line.Posted == 0)
            continue;
        const bool credit = line.CreditDebit.clip() == "C";
        // Costs are debits, so a credit of 3 units and 120.00 enters as -3 and -120.00.
        const Decimal units = credit ? -line.SubsidiaryQuantity : Decimal(line.SubsidiaryQuantity);
        const Decimal amount = credit ? -line.Amount : Decimal(line.Amount);
        // Added before any lock is looked at: the cumulative figures take in the lines of locked
        // periods as well, unlike the yearly and monthly rows.
        if (reset_) {
            cost.CumulativeUnitUsed = cost.CumulativeUnitUsed + units;
            cost.CumulativeAmount = cost.CumulativeAmount + amount;
        }
        const data::GLTRANS::Record copy = line;
        addCost(unit, category, copy, units, amount);
    }
}

// The counterpart of addCost for income, with the sign turned round: a credit of 250.00 followed
// by a debit of 50.00 leaves 200.00. The cumulative figures go into the caller's unit record, the
// others into the yearly and monthly rows.
void EquipmentPasses::addIncome(data::EQHEADER::Record& unit, const data::GLTRANS::Record& line)
{
    const bool debit = line.CreditDebit.clip() == "D"; // income is a credit
    const Decimal units = debit ? -line.SubsidiaryQuantity : Decimal(line.SubsidiaryQuantity);
    const Decimal amount = debit ? -line.Amount : Decimal(line.Amount);
    // The category on the line picks the pair of figures; whatever is not ".I" counts as rental.
    const bool internal = line.CostCategory.clip() == ".I";
    if (reset_) {
        Decimal& cumulativeUnits = internal ? unit.CUMULATIVEINTERNALUNITS : unit.CumulativeRentalUnits;
        Decimal& cumulativeIncome = internal ? unit.CUMULATIVEINTERNALINCOME : unit.CumulativeRentalIncome;
        cumulativeUnits = cumulativeUnits + units;
        cumulativeIncome = cumulativeIncome + amount;
    }
    const std::string id(unit.EQUIPMENTID.clip());
    const int number = static_cast<int>(line.FiscalPeriod.toInt());
    const PeriodYear period = periodOf(number);
    data::Table<data::EQPRIOR>& years = session_.access<data::EQPRIOR>();
    years.clear();
    years.rec().EquipmentID = id;
    years.rec().Year = static_cast<std::int16_t>(period.year);
    const bool yearFound = years.tryFetch(data::EQPRIOR::KeyEquipmentYear) == 0;
    if (!yearLocked(period.year)) {
        if (!yearFound) {
            years.clear();
            years.rec().EquipmentID = id;
            years.rec().Year = static_cast<std::int16_t>(period.year);
            if (years.tryPrimeAutoInc() != 0)
                transaction_.reportFailure(" Inserting EQPrior");
        }
        data::EQPRIOR::Record& row = years.rec();
        (internal ? row.InternalUnits : row.RentalUnits) = (internal ? row.InternalUnits : row.RentalUnits) + units;
        (internal ? row.InternalIncome : row.RentalIncome) =
            (internal ? row.InternalIncome : row.RentalIncome) + amount;
        write(years, yearFound, "EQPrior");
    }
    // The year was dealt with above under its own lock; from here on only the lock of this period
    // matters.
    if (period.locked)
        return;
    const std::string yearRow = yearFound || !yearLocked(period.year) ? std::to_string(years.rec().RecordID) : "";
    data::Table<data::EQPRIORM>& months = session_.access<data::EQPRIORM>();
    months.clear();
    months.rec().EquipmentID = id;
    months.rec().Year = static_cast<std::int16_t>(period.year);
    months.rec().FiscalPeriod = static_cast<std::int16_t>(number);
    const bool monthFound = months.tryFetch(data::EQPRIORM::KeyEquipmentYearPeriod) == 0;
    if (!monthFound && months.tryPrimeAutoInc() != 0)
        transaction_.reportFailure(" Inserting EQPriorM");
    data::EQPRIORM::Record& row = months.rec();
    row.EquipmentID = id;
    row.Year = static_cast<std::int16_t>(period.year);
    row.FiscalPeriod = static_cast<std::int16_t>(number);
    row.PriorID = yearRow;
    (internal ? row.InternalUnits : row.RentalUnits) = (internal ? row.InternalUnits : row.RentalUnits) + units;
    (internal ? row.InternalIncome : row.RentalIncome) = (internal ? row.InternalIncome : row.RentalIncome) + amount;
    write(months, monthFound, "EQPriorM");
}

// Rebuilds everything below one unit and leaves the new cumulative figures in `unit` for the
// caller to save.
void EquipmentPasses::rebuildUnit(data::EQHEADER::Record& unit)
{
    const std::string id(unit.EQUIPMENTID.clip());
    if (reset_) {
        unit.CUMULATIVEINTERNALUNITS = unit.CUMULATIVEINTERNALINCOME = Decimal(0);
        unit.CumulativeRentalUnits = unit.CumulativeRentalIncome = Decimal(0);
    }
    clearUsage(id);
    // The unit's cost rows: their record ids begin with the unit in 10 characters.
    data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
    // The ids are gathered before any rebuilding because the loop below clears and fetches on the
    // same table, which would lose the place of this walk.
    std::vector<std::string> costRows;
    costs.clear();
    costs.rec().RecordID = unitCode(id, "");
    costs.set(data::EQCOST::KeyRecordID);
    // The walk starts at the first id not below the padded unit and ends at the first row of
    // another unit. Both sides are padded, so "TRK1" does not take in the rows of "TRK10".
    while (costs.next() == 0 && unitCode(costs.rec().RecordID.clip(), "") == unitCode(id, ""))
        costRows.emplace_back(costs.rec().RecordID.clip());
    for (const std::string& row : costRows) {
        costs.clear();
        costs.rec().RecordID = row;
        if (costs.tryFetch(data::EQCOST::KeyRecordID) != 0)
            continue;
        data::EQCOST::Record cost = costs.rec();
        rebuildCost(cost, id);
        // The row is fetched anew before the working copy is put over it, so that the update
        // applies to this row; one that can no longer be found is left out.
        costs.clear();
        costs.rec().RecordID = row;
        if (costs.tryFetch(data::EQCOST::KeyRecordID) != 0)
            continue;
        costs.rec() = cost;
        if (costs.tryUpdate() != 0)
            transaction_.reportFailure(" Saving EQCost");
    }
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    // Internal and rental income are journal codes of their own, with no cost row behind them, so
    // they are walked separately from the categories above.
    for (const char* income : {".I", ".R"}) {
        lines.clear();
        lines.rec().SubsidiaryCode = unitCode(id, income);
        lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
        while (lines.next() == 0)
            if (lines.rec().SubsidiaryID.clip() == "E" && lines.rec().Posted != 0) {
                const data::GLTRANS::Record copy = lines.rec();
                addIncome(unit, copy);
            }
    }
}

} // namespace

// One locked period is enough to answer false. An empty calendar, or one that cannot be opened,
// has no lock to show and answers true.
bool RecalcEquipmentRun::cumulativeByDefault(data::Session& session)
{
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    if (calendar.open() != 0)
        return true;
    calendar.setStored();
    while (calendar.next() == 0)
        if (calendar.rec().Status.clip() == "L")
            return false;
    return true;
}

// The tables this run writes. The journal and the calendar are only read, so rebuildIn opens them
// separately.
std::vector<const data::TableDef*> RecalcEquipmentRun::tables() const
{
    return {&data::EQHEADER::def(), &data::EQCOST::def(),  &data::EQPRIOR::def(),
            &data::EQPRIORM::def(), &data::EQPRIORC::def(), &data::EQPRIORCM::def()};
}

// Works inside a transaction that the caller has begun and will end. If a table cannot be opened
// it returns before anything is written.
void RecalcEquipmentRun::rebuildIn(UtilityTransaction& transaction)
{
    if (!openUtilityTables(session_, tables()) ||
        !openUtilityTables(session_, {&data::GLTRANS::def(), &data::GLFISCAL::def()}))
        return;
    EquipmentPasses passes(session_, transaction, resetCumulative_);
    data::Table<data::EQHEADER>& units = session_.access<data::EQHEADER>();
    progress_.start(units.records());
    // Ids first, for the same reason as with the cost rows: the loop reuses this table to fetch
    // and save each unit.
    std::vector<std::string> ids;
    units.setStored();
    while (units.next() == 0)
        ids.emplace_back(units.rec().EQUIPMENTID.clip());
    for (const std::string& id : ids) {
        progress_.step();
        units.clear();
        units.rec().EQUIPMENTID = id;
        if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
            continue;
        data::EQHEADER::Record unit = units.rec();
        passes.rebuildUnit(unit);
        units.clear();
        units.rec().EQUIPMENTID = id;
        if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
            continue;
        units.rec() = unit;
        if (units.tryUpdate() != 0)
            transaction.reportFailure(" Saving EQHeader");
    }
}

} // namespace corlane::cormisc
