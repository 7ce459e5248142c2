/*
 * Turns each source row into a stored employee. begin settles the year of the quarter figures
 * before any row is written; write then looks the employee up, lays the row's values over the
 * record, adds defaults, stores it and hands over to the writers of the related rows. These steps
 * share the session's one PREMP buffer, so their order matters: each works on what the one before
 * left there. A row that cannot be completed once its employee is stored ends in Stop, not Failed.
 */
#include "cormisc/transfer/import/ImportEmployees.h"

#include "cormisc/transfer/import/ImportEmployeeRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

using EmployeeField = ImportField;


bool sameEmployeeName(const data::PREMP::Record& employee, const ImportRow& row)
{
    // All four parts must agree, ignoring case and the stored fields' trailing blanks. A row for
    // "John Public" therefore does not match a stored "John Q. Public", because the blank middle
    // name counts as a difference.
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
    // An id decides alone: a row with internal id 7 counts as new when no employee 7 exists, even
    // if its external id or name is stored. The external id ends the search in the same way,
    // before names are compared.
    if (row.whole(EmployeeField::IQINTERNALID) != 0) {
        employees.rec().EmployeeID = static_cast<std::uint32_t>(row.whole(EmployeeField::IQINTERNALID));
        return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    }
    if (!row.isBlank(EmployeeField::IQEXTERNALID)) {
        employees.rec().ExternalID = row.text(EmployeeField::IQEXTERNALID);
        return employees.tryFetch(data::PREMP::KeyExternalID) == 0;
    }
    // The name search reads the employees in the order of the id key, so among several of the same
    // name the first in that order is taken.
    if (const int code = employees.setFirst(data::PREMP::KeyEmployeeID); code != 0) {
        error = code;
        return false;
    }
    int read = 0;
    for (read = employees.tryNext(); read == 0; read = employees.tryNext())
        if (sameEmployeeName(employees.rec(), row))
            return true;
    // RecordNotAvailable is the normal end of the table. Any other code must reach the caller as
    // an error, or an unreadable table would pass for "no such employee" and the row would be
    // inserted again.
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
    // Built from the record rather than the row, so parts the row leaves blank still count: a
    // merge by id that brings only the last name Smith turns John Q. Public into "John Q. Smith".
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
        // Any value other than "M" means single. The text and the flag are set together so that
        // they cannot disagree.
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
    // The number is kept as an integer, so leading zeros are not stored: 012345678 becomes
    // 12345678. Nine digits fit the 32-bit field.
    if (!row.isBlank(EmployeeField::IQSOCIALSECURITY))
        employee.SSN = static_cast<std::int32_t>(row.whole(EmployeeField::IQSOCIALSECURITY));
    // Only the first letter counts, in either case, so "female" and "F" give the same result. A
    // blank or another letter leaves the stored value as it is.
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
    // Zero stands for "not given" here: a merged employee then keeps the stored number of periods.
    const std::int64_t periods = row.whole(EmployeeField::IQPAYPERIODS);
    if (!isNew) {
        if (periods != 0)
            employee.PayPeriods = Decimal(periods);
        return;
    }
    // Only the tax state yields to the row. With a row for TX and a company default of OK,
    // TAXSTATE stays TX while the two states below become OK.
    if (row.isBlank(EmployeeField::IQTAXSTATE))
        employee.TAXSTATE = company.DEFAULTSTATE.str();
    employee.WCOMPSTATE = company.DEFAULTSTATE.str();
    employee.UnempState = company.DEFAULTSTATE.str();
    employee.PayPeriods = Decimal(periods != 0 ? periods : 52);
    // Reads the salary that copyEmployeeFields has just filled in, so this function has to run
    // after it: a row with 52000 gives "Salary", one without a salary "Hourly".
    employee.PayType = employee.AnnualSalary.isZero() ? "Hourly" : "Salary";
    if (!row.isBlank(EmployeeField::IQACTIVE))
        employee.Status = static_cast<std::uint8_t>(row.whole(EmployeeField::IQACTIVE));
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
        // The buffer was cleared after the unsuccessful lookup, so the id has to be set again for
        // the new employee to keep the number the row names.
        employees.rec().EmployeeID = static_cast<std::uint32_t>(internalId);
        if (employees.tryInsert() == 0)
            return RowOutcome::Written;
        run.reportFailureText("Unable to Insert PREmp.");
        return RowOutcome::Failed;
    }
    // Without an id in the row the number is drawn first, and the insert is not tried if that
    // fails. write reads the resulting EmployeeID from the buffer for the related rows.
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
    // A middle name shrinks to its initial: "Quincy" gives "Q. ". A blank one adds nothing, so no
    // stray period appears.
    if (!clip(middle).empty())
        name += clip(middle).substr(0, 1) + ". ";
    name += clip(last);
    if (!clip(suffix).empty())
        name += ", " + clip(suffix);
    // Cut to 50 characters from the front, so an overlong name loses its suffix first.
    return sub(name, 1, 50);
}


bool ImportEmployees::begin(ImportRun& run)
{
    const int thisYear = yearOf(run.session().context().today());
    year_ = thisYear;
    bool asked = false;
    // A full pass over the source that only looks for quarter figures. It comes before the first
    // write so that the user can still cancel with no row stored.
    if (!run.forEachRow([&asked](const ImportRow& row) { asked = asked || hasQuarterFigures(row); }))
        return false;
    if (!asked)
        return true;
    Message question;
    question.text = "You are importing Quarter to Date figures for which|calendar year?";
    question.caption = "Select Year";
    question.icon = MessageIcon::Question;
    // Answers count from 1 in button order: in 2024 the buttons read "2024|2023|Cancel", answer 2
    // selects 2023, and Escape gives 3, the same as Cancel. Answer 1 keeps the year set above.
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
    // The lookup may leave its search key or the last employee it scanned in the buffer. Blank
    // columns overwrite nothing, so without this the new employee would inherit that person's
    // values.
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
    // Evaluated left to right, stopping at the first failure. writeDirectDeposit gets no id: it
    // works on the employee in the PREMP buffer, which must still hold this row's employee.
    if (!writeEmploymentPeriods(session, employeeId, row) || !writeDirectDeposit(session, row) ||
        !writeQuarterFigures(session, employeeId, year_, row)) {
        run.reportFailure(" Saving the employee's payroll rows");
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    // Kept apart from the checks above because writeTaxState shows its own failure; reporting it
    // here too would show it twice.
    if (!writeTaxState(run, row)) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    run.countRow();
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
