/*
 * Prepares the journal, the jobs and the cost lines so that their keys agree, then has each
 * selected job rebuilt. rebuildIn sets the order: it picks the jobs, sizes the progress, tidies
 * GLTRANS (recovering missing cost lines on the way), then JCHEADER and JCCOST, resets closing
 * dates when asked, and at last calls RebuildJobTotals per job. The steps meet through the job id
 * and through the subsidiary code of a journal line, which is the RecordID of its cost line. Each
 * preparing step first walks its table and collects the rows to change, then fetches and updates
 * them one by one.
 */
#include "cormisc/utilities/recalculation/RecalcJobCost.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RebuildJobTotals.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr const char* JobCostZeroCode = "0000000000";

// Looks for the plain letters a to z only; other characters never make a line count as lower case.
bool jobCostHasLower(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The result has exactly the given width: longer text is cut, shorter text gets blanks, so the
// parts joined after it start at fixed positions.
std::string jobCostPadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

// Empty text counts as only zeros. tidyJobJournalLine relies on this to treat a blank cost code,
// or a subsidiary code with nothing after the job, like a zero one.
bool jobCostOnlyZeros(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

// The clipped cost code followed by the cost type (1) and the group code (3), clipped.
std::string jobCostCodeTypeGroup(const data::GLTRANS::Record& line)
{
    // Cost code 0100 with type L and group A gives 0100LA; with a blank type it gives "0100 A",
    // the blank holding the type's place. With type and group both blank only the cost code
    // remains.
    return clip(std::string(line.CostCode.clip()) + jobCostPadded(line.CostType.clip(), 1) +
                jobCostPadded(line.GroupCode.clip(), 3));
}

// Always 20 characters: the job padded to 10, then ten zeros. Job AB1 gives AB1, seven blanks and
// the zeros.
std::string jobCostBlankSubsidiary(const data::GLTRANS::Record& line)
{
    return jobCostPadded(line.JobID.clip(), 10) + JobCostZeroCode;
}

// The tidy form of a job journal line; true when anything changed.
bool tidyJobJournalLine(data::GLTRANS::Record& line)
{
    // Only the job and code fields are tidied: the rest of the line is not looked at again.
    const auto job = line.JobID;
    const auto codeTypeGroup = line.CodeTypeGroup;
    const auto costCode = line.CostCode;
    const auto groupCode = line.GroupCode;
    const auto subsidiaryCode = line.SubsidiaryCode;
    const auto costType = line.CostType;
    const std::string_view code = line.CostCode.clip();
    // On an S/J line any cost code that starts with 000 is treated as no code at all: 0001 becomes
    // ten zeros, and its type and group are blanked. The long condition leaves alone a line that
    // already has this form.
    if (line.JournalID.clip() == "S/J" && code.substr(0, 3) == "000" &&
        (code != JobCostZeroCode || !line.CostType.clip().empty() || !line.GroupCode.clip().empty() ||
         line.CodeTypeGroup.clip() != JobCostZeroCode ||
         line.SubsidiaryCode.clip() != clip(jobCostBlankSubsidiary(line)))) {
        line.CostCode = JobCostZeroCode;
        line.CostType = "";
        line.GroupCode = "";
        line.CodeTypeGroup = JobCostZeroCode;
        line.SubsidiaryCode = jobCostBlankSubsidiary(line);
    }
    // A blank code or a short run such as 000 becomes the full ten zeros. This must come before
    // the code-type-group is built, because that text starts with the cost code.
    if (jobCostOnlyZeros(line.CostCode.clip()) && line.CostCode.clip().size() != 10)
        line.CostCode = JobCostZeroCode;
    const std::string tidyCodeTypeGroup = jobCostCodeTypeGroup(line);
    if (line.CodeTypeGroup.clip() != tidyCodeTypeGroup)
        line.CodeTypeGroup = tidyCodeTypeGroup;
    const std::string_view subsidiary = line.SubsidiaryCode.clip();
    // Characters 1 to 10 hold the job, so the code part starts at offset 10; the size test keeps
    // substr from throwing on a shorter text.
    const std::string_view afterJob = subsidiary.size() > 10 ? subsidiary.substr(10) : std::string_view();
    // A subsidiary code with nothing but zeros after the job must be 20 characters long: a job
    // followed by only three zeros is rebuilt to the full form.
    if (jobCostOnlyZeros(afterJob) && subsidiary.size() != 20) {
        line.SubsidiaryCode = jobCostBlankSubsidiary(line);
        line.CodeTypeGroup = JobCostZeroCode;
    }
    // Upper-casing comes last so that it also covers the values built above from a lower-case job
    // id. One lower-case letter in one field is enough to convert all six.
    if (jobCostHasLower(line.JobID.clip()) || jobCostHasLower(line.CodeTypeGroup.clip()) ||
        jobCostHasLower(line.CostCode.clip()) || jobCostHasLower(line.GroupCode.clip()) ||
        jobCostHasLower(line.SubsidiaryCode.clip()) || jobCostHasLower(line.CostType.clip())) {
        line.JobID = upper(line.JobID.clip());
        line.CodeTypeGroup = upper(line.CodeTypeGroup.clip());
        line.CostCode = upper(line.CostCode.clip());
        line.GroupCode = upper(line.GroupCode.clip());
        line.SubsidiaryCode = upper(line.SubsidiaryCode.clip());
        line.CostType = upper(line.CostType.clip());
    }
    return !(line.JobID == job && line.CodeTypeGroup == codeTypeGroup && line.CostCode == costCode &&
             line.GroupCode == groupCode && line.SubsidiaryCode == subsidiaryCode && line.CostType == costType);
}

} // namespace

JobCostSilentCall readJobCostSilentCall(std::string_view reportFilter)
{
    // The text has fixed positions: "Automatic" fills offsets 0 to 8, the first job 9 to 18 and
    // the second 19 to 28. A first job shorter than ten characters must therefore be padded with
    // blanks.
    JobCostSilentCall call;
    call.silent = reportFilter.substr(0, 9) == "Automatic";
    if (!call.silent)
        return call;
    const std::string first = clip(reportFilter.size() > 9 ? reportFilter.substr(9, 10) : std::string_view());
    // A blank first job ends the reading, so a second job on its own is not seen and the call
    // means every job.
    if (first.empty())
        return call;
    call.jobIds.push_back(first);
    const std::string second = clip(reportFilter.size() > 19 ? reportFilter.substr(19, 10) : std::string_view());
    if (!second.empty())
        call.jobIds.push_back(second);
    return call;
}

JobCostOptions silentJobCostOptions()
{
    // All flags are set by hand here, so the silent call does not follow the defaults of
    // JobCostOptions for them.
    JobCostOptions options;
    options.costToDate = options.quantityToDate = options.billedToDate = options.receivedToDate = true;
    options.currentContract = options.zeroPercent = options.zeroCostToComplete = options.zeroAddlCost = false;
    options.recalcClosedJobs = options.resetCloseDates = options.resetLastDateWorked = false;
    return options;
}

std::vector<const data::TableDef*> RecalcJobCostRun::tables() const
{
    return {&data::JCHEADER::def(), &data::JCCOST::def(), &data::GLTRANS::def(), &data::JCCOD::def()};
}

// The rate and percent of the cost code for the line's cost type (burden has none), the labour
// codes of a labour line and the unit of a material line.
void RecalcJobCostRun::copyCostCodeDefaults(const data::JCCODE::Record& code, std::string_view type,
                                            data::JCCOST::Record& line)
{
    struct TypeDefaults {
        const char* type;
        Decimal data::JCCODE::Record::*rate;
        double data::JCCODE::Record::*percent;
    };
    // Pointers to members let one loop serve all types. A type that is not in the table leaves the
    // line's default rate and percent untouched.
    static const TypeDefaults defaults[] = {
        {"L", &data::JCCODE::Record::LaborRate, &data::JCCODE::Record::LaborPercent},
        {"M", &data::JCCODE::Record::MaterialRate, &data::JCCODE::Record::MaterialPercent},
        {"S", &data::JCCODE::Record::SubcontractRate, &data::JCCODE::Record::SubcontractPercent},
        {"E", &data::JCCODE::Record::EquipmentRate, &data::JCCODE::Record::EquipmentPercent},
        {"G", &data::JCCODE::Record::GeneralRate, &data::JCCODE::Record::GeneralPercent},
    };
    for (const TypeDefaults& entry : defaults) {
        if (type != entry.type)
            continue;
        line.DefaultRate = code.*(entry.rate);
        line.DefaultPercent = code.*(entry.percent);
    }
    if (type == "L") {
        line.LaborCode1 = code.LaborCode1;
        line.LaborCode2 = code.LaborCode2;
        line.LaborCode3 = code.LaborCode3;
    }
    if (type == "M")
        line.UnitName = code.MaterialUnit.clip();
}

std::vector<const data::TableDef*> RecalcJobCostRun::readTables()
{
    // These are opened by rebuildIn but are not part of tables(), which names what the transaction
    // covers.
    return {&data::ARINV::def(), &data::ARDETAIL::def(), &data::PRDETAIL::def(), &data::PRTRANS::def(),
            &data::JCCODE::def()};
}

std::vector<std::string> RecalcJobCostRun::selectedJobs()
{
    std::vector<std::string> jobs;
    // Jobs named by the caller are taken as given, closed or not; the Closed test below applies
    // only when the list comes from the job table.
    if (!chosen_.empty() || onlyChosen_) {
        for (const std::string& id : chosen_)
            jobs.push_back(upper(clip(id)));
    } else {
        data::Table<data::JCHEADER>& headers = session_.access<data::JCHEADER>();
        headers.clear();
        headers.set(data::JCHEADER::KeyJobID);
        while (headers.next() == 0)
            if (headers.rec().Closed == 0 || options_.recalcClosedJobs)
                jobs.push_back(upper(headers.rec().JobID.clip())); // as the preparation leaves it
    }
    // The list must be sorted, because prepareJournal searches it with binary_search. Since ids
    // are already upper case, ab1 and AB1 fall together here and the job is rebuilt once.
    std::sort(jobs.begin(), jobs.end());
    jobs.erase(std::unique(jobs.begin(), jobs.end()), jobs.end());
    return jobs;
}

std::int64_t RecalcJobCostRun::rowTotal(const std::vector<std::string>& jobs)
{
    // The total follows the work ahead: one step per selected job, the cost lines of those jobs
    // when costs or billing are rebuilt, and one step per row in the three preparing walks. For 2
    // jobs with 5 cost lines each, 1000 journal lines, 10 jobs in the table and 50 cost lines it
    // is 2 + 10 + 1000 + 10 + 50 = 1072.
    std::int64_t total = static_cast<std::int64_t>(jobs.size());
    if (options_.costToDate || options_.billedToDate) {
        data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
        for (const std::string& job : jobs) {
            lines.clear();
            lines.rec().JobID = job;
            lines.setPrefix(data::JCCOST::KeyJobID, 1);
            while (lines.next() == 0)
                ++total;
        }
    }
    return total + session_.access<data::GLTRANS>().records() + session_.access<data::JCHEADER>().records() +
           session_.access<data::JCCOST>().records();
}

void RecalcJobCostRun::prepareJournal(UtilityTransaction& transaction, const std::vector<std::string>& jobs)
{
    currentCode_ = "        Preparing GLTrans";
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    // Rows are kept in memory and written after the walk, because recovering and updating use the
    // same table objects and would lose the walk's place.
    std::vector<data::GLTRANS::Record> changed;
    std::vector<data::GLTRANS::Record> recover;
    // The walk reads only what tidying a job line and recovering its cost line use: the journal
    // holds far more columns than these, on every line of the company.
    using F = data::GLTRANS::F;
    // A field that tidyJobJournalLine or recoverCostLine starts to use must be added to this list,
    // as the walk does not read other columns. RecordID is here so that the line can be found
    // again for the update.
    static constexpr std::array<int, 9> Fields = {F::RecordID,  F::SubsidiaryID, F::SubsidiaryCode,
                                                  F::JobID,     F::CodeTypeGroup, F::CostCode,
                                                  F::CostType,  F::GroupCode,    F::JournalID};
    lines.clear();
    // If either call fails the walk is skipped and no journal line is tidied or recovered.
    if (lines.setStored() == 0 && lines.narrowWalk(Fields) == 0)
        while (lines.tryNext() == 0) {
            progress_.step();
            if (lines.rec().SubsidiaryID.clip() != "J")
                continue;
            // Tidied in the walk's buffer, which holds only the walk's fields of this line and
            // takes the next line's as they are read: a line is copied only when it is kept.
            data::GLTRANS::Record& line = lines.rec();
            // Tidying comes before the recovery test: the test compares the cost code with the
            // full ten zeros and looks for the job id in a list of upper-case ids.
            const bool tidied = tidyJobJournalLine(line);
            if (options_.recoverBudgets && line.CostCode.clip() != JobCostZeroCode &&
                std::binary_search(jobs.begin(), jobs.end(), line.JobID.clip()))
                recover.push_back(line);
            if (tidied)
                changed.push_back(line);
        }
    // Several journal lines may name the same missing cost line. The first one inserts it, and the
    // later ones find it in recoverCostLine and return.
    for (const data::GLTRANS::Record& line : recover)
        recoverCostLine(transaction, line);
    // A tidied line is read whole again and takes only the fields tidying sets.
    for (const data::GLTRANS::Record& line : changed) {
        lines.clear();
        lines.rec().RecordID = line.RecordID;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            continue;
        // The six fields are copied singly because the kept line came from the narrowed walk;
        // assigning it whole would overwrite the columns that walk did not read.
        data::GLTRANS::Record& stored = lines.rec();
        stored.JobID = line.JobID;
        stored.CostCode = line.CostCode;
        stored.CostType = line.CostType;
        stored.GroupCode = line.GroupCode;
        stored.CodeTypeGroup = line.CodeTypeGroup;
        stored.SubsidiaryCode = line.SubsidiaryCode;
        if (lines.tryUpdate() != 0)
            transaction.reportFailure(" Saving GLTrans");
    }
}

void RecalcJobCostRun::recoverCostLine(UtilityTransaction& transaction, const data::GLTRANS::Record& entry)
{
    data::Table<data::JCHEADER>& headers = session_.access<data::JCHEADER>();
    headers.clear();
    headers.rec().JobID = upper(entry.JobID.clip());
    // A cost line is recovered only for a job that exists; otherwise it would belong to no job.
    if (headers.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return;
    data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
    lines.clear();
    // The journal line's subsidiary code is the cost line's RecordID, so finding it means that
    // nothing is missing.
    lines.rec().RecordID = entry.SubsidiaryCode;
    if (lines.tryFetch(data::JCCOST::KeyRecordID) == 0)
        return;
    // The new number is one above the highest in use, found by reading the whole table: 42 when
    // the highest is 41, and 1 when the table is empty.
    std::int32_t last = 0;
    lines.setStored();
    while (lines.next() == 0)
        last = std::max(last, lines.rec().PrimaryRecordID);
    // The buffer still holds the last row of the walk; without this its values would end up in the
    // new line.
    lines.clear();
    data::JCCOST::Record& line = lines.rec();
    line.PrimaryRecordID = last + 1;
    line.RecordID = entry.SubsidiaryCode;
    line.EntryMask = entry.CodeTypeGroup;
    line.JobID = entry.JobID;
    line.CostCode = entry.CostCode;
    line.CostType = entry.CostType;
    line.GroupCode = entry.GroupCode;
    const std::string_view type = entry.CostType.clip();
    // Set before the cost code is looked up, so a labour line has its unit even when the code is
    // not on file.
    if (type == "L")
        line.UnitName = "Hours";
    data::Table<data::JCCODE>& codes = session_.access<data::JCCODE>();
    codes.clear();
    codes.rec().CostCode = entry.CostCode;
    // Without a matching cost code the line is still inserted, but with no description, control
    // account or default rates.
    if (codes.tryFetch(data::JCCODE::KeyCostCode) == 0) {
        const data::JCCODE::Record& code = codes.rec();
        line.Description = code.DESCRIPTION;
        // A type outside these six gets a blank account.
        line.ControlAccount = type == "L"   ? code.LaborAccount
                              : type == "M" ? code.MaterialAccount
                              : type == "S" ? code.SubcontractAccount
                              : type == "E" ? code.EquipmentAccount
                              : type == "G" ? code.GeneralAccount
                              : type == "B" ? code.BurdenAccount
                                            : String<12>();
        copyCostCodeDefaults(code, type, line);
    }
    if (lines.tryInsert() != 0)
        transaction.reportFailure(" Inserting JCCost");
}

void RecalcJobCostRun::prepareJobs(UtilityTransaction& transaction)
{
    currentCode_ = "        Preparing JCHeader";
    data::Table<data::JCHEADER>& headers = session_.access<data::JCHEADER>();
    // The RecordID is collected rather than the job id, since it stays the same while the job id
    // is rewritten.
    std::vector<std::int32_t> lowerCase;
    headers.setStored();
    while (headers.next() == 0) {
        progress_.step();
        if (jobCostHasLower(headers.rec().JobID.clip()))
            lowerCase.push_back(headers.rec().RecordID);
    }
    for (const std::int32_t id : lowerCase) {
        headers.clear();
        headers.rec().RecordID = id;
        if (headers.tryFetch(data::JCHEADER::KeyRecordID) != 0)
            continue;
        headers.rec().JobID = upper(headers.rec().JobID.clip());
        if (headers.tryUpdate() != 0)
            transaction.reportFailure(" Saving JCHeader");
    }
}

void RecalcJobCostRun::prepareCostLines(UtilityTransaction& transaction)
{
    currentCode_ = "        Preparing JCCost";
    data::Table<data::JCCOST>& lines = session_.access<data::JCCOST>();
    std::vector<data::JCCOST::Record> changed;
    lines.setStored();
    while (lines.next() == 0) {
        progress_.step();
        data::JCCOST::Record line = lines.rec();
        bool change = false;
        // The RecordID begins with the job id, so both change together; otherwise the cost line
        // would no longer match the upper-cased subsidiary codes in the journal.
        if (jobCostHasLower(line.JobID.clip())) {
            line.JobID = upper(line.JobID.clip());
            line.RecordID = upper(line.RecordID.clip());
            change = true;
        }
        // A subcontract line with a current budget of 12,000 and change orders of 2,000 gets an
        // original contract of 10,000. Other cost types keep theirs.
        const Decimal contract = line.CurrentBudget - line.ChangeOrders;
        if (line.CostType.clip() == "S" && line.OriginalContract != contract) {
            line.OriginalContract = contract;
            change = true;
        }
        if (change)
            changed.push_back(std::move(line));
    }
    for (const data::JCCOST::Record& line : changed) {
        lines.clear();
        // Looked up by the numeric key because RecordID may be one of the fields just changed.
        lines.rec().PrimaryRecordID = line.PrimaryRecordID;
        if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
            continue;
        // The whole row can be assigned here, unlike in prepareJournal, because this walk read
        // every column.
        lines.rec() = line;
        if (lines.tryUpdate() != 0)
            transaction.reportFailure(" Saving JCCost");
    }
}

void RecalcJobCostRun::resetCloseDates(UtilityTransaction& transaction)
{
    data::Table<data::JCHEADER>& headers = session_.access<data::JCHEADER>();
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    std::vector<data::JCHEADER::Record> changed;
    headers.setStored();
    while (headers.next() == 0) {
        // All closed jobs are looked at, not just the selected ones.
        if (headers.rec().Closed != 1)
            continue;
        data::JCHEADER::Record job = headers.rec();
        lines.clear();
        lines.rec().JobID = job.JobID;
        lines.setPrefix(data::GLTRANS::KeyJobID, 1);
        // The first J/C line found for the job decides, and the walk stops there whether or not
        // the date or period differed. A job without such a line keeps its closing date and
        // period.
        while (lines.next() == 0) {
            if (lines.rec().JournalID.clip() != "J/C")
                continue;
            if (lines.rec().TransDate != job.ClosedDate || lines.rec().FiscalPeriod.toInt() != job.ClosedPeriod) {
                job.ClosedDate = lines.rec().TransDate;
                job.ClosedPeriod = static_cast<std::int16_t>(lines.rec().FiscalPeriod.toInt());
                changed.push_back(job);
            }
            break;
        }
    }
    for (const data::JCHEADER::Record& job : changed) {
        headers.clear();
        headers.rec().RecordID = job.RecordID;
        if (headers.tryFetch(data::JCHEADER::KeyRecordID) != 0)
            continue;
        headers.rec() = job;
        if (headers.tryUpdate() != 0)
            transaction.reportFailure(" Saving JCHeader");
    }
}

void RecalcJobCostRun::rebuildIn(UtilityTransaction& transaction)
{
    if (!openUtilityTables(session_, tables()) ||
        !openUtilityTables(session_, readTables()))
        return;
    currentCode_ = "        Please Wait...";
    // The list is made before the job ids are upper-cased in the tables, which is why selectedJobs
    // converts them itself. The progress total and the recovery of cost lines both need it.
    const std::vector<std::string> jobs = selectedJobs();
    progress_.start(rowTotal(jobs));
    // The journal goes first because it may insert cost lines, which prepareCostLines then sees as
    // well. All three steps come before the closing dates and the rebuild, which look rows up by
    // job id and need the same spelling in each table.
    prepareJournal(transaction, jobs);
    prepareJobs(transaction);
    prepareCostLines(transaction);
    if (options_.resetCloseDates)
        resetCloseDates(transaction);
    RebuildJobTotals job(session_, transaction, options_, progress_, currentCode_);
    for (const std::string& id : jobs) {
        // One step per job, matching the number of jobs counted in rowTotal.
        progress_.step();
        job.rebuild(id);
    }
}

} // namespace corlane::cormisc
