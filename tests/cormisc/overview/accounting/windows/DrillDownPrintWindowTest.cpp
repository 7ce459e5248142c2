// The print buttons of the transaction list and the account detail: a direct print chosen from the
// print choice menu prints once without a preview, the next plain click previews, and no limits
// row is left behind.

#include "cordata/tables/GLLIMITS.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QPoint>
#include <QPushButton>

#include <string>
#include <vector>

namespace corlane::cormisc::drilldowntest {
namespace {

// Each case opens one of the two windows and prints twice, once directly and once with a preview.
// The fixture registers its own procedures under the report names; they look up the limits row
// handed to them and note what it held, together with the preview setting. The test then compares
// those notes and checks that the row is gone and the setting restored.
struct DrillDownPrintCase {
    const char* name;
    bool detail;
    const char* printed; // what the report read from the row it was handed
};

class DrillDownPrintWindowTest : public DrillDownWindowTest,
                                 public ::testing::WithParamInterface<DrillDownPrintCase> {
protected:
    DrillDownPrintWindowTest()
    {
        for (const std::string name : {"PRINTGLTRANS", "PRINTGLDETAIL"})
            registry.add(name, name, [this, name](data::Session& session, fw::WindowEnvironment&) {
                data::Table<data::GLLIMITS>& limits = session.access<data::GLLIMITS>();
                limits.clear();
                // The window passes the row's key as text in REPORTFILTER. The row has to be read
                // during this call, as none may be left once the window has closed.
                limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
                ASSERT_EQ(limits.tryFetch(data::GLLIMITS::KeyLimitID), 0);
                printed.push_back(name + " " + limits.rec().Report.str() + " " + limits.rec().AccountFrom.str() +
                                  " " + limits.rec().PeriodTo.toString() + " preview " +
                                  std::to_string(session.globals().GLO_PRINTPREVIEW));
            });
        rows.addLine({.id = 1, .account = "6100", .side = "D", .amount = "100.00"});
        module.FPTo = 3;
        module.TBFiscalDesc = "Period 3 2027";
        // These three globals hand account 6100 and period 3 to the detail window.
        program.globals().REPORTFILTER = "From UpdateGLMaster";
        program.globals().ACCOUNTFIELD = "6100";
        program.globals().DECIMALVARIABLE = Decimal(3);
        // Starts at 1 so that the direct print can be seen to turn the preview off and the window
        // to put it back.
        program.globals().GLO_PRINTPREVIEW = 1;
    }

    std::int64_t limitsRows()
    {
        data::Table<data::GLLIMITS>& limits = program.session().access<data::GLLIMITS>();
        if (!limits.manager().isOpen())
            limits.tryOpen();
        return limits.records();
    }

    std::vector<std::string> printed;
};

TEST_P(DrillDownPrintWindowTest, PrintsDirectlyOnceThenPreviews)
{
    const DrillDownPrintCase& test = GetParam();
    program.menu.answer(2); // "Print Report Directly to Default Printer"
    program.messages().answer("Print Now");
    program.messages().answer("Print Now");
    program.script.on(test.detail ? OVGLDetailName : OVGLTransName, [&](fw::WindowBase& window) {
        auto* print = window.control<QPushButton>("?PRINT");
        ASSERT_NE(print, nullptr);
        // Raises the signal a right click would raise; the queued menu answer picks the direct
        // print, which runs at once. The press that follows is the plain click.
        emit print->customContextMenuRequested(QPoint(2, 2));
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    if (test.detail)
        OVGLDetail(program.session(), program.environment, module, registry);
    else
        OVGLTrans(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    const std::string printedOnce = test.printed;
    // The order matters: the direct choice holds for one print only, so the second print has the
    // preview back.
    EXPECT_EQ(printed, (std::vector<std::string>{printedOnce + " preview 0", printedOnce + " preview 1"}));
    EXPECT_EQ(limitsRows(), 0);
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

// The transaction list sets no account, so its expected text has two spaces before the 3, one on
// either side of the empty AccountFrom.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrillDownPrintWindowTest,
    ::testing::Values(DrillDownPrintCase{"TransactionList", false,
                                         "PRINTGLTRANS Transaction File Listing  3"},
                      DrillDownPrintCase{"AccountDetail", true,
                                         "PRINTGLDETAIL General Ledger Detail 6100 3"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace corlane::cormisc::drilldowntest
