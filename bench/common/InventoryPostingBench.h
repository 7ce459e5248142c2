#pragma once
// The inventory pick-ticket posting with its reports, and its data-layer baseline.

namespace corlane::cormisc::bench {

struct InventoryPostingRun {
    int lines = 0;             // ticket lines posted
    int items = 0;
    int layersPerItem = 0;
    double totalSeconds = 0;    // the posting with its reports
    double reportSeconds = 0;   // the reports alone
    double baselineSeconds = 0; // the rows the posting wrote, written through the data layer alone
};

// Posts `lines` ticket lines (issues of one unit each, spread over `items` items of
// `layersPerItem` purchase layers) with their merged report and, with `withBaseline`, writes the
// rows the posting added and changed through the data layer alone into a company set up the
// same way. Needs a QGuiApplication. Answers 0, or 1 after printing why the run did not go through.
int measureInventoryPosting(int lines, int items, int layersPerItem, bool withBaseline, InventoryPostingRun& result);

} // namespace corlane::cormisc::bench
