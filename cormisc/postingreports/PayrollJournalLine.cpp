/*
 * Copies a ledger row into the smaller line that PayrollJournalRows keeps, building its two texts
 * now because the walk reuses the row's buffer for the next one.
 */
#include "cormisc/postingreports/PayrollJournalLine.h"

#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/PayrollGLSummary.h"

namespace corlane::cormisc {

// Any field read here or by the two text functions must also be listed in JournalLineFields, since
// the narrowed walk fills only those and the key's.
PayrollJournalLine payrollJournalLineOf(const data::GLTRANS::Record& line)
{
    // The initializers must follow the order in which the struct declares its members.
    return PayrollJournalLine{
        .RecordID = line.RecordID,
        .EmployeeID = line.EmployeeID,
        .AccountNumber = line.AccountNumber,
        .FiscalPeriodLabel = line.FiscalPeriodLabel,
        .TransDate = line.TransDate,
        .Description = line.Description,
        .CheckNo = line.CheckNo,
        .CreditDebit = line.CreditDebit,
        .Amount = line.Amount,
        .SubsidiaryQuantity = line.SubsidiaryQuantity,
        .jobLine = !line.JobID.empty(),
        .journalText = journalLineText(line),
        .costDisbursement = payrollCostDisbursement(line),
    };
}

} // namespace corlane::cormisc
