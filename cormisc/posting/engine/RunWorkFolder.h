#pragma once
// The private folder of one posting run's work files: the check runs' "Post1.TXT", "Post2.TXT"
// and "Post3.TXT", which hold the receivers' bank account and routing numbers. Every run has a
// folder of its own, so that two runs at once (an AP check run at one station, a payroll check
// run at another) never write, read or remove each other's files.
//
// It is made on first use in the user's temporary folder (TMPDIR, else /tmp), not in the data
// folder: the data folder is shared by every user and station of the company and is what its
// backups take, while a temporary folder is local to the machine and emptied when it starts,
// which also takes what a run killed in its middle left behind. The folder is readable by its
// owner only (0700) and is removed, with everything in it, by remove() or at the latest when the
// object goes: a run that commits, is undone, fails or throws leaves nothing behind.

#include <filesystem>
#include <string_view>

namespace corlane::cormisc {

class RunWorkFolder {
public:
    RunWorkFolder() = default;
    ~RunWorkFolder();
    RunWorkFolder(const RunWorkFolder&) = delete;
    RunWorkFolder& operator=(const RunWorkFolder&) = delete;

    // The file `name` in the folder, which is made when there is none (again, after remove()).
    // Blank when the folder cannot be made: whoever creates or opens that file then fails with
    // the runtime's error code, and nothing is written anywhere else.
    std::filesystem::path file(std::string_view name);
    // Removes the folder and everything in it; 0, or the runtime's error code.
    int remove();
    // The folder; blank while there is none.
    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace corlane::cormisc
