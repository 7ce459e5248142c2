#pragma once
// The general journal posting with its report, and its data-layer baseline.

#include <cstdint>
#include <string>

namespace corlane::cormisc::bench {

struct GeneralJournalRun {
    int lines = 0;
    int batches = 0;  // of the generated journal
    int written = 0;  // GLTRANS rows after the run
    int reported = 0; // of them marked reported
    int pdfFiles = 0;
    std::uintmax_t pdfBytes = 0;
    double totalSeconds = 0;  // the posting with its report
    double reportSeconds = 0; // the report alone
    double baselineSeconds = 0; // the same GLTRANS rows and GLBAL changes through the data layer
    // Every row the posting wrote or removed through the data layer: the journal lines, the
    // posted entries (GLTGRPP), the batch lines and entries removed, the batches, the setup row
    // and the balances changed.
    double allRowsBaselineSeconds = 0;
    long peakMemoryKiB = 0;     // the process's peak resident memory right after the posting
};

// The most journal lines a run may be given: entries of several line pairs go past the batch
// tables' 16-bit entry ids.
inline constexpr int MaxJournalLines = 1'000'000;

// Posts `lines` generated journal lines (an even number, 2 to MaxJournalLines) with their report and, with
// `withBaseline`, writes the rows the posting left through the data layer alone. Needs a
// QGuiApplication. Answers 0, or 1 after printing why the run did not go through.
// With `database` (a libpq connection string), the company lives in schemas of that PostgreSQL
// database, dropped before and after the run, and there is no baseline.
int measureGeneralJournal(int lines, bool withBaseline, GeneralJournalRun& result, const std::string& database = {});

} // namespace corlane::cormisc::bench
