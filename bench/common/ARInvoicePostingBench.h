#pragma once
// The AR invoice posting with its reports, and its data-layer baseline.

namespace corlane::cormisc::bench {

struct ARInvoicePostingRun {
    int invoices = 0;
    int linesPerInvoice = 0;
    int stockLines = 0;         // lines that relieve stock
    double totalSeconds = 0;    // the posting with its reports
    double reportSeconds = 0;   // the reports alone
    double baselineSeconds = 0; // the rows the posting wrote, written through the data layer alone
};

// Posts `invoices` AR trade invoices of `linesPerInvoice` lines each (every fifth line relieving
// stock of one item), in one batch, with their posting reports and, with `withBaseline`, writes
// the rows the posting added, changed and removed through the data layer alone into a company set
// up the same way. Needs a QGuiApplication. Answers 0, or 1 after printing why the run did not go
// through.
int measureARInvoicePosting(int invoices, int linesPerInvoice, bool withBaseline, ARInvoicePostingRun& result);

} // namespace corlane::cormisc::bench
