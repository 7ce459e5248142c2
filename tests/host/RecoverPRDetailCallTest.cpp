// The payroll detail recovery through `corlane ... call RECOVERPRDETAIL` on the demonstration
// company: a payroll detail row lost since the demonstration's earlier backup comes back from it
// with its figures, and a second run finds nothing to insert.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace recover_pr_detail_call_test {

using testing::HostTestProgram;

// Plants a payroll detail row, snapshots the company store while the row exists, deletes the row
// and lets a separately started corlane bring it back. The test and the program meet only in the
// company's data folder, so the test fetches the row again after the run. The order matters: a
// snapshot taken after the removal would hold nothing to recover.
const std::string& corlaneProgram()
{
    static const std::string program = std::string(CORLANE_BUILD_DIR) + "/host/corlane";
    return program;
}

// The script's first part presses PROCEED and closes the main window; the part after "window
// SelectBackupGeneration" picks the first backup listed. The answers are given in order: a fixed
// 1, then the caller's.
testsupport::ProgramRun recoverCall(HostTestProgram& company, const char* answer)
{
    const std::filesystem::path script = company.folder.path() / "recover.txt";
    std::ofstream(script) << "press PROCEED\nclose\nwindow SelectBackupGeneration\nselect List 1\npress Select\n";
    return testsupport::runProgram({corlaneProgram(), "--data", company.dataFolder().string(), "--user", "DEM", "call",
                                    "RECOVERPRDETAIL", "--answer", "1", "--answer", answer, "--window-script",
                                    script.string()},
                                   testsupport::harmlessEnvironment());
}

TEST(RecoverPRDetailCallTest, ALostDetailRowComesBackFromTheBackupOnce)
{
    HostTestProgram company;
    data::Table<data::PRDETAIL>& rows = company.program.session().access<data::PRDETAIL>();
    ASSERT_EQ(rows.open(), 0);
    rows.clear();
    rows.rec().DetailID = 9901;
    rows.rec().TransID = 9901;
    rows.rec().EmployeeID = 101;
    rows.rec().REGHOURS = *Decimal::parse("8.00");
    rows.rec().WCGross = *Decimal::parse("123456.78");
    ASSERT_EQ(rows.insert(), 0);
    // Counted with the planted row in place, so both runs must end at this same number.
    const std::int64_t before = rows.records();
    // The demonstration's earlier backup, taken anew while the row is there; then the row is lost.
    const std::filesystem::path backup = company.dataFolder() / "Archive" / "Corlane.001";
    // Does not fail if there is no such file.
    std::filesystem::remove(backup);
    std::string why;
    ASSERT_EQ(cormisc::backup::snapshotStore(company.program.session().company(), data::Store::Company, backup, why), 0)
        << why;
    rows.clear();
    rows.rec().DetailID = 9901;
    ASSERT_EQ(rows.fetch(data::PRDETAIL::KeyDetailID), 0);
    // A copy, because the buffer behind rows.rec() is cleared and filled again below. The fetch
    // above comes first so that remove() has the planted row as its current one.
    const data::PRDETAIL::Record lost = rows.rec();
    ASSERT_EQ(rows.remove(), 0);

    const testsupport::ProgramRun ran = recoverCall(company, "1");
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_NE(ran.output.find("1 payroll detail row was inserted."), std::string::npos) << ran.output;
    // The removal took the count to one less than before, and one inserted row brings it back.
    EXPECT_EQ(rows.records(), before);
    rows.clear();
    rows.rec().DetailID = lost.DetailID;
    ASSERT_EQ(rows.fetch(data::PRDETAIL::KeyDetailID), 0);
    EXPECT_EQ(rows.rec().WCGross, lost.WCGross);
    EXPECT_EQ(rows.rec().WCGross.toString(2), "123456.78");
    EXPECT_EQ(rows.rec().TransID, lost.TransID);

    // The row is now in both the backup and the company, so an unchanged count shows that it was
    // not inserted twice.
    const testsupport::ProgramRun again = recoverCall(company, "1");
    ASSERT_EQ(again.exitCode, ExitDone) << again.output;
    // The searched text starts after the beginning of the message, so the number of rows is not
    // tested.
    EXPECT_NE(again.output.find("payroll detail rows of the copy is in this company."), std::string::npos)
        << again.output;
    EXPECT_EQ(rows.records(), before);
}

} // namespace recover_pr_detail_call_test
} // namespace corlane::host
