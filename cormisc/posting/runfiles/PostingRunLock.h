#pragma once
// The mark of a posting run at work: a file of the run's own, "Runs/<id>.run" in the company's
// data folder, which the run holds locked (flock, exclusive) from the start of its run log to
// its end. The name is made unique when the file is created, and the id in it names the run
// wherever the run leaves something for later: its run-log lines (CVL:RunID), the work its
// commit still owes (PNF:RunID), its merge in "PostPDF.ini". A run is at work exactly while
// its file is locked; the lock goes with the process, so a run that was killed is known as
// ended at once, by any station that opens the file.
//
// The file lists, one line each, the files the run staged beside their final names ("staged")
// and those it has put in place ("placed"), each line on the disk before the file it names is
// touched. So whoever finishes what a stopped run left knows every file it may have left
// behind, the staged files of a run that never committed included.
//
// The run removes the file at its end when nothing is left for later; else the file stays for
// the next open of the company (FinishPendingPostingFiles.h), which takes the lock of a run
// that is no longer at work before it touches anything of it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class PostingRunLock {
public:
    static constexpr std::string_view FolderName = "Runs";
    static constexpr std::string_view Extension = ".run";

    // A new run's file, created and locked. nullptr, with the reason naming the file, when the
    // folder or the file cannot be made.
    static std::unique_ptr<PostingRunLock> begin(const std::filesystem::path& dataFolder, std::string& errorText);
    // The lock of run `id` when no process holds it (the file is created when it is gone):
    // for finishing what the run left. nullptr while the run is at work, or when the file
    // cannot be opened.
    static std::unique_ptr<PostingRunLock> take(const std::filesystem::path& dataFolder, std::string_view id);
    // Whether a process holds the lock of run `id` now. A blank id names no run.
    static bool atWork(const std::filesystem::path& dataFolder, std::string_view id);
    // The ids of the runs whose files lie in the folder, in name order.
    static std::vector<std::string> runsIn(const std::filesystem::path& dataFolder);

    ~PostingRunLock(); // the lock goes; the file stays with what it lists
    PostingRunLock(const PostingRunLock&) = delete;
    PostingRunLock& operator=(const PostingRunLock&) = delete;

    const std::string& id() const { return id_; }
    const std::filesystem::path& file() const { return file_; }

    struct Entry {
        std::string what; // "staged", "placed"
        std::filesystem::path file;
    };
    // Adds a line and syncs it to the disk. 0, or the error code with the reason.
    int note(std::string_view what, const std::filesystem::path& file, std::string& errorText);
    // The lines of the file, in order.
    std::vector<Entry> entries() const;

    // The run left nothing for later: its file goes.
    void remove();

private:
    PostingRunLock(std::filesystem::path file, std::string id, int fd);

    std::filesystem::path file_;
    std::string id_;
    int fd_;
};

} // namespace corlane::cormisc
