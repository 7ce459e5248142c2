/*
 * Renumbers billing phases, brings billing codes' phase ids in line with their phase, and sets job
 * creation dates from the year in the job id. The renumbering runs as three walks over one shared
 * list: the first fills it, the second moves the phases to temporary ids, the third to their final
 * ones, so the walks must run in that order. The other two repairs are single walks in file order
 * that keep no state between rows.
 */
#include "cormisc/support/JobRecordRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// A phase as the list walk read it. Job and phase id stay as they were and find its billing codes;
// the record id is brought up to date after each successful move, so the next walk can find the
// row.
struct PhaseToRenumber {
    std::string jobId;
    std::string phaseId;
    std::int32_t id = 0; // where the phase stands now
};

// State shared by the three walks of one run. Their lambdas hold it through one shared pointer, so
// what the list walk collects is what the move walks see.
struct PhaseRenumbering {
    std::vector<PhaseToRenumber> phases; // in job-and-phase order
    std::int32_t above = 0;              // the highest record id in use
    // Index of the phase being handled. The walk's next function reads it, the rule advances it,
    // and the write therefore finds its phase at next - 1.
    std::size_t next = 0;
    bool found = false;
};

// Reports a failed billing code update and returns, so that the remaining codes are still tried.
void tellPhaseStepFailed(data::Session& session, const char* step)
{
    Message failure;
    failure.text = session.errorText() + step;
    session.context().messages().ask(failure);
}

// Only collects: every row is left as it is. The list is complete before any id changes, so the
// later moves do not depend on reading the table while it is being renumbered.
RepairWalk phaseListWalk(const std::shared_ptr<PhaseRenumbering>& renumbering)
{
    RepairWalk walk = repairWalkByKey<data::JCPHASE>(
        " Saving JCPhase", data::JCPHASE::KeyJobPhase, [renumbering](data::Session&, data::JCPHASE::Record& phase) {
            renumbering->phases.push_back({phase.JobID.str(), phase.PhaseID.str(), phase.RecordID});
            if (phase.RecordID > renumbering->above)
                renumbering->above = phase.RecordID;
            return RowVerdict::Leave;
        });
    // The original start is kept and wrapped, so that each start begins with an empty list. The
    // state is reset in place, not replaced by a new object, because the move walks hold the same
    // pointer.
    const auto start = walk.start;
    walk.start = [renumbering, start](data::Session& session) {
        *renumbering = PhaseRenumbering{};
        return start(session);
    };
    return walk;
}

// Finds the codes by job and phase id, not by their old JCPRecordID, and points them to the
// phase's current record id. It runs after each of the two moves, so the codes follow the phase
// through its temporary id too.
void repointBillingCodes(data::Session& session, const PhaseToRenumber& phase)
{
    // The ids are gathered before any update, because the fetches below reuse the table access and
    // buffer that the prefix read depends on.
    std::vector<std::int32_t> codes;
    data::Table<data::JCBILLCODE>& billing = session.access<data::JCBILLCODE>();
    billing.clear();
    billing.rec().JobID = phase.jobId;
    billing.rec().PhaseID = phase.phaseId;
    if (billing.setPrefix(data::JCBILLCODE::KeyJobPhase, 2) == 0) {
        while (billing.next() == 0)
            codes.push_back(billing.rec().RecordID);
    }
    for (const std::int32_t code : codes) {
        billing.clear();
        billing.rec().RecordID = code;
        if (billing.tryFetch(data::JCBILLCODE::KeyRecordID) != 0)
            continue;
        billing.rec().JCPRecordID = phase.id;
        if (billing.tryUpdate() != 0)
            tellPhaseStepFailed(session, " Saving JCBillCode");
    }
}

// One step of the renumbering: each phase moves to the id `target` gives its place in the list.
RepairWalk phaseMoveWalk(const std::shared_ptr<PhaseRenumbering>& renumbering, bool finalStep)
{
    RepairWalk walk;
    walk.table = &data::JCPHASE::def();
    walk.writeTag = " Saving JCPhase";
    walk.rows = [](data::Session& session) { return session.access<data::JCPHASE>().records(); };
    walk.start = [renumbering](data::Session&) {
        renumbering->next = 0;
        return 0;
    };
    walk.next = [renumbering](data::Session& session) {
        if (renumbering->next >= renumbering->phases.size())
            return 33;
        data::Table<data::JCPHASE>& phases = session.access<data::JCPHASE>();
        phases.clear();
        phases.rec().RecordID = renumbering->phases[renumbering->next].id;
        // A phase that cannot be fetched is noted, not returned as an error, so the walk goes on
        // to the phases after it.
        renumbering->found = phases.tryFetch(data::JCPHASE::KeyRecordID) == 0;
        return 0;
    };
    walk.rule = [renumbering, finalStep](data::Session& session) {
        // The place advances even for a phase that was not found, so those after it keep the
        // numbers of their places in the list.
        const std::size_t place = renumbering->next++;
        if (!renumbering->found)
            return RowVerdict::Leave; // its earlier step failed: it keeps the id it has
        data::JCPHASE::Record& phase = session.access<data::JCPHASE>().rec();
        const auto number = static_cast<std::int32_t>(place + 1);
        // With phases at ids 2, 5 and 9, the highest id is 9: the first move gives 10, 11 and 12,
        // the final one 1, 2 and 3. Numbering directly from 1 could meet an id another phase still
        // holds.
        phase.RecordID = finalStep ? number : renumbering->above + number;
        if (finalStep)
            phase.SortNumber = static_cast<std::int16_t>(number);
        return RowVerdict::Write;
    };
    walk.write = [renumbering](data::Session& session) {
        data::Table<data::JCPHASE>& phases = session.access<data::JCPHASE>();
        // On failure the code is returned before the list entry or any billing code is touched, so
        // both still refer to the id the phase has.
        if (const int code = phases.tryUpdate())
            return code;
        PhaseToRenumber& moved = renumbering->phases[renumbering->next - 1];
        moved.id = phases.rec().RecordID;
        repointBillingCodes(session, moved);
        return 0;
    };
    return walk;
}

RepairDescriptor buildBillingCodePhaseRepair()
{
    RepairDescriptor repair;
    repair.title = "46. Repair JCBillCode records";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Repair Billing Phase Cost Codes?";
    repair.confirmation.text = "This program will search for Billing Phase Cost Code records|with mismatched Phase ID "
                               "fields and repair them.||Proceed?";
    repair.taken = {&data::JCBILLCODE::def()};
    repair.read = {&data::JCPHASE::def()};
    repair.walks = {repairWalkInFileOrder<data::JCBILLCODE>(
        " saving JCBillCode", [](data::Session& session, data::JCBILLCODE::Record& code) {
            data::Table<data::JCPHASE>& phases = session.access<data::JCPHASE>();
            phases.clear();
            phases.rec().RecordID = code.JCPRecordID;
            // The record id link is taken as right and the phase id as the copy to correct; a code
            // whose link finds no phase is left alone.
            if (phases.tryFetch(data::JCPHASE::KeyRecordID) != 0 || phases.rec().PhaseID.str() == code.PhaseID.str())
                return RowVerdict::Leave;
            code.PhaseID = phases.rec().PhaseID.str();
            return RowVerdict::Write;
        })};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

// The date of the job's first ledger line in key order dated in `year` after January 1, or
// January 1 when there is none.
Date jobCreationDateIn(data::Session& session, const std::string& jobId, int year)
{
    const Date newYear = makeDate(1, 1, year);
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().JobID = jobId;
    if (lines.setPrefix(data::GLTRANS::KeyJobID, 1) != 0)
        return newYear;
    while (lines.next() == 0) {
        const Date date = lines.rec().TransDate;
        // A line of a later year ends the search, which relies on the key giving a job's lines in
        // date order. For 2008, lines dated 12/30/2007, 1/1/2008 and 3/14/2008 give 3/14/2008.
        if (yearOf(date) > year)
            break;
        if (yearOf(date) == year && date > newYear)
            return date;
    }
    return newYear;
}

RowVerdict setJobCreationDate(data::Session& session, data::JCHEADER::Record& job)
{
    const int year = jobIdYear(job.JobID.str());
    if (year == 0)
        return RowVerdict::Leave;
    // A creation date already in the job's year is kept; only a missing one or one in another year
    // is replaced.
    if (job.CreationDate == 0 || yearOf(job.CreationDate) != year)
        job.CreationDate = jobCreationDateIn(session, job.JobID.str(), year);
    // The year is stored even when the date stood, so each job with a usable id is written on
    // every run.
    job.UD1 = std::to_string(year);
    return RowVerdict::Write;
}

RepairDescriptor buildJobCreationDateRepair()
{
    RepairDescriptor repair;
    repair.title = "48. Set Job Creation Date from Job ID";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Setting Job Creation Date";
    repair.confirmation.text =
        "This procedure will look at the first two digits of the Job ID and |assume they represent the year (i.e. "
        "\"08\" means the job was started|in 2008). It will then look at the CreationDate field in the Job "
        "Header|record and see if this date falls within the target year. If the date|does not fall within the target "
        "year, the CreationDate year will be |changed to match the year in the Job ID. Also, the year will be "
        "placed|in the User Defined 1 field.||Are you sure you want to proceed?";
    repair.taken = {&data::JCHEADER::def()};
    repair.read = {&data::GLTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::JCHEADER>(" Saving JCHeader", setJobCreationDate)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

} // namespace

// Leading blanks are skipped and the century is fixed: " 0815" gives 2008, "99-100" gives 2099,
// and "9" or "A08" gives 0.
int jobIdYear(const std::string& jobId)
{
    std::size_t at = 0;
    while (at < jobId.size() && jobId[at] == ' ')
        ++at;
    // The length test comes first, so neither digit is read past the end; the casts are needed
    // because isdigit is undefined for negative char values.
    if (at + 2 > jobId.size() || !std::isdigit(static_cast<unsigned char>(jobId[at])) ||
        !std::isdigit(static_cast<unsigned char>(jobId[at + 1])))
        return 0;
    return 2000 + (jobId[at] - '0') * 10 + (jobId[at + 1] - '0');
}

// Builds new state on each call. A static descriptor like those below would keep one run's phase
// list alive and share it with the next.
RepairDescriptor renumberPhasesRepair()
{
    auto renumbering = std::make_shared<PhaseRenumbering>();
    RepairDescriptor repair;
    repair.title = "16. Renumber JCPhase Records";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Renumber JCPhase Records?";
    repair.confirmation.text = "This program will renumber records in the JCPhase file.||Proceed?";
    repair.taken = {&data::JCPHASE::def(), &data::JCBILLCODE::def()};
    repair.walks = {phaseListWalk(renumbering), phaseMoveWalk(renumbering, false), phaseMoveWalk(renumbering, true)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

const RepairDescriptor& billingCodePhaseRepair()
{
    static const RepairDescriptor repair = buildBillingCodePhaseRepair();
    return repair;
}

const RepairDescriptor& jobCreationDateRepair()
{
    static const RepairDescriptor repair = buildJobCreationDateRepair();
    return repair;
}

} // namespace corlane::cormisc
