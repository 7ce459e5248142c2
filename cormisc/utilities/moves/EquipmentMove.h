#pragma once
// The move of posted equipment history ("Equipment Costs"), by MultipleCategories:
//   One Category    the lines of EquipmentFrom / CategoryFrom go to EquipmentTo / CategoryTo and
//                   the To category's control account; the From category's cumulative units and
//                   amount are added to the To category's and set to 0.
//   All Codes for One Piece of  Equipment  the pairs are built from EquipmentFrom's categories,
//                   each to the same category of EquipmentTo, which must have every category the
//                   From unit's lines carry ("Missing Cost Categories"); then as below.
//   Multiple Cost Categories  each pair of CategoryPairQ in turn, one "M" row per pair that
//                   moved lines.
// Every pair is checked before anything is written, and the bad ones listed. The equipment
// totals are rebuilt, and the account balances when a line changed its account.

#include "cormisc/utilities/moves/HistoryMove.h"

#include <string>

namespace corlane::cormisc {

class EquipmentMove : public HistoryMove {
public:
    using HistoryMove::HistoryMove;

protected:
    std::optional<MoveRefusal> check() override;
    std::vector<const data::TableDef*> movedTables() const override;
    bool moveIn(UtilityTransaction& transaction) override;
    std::vector<std::unique_ptr<RebuildStep>> rebuilds(bool planning) override;

private:
    std::optional<MoveRefusal> checkOneCategory();
    std::optional<MoveRefusal> checkWholeUnit();
    std::optional<MoveRefusal> checkPairs();
    bool movePair(UtilityTransaction& transaction, const CategoryPair& pair, bool onePair);
};

// The message of a move to a unit that lacks categories: the first eleven, then "|More...".
std::string missingCategoriesText(const std::vector<std::string>& categories, std::string_view unitTo);

} // namespace corlane::cormisc
