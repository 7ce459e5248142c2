// The closing of an inventory run: the burden lines, the assembly check, one summary line per
// inventory account, the SYSTEMS row, and the posting reports.

#include "cormisc/posting/sources/inventory/InventoryPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/PrintINAdjustPost.h"
#include "cormisc/postingreports/PrintINVAdjustmentPostingReports.h"
#include "cormisc/postingreports/PrintINVGLPosting.h"
#include "cormisc/postingreports/PrintINVPickTicketPostingReports.h"
#include "cormisc/postingreports/PrintINVPost.h"
#include "runtime/MessagePort.h"

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

// Closing steps 1 to 3, before the course tests the balance.
void InventoryPostingCourse::writeClosingLines()
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.ItemID = "";
    line.Reference = "";
    line.ChangeOrder = "";
    line.CODID = 0;
    line.PurchaseID = 0;
    AddBurden(run);
    AddBurdenContra(run);
    checkAssemblies();
    writeSummaryLines();
}

// Every assembly's components must have gone into its assembled item.
void InventoryPostingCourse::checkAssemblies()
{
    for (const AssemblyEntry& entry : work_.assemblyQue)
        if (!entry.amount.isZero())
            logError(postingRun(), "Error0, AssembID=" + std::to_string(entry.assemblyId) + " has not accounted for " +
                                       plainNumberText(entry.amount) + ", INVposting49",
                     "INVposting49");
}

// One line per inventory account: what the run took out is a credit, what it put in a debit.
void InventoryPostingCourse::writeSummaryLines()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (const PurAccEntry& entry : work_.purAccQue) {
        const Decimal amount = entry.amount.round(Cent);
        line.AccountNumber = entry.account;
        if (amount.isNegative()) {
            line.Amount = -amount;
            line.CreditDebit = "D";
        } else {
            line.Amount = amount;
            line.CreditDebit = "C";
        }
        line.Description = work_.adjustment ? "INV Posting: Adjustment" : "INV Posting: Ticket";
        line.JournalID = "INV";
        line.TransDate = run.module.EFFECTIVEDATE;
        line.FiscalPeriod = Decimal(run.PostingPeriod);
        line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
        line.Posted = 1;
        line.PostingDate = run.today();
        line.PostingTime = run.now();
        line.UserID = globals.USERID;
        line.ClearedStatus = "N";
        line.SubsidiaryID = "N";
        line.SubsidiaryQuantity = Decimal(0);
        // A summary line has no quantity, so no unit either (the buffer still holds the last
        // line's).
        line.SubsidiaryUnit = "";
        line.CustomerID = 0;
        line.CheckNo = "";
        line.CostCategory = "";
        line.JobID = "";
        line.CostCode = "";
        line.EquipmentID = "";
        line.SubsidiaryCode = "";
        line.CostType = "";
        line.CodeTypeGroup = "";
        line.ItemID = "";
        line.Reference = "";
        line.LocationID = "";
        line.BinID = "";
        line.SerialNo = 0;
        line.LineNo = Decimal(line.LineNo) + Decimal(1);
        line.RecordID += 1;
        if (const int code = PostAndCountGLTransLine(run))
            logError(run, "GLTrans ADD Error" + std::to_string(code) + ", INVposting28", "INVposting28");
    }
    work_.purAccQue.clear();
}

// Closing step 5: the run's journal number, whatever the run wrote.
void InventoryPostingCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "Systems Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");
}

bool InventoryPostingCourse::wroteLedgerLines()
{
    return !Decimal(postingRun().session.rec<data::GLTRANS>().LineNo).isZero();
}

// The detail report and the ledger summary, merged into one report or apart by the user's
// choice; without any ledger line written, apart means the detail report alone.
void InventoryPostingCourse::printReports()
{
    PostingRun& run = postingRun();
    PostingReportOutput* output = control().endings().reportOutput();
    const RunJournals journals = run.runJournals.only(highestJournalNumber);
    std::vector<std::pair<const char*, PostingStepResult>> printed;
    if (run.globals().SEPARATEPOSTINGREPORTS == 0) {
        if (work_.adjustment)
            printed.emplace_back("PrintINVAdjustmentPostingReports",
                                 PrintINVAdjustmentPostingReports(run.session, output, journals));
        else
            printed.emplace_back("PrintINVPickTicketPostingReports",
                                 PrintINVPickTicketPostingReports(run.session, output, journals));
    } else {
        if (work_.adjustment)
            printed.emplace_back("PrintINAdjustPost", PrintINAdjustPost(run.session, output, journals));
        else
            printed.emplace_back("PrintINVPost", PrintINVPost(run.session, output, journals));
        if (wroteLedgerLines())
            printed.emplace_back("PrintINVGLPosting", PrintINVGLPosting(run.session, output, journals));
    }
    for (const auto& [procedure, result] : printed) {
        if (!result.failed())
            continue;
        // The run goes on to its end; the user learns that a report has no PDF file.
        Message message;
        message.text = result.text;
        message.caption = procedure;
        message.icon = MessageIcon::Exclamation;
        run.session.context().messages().ask(message);
    }
}

} // namespace corlane::cormisc
