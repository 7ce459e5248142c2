// Rendering a page model into a target: page order for copies, collated or not, page ranges,
// and a target that fails.
#include "SampleReport.h"

#include "framework/report/PageTarget.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace corlane::report;

// Paints every page into one image and records the order pages were begun in.
class RecordingTarget : public PageTarget {
public:
    // failAt counts pages from 1 and names the one to refuse. The default 0 refuses none, because
    // the number compared with it starts at 1.
    explicit RecordingTarget(int failAt = 0) : failAt_(failAt), image_(85, 110, QImage::Format_RGB32) {}

    QPainter* beginPage(const Page& page) override {
        if (static_cast<int>(order.size()) + 1 == failAt_) {
            return nullptr;
        }
        // Recorded only after the refusal above, so order holds just the pages that were accepted.
        order.push_back(page.number);
        // A QPainter cannot begin while it is still active. Beginning anew for each page also
        // resets the transformation, so the scaling below does not pile up from page to page.
        if (painter_.isActive()) {
            painter_.end();
        }
        painter_.begin(&image_);
        painter_.scale(0.01, 0.01);
        return &painter_;
    }
    bool finish() override {
        finished = true;
        return painter_.end();
    }
    std::string errorText() const override { return "the recording target failed"; }

    std::vector<int> order;
    bool finished = false;

private:
    int failAt_;
    QImage image_;
    QPainter painter_;
};

TEST(PageTargetTest, CopiesFollowTheCollateChoice) {
    const PageModel model = sample::printLedger(80); // three pages
    struct Case {
        RenderOptions options;
        std::vector<int> order;
    };
    // Options are copies, collate, first page and last page. A last page of 0 means up to the end,
    // and one past the end, such as 9 of 3, stops at the last page there is.
    const std::vector<Case> cases = {
        {{1, true, 1, 0}, {1, 2, 3}},
        {{2, true, 1, 0}, {1, 2, 3, 1, 2, 3}},
        {{2, false, 1, 0}, {1, 1, 2, 2, 3, 3}},
        {{1, true, 2, 3}, {2, 3}},
        {{2, false, 3, 9}, {3, 3}},
        {{0, true, 1, 0}, {1, 2, 3}}, // no copies asked for: one
    };
    for (const auto& [options, order] : cases) {
        // A new target for each case, because order and finished keep what earlier renderings left
        // in them.
        RecordingTarget target;
        EXPECT_TRUE(renderPages(model, target, options));
        EXPECT_EQ(target.order, order) << options.copies << " copies, collate " << options.collate;
        EXPECT_TRUE(target.finished);
    }
}

TEST(PageTargetTest, NothingToRenderLeavesTheTargetUntouched) {
    RecordingTarget empty;
    EXPECT_FALSE(renderPages(PageModel{}, empty));
    EXPECT_TRUE(empty.order.empty());
    EXPECT_FALSE(empty.finished);

    RecordingTarget pastTheEnd;
    // The short ledger ends before page 2, so the range is empty: the answer is false and no page
    // is begun.
    EXPECT_FALSE(renderPages(sample::printLedger(3), pastTheEnd, {1, true, 2, 0}));
    EXPECT_TRUE(pastTheEnd.order.empty());
}

TEST(PageTargetTest, TargetThatRefusesAPageStopsTheRendering) {
    RecordingTarget target(2);
    EXPECT_FALSE(renderPages(sample::printLedger(80), target));
    EXPECT_EQ(target.order, std::vector<int>{1});
    // After a refusal, finish is not called on the target; the page begun before it stays
    // recorded.
    EXPECT_FALSE(target.finished);
}

} // namespace
