/*
 * Purges payroll checks in two stages: work() walks PRTRANS in period order and notes the ids that
 * may go, then removeCheck() takes each one out together with the rows that hang on it. If the
 * settings ask for it, employees left without checks are then looked up, offered through the
 * caller's question and deleted. total() must run first, because it copies the run's settings into
 * the object and empties the lists of the previous run; the selection tests and auditText() rely
 * on that copy. A failed step returns false up through the callers, which ends the work at once.
 */
#include "cormisc/utilities/purge/PurgePayroll.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTFRNG.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <type_traits>

namespace corlane::cormisc {

namespace {

// Upper limit, in characters, for the list of employee numbers kept for the audit text.
constexpr std::size_t PayrollEmployeeTextWidth = 300;

// Gives an empty name when the employee cannot be fetched, so the audit text still shows the
// number. The name is clipped again after the cut, since cutting at the width can leave a blank at
// the end.
std::string payrollEmployeeName(data::Session& session, std::int32_t employee, std::size_t width)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(employee);
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return {};
    return clip(std::string(employees.rec().FullName.clip()).substr(0, width));
}

// Removes the rows of table T whose transaction id is `check`, walking `key`.
template <class T, class Id, class Get>
bool removePayrollRows(PurgeRun& run, int key, int idKey, Id check, Get recordId, const char* step,
                       const std::string& row)
{
    data::Table<T>& table = run.session.access<T>();
    // The ids are collected before anything is removed, because the removal loop clears and
    // refills the same record buffer that the walk uses. Their type is taken from whatever field
    // recordId returns.
    std::vector<std::remove_cvref_t<decltype(recordId(table.rec()))>> ids;
    table.clear();
    table.rec().TransID = check;
    // Only the first key part, the transaction id, is held fixed, so the walk ends after the last
    // row of this check.
    table.setPrefix(key, 1);
    while (table.tryNext() == 0)
        ids.push_back(recordId(table.rec()));
    for (const auto id : ids) {
        table.clear();
        // recordId returns a reference, so the same function that read the id above now sets it as
        // the search value.
        recordId(table.rec()) = id;
        // A row that can no longer be fetched counts as a failure, just like one that cannot be
        // removed.
        if (table.tryFetch(idKey) != 0 || table.tryRemove() != 0)
            return run.failed(step, row);
    }
    return true;
}

} // namespace

std::string payrollPurgeOutcomeText(PurgeOutcome outcome)
{
    if (outcome == PurgeOutcome::Committed)
        return "The payroll records have been purged.";
    if (outcome == PurgeOutcome::Undone || outcome == PurgeOutcome::Failed)
        return "The payroll records have NOT been purged.";
    return {};
}

std::vector<const data::TableDef*> PurgePayroll::tables() const
{
    return {&data::GLTRANS::def(), &data::PREMP::def(), &data::PRTRANS::def(), &data::PRDETAIL::def(),
            &data::PRTDED::def(),  &data::PRTFRNG::def(), &data::PRUNTRAN::def(), &data::NOTES::def(),
            &data::IMAGES::def()};
}

std::int64_t PurgePayroll::total(PurgeRun& run)
{
    // Kept in the object because auditText() and selected() are not given the run.
    settings_ = run.settings;
    purgedEmployees_.clear();
    offered_.clear();
    removedImages_.clear();
    // The old total is the whole check table, whatever the selection; the new total starts at 0
    // and goes up by one for each check removed.
    run.counters.oldRecordTotal = run.session.access<data::PRTRANS>().records();
    run.counters.newRecordTotal = 0;
    return run.counters.oldRecordTotal;
}

bool PurgePayroll::selected(std::uint32_t employee) const
{
    // The id is unsigned and is widened to 64 bits so that the comparison is made with signed
    // values. Compared as 32-bit unsigned numbers, a lower limit of -1 would become 4294967295 and
    // shut out nearly every employee.
    if (settings_.selectEmployees == 1)
        return static_cast<std::int64_t>(employee) >= settings_.employeeFrom &&
               static_cast<std::int64_t>(employee) <= settings_.employeeTo;
    if (settings_.selectEmployees == 2)
        return std::find(employeeList_.begin(), employeeList_.end(), employee) != employeeList_.end();
    // A selection other than 1 (range) or 2 (saved list) takes every employee.
    return true;
}

bool PurgePayroll::checkStays(const PurgeRun& run) const
{
    const data::PRTRANS::Record& check = run.session.rec<data::PRTRANS>();
    // Only a paid check goes: one chosen for a check run (2) is still to be paid.
    if (check.Paid != 1)
        return true;
    // Date 0 means no cut-off date. A check whose period ends on the cut-off date itself still
    // goes.
    if (settings_.dateTo != 0 && check.PERIODENDDATE > settings_.dateTo)
        return true;
    return !selected(check.EmployeeID);
}

bool PurgePayroll::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Payroll History";
    data::Table<data::PRTRANS>& checks = run.session.access<data::PRTRANS>();
    // Removal waits until the walk is finished, since removeCheck() positions the same PRTRANS
    // table and would lose the place in the period order.
    std::vector<std::uint32_t> gone;
    checks.clear();
    checks.setFirst(data::PRTRANS::KeyFPPosted);
    while (checks.tryNext() == 0) {
        // The checks come in period order: the first one past the cut-off period ends the pass.
        if (settings_.fpTo != 0 && checks.rec().FPPosted > settings_.fpTo)
            break;
        // Counted after the cut-off test, so the check that ends the pass is not included, while
        // checks that are read and stay are.
        run.read();
        if (checkStays(run))
            continue;
        gone.push_back(checks.rec().TransID);
        if (settings_.selectEmployees == 2) {
            purgedEmployees_ = clip(purgedEmployees_) + " " + std::to_string(checks.rec().EmployeeID);
            // Numbers beyond the 300 characters are left out of the audit text; the checks
            // themselves are purged all the same.
            purgedEmployees_ = purgedEmployees_.substr(0, PayrollEmployeeTextWidth);
        }
    }
    for (const std::uint32_t check : gone)
        if (!removeCheck(run, check))
            return false;
    // The employees come last, because the search for those without checks must already see the
    // purged checks gone.
    return settings_.deleteEmployees != 1 || removeEmployeesWithoutChecks(run);
}

// Works from the outside in: dependent rows, notes and attachments, journal links, and the check
// itself last. The tests are joined with "||", so the first failure skips the remaining steps and
// returns false.
bool PurgePayroll::removeCheck(PurgeRun& run, std::uint32_t check)
{
    const std::string row = "Transaction ID " + std::to_string(check);
    // PRTDED, PRUNTRAN, the attachments and the journal are given the id as a signed number, while
    // PRDETAIL, PRTFRNG and PRTRANS take it unsigned.
    const std::int32_t signedCheck = static_cast<std::int32_t>(check);
    if (!removePayrollRows<data::PRDETAIL>(run, data::PRDETAIL::KeyTransID, data::PRDETAIL::KeyDetailID, check,
                                           [](auto& r) -> auto& { return r.DetailID; }, " Deleting PRDetail", row) ||
        !removePayrollRows<data::PRTDED>(run, data::PRTDED::KeyTransID, data::PRTDED::KeyRecordID, signedCheck,
                                         [](auto& r) -> auto& { return r.RecordID; }, " Deleting PRTDed", row) ||
        !removePayrollRows<data::PRTFRNG>(run, data::PRTFRNG::KeyTransID, data::PRTFRNG::KeyRecordID, check,
                                          [](auto& r) -> auto& { return r.RecordID; }, " Deleting PRTFrng", row) ||
        !removePayrollRows<data::PRUNTRAN>(run, data::PRUNTRAN::KeyTransID, data::PRUNTRAN::KeyRecordID, signedCheck,
                                           [](auto& r) -> auto& { return r.RecordID; }, " Deleting PRUnTran", row))
        return false;
    if (!removeOwnedNotes(run, "PRTrans", static_cast<std::int64_t>(check), row) ||
        !removeOwnedImages(run, "PRTrans", signedCheck, row, removedImages_))
        return false;

    // Every journal line that names the check loses the link, not only the first one found.
    std::vector<std::int32_t> linked;
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    journal.clear();
    journal.rec().PRTransIID = signedCheck;
    journal.setPrefix(data::GLTRANS::KeyPRTransID, 1);
    while (journal.tryNext() == 0)
        linked.push_back(journal.rec().RecordID);
    for (const std::int32_t id : linked) {
        journal.clear();
        journal.rec().RecordID = id;
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return run.failed(" Saving GLTrans", row);
        // The journal line itself stays, with its other fields untouched; 0 means that it names no
        // check.
        journal.rec().PRTransIID = 0;
        if (journal.tryUpdate() != 0)
            return run.failed(" Saving GLTrans", row);
    }

    data::Table<data::PRTRANS>& checks = run.session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = check;
    if (checks.tryFetch(data::PRTRANS::KeyTransID) != 0 || checks.tryRemove() != 0)
        return run.failed(" Deleting PRTrans", row);
    // Reached only when the check and its dependent rows are gone, so the figure counts completed
    // removals.
    ++run.counters.newRecordTotal;
    return true;
}

bool PurgePayroll::removeEmployeesWithoutChecks(PurgeRun& run)
{
    data::Session& session = run.session;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    std::vector<EmployeeToDelete> found;
    employees.clear();
    if (settings_.selectEmployees == 1) {
        // A range starts the walk at its lower limit instead of at the first employee. A negative
        // limit is raised to 0 first, because as an unsigned id -1 would become 4294967295 and the
        // walk would start behind the employees it should find.
        employees.rec().EmployeeID = static_cast<std::uint32_t>(std::max<std::int32_t>(settings_.employeeFrom, 0));
        employees.set(data::PREMP::KeyEmployeeID);
    } else {
        employees.setFirst(data::PREMP::KeyEmployeeID);
    }
    while (employees.tryNext() == 0) {
        const std::uint32_t id = employees.rec().EmployeeID;
        // The walk follows the employee id, so the first id above the range ends it.
        if (settings_.selectEmployees == 1 && static_cast<std::int64_t>(id) > settings_.employeeTo)
            break;
        if (!selected(id))
            continue;
        found.push_back({clip(employees.rec().FullName.str()), id});
    }
    std::vector<EmployeeToDelete> without;
    for (const EmployeeToDelete& employee : found) {
        checks.clear();
        checks.rec().EmployeeID = employee.id;
        // Finding one check is enough to keep the employee, even if that check is unpaid or lies
        // past the cut-off.
        checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
        if (checks.tryNext() != 0)
            without.push_back(employee);
    }
    if (without.empty())
        return true;
    // Employees with the same name keep their order by id, because the sort is stable.
    std::stable_sort(without.begin(), without.end(),
                     [](const EmployeeToDelete& a, const EmployeeToDelete& b) { return a.name < b.name; });
    // Stored before the question is asked, so offered() gives the list whatever the answer.
    offered_ = without;
    // Without a question function, or when the answer is no, the employees stay, but true is
    // returned so that the removal of the checks still stands.
    if (!askToDelete_ || !askToDelete_(offered_))
        return true;
    data::RelationManager relate(session, data::PREMP::def());
    for (const EmployeeToDelete& employee : offered_) {
        employees.clear();
        employees.rec().EmployeeID = employee.id;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            continue; // gone meanwhile
        // The fetch above makes the employee the current record; the removal then goes through the
        // relation manager for PREMP, not through the table's own tryRemove().
        if (relate.tryRemove() != 0)
            return run.failed(" Deleting PREmp", "Employee " + std::to_string(employee.id));
    }
    return true;
}

bool PurgePayroll::recordFileWork(PurgeRun& run)
{
    return recordRemovedImages(run, removedImages_);
}

std::string PurgePayroll::auditText(data::Session& session) const
{
    // The phrase functions clip the text before they add to it, so the blank after "for" is not
    // doubled. With cut-off period 2 and employees 5 to 9 the text runs "Purged Payroll History
    // for through fiscal period (2)", the period's label and a comma, then " employees (5)" and so
    // on.
    std::string text = "Purged Payroll History for ";
    appendCutoffPeriodPhrase(session, text, settings_.fpTo);
    appendCutoffDatePhrase(text, settings_.dateTo);
    text = clip(text);
    if (settings_.selectEmployees == 0) {
        text += " all employees.";
    } else if (settings_.selectEmployees == 2) {
        text += " employees " + clip(purgedEmployees_) + ".";
    } else if (settings_.employeeFrom == settings_.employeeTo) {
        // A single employee gets up to 50 characters of the name; the two ends of a range get 32
        // each.
        text += " employee (" + std::to_string(settings_.employeeFrom) + ")" +
                payrollEmployeeName(session, settings_.employeeFrom, 50) + ",";
    } else {
        text += " employees (" + std::to_string(settings_.employeeFrom) + ")" +
                payrollEmployeeName(session, settings_.employeeFrom, 32) + " to (" +
                std::to_string(settings_.employeeTo) + ")" + payrollEmployeeName(session, settings_.employeeTo, 32) +
                ",";
    }
    return text;
}

} // namespace corlane::cormisc
