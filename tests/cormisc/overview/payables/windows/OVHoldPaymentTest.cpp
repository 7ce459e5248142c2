// The hold window answers each call for itself, and VIEWPOSTINGREPORTS opens the journal's
// stored reports or says they are not found.

#include "cordata/tables/POSTLOG.h"
#include "cormisc/overview/payables/StoredPostingReport.h"
#include "cormisc/overview/payables/windows/OVHoldPayment.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/kits/ZipArchive.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

// The hold window is called directly and returns its answer as a value, while the posting reports
// are reached through the registry by procedure name. Both run against a temporary company whose
// folders and tables the tests fill themselves. The desktop and the messages are recorded, so a
// test can see which file was opened and what was said.
class OVHoldPaymentTest : public ::testing::Test {
protected:
    OVHoldPaymentTest() { registerPayablesOverviewProcedures(registry, module); }

    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
};

TEST_F(OVHoldPaymentTest, PlaceHoldAnswersTheTypedReason)
{
    program.script.on(OVHoldPaymentName, [&](fw::WindowBase& window) {
        window.control<QLineEdit>("?HoldReason")->setText(QStringLiteral("Damaged goods"));
        testing::keepScreenshot(window.window(), "OVHoldPayment");
        window.press("?PLACEHOLD");
    });
    const HoldAnswer answer = askPaymentHold(program.session(), program.environment);
    EXPECT_TRUE(answer.confirmed);
    EXPECT_EQ(answer.reason, "Damaged goods");
}

// The reason is left unchecked on purpose: a caller has to go by confirmed, whatever text the
// answer carries.
TEST_F(OVHoldPaymentTest, CancelAnswersNoHoldWhateverWasTyped)
{
    program.script.on(OVHoldPaymentName, [&](fw::WindowBase& window) {
        window.control<QLineEdit>("?HoldReason")->setText(QStringLiteral("typed"));
        window.press("?CANCEL");
    });
    const HoldAnswer answer = askPaymentHold(program.session(), program.environment);
    EXPECT_FALSE(answer.confirmed);
}

TEST_F(OVHoldPaymentTest, TheStoredReportsOfAJournalOpenAndAnUnknownOneIsNotFound)
{
    // The stored archive is looked for under the data folder and the report ends up in a "Posting
    // Reports" folder, so both paths are pointed at the test company before the call.
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    ASSERT_EQ(log.open(), 0);
    log.clear();
    log.rec().RecordID = 1234;
    log.rec().JournalID = 77;
    log.rec().ConfirmationNo = "826CGA129";
    ASSERT_EQ(log.insert(), 0);
    kits::ZipArchive zip;
    // The archive's number goes with RecordID 1234, and the entry is named after the log's
    // ConfirmationNo, so these values have to change together. It is closed before the procedure
    // opens it for reading.
    ASSERT_EQ(zip.open(program.company.folders().data / "PLG000012.tps", kits::ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.addBytes("826CGA129.pdf", "%PDF-1.4 journal"), 0);
    ASSERT_EQ(zip.close(), 0);

    // The journal is passed in DECIMALVARIABLE and matched to the log's JournalID, not to its
    // RecordID.
    program.globals().DECIMALVARIABLE = Decimal(77);
    ASSERT_TRUE(registry.call(ViewPostingReportsProcedure, program.session(), program.environment));
    // This must stop the test on failure, since the next line indexes the first entry. That line
    // looks for the end of the path because the front depends on the test's folders.
    ASSERT_EQ(program.desktop.opened.size(), 1U);
    EXPECT_NE(program.desktop.opened[0].find("Posting Reports/826CGA129.pdf"), std::string::npos);

    // No log row has journal 78. The call still returns true, so its result says that the
    // procedure ran, not that it found reports.
    program.globals().DECIMALVARIABLE = Decimal(78);
    program.messages().expect("No posting report information was found for this posting.", 1);
    ASSERT_TRUE(registry.call(ViewPostingReportsProcedure, program.session(), program.environment));
    EXPECT_EQ(program.messages().shown().back().caption, "Posting Reports Not Found");
    // Still the one file from journal 77: the failed search opened nothing more.
    EXPECT_EQ(program.desktop.opened.size(), 1U);
}

} // namespace
} // namespace corlane::cormisc
