#include "cormisc/utilities/merge/MergeJobCostLines.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

using CostLine = data::JCCOST::Record;

std::string costLinePadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, std::min(text.size(), width)));
    padded.resize(width, ' ');
    return padded;
}

// What a line is within its job: its cost code, cost type and group, as its key text holds them.
std::string costLineCode(const CostLine& line)
{
    return costLinePadded(line.CostCode.clip(), 10) + costLinePadded(line.CostType.clip(), 1) +
           costLinePadded(line.GroupCode.clip(), 3);
}

struct CostLineRow {
    std::int32_t id = 0;
    std::string job;
    std::string code;
};

// Every line in stored order, one progress step each; nullopt when the table cannot be read.
std::optional<std::vector<CostLineRow>> readCostLineRows(data::Session& session, UtilityProgress& progress)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.setStored() != 0)
        return std::nullopt;
    std::vector<CostLineRow> rows;
    int result = lines.tryNext();
    for (; result == 0; result = lines.tryNext()) {
        rows.push_back({lines.rec().PrimaryRecordID, clip(lines.rec().JobID.str()), costLineCode(lines.rec())});
        progress.step();
    }
    if (result != data::ErrorCode::RecordNotAvailable || session.hasUnreadableValue())
        return std::nullopt;
    return rows;
}

std::optional<CostLine> fetchCostLine(data::Session& session, std::int32_t id)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    lines.clear();
    lines.rec().PrimaryRecordID = id;
    if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
        return std::nullopt;
    return lines.rec();
}

// The figures of a cost line that add: budgets, change orders and units, the cost, units, hours
// and pay to date with their change-order, tax, back-charge and burden parts, the commitments,
// the billings, the subcontract and the estimates of what is still to come.
void addCostLineFigures(CostLine& survivor, const CostLine& merged)
{
    for (Decimal CostLine::*figure :
         {&CostLine::OriginalBudget, &CostLine::ChangeOrders, &CostLine::CurrentBudget, &CostLine::CostToDate,
          &CostLine::OriginalUnitBudget, &CostLine::ChangeOrderUnits, &CostLine::CurrentUnitBudget,
          &CostLine::UnitsToDate, &CostLine::OriginalContract, &CostLine::BurdenToDate, &CostLine::COCostToDate,
          &CostLine::COUnitsToDate, &CostLine::TaxToDate, &CostLine::BackChargeToDate, &CostLine::Committed,
          &CostLine::COCommitted, &CostLine::BilledToDate, &CostLine::RegularAmount, &CostLine::OvertimeAmount,
          &CostLine::PremiumAmount, &CostLine::RegularHours, &CostLine::OvertimeHours, &CostLine::PremiumHours,
          &CostLine::NewCostToDate, &CostLine::NewUnitsToDate, &CostLine::CostToComplete,
          &CostLine::AddlCostToComplete})
        survivor.*figure = survivor.*figure + merged.*figure;
}

bool combineCostLinePair(data::Session& session, std::int32_t survivorId, std::int32_t mergedId,
                         UtilityTransaction& transaction)
{
    const std::optional<CostLine> merged = fetchCostLine(session, mergedId);
    std::optional<CostLine> survivor = fetchCostLine(session, survivorId);
    if (!merged || !survivor) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    addCostLineFigures(*survivor, *merged);
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    lines.rec() = *survivor;
    if (lines.tryUpdate() != 0) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    if (!fetchCostLine(session, mergedId) || lines.tryRemove() != 0) {
        transaction.reportFailure(" Saving JCCostAlias");
        return false;
    }
    return true;
}

} // namespace

std::int64_t mergeJobCostLineRows(data::Session& session)
{
    return session.manager(data::JCCOST::def()).records();
}

bool combineMergeJobCostLines(data::Session& session, const std::string& first, const std::string& second,
                              UtilityTransaction& transaction, UtilityProgress& progress)
{
    const std::optional<std::vector<CostLineRow>> rows = readCostLineRows(session, progress);
    if (!rows) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    std::map<std::string, std::int32_t> secondLines;
    for (const CostLineRow& row : *rows)
        if (row.job == second)
            secondLines.emplace(row.code, row.id);
    for (const CostLineRow& row : *rows) {
        if (row.job != first)
            continue;
        const auto match = secondLines.find(row.code);
        if (match == secondLines.end())
            continue;
        if (!combineCostLinePair(session, row.id, match->second, transaction))
            return false;
        secondLines.erase(match);
    }
    return true;
}

bool moveMergeJobCostLines(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction, UtilityProgress& progress)
{
    const std::optional<std::vector<CostLineRow>> rows = readCostLineRows(session, progress);
    if (!rows) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    for (const CostLineRow& row : *rows) {
        if (row.job != second)
            continue;
        std::optional<CostLine> line = fetchCostLine(session, row.id);
        if (!line) {
            transaction.reportFailure(" Saving JCCost");
            return false;
        }
        line->JobID = first;
        line->RecordID = costLinePadded(first, 10) + costLineCode(*line);
        lines.rec() = *line;
        if (lines.tryUpdate() != 0) {
            transaction.reportFailure(" Saving JCCost");
            return false;
        }
    }
    return true;
}

} // namespace corlane::cormisc
