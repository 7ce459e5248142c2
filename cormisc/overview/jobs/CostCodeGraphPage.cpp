/*
 * Keeps a window of row numbers, counted from 1, inside the row count given to build, which has to
 * come first: with no rows nothing moves.
 */
#include "cormisc/overview/jobs/CostCodeGraphPage.h"

#include <algorithm>

namespace corlane::cormisc {

void CostCodeGraphPage::build(int rows)
{
    rows_ = std::max(rows, 0);
    first_ = rows_ > 0 ? 1 : 0;
    last_ = std::min(rows_, PageRows);
}

void CostCodeGraphPage::pageUp()
{
    if (first_ <= 1)
        return;
    first_ = std::max(first_ - PageTurn, 1);
    last_ = std::min(first_ + PageTurn, rows_);
}

void CostCodeGraphPage::pageDown()
{
    if (last_ >= rows_)
        return;
    // The end is limited first and the start follows from it: with 25 rows, 10 to 19 turns to 16
    // to 25.
    last_ = std::min(last_ + PageTurn, rows_);
    first_ = std::max(last_ - PageTurn, 1);
}

void CostCodeGraphPage::recordUp()
{
    if (first_ <= 1)
        return;
    --first_;
    --last_;
}

void CostCodeGraphPage::recordDown()
{
    if (last_ >= rows_)
        return;
    ++first_;
    ++last_;
}

} // namespace corlane::cormisc
