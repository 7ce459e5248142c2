#include "cormisc/transfer/import/ImportEmployees.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PREMPTRM.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace corlane::cormisc {

namespace {

using EmployeeField = ImportField;

// One quarter-to-date figure of a row and the pair of PRPRIOR fields it sets.
struct QuarterFigure {
    EmployeeField field;
    Decimal data::PRPRIOR::Record::*figure;
    Decimal data::PRPRIOR::Record::*user;
};

// Gross pay, federal tax, Social Security and Medicare: four quarters, then the year to date.
struct QuarterGroup {
    std::array<QuarterFigure, 4> quarters;
    Decimal data::PRPRIOR::Record::*yearFigure;
    Decimal data::PRPRIOR::Record::*yearUser;
};

using P = data::PRPRIOR::Record;

const std::array<QuarterGroup, 4> quarterGroups = {{
    {{{{EmployeeField::IQQ1GROSS, &P::Q1FEDGROSS, &P::Q1FEDGROSSUSER},
       {EmployeeField::IQQ2GROSS, &P::Q2FEDGROSS, &P::Q2FEDGROSSUSER},
       {EmployeeField::IQQ3GROSS, &P::Q3FEDGROSS, &P::Q3FEDGROSSUSER},
       {EmployeeField::IQQ4GROSS, &P::Q4FEDGROSS, &P::Q4FEDGROSSUSER}}},
     &P::YTDFEDGROSS,
     &P::YTDFEDGROSSUSER},
    {{{{EmployeeField::IQQ1FEDTAX, &P::Q1FEDERAL, &P::Q1FEDERALUSER},
       {EmployeeField::IQQ2FEDTAX, &P::Q2FEDERAL, &P::Q2FEDERALUSER},
       {EmployeeField::IQQ3FEDTAX, &P::Q3FEDERAL, &P::Q3FEDERALUSER},
       {EmployeeField::IQQ4FEDTAX, &P::Q4FEDERAL, &P::Q4FEDERALUSER}}},
     &P::YTDFEDERAL,
     &P::YTDFEDERALUSER},
    {{{{EmployeeField::IQQ1SOCSEC, &P::Q1SOCIALSECURITY, &P::Q1SOCIALSECURITYUSER},
       {EmployeeField::IQQ2SOCSEC, &P::Q2SOCIALSECURITY, &P::Q2SOCIALSECURITYUSER},
       {EmployeeField::IQQ3SOCSEC, &P::Q3SOCIALSECURITY, &P::Q3SOCIALSECURITYUSER},
       {EmployeeField::IQQ4SOCSEC, &P::Q4SOCIALSECURITY, &P::Q4SOCIALSECURITYUSER}}},
     &P::YTDSOCIALSECURITY,
     &P::YTDSOCIALSECURITYUSER},
    {{{{EmployeeField::IQQ1MEDICARE, &P::Q1MEDICARE, &P::Q1MEDICAREUSER},
       {EmployeeField::IQQ2MEDICARE, &P::Q2MEDICARE, &P::Q2MEDICAREUSER},
       {EmployeeField::IQQ3MEDICARE, &P::Q3MEDICARE, &P::Q3MEDICAREUSER},
       {EmployeeField::IQQ4MEDICARE, &P::Q4MEDICARE, &P::Q4MEDICAREUSER}}},
     &P::YTDMEDICARE,
     &P::YTDMEDICAREUSER},
}};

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

bool sameEmployeeName(const data::PREMP::Record& employee, const ImportRow& row)
{
    return upper(clip(employee.LastName.str())) == upper(row.text(EmployeeField::IQLAST)) &&
           upper(clip(employee.FirstName.str())) == upper(row.text(EmployeeField::IQFIRST)) &&
           upper(clip(employee.Middle.str())) == upper(row.text(EmployeeField::IQMIDDLE)) &&
           upper(clip(employee.Suffix.str())) == upper(row.text(EmployeeField::IQSUFFIX));
}

// Finds the employee a row names: by its internal id, else its external id, else the first
// employee of the same last, first, middle name and suffix. The buffer holds the stored employee
// when there is one. `error` is set when the table cannot be read.
bool fetchImportedEmployee(data::Table<data::PREMP>& employees, const ImportRow& row, int& error)
{
    employees.clear();
    if (row.whole(EmployeeField::IQINTERNALID) != 0) {
        employees.rec().EmployeeID = static_cast<std::uint32_t>(row.whole(EmployeeField::IQINTERNALID));
        return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    }
    if (!row.isBlank(EmployeeField::IQEXTERNALID)) {
        employees.rec().ExternalID = row.text(EmployeeField::IQEXTERNALID);
        return employees.tryFetch(data::PREMP::KeyExternalID) == 0;
    }
    if (const int code = employees.setFirst(data::PREMP::KeyEmployeeID); code != 0) {
        error = code;
        return false;
    }
    int read = 0;
    for (read = employees.tryNext(); read == 0; read = employees.tryNext())
        if (sameEmployeeName(employees.rec(), row))
            return true;
    if (read != data::ErrorCode::RecordNotAvailable)
        error = read;
    return false;
}

void copyEmployeeNames(data::PREMP::Record& employee, const ImportRow& row)
{
    const auto text = [&row](EmployeeField field, auto& target) {
        if (!row.isBlank(field))
            target = row.text(field);
    };
    text(EmployeeField::IQFIRST, employee.FirstName);
    text(EmployeeField::IQMIDDLE, employee.Middle);
    text(EmployeeField::IQLAST, employee.LastName);
    text(EmployeeField::IQSUFFIX, employee.Suffix);
    employee.FullName = employeeFullName(employee.FirstName.str(), employee.Middle.str(), employee.LastName.str(),
                                         employee.Suffix.str());
}

// The row's fields that are not blank; a blank column never clears a stored value.
void copyEmployeeFields(data::PREMP::Record& employee, const ImportRow& row, bool isNew)
{
    const auto text = [&row](EmployeeField field, auto& target) {
        if (!row.isBlank(field))
            target = row.text(field);
    };
    text(EmployeeField::IQETHNICITY, employee.ETHNICCODE);
    // A blank marital status leaves a stored one alone; a new employee is single then.
    if (!row.isBlank(EmployeeField::IQMARITALSTATUS) || isNew) {
        const bool married = row.text(EmployeeField::IQMARITALSTATUS) == "M";
        employee.MaritalStatus = married ? "Married" : "Single";
        employee.Married = married ? 1 : 0;
    }
    if (!row.isBlank(EmployeeField::IQANNUALSALARY))
        employee.AnnualSalary = row.amount(EmployeeField::IQANNUALSALARY);
    if (!row.isBlank(EmployeeField::IQREGRATE))
        employee.REGULARRATE = row.amount(EmployeeField::IQREGRATE).toDouble();
    if (!row.isBlank(EmployeeField::IQOVTRATE))
        employee.OVERTIMERATE = row.amount(EmployeeField::IQOVTRATE).toDouble();
    if (!row.isBlank(EmployeeField::IQEMPWCCODE))
        employee.WCCode = sub(row.text(EmployeeField::IQEMPWCCODE), 1, 8);
    if (!row.isBlank(EmployeeField::IQEMPLIABCODE))
        employee.LiabCode = sub(row.text(EmployeeField::IQEMPLIABCODE), 1, 8);
    text(EmployeeField::IQAD1, employee.Address1);
    text(EmployeeField::IQAD2, employee.Address2);
    if (!row.isBlank(EmployeeField::IQCITY))
        employee.City = left(row.text(EmployeeField::IQCITY), 30);
    if (!row.isBlank(EmployeeField::IQSTATE))
        employee.State = left(row.text(EmployeeField::IQSTATE), 2);
    if (!row.isBlank(EmployeeField::IQZIP))
        employee.Zip = left(row.text(EmployeeField::IQZIP), 10);
    text(EmployeeField::IQEMAIL, employee.Email);
    text(EmployeeField::IQPHONE, employee.Phone);
    text(EmployeeField::IQMOBILE, employee.Mobile);
    if (!row.isBlank(EmployeeField::IQBIRTHDATE))
        employee.BIRTHDATE = row.date(EmployeeField::IQBIRTHDATE);
    if (!row.isBlank(EmployeeField::IQSOCIALSECURITY))
        employee.SSN = static_cast<std::int32_t>(row.whole(EmployeeField::IQSOCIALSECURITY));
    const std::string gender = upper(row.text(EmployeeField::IQGENDER).substr(0, 1));
    if (gender == "F")
        employee.SEX = "Female";
    else if (gender == "M")
        employee.SEX = "Male";
    employee.FICASubject = 1;
    text(EmployeeField::IQTAXSTATE, employee.TAXSTATE);
    if (!row.isBlank(EmployeeField::IQFEDEXEMPT))
        employee.FEDEXEMPT = Decimal(row.whole(EmployeeField::IQFEDEXEMPT));
    if (!row.isBlank(EmployeeField::IQSTATEEXEMPT))
        employee.STATEEXEMPT = Decimal(row.whole(EmployeeField::IQSTATEEXEMPT));
    if (!row.isBlank(EmployeeField::IQADDITIONALFEDERAL))
        employee.AddFederal = row.amount(EmployeeField::IQADDITIONALFEDERAL);
    text(EmployeeField::IQUSERDEFINED1, employee.UD1);
    text(EmployeeField::IQUSERDEFINED2, employee.UD2);
    text(EmployeeField::IQUSERDEFINED3, employee.UD3);
    text(EmployeeField::IQUSERDEFINED4, employee.UD4);
    text(EmployeeField::IQUSERDEFINED5, employee.UD5);
    text(EmployeeField::IQUSERDEFINED6, employee.UD6);
    text(EmployeeField::IQUSERDEFINED7, employee.UD7);
    text(EmployeeField::IQUSERDEFINED8, employee.UD8);
    text(EmployeeField::IQUSERDEFINED9, employee.UD9);
    text(EmployeeField::IQUSERDEFINED10, employee.UD10);
    text(EmployeeField::IQEXTERNALID, employee.ExternalID);
}

// What a new employee takes from the company and the row; a merged one only its pay periods.
void setPayDefaults(data::PREMP::Record& employee, const ImportRow& row, bool isNew, const data::SYSTEMS::Record& company)
{
    const std::int64_t periods = row.whole(EmployeeField::IQPAYPERIODS);
    if (!isNew) {
        if (periods != 0)
            employee.PayPeriods = Decimal(periods);
        return;
    }
    if (row.isBlank(EmployeeField::IQTAXSTATE))
        employee.TAXSTATE = company.DEFAULTSTATE.str();
    employee.WCOMPSTATE = company.DEFAULTSTATE.str();
    employee.UnempState = company.DEFAULTSTATE.str();
    employee.PayPeriods = Decimal(periods != 0 ? periods : 52);
    employee.PayType = employee.AnnualSalary.isZero() ? "Hourly" : "Salary";
    if (!row.isBlank(EmployeeField::IQACTIVE))
        employee.Status = static_cast<std::uint8_t>(row.whole(EmployeeField::IQACTIVE));
}

// The hire date starts a period unless one starts on it; the termination date ends the first
// open period that started on or before it. False when a write fails.
bool writeEmploymentPeriods(data::Session& session, std::uint32_t employeeId, const ImportRow& row)
{
    const Date hired = row.date(EmployeeField::IQHIREDATE);
    const Date terminated = row.date(EmployeeField::IQTERMDATE);
    if (hired == 0 && terminated == 0)
        return true;
    data::Table<data::PREMPTRM>& periods = session.access<data::PREMPTRM>();
    bool hireKnown = hired == 0;
    bool termKnown = terminated == 0;
    periods.clear();
    periods.rec().EmployeeID = employeeId;
    if (periods.set(data::PREMPTRM::KeyEmployeeID) != 0)
        return false;
    int read = 0;
    for (read = periods.tryNext(); read == 0 && periods.rec().EmployeeID == employeeId; read = periods.tryNext()) {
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
    return read == 0 || read == data::ErrorCode::RecordNotAvailable;
}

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
        if (clip(lines.rec().RoutingNumber.str()) == row.text(EmployeeField::IQDDROUTINGNUMBER) &&
            clip(lines.rec().AccountNumber.str()) == row.text(EmployeeField::IQDDACCOUNTNUMBER))
            return true;
    if (read != 0 && read != data::ErrorCode::RecordNotAvailable)
        error = read;
    return false;
}

// A direct-deposit line for a bank account the employee has none for; the employee then pays by
// direct deposit to it. False when a write fails.
bool writeDirectDeposit(data::Session& session, data::Table<data::PREMP>& employees, const ImportRow& row)
{
    if (row.isBlank(EmployeeField::IQDDBANKNAME) && row.isBlank(EmployeeField::IQDDROUTINGNUMBER) &&
        row.isBlank(EmployeeField::IQDDACCOUNTNUMBER))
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
    lines.rec().BankName = row.text(EmployeeField::IQDDBANKNAME);
    lines.rec().RoutingNumber = row.text(EmployeeField::IQDDROUTINGNUMBER);
    lines.rec().AccountNumber = row.text(EmployeeField::IQDDACCOUNTNUMBER);
    lines.rec().AccountType = "C";
    lines.rec().EmployeeID = employeeId;
    if (lines.tryInsert() != 0)
        return false;
    data::PREMP::Record& employee = employees.rec();
    employee.DirectDeposit = 1;
    employee.DDAccountID = std::to_string(lines.rec().RecordID);
    employee.DDStatus = 1;
    return employees.tryUpdate() == 0;
}

// The row's quarter figures into the employee's totals of `year`; each year-to-date figure is
// then the sum of its four quarters as they stand. False when a write fails.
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
            yearToDate += record.*quarter.figure;
        }
        record.*group.yearFigure = yearToDate;
        record.*group.yearUser = yearToDate;
    }
    return totals.tryUpdate() == 0;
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
    recordId = highest + 1;
    return read == data::ErrorCode::RecordNotAvailable;
}

// The employee's tax state in PRSTATE, and the employee's row for it in PREMPS; nothing for a
// blank tax state. False (after showing it) when a write fails.
bool writeTaxState(ImportRun& run, const data::PREMP::Record& employee, const ImportRow& row)
{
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
    if (rows.tryFetch(data::PREMPS::KeyEmployeeState) == 0)
        return true;
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        run.reportFailure(" Autoincrementing PREmpS");
        return false;
    }
    rows.rec().EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    rows.rec().STATEID = state;
    rows.rec().ExtraWithholding = row.amount(EmployeeField::IQADDITIONALSTATE);
    if (rows.tryInsert() != 0) {
        run.reportFailure(" Inserting PREmpS");
        return false;
    }
    return true;
}

// The employee itself; Failed (shown) when it cannot be saved.
RowOutcome storeEmployee(ImportRun& run, data::Table<data::PREMP>& employees, bool exists, const ImportRow& row)
{
    if (exists) {
        if (employees.tryUpdate() == 0)
            return RowOutcome::Written;
        run.reportFailure("Saving PREmp.");
        return RowOutcome::Failed;
    }
    const std::int64_t internalId = row.whole(EmployeeField::IQINTERNALID);
    if (internalId != 0) {
        employees.rec().EmployeeID = static_cast<std::uint32_t>(internalId);
        if (employees.tryInsert() == 0)
            return RowOutcome::Written;
        run.reportFailureText("Unable to Insert PREmp.");
        return RowOutcome::Failed;
    }
    if (employees.tryPrimeAutoInc() != 0 || employees.tryInsert() != 0) {
        run.reportFailure(" Inserting PREmp");
        return RowOutcome::Failed;
    }
    return RowOutcome::Written;
}

} // namespace

std::string employeeFullName(const std::string& first, const std::string& middle, const std::string& last,
                             const std::string& suffix)
{
    std::string name = clip(first) + " ";
    if (!clip(middle).empty())
        name += clip(middle).substr(0, 1) + ". ";
    name += clip(last);
    if (!clip(suffix).empty())
        name += ", " + clip(suffix);
    return sub(name, 1, 50);
}

std::string stateNameOf(const std::string& code)
{
    for (const auto& [state, name] : stateNames)
        if (code == state)
            return name;
    return "";
}

bool hasQuarterFigures(const ImportRow& row)
{
    for (const QuarterGroup& group : quarterGroups)
        for (const QuarterFigure& quarter : group.quarters)
            if (!row.isBlank(quarter.field))
                return true;
    return false;
}

bool ImportEmployees::begin(ImportRun& run)
{
    const int thisYear = yearOf(run.session().context().today());
    year_ = thisYear;
    bool asked = false;
    for (const ImportRow& row : run.rows())
        asked = asked || hasQuarterFigures(row);
    if (!asked)
        return true;
    Message question;
    question.text = "You are importing Quarter to Date figures for which|calendar year?";
    question.caption = "Select Year";
    question.icon = MessageIcon::Question;
    question.buttons = std::to_string(thisYear) + "|" + std::to_string(thisYear - 1) + "|Cancel";
    question.escapeButton = 3;
    const int answer = run.session().context().messages().ask(question);
    if (answer == 2)
        year_ = thisYear - 1;
    // Cancel: the run ends with nothing written and no end message.
    return answer == 1 || answer == 2;
}

RowOutcome ImportEmployees::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    int error = 0;
    const bool exists = fetchImportedEmployee(employees, row, error);
    if (error != 0) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    if (exists && !run.source().merge)
        return RowOutcome::Skipped;
    if (!exists)
        employees.clear();
    data::PREMP::Record& employee = employees.rec();
    copyEmployeeNames(employee, row);
    copyEmployeeFields(employee, row, !exists);
    setPayDefaults(employee, row, !exists, session.rec<data::SYSTEMS>());
    if (const RowOutcome stored = storeEmployee(run, employees, exists, row); stored != RowOutcome::Written)
        return stored;

    // The employee is written already: a related row that cannot be written would leave half a row.
    const std::uint32_t employeeId = employee.EmployeeID;
    if (!writeEmploymentPeriods(session, employeeId, row) || !writeDirectDeposit(session, employees, row) ||
        !writeQuarterFigures(session, employeeId, year_, row)) {
        run.reportFailure(" Saving the employee's payroll rows");
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    if (!writeTaxState(run, employees.rec(), row)) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    run.countRow();
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
