/*
 * Moves posting PDFs from a staging folder to their final place and takes members out of report
 * archives, in steps that can be repeated after an interruption. Each step first looks at what is
 * on disk and treats work already done as success; it returns an empty string for success and a
 * message otherwise. A run shows that it is alive by an flock on a file in its folder, and the
 * clean-up tests that lock together with the PURGEFILE rows still owed before it deletes a folder.
 */
#include "cormisc/utilities/purge/PurgePostingFiles.h"

#include "cordata/FaultInjector.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Dates.h"
#include "runtime/FileReplacement.h"
#include "runtime/SharedFileModes.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

constexpr const char* PurgeStagingName = "PurgeStaging";
constexpr const char* PurgeStagingLock = ".lock";

// Whether the staging folder's run still holds its lock.
bool purgeStagingInUse(const fs::path& folder)
{
    // Without a lock file that can be opened, the folder counts as not in use.
    const int fd = ::open((folder / PurgeStagingLock).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lock is tried without waiting: failure means that another descriptor holds it. If it is
    // obtained, closing the descriptor gives it straight back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

bool purgeStagingNeeded(const fs::path& folder, const std::vector<data::PURGEFILE::Record>& owed)
{
    // The slash after the folder name matters: without it, "run-12-1" would also match files
    // staged in "run-12-10".
    for (const data::PURGEFILE::Record& step : owed)
        if (clip(step.Kind.str()) == "P" && clip(step.StagedFile.str()).starts_with(folder.string() + "/"))
            return true;
    return false;
}

// The posting's date and time as the file's time, in the station's time zone.
std::error_code datePostingPdf(const fs::path& file, Date date, Time time)
{
    // Date 0 leaves the file with the time it was written.
    if (date == 0)
        return {};
    std::tm parts{};
    // Years count from 1900 and months from 0, so January 2027 is stored as 127 and 0. A posting
    // without a time is dated midnight.
    parts.tm_year = yearOf(date) - 1900;
    parts.tm_mon = monthOf(date) - 1;
    parts.tm_mday = dayOf(date);
    if (time != 0) {
        parts.tm_hour = hoursOf(time);
        parts.tm_min = minutesOf(time);
        parts.tm_sec = secondsOf(time);
    }
    // Lets mktime work out whether daylight saving time applied on that day.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
        return {errno, std::generic_category()};
    return {};
}

} // namespace

bool postingRowHasPdf(std::string_view text)
{
    const std::string clipped = clip(text);
    return clipped == "Abandoned Posting" || clipped.find("Completed") != std::string::npos;
}

std::string postingPdfReadableName(std::string_view text, std::string_view confirmation)
{
    const std::string clipped = clip(text);
    std::string name;
    if (clipped == "Abandoned Posting") {
        name = "Abandoned Posting";
    } else {
        // The closing line begins with a four-digit line number and two blanks.
        const std::size_t completed = clipped.find(" Completed");
        // In "0012  A/P Invoice Posting Completed" the word is found at position 25, so 19
        // characters from position 6 give "A/P Invoice Posting"; the slash is dropped below. The
        // test for more than 6 keeps the subtraction from going below zero on a short line.
        const std::size_t end = completed == std::string::npos ? clipped.size() : completed;
        name = end > 6 ? clipped.substr(6, end - 6) : std::string();
    }
    name += " " + clip(confirmation);
    std::string clean;
    for (const char c : name) {
        // Made unsigned so that bytes above 127, as in accented letters, are not taken for control
        // characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || std::strchr("/\\:*?\"<>|", c) != nullptr)
            continue;
        clean += c;
    }
    // No leading blanks or dots, so that the file is neither hidden nor oddly named.
    const std::size_t first = clean.find_first_not_of(" .");
    return first == std::string::npos ? std::string() : clip(clean.substr(first));
}

PurgeStagingRun::PurgeStagingRun(const fs::path& dataFolder)
{
    // One counter serves the whole process, so two runs in it get different folder names; the
    // process id separates runs of different processes.
    static std::atomic<int> runs{0};
    std::error_code error;
    (void)createSharedFolders(dataFolder / PurgeStagingName); // none made: no run folder is either
    // A folder of that name may still hold a committed run's copies (a process of the same id
    // before it): a new name is taken, never an existing folder.
    fs::path folder;
    for (int attempt = 0; attempt < 100 && folder.empty(); ++attempt) {
        const fs::path candidate = dataFolder / PurgeStagingName /
                                   ("run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        if (fs::create_directory(candidate, error)) {
            (void)setMode(candidate, SharedFolderMode); // the office group's, whatever the umask
            folder = candidate;
        }
    }
    if (folder.empty())
        return;
    // The descriptor stays open as long as the object lives, which is what keeps the lock. If
    // locking fails, the folder is deleted again and folder() stays empty.
    lock_ = ::open((folder / PurgeStagingLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
        fs::remove_all(folder, error);
        return;
    }
    folder_ = folder;
}

// Closing gives up the lock but leaves the folder, since its PDFs may still have to be put in
// place; clearPurgeStaging() deletes it later.
PurgeStagingRun::~PurgeStagingRun()
{
    if (lock_ >= 0)
        ::close(lock_);
}

std::string placeStagedPdf(const data::PURGEFILE::Record& step)
{
    const fs::path staged = clip(step.StagedFile.str());
    const fs::path final = clip(step.FinalFile.str());
    std::error_code error;
    if (!fs::exists(staged, error)) {
        // Put in place by an earlier attempt that stopped before its row went.
        if (fs::exists(final, error))
            return {};
        return final.filename().string() + ": the extracted copy " + staged.string() + " is missing";
    }
    std::ifstream in(staged, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading to the end sets the end-of-file mark, which is normal; a file that could not be
    // opened fails without that mark.
    if (!in.good() && !in.eof())
        return final.filename().string() + ": the extracted copy cannot be read";
    FileReplacement file(final);
    if (const std::error_code made = file.create())
        return final.string() + " cannot be written: " + made.message();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) != bytes.size())
        return final.string() + " cannot be written";
    if (const std::error_code placed = file.commit())
        return final.string() + " cannot be written: " + placed.message();
    // Dated while the staged copy still exists, so after a failure here a new attempt can do the
    // whole step again.
    if (const std::error_code dated = datePostingPdf(final, step.FileDate, step.FileTime))
        return final.string() + " cannot be dated: " + dated.message();
    data::faultAtStep("PurgePdfPlaced");
    fs::remove(staged, error);
    return {};
}

std::string removePostingMember(const data::PURGEFILE::Record& step)
{
    const fs::path archive = clip(step.FinalFile.str());
    const std::string member = clip(step.Member.str());
    std::error_code error;
    if (!fs::exists(archive, error))
        return {}; // emptied and removed by an earlier attempt
    kits::ZipArchive zip;
    int code = zip.open(archive, kits::ZipOpenMode::LockedUpdate);
    std::vector<kits::ZipMember> members;
    if (code == 0)
        code = zip.members(members);
    // A member that is no longer in the archive counts as removed, so a repeated step succeeds.
    // Each later call runs only while the code is still 0.
    bool present = false;
    for (const kits::ZipMember& entry : members)
        present = present || entry.name == member;
    if (code == 0 && present)
        code = zip.remove(member);
    if (code == 0)
        code = zip.close(); // an archive left without members is removed
    if (code != 0)
        return archive.filename().string() + ": " + member + " cannot be removed: " + zip.lastError();
    return {};
}

void clearPurgeStaging(const fs::path& dataFolder, const std::vector<data::PURGEFILE::Record>& owed)
{
    const fs::path root = dataFolder / PurgeStagingName;
    std::error_code error;
    if (!fs::is_directory(root, error))
        return;
    // The folders are listed before any is deleted, so the directory is not changed while it is
    // being read.
    std::vector<fs::path> runs;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
        if (entry.is_directory(error))
            runs.push_back(entry.path());
    for (const fs::path& run : runs)
        if (!purgeStagingNeeded(run, owed) && !purgeStagingInUse(run))
            fs::remove_all(run, error);
    fs::remove(root, error); // only when it is empty
}

} // namespace corlane::cormisc
