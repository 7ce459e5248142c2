#pragma once
// PRCheckPosting: the source routine of the payroll check posting (posting type 7; 27 from a
// program). A check run has printed the paychecks and direct-deposit vouchers waiting to be paid
// (PRTR:Paid 2) and marked their employees (PRE:CheckPending 1); the starter sets the hand-over
// globals:
//
//   DECIMALVARIABLE         non-zero: a preview, rolled back at the end
//   GLOBALDATE              the run's date: the "D.Deposit Transfer" line and the ACH batch dates
//   OFFSETDATE              the date of the run's offsetting lines
//   ACCOUNTFIELD            the checking account the paper checks were drawn on
//   DDCASHACCOUNT           the cash account of direct deposits (its GLBANK row has the ACH settings)
//   FORCEPAYCHECKS          1: every employee is paid by paper check
//   SELECTEDFISCALPERIOD    the period the run posts into
//   SEPARATEPOSTINGREPORTS  the check register alone, or the combined check posting report
//
// One run, under one "P/R" journal: every waiting check paid, the employees' month, quarter and
// year totals raised, the direct deposits put on the employees' bank accounts, one ledger line per
// employee and the run's transfer lines, the direct-deposit (ACH) entries in "Post2.TXT". The run
// writes inside its starter's transaction, or in its own when the starter holds none, so that
// Preview and Undo take everything back; RollbackCommit completes "ACH.TXT" only after a commit.
// A run that finds no printed check waiting posts nothing and ends with nothing to post.

#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPostingReports.h"

namespace corlane::cormisc {

void PRCheckPosting(PostingRun& run, RunControl& control);

// The same with the check reports that `reports` finds by name (a test hands its own).
void PRCheckPostingWith(PostingRun& run, RunControl& control, const PRCheckReportFinder& reports);

} // namespace corlane::cormisc
