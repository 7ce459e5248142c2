#pragma once
// A company for the backup tests: the demonstration company's rows, a destination folder beside
// the data folder, the globals a backup and a restore read, a fixed clock, and an ordered dump of
// every table (row by row, in key order) to compare a company with the state it was backed up in.

#include "cordata/RowFiles.h"
#include "cordata/Session.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Dates.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// Every table of the company held in its SQL stores, as text, the installation's left out (it is
// shared with other companies and is not restored).
inline std::map<std::string, std::string> orderedDump(data::Session& session)
{
    std::map<std::string, std::string> dump;
    for (const data::TableDef* table : data::allTables()) {
        if (!table->aliasOf.empty() || !session.company().holds(*table) || table->store == data::Store::Installation)
            continue;
        std::vector<data::StoredRow> rows;
        if (data::readStoredRows(session, *table, rows) != 0) {
            dump[std::string(table->name)] = "unreadable";
            continue;
        }
        std::string text;
        for (const data::StoredRow& row : rows) {
            text += std::to_string(row.rowId);
            for (const std::string& value : row.values)
                text += "\t" + value;
            text += "\n";
        }
        if (!text.empty())
            dump[std::string(table->name)] = text;
    }
    return dump;
}

// The dump without the posting log, which a backup and a restore each add their row to.
inline std::map<std::string, std::string> withoutLog(std::map<std::string, std::string> dump)
{
    dump.erase("POSTLOG");
    return dump;
}

inline std::filesystem::path demoRowsFolder()
{
    return std::filesystem::path(CORLANE_TEST_SUPPORT).parent_path().parent_path() / "host" / "demo";
}

inline void loadDemoRows(data::Session& session)
{
    std::vector<data::RowFile> files;
    std::string errorText;
    ASSERT_TRUE(data::readRowFolder(demoRowsFolder(), files, errorText)) << errorText;
    ASSERT_EQ(data::loadRowFiles(session, files, errorText), 0) << errorText;
}

inline void setUpBackupGlobals(data::testing::TestCompany& company, const std::filesystem::path& ini)
{
    data::Globals& g = company.globals;
    g.DATAPATH = company.folders().data.string();
    g.CONTROLPATH = company.folders().control.string();
    g.INIPATH = ini.string();
    g.USERID = "DEM";
    g.GNAME = "Corlane";
    g.COMPANYNAME = "Demo Construction";
    g.COMPANYID = "DEMO";
    company.context.setToday(makeDate(3, 15, 2024));
    company.context.setClock(makeTime(14, 30, 0) + 1);
}

class BackupCompany {
public:
    BackupCompany()
    {
        std::filesystem::create_directories(destination());
        setUpBackupGlobals(company, folder_.path());
        loadDemoRows(session());
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.setStored();
        if (systems.tryNext() == 0)
            company.globals.REVISIONLEVEL = systems.rec().DATAREVISIONLEVEL;
    }

    data::Session& session() { return company.session(); }
    std::filesystem::path dataFolder() const { return company.folders().data; }
    std::filesystem::path destination() const { return folder_.path() / "Backups"; }
    std::filesystem::path iniFolder() const { return folder_.path(); }

    data::testing::TestCompany company;

private:
    testsupport::TempFolder folder_;
};

} // namespace corlane::cormisc::testing
