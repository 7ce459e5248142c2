#pragma once
// MERGEPOSTINGPDFS: the last step of every posting run but a completed preview (and of a history
// move). The run's report PDFs 1 to 9 are merged, in digit order, into one PDF that is kept in
// the "PLG" archive of the POSTLOG row it belongs to: the memory line of a committed run (or the
// caller's own row, left in the POSTLOG buffer), or a new "Abandoned Posting" row after an Undo.
// The user's "Postings In Progress" value in "PostPDF.ini" holds the confirmation number while
// the merge works, so that a merge the program could not finish is completed by the next call,
// before that call merges its own run's files. Merges of one data folder take turns, so that a
// merge the user's other station is still working on is never taken for one that stopped.
//
// A run without a confirmation number has no report files: nothing is merged and no row added.
// When the PDFs cannot be merged or archived the user is told, with the reason, that the report
// files stay in the PDF folder; they are deleted only once the merged file is in the archive.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::cormisc {

// Reads USERID, CONFIRMATIONNO, REPORTFILTER ("Finished Moving Transactions" sets the end state
// to finished), PDFPATH, DATAPATH, the module's end state and the POSTLOG buffer; writes POSTLOG
// (the abandoned row), the archive, "PostPDF.ini" and PDFFILENAME (the merged file's name).
// Answers 0 or the first failure; a failure that leaves the report files in the PDF folder has
// been shown to the user (caption "Combine Files Error").
PostingStepResult MERGEPOSTINGPDFS(data::Session& session, PostingModule& module);

} // namespace corlane::cormisc
