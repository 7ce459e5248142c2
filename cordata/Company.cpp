/*
 * Opens the stores of one company, on a server or in SQLite files, and keeps a shared lock on the
 * company while it is in use. open checks the folders, settles which database serves each store,
 * registers the tables and then has openStores connect each store and apply its schema. A company
 * in files is locked by flock on a file in the data folder, a company on the server through the
 * connection of its Company store. tryLockExclusive and unlockExclusive trade that shared lock for
 * an exclusive one and back, by whichever of the two means is in use.
 */
#include "cordata/Company.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Schema.h"
#include "cordata/PgStore.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/AllTables.h"
#include "runtime/IniFile.h"
#include "runtime/SharedFileModes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace corlane::data {

namespace company_detail {
namespace {

// statfs f_type values of the file systems that machines share.
constexpr long NfsMagic = 0x6969;
constexpr long SmbMagic = 0x517B;
constexpr long CifsMagic = 0xFF534D42;
constexpr long Smb2Magic = 0xFE534D42;
constexpr long FuseMagic = 0x65735546;

int checkFolder(const std::filesystem::path& folder, const char* what, std::string& errorText)
{
    std::error_code error;
    // The error_code form does not throw: a folder that cannot be examined counts as one that does
    // not exist.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        errorText = std::string("The ") + what + " folder " + folder.string() + " does not exist";
        return ErrorCode::PathNotFound;
    }
    return ErrorCode::Ok;
}

// The type of the mount that holds `folder`, as /proc/self/mountinfo names it ("fuse.sshfs").
std::string mountTypeOf(const std::filesystem::path& folder)
{
    std::error_code error;
    // Mount points are listed as absolute paths, so links and relative parts are resolved first.
    // If that fails the path is empty, no mount matches and the answer is an empty type.
    const std::string path = std::filesystem::canonical(folder, error).string();
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    std::string bestPoint;
    std::string bestType;
    while (std::getline(mounts, line)) {
        // id parent major:minor root mountpoint options [optional...] - type source options
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        // The number of optional fields varies from line to line, so the type is found behind the
        // lone dash instead of by counting.
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos)
            continue;
        std::istringstream tail(line.substr(separator + 3));
        std::string type;
        tail >> type;
        // The character after the mount point has to be a slash: /data holds /data/firm but not
        // /database. The root is the exception, as its own name already ends in the slash.
        const bool holds = path == point
                           || (path.rfind(point, 0) == 0
                               && (point == "/" || path[point.size()] == '/'));
        // The longest matching mount point is the one that really holds the folder. On equal
        // length the later line wins, which suits a mount laid over an earlier one at the same
        // point.
        if (holds && point.size() >= bestPoint.size()) {
            bestPoint = point;
            bestType = type;
        }
    }
    return bestType;
}

std::string fileSystemWarning(const std::filesystem::path& folder)
{
    struct statfs info {};
    // A folder whose file system cannot be asked gives no warning; empty text means there is
    // nothing to say.
    if (statfs(folder.c_str(), &info) != 0)
        return {};
    const long type = static_cast<long>(info.f_type);
    // Only FUSE needs the mount table, since its one number covers local and remote file systems
    // alike.
    const std::string mountType = type == FuseMagic ? mountTypeOf(folder) : std::string();
    if (!isNetworkFileSystem(type, mountType))
        return {};
    return "The data folder " + folder.string()
           + " is on a network file system: the stores are safe for several programs on one "
             "machine only; several machines need the server backend.";
}

// The database that the "Server.ini" of `folder` names, empty when it names none.
int serverNamedIn(const std::filesystem::path& folder, std::string& database, std::string& errorText)
{
    database = IniFile(folder / Company::ServerFile).get(Company::ServerSection, Company::ServerDatabaseKey);
    // A file that every station reads is no place for the server's password.
    if (namesPassword(database)) {
        // The message names the file and its folder but not the database text, which would repeat
        // the password.
        errorText = "The " + std::string(Company::ServerFile) + " of " + folder.string()
                    + " names a password for the server: keep it in libpq's password file (~/.pgpass), "
                      "service file or environment instead";
        return ErrorCode::AccessDenied;
    }
    return ErrorCode::Ok;
}

} // namespace
} // namespace company_detail

bool isNetworkFileSystem(long fileSystemType, std::string_view mountType)
{
    using namespace company_detail;
    switch (fileSystemType) {
    case NfsMagic:
    case SmbMagic:
    case CifsMagic:
    case Smb2Magic: return true;
    // The mount type counts for FUSE alone: "fuse.sshfs" is a network file system, while a FUSE
    // mount without "sshfs" in its type is not counted as one.
    case FuseMagic: return mountType.find("sshfs") != std::string_view::npos;
    default: return false;
    }
}

// Opens and locks nothing; the static open does that on the new object.
Company::Company(CompanyFolders folders) : folders_(std::move(folders)) {}

Company::~Company()
{
    // The server would end the lock with the connection, but only once the connection's server
    // process has gone: given back now, a restore that follows at once finds it free.
    if (serverLock_ != nullptr)
        serverLock_->releaseCompanyLock(false);
    serverLock_ = nullptr;
    // The stores close before the lock file does, so a restore cannot get the flock while this
    // object still has the company's files open.
    stores_.clear();
    if (lockFd_ >= 0)
        close(lockFd_); // releases the flock
}

// `company` is set only after every step has succeeded; on an error it keeps what it held before,
// and errorText says why.
int Company::open(const CompanyFolders& folders, const std::vector<const TableDef*>& tables,
                  std::unique_ptr<Company>& company, std::string& errorText, int busyTimeoutMs)
{
    using namespace company_detail;
    if (const int code = checkFolder(folders.data, "data", errorText))
        return code;
    if (const int code = checkFolder(folders.control, "control", errorText))
        return code;
    // Unlike the data and control folders, which must exist already, this one is created when
    // needed. An empty path is turned into an error here instead of being passed on.
    const std::error_code error = folders.furniture.empty() ? std::make_error_code(std::errc::invalid_argument)
                                                             : createSharedFolders(folders.furniture);
    if (error) {
        errorText = "The user folder " + folders.furniture.string() + " cannot be created: "
                    + error.message();
        return ErrorCode::PathNotFound;
    }

    std::unique_ptr<Company> opened(new Company(folders));
    opened->database_ = folders.database;
    // A database given by the caller comes first; the data folder's Server.ini is read only when
    // there is none.
    if (opened->database_.empty()) {
        if (const int code = serverNamedIn(folders.data, opened->database_, errorText))
            return code;
    }
    // The installation store belongs to the control folder, and so is shared by every company
    // of the installation: on the server its own Server.ini names, else beside the company.
    if (const int code = serverNamedIn(folders.control, opened->installationDatabase_, errorText))
        return code;
    // The fallback is the database already settled for the company. If that is empty too, the
    // installation store is a file in the control folder.
    if (opened->installationDatabase_.empty())
        opened->installationDatabase_ = opened->database_;
    // Only a company in files is locked here, before any store is opened. For one on the server
    // the lock needs a connection, so openStores takes it.
    if (opened->database_.empty()) {
        if (const int code = opened->lockFolder(errorText))
            return code;
    }

    // The map keeps pointers, so the declarations must outlive the company. When two tables share
    // a name, the later one replaces the earlier.
    for (const TableDef* table : tables)
        opened->tables_[std::string(table->name)] = table;
    // Aliases are checked in a second pass, once every name is registered, so an alias may stand
    // before its table in the list.
    for (const TableDef* table : tables) {
        if (table->aliasOf.empty())
            continue;
        const auto aliased = opened->tables_.find(table->aliasOf);
        // An alias has to lead straight to a real table. With B an alias of A, an alias C of B is
        // refused, so one step always resolves a name.
        if (aliased == opened->tables_.end() || !aliased->second->aliasOf.empty()) {
            errorText = "Alias " + std::string(table->name) + " names no table: "
                        + std::string(table->aliasOf);
            return ErrorCode::InvalidRecordDeclaration;
        }
    }
    if (const int code = opened->openStores(tables, busyTimeoutMs, errorText))
        return code;
    company = std::move(opened);
    return ErrorCode::Ok;
}

int Company::lockFolder(std::string& errorText)
{
    using namespace company_detail;
    const std::filesystem::path lockPath = folders_.data / LockFile;
    // Every station of the office opens the lock file to read and write: it is the group's too.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SharedFileMode);
    // Opening with O_EXCL tells whether this call created the file. Only then is the mode set
    // again, because the umask may have cut the mode given to open. When the file was there
    // already, it is opened as it stands.
    if (lockFd_ >= 0)
        (void)::fchmod(lockFd_, SharedFileMode); // a lock that is only the owner's still locks
    else if (errno == EEXIST)
        lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (lockFd_ < 0) {
        errorText = "Cannot open the lock file " + lockPath.string() + ": " + std::strerror(errno);
        return ErrorCode::AccessDenied;
    }
    // Many programs can hold the shared lock together, while an exclusive one shuts them out.
    // LOCK_NB makes open report that at once instead of waiting for the restore to end.
    if (flock(lockFd_, LOCK_SH | LOCK_NB) != 0) {
        errorText = "The company in " + folders_.data.string()
                    + " is locked by a restore; try again when it has ended";
        return ErrorCode::FileLocked;
    }
    // A network file system does not stop the opening; the text is only kept among the warnings.
    if (std::string warning = fileSystemWarning(folders_.data); !warning.empty())
        warnings_.push_back(std::move(warning));
    return ErrorCode::Ok;
}

int Company::openStores(const std::vector<const TableDef*>& tables, int busyTimeoutMs, std::string& errorText)
{
    // The entries below hold references to their database strings, so this needs a named object
    // that lives as long as the array.
    const std::string noServer;
    const struct {
        data::Store kind;
        std::filesystem::path file;
        const std::string& database;
        const char* schema;
        int busyTimeoutMs;
    } stores[] = {
        {data::Store::Company, folders_.data / CompanyFile, database_, CompanySchema, busyTimeoutMs},
        {data::Store::Journal, folders_.data / JournalFile, database_, JournalSchema, busyTimeoutMs},
        {data::Store::Installation, folders_.control / InstallationFile, installationDatabase_, InstallationSchema,
         busyTimeoutMs},
        {data::Store::Furniture, folders_.furniture / FurnitureFile, noServer, nullptr,
         StoreConnection::FurnitureBusyTimeoutMs},
    };
    for (const auto& wanted : stores) {
        std::unique_ptr<StoreConnection> store;
        // Each store chooses for itself, so a company with its data on the server can still keep
        // its furniture in a file.
        if (!wanted.database.empty()) {
            std::unique_ptr<PgStore> server;
            if (const int code = PgStore::open(wanted.database, wanted.schema, wanted.kind, wanted.busyTimeoutMs,
                                               server, errorText))
                return code;
            // The Company store stands first in the list, so the shared lock is held before its
            // schema is touched and before the other stores are opened.
            if (wanted.kind == data::Store::Company) {
                if (!server->tryCompanyLock(false)) {
                    errorText = "The company on the server (" + withoutPassword(database_)
                                + ") is locked by a restore; try again when it has ended";
                    return ErrorCode::FileLocked;
                }
                serverLock_ = server.get();
            }
            store = std::move(server);
        } else {
            std::unique_ptr<SqliteStore> file;
            if (const int code = SqliteStore::open(wanted.file, wanted.kind, wanted.busyTimeoutMs, file, errorText,
                                                   folders_.durableCommits))
                return code;
            store = std::move(file);
        }
        if (const int code = applySchema(*store, tables, errorText))
            return code;
        // A store is entered here only after its schema has been applied.
        stores_[wanted.kind] = std::move(store);
    }
    return ErrorCode::Ok;
}

int Company::open(const CompanyFolders& folders, std::unique_ptr<Company>& company,
                  std::string& errorText)
{
    return open(folders, allTables(), company, errorText);
}

StoreConnection& Company::store(data::Store kind)
{
    // `at` throws std::out_of_range for a store that was not opened, such as Store::Text; holds
    // can be asked first for a table.
    return *stores_.at(kind);
}

const TableDef* Company::table(std::string_view name) const
{
    const auto found = tables_.find(name);
    // For an alias this answers the alias's own declaration, not that of the table it stands for.
    return found == tables_.end() ? nullptr : found->second;
}

bool Company::holds(const TableDef& table) const
{
    // The table is looked up again under its stored name, so the store asked about is that of the
    // registered declaration, not of the argument.
    const TableDef* stored = this->table(table.storedName());
    return stored != nullptr && stored->store != data::Store::Text
           && stores_.count(stored->store) != 0;
}

// Never waits for the exclusive lock: another program that merely has the company open is enough
// to make the answer false.
bool Company::tryLockExclusive()
{
    if (serverLock_ != nullptr) {
        // The shared lock goes first: a process's own shared lock would not keep it out, but
        // a release of the exclusive one must leave it holding the shared one alone.
        serverLock_->releaseCompanyLock(false);
        if (serverLock_->tryCompanyLock(true))
            return true;
        serverLock_->tryCompanyLock(false);
        return false;
    }
    // A flock belongs to the open file, not to the process, so a second Company object open on the
    // same folder in this program also blocks the exclusive lock.
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
        return true;
    // Linux drops the shared lock before it tries the exclusive one: take it back.
    if (flock(lockFd_, LOCK_SH | LOCK_NB) != 0)
        flock(lockFd_, LOCK_SH);
    return false;
}

void Company::unlockExclusive()
{
    if (serverLock_ != nullptr) {
        // The shared lock is taken while the exclusive one is still held. In the opposite order
        // another program could lock the company in the gap between the two calls.
        serverLock_->tryCompanyLock(false);
        serverLock_->releaseCompanyLock(true);
        return;
    }
    // One call on the same descriptor turns the exclusive lock into a shared one, so no separate
    // release is needed.
    flock(lockFd_, LOCK_SH);
}

} // namespace corlane::data
