// A payroll journal line folded into the latest like line of its journal, employee and check.

#include "cormisc/posting/payroll/PayrollGLLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Amounts and hours are left out because they are what gets added up; journal and employee are
// tested by the caller's walk. Only the first six characters of the descriptions count, so lines
// that differ just in a later suffix still match.
bool sameJournalLine(const data::GLTRANSALIAS::Record& row, const data::GLTRANS::Record& line)
{
    return row.PRTransIID == line.PRTransIID && row.CostCategory == line.CostCategory &&
           row.EquipmentID == line.EquipmentID && row.GroupCode == line.GroupCode && row.CostType == line.CostType &&
           row.CostCode == line.CostCode && row.CodeTypeGroup == line.CodeTypeGroup && row.JobID == line.JobID &&
           row.SubsidiaryCode == line.SubsidiaryCode && row.SubsidiaryID == line.SubsidiaryID &&
           row.SubsidiaryType == line.SubsidiaryType && Decimal(row.FiscalPeriod) == Decimal(line.FiscalPeriod) &&
           sub(row.Description.padded(), 1, 6) == sub(line.Description.padded(), 1, 6) &&
           row.CreditDebit == line.CreditDebit && row.AccountNumber == line.AccountNumber;
}

// The earlier row loses the hours-kind suffix that the line does not share: like lines of
// several kinds read as the kind-less description.
void dropUnsharedSuffix(data::GLTRANSALIAS::Record& row, const data::GLTRANS::Record& line)
{
    const std::string rowText = row.Description.str();
    const int at = hoursSuffixPosition(rowText, 7);
    // Positions count from 1, so 0 means that the row has no suffix and its text stays.
    if (at == 0)
        return;
    const std::string suffix = sub(rowText, at, 4);
    // The suffix may stand anywhere in the line's text to count as shared. Otherwise the row is
    // cut just before it: with the suffix at position 11, the first 10 characters remain.
    if (instring(suffix, line.Description.str()) == 0)
        row.Description = rowText.substr(0, static_cast<std::size_t>(at - 1));
}

void mergeInto(PayrollRun& pay, data::Table<data::GLTRANSALIAS>& journal)
{
    data::GLTRANSALIAS::Record& row = journal.rec();
    const data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    dropUnsharedSuffix(row, line);
    row.Amount = Decimal(row.Amount) + Decimal(line.Amount);
    row.OvertimeAmount = Decimal(row.OvertimeAmount) + Decimal(line.OvertimeAmount);
    row.PremiumAmount = Decimal(row.PremiumAmount) + Decimal(line.PremiumAmount);
    row.OvertimeHours = Decimal(row.OvertimeHours) + Decimal(line.OvertimeHours);
    row.PremiumHours = Decimal(row.PremiumHours) + Decimal(line.PremiumHours);
    row.SubsidiaryQuantity = Decimal(row.SubsidiaryQuantity) + Decimal(line.SubsidiaryQuantity);
    // Set before the write, so a failed update leaves both GLLineMerged and GLLineFailed at 1; a
    // caller has to look at both.
    pay.distribution.GLLineMerged = 1;
    if (const int code = journal.tryUpdate()) {
        logError(pay.run, "GLTransAlias ADD Error" + std::to_string(code) + ", PRSummarizeGLTrans", "PRSummarizeGLTrans");
        pay.distribution.GLLineFailed = 1;
    }
}

} // namespace

// The line is only read from the GLTRANS buffer; the caller learns from the two flags whether it
// was merged. The return value is 0 even when the update fails.
std::uint8_t PRSummarizeGLTrans(PayrollRun& pay)
{
    pay.distribution.GLLineMerged = 0;
    pay.distribution.GLLineFailed = 0;
    const data::GLTRANS::Record& line = pay.run.session.rec<data::GLTRANS>();
    data::Table<data::GLTRANSALIAS>& journal = pay.run.session.access<data::GLTRANSALIAS>();
    data::GLTRANSALIAS::Record& row = journal.rec();
    journal.clear();
    // The walk starts at the line's own RecordID and goes back, so the nearest earlier like row is
    // met first.
    row.RecordID = line.RecordID;
    if (journal.set(data::GLTRANSALIAS::KeyRecordID) != 0)
        return 0;
    while (journal.tryPrevious() == 0) {
        // Only the unbroken run of rows of this journal and employee is searched. If the row
        // before belongs to another employee, the walk ends there, even when a like row lies
        // further back.
        if (Decimal(row.JournalNo) != Decimal(line.JournalNo) || row.EmployeeID != line.EmployeeID)
            break;
        if (!sameJournalLine(row, line))
            continue;
        mergeInto(pay, journal);
        // One row takes the whole line; going on would add its amounts a second time.
        break;
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
