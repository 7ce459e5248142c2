// Opening a company's stores: where the files go, how they are set up, and the clear errors of a
// missing folder or a damaged file; the company lock a restore takes.

#include "TestCompany.h"
#include "TestTables.h"

#include "cordata/ErrorCodes.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

namespace corlane::data::testing::store_test {
namespace {

std::string pragma(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

TEST(Store, EachStoreIsItsOwnFileInWalModeHoldingItsOwnTables)
{
    TestCompany company;
    const auto& folders = company.folders();
    const struct {
        std::filesystem::path file;
        const char* table;
    } stores[] = {
        {folders.data / Company::CompanyFile, "GLTRANS"},
        {folders.data / Company::JournalFile, "CONVERTLOG"},
        {folders.control / Company::InstallationFile, "CONTROL"},
        {folders.furniture / Company::FurnitureFile, nullptr},
    };
    for (const auto& store : stores) {
        SCOPED_TRACE(store.file.string());
        ASSERT_TRUE(std::filesystem::exists(store.file));
        EXPECT_EQ(pragma(store.file, "PRAGMA journal_mode"), "wal");
        if (store.table != nullptr) {
            EXPECT_EQ(pragma(store.file, (std::string("SELECT name FROM sqlite_master WHERE name = '")
                                          + store.table + "'").c_str()),
                      store.table);
        }
    }
    EXPECT_EQ(pragma(folders.data / Company::CompanyFile,
                     "SELECT count(*) FROM sqlite_master WHERE name = 'CONVERTLOG'"), "0")
        << "journal tables stay out of the company store";
    EXPECT_TRUE(std::filesystem::exists(folders.data / Company::LockFile));
}

TEST(Store, AServerFileThatNamesAPasswordIsRefused)
{
    testsupport::TempFolder root;
    const CompanyFolders folders{root.path() / "data", root.path() / "control", root.path() / "user"};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.control);
    for (const char* connection : {"host=db.office dbname=acme password=secret",
                                   "postgresql://clerk:secret@db.office/acme"}) {
        SCOPED_TRACE(connection);
        ASSERT_TRUE(IniFile(folders.data / Company::ServerFile)
                        .set(Company::ServerSection, Company::ServerDatabaseKey, connection));
        std::unique_ptr<Company> company;
        std::string errorText;
        EXPECT_EQ(Company::open(folders, company, errorText), ErrorCode::AccessDenied);
        EXPECT_EQ(errorText, "The Server.ini of " + folders.data.string()
                                 + " names a password for the server: keep it in libpq's password file "
                                   "(~/.pgpass), service file or environment instead");
        EXPECT_FALSE(std::filesystem::exists(folders.data / Company::CompanyFile)) << "nothing opened";
    }
}

TEST(Store, AMissingFolderIsAClearErrorNamingIt)
{
    testsupport::TempFolder root;
    std::filesystem::create_directories(root.path() / "data");
    std::filesystem::create_directories(root.path() / "control");
    const struct {
        const char* missing;
        CompanyFolders folders;
    } cases[] = {
        {"nodata", {root.path() / "nodata", root.path() / "control", root.path() / "user"}},
        {"nocontrol", {root.path() / "data", root.path() / "nocontrol", root.path() / "user"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        std::unique_ptr<Company> company;
        std::string errorText;
        EXPECT_EQ(Company::open(c.folders, company, errorText), ErrorCode::PathNotFound);
        EXPECT_EQ(company, nullptr);
        EXPECT_NE(errorText.find(c.missing), std::string::npos) << errorText;
        EXPECT_FALSE(std::filesystem::exists(root.path() / c.missing));
    }
}

TEST(Store, AFileThatIsNotADatabaseIsAClearErrorNamingIt)
{
    for (const char* damaged : {Company::CompanyFile, Company::JournalFile}) {
        SCOPED_TRACE(damaged);
        testsupport::TempFolder root;
        const CompanyFolders folders{root.path() / "data", root.path() / "control", root.path() / "user"};
        std::filesystem::create_directories(folders.data);
        std::filesystem::create_directories(folders.control);
        std::ofstream(folders.data / damaged) << std::string(8192, 'x');
        std::unique_ptr<Company> company;
        std::string errorText;
        EXPECT_EQ(Company::open(folders, company, errorText), ErrorCode::DatabaseError);
        EXPECT_EQ(company, nullptr);
        EXPECT_NE(errorText.find(damaged), std::string::npos) << errorText;
        EXPECT_NE(errorText.find("not a database"), std::string::npos) << errorText;
    }
}

TEST(Store, NetworkFileSystemsAreToldApart)
{
    const struct {
        long type;
        const char* mount;
        bool network;
    } cases[] = {
        {0x6969, "nfs4", true},           {0xFF534D42, "cifs", true},
        {0xFE534D42, "smb3", true},       {0x517B, "smbfs", true},
        {0x65735546, "fuse.sshfs", true}, {0x65735546, "fuse.gvfsd-fuse", false},
        {0xEF53, "ext4", false},          {0x01021994, "tmpfs", false},
        {0x794C7630, "overlay", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNetworkFileSystem(c.type, c.mount), c.network) << c.mount;
}

TEST(Store, ALocalDataFolderOpensWithoutWarnings)
{
    TestCompany company;
    EXPECT_TRUE(company.company().warnings().empty());
}

TEST(Store, ARestoreGetsTheCompanyOnlyWhenNoOtherProgramHasItOpen)
{
    TestCompany company;
    std::unique_ptr<Company> other;
    std::string errorText;
    ASSERT_EQ(Company::open(company.folders(), other, errorText), 0) << errorText;
    EXPECT_FALSE(company.company().tryLockExclusive());
    other.reset();
    ASSERT_TRUE(company.company().tryLockExclusive());
    EXPECT_EQ(Company::open(company.folders(), other, errorText), ErrorCode::FileLocked);
    EXPECT_NE(errorText.find("restore"), std::string::npos) << errorText;
    company.company().unlockExclusive();
    EXPECT_EQ(Company::open(company.folders(), other, errorText), 0) << errorText;
}

TEST(Store, AWriteThatFindsTheFurnitureStoreBusyIsDropped)
{
    TestCompany company({&HISTORY::def()});
    Table<HISTORY>& history = company.session().access<HISTORY>();
    ASSERT_EQ(history.open(), 0);
    sqlite3* other = nullptr;
    const std::string file = (company.folders().furniture / Company::FurnitureFile).string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    history.clear();
    history.rec().Entry = "typed ahead";
    EXPECT_EQ(history.insert(), 0);
    EXPECT_TRUE(company.errors.reports.empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(history.records(), 0);
    EXPECT_EQ(history.insert(), 0);
    EXPECT_EQ(history.records(), 1);
}

} // namespace
} // namespace corlane::data::testing::store_test
