#pragma once
// What postings that stopped before their end left undone, finished when the company opens:
// the program calls it once on opening the company (the main window, `call`, `station`), before
// anything can post.
//
// For every run that is no longer at work (its lock file in "Runs" is not locked) and has left
// something:
//   - each PENDFILE row of a staged file of the committed run: the file is put in place byte
//     for byte (its digest checked); a file that took its name meanwhile is never replaced: the
//     staged file goes beside it under a dated name. A staged file that is gone, or whose bytes
//     are not those the run wrote, is not put anywhere: the row stays, marked with what was found,
//     and is reported at every open until someone deals with it;
//   - the merge of the committed run's report PDFs into its posting log row;
//   - the staged files of a run that was not committed (listed in its lock file, no row): removed;
//   - a merge of report PDFs that stopped in the middle ("PostPDF.ini"): completed.
// A run still at work, here or on another station, is left to itself.
//
// Answers the texts the user is to read: what was put in place after the stop, and what could
// not be. The rows and files of the runs finished this way are gone afterwards.

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

std::vector<std::string> FinishPendingPostingFiles(data::Session& session);

} // namespace corlane::cormisc
