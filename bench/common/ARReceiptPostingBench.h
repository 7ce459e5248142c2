#pragma once
// The AR receipt posting with its reports, and its data-layer baseline.

namespace corlane::cormisc::bench {

struct ARReceiptPostingRun {
    int receipts = 0;
    int applications = 0;
    double totalSeconds = 0;    // the posting with its reports
    double reportSeconds = 0;   // the reports alone
    double baselineSeconds = 0; // the rows the posting wrote, written through the data layer alone
};

// Posts `receipts` AR receipts of one batch, each applied to `applicationsPerReceipt` open
// invoices of its own (every other invoice with sales tax and freight, every tenth receipt with a
// card fee, one deposit reference per hundred receipts), with their posting reports and, with
// `withBaseline`, writes the rows the posting added, changed and removed through the data layer
// alone into a company set up the same way. Needs a QGuiApplication. Answers 0, or 1 after
// printing why the run did not go through.
int measureARReceiptPosting(int receipts, int applicationsPerReceipt, bool withBaseline, ARReceiptPostingRun& result);

} // namespace corlane::cormisc::bench
