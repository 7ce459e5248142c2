/*
 * Imports job rows into JCHEADER, with their project managers and budget lines. begin() loads two
 * cost code lists once, write() then handles each row, and end() reports how many existing jobs
 * were skipped. For a row, write() creates, merges or skips the job and then adds the budget lines
 * that are missing, also to a skipped job. The steps share the JCHEADER buffer: each expects the
 * current job to be in it, so anything that moves that buffer must load the job again. Jobs marked
 * for automatic numbering take the next free number from SYSTEMS and store its follower there.
 */
#include "cormisc/transfer/import/ImportJobs.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportDropListValue.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

using F = ImportField;

// The drop list for job classifications; its values come from the category column of the row.
constexpr const char* ClassificationList = "JCH Classification";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The highest value of a numbered key plus one.
template <class T, class Field>
auto nextRecordId(data::Table<T>& table, int key, Field field) -> decltype(field(table.rec()) + 1)
{
    using Id = decltype(field(table.rec()) + 1);
    // Without a last row numbering starts at 1; after a highest value of 41 the result is 42. The
    // read overwrites the table's buffer, so callers must fill in their new record after this
    // call, not before.
    if (table.last(key) != 0)
        return Id{1};
    return field(table.rec()) + 1;
}

// Beyond the answer, a hit leaves the job in the JCHEADER buffer. write() and create() depend on
// that for the merge and the budget lines.
bool jobExists(data::Session& session, const std::string& jobId)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = jobId;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
}

// The department the company knows, else blank.
std::string knownDepartment(data::Session& session, const std::string& department)
{
    if (department.empty())
        return {};
    data::Table<data::GLDEP>& departments = session.access<data::GLDEP>();
    departments.clear();
    departments.rec().DepartmentID = department;
    return departments.tryFetch(data::GLDEP::KeyDepartmentID) == 0 ? department : std::string();
}

// Puts the department into the account at the place the company's SYSTEMS record sets, so that
// record must be in its buffer.
std::string departmentAccount(data::Session& session, const std::string& account, const std::string& department)
{
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    return withDepartment(account, department, company.DepartmentSegment, company.AccountSegment1Length,
                          company.AccountSegment2Length);
}

void setText(::corlane::FixedText& target, const ImportRow& row, F field, bool onlyWhenGiven)
{
    // With onlyWhenGiven false a blank column is copied too; with true it leaves the target as it
    // is.
    if (!onlyWhenGiven || !row.isBlank(field))
        target = row.text(field);
}

// The fields a new job takes whether blank or not, and a merge only when given.
void copyCommonFields(data::JCHEADER::Record& job, const ImportRow& row, bool merging)
{
    setText(job.JobName, row, F::IQDESCRIPTION, merging);
    setText(job.Classification, row, F::IQCATEGORY, merging);
    setText(job.CustomerContact, row, F::IQCONTACT, merging);
    setText(job.Address, row, F::IQAD1, merging);
    setText(job.City, row, F::IQCITY, merging);
    setText(job.State, row, F::IQSTATE, merging);
    setText(job.Zip, row, F::IQZIP, merging);
    setText(job.Phone, row, F::IQPHONE, merging);
    setText(job.Fax, row, F::IQFAX, merging);
    setText(job.ArchitectName, row, F::IQAFIRM, merging);
    setText(job.ArchitectAddress, row, F::IQAADDRESS, merging);
    setText(job.ArchitectCity, row, F::IQACITY, merging);
    setText(job.ArchitectState, row, F::IQASTATE, merging);
    setText(job.ArchitectZip, row, F::IQAZIP, merging);
    setText(job.ArchitectPhone, row, F::IQAPHONE, merging);
    // Jobs borrow two columns here: the start date is read from IQHIREDATE and the estimated
    // completion date from IQTERMDATE.
    const std::pair<Date*, F> dates[] = {
        {&job.ContractDate, F::IQCONTRACTDATE},
        {&job.StartDate, F::IQHIREDATE},
        {&job.EstCompletionDate, F::IQTERMDATE},
        {&job.SubstantialCompletionDate, F::IQSUBSTANTIALCOMPLETIONDATE},
        {&job.ActualCompletionDate, F::IQACTUALCOMPLETIONDATE},
        {&job.DateLastWorked, F::IQDATELASTWORKED}};
    for (const auto& [target, field] : dates)
        if (!merging || !row.isBlank(field))
            *target = row.date(field);
    ::corlane::FixedText* userDefined[] = {&job.UD1, &job.UD2, &job.UD3, &job.UD4, &job.UD5,
                                          &job.UD6, &job.UD7, &job.UD8, &job.UD9, &job.UD10};
    // Counts on the ten user-defined columns following one another in ImportField, in the order of
    // the UD fields.
    for (int n = 0; n < 10; ++n)
        setText(*userDefined[n], row, static_cast<F>(static_cast<int>(F::IQUSERDEFINED1) + n), merging);
}

// Tells whether the file layout contains one of the three activity group codes; merge() changes
// Active only if so.
bool layoutHasActivity(const std::string& layout)
{
    for (const LayoutGroup& group : layoutGroups(layout))
        if (group.code == "A*" || group.code == "I*" || group.code == "AI")
            return true;
    return false;
}

} // namespace

// Adds step to the digits at the end of a job number and keeps their width. With length 7,
// "J-00199" and step 1 give "J-00200". The result is blank when the padded number does not end in
// a digit or when the sum needs more digits than there are, as with "J-99999".
std::string advanceJobNumber(const std::string& number, std::uint32_t step, int jobIdLength)
{
    const std::string padded = left(number, jobIdLength);
    int p = 0;
    // Searches backwards for the last character that is not a digit. p is its position counted
    // from 1, or 0 when the number is all digits, so the digits start at index p.
    for (int at = jobIdLength; at >= 1; --at)
        if (!isDigit(padded[static_cast<std::size_t>(at - 1)])) {
            p = at;
            break;
        }
    const int k = jobIdLength - p;
    if (k == 0)
        return {};
    const unsigned long long n = std::stoull(padded.substr(static_cast<std::size_t>(p))) + step;
    const std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) > k)
        return {};
    // Leading zeros make up the lost width: in the example the prefix "J-", two zeros and "200".
    return padded.substr(0, static_cast<std::size_t>(p)) + std::string(static_cast<std::size_t>(k) - digits.size(), '0') +
           digits;
}

// Replaces one segment of an account with the department. With segment lengths 4 and 2, account
// "400000100" and department "20", position 2 gives "400020100" and position 3 gives "40000020".
// Other positions return the account unchanged.
std::string withDepartment(const std::string& account, const std::string& department, int position, int first,
                           int second)
{
    const std::string d = clip(department);
    // The second segment is left out and whatever follows it, up to 10 characters, is put back
    // after the department.
    if (position == 2)
        return sub(account, 1, first) + d + sub(account, first + second + 1, 10);
    // Everything after the first two segments gives way to the department.
    if (position == 3)
        return sub(account, 1, first + second) + d;
    return account;
}

std::string jobTypeLetter(const std::string& jobType)
{
    const std::string type = upper(jobType);
    if (type.empty())
        return {};
    if (type.front() == 'I')
        return type.substr(0, 5) == "INDUS" ? "N" : "I";
    if (type.front() == 'C' || type.front() == 'R' || type.front() == 'G')
        return type.substr(0, 1);
    return {};
}

// For a count of zero the text and caption stay blank, so end() asks only when something was
// skipped.
Message skippedJobsMessage(int skipped)
{
    Message message;
    message.icon = MessageIcon::Information;
    if (skipped == 1) {
        message.text = "Not all jobs were updated, one job was|skipped because it already exists.";
        message.caption = "Job Skipped";
    } else if (skipped > 1) {
        message.text = "Not all jobs were updated, " + std::to_string(skipped) +
                       " jobs were|skipped because they already exist.";
        message.caption = "Jobs Skipped";
    }
    return message;
}

bool ImportJobs::begin(ImportRun& run)
{
    const int length = run.session().globals().COSTCODELEN;
    int error = 0;
    sourceCodes_ = readCostCodeList(run.session(), CostCodeListFile, run.source().id, CostCodeListType, false, length,
                                    error);
    // The second list is read only if the first succeeded, so the error text reported below
    // belongs to the read that failed.
    if (error == 0)
        defaultBudget_ = readCostCodeList(run.session(), DefaultBudgetFile, 0, "", true, length, error);
    layoutHasActivity_ = layoutHasActivity(run.source().layout);
    if (error != 0)
        run.noteStop("the default cost codes cannot be read: " + clip(run.session().errorText()));
    return error == 0;
}

RowOutcome ImportJobs::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    const std::string& jobId = row.text(F::IQJOBID);
    RowOutcome outcome = RowOutcome::Skipped;
    // A row marked for automatic numbering is always a new job, so no lookup is made for it. For
    // other rows the lookup also loads the job that merge() changes.
    if (jobId == AutoAssign || !jobExists(session, jobId))
        outcome = create(run, row);
    else if (run.source().merge)
        outcome = merge(run, row);
    else
        ++skipped_;
    // Without a job in the buffer there is nothing to attach budget lines to.
    if (outcome == RowOutcome::Failed || outcome == RowOutcome::Stop)
        return outcome;

    // The job is in the buffer: created, merged or left alone.
    bool changed = false;
    // Skipped jobs pass through here too: they may gain missing lines while the outcome stays
    // Skipped.
    if (!addBudgetLines(run, row, changed))
        return RowOutcome::Stop;
    // Adding source lines raises the job's total in the buffer only; this update stores it, once
    // for all lines.
    if (changed && session.access<data::JCHEADER>().tryUpdate() != 0) {
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    return outcome;
}

// Inserts a new job, then stores the following job number, the classification and the managers, in
// that order. It ends with the new job in the buffer again, as write() expects.
RowOutcome ImportJobs::create(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    const data::Globals& globals = session.globals();
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    std::string jobId = row.text(F::IQJOBID);
    std::string nextNumber;
    if (jobId == AutoAssign) {
        // Batch code reads the setup record again before it changes it.
        if (systems.setStored() != 0 || systems.tryNext() != 0) {
            run.noteStop(session.errorText());
            return RowOutcome::Stop;
        }
        const data::SYSTEMS::Record& company = systems.rec();
        jobId = clip(company.NextJobNumber.str());
        // Passes over numbers already in use. If the next number is 100 and jobs 100 and 101
        // exist, an increment of 1 gives 102 here and 103 as the following number. The loop ends
        // with a blank when no number can follow.
        while (!jobId.empty() && jobExists(session, jobId))
            jobId = advanceJobNumber(jobId, company.JobNumberIncrement, globals.JOBIDLEN);
        if (jobId.empty()) {
            run.noteStop("the automatic job numbers are used up (the next job number " +
                         clip(company.NextJobNumber.str()) + " has no following number); set a new next job number");
            return RowOutcome::Stop;
        }
        // This may be blank when the job takes the last possible number. The job is still created,
        // and the next automatic row is the one that stops.
        nextNumber = advanceJobNumber(jobId, company.JobNumberIncrement, globals.JOBIDLEN);
    }

    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    // Must come before the clear below, because finding the highest RecordID loads another job
    // into this buffer.
    const std::int32_t recordId = nextRecordId(jobs, data::JCHEADER::KeyRecordID,
                                               [](const data::JCHEADER::Record& r) { return r.RecordID; });
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    jobs.clear();
    data::JCHEADER::Record& job = jobs.rec();
    job.RecordID = recordId;
    job.Active = static_cast<std::uint8_t>(row.whole(F::IQACTIVE));
    job.CreationDate = session.context().today();
    job.JobID = jobId;
    copyCommonFields(job, row, false);
    job.OriginalContract = row.amount(F::IQORIGCONT);
    job.CurrentContract = row.amount(F::IQCURRCONT);
    // A row with an original contract of 50000 and no current one starts with both at 50000.
    if (!row.amount(F::IQORIGCONT).isZero() && row.amount(F::IQCURRCONT).isZero())
        job.CurrentContract = row.amount(F::IQORIGCONT);
    job.CustomerNumber = static_cast<std::uint32_t>(row.whole(F::IQJOBCUST));
    // The external customer id is a fallback, looked up only when the row gives no customer
    // number. If no customer has it, the number stays 0.
    if (job.CustomerNumber == 0 && !row.isBlank(F::IQJOBEXTCUST)) {
        data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
        customers.clear();
        customers.rec().ExternalID = row.text(F::IQJOBEXTCUST);
        if (customers.tryFetch(data::ARCUST::KeyExternalID) == 0)
            job.CustomerNumber = customers.rec().CUSTOMERID;
    }
    job.PlanNumber = row.text(F::IQPLANNUMBER);
    job.Subdivision = row.text(F::IQSUBDIVISION);
    job.Lot = row.text(F::IQLOT);
    job.SquareFootage1 = row.amount(F::IQSQUAREFOOTAGE1);
    job.SquareFootage2 = row.amount(F::IQSQUAREFOOTAGE2);
    job.SquareFootage3 = row.amount(F::IQSQUAREFOOTAGE3);
    job.IncomeControl = company.JobIncome;
    job.JobType = jobTypeLetter(row.text(F::IQJOBTYPE));
    // An unknown department comes back blank, so the job keeps the company's plain income account
    // and no department.
    const std::string department = knownDepartment(session, row.text(F::IQDEPARTMENTID));
    if (!department.empty()) {
        job.DepartmentID = department;
        job.IncomeControl = departmentAccount(session, clip(company.JobIncome.str()), department);
    }
    if (jobs.tryInsert() != 0) {
        run.reportFailure(" Inserting JCHeader");
        return RowOutcome::Failed;
    }

    // Done after the insert, so a job that failed to go in does not use up a number. The second
    // test covers a blank following number, which must be stored as well.
    if (!nextNumber.empty() || row.text(F::IQJOBID) == AutoAssign) {
        systems.rec().NextJobNumber = nextNumber;
        if (systems.tryUpdate() != 0) {
            run.noteStop(session.errorText());
            return RowOutcome::Stop;
        }
    }
    if (!row.isBlank(F::IQCATEGORY) && !addImportDropListValue(run, ClassificationList, row.text(F::IQCATEGORY)))
        return RowOutcome::Stop;
    // addManagers() takes the job id from the JCHEADER buffer, so the new job must still be there.
    if (!addManagers(run, row))
        return RowOutcome::Stop;
    if (!jobExists(session, jobId)) { // the buffer holds the job again for its budget lines
        run.noteStop(session.errorText());
        return RowOutcome::Stop;
    }
    return RowOutcome::Written;
}

// Updates the job that write() left in the buffer with the columns the row gives. Plan number,
// subdivision, lot, square footage, job type and managers are not touched, and the external
// customer id is not looked up.
RowOutcome ImportJobs::merge(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    data::JCHEADER::Record& job = jobs.rec();
    // A merge never makes a job inactive, and changes Active only when the file has an activity column.
    if (layoutHasActivity_ && row.whole(F::IQACTIVE) != 0)
        job.Active = static_cast<std::uint8_t>(row.whole(F::IQACTIVE));
    copyCommonFields(job, row, true);
    if (!row.isBlank(F::IQORIGCONT))
        job.OriginalContract = row.amount(F::IQORIGCONT);
    if (!row.isBlank(F::IQCURRCONT))
        job.CurrentContract = row.amount(F::IQCURRCONT);
    if (!row.isBlank(F::IQJOBCUST))
        job.CustomerNumber = static_cast<std::uint32_t>(row.whole(F::IQJOBCUST));
    const std::string department = knownDepartment(session, row.text(F::IQDEPARTMENTID));
    if (!department.empty()) {
        job.DepartmentID = department;
        // Built from the company's income account, not from the job's present one, so an earlier
        // department leaves no trace in it.
        job.IncomeControl =
            departmentAccount(session, clip(session.rec<data::SYSTEMS>().JobIncome.str()), department);
    }
    if (jobs.tryUpdate() != 0) {
        run.reportFailure(" Saving JCHeader");
        return RowOutcome::Failed;
    }
    return RowOutcome::Written;
}

// Links the row's project manager and superintendent to the job and copies their names to it.
// Someone who is not an employee, or is already linked to the job, is passed over without an
// error.
bool ImportJobs::addManagers(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    const std::uint32_t manager = static_cast<std::uint32_t>(row.whole(F::IQPROJECTMANAGER));
    const std::uint32_t superintendent = static_cast<std::uint32_t>(row.whole(F::IQSUPERINTENDENT));
    if (manager == 0 && superintendent == 0)
        return true;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    const std::string jobId = clip(jobs.rec().JobID.str());
    data::Table<data::JCMANAGER>& managers = session.access<data::JCMANAGER>();
    bool hasManager = false;
    bool hasSuperintendent = false;
    managers.clear();
    managers.rec().JobID = jobId;
    if (managers.setPrefix(data::JCMANAGER::KeyJobID, 1) != 0)
        return false;
    // Finds out whether the job already has a main manager and a main superintendent, since a new
    // link becomes the main one only if there is none.
    for (int read = managers.tryNext(); read == 0; read = managers.tryNext()) {
        hasManager = hasManager || managers.rec().MainProjectManager != 0;
        hasSuperintendent = hasSuperintendent || managers.rec().MainSuperintendent != 0;
    }
    bool jobChanged = false;
    auto add = [&](std::uint32_t employee, const char* role, bool projectManager) {
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = employee;
        // The fetch also leaves the employee in the PREMP buffer, from which the name is taken
        // further down.
        if (employee == 0 || employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            return true;
        managers.clear();
        managers.rec().JobID = jobId;
        managers.rec().EmployeeID = employee;
        // One link per job and employee: if employee 12 stands in both columns, the manager link
        // is added and the superintendent step finds it and adds nothing.
        if (managers.tryFetch(data::JCMANAGER::KeyJobEmployee) == 0)
            return true;
        managers.clear();
        managers.rec().JobID = jobId;
        managers.rec().EmployeeID = employee;
        managers.rec().Role = role;
        const std::string name = sub(employees.rec().FullName.str(), 1, 30);
        // The flag on the link and the name on the job are set together, so the job shows its main
        // manager. The name is cut to 30 characters.
        if (projectManager && !hasManager) {
            managers.rec().MainProjectManager = 1;
            jobs.rec().ProjectManager = name;
            hasManager = jobChanged = true;
        } else if (!projectManager && !hasSuperintendent) {
            managers.rec().MainSuperintendent = 1;
            jobs.rec().Superintendent = name;
            hasSuperintendent = jobChanged = true;
        }
        if (managers.tryPrimeAutoInc() != 0 || managers.tryInsert() != 0) {
            run.noteStop(session.errorText());
            return false;
        }
        return true;
    };
    if (!add(manager, "Project Manager", true) || !add(superintendent, "Superintendent", false))
        return false;
    // The names were set only in the job's buffer; one update stores both.
    if (jobChanged && jobs.tryUpdate() != 0) {
        run.noteStop(session.errorText());
        return false;
    }
    return true;
}

// Adds a JCCOST line for each code of the two lists that the job lacks. Sets changed when the
// job's total was raised in the buffer, which leaves the saving to write().
bool ImportJobs::addBudgetLines(ImportRun& run, const ImportRow& row, bool& changed)
{
    data::Session& session = run.session();
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    const std::string jobId = clip(job.JobID.str());
    const std::string department = knownDepartment(session, row.text(F::IQDEPARTMENTID));
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();

    // Cost code and type alone do not identify a line: the same pair may occur with several entry
    // masks, so the lines found are compared by mask as well.
    auto lineExists = [&](const SourceCostCode& code) {
        lines.clear();
        lines.rec().JobID = jobId;
        lines.rec().CostCode = code.costCode;
        lines.rec().CostType = std::string(1, code.costType);
        if (lines.setPrefix(data::JCCOST::KeyJobCodeType, 3) != 0)
            return false;
        for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
            if (clip(lines.rec().EntryMask.str()) == code.listValue)
                return true;
        return false;
    };
    auto addLine = [&](const SourceCostCode& code, bool fromSource) {
        // An existing line keeps its amounts and does not count towards the total again, so
        // importing the same job twice does not double its budget.
        if (lineExists(code))
            return true;
        const std::int32_t id = nextRecordId(lines, data::JCCOST::KeyPrimaryRecordID,
                                             [](const data::JCCOST::Record& r) { return r.PrimaryRecordID; });
        lines.clear();
        data::JCCOST::Record& line = lines.rec();
        line.PrimaryRecordID = id;
        line.JobID = jobId;
        line.CostCode = code.costCode;
        line.CostType = std::string(1, code.costType);
        if (!fromSource)
            line.GroupCode = code.groupCode;
        codes.clear();
        codes.rec().CostCode = code.costCode;
        if (codes.tryFetch(data::JCCODE::KeyCostCode) == 0) {
            const data::JCCODE::Record& known = codes.rec();
            line.Description = known.DESCRIPTION;
            // Sets the account and the burden percent together, the percent with two decimals, so
            // each cost type below names only its own pair of fields.
            const auto take = [&line](const ::corlane::FixedText& account, double percent) {
                line.ControlAccount = account;
                line.BurdenPercent = Decimal::fromDouble(percent, 2);
            };
            switch (code.costType) {
            case 'L':
                take(known.LaborAccount, known.LaborPercent);
                line.LaborCode1 = known.LaborCode1;
                line.LaborCode2 = known.LaborCode2;
                line.LaborCode3 = known.LaborCode3;
                break;
            case 'M': take(known.MaterialAccount, known.MaterialPercent); break;
            case 'S': take(known.SubcontractAccount, known.SubcontractPercent); break;
            case 'E': take(known.EquipmentAccount, known.EquipmentPercent); break;
            case 'G': take(known.GeneralAccount, known.GeneralPercent); break;
            // Burden lines take an account but carry no percent of their own.
            case 'B': take(known.BurdenAccount, 0.0); break;
            default: break;
            }
        } else if (fromSource) {
            // For a source code that JCCODE lacks, the company's open account of its type is used.
            // The order must match the letters in the search string below: 'S' is found at index
            // 2, which is SubcontractOpen. A default budget line with an unknown code gets no
            // account here.
            const ::corlane::FixedText* defaults[] = {&company.LaborOpen, &company.MaterialOpen,
                                                      &company.SubcontractOpen, &company.EquipmentOpen,
                                                      &company.GeneralOpen, &company.BurdenOpen};
            const std::size_t type = std::string("LMSEGB").find(code.costType);
            if (type != std::string::npos)
                line.ControlAccount = *defaults[type];
        }
        // A line without an account gets none from its department alone.
        if (!department.empty() && !clip(line.ControlAccount.str()).empty())
            line.ControlAccount = departmentAccount(session, clip(line.ControlAccount.str()), department);
        line.EntryMask = code.listValue;
        // Joins job, cost code, type and group into one text key. It reads GroupCode back from the
        // line, so the group must be set before this.
        line.RecordID = left(jobId, 10) + left(code.costCode, 10) + code.costType + left(line.GroupCode.str(), 3);
        line.OriginalBudget = code.amount;
        line.CurrentBudget = code.amount;
        // Only subcontract lines from the default budget also record their amount as the original
        // contract.
        if (!fromSource && code.costType == 'S')
            line.OriginalContract = code.amount;
        if (lines.tryInsert() != 0) {
            run.noteStop(session.errorText());
            return false;
        }
        // Only source lines raise the job's total; default budget lines leave it as it is.
        if (fromSource) {
            job.TotalBudget = job.TotalBudget + code.amount;
            changed = true;
        }
        return true;
    };
    // Source codes go first, so a default budget entry with the same code, type and mask finds the
    // line present and is left out; the source's amount stands.
    for (const SourceCostCode& code : sourceCodes_)
        if (!addLine(code, true))
            return false;
    for (const SourceCostCode& code : defaultBudget_)
        if (!addLine(code, false))
            return false;
    return true;
}

// Shows one message for the whole run instead of one per job, and none when no job was skipped.
void ImportJobs::end(ImportRun& run)
{
    if (skipped_ > 0)
        run.session().context().messages().ask(skippedJobsMessage(skipped_));
}

} // namespace corlane::cormisc
