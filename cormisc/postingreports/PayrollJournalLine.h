#pragma once
// A ledger line of a payroll journal as the payroll posting reports use it: the summary looks for
// the journal's last EIC transfer among the lines and the ledger summary prints them. Only what
// those two read is kept (the texts the ledger summary builds from the line's other fields are
// built once, when the line is read), so that a journal of many thousand lines held for both
// reports takes a fraction of the memory its full rows would.

#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

struct PayrollJournalLine {
    std::int32_t RecordID = 0;
    std::int32_t EmployeeID = 0;
    String<12> AccountNumber;
    String<5> FiscalPeriodLabel;
    Date TransDate = 0;
    String<60> Description;
    String<15> CheckNo;
    String<1> CreditDebit;
    Decimal Amount;
    Decimal SubsidiaryQuantity;
    bool jobLine = false;         // the line carries a job
    std::string journalText;      // journalLineText of the line
    std::string costDisbursement; // payrollCostDisbursement of the line
};

PayrollJournalLine payrollJournalLineOf(const data::GLTRANS::Record& line);

} // namespace corlane::cormisc
