#pragma once
// The move of an account's posted history to another account ("GL Transactions"): every journal
// line of AccountFrom goes to AccountTo, the From account's beginning balance is added to the To
// account's and set to 0, and the account balances are rebuilt. Refused, with nothing written:
// the same account on both sides, an account not in the chart (the entry is named), and an
// account without lines ("No transactions to account number 6120 were found.").

#include "cormisc/utilities/moves/HistoryMove.h"

namespace corlane::cormisc {

class AccountMove : public HistoryMove {
public:
    using HistoryMove::HistoryMove;

protected:
    std::optional<MoveRefusal> check() override;
    std::vector<const data::TableDef*> movedTables() const override;
    bool moveIn(UtilityTransaction& transaction) override;
    std::vector<std::unique_ptr<RebuildStep>> rebuilds(bool planning) override;

private:
    bool carryBeginningBalance(UtilityTransaction& transaction);

    std::vector<std::int32_t> ids_;
};

} // namespace corlane::cormisc
