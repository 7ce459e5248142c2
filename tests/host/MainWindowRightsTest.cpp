// The main window's menus hold the rights of the table as `call` does: an entry whose procedure
// needs a right the signed-on user lacks says so under "Insufficient Access" and runs nothing.

#include "host/MainWindow.h"

#include "cordata/Globals.h"
#include "framework/WindowScript.h"
#include "framework/core/WindowEnvironment.h"
#include "HostTestProgram.h"

#include <QAction>

#include <gtest/gtest.h>

#include <string>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

TEST(MainWindowRightsTest, AMenuEntryTellsAUserWithoutItsRightsAndRunsNothing)
{
    HostTestProgram test;
    test.globals.USERID = "PAT";
    test.messages.expect("User PAT may not recalculate vendors: the rights APAccess and APEnterInvoices are missing.",
                         1);
    // A window the procedure opened would stop the test rather than wait for a hand.
    fw::WindowScript noWindows;
    test.program.environment().setScript(&noWindows);
    MainWindow window(test.program, [] {});
    auto* entry = window.findChild<QAction*>(QStringLiteral("RecalcAP"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(test.messages.remaining(), 0u);
    ASSERT_EQ(test.messages.shown().size(), 1u);
    EXPECT_EQ(test.messages.shown().front().caption, "Insufficient Access");
    test.program.environment().setScript(nullptr);
}

} // namespace
} // namespace corlane::host
