// Merging like ledger lines of one AP invoice: the new line in the GLTRANS buffer joins an
// earlier line of the same journal and invoice with the same account, subsidiary, period and
// side, which takes its amount, quantity and labor figures.

#include "cormisc/posting/sources/payables/APdetail.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

bool apLinesAlike(const data::GLTRANS::Record& a, const data::GLTRANSALIAS::Record& b)
{
    return a.APInvoiceID == b.APInvoiceID && a.VendorID == b.VendorID && a.CheckNo == b.CheckNo &&
           a.CostCategory == b.CostCategory && a.EquipmentID == b.EquipmentID && a.GroupCode == b.GroupCode &&
           a.CostType == b.CostType && a.CostCode == b.CostCode && a.CodeTypeGroup == b.CodeTypeGroup &&
           a.JobID == b.JobID && a.SubsidiaryCode == b.SubsidiaryCode && a.SubsidiaryID == b.SubsidiaryID &&
           a.SubsidiaryType == b.SubsidiaryType && a.FiscalPeriod == b.FiscalPeriod &&
           a.CreditDebit == b.CreditDebit && a.AccountNumber == b.AccountNumber && a.PurchaseID == b.PurchaseID;
}

} // namespace

int APSummarizeGLTrans(PostingRun& run, PayablesWork& work)
{
    data::Session& session = run.session;
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    data::Table<data::GLTRANSALIAS>& earlier = session.access<data::GLTRANSALIAS>();
    data::GLTRANSALIAS::Record& other = earlier.rec();
    earlier.clear();
    other.RecordID = line.RecordID;
    if (earlier.set(data::GLTRANSALIAS::KeyRecordID) != 0)
        return 0;
    // The lines of one invoice follow each other at the end of the journal: the walk ends at
    // the first line of another journal or of another invoice.
    while (earlier.tryPrevious() == 0) {
        if (other.JournalNo != line.JournalNo || other.APInvoiceID != line.APInvoiceID)
            return 0;
        if (!apLinesAlike(line, other))
            continue;
        other.Amount = other.Amount + line.Amount;
        other.OvertimeAmount = other.OvertimeAmount + line.OvertimeAmount;
        other.PremiumAmount = other.PremiumAmount + line.PremiumAmount;
        other.OvertimeHours = other.OvertimeHours + line.OvertimeHours;
        other.PremiumHours = other.PremiumHours + line.PremiumHours;
        other.SubsidiaryQuantity = other.SubsidiaryQuantity + line.SubsidiaryQuantity;
        if (const int code = earlier.tryUpdate()) {
            // The line is added on its own instead, so that its amount is not lost.
            logError(run, "GLTransAlias ADD Error" + std::to_string(code) + ", APSummarizeGLTrans");
            return 0;
        }
        // The merged amount counts in the balances and the run's balance as an added line would.
        FillGLBal(run);
        addToOutOfBalance(run);
        work.insertFlag = false;
        return 0;
    }
    return 0;
}

} // namespace corlane::cormisc
