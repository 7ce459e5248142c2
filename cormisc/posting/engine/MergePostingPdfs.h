#pragma once
// MERGEPOSTINGPDFS: the last step of every posting run but a completed preview (and of a history
// move). The run's report PDFs 1 to 9 are merged, in digit order, into one PDF that is kept in
// the "PLG" archive of the POSTLOG row it belongs to: the memory line of a committed run (or the
// caller's own row, left in the POSTLOG buffer), or a new "Abandoned Posting" row after an Undo.
// "PostPDF.ini" marks each merge under way, with the run that merges (PostingsInProgress.h), so
// that a merge the program could not finish is completed by the user's next call, before that
// call merges its own run's files; a merge whose run is still at work (the same user's other
// posting, on another station or thread) is left to it.
//
// A run without a confirmation number has no report files: nothing is merged and no row added.
// When the PDFs cannot be merged or archived the user is told, with the reason, that the report
// files stay in the PDF folder; they are deleted only once the merged file is in the archive.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/PostingStepResult.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

// Reads USERID, CONFIRMATIONNO, REPORTFILTER ("Finished Moving Transactions" sets the end state
// to finished), PDFPATH, DATAPATH, the module's end state and the POSTLOG buffer; writes POSTLOG
// (the abandoned row), the archive, "PostPDF.ini" and PDFFILENAME (the merged file's name).
// Answers 0 or the first failure; a failure that leaves the report files in the PDF folder has
// been shown to the user (caption "Combine Files Error").
PostingStepResult MERGEPOSTINGPDFS(data::Session& session, PostingModule& module);

// Every merge of "PostPDF.ini" (any user's) whose run is no longer at work, completed as
// MERGEPOSTINGPDFS completes the user's own: for the open of the company. The texts for the
// user of those that fail.
std::vector<std::string> CompleteInterruptedMerges(data::Session& session);

} // namespace corlane::cormisc
