#pragma once
// The payroll timesheet posting of generated timesheets through PRposting's course, with its
// posting reports (written as PDFs only), against its baseline: the rows the posting added,
// changed and removed, written again through the data layer alone into a company set up the same
// way.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

struct PayrollPostingRun {
    int employees = 0;
    int timesheets = 0;
    int checks = 0;            // paychecks the posting wrote
    int journalLines = 0;      // its general-ledger lines
    double totalSeconds = 0;   // the posting with its reports
    double reportSeconds = 0;  // of which the reports
    double baselineSeconds = 0;
    // When asked for: each statement the posting with its reports ran, with its runs, the most
    // run first.
    std::vector<std::pair<std::string, std::uint64_t>> runsByStatement;
};

// Posts `timesheetsPerEmployee` timesheets of three lines for each of `employees` employees, with
// taxes and standard deductions. Answers 0, or 1 after printing why the run did not go through.
// `byStatement`: the runs of each statement counted too (which the posting's time then includes).
int measurePayrollPosting(int employees, int timesheetsPerEmployee, PayrollPostingRun& result,
                          bool byStatement = false);

} // namespace corlane::cormisc::bench
