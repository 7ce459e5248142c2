#pragma once
// One open company: its stores, each with its own connection, and the shared lock that tells a
// restore the company is in use. By default each store is a SQLite file:
//
//   data folder:    Corlane.sqlite (company store), Journal.sqlite (journal store), Corlane.lock
//   control folder: Installation.sqlite (installation store)
//   user folder:    Furniture.sqlite (furniture store)
//
// A company on a PostgreSQL server (CompanyFolders::database, or the "Database" key of the
// "[Server]" section of "Server.ini" in the data folder) keeps its company and journal stores in
// the schemas "company" and "journal" of that database, and its lock as an advisory lock of the
// server; the furniture store stays a local file, and the data folder keeps the company's other
// files (PDFs, archives, work and INI files). The installation store is the control folder's,
// shared by the companies that name that folder: the schema "installation" of the database its
// own "Server.ini" names, else of the company's database, else (a company in SQLite files) its
// SQLite file.
//
// Sessions of the process share the Company; it must outlive them.

#include "cordata/Dictionary.h"
#include "cordata/StoreConnection.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::data {

class PgStore;

struct CompanyFolders {
    std::filesystem::path data;      // DATAPATH
    std::filesystem::path control;   // CONTROLPATH
    std::filesystem::path furniture; // the user's own folder; created when missing
    // The PostgreSQL database of the company: a libpq connection string or "service=name",
    // never with a password (libpq's password file, service file or environment keep it).
    // Empty: the one "Server.ini" in the data folder names, else the SQLite files.
    std::string database;
    // A commit of the company and journal stores is on the disk when it returns (SQLite's
    // synchronous=FULL), so that no file a posting puts in place after its commit can outlive
    // the commit in a power loss. Only a company that no power loss can reach (a test's
    // throwaway company) leaves it off, for speed.
    bool durableCommits = true;
};

class Company {
public:
    static constexpr const char* CompanyFile = "Corlane.sqlite";
    static constexpr const char* JournalFile = "Journal.sqlite";
    static constexpr const char* InstallationFile = "Installation.sqlite";
    static constexpr const char* FurnitureFile = "Furniture.sqlite";
    static constexpr const char* LockFile = "Corlane.lock";
    static constexpr const char* ServerFile = "Server.ini";
    static constexpr const char* ServerSection = "Server";
    static constexpr const char* ServerDatabaseKey = "Database";
    // The schemas of the stores on a server.
    static constexpr const char* CompanySchema = "company";
    static constexpr const char* JournalSchema = "journal";
    static constexpr const char* InstallationSchema = "installation";

    // Opens the company with the tables of `tables` (created or upgraded in their stores).
    // Answers 0 or an error code, with a text that names the folder or file at fault.
    static int open(const CompanyFolders& folders, const std::vector<const TableDef*>& tables,
                    std::unique_ptr<Company>& company, std::string& errorText,
                    int busyTimeoutMs = StoreConnection::DefaultBusyTimeoutMs);
    // The same with every table of the dictionary.
    static int open(const CompanyFolders& folders, std::unique_ptr<Company>& company,
                    std::string& errorText);
    ~Company();
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;

    const CompanyFolders& folders() const { return folders_; }
    // The server's database the company is on; empty for a company in SQLite files.
    const std::string& database() const { return database_; }
    StoreConnection& store(data::Store kind);
    // The declaration stored under `name` (a table or an alias), nullptr when the company has
    // none by that name.
    const TableDef* table(std::string_view name) const;
    // Whether the rows of `table` live in one of the company's SQL stores.
    bool holds(const TableDef& table) const;

    // The data folder that the company's stored full folder and file names were written in
    // (the setup record keeps it); blank when it is not known. A name inside it stands for the
    // same place inside the data folder the company is open in now (CompanyPaths.h).
    const std::filesystem::path& storedPathsFolder() const { return storedPathsFolder_; }
    void setStoredPathsFolder(std::filesystem::path folder) { storedPathsFolder_ = std::move(folder); }

    // Things the user should know that do not stop the company from opening (a data folder on
    // a network file system).
    const std::vector<std::string>& warnings() const { return warnings_; }

    // For a restore: the lock becomes exclusive, at once or not at all (false while another
    // process has the company open). unlockExclusive() makes it shared again.
    bool tryLockExclusive();
    void unlockExclusive();

private:
    explicit Company(CompanyFolders folders);
    int lockFolder(std::string& errorText);
    int openStores(const std::vector<const TableDef*>& tables, int busyTimeoutMs, std::string& errorText);

    CompanyFolders folders_;
    std::string database_;
    std::string installationDatabase_; // empty: the control folder's SQLite file
    int lockFd_ = -1;
    PgStore* serverLock_ = nullptr; // the company store on the server, which holds the lock
    std::map<data::Store, std::unique_ptr<StoreConnection>> stores_;
    std::map<std::string, const TableDef*, std::less<>> tables_;
    std::vector<std::string> warnings_;
    std::filesystem::path storedPathsFolder_;
};

// Whether a file system type (statfs f_type) is one that several machines share, for which
// SQLite's locking is not safe. `mountType` is the type /proc/self/mountinfo names ("fuse.sshfs")
// and tells the FUSE file systems apart.
bool isNetworkFileSystem(long fileSystemType, std::string_view mountType);

} // namespace corlane::data
