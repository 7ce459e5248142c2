// The transaction viewer window: a voided line's message, a masked executive's line, the
// messages of the links that lead nowhere, the change order of a job line, and its picture.

#include "cordata/FieldValue.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/PREMP.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QPushButton>

#include <cstdint>

namespace corlane::cormisc::drilldowntest {

class TransactionViewerWindowTest : public DrillDownWindowTest {};

TEST_F(TransactionViewerWindowTest, ShowsAVoidedLineAndMasksAnExecutivesPay)
{
    // The employee is tied to the line by EmployeeID 4. The Executive mark is what makes the
    // viewer show "Masked" where the full name would stand.
    data::PREMP::Record person{};
    person.EmployeeID = 4;
    person.FullName = "Gail Ostrander";
    person.Executive = 1;
    insertRow<data::PREMP>(program.session(), person);
    data::GLTRANS::Record line = rows.line({.id = 100, .journalId = "P/R", .journalNo = 12});
    line.EmployeeID = 4;
    line.PRTransIID = 9;
    // A value other than zero marks the line as voided, and VoidText supplies the words after
    // "Voided - " in the message.
    line.Voided = 140;
    line.VoidText = "Wrong week";
    // Both the line and the request reach the viewer through the session, not as arguments, so
    // they are set before it opens.
    program.session().rec<data::GLTRANS>() = line;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewTransactionName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Reviewing a Transaction");
        EXPECT_EQ(label(window, "?VOIDMESSAGE"), "Voided - Wrong week");
        EXPECT_EQ(label(window, "?EMPLOYEENAME"), "Masked");
        // The two absences differ: no push button of this name is found at all, though the line
        // has a PRTransIID, while the posting reports button exists and is only hidden.
        EXPECT_EQ(window.control<QPushButton>("?PRTRANSREGION"), nullptr);
        EXPECT_FALSE(window.control<QPushButton>("?VIEWPOSTINGREPORTS")->isVisibleTo(&window.window()));
        testing::keepScreenshot(window.window(), "OVViewTransaction");
        window.press("?CANCEL");
    });
    OVViewTransaction(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(TransactionViewerWindowTest, ShowsTheChangeOrderOfAJobLine)
{
    // The description is two steps from the line: its CODID 5 finds the JCCOD row, whose COID 7
    // finds this header. If either number did not match, there would be no description to show.
    data::JCCOH::Record header{};
    header.COID = 7;
    header.DESCRIPTION = "Added storm drain";
    insertRow<data::JCCOH>(program.session(), header);
    data::JCCOD::Record changeLine{};
    changeLine.CODID = 5;
    // COID is written through its field definition, not through a member of the record. The 7 must
    // equal the header's COID.
    data::writeField(data::JCCOD::def().fields[data::JCCOD::F::COID], &changeLine, 0, data::FieldValue(std::int64_t{7}));
    insertRow<data::JCCOD>(program.session(), changeLine);
    data::GLTRANS::Record line = rows.line({.id = 100, .journalId = "A/P", .journalNo = 12});
    line.SubsidiaryID = "J";
    line.JobID = "2603";
    line.ChangeOrder = "CO-3";
    line.CODID = 5;
    program.session().rec<data::GLTRANS>() = line;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewTransactionName, [&](fw::WindowBase& window) {
        // The number before the description is the line's own ChangeOrder text; only the
        // description comes from the header.
        EXPECT_EQ(label(window, "?CHANGEORDERDESCRIPTION"), "CO-3  Added storm drain");
        window.press("?CANCEL");
    });
    OVViewTransaction(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(TransactionViewerWindowTest, WhileJobsAreFilteredByManagerThePostingReportsSaySo)
{
    // The flag sits in the module state given to the viewer, so it holds whatever line is shown.
    module.JobsFilteredByManager = 1;
    program.session().rec<data::GLTRANS>() = rows.line({.id = 100});
    program.messages().expect("Since you are viewing jobs filtered by manager,|this option is not available.", 1);
    program.script.on(OVViewTransactionName, [&](fw::WindowBase& window) {
        // Nothing is checked inside the step: the press must lead to the message expected above,
        // and the count after the call shows that it appeared and that no other did.
        window.press("?VIEWPOSTINGREPORTS");
        window.press("?CANCEL");
    });
    OVViewTransaction(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.messages().shown().size(), 1u);
}

} // namespace corlane::cormisc::drilldowntest
