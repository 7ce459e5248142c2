#pragma once
// The EFT payments of an AP check run, as entries of a NACHA file (CCD, one batch): the values
// of the file's headers, one entry detail per EFT payment or prenotification check, and the
// file's first records in "Post2.TXT" (file header, batch header, the entries in the order of
// the receivers' names, the offset entry). The run frame keeps the values; BankFileCompletion
// closes the file once the run is committed.

#include "cormisc/posting/engine/PostingRun.h"

#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc {

// At the start of the run: no entries, no totals, no originating bank or company id.
void resetEFTValues(PostingRun& run);

// After the journal number: the headers' values from SYSTEMS, then from the GLBANK row of the
// run's checking account (ACCOUNTFIELD) when it has one; without one the file goes to the data
// folder.
void prepareEFTFile(PostingRun& run);

// The entry of one check of `eftKind` 1 (an EFT payment) or 2 (a prenotification with a printed
// check) to the vendor in the APVENDOR buffer, from the vendor's PRDDEP row. A vendor without
// one is an error and gets no entry; so is a vendor whose name, routing number or account number
// the bank file cannot carry as it stands (NachaFieldCheck.h), and its PRDDEP row stays as it was.
void addEFTEntry(PostingRun& run, std::uint8_t eftKind, const Decimal& amount);

// After the hand check lines: when the run has entries, "Post2.TXT" made anew with the file
// header, the batch header, the entries and the offset entry. A file that cannot be made stops
// the run (run state 4).
void writeEFTFileStart(PostingRun& run);

// The GLBANK row of the run's checking account back in its buffer (cleared when there is none),
// where the completion of the file reads it.
void restoreBankRow(PostingRun& run);

} // namespace corlane::cormisc
