#pragma once
// The employee merge: everything that names the second employee (ledger lines, paychecks and
// their details, commissions, addresses, contacts, equipment logs, expirations, bank rows,
// journal groups, piece work, notes and attachments, paycheck prints, direct deposits,
// dependants, phone numbers, history, hand-check deductions, monthly deductions, timesheets and
// union lines) is moved to the first employee; the summary rows per state, locality, deduction,
// fringe and earnings year are combined with the first's, the employee record's totals add, and
// the second employee is deleted, all in one transaction.

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The tables that refer to an employee, in the order the merge walks them.
const std::vector<MergeReference>& employeeMergeReferences();

// Merges employee `second` into employee `first`, telling the user what stops it and, at the
// end, "Process Complete". True when the merge was committed.
bool MergeEmployees(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress);

} // namespace corlane::cormisc
