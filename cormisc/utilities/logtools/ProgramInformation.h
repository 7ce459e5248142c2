#pragma once
// The program information: where the program and the company's data live, what computer runs
// them, the size and row count of the main data files, the dates of the program files and the
// backups of the last thirty days. The window gathers it once as it opens and hands it to the
// report, which prints what the window shows.
//
// The main data files are the company's tables under the names the users know them by
// ("APInv.tps" ...): a table the store holds is a file found, its size the space its rows and
// keys take in the store. The program files are the program and its libraries, found in the
// program's folder or where the libraries were loaded from.

#include "cormisc/utilities/logtools/RecentBackups.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

struct ProgramFileRow {
    std::string name;
    Date date = 0;
    Time time = 0;
    std::int64_t size = 0;
};

struct DataFileRow {
    std::string name;
    std::int64_t size = 0;
    std::int64_t records = 0;
};

struct ProgramInformation {
    Decimal version;              // SYS:DataRevisionLevel of the first SYSTEMS record
    std::string programPath;      // the program's folder
    std::string dataPath;         // DATAPATH, its first 100 characters
    std::string controlPath;      // CONTROLPATH, cut to 120
    std::string iniPath;          // INIPATH, its first 120 characters
    std::string systemVersion;    // the operating system's name, cut to 50
    std::string processor;        // cut to 100
    std::uint64_t ramTotalBytes = 0;
    int ramPercentUsed = 0;       // 0 when the total is 0
    std::int64_t programDriveSize = 0; // gigabytes, whole
    std::int64_t programDriveFree = 0;
    std::int64_t dataDriveSize = 0;
    std::int64_t dataDriveFree = 0;
    std::vector<ProgramFileRow> programFiles; // in the order of programFileNames()
    std::vector<DataFileRow> dataFiles;       // by name
    std::vector<RecentBackup> backups;        // newest first
};

// The program and its libraries, in the order the list shows them.
const std::vector<std::string>& programFileNames();

// One main data file: the name the list shows and the table it counts.
struct MainDataFile {
    const char* name; // "APInv.tps"
    const data::TableDef* table;
};
// The nineteen main data files, in the order they are looked up.
const std::vector<MainDataFile>& mainDataFiles();

// The program files found in the first of `folders` that holds each, ordinary files only.
std::vector<ProgramFileRow> findProgramFiles(const std::vector<std::filesystem::path>& folders);

// The folders to look for the program files in: the running program's folder, then the folders
// its own libraries were loaded from.
std::vector<std::filesystem::path> programFolders();

// The files of `files` whose table the company's store holds, sorted by name (ignoring letter
// case), each with the space its table takes and its row count.
std::vector<DataFileRow> findDataFiles(data::Session& session, const std::vector<MainDataFile>& files);

// Everything the window shows, gathered now.
ProgramInformation gatherProgramInformation(data::Session& session);

// "Total RAM:" of the window: the total in whole gigabytes with one decimal and " GB".
std::string ramPromptText(std::uint64_t totalBytes);
// "Percent Used:" of the window: "37%".
std::string percentPromptText(int percent);
// The report's "Total RAM:" figure: the total in whole megabytes.
std::int64_t ramMegabytes(std::uint64_t totalBytes);
// Used of total in whole percent; 0 of a total of 0.
int percentOf(std::uint64_t used, std::uint64_t total);
// Bytes in whole gigabytes (of 1,000,000,000 bytes).
std::int64_t wholeGigabytes(std::uint64_t bytes);

} // namespace corlane::cormisc
