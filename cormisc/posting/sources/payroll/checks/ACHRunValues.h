#pragma once
// The direct-deposit (ACH) file of a payroll check run: the values the run keeps while it builds
// the file, and what the check posting hands to the steps that build it (ACHEntries.h).
//
// The totals that the engine's completion reads after the commit (entry count, entry hash, debit
// and credit totals, service class, company identification, originating bank, ACH folder) and
// the entry queue ACHsortQ stay in the posting run frame (PostingRun), where BankFileCompletion
// finds them; the rest of the file's working values live here, one object per check run.

#include "cordata/TextTable.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

struct ACHRunValues {
    // -- Set once at the start of the run (resetACHRunValues)
    String<12> DDCashAccount; // the cash account of direct deposits: the key of its bank settings
    Date EffectiveDate = 0;   // the run's date: the batch's effective and descriptive dates
    bool ForcePaychecks = false; // every employee is paid by paper check: nobody is in prenote

    // -- The file
    bool FileStarted = false;  // POST1 and POST2 were made for this run (once per run)
    bool BankSettings = false; // DDCashAccount has a GLMASTER and a GLBANK row
    std::int32_t EntrySequence = 0; // the last trace sequence number handed out
    Decimal BatchCreditSum;         // the employees' entries, prenotes carry nothing
    String<20> ImmediateDestination;
    String<10> ImmediateOrigin;
    String<40> DestinationName;
    String<40> OriginName;
    String<40> CompanyName;
    String<8> OffsetRouting;
    bool UpperCase = false; // GLBK:UpperCase: every record in capitals
    // "Post1.TXT", opened at the first employee whose entries are written and kept open for the
    // employees after (each line is written to the file as it is added) until the entries end.
    std::shared_ptr<data::TextTable> WorkLines;
};

// What the check posting knows of the employee whose entries are built: the employee row itself
// is in the PREMP buffer (EmployeeID, names, FullName, DirectDeposit, DDStatus).
struct ACHEmployeeActivity {
    Decimal CheckingDeposit;      // what the employee's checking accounts receive in this run
    Decimal SavingsDeposit;       // ... and the savings accounts
    Decimal RemainingPay;         // the employee's pay not deposited (the paper check)
    Decimal RunDirectDepositTotal; // the run's deposits before this employee's
    Decimal RunPrenoteTotal;       // the run's prenote pay, this employee's included
};

// One bank account of the employee whose amount reached no entry of the file.
struct ACHAmountNotSent {
    std::int32_t RecordID = 0; // PRDD:RecordID
    std::string AccountType;   // PRDD:AccountType as it stands
    Decimal Amount;            // PRDD:CurrentAmount
};

// What the entries of one employee did with the employee's deposits. An amount without an entry
// never reaches the bank: it was logged, and the check posting must not book it as deposited
// (the run's "D.Deposit Transfer" equals the file's credit total).
struct ACHEmployeeResult {
    std::int32_t Entries = 0;  // entry detail records added for the employee
    Decimal CheckingNotSent;   // of the employee's checking deposit
    Decimal SavingsNotSent;    // of the employee's savings deposit
    std::vector<ACHAmountNotSent> NotSent; // every account, whatever its type
};

} // namespace corlane::cormisc::payroll
