// The manual purge windows open at the user's full height while OPENMAX is 1: MAXHEIGHT dialog
// units, eight to the window font's height; otherwise, or with no MAXHEIGHT, as designed. The
// width stays.

#include "cordata/Session.h"
#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"
#include "cormisc/utilities/purge/windows/ManualPurgeARWindow.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Opens both manual purge windows twice per case, first to measure the designed size and then with
// OPENMAX and MAXHEIGHT set, and compares the two. The handlers do the measuring and checking
// while the window is open, and pass the designed size on through local variables. The globals are
// changed between the two openings, so the order matters.
TEST(ManualPurgeHeightTest, BothWindowsOpenAtTheUsersFullHeightOnlyWhileOpenMaxIsOne)
{
    using Open = int (*)(data::Session&, fw::WindowEnvironment&);
    struct Window {
        const char* name;
        Open open;
    };
    struct Case {
        std::uint8_t openMax;
        std::int32_t maxHeight;
        // True where the height should follow MAXHEIGHT instead of the design.
        bool full;
    };
    for (const Window& w : {Window{ManualPurgeAPName, ManualPurgeAP}, Window{ManualPurgeARName, ManualPurgeAR}})
        for (const Case& c : {Case{0, 300, false}, Case{1, 0, false}, Case{1, 300, true}}) {
            // A new program per case, so no setting carries over from the one before.
            WindowTestProgram program(data::allTables());
            for (const data::TableDef* table : data::allTables())
                if (table->store == data::Store::Company) {
                    ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
                }
            int designedWidth = 0;
            int designedHeight = 0;
            // The designed size, from a window opened without the choice.
            program.script.on(w.name, [&](fw::WindowBase& window) {
                designedWidth = window.window().width();
                designedHeight = window.window().height();
                window.press("?CLOSE");
            });
            w.open(program.session(), program.environment);
            program.globals().OPENMAX = c.openMax;
            program.globals().MAXHEIGHT = c.maxHeight;
            program.script.on(w.name, [&](fw::WindowBase& window) {
                const int height = window.window().height();
                EXPECT_EQ(window.window().width(), designedWidth) << w.name;
                if (c.full) {
                    // With a font 16 pixels high, 300 units give 300 * 16 / 8 = 600 pixels. One
                    // pixel of difference is allowed for rounding.
                    const int fontHeight = QFontMetrics(window.window().font()).height();
                    EXPECT_LE(std::abs(height - 300 * fontHeight / 8), 1) << w.name << " " << height;
                    // Without this, a design that happened to be this high would pass with the
                    // setting ignored.
                    EXPECT_NE(height, designedHeight) << w.name;
                } else {
                    // The cast makes the byte print as a number, not as a character.
                    EXPECT_EQ(height, designedHeight) << w.name << " " << int(c.openMax) << " " << c.maxHeight;
                }
                window.press("?CLOSE");
            });
            w.open(program.session(), program.environment);
            // Shows that both handlers ran; checks in a handler that is not called cannot fail.
            EXPECT_EQ(program.script.remaining(), 0u);
        }
}

} // namespace
} // namespace corlane::cormisc::testing
