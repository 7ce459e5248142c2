#pragma once
// The payroll check posting of a printed check run through PRCheckPosting, with the check reports
// the library holds, against its baseline: the rows the posting added, changed and removed,
// written again through the data layer alone into a company set up the same way.

namespace corlane::cormisc::bench {

struct PayrollCheckPostingRun {
    int checks = 0;
    int directDeposits = 0;
    int journalLines = 0;
    double totalSeconds = 0;    // the posting with its reports
    double baselineSeconds = 0; // its changes through the data layer alone
};

// Posts a check run of `checks` printed checks of as many employees, the first `directDeposits`
// of them paid by direct deposit into a checking account. Answers 0, or 1 after printing why the
// run did not go through.
int measurePayrollCheckPosting(int checks, int directDeposits, PayrollCheckPostingRun& result);

} // namespace corlane::cormisc::bench
