// The installation store belongs to the control folder: the companies that name one control
// folder share its rows, whether they are SQLite files or databases on a server (there the
// control folder's own Server.ini names the installation's database), while each keeps its own
// business rows.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/NETUSER.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::data::testing::installation_store_test {
namespace {

// One company of the installation, with its own data folder (and database on the server).
struct CompanyOfInstallation {
    // Only the data folder is made here, because the control folder belongs to both companies and
    // the caller creates it once. When a test server is configured, the company also gets a
    // database of its own from template1, with a setup callback that does nothing.
    CompanyOfInstallation(const std::filesystem::path& root, const char* name, const std::filesystem::path& control)
    {
        // Data, control, user: "acme" gets root/acme, the shared control folder and root/user. The
        // user folder is the same path for both companies.
        folders = {root / name, control, root / "user"};
        std::filesystem::create_directories(folders.data);
        if (!testsupport::testServer().empty()) {
            database = std::make_unique<testsupport::TestDatabase>("template1", [](const std::string&) {});
            folders.database = database->connection();
        }
    }
    int open(std::string& errorText)
    {
        // The session is built only on code 0, since it refers to *company. Until open() has
        // returned 0, stations() and lines() would go through a null session.
        const int code = Company::open(folders, {&GLTRANS::def(), &NETUSER::def()}, company, errorText);
        if (code == 0)
            session = std::make_unique<Session>(*company, globals, context, errors);
        return code;
    }
    Table<NETUSER>& stations() { return session->access<NETUSER>(); }
    Table<GLTRANS>& lines() { return session->access<GLTRANS>(); }

    // Members are destroyed in reverse order, so the session goes first, then the company, and the
    // database last of all. For the same reason the port stands before the context that refers to
    // it.
    std::unique_ptr<testsupport::TestDatabase> database;
    CompanyFolders folders;
    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    Globals globals;
    RecordingErrorHandler errors;
    std::unique_ptr<Company> company;
    std::unique_ptr<Session> session;
};

// The walk ends at the first non-zero code, be it the end or an error, so a walk that breaks off
// gives a shorter list and the caller's comparison fails.
std::vector<std::int32_t> stationIds(Table<NETUSER>& stations)
{
    std::vector<std::int32_t> ids;
    EXPECT_EQ(stations.setFirst(NETUSER::KEYSTATIONID), 0);
    while (stations.tryNext() == 0)
        ids.push_back(stations.rec().StationID);
    return ids;
}

TEST(InstallationStore, TheCompaniesOfOneControlFolderShareItsRowsAndKeepTheirOwn)
{
    testsupport::TempFolder root;
    const std::filesystem::path control = root.path() / "control";
    std::filesystem::create_directories(control);
    // Declared before the two companies, so that the installation's database is destroyed after
    // both of them.
    std::unique_ptr<testsupport::TestDatabase> installation;
    if (!testsupport::testServer().empty()) {
        // On a server there are three databases: one for each company and this one for the shared
        // rows. The control folder's Server.ini has to name it before either company is opened.
        installation = std::make_unique<testsupport::TestDatabase>("template1", [](const std::string&) {});
        ASSERT_TRUE(IniFile(control / Company::ServerFile)
                        .set(Company::ServerSection, Company::ServerDatabaseKey, installation->connection()));
    }
    CompanyOfInstallation acme(root.path(), "acme", control);
    CompanyOfInstallation bolt(root.path(), "bolt", control);
    std::string errorText;
    ASSERT_EQ(acme.open(errorText), 0) << errorText;
    ASSERT_EQ(bolt.open(errorText), 0) << errorText;
    ASSERT_EQ(acme.stations().open(), 0);
    ASSERT_EQ(bolt.stations().open(), 0);
    ASSERT_EQ(acme.lines().open(), 0);
    ASSERT_EQ(bolt.lines().open(), 0);

    // Each station is written through a different company, so finding both 7 and 9 in either list
    // shows that rows cross over in both directions.
    for (const auto& [company, station] : {std::pair{&acme, 7}, std::pair{&bolt, 9}}) {
        company->stations().clear();
        company->stations().rec().StationID = station;
        company->stations().rec().UserID = "ABC";
        ASSERT_EQ(company->stations().insert(), 0);
    }
    // Only acme gets a journal line. The counts 1 and 0 below show that business rows stay apart
    // while the stations are shared.
    acme.lines().clear();
    acme.lines().rec().RecordID = 1;
    ASSERT_EQ(acme.lines().insert(), 0);

    EXPECT_EQ(stationIds(acme.stations()), (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(stationIds(bolt.stations()), (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(acme.lines().records(), 1);
    EXPECT_EQ(bolt.lines().records(), 0);
}

TEST(InstallationStore, AControlFolderWhoseServerFileNamesAPasswordIsRefused)
{
    testsupport::TempFolder root;
    const CompanyFolders folders{root.path() / "data", root.path() / "control", root.path() / "user"};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.control);
    ASSERT_TRUE(IniFile(folders.control / Company::ServerFile)
                    .set(Company::ServerSection, Company::ServerDatabaseKey, "host=db.office dbname=office password=x"));
    std::unique_ptr<Company> company;
    std::string errorText;
    // The message names the control folder and where the password may be kept, but does not repeat
    // the password itself.
    EXPECT_EQ(Company::open(folders, company, errorText), ErrorCode::AccessDenied);
    EXPECT_EQ(errorText, "The Server.ini of " + folders.control.string()
                             + " names a password for the server: keep it in libpq's password file "
                               "(~/.pgpass), service file or environment instead");
    // The missing company file shows that the refusal comes before a store is created in the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folders.data / Company::CompanyFile)) << "nothing opened";
}

} // namespace
} // namespace corlane::data::testing::installation_store_test
