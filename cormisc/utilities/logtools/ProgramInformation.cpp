#include "cormisc/utilities/logtools/ProgramInformation.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/TableManager.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/logtools/SystemFacts.h"
#include "runtime/Strings.h"

#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t BytesPerGigabyte = 1000ULL * 1000ULL * 1000ULL;
constexpr std::uint64_t BytesPerMegabyte = 1000ULL * 1000ULL;

// The file's last-written date and time, in the machine's local time.
void programFileStamp(const fs::path& file, ProgramFileRow& row)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return;
    const std::time_t stamp = status.st_mtime;
    std::tm local{};
    if (localtime_r(&stamp, &local) == nullptr)
        return;
    row.date = makeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    row.time = makeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

int collectLibraryFolder(struct dl_phdr_info* info, std::size_t, void* data)
{
    auto& folders = *static_cast<std::vector<fs::path>*>(data);
    if (info->dlpi_name == nullptr || *info->dlpi_name == '\0')
        return 0;
    const fs::path library(info->dlpi_name);
    if (library.filename().string().rfind("libcorlane_", 0) != 0)
        return 0;
    const fs::path folder = library.parent_path();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    return 0;
}

// The space the table and its keys take in the store, and whether the store holds it.
bool storedTableSpace(data::StoreConnection& store, std::string_view table, std::int64_t& bytes)
{
    const bool postgres = store.backend() == data::StoreBackend::Postgres;
    const char* heldSql = postgres ? "SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass(quote_ident(?1))"
                                   : "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1";
    const char* spaceSql = postgres ? "SELECT COALESCE(pg_total_relation_size(to_regclass(quote_ident(?1))), 0)"
                                    : "SELECT COALESCE(SUM(pgsize), 0) FROM dbstat WHERE name IN "
                                      "(SELECT name FROM sqlite_schema WHERE tbl_name = ?1)";
    std::scoped_lock lock(store.mutex());
    data::SqlStatement held;
    if (held.prepare(store, heldSql) != SQLITE_OK || held.bindText(1, table) != SQLITE_OK || held.step() != SQLITE_ROW
        || held.columnInt64(0) == 0)
        return false;
    bytes = 0;
    data::SqlStatement space;
    if (space.prepare(store, spaceSql) == SQLITE_OK && space.bindText(1, table) == SQLITE_OK && space.step() == SQLITE_ROW)
        bytes = space.columnInt64(0);
    return true;
}

std::int64_t tableRecords(data::Session& session, const data::TableDef& table)
{
    data::TableManager& manager = session.manager(table);
    if (!manager.isOpen() && manager.tryOpen() != 0)
        return 0;
    return manager.records();
}

Decimal companyDataRevision(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    if (!systems.manager().isOpen() && systems.manager().tryOpen() != 0)
        return {};
    systems.clear();
    if (systems.manager().setStored() != 0 || systems.tryNext() != 0)
        return {};
    return Decimal(systems.rec().DATAREVISIONLEVEL);
}

} // namespace

const std::vector<std::string>& programFileNames()
{
    static const std::vector<std::string> names{
        "corlane",
        "libcorlane_host.so",
        "libcorlane_areas.so",
        "libcorlane_cormisc.so",
        "libcorlane_cormisc_batch.so",
        "libcorlane_cordata.so",
        "libcorlane_framework.so",
        "libcorlane_framework_core.so",
        "libcorlane_report.so",
        "libcorlane_kits.so",
        "libcorlane_runtime.so",
    };
    return names;
}

const std::vector<MainDataFile>& mainDataFiles()
{
    static const std::vector<MainDataFile> files{
        {"APInv.tps", &data::APINV::def()},       {"ARInv.tps", &data::ARINV::def()},
        {"EQHeader.tps", &data::EQHEADER::def()}, {"EQCost.tps", &data::EQCOST::def()},
        {"GLTrans.tps", &data::GLTRANS::def()},   {"INMaster.tps", &data::INMASTER::def()},
        {"JCHeader.tps", &data::JCHEADER::def()}, {"JCCost.tps", &data::JCCOST::def()},
        {"PREmp.tps", &data::PREMP::def()},       {"PRTrans.tps", &data::PRTRANS::def()},
        {"PRDetail.tps", &data::PRDETAIL::def()}, {"APDetail.tps", &data::APDETAIL::def()},
        {"ARDetail.tps", &data::ARDETAIL::def()}, {"GLBal.tps", &data::GLBAL::def()},
        {"INPurch.tps", &data::INPURCH::def()},   {"INTicket.tps", &data::INTICKET::def()},
        {"PODetail.tps", &data::PODETAIL::def()}, {"Images.tps", &data::IMAGES::def()},
        {"PostLog.tps", &data::POSTLOG::def()},
    };
    return files;
}

std::vector<ProgramFileRow> findProgramFiles(const std::vector<fs::path>& folders)
{
    std::vector<ProgramFileRow> found;
    for (const std::string& name : programFileNames())
        for (const fs::path& folder : folders) {
            const fs::path file = folder / name;
            std::error_code error;
            if (!fs::is_regular_file(file, error))
                continue;
            ProgramFileRow row;
            row.name = name;
            const std::uintmax_t size = fs::file_size(file, error);
            row.size = error ? 0 : static_cast<std::int64_t>(size);
            programFileStamp(file, row);
            found.push_back(std::move(row));
            break;
        }
    return found;
}

std::vector<fs::path> programFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path());
    dl_iterate_phdr(collectLibraryFolder, &folders);
    return folders;
}

std::vector<DataFileRow> findDataFiles(data::Session& session, const std::vector<MainDataFile>& files)
{
    data::StoreConnection& store = session.company().store(data::Store::Company);
    std::vector<DataFileRow> found;
    for (const MainDataFile& file : files) {
        DataFileRow row;
        row.name = file.name;
        if (!storedTableSpace(store, file.table->storedName(), row.size))
            continue;
        row.records = tableRecords(session, *file.table);
        found.push_back(std::move(row));
    }
    std::sort(found.begin(), found.end(),
              [](const DataFileRow& a, const DataFileRow& b) { return lower(a.name) < lower(b.name); });
    return found;
}

ProgramInformation gatherProgramInformation(data::Session& session)
{
    const data::Globals& globals = session.globals();
    ProgramInformation info;
    info.version = companyDataRevision(session);
    info.systemVersion = sub(operatingSystemName(), 1, 50);
    info.processor = sub(processorName(), 1, 100);
    const MemoryFigures memory = memoryFigures();
    info.ramTotalBytes = memory.totalBytes;
    info.ramPercentUsed = percentOf(memory.usedBytes, memory.totalBytes);
    const std::vector<fs::path> folders = programFolders();
    info.programPath = folders.empty() ? std::string() : folders.front().string();
    const DriveFigures programDrive = driveFigures(info.programPath);
    info.programDriveSize = wholeGigabytes(programDrive.sizeBytes);
    info.programDriveFree = wholeGigabytes(programDrive.freeBytes);
    const DriveFigures dataDrive = driveFigures(clip(globals.DATAPATH.str()));
    info.dataDriveSize = wholeGigabytes(dataDrive.sizeBytes);
    info.dataDriveFree = wholeGigabytes(dataDrive.freeBytes);
    info.dataPath = sub(globals.DATAPATH.str(), 1, 100);
    info.controlPath = sub(globals.CONTROLPATH.str(), 1, 120);
    info.iniPath = sub(globals.INIPATH.str(), 1, 120);
    info.programFiles = findProgramFiles(folders);
    info.dataFiles = findDataFiles(session, mainDataFiles());
    info.backups = recentBackups(session);
    return info;
}

std::string ramPromptText(std::uint64_t totalBytes)
{
    return std::to_string(totalBytes / BytesPerGigabyte) + ".0 GB";
}

std::string percentPromptText(int percent)
{
    return std::to_string(percent) + "%";
}

std::int64_t ramMegabytes(std::uint64_t totalBytes)
{
    return static_cast<std::int64_t>(totalBytes / BytesPerMegabyte);
}

int percentOf(std::uint64_t used, std::uint64_t total)
{
    if (total == 0)
        return 0;
    return static_cast<int>(std::min<std::uint64_t>(used, total) * 100 / total);
}

std::int64_t wholeGigabytes(std::uint64_t bytes)
{
    return static_cast<std::int64_t>(bytes / BytesPerGigabyte);
}

} // namespace corlane::cormisc
