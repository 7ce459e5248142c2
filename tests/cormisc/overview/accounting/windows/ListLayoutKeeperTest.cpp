// The kept layout of a window's list: the reset button hidden while the option is off, a layout
// kept at close given back at the next opening, the reset button's designed layout kept at the
// close after it, and a kept layout that does not fit the list ignored.

#include "cordata/Transaction.h"
#include "cordata/tables/LBFMT.h"
#include "cormisc/overview/accounting/ListLayout.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace corlane::cormisc::drilldowntest {

class ListLayoutKeeperTest : public DrillDownWindowTest {
protected:
    ListLayoutKeeperTest()
    {
        rows.addLine({.id = 1});
        module.FPTo = 3;
    }

    void openList(const std::function<void(fw::WindowBase&)>& action)
    {
        program.script.on(OVGLTransName, [&](fw::WindowBase& window) {
            action(window);
            window.press("?CLOSE");
        });
        OVGLTrans(program.session(), program.environment, module, registry);
        ASSERT_EQ(program.script.remaining(), 0u);
    }

    std::string kept()
    {
        std::string format;
        return readListLayout(program.session(), "OVGLTrans", format) ? format : "(none)";
    }

    static int firstWidth(fw::WindowBase& window)
    {
        return window.control<QTableView>("?LIST")->horizontalHeader()->sectionSize(0);
    }
};

TEST_F(ListLayoutKeeperTest, WithTheOptionOffTheResetButtonIsHiddenAndNothingIsKept)
{
    program.globals().PRESERVEWINDOWLOCATIONS = 0;
    openList([](fw::WindowBase& window) {
        EXPECT_FALSE(window.control<QPushButton>("?RESETLIST")->isVisibleTo(&window.window()));
    });
    EXPECT_EQ(kept(), "(none)");
}

TEST_F(ListLayoutKeeperTest, AWidenedColumnComesBackAndResetThenCloseKeepsTheDesignedLayout)
{
    program.globals().PRESERVEWINDOWLOCATIONS = 1;
    std::string designed;
    int designedWidth = 0;
    openList([&](fw::WindowBase& window) {
        designedWidth = firstWidth(window);
        window.control<QTableView>("?LIST")->horizontalHeader()->resizeSection(0, designedWidth + 80);
    });
    const std::string widened = kept();
    EXPECT_NE(widened, "(none)");
    openList([&](fw::WindowBase& window) {
        // Widths are kept in dialog units: a pixel may be lost to their rounding.
        EXPECT_NEAR(firstWidth(window), designedWidth + 80, 2);
        window.press("?RESETLIST");
        EXPECT_EQ(firstWidth(window), designedWidth);
    });
    EXPECT_NE(kept(), widened);
    openList([&](fw::WindowBase& window) { EXPECT_EQ(firstWidth(window), designedWidth); });
}

TEST_F(ListLayoutKeeperTest, AKeptLayoutOfAnotherShapeIsIgnored)
{
    program.globals().PRESERVEWINDOWLOCATIONS = 1;
    ASSERT_EQ(storeListLayout(program.session(), "OVGLTrans", "300L(2)|M~Only one column~@s20@"), 0);
    openList([](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->columnCount(), 10);
    });
}

} // namespace corlane::cormisc::drilldowntest
