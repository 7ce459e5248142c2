// The cost-code graph's page: ten rows at most, page turns of nine rows, record steps of one,
// and no step past either end.

#include "cormisc/overview/jobs/CostCodeGraphPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// A run of moves from the freshly built page and the rows it should end on. The steps are member
// function pointers, applied in order. Rows count from 1; first and last are both 0 when there are
// none.
struct PageStep {
    const char* name;
    int rows;
    std::vector<void (CostCodeGraphPage::*)()> steps;
    int first;
    int last;
};

class CostCodeGraphPaging : public ::testing::TestWithParam<PageStep> {};

TEST_P(CostCodeGraphPaging, MovesThePageWithinTheJobsLines)
{
    CostCodeGraphPage page;
    page.build(GetParam().rows);
    for (auto step : GetParam().steps)
        (page.*step)();
    EXPECT_EQ(page.first(), GetParam().first);
    EXPECT_EQ(page.last(), GetParam().last);
}

using P = CostCodeGraphPage;

// With 25 rows, a page down goes from 1-10 to 10-19, keeping one row in view. The next would reach
// 19-28 and is held at 16-25, still a full page, and a page up from there gives 7-16. With 6 rows
// no move has any effect. The names become test names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Steps, CostCodeGraphPaging,
    ::testing::Values(PageStep{"FirstPage", 25, {}, 1, 10}, PageStep{"PageDown", 25, {&P::pageDown}, 10, 19},
                      PageStep{"PageDownTwice", 25, {&P::pageDown, &P::pageDown}, 16, 25},
                      PageStep{"PageUpFromTheEnd", 25, {&P::pageDown, &P::pageDown, &P::pageUp}, 7, 16},
                      PageStep{"RecordDownAtTheEnd", 25, {&P::pageDown, &P::pageDown, &P::recordDown}, 16, 25},
                      PageStep{"RecordDownThenUp", 25, {&P::recordDown, &P::recordDown, &P::recordUp}, 2, 11},
                      PageStep{"RecordUpAtTheTop", 25, {&P::recordUp, &P::pageUp}, 1, 10},
                      PageStep{"FewerThanAPage", 6, {&P::pageDown, &P::recordDown, &P::pageUp}, 1, 6},
                      PageStep{"NoLines", 0, {&P::pageDown}, 0, 0}),
    [](const ::testing::TestParamInfo<PageStep>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
