#include "cormisc/postingreports/PayrollJournalLine.h"

#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/PayrollGLSummary.h"

namespace corlane::cormisc {

PayrollJournalLine payrollJournalLineOf(const data::GLTRANS::Record& line)
{
    PayrollJournalLine kept;
    kept.RecordID = line.RecordID;
    kept.EmployeeID = line.EmployeeID;
    kept.AccountNumber = line.AccountNumber;
    kept.FiscalPeriodLabel = line.FiscalPeriodLabel;
    kept.TransDate = line.TransDate;
    kept.Description = line.Description;
    kept.CheckNo = line.CheckNo;
    kept.CreditDebit = line.CreditDebit;
    kept.Amount = line.Amount;
    kept.SubsidiaryQuantity = line.SubsidiaryQuantity;
    kept.jobLine = !line.JobID.empty();
    kept.journalText = journalLineText(line);
    kept.costDisbursement = payrollCostDisbursement(line);
    return kept;
}

} // namespace corlane::cormisc
