// The files of a company's stores hold its accounts, its employees' bank data and its card
// authorisations: a fresh company's database files, SQLite's files beside them and the lock
// file are the owner's and the office group's, never the world's, whatever the umask of the
// program that made them; the user folder beside them likewise.

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/NETUSER.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include "TestCompany.h"
#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace corlane::data {
namespace {

namespace fs = std::filesystem;
using testsupport::modeOf;

class StoreFileModesTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(StoreFileModesTest, TheStoresAreTheOwnersAndTheGroupsWhateverTheUmask)
{
    testsupport::TempFolder root;
    const CompanyFolders folders{root.path() / "data", root.path() / "control", root.path() / "data" / "user"};
    fs::create_directories(folders.data);
    fs::create_directories(folders.control);
    const testsupport::ScopedUmask mask(GetParam());

    std::unique_ptr<Company> company;
    std::string errorText;
    ASSERT_EQ(Company::open(folders, {&GLMASTER::def(), &NETUSER::def()}, company, errorText), 0) << errorText;
    // A row in each kind of store, so that SQLite has its log and shared-memory files out.
    Globals globals;
    ScriptedMessagePort port;
    FixedRuntimeContext context(port);
    testing::RecordingErrorHandler errors;
    Session session(*company, globals, context, errors);
    ASSERT_EQ(session.access<GLMASTER>().open(), 0);
    session.rec<GLMASTER>().AccountNumber = "1000";
    ASSERT_EQ(session.access<GLMASTER>().insert(), 0);
    ASSERT_EQ(session.access<NETUSER>().open(), 0);
    session.rec<NETUSER>().UserID = "PAT";
    ASSERT_EQ(session.access<NETUSER>().insert(), 0);

    for (const fs::path& file :
         {folders.data / Company::CompanyFile, folders.data / Company::JournalFile,
          folders.control / Company::InstallationFile, folders.furniture / Company::FurnitureFile,
          folders.data / Company::LockFile}) {
        EXPECT_EQ(modeOf(file), 0660u) << file;
    }
    for (const char* beside : {"-wal", "-shm"}) {
        for (const fs::path& store : {folders.data / Company::CompanyFile, folders.control / Company::InstallationFile}) {
            const fs::path file = store.string() + beside;
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_EQ(modeOf(file), 0660u) << file;
        }
    }
    EXPECT_EQ(modeOf(folders.furniture), 0770u);
}

INSTANTIATE_TEST_SUITE_P(Umasks, StoreFileModesTest, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077}));

} // namespace
} // namespace corlane::data
