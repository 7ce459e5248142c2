/*
 * Makes the journal line form's decisions from a line's values. transactionOpening takes a
 * snapshot when the form opens; before a save settleTransactionLine splits the cost code entry,
 * and noteTransactionChange takes a second snapshot and turns the differences into recalculation
 * requests. The split must come first, because the comparison reads the code, type and group it
 * fills in. The job and period lookups overwrite the session's record of their table.
 */
#include "cormisc/utilities/moves/TransactionForm.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// Keeps the order of arrival and one entry for an id. A job without a row is still queued, with a
// blank name, and so is a blank id, which requestedRebuilds later passes over.
void queueJob(data::Session& session, std::string_view job, std::vector<RecalcJobEntry>& queue)
{
    const std::string id = clip(job);
    const bool queued = std::any_of(queue.begin(), queue.end(),
                                    [&id](const RecalcJobEntry& entry) { return entry.CQJOBID.clip() == id; });
    if (queued)
        return;
    RecalcJobEntry entry;
    entry.CQJOBID = id;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.open() == 0) {
        jobs.clear();
        jobs.rec().JobID = id;
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
            entry.CQJOBNAME = jobs.rec().JobName;
    }
    queue.push_back(entry);
}

} // namespace

std::string transactionFormTitle(std::uint8_t request)
{
    switch (request) {
    case 6: return "View Record";
    case 1: return "Adding a GLTrans Record";
    case 2: return "Changing a GLTrans Record";
    default: return {};
    }
}

std::string filledJobId(std::string_view typed, int jobIdLength)
{
    std::string job = clip(typed);
    // A negative length counts as 0; converted as it is, it would become a huge size to fill up
    // to.
    const auto length = static_cast<std::size_t>(std::max(jobIdLength, 0));
    if (!job.empty() && job.size() < length)
        job.append(length - job.size(), '0');
    return job;
}

void settleTransactionLine(data::GLTRANS::Record& line, int costCodeLength)
{
    if (line.SubsidiaryID.clip() != "J")
        return;
    std::string entry(line.CodeTypeGroup.clip());
    // For an empty entry find_first_not_of answers npos, which the minimum turns into the entry's
    // size, 0.
    entry.erase(0, std::min(entry.size(), entry.find_first_not_of(' ')));
    const auto length = static_cast<std::size_t>(costCodeLength);
    // Entry 0210L5 with a length of 4 gives code 0210, type L and group 5.
    line.CostCode = entry.substr(0, std::min(length, entry.size()));
    line.CostType = entry.size() > length ? entry.substr(length, 1) : std::string();
    line.GroupCode = entry.size() > length + 1 ? entry.substr(length + 1, 3) : std::string();
    line.SubsidiaryCode = padTo(line.JobID.clip(), 10) + padTo(line.CostCode.clip(), 10) +
                          padTo(line.CostType.clip(), 1) + std::string(line.GroupCode.clip());
}

// Serves both ends of the comparison in noteTransactionChange, so both pass through the same
// clipping and conversion.
TransactionOpening transactionOpening(const data::GLTRANS::Record& line)
{
    TransactionOpening opening;
    opening.fiscalPeriod = static_cast<std::int32_t>(Decimal(line.FiscalPeriod).toInt());
    opening.account = line.AccountNumber.clip();
    opening.job = line.JobID.clip();
    opening.costCode = line.CostCode.clip();
    opening.equipment = line.EquipmentID.clip();
    opening.category = line.CostCategory.clip();
    opening.costType = line.CostType.clip();
    opening.groupCode = line.GroupCode.clip();
    opening.subsidiary = line.SubsidiaryID.clip();
    opening.side = line.CreditDebit.clip();
    opening.amount = Decimal(line.Amount);
    opening.quantity = Decimal(line.SubsidiaryQuantity);
    return opening;
}

void labelTransactionPeriod(data::Session& session, data::GLTRANS::Record& line)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    if (periods.tryOpen() != 0)
        return;
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(Decimal(line.FiscalPeriod).toInt());
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0)
        line.FiscalPeriodLabel = periods.rec().Label;
}

void noteTransactionChange(data::Session& session, const TransactionOpening& opening,
                           const data::GLTRANS::Record& line, RecalculationRequests& requests)
{
    const TransactionOpening now = transactionOpening(line);
    // What the line adds to any total it counts in: its amount on its side, its quantity and
    // the kind of subsidiary that takes them.
    const bool figuresChanged = now.amount != opening.amount || now.side != opening.side;
    // Quantity and kind do not count for the ledger: a job line whose quantity alone goes from 2
    // to 3 asks for job cost and not for the balances.
    const bool subsidiaryFiguresChanged =
        figuresChanged || now.quantity != opening.quantity || now.subsidiary != opening.subsidiary;
    // A line switched from J to N may keep its job and code fields, so comparing those would find
    // nothing; testing the kind on both sides catches the totals it leaves as well as those it
    // joins.
    const auto onEitherSide = [&](const char* kind) { return now.subsidiary == kind || opening.subsidiary == kind; };
    if (now.fiscalPeriod != opening.fiscalPeriod || now.account != opening.account || figuresChanged)
        requests.RecalcGLNeeded = true;
    if (now.job != opening.job || now.costCode != opening.costCode || now.costType != opening.costType ||
        now.groupCode != opening.groupCode || (subsidiaryFiguresChanged && onEitherSide("J"))) {
        requests.RecalcJobCostNeeded = true;
        // Moving a line from job 100 to 200 queues both, as one loses the amount and the other
        // gains it; with the job unchanged the second call adds nothing.
        queueJob(session, opening.job, requests.RecalcJobQueue);
        queueJob(session, now.job, requests.RecalcJobQueue);
    }
    if (now.equipment != opening.equipment || now.category != opening.category ||
        (subsidiaryFiguresChanged && onEitherSide("E")))
        requests.RecalcEquipmentNeeded = true;
}

} // namespace corlane::cormisc
