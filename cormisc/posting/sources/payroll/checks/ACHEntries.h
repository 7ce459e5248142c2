#pragma once
// The steps by which a payroll check run builds its direct-deposit file in the NACHA format
// (PPD, one batch): the start of the file at the first employee with direct-deposit activity,
// the entries of one employee's bank accounts, and the end of the entries with the offset entry.
// The records go to the work files "Post1.TXT" (one comma-separated line per entry) and
// "Post2.TXT" (the file itself) in the run's own work folder, both readable by their owner only
// and gone when the run ends. After a committed run the engine's BankFileCompletion adds the
// batch control, file control and fill records and hands the file to the bank as "ACH.TXT".
//
// The check posting calls, in this order:
//
//   resetACHRunValues(run, ach, DDCASHACCOUNT, GLOBALDATE, FORCEPAYCHECKS)   at the start
//   per employee, when checking + savings deposit + run prenote total is not 0:
//       ACHStartFile(run, ach, activity)         (does nothing once the file is started)
//       ACHEmployeeResult r = ACHEmployeeEntries(run, ach, activity)
//       the deposits less r.CheckingNotSent / r.SavingsNotSent are what the run booked
//   ACHEndEntries(run, ach)                       when the employee loop ended with state <= 3
//   ACHCloseWorkLines(run, ach)                   at the end of the run
//   ACHRestoreBankRow(run, ach)                   before RollbackCommit (the reports read
//                                                 other GLBANK rows; the completion reads this one)
//
// Failures are logged in the run log; only a file that cannot be made, or a cash account without
// bank settings, stops the run (run state 4 with a halt text).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payroll/checks/ACHRunValues.h"

namespace corlane::cormisc::payroll {

// The start values of a run: no file, no entries, no totals (in `ach` and in the run frame).
void resetACHRunValues(PostingRun& run, ACHRunValues& ach, const String<12>& ddCashAccount, Date effectiveDate,
                       bool forcePaychecks);

// Makes "Post1.TXT" and "Post2.TXT" afresh and writes the file header and batch header, from the
// bank settings (GLBANK) of the direct-deposit cash account, for the first employee with
// direct-deposit activity (a deposit, or bank accounts in prenote). Runs once per run: later
// calls do nothing, and so does a call for an employee without activity. A cash account without
// bank settings, or one whose settings leave the file without a destination, origin,
// originating bank or company identification, is an error that stops the run; so is a work
// file that cannot be made.
void ACHStartFile(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity);

// The employee in the PREMP buffer is in prenote for this run: direct deposit in use, DDStatus 2,
// paychecks not forced.
bool ACHEmployeeInPrenote(PostingRun& run, const ACHRunValues& ach);

// The entries of the employee in the PREMP buffer: one work line in "Post1.TXT" and one entry in
// the run's ACHsortQ per bank account (PRDDEP) that receives money, or, for an employee in
// prenote, per bank account (a prenote entry carries 0.00). An account whose routing number or
// account number, or an employee whose name, the bank file cannot carry as it stands
// (NachaFieldCheck.h) is an error and gets no entry: what it was to receive is handed back.
// Starts the file first when it is not started yet.
ACHEmployeeResult ACHEmployeeEntries(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity);

// The credit total, the entries in the order of their sort names with their trace numbers, and
// the offset entry when the bank settings ask for one. Does nothing when the file was not started.
void ACHEndEntries(PostingRun& run, ACHRunValues& ach);

// "Post1.TXT" closed when the employees' entries have kept it open; a failure is logged as the
// entries log theirs. The end of the entries and the end of the run close it.
void ACHCloseWorkLines(PostingRun& run, ACHRunValues& ach);

// The GLBANK row of the direct-deposit cash account back in its buffer (cleared when there is
// none), where the completion of the file reads it.
void ACHRestoreBankRow(PostingRun& run, const ACHRunValues& ach);

} // namespace corlane::cormisc::payroll
