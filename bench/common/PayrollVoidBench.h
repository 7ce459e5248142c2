#pragma once
// Paycheck voids in a payroll posting: generated checks, posted by the timesheet posting and
// paid, voided by requests of every kind (check only, check and pay with and without the
// timesheet re-created, timesheet voids) through PRposting's course with its reports, against
// the baseline: the rows the void posting added, changed and removed, written again through the
// data layer alone into a company brought to the same state.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

struct PayrollVoidRun {
    int voids = 0;             // void requests posted
    int reversingRows = 0;     // paycheck rows the voids added
    int journalLines = 0;      // general-ledger lines the void posting wrote
    double totalSeconds = 0;   // the void posting with its reports
    double reportSeconds = 0;  // of which the reports
    double baselineSeconds = 0;
    // When asked for: each statement the void posting with its reports ran, with its runs, the
    // most run first.
    std::vector<std::pair<std::string, std::uint64_t>> runsByStatement;
};

// `voids` employees with one timesheet each, posted and paid, then one void request each, the
// seven kinds in turn. Answers 0, or 1 after printing why a run did not go through.
// `byStatement`: the runs of each statement counted too (which the posting's time then includes).
int measurePayrollVoids(int voids, PayrollVoidRun& result, bool byStatement = false);

} // namespace corlane::cormisc::bench
