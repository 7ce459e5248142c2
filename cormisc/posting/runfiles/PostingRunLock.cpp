/*
 * Makes, locks, reads and removes the file that marks one run. The static calls work from a folder
 * and an id. begin and take answer with an object that owns an open descriptor with an exclusive
 * flock on it, and note and entries go through that same descriptor, so each sets the file offset
 * before it starts. The lock ends when the destructor closes the descriptor, while the file itself
 * goes only through remove().
 */
#include "cormisc/posting/runfiles/PostingRunLock.h"

#include "cordata/FileIo.h"
#include "runtime/DescriptorIo.h"
#include "runtime/SharedFileModes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

fs::path runsFolder(const fs::path& dataFolder)
{
    return dataFolder / PostingRunLock::FolderName;
}

// The id is joined as it stands, so callers pass it through plainId first: "Ab3dE9" gives
// "Runs/Ab3dE9.run" under the data folder.
fs::path runFile(const fs::path& dataFolder, std::string_view id)
{
    return runsFolder(dataFolder) / (std::string(id) + std::string(PostingRunLock::Extension));
}

// An id is the part of a name that mkstemps made: letters and digits only, so that no id read
// from a row can lead outside the folder.
bool plainId(std::string_view id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Reads errno as the failed call left it, so it has to run before a close or unlink that could
// change it.
std::string errnoText(const fs::path& file)
{
    return std::error_code(errno, std::generic_category()).message() + ": " + file.string();
}

} // namespace

PostingRunLock::PostingRunLock(fs::path file, std::string id, int fd)
    : file_(std::move(file)), id_(std::move(id)), fd_(fd)
{
}

PostingRunLock::~PostingRunLock()
{
    ::close(fd_);
}

std::unique_ptr<PostingRunLock> PostingRunLock::begin(const fs::path& dataFolder, std::string& errorText)
{
    const fs::path folder = runsFolder(dataFolder);
    const std::error_code error = createSharedFolders(folder);
    if (error) {
        errorText = error.message() + ": " + folder.string();
        return nullptr;
    }
    // mkostemps writes the unique letters over the six X in this very buffer, so afterwards `name`
    // is the real path. The suffix length, 4 for ".run", tells it which tail to leave alone.
    std::string name = (folder / ("XXXXXX" + std::string(Extension))).string();
    const int fd = ::mkostemps(name.data(), static_cast<int>(Extension.size()), O_CLOEXEC);
    if (fd < 0) {
        errorText = errnoText(name);
        return nullptr;
    }
    // No other process can have opened a name made this moment, so the lock is had at once.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        errorText = errnoText(name);
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    const fs::path file(name);
    // The stem of "Ab3dE9.run" is the id, "Ab3dE9".
    return std::unique_ptr<PostingRunLock>(new PostingRunLock(file, file.stem().string(), fd));
}

std::unique_ptr<PostingRunLock> PostingRunLock::take(const fs::path& dataFolder, std::string_view id)
{
    if (!plainId(id))
        return nullptr;
    const fs::path folder = runsFolder(dataFolder);
    (void)createSharedFolders(folder); // a folder that cannot be made fails the open below
    const fs::path file = runFile(dataFolder, id);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    // Without LOCK_NB this would wait for the run to end. flock also conflicts between two
    // descriptors of one process, so a run cannot take its own id a second time.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<PostingRunLock>(new PostingRunLock(file, std::string(id), fd));
}

bool PostingRunLock::atWork(const fs::path& dataFolder, std::string_view id)
{
    if (!plainId(id))
        return false;
    const fs::path file = runFile(dataFolder, id);
    // No O_CREAT here: asking about a run must not leave a file for it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false; // a run at work keeps its file
    // A shared lock is refused while the run holds its exclusive one, yet two processes asking at
    // once do not take each other for the run. When it is granted, the close below gives it back.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::vector<std::string> PostingRunLock::runsIn(const fs::path& dataFolder)
{
    std::vector<std::string> ids;
    std::error_code error;
    // A folder that is missing or cannot be read sets `error` and gives an empty list; an error on
    // the way ends the walk with the ids found so far.
    for (fs::directory_iterator entry(runsFolder(dataFolder), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& name = entry->path();
        if (name.extension() == Extension && plainId(name.stem().string()))
            ids.push_back(name.stem().string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

int PostingRunLock::note(std::string_view what, const fs::path& file, std::string& errorText)
{
    const std::string line = std::string(what) + " " + file.string() + "\n";
    std::error_code error;
    // entries() moves the same offset, so without this seek a line could overwrite earlier ones.
    if (::lseek(fd_, 0, SEEK_END) < 0)
        error = std::error_code(errno, std::generic_category());
    if (!error)
        error = writeAll(fd_, line);
    if (!error && ::fdatasync(fd_) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        errorText = error.message() + ": " + file_.string();
        return data::fileErrorCode(error);
    }
    return 0;
}

std::vector<PostingRunLock::Entry> PostingRunLock::entries() const
{
    std::vector<Entry> found;
    std::string bytes;
    if (::lseek(fd_, 0, SEEK_SET) < 0 || readAll(fd_, bytes))
        return found;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first blank separates, so a path with blanks stays whole: "staged /data/My
        // Files/x" gives "staged" and "/data/My Files/x". A line without a path is passed over.
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos && blank + 1 < line.size())
            found.push_back({line.substr(0, blank), fs::path(line.substr(blank + 1))});
    }
    return found;
}

void PostingRunLock::remove()
{
    ::unlink(file_.c_str());
}

} // namespace corlane::cormisc
