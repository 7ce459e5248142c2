/*
 * Builds four repairs of ledger lines and account balances, each as a descriptor with a question,
 * the table it takes, one walk and a row rule. A rule changes the record in the buffer and answers
 * Write or Leave, which decides whether the row is saved. Three descriptors carry no state of a
 * run and are built once and shared. The job closing one is built anew for each call, because its
 * walk and its completion text work on a common counter.
 */
#include "cormisc/support/LedgerPostingRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"

#include <memory>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

RepairDescriptor buildZeroBeginningBalancesRepair()
{
    RepairDescriptor repair;
    repair.title = "34. Zero Out GLM:Beginning Balance";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm";
    repair.confirmation.text = "This process will set the beginning balance.|field for each GL Account to zero.|Are "
                               "you sure you want to proceed?";
    repair.taken = {&data::GLMASTER::def()};
    repair.walks = {repairWalkInFileOrder<data::GLMASTER>(
        " Saving GLMaster", [](data::Session&, data::GLMASTER::Record& account) {
            // An account already at zero is left, so only rows that really change are saved.
            if (account.BeginningBalance == Decimal(0))
                return RowVerdict::Leave;
            account.BeginningBalance = Decimal(0);
            return RowVerdict::Write;
        })};
    repair.completion.form = RepairCompletion::Form::Result;
    // The tally is not looked at: the same text comes when every balance was zero beforehand.
    repair.completion.text = [](const RepairTally&) {
        return std::string("All Beginning Balance fields have been set to zero.");
    };
    return repair;
}

// Zero hours are the mark of a line still to be filled: hours that are already there, right or
// not, are kept. An OT line with quantity 2.504 and amount 90 gets 2.50 overtime hours and an
// overtime amount of 90. A quantity that rounds to zero leaves the mark in place, so such a line
// is written again on the next run.
RowVerdict fillOvertimeOfTimesheetLine(data::Session&, data::GLTRANS::Record& line)
{
    if (line.CostType.clip() != "L")
        return RowVerdict::Leave;
    const std::string description(line.Description.clip());
    if (description == "Timesheet: OT" && line.OvertimeHours == Decimal(0)) {
        line.OvertimeHours = Decimal(line.SubsidiaryQuantity).roundedTo(2);
        line.OvertimeAmount = Decimal(line.Amount);
        return RowVerdict::Write;
    }
    if (description == "Timesheet: PT" && line.PremiumHours == Decimal(0)) {
        line.PremiumHours = Decimal(line.SubsidiaryQuantity).roundedTo(2);
        line.PremiumAmount = Decimal(line.Amount);
        return RowVerdict::Write;
    }
    return RowVerdict::Leave;
}

// The number of rows fixed picks the text: 0 gives the one without a number, 12 gives "found and
// corrected 12 transactions".
std::string overtimeTransactionsCompletion(const RepairTally& tally)
{
    if (tally.fixed == 0)
        return "The program did not find any transactions which|had been incorrectly posted.";
    return "The program found and corrected " + std::to_string(tally.fixed) +
           " transactions |which had been incorrectly posted.";
}

RepairDescriptor buildOvertimeTransactionsRepair()
{
    RepairDescriptor repair;
    repair.title = "40. Repair Overtime Transactions";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will fix Overtime and Premium Time GL Transactions|created by posting "
                               "timesheets with a High Level of Detail.|Are you sure you wish to proceed?";
    repair.taken = {&data::GLTRANS::def()};
    repair.walks = {
        repairWalkByKey<data::GLTRANS>(" Saving GLTrans", data::GLTRANS::KeyJobID, fillOvertimeOfTimesheetLine)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = overtimeTransactionsCompletion;
    return repair;
}

// The counter of one run, shared by the walk's steps and the completion text. `lastCounted` is
// empty until a journal has been counted, so the first one counts even when its number is 0.
struct JobClosingJournals {
    std::optional<Decimal> lastCounted;
    std::int64_t count = 0;
};

RowVerdict clearJobClosingLine(data::Session&, data::GLTRANS::Record& line)
{
    if (line.JournalID.clip() != "J/C" || !(Decimal(line.LineNo) > Decimal(1)) ||
        line.CostCode.str() != "0000000000")
        return RowVerdict::Leave;
    line.SubsidiaryCode = "";
    line.JobID = "";
    line.CodeTypeGroup = "";
    line.CostCode = "";
    line.CostType = "";
    return RowVerdict::Write;
}

// Runs of lines of one journal count once.
int writeJobClosingLine(data::Session& session, JobClosingJournals& journals)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    // The update comes before the counting: a line that could not be saved returns its code and
    // leaves the count as it was.
    if (const int code = lines.tryUpdate())
        return code;
    const Decimal journal(lines.rec().JournalNo);
    // The comparison is with the journal counted last, not with all earlier ones: saved lines of
    // journals 7, 7, 9 give 2, those of 7, 9, 7 give 3.
    if (!journals.lastCounted || *journals.lastCounted != journal) {
        journals.lastCounted = journal;
        ++journals.count;
    }
    return 0;
}

std::string dailyReportDescription(const data::GLTRANS::Record& line)
{
    return std::string(line.Description.clip());
}

// Compares the hours with the quantity instead of testing them for zero, so filled but different
// hours are replaced too, unlike in fillOvertimeOfTimesheetLine. With quantity 8 and overtime
// hours 6, an OT line ends with 8. The description picks one branch at most, and a line that
// already agrees is left.
RowVerdict placeDailyReportHours(data::Session&, data::GLTRANS::Record& line)
{
    if (line.SubsidiaryID.clip() != "J" || line.JournalID.clip() != "P/R")
        return RowVerdict::Leave;
    const std::string description = dailyReportDescription(line);
    // The rounded figure is both compared and stored. Against the raw quantity 8.333, a stored
    // 8.33 would differ again on every run.
    const Decimal quantity = Decimal(line.SubsidiaryQuantity).roundedTo(2);
    const Decimal zero(0);
    if (description == "Timesheet: OT" && line.OvertimeHours != quantity) {
        line.OvertimeHours = quantity;
        return RowVerdict::Write;
    }
    if (description == "Timesheet: PT" && line.PremiumHours != quantity) {
        line.PremiumHours = quantity;
        return RowVerdict::Write;
    }
    // Here only the two amounts are emptied; the line's quantity and hours stay as they are.
    if (description == "Timesheet: RH" && (line.OvertimeAmount != zero || line.PremiumAmount != zero)) {
        line.OvertimeAmount = zero;
        line.PremiumAmount = zero;
        return RowVerdict::Write;
    }
    // The match is at the start of the description, so whatever follows "Burden:" does not matter.
    // Quantity and hours go to zero while the amounts are kept.
    if (description.rfind("Burden:", 0) == 0 &&
        (line.SubsidiaryQuantity != Decimal(0) || line.OvertimeHours != zero || line.PremiumHours != zero)) {
        line.SubsidiaryQuantity = zero;
        line.OvertimeHours = zero;
        line.PremiumHours = zero;
        return RowVerdict::Write;
    }
    return RowVerdict::Leave;
}

RepairDescriptor buildDailyReportOvertimeRepair()
{
    RepairDescriptor repair;
    repair.title = "45. Repair Overtime for JC Detail Daily Report";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Repair Overtime?";
    repair.confirmation.text = "This program will search for overtime transactions |and place the correct figures in "
                               "the Overtime Hours|field. ||Proceed?";
    repair.taken = {&data::GLTRANS::def()};
    // Every job line in the order of the job-code key.
    repair.walks = {
        repairWalkByKey<data::GLTRANS>(" Saving GLTrans", data::GLTRANS::KeyJobCode, placeDailyReportHours)};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

} // namespace

// The descriptor is built on the first call and lives until the program ends, so callers may keep
// the reference.
const RepairDescriptor& zeroBeginningBalancesRepair()
{
    static const RepairDescriptor repair = buildZeroBeginningBalancesRepair();
    return repair;
}

const RepairDescriptor& overtimeTransactionsRepair()
{
    static const RepairDescriptor repair = buildOvertimeTransactionsRepair();
    return repair;
}

// Returned by value with a counter of its own, so separate calls do not mix their counts. The
// lambdas hold the counter by shared pointer, which keeps it alive as long as any copy of the
// descriptor.
RepairDescriptor jobClosingPostingsRepair()
{
    auto journals = std::make_shared<JobClosingJournals>();
    RepairDescriptor repair;
    repair.title = "43. Repair Job Closing Postings";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will search the GLTrans file for |records created incorrectly during "
                               "Job Closing.|Positng and repair them.|Are you sure you wish to proceed?";
    repair.taken = {&data::GLTRANS::def()};
    RepairWalk walk = repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", clearJobClosingLine);
    // The walk's own start is saved before it is replaced, and the new one calls it after emptying
    // the counter. Without the reset, a second run of the same descriptor would add to the count
    // of the first.
    const auto start = walk.start;
    walk.start = [journals, start](data::Session& session) {
        *journals = JobClosingJournals{};
        return start(session);
    };
    // Replaces the walk's own write step, since a journal may be counted only once its line is
    // known to be saved.
    walk.write = [journals](data::Session& session) { return writeJobClosingLine(session, *journals); };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Result;
    // Tells the number of journals, not of lines: three lines repaired in one journal are reported
    // as 1, where the tally would count rows.
    repair.completion.text = [journals](const RepairTally&) {
        return "The program repaired " + std::to_string(journals->count) + " Job Closing Postings.";
    };
    return repair;
}

const RepairDescriptor& dailyReportOvertimeRepair()
{
    static const RepairDescriptor repair = buildDailyReportOvertimeRepair();
    return repair;
}

} // namespace corlane::cormisc
