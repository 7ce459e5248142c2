/*
 * Moves equipment history between units and cost categories in three scopes: one category, a whole
 * unit, or a list of pairs. check() settles what will move: for a whole unit it fills
 * CategoryPairQ itself, while for a list it tests the pairs already there, so moveIn() must follow
 * a check() that passed. moveIn() hands each pair to movePair(), which shifts the cumulative
 * totals between the two cost rows, rewrites the journal lines and logs the move. Several methods
 * rely on fetchCategory() leaving the found row in the session's shared EQCOST buffer.
 */
#include "cormisc/utilities/moves/EquipmentMove.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "cormisc/utilities/moves/MoveLogRecord.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "runtime/FixedDecimal.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// With 11 missing categories all are named; with 12 the first 11 are, followed by "More...".
constexpr std::size_t ListedMissingCategories = 11;

bool unitOnFile(data::Session& session, const FixedText& unit)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    if (units.open() != 0)
        return false;
    units.clear();
    units.rec().EQUIPMENTID = unit;
    return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
}

// The cost row of the unit and category fetched into the buffer.
bool fetchCategory(data::Session& session, std::string_view unit, std::string_view category)
{
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    if (costs.open() != 0)
        return false;
    costs.clear();
    // Cost rows are keyed by the first 10 characters of the category, while a pair can hold 14, so
    // the rest is cut off before the lookup.
    costs.rec().RecordID = equipmentCategoryKey(unit, category.substr(0, std::min<std::size_t>(10, category.size())));
    return costs.tryFetch(data::EQCOST::KeyRecordID) == 0;
}

std::string categoryPairText(const CategoryPair& pair)
{
    return std::string(pair.CCQEquipmentFrom.clip()) + " " + std::string(pair.CCQCategoryFrom.clip()) + " to " +
           std::string(pair.CCQEquipmentTo.clip()) + " " + std::string(pair.CCQCategoryTo.clip());
}

CategoryPair onePair(const HistoryMoveData& data)
{
    CategoryPair pair;
    pair.CCQEquipmentFrom = data.EquipmentFrom;
    pair.CCQCategoryFrom = data.CategoryFrom;
    pair.CCQEquipmentTo = data.EquipmentTo;
    pair.CCQCategoryTo = data.CategoryTo;
    return pair;
}

bool samePlace(const CategoryPair& pair)
{
    // The cost row keys are compared, not the full categories. TRANSMISSION1 and TRANSMISSION2 on
    // one unit both cut to TRANSMISSI, share one cost row and therefore count as the same place.
    return equipmentCategoryKey(pair.CCQEquipmentFrom.clip(), pair.CCQCategoryFrom.clip().substr(0, 10)) ==
           equipmentCategoryKey(pair.CCQEquipmentTo.clip(), pair.CCQCategoryTo.clip().substr(0, 10));
}

} // namespace

std::string missingCategoriesText(const std::vector<std::string>& categories, std::string_view unitTo)
{
    std::string list;
    for (std::size_t at = 0; at < categories.size(); ++at) {
        if (at == ListedMissingCategories) {
            list += "|More...";
            break;
        }
        list += "|" + categories[at];
    }
    return "The target equipment is missing one or more necessary cost categories to |complete this procedure. The "
           "missing categories are listed below:|" +
           clip(list) + "||These categories must be added to Equipment " + clip(unitTo) + " before this procedure|" +
           "can take place.";
}

std::optional<MoveRefusal> EquipmentMove::check()
{
    // A list of pairs carries its own units, so the single From and To entries are not looked at
    // in this scope.
    if (data_.MultipleCategories == MoveScope::Multiple)
        return checkPairs();
    if (!unitOnFile(session_, data_.EquipmentFrom))
        return MoveRefusal{{}, {}, MessageIcon::None, "?LOC:EQUIPMENTFROM"};
    if (!unitOnFile(session_, data_.EquipmentTo))
        return MoveRefusal{{}, {}, MessageIcon::None, "?LOC:EQUIPMENTTO"};
    return data_.MultipleCategories == MoveScope::Whole ? checkWholeUnit() : checkOneCategory();
}

std::optional<MoveRefusal> EquipmentMove::checkOneCategory()
{
    if (!fetchCategory(session_, data_.EquipmentFrom.clip(), data_.CategoryFrom.clip()))
        return MoveRefusal{{}, {}, MessageIcon::None, "?CATEGORYFROM"};
    if (!fetchCategory(session_, data_.EquipmentTo.clip(), data_.CategoryTo.clip()))
        return MoveRefusal{{}, {}, MessageIcon::None, "?CATEGORYTO"};
    const CategoryPair pair = onePair(data_);
    if (samePlace(pair))
        return MoveRefusal{SameFromAndTo, "Invalid Move", MessageIcon::Exclamation, "?CATEGORYTO"};
    // The key for the journal lines takes the category as entered, without the cut to 10
    // characters that the cost row lookup makes.
    const std::string key = equipmentCategoryKey(pair.CCQEquipmentFrom.clip(), pair.CCQCategoryFrom.clip());
    if (lineIds(data::GLTRANS::KeySubsidiaryCode, [&key](data::GLTRANS::Record& line) {
            line.SubsidiaryCode = key;
        }).empty())
        return MoveRefusal{"No transactions to this cost category were found.", "No Transactions",
                           MessageIcon::Exclamation, {}};
    return std::nullopt;
}

// Works in two passes. The journal lines of the From unit show which categories the To unit must
// already have; then the From unit's cost rows become the pairs that moveIn() will run through,
// each keeping its category.
std::optional<MoveRefusal> EquipmentMove::checkWholeUnit()
{
    if (data_.EquipmentFrom == data_.EquipmentTo)
        return MoveRefusal{SameFromAndTo, "Invalid Move", MessageIcon::Exclamation, "?LOC:EQUIPMENTTO"};
    std::vector<std::string> categories;
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    lines.clear();
    lines.rec().EquipmentID = data_.EquipmentFrom;
    bool anyLine = false;
    if (lines.setPrefix(data::GLTRANS::KeyEquipmentID, 1) == 0)
        while (lines.tryNext() == 0) {
            anyLine = true;
            const std::string category(lines.rec().CostCategory.clip());
            // Many lines share a category, so each is kept once and looked up once on the To unit.
            if (std::find(categories.begin(), categories.end(), category) == categories.end())
                categories.push_back(category);
        }
    if (!anyLine)
        return MoveRefusal{"No transactions to this equipment cost category were found.", "No Transactions",
                           MessageIcon::Exclamation, {}};
    // Sorting gives the message a steady order, since the lines arrive in the order of the
    // equipment key and not by category.
    std::sort(categories.begin(), categories.end());
    std::vector<std::string> missing;
    for (const std::string& category : categories)
        if (!category.empty() && !fetchCategory(session_, data_.EquipmentTo.clip(), category))
            missing.push_back(category);
    if (!missing.empty())
        return MoveRefusal{missingCategoriesText(missing, data_.EquipmentTo.clip()), "Missing Cost Categories",
                           MessageIcon::Information, {}};
    std::vector<CategoryPair>& pairs = data_.CategoryPairQ.entries();
    // The queue is emptied first so that a second check() does not add the same pairs again.
    pairs.clear();
    // The unit's cost rows by their key (the unit in its first 10 characters): rows written
    // before the unit had a field of its own carry it there only.
    data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
    // The padding keeps units with a common beginning apart: TRK1 with its six blanks does not
    // match the key of TRK10, which the bare text would.
    const std::string unit = padTo(data_.EquipmentFrom.clip(), 10);
    costs.clear();
    costs.rec().RecordID = unit;
    if (costs.set(data::EQCOST::KeyRecordID) == 0)
        while (costs.tryNext() == 0) {
            const std::string key(costs.rec().RecordID.padded());
            // The read starts at the unit's place in the key order, so the first key with another
            // unit in its first 10 characters means that all of this unit's rows have been seen.
            if (key.compare(0, unit.size(), unit) != 0)
                break;
            CategoryPair pair;
            pair.CCQEquipmentFrom = data_.EquipmentFrom;
            // What follows the 10 characters of the unit is the category.
            pair.CCQCategoryFrom = clip(key.substr(unit.size()));
            pair.CCQEquipmentTo = data_.EquipmentTo;
            pair.CCQCategoryTo = pair.CCQCategoryFrom;
            pairs.push_back(pair);
        }
    return std::nullopt;
}

std::optional<MoveRefusal> EquipmentMove::checkPairs()
{
    const std::vector<CategoryPair>& pairs = data_.CategoryPairQ.entries();
    // A refusal without text or entry is still a refusal: the move does not go ahead on an empty
    // list.
    if (pairs.empty())
        return MoveRefusal{};
    std::string bad;
    // All pairs are checked and the bad ones gathered into one message, so the user sees every
    // problem at once and a bad pair late in the list is found before an earlier one is written.
    for (const CategoryPair& pair : pairs) {
        if (samePlace(pair))
            bad += "|" + categoryPairText(pair) + ": the From and To are the same.";
        else if (const std::optional<CategoryPairProblem> problem = checkCategoryPair(session_, pair))
            bad += "|" + categoryPairText(pair) + ": " + (problem->side == CategoryPairProblem::Side::From
                                                              ? "no transactions have been posted to the From category."
                                                              : "the To unit has no cost row of the To category.");
    }
    if (!bad.empty())
        return MoveRefusal{"These cost category pairs cannot be moved:" + bad + "||Nothing was moved.",
                           "Invalid Cost Category Pairs", MessageIcon::Exclamation, {}};
    return std::nullopt;
}

std::vector<const data::TableDef*> EquipmentMove::movedTables() const
{
    return {&data::EQCOST::def(), &data::EQHEADER::def()};
}

bool EquipmentMove::moveIn(UtilityTransaction& transaction)
{
    data_.MoveType = 'E';
    // Progress counts different things by scope: a single pair is measured by its journal lines,
    // started inside movePair(), while several pairs are measured by the number of pairs, started
    // here once.
    if (data_.MultipleCategories == MoveScope::One)
        return movePair(transaction, onePair(data_), true);
    progress().start(static_cast<std::int64_t>(data_.CategoryPairQ.entries().size()));
    for (const CategoryPair& pair : data_.CategoryPairQ.entries())
        if (!movePair(transaction, pair, false))
            return false;
    return true;
}

// The totals are shifted before the lines are rewritten, because the To row read on the way also
// supplies the account that the lines receive. A failed save, line move or log entry returns
// false, which ends the whole run in moveIn().
bool EquipmentMove::movePair(UtilityTransaction& transaction, const CategoryPair& pair, bool onePair)
{
    data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
    const std::string fromKey = equipmentCategoryKey(pair.CCQEquipmentFrom.clip(), pair.CCQCategoryFrom.clip());
    const std::string toKey = equipmentCategoryKey(pair.CCQEquipmentTo.clip(), pair.CCQCategoryTo.clip());
    FixedDecimal<15, 2> units;
    FixedDecimal<15, 2> amount;
    if (fetchCategory(session_, pair.CCQEquipmentFrom.clip(), pair.CCQCategoryFrom.clip())) {
        data_.AccountFrom = costs.rec().ControlDebit;
        // Both totals are copied out before the row is cleared, and before the To row replaces it
        // in the same buffer. With 120.00 on From and 30.00 on To, From is saved with 0 and To
        // with 30.00 + 120.00 = 150.00.
        units = costs.rec().CumulativeUnitUsed;
        amount = costs.rec().CumulativeAmount;
        costs.rec().CumulativeUnitUsed = 0;
        costs.rec().CumulativeAmount = 0;
        if (costs.tryUpdate() != 0) {
            transaction.reportFailure(" Saving EQCost 1 (" + fromKey + ")");
            return false;
        }
    }
    if (fetchCategory(session_, pair.CCQEquipmentTo.clip(), pair.CCQCategoryTo.clip())) {
        data_.AccountTo = costs.rec().ControlDebit;
        costs.rec().CumulativeUnitUsed = costs.rec().CumulativeUnitUsed + units;
        costs.rec().CumulativeAmount = costs.rec().CumulativeAmount + amount;
        if (costs.tryUpdate() != 0) {
            transaction.reportFailure(" Saving EQCost 2 (" + toKey + ")");
            return false;
        }
    }
    // The ids are collected before any line changes, because the move rewrites SubsidiaryCode, the
    // very key by which the lines are found; a walk along that key would be disturbed by its own
    // updates.
    const std::vector<std::int32_t> ids = lineIds(
        data::GLTRANS::KeySubsidiaryCode, [&fromKey](data::GLTRANS::Record& line) { line.SubsidiaryCode = fromKey; });
    if (onePair)
        progress().start(static_cast<std::int64_t>(ids.size()));
    const String<12> account = data_.AccountTo;
    // MovedTransQ keeps growing over all pairs, so its size is noted here and subtracted
    // afterwards. If it goes from 40 to 55, this pair logs 15 lines and not 55.
    const std::size_t before = data_.MovedTransQ.size();
    // The From unit and category are passed along only when several pairs are moved; a single pair
    // passes them empty.
    const std::string fromUnit = onePair ? std::string() : std::string(pair.CCQEquipmentFrom.clip());
    const std::string fromCategory = onePair ? std::string() : std::string(pair.CCQCategoryFrom.clip());
    if (!moveLines(
            transaction, ids,
            [&](data::GLTRANS::Record& line) {
                // The account changes together with the unit and category, so that a moved line is
                // posted to the control account of its new cost row.
                line.AccountNumber = account;
                putLineOnEquipment(line, pair.CCQEquipmentTo.clip(), pair.CCQCategoryTo.clip());
            },
            fromUnit, fromCategory))
        return false;
    const auto moved = static_cast<std::int64_t>(data_.MovedTransQ.size() - before);
    return logMove(transaction, moved,
                   equipmentMoveText(moved, pair.CCQEquipmentFrom.clip(), pair.CCQCategoryFrom.clip(),
                                     pair.CCQEquipmentTo.clip(), pair.CCQCategoryTo.clip()));
}

std::vector<std::unique_ptr<RebuildStep>> EquipmentMove::rebuilds(bool planning)
{
    std::vector<std::unique_ptr<RebuildStep>> steps;
    // When planning, the ledger step is always included, because no line has moved yet to show
    // whether accounts change. The planned list is thus never shorter than the one that really
    // runs.
    if (planning || accountsChanged())
        steps.push_back(std::make_unique<RecalcGLBalRun>(session_));
    auto equipment = std::make_unique<RecalcEquipmentRun>(session_);
    // The cumulative setting has to be made before the step is handed over, as the list takes
    // ownership of it on the next line.
    equipment->setResetCumulative(RecalcEquipmentRun::cumulativeByDefault(session_));
    steps.push_back(std::move(equipment));
    return steps;
}

} // namespace corlane::cormisc
