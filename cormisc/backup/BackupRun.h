#pragma once
// One backup of the company into a destination folder as a numbered generation, as a step
// object: a window drives it and shows its progress, a test drives it without an event loop.
//
// What a generation holds: each store of the company as one SQLite file (a snapshot taken while
// other stations work, checked with SQLite's integrity check), the data folder's posting log and
// attachment archives ("PLG*.tps", "Doc*.tps"), its "*.rpt" files and "BackupInfo.tps". A
// compressed generation is written as "CNBackup.zip" in the run's work folder and renamed over
// "CNBackup.NNN" only once the archive is whole and reads back; plain copies are written under
// work names and put in place once all of them are, "Corlane.NNN" last. So the old generation of
// a number goes only when the new one is whole, a run that fails or is killed leaves the old
// generation as it was. The posting log's 'B' row is written before the snapshots, so that the
// generation holds it, and removed again when the run fails. What a killed run leaves in its work folder goes with the next run into the same
// destination (BackupWorkFolder.h).

#include "cormisc/backup/BackupWorkFolder.h"
#include "runtime/Dates.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

enum class BackupUtility { Enhanced, Basic };

struct BackupRequest {
    BackupUtility utility = BackupUtility::Basic;
    std::filesystem::path destination; // the definition's folder, or BACKUPDESTINATION
    int maxBackups = 0;
    bool compressed = false;
    std::string description; // MOD:BackupDescription
};

enum class BackupOutcome { NotStarted, Complete, Failed };

class BackupRun {
public:
    BackupRun(data::Session& session, BackupRequest request);
    ~BackupRun();
    BackupRun(const BackupRun&) = delete;
    BackupRun& operator=(const BackupRun&) = delete;

    // The checks before any work: a destination, not the data folder, a folder that exists (or
    // that the user has created), no other station holding the company's setup record. Each
    // refusal is told the user; false then, and nothing is written.
    bool start();

    // Does the next step; false once the run has ended (outcome() tells how).
    bool step();
    std::size_t total() const { return steps_.size(); }
    std::size_t done() const { return next_; }
    const std::string& prompt() const { return prompt_; }   // "Compressing file:" ...
    const std::string& current() const { return current_; } // the file at work

    BackupOutcome outcome() const { return outcome_; }
    const std::string& generation() const { return generation_; }
    // Why the run failed, naming the file; empty after a complete run.
    const std::string& failure() const { return failure_; }
    // The generation's file the run wrote last ("CNBackup.001", "Corlane.001").
    std::filesystem::path generationFile() const;

    // Runs start() and every step; answers the outcome.
    BackupOutcome runToEnd();

private:
    enum class Step { Info, Log, Snapshot, Check, Write, Place, Recent };
    struct Member {
        std::filesystem::path source; // where the member's bytes are read from
        std::string name;             // its name in the generation ("Corlane.sqlite")
    };

    bool checkDestination();
    bool probeSystems();
    void doStep(Step step);
    void writeInfo();
    void takeSnapshots();
    void checkSnapshots();
    void writeGeneration();
    void writeArchive();
    void writePlainCopies();
    void placeGeneration();
    void logBackup();
    void recordRecent();
    void removeLogRow();
    void fail(std::string why);
    void finish();
    std::vector<Member> dataFolderMembers() const;

    data::Session& session_;
    BackupRequest request_;
    std::filesystem::path dataFolder_;
    BackupWorkFolder work_; // the run's private folder in the destination
    std::vector<Member> members_;
    std::vector<std::filesystem::path> written_; // plain copies under their work names
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::string generation_;
    std::string prompt_;
    std::string current_;
    std::string failure_;
    BackupOutcome outcome_ = BackupOutcome::NotStarted;
    Date day_ = 0;
    Time clock_ = 0;
    std::int32_t loggedRow_ = 0; // the 'B' row this run wrote, until the run fails
};

} // namespace corlane::cormisc::backup
