/*
 * Builds two support repairs whose walk reads one table and writes another. A rule looks at each
 * row walked, fetches or prepares the row of the other table in that table's session buffer, and
 * answers Write or Leave; the walk's replaced write function then stores that buffer. Rule and
 * write therefore share the buffer, and nothing may clear or refetch it between them. Change-order
 * lines correct their header's job id, and ledger lines of open jobs add job-cost rows that do not
 * exist yet.
 */
#include "cormisc/support/JobCostRepairs.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/support/RepairWalks.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

// Looks up the header by the line's COID. A line without a header, or one that agrees with it,
// changes nothing. Where lines of one order carry different job ids, each differing line rewrites
// the header, so the last in file order decides: lines with A, then B, leave B.
RowVerdict takeJobOfChangeOrderLine(data::Session& session, data::JCCOD::Record& line)
{
    data::Table<data::JCCOH>& headers = session.access<data::JCCOH>();
    headers.clear();
    headers.rec().COID = line.COID;
    if (headers.tryFetch(data::JCCOH::KeyCOID) != 0 || headers.rec().JOBID == line.JOBID)
        return RowVerdict::Leave;
    headers.rec().JOBID = line.JOBID;
    return RowVerdict::Write;
}

RepairDescriptor buildRecoverChangeOrdersRepair()
{
    RepairDescriptor repair;
    repair.title = "17. Recover Change Orders";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Recover JCCOH Records??";
    repair.confirmation.text =
        "This program will recover changed Job ID numbers |in the Change Order Header file.||Proceed?";
    repair.taken = {&data::JCCOH::def()};
    repair.read = {&data::JCCOD::def()};
    RepairWalk walk = repairWalkInFileOrder<data::JCCOD>(" Saving JCCOH", takeJobOfChangeOrderLine);
    // The rule changed the JCCOH row it fetched, not the JCCOD line being walked, so the update
    // has to go to JCCOH.
    walk.write = [](data::Session& session) { return session.access<data::JCCOH>().tryUpdate(); };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

// A job id without a job header counts as not open, so its ledger lines add nothing.
bool openJobOf(data::Session& session, const data::GLTRANS::Record& line)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = line.JobID;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 && jobs.rec().Closed != 1;
}

std::string costCodeDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();
    codes.clear();
    codes.rec().CostCode = line.CostCode;
    return codes.tryFetch(data::JCCODE::KeyCostCode) == 0 ? std::string(codes.rec().DESCRIPTION.clip())
                                                          : std::string();
}

// Prepares the missing job-cost line in its buffer; the walk's write adds it.
RowVerdict prepareMissingJobCostLine(data::Session& session, data::GLTRANS::Record& line)
{
    // The two field tests come first, so that a ledger line they rule out costs no job lookup.
    if (line.SubsidiaryID.clip() != "J" || line.CostCode.clip() == "0000000000" || !openJobOf(session, line))
        return RowVerdict::Leave;
    // Padding keeps each part at its fixed place in the 24 characters: job "1001" fills positions
    // 0 to 9 with six blanks after it, and the cost code starts at 10. Clipped parts would give a
    // key that matches no stored row.
    const std::string fullCode = line.JobID.padded() + line.CostCode.padded() + line.CostType.padded() +
                                 line.GroupCode.padded();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = fullCode;
    // This also stops repeats: once a line's row is added, later ledger lines with the same code
    // find it here, so the final count is of codes, not of ledger lines.
    if (costs.tryFetch(data::JCCOST::KeyRecordID) == 0)
        return RowVerdict::Leave;
    // The new id is one above the highest in the table, read afresh for each row because the
    // previous insert raised it: 57 gives 58, and an empty table gives 1.
    std::int32_t highest = 0;
    costs.clear();
    if (costs.last(data::JCCOST::KeyPrimaryRecordID) == 0)
        highest = costs.rec().PrimaryRecordID;
    // The buffer still holds the last row read for its id; clearing it keeps that row's other
    // fields out of the new one.
    costs.clear();
    data::JCCOST::Record& cost = costs.rec();
    cost.PrimaryRecordID = highest + 1;
    cost.JobID = line.JobID;
    cost.CostCode = line.CostCode;
    cost.CostType = line.CostType;
    cost.GroupCode = line.GroupCode;
    cost.RecordID = fullCode;
    // Unlike RecordID, the mask joins the clipped parts: cost code "0310", type "L" and a blank
    // group give "0310L".
    cost.EntryMask = std::string(line.CostCode.clip()) + std::string(line.CostType.clip()) +
                     std::string(line.GroupCode.clip());
    cost.Description = costCodeDescription(session, line);
    return RowVerdict::Write;
}

RepairDescriptor buildRecoverJobBudgetsRepair()
{
    RepairDescriptor repair;
    repair.title = "9. Recover Lost JC Budgets";
    repair.confirmation.form = RepairConfirmation::Form::Warning;
    repair.confirmation.text =
        "This process will look at OPEN jobs and costcodes in the GLTrans file that have no budgets and add them "
        "to the JCCost file. This proceedure will not recover the current or original budgets.  They will need to "
        "be entered manually.||Proceed?";
    repair.taken = {&data::GLTRANS::def(), &data::JCCOST::def(), &data::JCHEADER::def()};
    repair.read = {&data::JCCODE::def()};
    RepairWalk walk =
        repairWalkByKey<data::GLTRANS>(" Saving JCCost", data::GLTRANS::KeyJobCode, prepareMissingJobCostLine);
    walk.write = [](data::Session& session) { return session.access<data::JCCOST>().tryInsert(); };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Count;
    repair.completion.text = [](const RepairTally& tally) {
        return std::to_string(tally.fixed) + " budgets have been recovered.";
    };
    return repair;
}

} // namespace

const RepairDescriptor& recoverChangeOrdersRepair()
{
    static const RepairDescriptor repair = buildRecoverChangeOrdersRepair();
    return repair;
}

const RepairDescriptor& recoverJobBudgetsRepair()
{
    static const RepairDescriptor repair = buildRecoverJobBudgetsRepair();
    return repair;
}

} // namespace corlane::cormisc
