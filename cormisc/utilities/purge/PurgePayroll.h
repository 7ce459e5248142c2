#pragma once
// The history purge of payroll: every paid check (not one still chosen for a check run) of the periods
// up to the cut-off period, dated up to the cut-off date, of all employees, a range or the saved
// employee list, goes with its detail lines, deductions, fringes, union fringes, notes and
// attachments; every journal line naming it loses the link. With "Delete Employees with No
// Detail After Purge" the employees of the selection left without any check are listed, and
// deleted in the same transaction when the user agrees.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

// An employee the purge left without a payroll check.
struct EmployeeToDelete {
    std::string name;
    std::uint32_t id = 0;
};

// Asks whether the listed employees (sorted by name) are to be deleted; true for yes.
using EmployeeDeleteQuestion = std::function<bool(const std::vector<EmployeeToDelete>&)>;

class PurgePayroll : public PurgeModule {
public:
    // `employeeList` holds the employees of the saved list (read with a list selection).
    PurgePayroll(std::vector<std::uint32_t> employeeList, EmployeeDeleteQuestion askToDelete)
        : employeeList_(std::move(employeeList)), askToDelete_(std::move(askToDelete))
    {
    }

    std::string_view name() const override { return "Payroll"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Payroll History Purge has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;

    // The employees the purge offered to delete, as the question was shown them.
    const std::vector<EmployeeToDelete>& offered() const { return offered_; }

private:
    bool selected(std::uint32_t employee) const;
    bool checkStays(const PurgeRun& run) const;
    bool removeCheck(PurgeRun& run, std::uint32_t check);
    bool removeEmployeesWithoutChecks(PurgeRun& run);

    std::vector<std::uint32_t> employeeList_;
    EmployeeDeleteQuestion askToDelete_;
    PurgeSettings settings_;
    PurgedImages removedImages_;
    std::string purgedEmployees_; // " 5 5 9": one number per purged check of a list selection
    std::vector<EmployeeToDelete> offered_;
};

// The message the payroll purge ends with, captioned "Process Complete": none when the purge did
// not reach its question.
std::string payrollPurgeOutcomeText(PurgeOutcome outcome);

} // namespace corlane::cormisc
