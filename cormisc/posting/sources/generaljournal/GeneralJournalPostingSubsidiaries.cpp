// The subsidiaries of a general journal line, once the line is posted: a job line charges its
// job cost line (and change order) and the job's totals, or, with the cost code of ten zeros,
// the job's billings or receipts; an equipment line the unit's income or its cost category. A
// debit adds and a credit subtracts; a missing row is logged and nothing is written for it.

#include "cormisc/posting/sources/generaljournal/GeneralJournalPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/EquipmentTotals.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The cost code of a job line that bills the job or records a receipt, rather than a cost.
constexpr std::string_view BillingCostCode = "0000000000";

// +1 for a debit, -1 for a credit.
Decimal subsidiarySign(const data::GLTRANS::Record& line)
{
    // Only "C" counts as a credit; any other value, a blank one included, is taken as a debit.
    return Decimal(line.CreditDebit == "C" ? -1 : 1);
}

} // namespace

// postLine calls this only for a line that was written, with subsidiary "J" and a job id. CheckJob
// runs first for both kinds of line; the cost code alone then decides between the job's costs and
// its billings.
void GeneralJournalPostingCourse::postJobLine()
{
    CheckJob(postingRun());
    if (postingRun().session.rec<data::GLTRANS>().CostCode != BillingCostCode)
        postJobCost();
    else
        postJobBilling();
}

// The cost row is fetched once by the line's subsidiary code, changed in its buffer and written
// once near the end. The steps between, postChangeOrder among them, add to that same buffer, so
// nothing here may fetch another JCCOST row before the update.
void GeneralJournalPostingCourse::postJobCost()
{
    PostingRun& run = postingRun();
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    data::GLTRANS::Record& line = journal.rec();
    data::Table<data::JCCOST>& costs = run.session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = line.SubsidiaryCode;
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run, "JCCost Read Error" + std::to_string(code) + ", GLposting10 - Subsidiary Code:" +
                          line.SubsidiaryCode.str(),
                 "GLposting10");
        return;
    }
    // The line is already stored, so taking the code and cost code from the cost row needs a
    // second write. If that write fails it is logged, and the totals below are still posted.
    line.SubsidiaryCode = cost.RecordID;
    line.CostCode = cost.CostCode;
    if (const int code = journal.tryUpdate())
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", GLposting25", "GLposting25");

    // The sign goes on amount and quantity alike: a credit of 250.00 for 2 units gives -250.00 and
    // -2, a debit 250.00 and 2.
    const Decimal sign = subsidiarySign(line);
    const Decimal amount = sign * line.Amount;
    const Decimal quantity = sign * line.SubsidiaryQuantity;
    cost.CostToDate = cost.CostToDate + amount;
    cost.CostThisPosting = amount;
    cost.UnitsToDate = cost.UnitsToDate + quantity;
    cost.UnitsThisPosting = quantity;

    // The job's totals take the line's cost with its regular, overtime and premium parts.
    const Decimal regularAmount = amount - line.OvertimeAmount - line.PremiumAmount;
    // Hours split as the amounts do, with regular as the remainder, so the three parts add up to
    // the line's quantity: a debit of 10 hours with 2 overtime and 1 premium leaves 7 regular.
    const Decimal regularHours = quantity - line.OvertimeHours - line.PremiumHours;
    // FillJCHeaderTotals is handed nothing but the run, so the line's values are set here before
    // it is called; the hours go over as doubles.
    run.JobCostAmount = amount;
    run.LineHours = quantity.toDouble();
    run.LineLaborAmount = {regularAmount, line.OvertimeAmount, line.PremiumAmount};
    run.LineLaborHours = {regularHours.toDouble(), line.OvertimeHours.toDouble(), line.PremiumHours.toDouble()};
    cost.RegularAmount = cost.RegularAmount + regularAmount;
    cost.OvertimeAmount = cost.OvertimeAmount + line.OvertimeAmount;
    cost.PremiumAmount = cost.PremiumAmount + line.PremiumAmount;
    cost.RegularHours = cost.RegularHours + regularHours;
    cost.OvertimeHours = cost.OvertimeHours + line.OvertimeHours;
    cost.PremiumHours = cost.PremiumHours + line.PremiumHours;
    // This has to come before the update of the cost row, because postChangeOrder leaves its
    // change-order totals in the cost buffer for that update to store. A line with CODID 0 belongs
    // to no change order.
    if (line.CODID != 0)
        postChangeOrder(amount, quantity);

    // The job's totals move only when the cost row was written, so a failed write does not leave
    // the job ahead of its cost lines.
    if (const int code = costs.tryUpdate())
        logError(run, "JCCost Write Error" + std::to_string(code) + ", GLposting11", "GLposting11");
    else
        FillJCHeaderTotals(run);
}

// The change-order line of the cost; the cost line's change-order totals follow only a change
// order that was written.
void GeneralJournalPostingCourse::postChangeOrder(const Decimal& amount, const Decimal& quantity)
{
    // The cost record here is the row postJobCost has fetched but not yet written. This method
    // changes it in the buffer and leaves the writing to its caller; the amounts arrive already
    // signed.
    PostingRun& run = postingRun();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    data::JCCOST::Record& cost = run.session.rec<data::JCCOST>();
    data::Table<data::JCCOD>& changeOrders = run.session.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    const std::string which = ", JCCOD:CODID=" + std::to_string(line.CODID) + " " + line.ChangeOrder.str();
    changeOrders.clear();
    changeOrder.CODID = line.CODID;
    // A change order that cannot be read ends only this step: postJobCost still writes the cost
    // row, with its change-order totals as they were.
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(run, "JCCOD Read Error" + std::to_string(code) + which + " - GLposting25-1", "GLposting25-1");
        return;
    }
    changeOrder.CostToDate = changeOrder.CostToDate + amount;
    changeOrder.UnitsToDate = changeOrder.UnitsToDate + quantity;
    if (const int code = changeOrders.tryUpdate()) {
        logError(run, "JCCOD Write Error" + std::to_string(code) + which + " - GLposting25-2", "GLposting25-2");
        return;
    }
    cost.COCostToDate = cost.COCostToDate + amount;
    cost.COUnitsToDate = cost.COUnitsToDate + quantity;
}

// A billing or receipt line: a credit raises what the job billed (or received), a debit lowers it.
void GeneralJournalPostingCourse::postJobBilling()
{
    PostingRun& run = postingRun();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::string recordId = std::to_string(line.RecordID);
    // A wrong journal id is logged but does not stop the line. Below, only "C/R" goes to the
    // receipts, so such a line counts as billed.
    if (line.JournalID != "C/R" && line.JournalID != "S/J")
        logError(run, "Journal ID must be \"C/R\" or \"S/J\" in GLTrans Record:" + recordId);

    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    data::JCHEADER::Record& job = jobs.rec();
    jobs.clear();
    job.JobID = line.JobID;
    if (const int code = jobs.tryFetch(data::JCHEADER::KeyJobID)) {
        logError(run, "JCHeader Read Error" + std::to_string(code) + ", GLposting08 Missing:" + line.JobID.str(),
                 "GLposting08");
        return;
    }
    // The sign is the reverse of subsidiarySign, which therefore cannot be used here: a credit of
    // 500.00 gives +500.00 and a debit -500.00.
    const Decimal change = line.CreditDebit == "C" ? Decimal(line.Amount) : -line.Amount;
    if (line.JournalID == "C/R")
        job.Received = job.Received + change;
    else
        job.Billed = job.Billed + change;
    if (const int code = jobs.tryUpdate())
        logError(run, "JCHeader Write Error" + std::to_string(code) + ", GLposting09", "GLposting09");
}

// The cost category picks the table: ".R" and ".I" go to the unit's own row, found by equipment
// id, and any other category to a cost row found by the subsidiary code.
void GeneralJournalPostingCourse::postEquipmentLine()
{
    PostingRun& run = postingRun();
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // The income helpers get the same signed values as the cost helper and are not told the side
    // of the line: a credit of 300.00 reaches them as -300.00.
    const Decimal sign = subsidiarySign(line);
    const Decimal amount = sign * line.Amount;
    const Decimal quantity = sign * line.SubsidiaryQuantity;
    const bool rental = line.CostCategory == ".R";
    const bool internal = line.CostCategory == ".I";

    if (rental || internal) {
        data::Table<data::EQHEADER>& units = run.session.access<data::EQHEADER>();
        data::EQHEADER::Record& unit = units.rec();
        units.clear();
        unit.EQUIPMENTID = line.EquipmentID;
        if (const int code = units.tryFetch(data::EQHEADER::KeyEquipmentID)) {
            logError(run, "EQHeader Read Error" + std::to_string(code) + ", GLposting GLT:EquipmentID=" +
                              line.EquipmentID.str(),
                     "GLposting");
            return;
        }
        if (rental)
            addRentalIncome(unit, amount, quantity);
        else
            addInternalIncome(unit, amount, quantity);
        if (const int code = units.tryUpdate())
            logError(run, "EQHeader Write Error" + std::to_string(code) + ", GLposting", "GLposting");
        // An income line ends here, so its subsidiary code is never looked up among the cost rows.
        return;
    }

    data::Table<data::EQCOST>& costs = run.session.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    costs.clear();
    // The key is positions 1 to 20 of the padded code, whereas postJobCost uses the code whole;
    // characters beyond the twentieth play no part in the match.
    cost.RecordID = sub(line.SubsidiaryCode.padded(), 1, 20);
    if (const int code = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(run, "EQCost Read Error" + std::to_string(code) + ", GLposting12 - Subsidiary:" +
                          line.SubsidiaryCode.str(),
                 "GLposting12");
        return;
    }
    addEquipmentCost(cost, amount, quantity);
    if (const int code = costs.tryUpdate())
        logError(run, "EQCost Write Error" + std::to_string(code) + ", GLposting13", "GLposting13");
}

} // namespace corlane::cormisc
