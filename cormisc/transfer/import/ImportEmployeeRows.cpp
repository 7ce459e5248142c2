/*
 * Writes the records that hang on an employee: employment periods, a direct deposit account, prior
 * quarter totals and the tax state. Each of the four writers first searches for what is stored
 * already, so importing the same row again adds no second record. Direct deposit and tax state
 * take the employee from the session's PREMP buffer, which must hold that employee when they are
 * called; the other two are given the id. False means a table operation failed; only writeTaxState
 * reports the failure to the run itself.
 */
#include "cormisc/transfer/import/ImportEmployeeRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PREMPTRM.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace corlane::cormisc {

namespace {

using EmployeeRowField = ImportField;

// One quarter-to-date figure of a row and the pair of PRPRIOR fields it sets.
struct QuarterFigure {
    // The members point into PRPRIOR's record, so one loop can serve all quarters. Both targets
    // receive the same amount from the row.
    EmployeeRowField field;
    Decimal data::PRPRIOR::Record::*figure;
    Decimal data::PRPRIOR::Record::*user;
};

// Gross pay, federal tax, Social Security and Medicare: four quarters, then the year to date.
struct QuarterGroup {
    std::array<QuarterFigure, 4> quarters;
    Decimal data::PRPRIOR::Record::*yearFigure;
    Decimal data::PRPRIOR::Record::*yearUser;
};

using PriorRecord = data::PRPRIOR::Record;

// The quarters of a group must belong to the same kind of figure as its year fields, because
// writeQuarterFigures adds up exactly these four for the year.
const std::array<QuarterGroup, 4> quarterGroups = {{
    {{{{EmployeeRowField::IQQ1GROSS, &PriorRecord::Q1FEDGROSS, &PriorRecord::Q1FEDGROSSUSER},
       {EmployeeRowField::IQQ2GROSS, &PriorRecord::Q2FEDGROSS, &PriorRecord::Q2FEDGROSSUSER},
       {EmployeeRowField::IQQ3GROSS, &PriorRecord::Q3FEDGROSS, &PriorRecord::Q3FEDGROSSUSER},
       {EmployeeRowField::IQQ4GROSS, &PriorRecord::Q4FEDGROSS, &PriorRecord::Q4FEDGROSSUSER}}},
     &PriorRecord::YTDFEDGROSS,
     &PriorRecord::YTDFEDGROSSUSER},
    {{{{EmployeeRowField::IQQ1FEDTAX, &PriorRecord::Q1FEDERAL, &PriorRecord::Q1FEDERALUSER},
       {EmployeeRowField::IQQ2FEDTAX, &PriorRecord::Q2FEDERAL, &PriorRecord::Q2FEDERALUSER},
       {EmployeeRowField::IQQ3FEDTAX, &PriorRecord::Q3FEDERAL, &PriorRecord::Q3FEDERALUSER},
       {EmployeeRowField::IQQ4FEDTAX, &PriorRecord::Q4FEDERAL, &PriorRecord::Q4FEDERALUSER}}},
     &PriorRecord::YTDFEDERAL,
     &PriorRecord::YTDFEDERALUSER},
    {{{{EmployeeRowField::IQQ1SOCSEC, &PriorRecord::Q1SOCIALSECURITY, &PriorRecord::Q1SOCIALSECURITYUSER},
       {EmployeeRowField::IQQ2SOCSEC, &PriorRecord::Q2SOCIALSECURITY, &PriorRecord::Q2SOCIALSECURITYUSER},
       {EmployeeRowField::IQQ3SOCSEC, &PriorRecord::Q3SOCIALSECURITY, &PriorRecord::Q3SOCIALSECURITYUSER},
       {EmployeeRowField::IQQ4SOCSEC, &PriorRecord::Q4SOCIALSECURITY, &PriorRecord::Q4SOCIALSECURITYUSER}}},
     &PriorRecord::YTDSOCIALSECURITY,
     &PriorRecord::YTDSOCIALSECURITYUSER},
    {{{{EmployeeRowField::IQQ1MEDICARE, &PriorRecord::Q1MEDICARE, &PriorRecord::Q1MEDICAREUSER},
       {EmployeeRowField::IQQ2MEDICARE, &PriorRecord::Q2MEDICARE, &PriorRecord::Q2MEDICAREUSER},
       {EmployeeRowField::IQQ3MEDICARE, &PriorRecord::Q3MEDICARE, &PriorRecord::Q3MEDICAREUSER},
       {EmployeeRowField::IQQ4MEDICARE, &PriorRecord::Q4MEDICARE, &PriorRecord::Q4MEDICAREUSER}}},
     &PriorRecord::YTDMEDICARE,
     &PriorRecord::YTDMEDICAREUSER},
}};

// US states with the District of Columbia, Puerto Rico and an overseas code, then the Canadian
// provinces and territories. The array size must equal the number of entries: a larger one would
// leave null pointers at the end, which stateNameOf would compare with a string.
const std::array<std::pair<const char*, const char*>, 66> stateNames = {{
    {"AL", "Alabama"},        {"AK", "Alaska"},         {"AZ", "Arizona"},
    {"AR", "Arkansas"},       {"CA", "California"},     {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DE", "Delaware"},       {"DC", "District of Columbia"},
    {"FL", "Florida"},        {"GA", "Georgia"},        {"HI", "Hawaii"},
    {"ID", "Idaho"},          {"IL", "Illinois"},       {"IN", "Indiana"},
    {"IA", "Iowa"},           {"KS", "Kansas"},         {"KY", "Kentucky"},
    {"LA", "Louisiana"},      {"ME", "Maine"},          {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},       {"MN", "Minnesota"},
    {"MS", "Mississippi"},    {"MO", "Missouri"},       {"MT", "Montana"},
    {"NE", "Nebraska"},       {"NV", "Nevada"},         {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NM", "New Mexico"},     {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},   {"OH", "Ohio"},
    {"OK", "Oklahoma"},       {"OR", "Oregon"},         {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},    {"RI", "Rhode Island"},   {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},      {"TX", "Texas"},
    {"UT", "Utah"},           {"VT", "Vermont"},        {"VA", "Virginia"},
    {"WA", "Washington"},     {"WV", "West Virginia"},  {"WI", "Wisconsin"},
    {"WY", "Wyoming"},        {"OS", "Overseas"},       {"AB", "Alberta"},
    {"BC", "British Columbia"}, {"MB", "Manitoba"},     {"NB", "New Brunswick"},
    {"NL", "Newfoundland"},   {"NT", "Northwest Terr."}, {"NS", "Nova Scotia"},
    {"NU", "Nunavut"},        {"ON", "Ontario"},        {"PE", "Prince Edward Island"},
    {"QC", "Quebec"},         {"SK", "Saskatchewan"},   {"YT", "Yukon"},
}};

// Walks the employee's deposit lines for one with the row's routing and account number; the bank
// name plays no part. False means either no such line or a failure, and only the error variable
// tells them apart.
bool hasDepositAccount(data::Table<data::PRDDEP>& lines, std::int32_t employeeId, const ImportRow& row, int& error)
{
    lines.clear();
    lines.rec().EmployeeID = employeeId;
    if (const int code = lines.set(data::PRDDEP::KeyEmployeeID); code != 0) {
        error = code;
        return false;
    }
    int read = 0;
    for (read = lines.tryNext(); read == 0 && lines.rec().EmployeeID == employeeId; read = lines.tryNext())
        if (clip(lines.rec().RoutingNumber.str()) == row.text(EmployeeRowField::IQDDROUTINGNUMBER) &&
            clip(lines.rec().AccountNumber.str()) == row.text(EmployeeRowField::IQDDACCOUNTNUMBER))
            return true;
    if (read != 0 && read != data::ErrorCode::RecordNotAvailable)
        error = read;
    return false;
}

// The record id of a new tax state: past the highest in use (the states are few).
bool nextStateRecordId(data::Table<data::PRSTATE>& states, std::int32_t& recordId)
{
    std::int32_t highest = 0;
    if (states.setFirst(data::PRSTATE::KeyStateID) != 0)
        return false;
    int read = 0;
    for (read = states.tryNext(); read == 0; read = states.tryNext())
        highest = std::max(highest, states.rec().RecordID);
    // With ids 1, 4 and 7 in use the new one is 8; an empty table gives 1. The id counts only when
    // the scan reached the end of the table, since a higher one could follow a read error.
    recordId = highest + 1;
    return read == data::ErrorCode::RecordNotAvailable;
}

} // namespace

// Brings the row's hire and termination dates into the employee's periods, where a date of 0 means
// none. For an employee without periods, a row with both dates first inserts a period with the
// hire date, which the second part then finds open and closes.
bool writeEmploymentPeriods(data::Session& session, std::uint32_t employeeId, const ImportRow& row)
{
    const Date hired = row.date(EmployeeRowField::IQHIREDATE);
    const Date terminated = row.date(EmployeeRowField::IQTERMDATE);
    if (hired == 0 && terminated == 0)
        return true;
    data::Table<data::PREMPTRM>& periods = session.access<data::PREMPTRM>();
    // A date that the row lacks counts as known, so the steps below leave it alone.
    bool hireKnown = hired == 0;
    bool termKnown = terminated == 0;
    periods.clear();
    periods.rec().EmployeeID = employeeId;
    if (periods.set(data::PREMPTRM::KeyEmployeeID) != 0)
        return false;
    int read = 0;
    for (read = periods.tryNext(); read == 0 && periods.rec().EmployeeID == employeeId; read = periods.tryNext()) {
        // The two dates are looked for independently, and may be found in different periods.
        hireKnown = hireKnown || periods.rec().HireDate == hired;
        termKnown = termKnown || periods.rec().TermDate == terminated;
    }
    if (read != 0 && read != data::ErrorCode::RecordNotAvailable)
        return false;
    if (!hireKnown) {
        periods.clear();
        if (periods.tryPrimeAutoInc() != 0)
            return false;
        periods.rec().EmployeeID = employeeId;
        periods.rec().HireDate = hired;
        if (periods.tryInsert() != 0)
            return false;
    }
    if (termKnown)
        return true;
    // Starting at hire date 0 in the key of employee and hire date visits the periods from the
    // earliest hire on. The first one that is open and began no later than the termination date is
    // closed.
    periods.clear();
    periods.rec().EmployeeID = employeeId;
    periods.rec().HireDate = 0;
    if (periods.set(data::PREMPTRM::KeyEmployeeHireDate) != 0)
        return false;
    for (read = periods.tryNext(); read == 0 && periods.rec().EmployeeID == employeeId; read = periods.tryNext())
        if (periods.rec().HireDate <= terminated && periods.rec().TermDate == 0) {
            periods.rec().TermDate = terminated;
            return periods.tryUpdate() == 0;
        }
    // Finding no open period to close is not a failure. A read of 0 here means that the loop ended
    // at another employee's record.
    return read == 0 || read == data::ErrorCode::RecordNotAvailable;
}

// Adds the row's account unless all three bank columns are blank or the employee has it already.
// In both cases the employee record stays untouched, its deposit fields included.
bool writeDirectDeposit(data::Session& session, const ImportRow& row)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (row.isBlank(EmployeeRowField::IQDDBANKNAME) && row.isBlank(EmployeeRowField::IQDDROUTINGNUMBER) &&
        row.isBlank(EmployeeRowField::IQDDACCOUNTNUMBER))
        return true;
    data::Table<data::PRDDEP>& lines = session.access<data::PRDDEP>();
    const auto employeeId = static_cast<std::int32_t>(employees.rec().EmployeeID);
    int error = 0;
    if (hasDepositAccount(lines, employeeId, row, error))
        return true;
    if (error != 0)
        return false;
    lines.clear();
    if (lines.tryPrimeAutoInc() != 0)
        return false;
    lines.rec().BankName = row.text(EmployeeRowField::IQDDBANKNAME);
    lines.rec().RoutingNumber = row.text(EmployeeRowField::IQDDROUTINGNUMBER);
    lines.rec().AccountNumber = row.text(EmployeeRowField::IQDDACCOUNTNUMBER);
    lines.rec().AccountType = "C";
    lines.rec().EmployeeID = employeeId;
    if (lines.tryInsert() != 0)
        return false;
    // The employee is updated last, because it refers to the new line by its record id.
    data::PREMP::Record& employee = employees.rec();
    employee.DirectDeposit = 1;
    employee.DDAccountID = std::to_string(lines.rec().RecordID);
    employee.DDStatus = 1;
    return employees.tryUpdate() == 0;
}

// Finds or creates the PRPRIOR record of employee and year, then fills it and saves it with one
// update. A new record is inserted with just its keys first, so both paths end in the same update.
bool writeQuarterFigures(data::Session& session, std::uint32_t employeeId, int year, const ImportRow& row)
{
    if (!hasQuarterFigures(row))
        return true;
    data::Table<data::PRPRIOR>& totals = session.access<data::PRPRIOR>();
    totals.clear();
    totals.rec().EmployeeID = static_cast<std::int32_t>(employeeId);
    totals.rec().EarningsYear = static_cast<std::int16_t>(year);
    if (totals.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0) {
        totals.clear();
        if (totals.tryPrimeAutoInc() != 0)
            return false;
        totals.rec().EmployeeID = static_cast<std::int32_t>(employeeId);
        totals.rec().EarningsYear = static_cast<std::int16_t>(year);
        if (totals.tryInsert() != 0)
            return false;
    }
    data::PRPRIOR::Record& record = totals.rec();
    for (const QuarterGroup& group : quarterGroups) {
        Decimal yearToDate;
        for (const QuarterFigure& quarter : group.quarters) {
            if (!row.isBlank(quarter.field)) {
                record.*quarter.figure = row.amount(quarter.field);
                record.*quarter.user = row.amount(quarter.field);
            }
            // Added for blank columns too, so quarters stored earlier stay in the year: with 1000
            // stored for the first quarter and a row that gives only 1500 for the second, the year
            // becomes 2500.
            yearToDate += record.*quarter.figure;
        }
        record.*group.yearFigure = yearToDate;
        record.*group.yearUser = yearToDate;
    }
    return totals.tryUpdate() == 0;
}

// Makes sure that the employee's tax state exists in PRSTATE and that the employee has a PREMPS
// row for it. The state comes from the employee record, not from the row, and a blank one needs
// neither.
bool writeTaxState(ImportRun& run, const ImportRow& row)
{
    const data::PREMP::Record& employee = run.session().rec<data::PREMP>();
    const std::string state = clip(employee.TAXSTATE.str());
    if (state.empty())
        return true;
    data::Session& session = run.session();
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = state;
    if (states.tryFetch(data::PRSTATE::KeyStateID) != 0) {
        std::int32_t recordId = 0;
        if (!nextStateRecordId(states, recordId)) {
            run.reportFailure(" Autoincrementing PRState");
            return false;
        }
        // The search for a free id has run through the table in this same buffer, so it is cleared
        // before the new state is filled in.
        states.clear();
        data::PRSTATE::Record& added = states.rec();
        added.RecordID = recordId;
        added.StateID = state;
        added.STATENAME = stateNameOf(state);
        added.WithholdsTax = 1;
        added.TaxBase = 'G';
        added.Graduated = 1;
        added.StdDeductionKind = 'A';
        added.ExemptionMethod = 'G';
        if (states.tryInsert() != 0) {
            run.reportFailure(" Inserting PRState");
            return false;
        }
    }
    data::Table<data::PREMPS>& rows = session.access<data::PREMPS>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    rows.rec().STATEID = state;
    // An existing row keeps its extra withholding; the amount from the file goes only into a new
    // one.
    if (rows.tryFetch(data::PREMPS::KeyEmployeeState) == 0)
        return true;
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        run.reportFailure(" Autoincrementing PREmpS");
        return false;
    }
    rows.rec().EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    rows.rec().STATEID = state;
    rows.rec().ExtraWithholding = row.amount(EmployeeRowField::IQADDITIONALSTATE);
    if (rows.tryInsert() != 0) {
        run.reportFailure(" Inserting PREmpS");
        return false;
    }
    return true;
}

// The code must match exactly, in capitals and without trailing blanks. An unknown code gives an
// empty name, and writeTaxState still adds the state with it.
std::string stateNameOf(const std::string& code)
{
    for (const auto& [state, name] : stateNames)
        if (code == state)
            return name;
    return "";
}

// Keeps writeQuarterFigures from creating a PRPRIOR record for a row without any quarter column
// filled.
bool hasQuarterFigures(const ImportRow& row)
{
    for (const QuarterGroup& group : quarterGroups)
        for (const QuarterFigure& quarter : group.quarters)
            if (!row.isBlank(quarter.field))
                return true;
    return false;
}

} // namespace corlane::cormisc
