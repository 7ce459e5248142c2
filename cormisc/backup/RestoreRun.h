#pragma once
// One restore of a generation into the company, whole or in part, as a step object.
//
// The run takes the company for itself (the lock exclusive, at once or not at all: another
// program with the company open refuses it), stages the generation in a private folder of the
// data folder and checks it there (the archive reads, every member it needs is in it, SQLite's
// integrity check, a schema no newer than the program's, an older one upgraded) before it touches
// the company. It then keeps the company's present stores and archives in the work folder, writes
// its record (RestoreRecord.h), replaces each store in one transaction (a whole SQLite store page
// by page through SQLite's online backup, else the rows of its tables) and puts the
// archives in place. Only when all of that went through is the record marked done and the kept
// data let go; a failure on the way, or a run cut off (settled at the company's next opening),
// puts back what was kept, so the company is either as it was or wholly restored.
//
// A partial restore replaces the rows of the chosen tables (named by the dictionary's file names,
// "GLTRANS.TPS") and the chosen archives only.

#include "cordata/Dictionary.h"
#include "cormisc/backup/BackupRun.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
class SqliteStore;
} // namespace corlane::data

namespace corlane::cormisc::backup {

struct RestoreRequest {
    BackupUtility utility = BackupUtility::Basic;
    std::filesystem::path source; // the folder that holds the generation
    std::string generation;       // "001"
    bool compressed = true;
    // Empty for a whole restore; else the tables (their file names) and archives chosen.
    std::vector<std::string> files;
    std::string description; // the basic utility's chosen row's description, for the log row
};

enum class RestoreOutcome { NotStarted, Restored, Failed, Refused };

class RestoreRun {
public:
    RestoreRun(data::Session& session, RestoreRequest request);
    ~RestoreRun();
    RestoreRun(const RestoreRun&) = delete;
    RestoreRun& operator=(const RestoreRun&) = delete;

    // The checks and the company's exclusive lock; a refusal is told the user (false).
    bool start();
    bool step();
    std::size_t total() const { return steps_.size(); }
    std::size_t done() const { return next_; }
    const std::string& prompt() const { return prompt_; }
    const std::string& current() const { return current_; }

    RestoreOutcome outcome() const { return outcome_; }
    // Whether the company's settings are to be loaded again: the run got as far as touching it.
    bool restoreDone() const { return restoreDone_; }
    const std::string& failure() const { return failure_; }

    RestoreOutcome runToEnd();

private:
    enum class Step { Stage, Check, Hold, Replace, Place, Finish };

    bool checkSource();
    void doStep(Step step);
    void stage();
    void stageArchive();
    void stagePlainCopies();
    void check();
    void confirmCompany();
    void hold();
    void replace();
    void replaceByPages();
    void replaceByRows();
    bool logRestore(std::string& why);
    void place();
    void finish();
    bool wanted(std::string_view member) const;
    std::vector<const data::TableDef*> chosenTables(data::Store kind) const;
    // `failure`: the refusal ends the run (not a value the user may correct in the window).
    void refuse(std::string text, std::string caption, bool failure = true);
    void fail(std::string why);
    void undo();
    void end();

    data::Session& session_;
    RestoreRequest request_;
    std::filesystem::path dataFolder_;
    std::filesystem::path stage_;
    std::unique_ptr<data::SqliteStore> stagedCompany_;
    std::unique_ptr<data::SqliteStore> stagedJournal_;
    std::string backupDataFolder_;      // the data folder the backup's full names were stored in
    std::vector<std::string> archives_; // staged archives to put in place
    std::vector<std::string> held_;     // present archives kept aside
    bool locked_ = false;
    bool recorded_ = false;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::string prompt_;
    std::string current_;
    std::string failure_;
    RestoreOutcome outcome_ = RestoreOutcome::NotStarted;
    bool restoreDone_ = false;
};

// The files a generation offers for a partial restore: the tables of its company and journal
// stores by the dictionary's file names, and its archives; the installation's snapshot never.
// In name order; empty when the generation cannot be read.
std::vector<std::string> restorableFiles(data::Session& session, const std::filesystem::path& source,
                                         std::string_view generation, bool compressed);

} // namespace corlane::cormisc::backup
