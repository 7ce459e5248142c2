/*
 * Builds the repair descriptors behind six buttons of the older support toolbox. A descriptor
 * names the tables it writes (`taken`), those it only looks up (`read`), and one walk over a file
 * whose row function returns a verdict on the row it was handed. Row functions that change a
 * different table save it themselves and return Leave. Lookups share the session's tables: a
 * search clears the record, fills in the key, then fetches or sets a prefix. The public functions
 * build their descriptor on the first call and hand out that same object from then on.
 */
#include "cormisc/support/PriorVersionPayrollRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/support/PriorVersionFrame.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// Zeroes the field that `buildPriorUnpaidGross` adds up, so running button 4 afterwards fills it
// again from the unpaid checks.
RepairDescriptor buildPriorClearUnpaidGross()
{
    RepairDescriptor repair;
    repair.title = "1.  Clear YTD Payroll Fields";
    repair.confirmation = priorVersionWarning("This program will zero out a field in the PREmp file.", "  ");
    repair.taken = {&data::PREMP::def()};
    repair.walks = {repairWalkInFileOrder<data::PREMP>(" Saving PREmp", [](data::Session&, data::PREMP::Record& employee) {
        employee.dYTDFedGross = Decimal(0);
        return RowVerdict::Write;
    })};
    return repair;
}

// Finds the order by job id and change order id together. A phase whose order cannot be fetched is
// passed over without a message, while a failed save is told to the user. Several phases may name
// one order; it is then saved again with the same 1.
void priorCarryIntoDraw(data::Session& session, const data::JCPHASE::Record& phase)
{
    data::Table<data::JCCOH>& orders = session.access<data::JCCOH>();
    orders.clear();
    orders.rec().JOBID = phase.JobID.str();
    orders.rec().CHANGEORDERID = phase.ChangeOrderID.str();
    if (orders.tryFetch(data::JCCOH::KeyJobChangeOrder) != 0)
        return;
    orders.rec().InsertInDraw = 1;
    if (orders.tryUpdate() != 0)
        tellPriorVersionFailure(session, " Saving JCCOH");
}

RepairDescriptor buildPriorInsertInDraw()
{
    RepairDescriptor repair;
    repair.title = "2.  Reset JCCOH:InsertInDraw";
    repair.confirmation = priorVersionWarning(
        "This program will reset the InsertedInDraw field in the Job Cost Change Order Header file.", "  ||");
    repair.taken = {&data::JCCOH::def()};
    repair.read = {&data::JCPHASE::def()};
    repair.walks = {repairWalkInFileOrder<data::JCPHASE>(
        " Saving JCCOH", [](data::Session& session, data::JCPHASE::Record& phase) {
            // A blank id names no order, so the phase is skipped before any lookup.
            if (!phase.ChangeOrderID.clip().empty())
                priorCarryIntoDraw(session, phase);
            // The phase itself is unchanged; the JCCOH row was already saved by the helper.
            return RowVerdict::Leave;
        })};
    return repair;
}

// Adds one state's gross to the running total in `employee`, which the caller must have zeroed
// before the first state. With a limit of 7000, a total of 5000 and a gross of 3000, the sum of
// 8000 is cut to 7000. The order of the states matters: a gross of 8000 under limit 7000 followed
// by 1000 under limit 9000 gives 8000, but the reverse order gives 7000.
void priorAddStateSutaWages(data::Session& session, data::PREMP::Record& employee, const data::PREMPS::Record& stateRow)
{
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = stateRow.STATEID.str();
    // A state that cannot be read is reported with the employee number and adds nothing; the
    // caller still goes on to the employee's other states.
    if (states.tryFetch(data::PRSTATE::KeyStateID) != 0) {
        Message failure;
        failure.text = clip(session.errorText()) + " - PRState Read Error: Emp#" + std::to_string(employee.EmployeeID) +
                       " State, " + stateRow.STATEID.str();
        session.context().messages().ask(failure);
        return;
    }
    const Decimal limit = states.rec().SUTALimit;
    // A total already at or above this state's limit is kept as it is. Without this exit the cap
    // below would pull down a total reached under a higher limit.
    if (limit <= employee.YTDSUTA)
        return;
    employee.YTDSUTA = employee.YTDSUTA + stateRow.YTDSTATEGROSS;
    if (employee.YTDSUTA > limit)
        employee.YTDSUTA = limit;
}

// Rebuilds the total from nothing, so a second run gives the same result. An employee without
// state rows is written with zero. `DytdSUTA` is only cleared here, not recomputed.
RowVerdict priorRecomputeSuta(data::Session& session, data::PREMP::Record& employee)
{
    employee.YTDSUTA = Decimal(0);
    employee.DytdSUTA = Decimal(0);
    data::Table<data::PREMPS>& stateRows = session.access<data::PREMPS>();
    stateRows.clear();
    stateRows.rec().EmployeeID = employee.EmployeeID;
    // The prefix of one key component limits the loop to this employee's state rows.
    if (stateRows.setPrefix(data::PREMPS::KeyEmployeeID, 1) == 0) {
        while (stateRows.next() == 0)
            priorAddStateSutaWages(session, employee, stateRows.rec());
    }
    return RowVerdict::Write;
}

RepairDescriptor buildPriorSutaYearToDate()
{
    RepairDescriptor repair;
    repair.title = "3.  Recalculate SUTA Year to Date";
    repair.confirmation = priorVersionWarning(
        "This program will recalculate the Year to Date SUTA field in the Employee file.", "||");
    repair.taken = {&data::PREMP::def()};
    repair.read = {&data::PREMPS::def(), &data::PRSTATE::def()};
    RepairWalk walk = repairWalkInFileOrder<data::PREMP>(" Saving PREmp", priorRecomputeSuta);
    // The text is made when a write fails, and takes the employee number from the session's
    // current PREMP record. The row function moves only PREMPS and PRSTATE, so that record is
    // still the employee being written.
    walk.failureText = [](data::Session& session) {
        return clip(session.errorText()) + " - PREmp Write Error: Emp#" +
               std::to_string(session.access<data::PREMP>().rec().EmployeeID);
    };
    repair.walks = {walk};
    return repair;
}

// Sums the gross of the employee's checks whose `Paid` is 0. With one paid check of 900 and unpaid
// ones of 500 and 300 the field becomes 800; with no unpaid check it becomes 0.
RowVerdict priorRecomputeUnpaidGross(data::Session& session, data::PREMP::Record& employee)
{
    employee.dYTDFedGross = Decimal(0);
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = employee.EmployeeID;
    if (checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1) == 0) {
        while (checks.next() == 0) {
            if (checks.rec().Paid == 0)
                employee.dYTDFedGross = employee.dYTDFedGross + checks.rec().GROSSPAY;
        }
    }
    return RowVerdict::Write;
}

RepairDescriptor buildPriorUnpaidGross()
{
    RepairDescriptor repair;
    repair.title = "4.  Recalculate dYTDFedGross";
    repair.confirmation = priorVersionWarning(
        "This program will recalculate the Year To Date Ready to Pay Amount in the Employee file.", "||");
    repair.taken = {&data::PREMP::def()};
    repair.read = {&data::PRTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::PREMP>(" Saving PREmp", priorRecomputeUnpaidGross)};
    return repair;
}

// Lines are written even when their values were zero before; fields not named here keep their
// contents.
RepairDescriptor buildPriorClearFieldReports()
{
    RepairDescriptor repair;
    repair.title = "5.  Clear Field Report Values";
    repair.confirmation =
        priorVersionWarning("This program will zero out all field reported values in the JCCost file.", "  ");
    repair.taken = {&data::JCCOST::def()};
    repair.walks = {repairWalkInFileOrder<data::JCCOST>(" Saving JCCost", [](data::Session&, data::JCCOST::Record& line) {
        line.PercentComplete = Decimal(0);
        line.FieldReport1 = Decimal(0);
        line.FieldReport2 = Decimal(0);
        line.FieldReport3 = Decimal(0);
        line.FieldReport4 = Decimal(0);
        line.FieldReportFlag1 = 0;
        line.FieldReportFlag2 = 0;
        return RowVerdict::Write;
    })};
    return repair;
}

// The change orders of the job whose description the phase carries; the phase is written at
// each match, so the last one stays.
void priorGiveChangeOrderOfJob(data::Session& session, const std::string& jobId, data::JCPHASE::Record& phase)
{
    data::Table<data::JCCOH>& orders = session.access<data::JCCOH>();
    orders.clear();
    orders.rec().JOBID = jobId;
    if (orders.setPrefix(data::JCCOH::KeyJobID, 1) != 0)
        return;
    while (orders.next() == 0) {
        // Both descriptions are clipped, so padding does not prevent a match.
        if (orders.rec().DESCRIPTION.clip() != phase.Description.clip())
            continue;
        phase.ChangeOrderID = orders.rec().CHANGEORDERID.str();
        // This saves the session's current JCPHASE record, so `phase` has to be that very record,
        // as it is in the caller's loop.
        if (session.access<data::JCPHASE>().tryUpdate() != 0)
            tellPriorVersionFailure(session, " Saving JCPhase");
    }
}

// Reads the whole phase file once for each flagged job. A phase filled for an earlier job is no
// longer blank and is skipped for later ones, so between jobs the first match wins, while within
// one job the last does.
RowVerdict priorGiveJobsChangeOrders(data::Session& session, data::JCHEADER::Record& job)
{
    if (job.PhaseFlag == 0)
        return RowVerdict::Leave;
    const std::string jobId = job.JobID.str();
    data::Table<data::JCPHASE>& phases = session.access<data::JCPHASE>();
    phases.clear();
    if (phases.setStored() != 0)
        return RowVerdict::Leave;
    while (phases.next() == 0) {
        if (phases.rec().ChangeOrderID.clip().empty())
            priorGiveChangeOrderOfJob(session, jobId, phases.rec());
    }
    return RowVerdict::Leave;
}

// The walk runs over the jobs, but the rows saved are phases, hence the JCPhase caption and
// JCHEADER under `read`.
RepairDescriptor buildPriorPhaseChangeOrder()
{
    RepairDescriptor repair;
    repair.title = "17. Reset JCP:ChangeOrderID ";
    repair.confirmation = priorVersionWarning("This program will reset the JCP:ChangeOrderID field.", "  ");
    repair.taken = {&data::JCPHASE::def()};
    repair.read = {&data::JCHEADER::def(), &data::JCCOH::def()};
    repair.walks = {repairWalkInFileOrder<data::JCHEADER>(" Saving JCPhase", priorGiveJobsChangeOrders)};
    return repair;
}

} // namespace

const RepairDescriptor& priorClearUnpaidGrossRepair()
{
    static const RepairDescriptor repair = buildPriorClearUnpaidGross();
    return repair;
}

const RepairDescriptor& priorInsertInDrawRepair()
{
    static const RepairDescriptor repair = buildPriorInsertInDraw();
    return repair;
}

const RepairDescriptor& priorSutaYearToDateRepair()
{
    static const RepairDescriptor repair = buildPriorSutaYearToDate();
    return repair;
}

const RepairDescriptor& priorUnpaidGrossRepair()
{
    static const RepairDescriptor repair = buildPriorUnpaidGross();
    return repair;
}

const RepairDescriptor& priorClearFieldReportsRepair()
{
    static const RepairDescriptor repair = buildPriorClearFieldReports();
    return repair;
}

const RepairDescriptor& priorPhaseChangeOrderRepair()
{
    static const RepairDescriptor repair = buildPriorPhaseChangeOrder();
    return repair;
}

} // namespace corlane::cormisc
