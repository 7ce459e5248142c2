// The transaction viewer window: a voided line's message, a masked executive's line, the
// messages of the links that lead nowhere, and its picture.

#include "cordata/tables/PREMP.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QPushButton>

namespace corlane::cormisc::drilldowntest {

class TransactionViewerWindowTest : public DrillDownWindowTest {};

TEST_F(TransactionViewerWindowTest, ShowsAVoidedLineAndMasksAnExecutivesPay)
{
    data::PREMP::Record person{};
    person.EmployeeID = 4;
    person.FullName = "Gail Ostrander";
    person.Executive = 1;
    insertRow<data::PREMP>(program.session(), person);
    data::GLTRANS::Record line = rows.line({.id = 100, .journalId = "P/R", .journalNo = 12});
    line.EmployeeID = 4;
    line.PRTransIID = 9;
    line.Voided = 140;
    line.VoidText = "Wrong week";
    program.session().rec<data::GLTRANS>() = line;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewTransactionName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Reviewing a Transaction");
        EXPECT_EQ(label(window, "?VOIDMESSAGE"), "Voided - Wrong week");
        EXPECT_EQ(label(window, "?EMPLOYEENAME"), "Masked");
        EXPECT_EQ(window.control<QPushButton>("?PRTRANSREGION"), nullptr);
        EXPECT_FALSE(window.control<QPushButton>("?VIEWPOSTINGREPORTS")->isVisibleTo(&window.window()));
        testing::keepScreenshot(window.window(), "OVViewTransaction");
        window.press("?CANCEL");
    });
    OVViewTransaction(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(TransactionViewerWindowTest, WhileJobsAreFilteredByManagerThePostingReportsSaySo)
{
    module.JobsFilteredByManager = 1;
    program.session().rec<data::GLTRANS>() = rows.line({.id = 100});
    program.messages().expect("Since you are viewing jobs filtered by manager,|this option is not available.", 1);
    program.script.on(OVViewTransactionName, [&](fw::WindowBase& window) {
        window.press("?VIEWPOSTINGREPORTS");
        window.press("?CANCEL");
    });
    OVViewTransaction(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.messages().shown().size(), 1u);
}

} // namespace corlane::cormisc::drilldowntest
