#include "cormisc/backup/RestoreRecord.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/StoreReload.h"
#include "runtime/FileReplacement.h"
#include "runtime/IniFile.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

constexpr const char* Section = "Restore";
constexpr char Separator = '/'; // no file name holds it
// How long an opening waits for the company before it leaves a cut-off restore unsettled.
constexpr int SettleWaitSeconds = 3;

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : std::string(1, Separator)) + name;
    return text;
}

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(Separator, start), text.size());
        if (end > start)
            names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Reloads the whole store from the former store kept in the work folder.
bool putStoreBack(data::Session& session, data::Store kind, const fs::path& held, std::string& why)
{
    std::error_code error;
    if (!fs::exists(held, error))
        return true;
    data::Company& company = session.company();
    std::unique_ptr<data::SqliteStore> staged;
    if (openStagedStore(company, kind, held, staged, why) != 0)
        return false;
    data::StoreConnection& store = company.store(kind);
    if (pageCopyable(store, *staged))
        return replaceStorePages(static_cast<data::SqliteStore&>(store), *staged, storeTables(company, kind), why) ==
               SQLITE_OK;
    if (store.begin(&session, std::chrono::seconds(5), why) != SQLITE_OK)
        return false;
    int rc = replaceTableRows(store, *staged, storeTables(company, kind), {}, why);
    if (rc == SQLITE_OK)
        rc = store.commit(&session, why);
    if (rc != SQLITE_OK) {
        std::string ignored;
        store.rollback(&session, ignored);
        return false;
    }
    return true;
}

// Work folders of restores cut off before they changed anything (no record names them) hold only
// copies of a generation; they go once no other program has the company open.
void removeStrayWorkFolders(data::Company& company, const fs::path& data)
{
    std::vector<fs::path> stray;
    std::error_code error;
    for (fs::directory_iterator it(data, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind(".Restore-", 0) == 0 && it->is_directory())
            stray.push_back(it->path());
    if (stray.empty() || !company.tryLockExclusive())
        return;
    for (const fs::path& folder : stray)
        fs::remove_all(folder, error);
    company.unlockExclusive();
}

} // namespace

bool writeRestoreRecord(const fs::path& dataFolder, const RestoreRecord& record, std::string& why)
{
    FileReplacement file(dataFolder / RestoreRecordName);
    std::error_code error = file.create();
    if (!error) {
        const std::string text = "[" + std::string(Section) + "]\nPhase=" + (record.done ? "Done" : "Replacing") +
                                 "\nStage=" + record.stage + "\nRestored=" + joined(record.restored) +
                                 "\nHeld=" + joined(record.held) + "\n";
        std::FILE* stream = file.stream();
        if (stream == nullptr || std::fwrite(text.data(), 1, text.size(), stream) != text.size())
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
        error = file.commit();
    if (error)
        why = std::string(RestoreRecordName) + ": " + error.message();
    return !error;
}

bool readRestoreRecord(const fs::path& dataFolder, RestoreRecord& record)
{
    std::error_code error;
    const fs::path path = dataFolder / RestoreRecordName;
    if (!fs::exists(path, error))
        return false;
    const IniFile file(path);
    record.done = file.get(Section, "Phase") == "Done";
    record.stage = file.get(Section, "Stage");
    record.restored = split(file.get(Section, "Restored"));
    record.held = split(file.get(Section, "Held"));
    return true;
}

bool undoRestore(data::Session& session, const RestoreRecord& record, std::string& why)
{
    const fs::path data = session.company().folders().data;
    const fs::path stage = data / record.stage;
    if (!putStoreBack(session, data::Store::Company, stage / HeldCompanyName, why) ||
        !putStoreBack(session, data::Store::Journal, stage / HeldJournalName, why))
        return false;
    std::error_code error;
    // An archive no longer in the work folder was put in place: it goes, and the held one of its
    // name (if any) comes back below.
    for (const std::string& name : record.restored)
        if (!fs::exists(stage / name, error))
            fs::remove(data / name, error);
    for (const std::string& name : record.held) {
        const fs::path kept = stage / HeldFilesFolder / name;
        if (!fs::exists(kept, error))
            continue;
        fs::rename(kept, data / name, error);
        if (error) {
            why = name + ": " + error.message();
            return false;
        }
    }
    return true;
}

bool settleCutOffRestore(data::Session& session, std::string& note)
{
    const fs::path data = session.company().folders().data;
    RestoreRecord record;
    data::Company& company = session.company();
    if (!readRestoreRecord(data, record)) {
        removeStrayWorkFolders(company, data);
        return true;
    }
    std::error_code error;
    if (record.done) {
        // The company holds the restored data already; only the run's leftovers go, which no
        // other station reads.
        if (!record.stage.empty())
            fs::remove_all(data / record.stage, error);
        fs::remove(data / RestoreRecordName, error);
        note.clear();
        return true;
    }
    // Another station opening the company at the same moment settles it as well or gives way:
    // wait a little for the company, and take a record gone meanwhile for settled.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(SettleWaitSeconds);
    while (!company.tryLockExclusive()) {
        if (!fs::exists(data / RestoreRecordName, error)) {
            note.clear();
            return true;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            note = "A restore of this company was cut off and cannot be settled while another station has the "
                   "company open; close the company at every station and open it again.";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Read again under the company's lock: the station that had it may have settled it.
    if (!readRestoreRecord(data, record)) {
        company.unlockExclusive();
        note.clear();
        return true;
    }
    std::string why;
    const bool settled = record.done || undoRestore(session, record, why);
    if (settled) {
        if (!record.stage.empty())
            fs::remove_all(data / record.stage, error);
        fs::remove(data / RestoreRecordName, error);
        note = record.done ? "" : "A restore of this company was cut off; the company's data are as they were before it.";
    } else {
        note = "A restore of this company was cut off and could not be undone: " + why;
    }
    company.unlockExclusive();
    return settled;
}

} // namespace corlane::cormisc::backup
