#pragma once
// The context globals that the program sets when a company opens: the user, the company, its
// folders, the fiscal period and the company's code lengths, cost type names and settings from
// its setup record, with the suite's defaults where the record holds no value yet.

#include "cordata/tables/SYSTEMS.h"

#include <filesystem>
#include <string>

namespace corlane::data {
struct Globals;
}

namespace corlane::host {

struct CompanyContext {
    std::filesystem::path dataFolder;    // absolute
    std::filesystem::path controlFolder; // absolute
    std::string userId;                  // the user's three-letter id
    std::filesystem::path appDataFolder; // the user's application-data folder; may be blank
};

// The folder of the posting reports' PDF files within a data folder.
std::filesystem::path pdfFolder(const std::filesystem::path& dataFolder);

// Where the program keeps its own settings (Corlane.ini, CNSetup.ini): the control folder, so
// that every station of the installation shares them.
std::filesystem::path iniFolder(const CompanyContext& context);

// `setup` is the company's setup record (SYSTEMS), blank when the company has none.
void loadContextGlobals(data::Globals& globals, const CompanyContext& context, const data::SYSTEMS::Record& setup);

// The id of the user running the program: the first three letters of the login name in
// capitals ("JSMITH" gives "JSM"); "USR" when the system names no user.
std::string loginUserId();

} // namespace corlane::host
