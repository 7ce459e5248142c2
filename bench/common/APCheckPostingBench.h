#pragma once
// The AP check posting with its EFT file, and its data-layer baseline.

namespace corlane::cormisc::bench {

struct APCheckPostingRun {
    int checks = 0;
    int invoices = 0;
    double totalSeconds = 0;    // the posting with its register and its EFT and reconciliation files
    double baselineSeconds = 0; // the rows the posting wrote, written through the data layer alone
};

// Posts `checks` checks of a check run, one in five an EFT payment, each paying `invoicesPerCheck`
// posted invoices, with the check reports the library holds and the EFT file completed; with
// `withBaseline`, writes the rows the posting added and changed through the data layer alone
// into a company set up the same way. Answers 0, or 1 after printing why the run did not go
// through.
int measureAPCheckPosting(int checks, int invoicesPerCheck, bool withBaseline, APCheckPostingRun& result);

} // namespace corlane::cormisc::bench
