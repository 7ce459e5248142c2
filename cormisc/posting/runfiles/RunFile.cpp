/*
 * Writes a file under its staged name and later gives it its final one, with link and rename
 * inside one folder. putInPlace keeps no record of earlier tries: it reads from the disk how far
 * one got, by whether the staged name exists, by inode and by digest. Where an existing file must
 * survive, the new name is claimed with link, which fails on a taken name; the plain rename at the
 * end of putInPlace does replace. The staged name goes last or in the same step, so a stop in
 * between leaves something the next try can recognise.
 */
#include "cormisc/posting/runfiles/RunFile.h"

#include "cormisc/posting/runfiles/FileDigest.h"

#include "cordata/FileIo.h"
#include "runtime/DescriptorIo.h"
#include "runtime/SharedFileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// A name of the series a NewName file looks through before it gives up.
constexpr int SeriesLength = 99;

// Makes a rename or a link in the folder durable; a folder that cannot be synced (some file
// systems refuse) does not undo what is done.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Device and inode together identify a file, so two hard links to the same file compare equal
// whatever their names.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

PlacedFile placed(PlacedFile::Outcome outcome, fs::path where)
{
    PlacedFile result;
    result.outcome = outcome;
    result.placedAs = std::move(where);
    return result;
}

PlacedFile failedWith(std::error_code error, fs::path file)
{
    PlacedFile result;
    result.outcome = PlacedFile::Outcome::Failed;
    result.error = error;
    result.failedFile = std::move(file);
    // Built from result.failedFile, since `file` has been moved from by now.
    result.failure = error.message() + ": " + result.failedFile.string();
    return result;
}

PlacedFile failedWithErrno(const fs::path& file)
{
    return failedWith(std::error_code(errno, std::generic_category()), file);
}

// A name beside `final` dated by the day and time: "EFT-20241105-140733.TXT", "-2" ... while
// taken.
fs::path datedName(const fs::path& final, Date today, Time now, int number)
{
    // 5 November 2024, 14:07:33 gives "20241105-140733", 15 characters; the remainder by 10000
    // holds the year to four digits.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", yearOf(today) % 10000, monthOf(today),
                  dayOf(today), hoursOf(now), minutesOf(now), secondsOf(now));
    return seriesName(final.parent_path() / (final.stem().string() + "-" + stamp + final.extension().string()),
                      number);
}

// Links `from` under the first dated name no file has; an existing name is never replaced.
int linkDated(const fs::path& from, const fs::path& final, Date today, Time now, fs::path& linked)
{
    // link both tests and claims the name in one step, so no other process can slip in between.
    // `linked` is set only on success, and a caller can tell from it whether a link was made.
    for (int number = 1; number <= SeriesLength; ++number) {
        const fs::path candidate = datedName(final, today, now, number);
        if (::link(from.c_str(), candidate.c_str()) == 0) {
            linked = candidate;
            return 0;
        }
        // Only a taken name leads on to the next number; another error ends the search at once.
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// The staged file is gone: is a file of its bytes where it was to go?
PlacedFile findPlaced(const RunFile& file)
{
    if (file.placing == FilePlacing::NewName) {
        for (int number = 1; number <= SeriesLength; ++number) {
            const fs::path candidate = seriesName(file.final, number);
            std::error_code error;
            // placeUnderNewName takes the first free number, so the first gap ends the search:
            // with "A.TXT" and "A-2.TXT" there and "A-3.TXT" not, two digests are compared.
            if (!fs::exists(candidate, error))
                break;
            // A file whose digest cannot be had yields no value, which never equals the digest
            // looked for, so it does not count as placed.
            if (fileDigest(candidate) == file.digest)
                return placed(PlacedFile::Outcome::AlreadyInPlace, candidate);
        }
    } else if (fileDigest(file.final) == file.digest) {
        return placed(PlacedFile::Outcome::AlreadyInPlace, file.final);
    }
    PlacedFile gone;
    gone.outcome = PlacedFile::Outcome::StagedGone;
    return gone;
}

PlacedFile placeUnderNewName(const RunFile& file, const struct stat& staged)
{
    for (int number = 1; number <= SeriesLength; ++number) {
        const fs::path candidate = seriesName(file.final, number);
        struct stat existing {};
        // lstat looks at the name itself, so even a symbolic link that leads nowhere counts as
        // taken.
        if (::lstat(candidate.c_str(), &existing) == 0) {
            // Linked already by a try that stopped before it removed the staged name.
            if (sameFile(existing, staged)) {
                ::unlink(file.staged.c_str());
                syncFolder(candidate.parent_path());
                return placed(PlacedFile::Outcome::Placed, candidate);
            }
            continue;
        }
        // From here until the unlink the file has both names. A stop in between is recognised by
        // the inode test above, which keeps the file from being placed a second time under the
        // next number.
        if (::link(file.staged.c_str(), candidate.c_str()) == 0) {
            ::unlink(file.staged.c_str());
            syncFolder(candidate.parent_path());
            return placed(PlacedFile::Outcome::Placed, candidate);
        }
        // EEXIST means another process took the name after the lstat; the loop goes on to the next
        // number.
        if (errno != EEXIST)
            return failedWithErrno(candidate);
    }
    return failedWith(std::make_error_code(std::errc::file_exists), seriesName(file.final, SeriesLength));
}

} // namespace

std::string PlacedFile::reason() const
{
    switch (outcome) {
    case Outcome::StagedGone:
        return "the file waiting beside it is gone";
    case Outcome::NotAsStaged:
        return "the file waiting beside it is not the one written";
    case Outcome::Failed:
        // The answer alone, without the path that `failure` carries.
        return error.message();
    default:
        return "";
    }
}

fs::path seriesName(const fs::path& name, int number)
{
    if (number <= 1)
        return name;
    // Only the last extension is split off: "A.B.TXT" with 2 gives "A.B-2.TXT".
    return name.parent_path() / (name.stem().string() + "-" + std::to_string(number) + name.extension().string());
}

fs::path stagedNameFor(const fs::path& final, std::string_view runId, int number)
{
    // The folder must be that of the final name, as neither link nor rename can cross file
    // systems.
    return final.parent_path() /
           ("." + final.filename().string() + "." + std::string(runId) + "-" + std::to_string(number));
}

int writeStagedFile(const fs::path& staged, std::string_view bytes, std::string& errorText)
{
    // With O_EXCL a file already there is an error. That case returns before the clean-up below,
    // so the existing file is not unlinked.
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved first, as building the message may change errno.
        const int failure = errno;
        errorText = std::error_code(failure, std::generic_category()).message();
        return data::fileErrorCode(failure);
    }
    // The bank's files and the reconciliation files stay for the office to hand on: the
    // owner's and the group's, whatever the umask.
    std::error_code error;
    if (::fchmod(fd, SharedFileMode) != 0)
        error = std::error_code(errno, std::generic_category());
    if (!error)
        error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = std::error_code(errno, std::generic_category());
    // The descriptor is closed whatever happened before, but a failing close counts only when
    // nothing failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && !error)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        ::unlink(staged.c_str());
        errorText = error.message();
        return data::fileErrorCode(error);
    }
    // The fsync above covers the bytes; the new name is an entry of the folder and needs its own
    // sync.
    syncFolder(staged.parent_path());
    return 0;
}

PlacedFile putInPlace(const RunFile& file, PlacingTime when, Date today, Time now)
{
    struct stat staged {};
    if (::lstat(file.staged.c_str(), &staged) != 0) {
        // Only ENOENT shows that the staged file is gone. After another error its state is
        // unknown, so no search for a placed copy is made.
        if (errno != ENOENT)
            return failedWithErrno(file.staged);
        return findPlaced(file);
    }
    const std::optional<std::string> digest = fileDigest(file.staged);
    if (!digest)
        return failedWithErrno(file.staged);
    // Checked before a name is changed, so on a mismatch both the staged file and the one at the
    // final name stay as they are.
    if (*digest != file.digest) {
        PlacedFile changed;
        changed.outcome = PlacedFile::Outcome::NotAsStaged;
        return changed;
    }
    if (file.placing == FilePlacing::NewName)
        return placeUnderNewName(file, staged);

    PlacedFile result = placed(PlacedFile::Outcome::Placed, file.final);
    struct stat existing {};
    if (::lstat(file.final.c_str(), &existing) == 0) {
        if (when == PlacingTime::AfterStop) {
            // A file of its bytes took the name before the stop; another file is not ours to
            // replace or move: this one goes beside it.
            if (fileDigest(file.final) == file.digest) {
                ::unlink(file.staged.c_str());
                return placed(PlacedFile::Outcome::AlreadyInPlace, file.final);
            }
            fs::path beside;
            if (const int code = linkDated(file.staged, file.final, today, now, beside))
                return failedWith(std::error_code(code, std::generic_category()), datedName(file.final, today, now, 1));
            ::unlink(file.staged.c_str());
            syncFolder(beside.parent_path());
            return placed(PlacedFile::Outcome::PlacedBeside, beside);
        }
        if (file.placing == FilePlacing::KeepEarlier) {
            fs::path kept;
            // Link and unlink instead of a rename, which would replace a file of the dated name.
            // The order matters: the earlier file has at least one name at every moment. If the
            // link succeeds and the unlink fails, `kept` is set and the extra name is taken back
            // below.
            if (linkDated(file.final, file.final, today, now, kept) == 0 && ::unlink(file.final.c_str()) == 0) {
                result.earlierKeptAs = kept;
            } else {
                // The earlier file cannot be moved aside: it stays, and this one goes beside it.
                if (!kept.empty())
                    ::unlink(kept.c_str());
                fs::path beside;
                if (const int code = linkDated(file.staged, file.final, today, now, beside))
                    return failedWith(std::error_code(code, std::generic_category()),
                                      datedName(file.final, today, now, 1));
                ::unlink(file.staged.c_str());
                syncFolder(beside.parent_path());
                return placed(PlacedFile::Outcome::PlacedBeside, beside);
            }
        }
    }
    // The rename replaces in one step: a reader of the final name finds the old file or the new
    // one, never a part. With KeepEarlier the name was freed above.
    if (::rename(file.staged.c_str(), file.final.c_str()) != 0)
        return failedWithErrno(file.final);
    syncFolder(file.final.parent_path());
    if (!file.removes.empty()) {
        std::error_code error;
        // Done only after the rename, so a failed placing does not cost the old file. A file
        // already gone is no error, and one that stays is told in `failure` while the outcome
        // remains Placed.
        fs::remove(file.removes, error);
        if (error)
            result.failure = error.message() + " Removing File " + file.removes.string();
    }
    return result;
}

} // namespace corlane::cormisc
