// The rights the host holds at its doors, walked end to end through `corlane ... call` on the
// demonstration company: for every row of the table, a user who lacks one of its rights is
// refused with the message that names it, status 3 and not a row of any table changed, and the
// same user given the right gets past the door; the demonstration's own users PAT (no rights)
// and CAR (receivables and jobs only) are refused exactly where their rows say. The README
// prints the table as the code holds it.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "host/ProcedureRights.h"
#include "CorlaneProcess.h"
#include "support/KillHarness.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "framework/core/ProcedureRegistry.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace procedure_rights_call_test {

using testing::HostTestProgram;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Every right some row of the table needs.
std::vector<UserRight> tableRights()
{
    std::vector<UserRight> rights;
    std::set<std::string_view> seen;
    for (const ProcedureRights& row : procedureRightsTable())
        for (const UserRight& right : row.rights)
            if (seen.insert(right.field).second)
                rights.push_back(right);
    return rights;
}

// The test's own user LCK: every right of the table but `withheld` (none withheld: blank).
void setTestUser(HostTestProgram& company, std::string_view withheld)
{
    data::Table<data::USERFILE>& users = company.program.session().access<data::USERFILE>();
    ASSERT_EQ(users.open(), 0);
    users.clear();
    users.rec().UserID = "LCK";
    const bool there = users.tryFetch(data::USERFILE::KeyUserID) == 0;
    if (!there) {
        users.clear();
        users.rec().UserID = "LCK";
        users.rec().FullName = "Test User";
    }
    for (const UserRight& right : tableRights())
        users.rec().*right.value = right.field == withheld ? 0 : 1;
    ASSERT_EQ(there ? users.tryUpdate() : users.tryInsert(), 0);
}

// The call of one procedure of a row, nothing answered, the row's posting type set.
QStringList callOf(const HostTestProgram& company, const std::string& user, std::string_view procedure,
                   const ProcedureRights& row, bool programStarted)
{
    QStringList arguments{"--data", QString::fromStdString(company.dataFolder().string()), "--user",
                          QString::fromStdString(user), "call",
                          QString::fromUtf8(procedure.data(), static_cast<qsizetype>(procedure.size()))};
    if (row.postType != AnyPostType)
        arguments << "--set"
                  << QString("POSTTYPE=%1").arg(row.postType + (programStarted ? 20 : 0));
    return arguments;
}

std::string refusalText(const std::string& user, const ProcedureRights& row, const std::vector<std::string_view>& missing)
{
    std::string names;
    for (std::size_t at = 0; at < missing.size(); ++at)
        names += (at == 0 ? "" : at + 1 == missing.size() ? " and " : ", ") + std::string(missing[at]);
    return "User " + user + " may not " + std::string(row.work) + ": the right" + (missing.size() == 1 ? " " : "s ") +
           names + (missing.size() == 1 ? " is" : " are") + " missing.";
}

// A call that must be refused: status 3, the refusal in what it printed, and every table of the
// company as it was.
void expectRefused(HostTestProgram& company, const QStringList& call, const std::string& refusal,
                   const std::string& what)
{
    const std::filesystem::path before = company.folder.path() / "before";
    const std::filesystem::path after = company.folder.path() / "after";
    const testsupport::Dump old = testsupport::dumpRows(programs(), company.dataFolder(), before);
    ASSERT_EQ(old.run.exitCode, 0) << old.run.output;
    const auto [status, output] = testing::runCorlane(call);
    EXPECT_EQ(status, ExitNotFinished) << what << "\n" << output;
    EXPECT_NE(output.find(refusal), std::string::npos) << what << "\n" << output;
    const testsupport::Dump now = testsupport::dumpRows(programs(), company.dataFolder(), after);
    ASSERT_EQ(now.run.exitCode, 0) << now.run.output;
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(old.rows, now.rows, {})), "") << what;
}

// A call that gets past the door: whatever the procedure then does, it is not refused.
void expectAdmitted(const QStringList& call, const std::string& user, const std::string& what)
{
    const auto [status, output] = testing::runCorlane(call);
    EXPECT_NE(status, -1) << what << "\n" << output;
    EXPECT_EQ(output.find("User " + user + " may not "), std::string::npos) << what << "\n" << output;
}

// Each procedure of each row, a posting row's type once as its own code and once as a program's.
struct Door {
    const ProcedureRights* row;
    std::string_view procedure;
    bool programStarted;
};

std::vector<Door> doors()
{
    std::vector<Door> all;
    for (const ProcedureRights& row : procedureRightsTable())
        for (std::size_t at = 0; at < row.procedures.size(); ++at)
            all.push_back({&row, row.procedures[at], row.postType != AnyPostType && at == 0});
    return all;
}

std::string doorName(const Door& door)
{
    return std::string(door.procedure) +
           (door.row->postType == AnyPostType ? std::string() : " POSTTYPE " + std::to_string(door.row->postType));
}

// Each door of the rows `posting` picks (the posting rows, or the others): a user without the
// row's last right is refused, and the same user with every right gets past.
void expectDoorsHoldTheirRows(bool posting)
{
    HostTestProgram company;
    for (const Door& door : doors()) {
        const ProcedureRights& row = *door.row;
        if ((row.postType != AnyPostType) != posting)
            continue;
        ASSERT_FALSE(row.rights.empty()) << doorName(door);
        // Each row's last right is withheld: it is the one an access right does not stand for.
        const std::string_view withheld = row.rights.back().field;
        setTestUser(company, withheld);
        expectRefused(company, callOf(company, "LCK", door.procedure, row, door.programStarted),
                      refusalText("LCK", row, {withheld}), doorName(door));
        setTestUser(company, "");
        expectAdmitted(callOf(company, "LCK", door.procedure, row, door.programStarted), "LCK", doorName(door));
    }
}

// The posting rows and the others are walked apart so that each walk stays well inside a test's
// time.
TEST(ProcedureRightsCallTest, EveryPostingRowRefusesTheUserWithoutItsRightAndAdmitsHimWithIt)
{
    expectDoorsHoldTheirRows(true);
}

TEST(ProcedureRightsCallTest, EveryOtherRowRefusesTheUserWithoutItsRightAndAdmitsHimWithIt)
{
    expectDoorsHoldTheirRows(false);
}

// The rights of a demonstration user, read from the company: the rights of `row` he lacks.
std::vector<std::string_view> lacking(HostTestProgram& company, const std::string& user, const ProcedureRights& row)
{
    data::Table<data::USERFILE>& users = company.program.session().access<data::USERFILE>();
    EXPECT_EQ(users.open(), 0);
    users.clear();
    users.rec().UserID = user;
    EXPECT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0) << user;
    std::vector<std::string_view> missing;
    for (const UserRight& right : row.rights)
        if (users.rec().*right.value == 0)
            missing.push_back(right.field);
    return missing;
}

// Every door called by a demonstration user: refused exactly where he lacks a right of its row,
// with the message that names what he lacks, admitted elsewhere. The doors he got past.
std::set<std::string> walkDoorsAs(HostTestProgram& company, const std::string& user)
{
    std::set<std::string> admittedDoors;
    for (const Door& door : doors()) {
        const std::vector<std::string_view> missing = lacking(company, user, *door.row);
        const QStringList call = callOf(company, user, door.procedure, *door.row, door.programStarted);
        if (missing.empty()) {
            expectAdmitted(call, user, user + " " + doorName(door));
            admittedDoors.insert(doorName(door));
        } else {
            expectRefused(company, call, refusalText(user, *door.row, missing), user + " " + doorName(door));
        }
    }
    return admittedDoors;
}

// The two clerks are walked apart so that each walk stays well inside a test's time.
TEST(ProcedureRightsCallTest, TheDemonstrationClerkWithoutRightsIsRefusedAtEveryDoor)
{
    HostTestProgram company;
    // PAT holds no right at all, and every row of the table asks for one.
    const std::set<std::string> patAdmitted = walkDoorsAs(company, "PAT");
    EXPECT_TRUE(patAdmitted.empty()) << (patAdmitted.empty() ? std::string() : *patAdmitted.begin());
}

TEST(ProcedureRightsCallTest, TheReceivablesClerkIsRefusedExactlyWhereHisRightsSay)
{
    HostTestProgram company;
    // CAR posts and changes receivables and jobs, and nothing of the ledger's, the payables' or
    // payroll's.
    const std::set<std::string> carAdmitted = walkDoorsAs(company, "CAR");
    for (const char* admitted : {"POSTINGCONTROL POSTTYPE 2", "POSTINGCONTROL POSTTYPE 3", "POSTINGCONTROL POSTTYPE 8",
                                 "RecalcAR", "RecalcJobCost", "UPDATEJCCOST"})
        EXPECT_EQ(carAdmitted.count(admitted), 1u) << admitted;
    for (const char* refused : {"POSTINGCONTROL POSTTYPE 4", "POSTINGCONTROL POSTTYPE 1", "POSTINGCONTROL POSTTYPE 6",
                                "POSTINGPRCHECKRUN", "RecalcPayroll", "RecalcAP", "MergeRecords", "PurgeHistory",
                                "MoveGLHistory", "UTRepairFiles"})
        EXPECT_EQ(carAdmitted.count(refused), 0u) << refused;
}

// The first rows of the README's table on: the table as the code holds it, line for line.
TEST(ProcedureRightsCallTest, TheReadmePrintsTheTableTheHostHolds)
{
    const std::filesystem::path readme =
        std::filesystem::path(CORLANE_TEST_FIXTURES).parent_path().parent_path() / "README.md";
    std::ifstream file(readme);
    ASSERT_TRUE(file) << readme;
    std::ostringstream text;
    text << file.rdbuf();
    const std::string markdown = procedureRightsMarkdown();
    EXPECT_NE(text.str().find(markdown), std::string::npos) << "the README's table should read:\n" << markdown;
}

// A row naming a procedure the program does not have would guard nothing.
TEST(ProcedureRightsCallTest, EveryProcedureOfTheTableIsRegistered)
{
    HostTestProgram company;
    for (const ProcedureRights& row : procedureRightsTable())
        for (std::string_view procedure : row.procedures)
            EXPECT_NE(company.program.registry().find(procedure), nullptr) << procedure;
}

} // namespace procedure_rights_call_test
} // namespace corlane::host
