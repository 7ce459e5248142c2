#include "cormisc/utilities/merge/MergeJobCostLines.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

using MergeCostLine = data::JCCOST::Record;

std::string mergeCostLinePadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, std::min(text.size(), width)));
    padded.resize(width, ' ');
    return padded;
}

// What a line is within its job: its cost code, cost type and group, as its key text holds them.
std::string mergeCostLineCode(const MergeCostLine& line)
{
    return mergeCostLinePadded(line.CostCode.clip(), 10) + mergeCostLinePadded(line.CostType.clip(), 1) +
           mergeCostLinePadded(line.GroupCode.clip(), 3);
}

struct MergeCostLineRow {
    std::int32_t id = 0;
    std::string job;
    std::string code;
};

// Every line in stored order, one progress step each; nullopt when the table cannot be read.
std::optional<std::vector<MergeCostLineRow>> readMergeCostLineRows(data::Session& session, UtilityProgress& progress)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.setStored() != 0)
        return std::nullopt;
    std::vector<MergeCostLineRow> rows;
    int result = lines.tryNext();
    for (; result == 0; result = lines.tryNext()) {
        rows.push_back({lines.rec().PrimaryRecordID, clip(lines.rec().JobID.str()), mergeCostLineCode(lines.rec())});
        progress.step();
    }
    if (result != data::ErrorCode::RecordNotAvailable || session.hasUnreadableValue())
        return std::nullopt;
    return rows;
}

std::optional<MergeCostLine> fetchMergeCostLine(data::Session& session, std::int32_t id)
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
void addMergeCostLineFigures(MergeCostLine& survivor, const MergeCostLine& merged)
{
    for (Decimal MergeCostLine::*figure :
         {&MergeCostLine::OriginalBudget, &MergeCostLine::ChangeOrders, &MergeCostLine::CurrentBudget, &MergeCostLine::CostToDate,
          &MergeCostLine::OriginalUnitBudget, &MergeCostLine::ChangeOrderUnits, &MergeCostLine::CurrentUnitBudget,
          &MergeCostLine::UnitsToDate, &MergeCostLine::OriginalContract, &MergeCostLine::BurdenToDate, &MergeCostLine::COCostToDate,
          &MergeCostLine::COUnitsToDate, &MergeCostLine::TaxToDate, &MergeCostLine::BackChargeToDate, &MergeCostLine::Committed,
          &MergeCostLine::COCommitted, &MergeCostLine::BilledToDate, &MergeCostLine::RegularAmount, &MergeCostLine::OvertimeAmount,
          &MergeCostLine::PremiumAmount, &MergeCostLine::RegularHours, &MergeCostLine::OvertimeHours, &MergeCostLine::PremiumHours,
          &MergeCostLine::NewCostToDate, &MergeCostLine::NewUnitsToDate, &MergeCostLine::CostToComplete,
          &MergeCostLine::AddlCostToComplete})
        survivor.*figure = survivor.*figure + merged.*figure;
}

bool combineMergeCostLinePair(data::Session& session, std::int32_t survivorId, std::int32_t mergedId,
                         UtilityTransaction& transaction)
{
    const std::optional<MergeCostLine> merged = fetchMergeCostLine(session, mergedId);
    std::optional<MergeCostLine> survivor = fetchMergeCostLine(session, survivorId);
    if (!merged || !survivor) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    addMergeCostLineFigures(*survivor, *merged);
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    lines.rec() = *survivor;
    if (lines.tryUpdate() != 0) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    if (!fetchMergeCostLine(session, mergedId) || lines.tryRemove() != 0) {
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
    const std::optional<std::vector<MergeCostLineRow>> rows = readMergeCostLineRows(session, progress);
    if (!rows) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    std::map<std::string, std::int32_t> secondLines;
    for (const MergeCostLineRow& row : *rows)
        if (row.job == second)
            secondLines.emplace(row.code, row.id);
    for (const MergeCostLineRow& row : *rows) {
        if (row.job != first)
            continue;
        const auto match = secondLines.find(row.code);
        if (match == secondLines.end())
            continue;
        if (!combineMergeCostLinePair(session, row.id, match->second, transaction))
            return false;
        secondLines.erase(match);
    }
    return true;
}

bool moveMergeJobCostLines(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction, UtilityProgress& progress)
{
    const std::optional<std::vector<MergeCostLineRow>> rows = readMergeCostLineRows(session, progress);
    if (!rows) {
        transaction.reportFailure(" Saving JCCost");
        return false;
    }
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    for (const MergeCostLineRow& row : *rows) {
        if (row.job != second)
            continue;
        std::optional<MergeCostLine> line = fetchMergeCostLine(session, row.id);
        if (!line) {
            transaction.reportFailure(" Saving JCCost");
            return false;
        }
        line->JobID = first;
        line->RecordID = mergeCostLinePadded(first, 10) + mergeCostLineCode(*line);
        lines.rec() = *line;
        if (lines.tryUpdate() != 0) {
            transaction.reportFailure(" Saving JCCost");
            return false;
        }
    }
    return true;
}

} // namespace corlane::cormisc
