#pragma once
// The timesheet computation of the payroll run: employees of one timesheet of three lines each,
// computed check by check through both passes in one transaction.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

struct PayrollComputationRun {
    int timesheets = 0;
    int lines = 0;
    int errors = 0;            // error lines of the run log (none expected)
    double seconds = 0;        // every check, both passes, the transaction's commit included
    double secondsPerCheck = 0;
    // Of `seconds`, the time SQLite spent running the statements (SqliteStatementClock.h), and
    // the statement runs per check.
    double sqliteSecondsPerCheck = 0;
    double statementRunsPerCheck = 0;
    // The rows the checks added, changed and removed, written again through the data layer alone
    // in a company set up the same way: the seconds per check.
    double baselineSecondsPerCheck = 0;
    // When asked for: each statement run, with its runs over all the checks, the most run first.
    std::vector<std::pair<std::string, std::uint64_t>> runsByStatement;
};

// Computes `timesheets` generated checks (1 or more); without `withLineDistribution` pass 2 stops
// at the lines' charges and hands no line to the distribution. Answers 0, or 1 after printing why
// the run did not go through. `byStatement`: the runs of each statement counted too.
int measurePayrollComputation(int timesheets, bool withLineDistribution, PayrollComputationRun& result,
                              bool byStatement = false);

// The same checks with their taxes, contributions, standard deductions and withholding computed
// between and after the passes (a federal and a state table, social security and Medicare, a
// pre-tax percent of gross and a flat after-tax deduction per employee).
int measurePaycheckComputation(int timesheets, PayrollComputationRun& result, bool byStatement = false);

} // namespace corlane::cormisc::bench
