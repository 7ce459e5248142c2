/*
 * Sums a job's cost, hours, billing, receipts, contract and retention again from the journal,
 * change orders, invoices and payroll lines. The job header is copied, zeroed as the options ask,
 * filled in memory by the steps of one pass object and written back at the end, while cost lines
 * and change-order lines are saved as the pass goes. The order counts: the cost line step clears
 * the billed figures that the retention step later adds to. The steps share the session's tables,
 * each with one current row, so ids or rows are collected before a loop that writes to or
 * refetches from the same table.
 */
#include "cormisc/utilities/recalculation/RebuildJobTotals.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// Fixed-width part of a composed code: longer text is cut, shorter text is filled with blanks.
// "12" at width 10 becomes "12" and eight blanks.
std::string jobTotalsPadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

// A journal line's cost: a debit adds, a credit takes off.
// A revenue line without an item bills the job: it counts as billed, never as cost.
bool jobTotalsRevenueBilling(const data::GLTRANS::Record& line)
{
    return line.RevenueFlag == 1 && line.ItemID.clip().empty();
}

// A debit of 100 gives 100 and a credit of 100 gives -100; anything but "D" is taken as a credit.
Decimal jobTotalsCost(const data::GLTRANS::Record& line)
{
    return line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -line.Amount;
}

// Signed as the cost is, so that a credit takes back units and hours along with the money.
Decimal jobTotalsQuantity(const data::GLTRANS::Record& line)
{
    return line.CreditDebit.clip() == "D" ? Decimal(line.SubsidiaryQuantity) : -line.SubsidiaryQuantity;
}

// The job's figures that a rebuild sums, zeroed as the options ask.
void zeroJobTotals(data::JCHEADER::Record& job, const JobCostOptions& options)
{
    // The budget is cleared here too, because rebuildCostLine adds each line's current budget to
    // it again.
    if (options.costToDate) {
        job.TotalBudget = job.TotalCostToDate = Decimal(0);
        job.LaborCostToDate = job.MaterialCostToDate = job.SubcontractCostToDate = Decimal(0);
        job.EquipmentCostToDate = job.GeneralCostToDate = job.BurdenCostToDate = Decimal(0);
        job.LaborPayToDate = job.OvertimePayToDate = job.PremiumPayToDate = Decimal(0);
        // Hours are cleared only together with the cost, since the journal walk that sums them
        // again runs only for costToDate.
        if (options.quantityToDate)
            job.TotalManHours = job.RegularHours = job.OvertimeHours = job.PremiumHours = Decimal(0);
    }
    if (options.billedToDate)
        job.Billed = Decimal(0);
    if (options.receivedToDate)
        job.Received = Decimal(0);
    // The starting point for approvedChangeOrders, which adds the approved amounts on top.
    if (options.currentContract)
        job.CurrentContract = job.OriginalContract;
}

// One job's rebuild. It holds references, so the session, options and job record must outlive it;
// the totals go into the caller's job record, which the caller has to save.
class JobTotalsPass {
public:
    JobTotalsPass(data::Session& session, UtilityTransaction& transaction, const JobCostOptions& options,
                  UtilityProgress& progress, std::string& currentCode, data::JCHEADER::Record& job)
        : session_(session), transaction_(transaction), options_(options), progress_(progress),
          currentCode_(currentCode), job_(job), jobId_(job.JobID.clip())
    {
    }

    void costLines();
    void approvedChangeOrders();
    void billedAndReceived();
    // Adds to the BilledToDate of the cost lines, so it has to follow costLines, which sets that
    // figure to 0.
    void retention();
    // True when the date in the job record was changed, which tells the caller that the header
    // needs saving.
    bool lastDateWorked();

private:
    void rebuildCostLine(data::JCCOST::Record& line);
    void addCost(data::JCCOST::Record& line, const data::GLTRANS::Record& entry);
    void changeOrderRevisions(data::JCCOST::Record& line);
    void bookOnChangeOrderLine(const data::GLTRANS::Record& entry, const Decimal& cost, const Decimal& quantity);
    std::int32_t matchingChangeOrderLine(const data::GLTRANS::Record& entry);
    bool fetchChangeOrderLine(std::int32_t id);
    // Must not run while GLTRANS is being walked, as it moves that table to other rows.
    void writeLinks();
    bool invoiceIsType3(std::int32_t invoiceId);
    // The job's cost line of an entry mask (its primary id), 0 when it has none.
    std::int32_t costLineOf(const std::string& entryMask);

    data::Session& session_;
    UtilityTransaction& transaction_;
    const JobCostOptions& options_;
    UtilityProgress& progress_;
    std::string& currentCode_;
    data::JCHEADER::Record& job_;
    std::string jobId_;
    // Journal lines whose change-order line was gone, with the line of the same change order
    // they are linked to instead; written once the walk over the journal is done.
    std::vector<std::pair<std::int32_t, std::int32_t>> links_;
};

// Collects the ids first, then rebuilds each line on a copy and saves it. When only billedToDate
// is asked, a line merely has its billed figure cleared and its other figures stay.
void JobTotalsPass::costLines()
{
    data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
    std::vector<std::int32_t> ids;
    lines.clear();
    lines.rec().JobID = jobId_;
    lines.setPrefix(data::JCCOST::KeyJobID, 1);
    while (lines.next() == 0)
        ids.push_back(lines.rec().PrimaryRecordID);
    for (const std::int32_t id : ids) {
        lines.clear();
        lines.rec().PrimaryRecordID = id;
        if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
            continue;
        data::JCCOST::Record line = lines.rec();
        // The status line names the line before the step redraws it.
        currentCode_ = "Job: " + jobId_ + "  CostCode: " + std::string(line.EntryMask.clip());
        progress_.step();
        if (options_.billedToDate)
            line.BilledToDate = Decimal(0);
        if (options_.costToDate)
            rebuildCostLine(line);
        // The table is placed on the row again before the rebuilt copy replaces it; a line that
        // can no longer be fetched is skipped.
        lines.clear();
        lines.rec().PrimaryRecordID = id;
        if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
            continue;
        lines.rec() = line;
        if (lines.tryUpdate() != 0)
            transaction_.reportFailure(" Saving JCCost");
    }
}

void JobTotalsPass::rebuildCostLine(data::JCCOST::Record& line)
{
    // Cost code, one character of type and three of group make the mask. It is filled before the
    // change orders are looked up by it, and costLines saves it, so that costLineOf can find the
    // line later.
    if (line.EntryMask.clip().empty())
        line.EntryMask = std::string(line.CostCode.clip()) + jobTotalsPadded(line.CostType.clip(), 1) +
                         jobTotalsPadded(line.GroupCode.clip(), 3);
    job_.TotalBudget = job_.TotalBudget + line.CurrentBudget;
    // Has to come before the journal walk: it sets the cost of the change-order lines to 0, and
    // the walk then adds to them.
    changeOrderRevisions(line);
    line.CostToDate = line.COCostToDate = Decimal(0);
    line.RegularAmount = line.OvertimeAmount = line.PremiumAmount = Decimal(0);
    if (options_.quantityToDate) {
        line.UnitsToDate = line.COUnitsToDate = Decimal(0);
        line.RegularHours = line.OvertimeHours = line.PremiumHours = Decimal(0);
    }
    data::Table<data::GLTRANS>& entries = session_.access<data::GLTRANS>();
    entries.clear();
    // The journal keys a cost line by job (10), cost code (10), type (1) and group, so each part
    // before the group is padded to keep the next in its place.
    entries.rec().SubsidiaryCode = jobTotalsPadded(line.JobID.clip(), 10) + jobTotalsPadded(line.CostCode.clip(), 10) +
                                   jobTotalsPadded(line.CostType.clip(), 1) + std::string(line.GroupCode.clip());
    // Every line of the cost line is read, and of each only what its cost and its change-order
    // line take: the journal holds far more columns than these.
    using F = data::GLTRANS::F;
    // Whatever the loop below, addCost and matchingChangeOrderLine take from an entry has to be
    // listed here, RecordID included, which the links are kept by.
    static constexpr std::array<int, 15> Fields = {
        F::RecordID,      F::SubsidiaryID,   F::JournalID,     F::RevenueFlag,     F::ItemID,
        F::CreditDebit,   F::Amount,         F::SubsidiaryQuantity, F::OvertimeAmount, F::PremiumAmount,
        F::OvertimeHours, F::PremiumHours,   F::CODID,         F::ChangeOrder,     F::CodeTypeGroup};
    if (entries.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1) == 0 && entries.narrowWalk(Fields) == 0)
        entries.readWholePages();
    while (entries.next() == 0) {
        const data::GLTRANS::Record& entry = entries.rec();
        // Only job entries count as cost; those of journal "J/C" and the revenue billings are left
        // out. billedAndReceived picks up the billings instead.
        if (entry.SubsidiaryID.clip() != "J" || entry.JournalID.clip() == "J/C" || jobTotalsRevenueBilling(entry))
            continue;
        addCost(line, entry);
    }
    // The walk is over, so GLTRANS may be moved and written now.
    writeLinks();
    // This and the next two options take effect only in a cost rebuild, as nothing else calls this
    // method.
    if (options_.zeroPercent)
        line.PercentComplete = Decimal(0);
    if (options_.zeroCostToComplete)
        line.CostToComplete = Decimal(0);
    if (options_.zeroAddlCost)
        line.AddlCostToComplete = Decimal(0);
}

// Adds one journal entry to the cost line, the job and, where it names one, the change-order line.
// `entry` is the current row of the GLTRANS walk, so nothing called from here may touch that
// table.
void JobTotalsPass::addCost(data::JCCOST::Record& line, const data::GLTRANS::Record& entry)
{
    const Decimal cost = jobTotalsCost(entry);
    const Decimal quantity = jobTotalsQuantity(entry);
    line.CostToDate = line.CostToDate + cost;
    job_.TotalCostToDate = job_.TotalCostToDate + cost;
    const std::string_view type = line.CostType.clip();
    // A type other than these six still counts in the line's cost and the job's total cost, but in
    // no total by type.
    Decimal* typeTotal = type == "L"   ? &job_.LaborCostToDate
                         : type == "M" ? &job_.MaterialCostToDate
                         : type == "S" ? &job_.SubcontractCostToDate
                         : type == "E" ? &job_.EquipmentCostToDate
                         : type == "G" ? &job_.GeneralCostToDate
                         : type == "B" ? &job_.BurdenCostToDate
                                       : nullptr;
    if (typeTotal != nullptr)
        *typeTotal = *typeTotal + cost;
    if (type == "L" || type == "B") {
        // The regular part is what overtime and premium leave: a cost of 500 with 120 overtime and
        // 30 premium adds 350. The job's LaborPayToDate below takes the whole 500.
        line.RegularAmount = line.RegularAmount + cost - (entry.OvertimeAmount + entry.PremiumAmount);
        line.OvertimeAmount = line.OvertimeAmount + entry.OvertimeAmount;
        line.PremiumAmount = line.PremiumAmount + entry.PremiumAmount;
        job_.LaborPayToDate = job_.LaborPayToDate + cost;
        job_.OvertimePayToDate = job_.OvertimePayToDate + entry.OvertimeAmount;
        job_.PremiumPayToDate = job_.PremiumPayToDate + entry.PremiumAmount;
    }
    if (type == "L" && options_.quantityToDate) {
        // Hours are split the same way, for type "L" only: a quantity of 50 with 8 overtime and 2
        // premium hours leaves 40 regular. TotalManHours takes all 50.
        const Decimal regular = quantity - (entry.OvertimeHours + entry.PremiumHours);
        job_.TotalManHours = job_.TotalManHours + quantity;
        job_.RegularHours = job_.RegularHours + regular;
        job_.OvertimeHours = job_.OvertimeHours + entry.OvertimeHours;
        job_.PremiumHours = job_.PremiumHours + entry.PremiumHours;
        line.RegularHours = line.RegularHours + regular;
        line.OvertimeHours = line.OvertimeHours + entry.OvertimeHours;
        line.PremiumHours = line.PremiumHours + entry.PremiumHours;
    }
    if (options_.quantityToDate)
        line.UnitsToDate = line.UnitsToDate + quantity;
    // The cost line's change-order share grows even when no change-order line is found to book the
    // entry on.
    if (entry.CODID != 0) {
        line.COCostToDate = line.COCostToDate + cost;
        if (options_.quantityToDate)
            line.COUnitsToDate = line.COUnitsToDate + quantity;
        bookOnChangeOrderLine(entry, cost, quantity);
    }
}

// The line's change orders summed again from their revisions; the cost and units booked on each
// change-order line start again from nothing and are summed from the journal after this.
void JobTotalsPass::changeOrderRevisions(data::JCCOST::Record& line)
{
    line.ChangeOrders = line.ChangeOrderUnits = Decimal(0);
    data::Table<data::JCCOD>& orderLines = session_.access<data::JCCOD>();
    std::vector<std::int32_t> ids;
    orderLines.clear();
    orderLines.rec().JOBID = jobId_;
    // Change-order lines carry the cost line's whole mask in their CostCode, not just its cost
    // code.
    orderLines.rec().CostCode = std::string(line.EntryMask.clip());
    orderLines.setPrefix(data::JCCOD::KeyJobCostCode, 2);
    while (orderLines.next() == 0)
        ids.push_back(orderLines.rec().CODID);
    // The updates go through the table that was walked above, hence the list of ids.
    for (const std::int32_t id : ids) {
        if (!fetchChangeOrderLine(id))
            continue;
        data::JCCOD::Record& orderLine = orderLines.rec();
        line.ChangeOrders = line.ChangeOrders + Decimal(orderLine.BUDGETREVISIONAMT);
        line.ChangeOrderUnits = line.ChangeOrderUnits + Decimal(orderLine.QUANTITYREVISIONAMT);
        orderLine.CostToDate = Decimal(0);
        if (options_.quantityToDate)
            orderLine.UnitsToDate = Decimal(0);
        if (orderLines.tryUpdate() != 0)
            transaction_.reportFailure(" Saving JCCOD");
    }
}

// A journal line booked on a change-order line adds to that line. When the line it names is
// gone, it is linked to a line of the same change order on its cost code, and added there once.
void JobTotalsPass::bookOnChangeOrderLine(const data::GLTRANS::Record& entry, const Decimal& cost,
                                          const Decimal& quantity)
{
    // On success the fetched row stays current in the shared JCCOD table, and the additions below
    // go to that row. Without a match the entry is left unlinked and adds to no change-order line.
    if (!fetchChangeOrderLine(entry.CODID)) {
        const std::int32_t linked = matchingChangeOrderLine(entry);
        if (linked == 0 || !fetchChangeOrderLine(linked))
            return;
        // Only noted here, because the caller is still walking GLTRANS.
        links_.emplace_back(entry.RecordID, linked);
    }
    data::Table<data::JCCOD>& orderLines = session_.access<data::JCCOD>();
    orderLines.rec().CostToDate = orderLines.rec().CostToDate + cost;
    if (options_.quantityToDate)
        orderLines.rec().UnitsToDate = orderLines.rec().UnitsToDate + quantity;
    if (orderLines.tryUpdate() != 0)
        transaction_.reportFailure(" Saving JCCOD");
}

// Returns the first line of the entry's cost code that has its change-order number and whose
// change order still exists in JCCOH, or 0. The caller must fetch the line by the returned id
// before changing it.
std::int32_t JobTotalsPass::matchingChangeOrderLine(const data::GLTRANS::Record& entry)
{
    const std::string changeOrder(entry.ChangeOrder.clip());
    data::Table<data::JCCOD>& orderLines = session_.access<data::JCCOD>();
    data::Table<data::JCCOH>& orders = session_.access<data::JCCOH>();
    orderLines.clear();
    orderLines.rec().JOBID = jobId_;
    orderLines.rec().CostCode = std::string(entry.CodeTypeGroup.clip());
    orderLines.setPrefix(data::JCCOD::KeyJobCostCode, 2);
    while (orderLines.next() == 0) {
        if (orderLines.rec().CHANGEORDERID.clip() != changeOrder)
            continue;
        orders.clear();
        orders.rec().COID = orderLines.rec().COID;
        if (orders.tryFetch(data::JCCOH::KeyCOID) == 0)
            return orderLines.rec().CODID;
    }
    return 0;
}

// Places the shared JCCOD table on the line for the caller to read or change. An id of 0 means no
// line and is refused without a lookup.
bool JobTotalsPass::fetchChangeOrderLine(std::int32_t id)
{
    if (id == 0)
        return false;
    data::Table<data::JCCOD>& orderLines = session_.access<data::JCCOD>();
    orderLines.clear();
    orderLines.rec().CODID = id;
    return orderLines.tryFetch(data::JCCOD::KeyCODID) == 0;
}

void JobTotalsPass::writeLinks()
{
    data::Table<data::GLTRANS>& entries = session_.access<data::GLTRANS>();
    // Each entry is fetched in full again, since the walk read only some of its columns, and just
    // its CODID is changed.
    for (const auto& [recordId, orderLine] : links_) {
        entries.clear();
        entries.rec().RecordID = recordId;
        if (entries.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            continue;
        entries.rec().CODID = orderLine;
        if (entries.tryUpdate() != 0)
            transaction_.reportFailure(" Saving GLTrans");
    }
    // Emptied so that the next cost line does not write these links a second time.
    links_.clear();
}

// The current contract is the original one raised by every approved change order of the job.
void JobTotalsPass::approvedChangeOrders()
{
    // Relies on CurrentContract having been set back to the original: 100,000 with approved
    // amounts of 5,000 and -2,000 gives 103,000. Other statuses add nothing.
    data::Table<data::JCCOH>& orders = session_.access<data::JCCOH>();
    orders.clear();
    orders.rec().JOBID = jobId_;
    orders.setPrefix(data::JCCOH::KeyJobID, 1);
    while (orders.next() == 0)
        if (orders.rec().Status.clip() == "Approved")
            job_.CurrentContract = job_.CurrentContract + Decimal(orders.rec().APPROVEDAMT);
}

// An invoice that cannot be found answers false, so its journal line still counts.
bool JobTotalsPass::invoiceIsType3(std::int32_t invoiceId)
{
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
    return invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 && invoices.rec().Type == 3;
}

void JobTotalsPass::billedAndReceived()
{
    const std::string jobPart = jobTotalsPadded(jobId_, 10);
    std::vector<data::GLTRANS::Record> counted;
    data::Table<data::GLTRANS>& entries = session_.access<data::GLTRANS>();
    entries.clear();
    // Starts at the first code from the job id on and walks in code order until the job part
    // changes.
    entries.rec().SubsidiaryCode = jobId_;
    // What tells a line's part and its billing: the walk reads no other column of the wide line.
    using F = data::GLTRANS::F;
    static constexpr std::array<int, 7> Fields = {F::SubsidiaryID, F::JournalID,   F::RevenueFlag, F::ItemID,
                                                  F::ARInvoiceID,  F::CreditDebit, F::Amount};
    if (entries.set(data::GLTRANS::KeySubsidiaryCode) == 0)
        entries.narrowWalk(Fields);
    // Each line's code padded to its 24 characters, in one string for the whole walk.
    std::string padded;
    padded.reserve(24);
    while (entries.next() == 0) {
        padded.assign(entries.rec().SubsidiaryCode.clip().substr(0, 24));
        padded.resize(24, ' ');
        const std::string_view code(padded);
        // The padded ten characters are compared whole, so job "12" does not run on into the lines
        // of job "123".
        if (code.substr(0, 10) != jobPart)
            break;
        if (entries.rec().SubsidiaryID.clip() != "J" || entries.rec().JournalID.clip() == "J/C")
            continue;
        // A cost code of ten zeros marks a line that counts toward billing or receipts; a revenue
        // billing counts under any cost code.
        if (code.substr(10, 10) == "0000000000" || jobTotalsRevenueBilling(entries.rec()))
            counted.push_back(entries.rec());
    }
    for (const data::GLTRANS::Record& entry : counted) {
        if (entry.ARInvoiceID != 0 && invoiceIsType3(entry.ARInvoiceID))
            continue;
        currentCode_ = "Job: " + jobId_ + "  CostCode: 0000000000";
        // A credit of 1,000 has a cost of -1,000 and so adds 1,000 here, while a debit takes off.
        // Journal "C/R" goes to the receipts, every other journal to the billings.
        const Decimal billing = -jobTotalsCost(entry); // billings are credits
        if (entry.JournalID.clip() == "C/R") {
            if (options_.receivedToDate)
                job_.Received = job_.Received + billing;
        } else if (options_.billedToDate) {
            job_.Billed = job_.Billed + billing;
        }
    }
}

// Sums the retention of the job's invoices, then adds their detail amounts to the cost lines they
// bill. Detail lines with a JobCostLine of 0 are passed over.
void JobTotalsPass::retention()
{
    job_.Retained = job_.RetentionReconciled = Decimal(0);
    std::vector<std::uint32_t> invoiceIds;
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    invoices.clear();
    invoices.rec().JobID = jobId_;
    invoices.setPrefix(data::ARINV::KeyJobID, 1);
    while (invoices.next() == 0) {
        job_.Retained = job_.Retained + invoices.rec().Retention;
        job_.RetentionReconciled =
            job_.RetentionReconciled + invoices.rec().RetentionReconciled + invoices.rec().RetentionBillingsApplied;
        invoiceIds.push_back(invoices.rec().InvoiceID);
    }
    data::Table<data::ARDETAIL>& details = session_.access<data::ARDETAIL>();
    data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
    for (const std::uint32_t invoiceId : invoiceIds) {
        std::vector<data::ARDETAIL::Record> billed;
        details.clear();
        details.rec().InvoiceID = invoiceId;
        details.setPrefix(data::ARDETAIL::KeyInvoiceID, 1);
        while (details.next() == 0)
            if (details.rec().JobCostLine != 0)
                billed.push_back(details.rec());
        for (const data::ARDETAIL::Record& detail : billed) {
            // The first 14 characters of the item hold the mask: cost code, type and group. The
            // search walks JCCOST itself, so the row to change is fetched only after it.
            const std::int32_t lineId = costLineOf(std::string(detail.ItemID.clip().substr(0, 14)));
            lines.clear();
            lines.rec().PrimaryRecordID = lineId;
            if (lineId == 0 || lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
                continue;
            lines.rec().BilledToDate = lines.rec().BilledToDate + detail.Amount;
            if (lines.tryUpdate() != 0)
                transaction_.reportFailure(" Saving JCCost");
        }
    }
}

std::int32_t JobTotalsPass::costLineOf(const std::string& entryMask)
{
    data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
    lines.clear();
    lines.rec().JobID = jobId_;
    lines.setPrefix(data::JCCOST::KeyJobID, 1);
    while (lines.next() == 0)
        if (lines.rec().EntryMask.clip() == entryMask)
            return lines.rec().PrimaryRecordID;
    return 0;
}

// Takes the latest date among the job's payroll lines, leaving out those of checks with a void
// link. A line whose check is not found still counts, and with no line left the date becomes 0.
bool JobTotalsPass::lastDateWorked()
{
    std::vector<std::pair<std::uint32_t, Date>> worked;
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
    details.clear();
    details.rec().JobID = jobId_;
    details.setPrefix(data::PRDETAIL::KeyJobID, 1);
    while (details.next() == 0)
        worked.emplace_back(details.rec().TransID, details.rec().Date);
    Date last = 0;
    data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
    for (const auto& [check, date] : worked) {
        checks.clear();
        checks.rec().TransID = check;
        const bool voided = checks.tryFetch(data::PRTRANS::KeyTransID) == 0 && checks.rec().VoidLinkID != 0;
        if (!voided && date > last)
            last = date;
    }
    if (last == job_.DateLastWorked)
        return false;
    job_.DateLastWorked = last;
    return true;
}

} // namespace

// A job id without a header changes nothing. By the time the header is saved, the cost lines and
// change-order lines have already been updated.
void RebuildJobTotals::rebuild(const std::string& jobId)
{
    data::Table<data::JCHEADER>& headers = session_.access<data::JCHEADER>();
    headers.clear();
    headers.rec().JobID = jobId;
    if (headers.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return;
    // A copy, because the steps add to it over many reads and it must hold the cleared figures
    // until the end.
    data::JCHEADER::Record job = headers.rec();
    zeroJobTotals(job, options_);
    JobTotalsPass pass(session_, transaction_, options_, progress_, currentCode_, job);
    if (options_.costToDate || options_.billedToDate)
        pass.costLines();
    if (options_.currentContract)
        pass.approvedChangeOrders();
    // Runs whatever the options are, as it tests billedToDate and receivedToDate itself for each
    // line.
    pass.billedAndReceived();
    if (options_.billedToDate)
        pass.retention();
    // The payroll lines are read only when the date reset was asked for; a date that comes out the
    // same does not by itself cause a save.
    const bool dateChanged = options_.resetLastDateWorked && pass.lastDateWorked();
    if (!(options_.billedToDate || options_.receivedToDate || options_.currentContract || options_.costToDate ||
          dateChanged))
        return;
    // Places the table on the header again, so that the finished copy replaces the right row.
    headers.clear();
    headers.rec().JobID = jobId;
    if (headers.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return;
    headers.rec() = job;
    if (headers.tryUpdate() != 0)
        transaction_.reportFailure(" Saving JCHeader");
}

} // namespace corlane::cormisc
