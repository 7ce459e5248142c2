#pragma once
// A company in a temporary folder for one test: a data, a control and a user folder, the stores
// opened with the tables the test names (every table of the dictionary by default), a session
// with a scripted message port and a fixed clock, and everything removed when the test ends.
// When the run names a test server (TestServer.h), the company's stores are a database of its own
// on that server instead of SQLite files.

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/ValuePrinters.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::data::testing {

// Keeps what the showing forms report, so a test can check it.
class RecordingErrorHandler : public ErrorHandler {
public:
    struct Report {
        std::string table;
        int code;
        std::string operation;
        std::string text;
    };
    void tableError(const TableDef& table, int code, std::string_view operation,
                    std::string_view errorText) override
    {
        reports.push_back({std::string(table.name), code, std::string(operation), std::string(errorText)});
    }
    std::vector<Report> reports;
};

// The stores of a fresh company with `tables`, created once per test program and copied for
// each test: creating the tables is what costs the time.
inline const std::filesystem::path& companyTemplate(const std::vector<const TableDef*>& tables)
{
    static std::map<std::vector<const TableDef*>, std::unique_ptr<testsupport::TempFolder>> templates;
    std::unique_ptr<testsupport::TempFolder>& folder = templates[tables];
    if (!folder) {
        auto created = std::make_unique<testsupport::TempFolder>();
        const CompanyFolders folders{created->path() / "data", created->path() / "control",
                                     created->path() / "user"};
        std::filesystem::create_directories(folders.data);
        std::filesystem::create_directories(folders.control);
        std::unique_ptr<Company> company;
        std::string errorText;
        if (Company::open(folders, tables, company, errorText) != 0)
            throw std::runtime_error("the test company does not open: " + errorText);
        folder = std::move(created);
    }
    return folder->path();
}

// The test server's template database of a company with `tables`.
inline std::string serverTemplate(const std::vector<const TableDef*>& tables)
{
    std::string key;
    for (const TableDef* table : tables)
        key += std::string(table->name) + ",";
    return testsupport::templateNameOf(key);
}

inline void makeServerCompany(const std::vector<const TableDef*>& tables, const std::string& database)
{
    testsupport::TempFolder folder;
    CompanyFolders folders{folder.path() / "data", folder.path() / "control", folder.path() / "user", database};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.control);
    std::unique_ptr<Company> company;
    std::string errorText;
    if (Company::open(folders, tables, company, errorText) != 0)
        throw std::runtime_error("the test company does not open on the server: " + errorText);
}

class TestCompany {
public:
    explicit TestCompany(std::vector<const TableDef*> tables = allTables())
    {
        folders_.data = root_.path() / "data";
        folders_.control = root_.path() / "control";
        folders_.furniture = root_.path() / "user";
        // No power loss reaches a throwaway company: its commits need not wait for the disk.
        folders_.durableCommits = false;
        if (!testsupport::testServer().empty()) {
            for (const char* folder : {"data", "control", "user"})
                std::filesystem::create_directories(root_.path() / folder);
            database_ = std::make_unique<testsupport::TestDatabase>(
                serverTemplate(tables), [&](const std::string& database) { makeServerCompany(tables, database); });
            folders_.database = database_->connection();
        } else {
            // Only the closed stores are copied: no lock file, no write-ahead log.
            const std::filesystem::path& source = companyTemplate(tables);
            for (const char* folder : {"data", "control", "user"}) {
                std::filesystem::create_directories(root_.path() / folder);
                for (const auto& entry : std::filesystem::directory_iterator(source / folder))
                    if (entry.path().extension() == ".sqlite")
                        std::filesystem::copy_file(entry.path(), root_.path() / folder / entry.path().filename());
            }
        }
        std::string errorText;
        if (reopen(std::move(tables), errorText) != 0)
            throw std::runtime_error("the test company does not open: " + errorText);
    }
    ~TestCompany() { close(); }
    TestCompany(const TestCompany&) = delete;
    TestCompany& operator=(const TestCompany&) = delete;

    const CompanyFolders& folders() const { return folders_; }
    Company& company() { return *company_; }
    // The test's first session, opened with the company.
    Session& session() { return *session_; }
    std::unique_ptr<Session> newSession()
    {
        return std::make_unique<Session>(*company_, globals, context, errors,
                                         [this](std::string_view line) { log.emplace_back(line); });
    }

    // Ends the sessions and the company, then opens the company again with `tables`.
    int reopen(std::vector<const TableDef*> tables, std::string& errorText)
    {
        close();
        const int code = Company::open(folders_, tables, company_, errorText);
        if (code == 0)
            session_ = newSession();
        return code;
    }
    void close()
    {
        session_.reset();
        company_.reset();
    }

    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    Globals globals;
    RecordingErrorHandler errors;
    std::vector<std::string> log; // what the sessions wrote to their log

private:
    testsupport::TempFolder root_;
    std::unique_ptr<testsupport::TestDatabase> database_;
    CompanyFolders folders_;
    std::unique_ptr<Company> company_;
    std::unique_ptr<Session> session_;
};

} // namespace corlane::data::testing
