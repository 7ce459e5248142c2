/*
 * Wraps one libzip archive handle, from open() to close(), behind calls that answer 0 or an error
 * code and leave the reason in lastError_. Additions, removals and the comment are only noted in
 * the handle; the file on disk changes in close(), which gives up the handle whether or not the
 * writing succeeds. Reading runs through readMember(), which passes chunks either to a string or
 * to a replacement file that is committed after the whole member was read. In LockedUpdate mode a
 * lock file is held from before the archive is read until after it is replaced.
 */
#include "framework/kits/ZipArchive.h"

#include "framework/kits/ZipArchiveLock.h"
#include "framework/kits/ZipMemberPath.h"
#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"
#include "runtime/SharedFileModes.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace corlane::kits {

// Codes from libzip are returned to callers as they come, so the ZipError values must equal the
// library's. A difference stops the build here instead of giving callers the wrong code.
static_assert(ZipError::CannotWrite == ZIP_ER_WRITE);
static_assert(ZipError::DataDamaged == ZIP_ER_CRC);
static_assert(ZipError::NoSuchMember == ZIP_ER_NOENT);
static_assert(ZipError::CannotOpen == ZIP_ER_OPEN);
static_assert(ZipError::InvalidArgument == ZIP_ER_INVAL);
static_assert(ZipError::NotAZipArchive == ZIP_ER_NOZIP);
static_assert(ZipError::Inconsistent == ZIP_ER_INCONS);
static_assert(ZipError::ReadOnly == ZIP_ER_RDONLY);

namespace {

// The size of the buffer in readMember(), and so the most that a consumer receives at once.
constexpr std::size_t ChunkSize = 64 * 1024;

// Gives the text of a bare code, for failures that have no archive handle to ask, such as a failed
// zip_open(). The text belongs to the error object, so it is copied before zip_error_fini()
// releases it.
std::string libraryText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Lets a unique_ptr close the member on each way out of readMember(), errors included.
struct MemberFileCloser {
    void operator()(zip_file_t* member) const { zip_fclose(member); }
};
using MemberFile = std::unique_ptr<zip_file_t, MemberFileCloser>;

// The members that close() writes, in order, and how many of them were reported done.
struct CloseProgress {
    // Points at the archive's own progress_; set before the callback is registered, so the
    // callback can use it unchecked.
    const ZipProgress* report = nullptr;
    std::vector<std::string> names;
    std::size_t reported = 0;
};

// libzip reports a close as one fraction of the whole, which reaches k/total once k members
// are written; each member is reported once, when the fraction passes its end.
void onCloseProgress(zip_t*, double fraction, void* state)
{
    auto& progress = *static_cast<CloseProgress*>(state);
    const std::size_t total = progress.names.size();
    // The small addition makes up for rounding: with 100 members, 29 done is the fraction 0.29,
    // and 0.29 * 100 comes out just under 29, which the cast would cut to 28. The minimum keeps
    // the index below within the names.
    const auto done =
        std::min(total, static_cast<std::size_t>(fraction * static_cast<double>(total) + 1e-9));
    try {
        // One call may pass the end of several members: if `reported` is 1 and `done` is 3,
        // members 2 and 3 are reported one after the other.
        while (progress.reported < done) {
            ++progress.reported;
            (*progress.report)(progress.names[progress.reported - 1], progress.reported, total);
        }
    } catch (...) {
        // An exception must not cross libzip's C frames; the display just stops advancing.
        progress.reported = total;
    }
}

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    // Discarding drops the noted changes without writing. The lock goes last, once this object has
    // finished with the archive.
    if (archive_ != nullptr)
        zip_discard(archive_);
    releaseZipArchiveLock(lockFd_);
}

int ZipArchive::open(const std::filesystem::path& archive, ZipOpenMode mode)
{
    // An open archive is refused before the lock is taken, so lockFd_ is not overwritten while it
    // still holds the lock of that archive.
    lastError_.clear();
    if (archive_ != nullptr)
        return fail(ZipError::AlreadyOpen, path_.string() + " is open; close it first");
    // The lock comes first, so that the archive read is the one the previous writer left.
    if (mode == ZipOpenMode::LockedUpdate) {
        std::string errorText;
        lockFd_ = takeZipArchiveLock(archive, errorText);
        if (lockFd_ < 0)
            return fail(ZipError::CannotOpen, errorText);
    }
    int error = 0;
    zip_t* opened =
        zip_open(archive.c_str(), mode == ZipOpenMode::Read ? ZIP_RDONLY : ZIP_CREATE, &error);
    if (opened == nullptr) {
        // Given back at once; otherwise others would wait for this archive until the object is
        // destroyed.
        releaseZipArchiveLock(lockFd_);
        return fail(error, archive.string() + ": " + libraryText(error));
    }
    archive_ = opened;
    path_ = archive;
    mode_ = mode;
    // A level set for an earlier archive does not carry over to this one; the progress function
    // does.
    level_ = -1;
    return 0;
}

int ZipArchive::addFile(const std::filesystem::path& file, std::string_view memberName)
{
    lastError_.clear();
    if (const int code = writable(); code != 0)
        return code;
    // A missing file is reported here, while the caller still knows which one it added, and not
    // first when close() reads it.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return fail(ZipError::NoSuchMember, file.string() + ": no such file");
    // libzip reads the file only when the archive is closed.
    zip_source_t* source = zip_source_file(archive_, file.c_str(), 0, -1);
    if (source == nullptr)
        return failFromLibrary(file.string());
    // With no member name given, "/data/out/report.pdf" is added as "report.pdf".
    return addSource(memberName.empty() ? file.filename().string() : std::string(memberName),
                     source);
}

int ZipArchive::addBytes(std::string_view memberName, std::string_view bytes)
{
    lastError_.clear();
    if (const int code = writable(); code != 0)
        return code;
    // libzip keeps the buffer until the archive is closed and frees it then.
    void* copy = nullptr;
    // Empty input leaves the pointer null with a length of 0, which libzip accepts as an empty
    // member.
    if (!bytes.empty()) {
        // The buffer must come from malloc, because libzip releases it with free().
        copy = std::malloc(bytes.size());
        if (copy == nullptr)
            return fail(ZIP_ER_MEMORY, std::string(memberName) + ": " + libraryText(ZIP_ER_MEMORY));
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    zip_source_t* source = zip_source_buffer(archive_, copy, bytes.size(), 1);
    if (source == nullptr) {
        // Until a source exists the buffer is still ours to free. From then on the source owns it,
        // and freeing the source in addSource() frees the buffer with it.
        std::free(copy);
        return failFromLibrary(memberName);
    }
    return addSource(std::string(memberName), source);
}

// Takes over `source`: libzip owns it once zip_file_add() succeeds, and on the failures before
// that it is freed here. Callers must not touch it afterwards.
int ZipArchive::addSource(const std::string& name, zip_source_t* source)
{
    if (!isSafeMemberName(name)) {
        zip_source_free(source);
        return fail(ZipError::UnsafeMemberName, unsafeMemberNameText(name));
    }
    const zip_int64_t index =
        zip_file_add(archive_, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return failFromLibrary(name);
    }
    // Below 0 no level was chosen, and the member keeps libzip's default compression.
    if (level_ < 0)
        return 0;
    const zip_int32_t method = level_ == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), method,
                                 static_cast<zip_uint32_t>(level_)) < 0) {
        // The error is read before zip_unchange(), which could replace it. Undoing the addition
        // then keeps a member that was reported as failed out of the archive that close() writes.
        const int code = failFromLibrary(name);
        zip_unchange(archive_, static_cast<zip_uint64_t>(index));
        return code;
    }
    return 0;
}

int ZipArchive::remove(std::string_view memberName)
{
    lastError_.clear();
    if (const int code = writable(); code != 0)
        return code;
    zip_uint64_t index = 0;
    if (const int code = locate(memberName, index); code != 0)
        return code;
    // Marks the member as deleted. Its index stays in place until the archive is closed, so loops
    // over the entries have to step over it.
    if (zip_delete(archive_, index) < 0)
        return failFromLibrary(memberName);
    return 0;
}

int ZipArchive::members(std::vector<ZipMember>& list)
{
    lastError_.clear();
    list.clear();
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t status;
        zip_stat_init(&status);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &status) < 0) {
            // A member removed since open() still counts among the entries and answers with this
            // error. It is cleared, so that it is not taken for the failure of a later call.
            if (zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_DELETED) {
                zip_error_clear(archive_);
                continue;
            }
            return failFromLibrary(path_.string());
        }
        ZipMember member;
        member.name = status.name != nullptr ? status.name : "";
        // libzip marks which fields it could fill in; a size it does not know stays 0.
        if ((status.valid & ZIP_STAT_SIZE) != 0)
            member.size = status.size;
        if ((status.valid & ZIP_STAT_MTIME) != 0)
            member.modified = std::chrono::sys_seconds(std::chrono::seconds(status.mtime));
        list.push_back(std::move(member));
    }
    return 0;
}

int ZipArchive::extract(std::string_view memberName, const std::filesystem::path& folder)
{
    lastError_.clear();
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    zip_uint64_t index = 0;
    if (const int code = locate(memberName, index); code != 0)
        return code;
    // Checked before extractIndex() so that nothing is created in the folder for a link.
    if (const int code = refuseLink(index, memberName); code != 0)
        return code;
    return extractIndex(index, std::string(memberName), folder);
}

int ZipArchive::extractToBytes(std::string_view memberName, std::string& bytes)
{
    lastError_.clear();
    bytes.clear();
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    zip_uint64_t index = 0;
    if (const int code = locate(memberName, index); code != 0)
        return code;
    // No file is made here, so neither the member's name nor its link attribute is checked.
    const int code = readMember(index, memberName, [&](std::string_view chunk) {
        bytes.append(chunk);
        return 0;
    });
    // Damage may show only at the end of the data, after earlier chunks were appended; they are
    // dropped so that a caller cannot use half a member.
    if (code != 0)
        bytes.clear();
    return code;
}

int ZipArchive::extractAll(const std::filesystem::path& folder)
{
    lastError_.clear();
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    // Every name is checked before the first file is written, so a crafted archive is refused
    // whole and not after part of it has landed.
    std::vector<std::pair<zip_uint64_t, std::string>> entries;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive_, index, 0);
        // A null name means either a member removed since open(), which is skipped, or a real
        // failure, which ends the call.
        if (name == nullptr) {
            if (zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_DELETED) {
                zip_error_clear(archive_);
                continue;
            }
            return failFromLibrary(path_.string());
        }
        if (!isSafeMemberName(name))
            return fail(ZipError::UnsafeMemberName, unsafeMemberNameText(name));
        if (const int code = refuseLink(index, name); code != 0)
            return code;
        // The index is kept with the name because extractIndex() works by index, which also tells
        // apart two members of the same name.
        entries.emplace_back(index, name);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A failure here, such as a damaged member or a full disk, ends the call, and the files
        // extracted before it stay in the folder.
        if (const int code = extractIndex(entries[i].first, entries[i].second, folder); code != 0)
            return code;
        // Reported after the member's file is in place; the first of three members gives 1 of 3.
        if (progress_)
            progress_(entries[i].second, i + 1, entries.size());
    }
    return 0;
}

int ZipArchive::setComment(std::string_view comment)
{
    lastError_.clear();
    if (const int code = writable(); code != 0)
        return code;
    // The format keeps the comment's length in 16 bits. Without this test the cast below would
    // wrap: 65536 bytes would become a length of 0.
    if (comment.size() > std::numeric_limits<zip_uint16_t>::max())
        return fail(ZipError::InvalidArgument, "an archive comment holds at most 65535 bytes");
    if (zip_set_archive_comment(archive_, comment.data(),
                                static_cast<zip_uint16_t>(comment.size())) < 0)
        return failFromLibrary(path_.string());
    return 0;
}

int ZipArchive::setCompressionLevel(int level)
{
    lastError_.clear();
    if (const int code = writable(); code != 0)
        return code;
    if (level < 0 || level > 9)
        return fail(ZipError::InvalidArgument,
                    "the compression level is 0 to 9, not " + std::to_string(level));
    // Read by addSource() for each later addition; members added before keep the compression they
    // were given.
    level_ = level;
    return 0;
}

int ZipArchive::close()
{
    lastError_.clear();
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    // The lock is released once the archive is replaced, or left as it was.
    int code = writeAndClose(std::exchange(archive_, nullptr));
    // A shared archive is the office's group's and nobody else's, a new one as an old one
    // rewritten (libzip gives a new file the umask's mode, a rewritten one its old mode). One
    // left without members is gone.
    std::error_code missing;
    // Done while the lock is still held, so the next writer finds the archive with its shared mode
    // already set. The existence test covers an archive that vanished because its last member was
    // removed.
    if (code == 0 && mode_ == ZipOpenMode::LockedUpdate && std::filesystem::exists(path_, missing)) {
        if (const std::error_code error = setMode(path_, SharedFileMode))
            code = fail(ZipError::CannotWrite, path_.string() + ": " + error.message());
    }
    releaseZipArchiveLock(lockFd_);
    return code;
}

// Consumes `closing` on each path. archive_ is already null by now, so failFromLibrary() cannot be
// used here and errors are read from `closing` itself.
int ZipArchive::writeAndClose(zip_t* closing)
{
    // A read-only archive has nothing to write, so its handle is just dropped.
    if (mode_ == ZipOpenMode::Read) {
        zip_discard(closing);
        return 0;
    }
    // libzip keeps a pointer to this object and uses it during zip_close(), so it must live in
    // this function and not in the block below.
    CloseProgress progress;
    if (progress_) {
        progress.report = &progress_;
        const zip_int64_t count = zip_get_num_entries(closing, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            // Removed members have no name and are left out, so the total counts just the members
            // that the new archive will hold.
            if (const char* name = zip_get_name(closing, static_cast<zip_uint64_t>(i), 0))
                progress.names.emplace_back(name);
        }
        // Clears the error that the lookup of a removed member leaves behind.
        zip_error_clear(closing);
        // A precision of 0.0 asks for a call at each advance. The null argument is the function
        // that would free the state, which is not wanted for a local object.
        zip_register_progress_callback_with_state(closing, 0.0, onCloseProgress, nullptr,
                                                  &progress);
    }
    if (zip_close(closing) < 0) {
        // libzip keeps the archive open and removes its temporary file; the old archive was
        // never touched.
        zip_error_t* error = zip_get_error(closing);
        // Code and text are taken before zip_discard(), which frees the error together with the
        // handle.
        const int code = zip_error_code_zip(error);
        const std::string text = zip_error_strerror(error);
        zip_discard(closing);
        return fail(code, path_.string() + ": " + text);
    }
    return 0;
}

// Hands the code back so that callers can record the reason and return in one statement.
int ZipArchive::fail(int code, std::string message)
{
    lastError_ = std::move(message);
    return code;
}

// Turns the archive's pending error into our code and text, then clears it so that it does not
// colour a later call. Needs an open archive.
int ZipArchive::failFromLibrary(std::string_view subject)
{
    zip_error_t* error = zip_get_error(archive_);
    const int code = zip_error_code_zip(error);
    const std::string text = zip_error_strerror(error);
    zip_error_clear(archive_);
    // A failed call that left no error set must not answer 0, which callers take for success, so
    // it becomes an internal error.
    return fail(code != ZIP_ER_OK ? code : ZIP_ER_INTERNAL, std::string(subject) + ": " + text);
}

// The first test of each call that changes the archive: 0 means go on, and any other code is
// returned to the caller with the reason already recorded.
int ZipArchive::writable()
{
    if (archive_ == nullptr)
        return fail(ZipError::NotOpen, "no archive is open");
    if (mode_ == ZipOpenMode::Read)
        return fail(ZipError::ReadOnly, path_.string() + " is open for reading only");
    return 0;
}

int ZipArchive::locate(std::string_view memberName, zip_uint64_t& index)
{
    // Flags of 0 ask for an exact match, upper and lower case told apart. The copy supplies the
    // closing zero byte that a string_view may lack.
    const zip_int64_t found = zip_name_locate(archive_, std::string(memberName).c_str(), 0);
    if (found < 0) {
        // Each failed search is answered as a missing member, whatever libzip's own code was.
        zip_error_clear(archive_);
        return fail(ZipError::NoSuchMember,
                    path_.string() + " has no member \"" + std::string(memberName) + "\"");
    }
    index = static_cast<zip_uint64_t>(found);
    return 0;
}

int ZipArchive::refuseLink(zip_uint64_t index, std::string_view memberName)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_, index, 0, &system, &attributes) < 0)
        return failFromLibrary(memberName);
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes. A link of
    // mode 0120777 is stored as 0xA1FF0000; shifted it is 0xA1FF, and masked with S_IFMT it is
    // 0xA000, which is S_IFLNK. For other systems the field has another meaning, so they are not
    // tested.
    if (system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
        return fail(ZipError::UnsafeMemberName,
                    "the member \"" + std::string(memberName) + "\" is a symbolic link");
    }
    return 0;
}

int ZipArchive::extractIndex(zip_uint64_t index, const std::string& name,
                             const std::filesystem::path& folder)
{
    std::filesystem::path target;
    std::string reason;
    // Turns the member's name into a path under `folder`; its refusal comes back as a code and a
    // reason, which are passed on.
    if (const int code = prepareMemberPath(folder, name, target, reason); code != 0)
        return fail(code, reason);
    if (name.back() == '/')
        return 0; // a folder member: prepareMemberPath made the folder
    FileReplacement replacement(target);
    if (const std::error_code error = replacement.create())
        return fail(ZipError::CannotWrite, target.string() + ": " + error.message());
    // An error of the disk returns through readMember() unchanged, so lastError_ names the target
    // file and not the member.
    const int code = readMember(index, name, [&](std::string_view chunk) {
        if (const std::error_code error = writeAll(replacement.descriptor(), chunk))
            return fail(ZipError::CannotWrite, target.string() + ": " + error.message());
        return 0;
    });
    // Leaves before commit(), so a damaged or half-written member does not take the target's
    // place.
    if (code != 0)
        return code;
    // Reached only after readMember() came to the end of the data, and so after libzip's check of
    // it.
    if (const std::error_code error = replacement.commit())
        return fail(ZipError::CannotWrite, target.string() + ": " + error.message());
    return 0;
}

// Reads the member's bytes chunk by chunk; libzip checks the data (CRC, size) as it reaches
// the end, so a damaged member fails on its last chunk.
int ZipArchive::readMember(zip_uint64_t index, std::string_view name,
                           const std::function<int(std::string_view chunk)>& consume)
{
    MemberFile member(zip_fopen_index(archive_, index, 0));
    if (!member)
        return failFromLibrary(name);
    std::string chunk(ChunkSize, '\0');
    for (;;) {
        const zip_int64_t read = zip_fread(member.get(), chunk.data(), chunk.size());
        // Read errors are kept in the opened member and not in the archive, so failFromLibrary()
        // would miss them. The text is copied before the member is closed on return.
        if (read < 0) {
            zip_error_t* error = zip_file_get_error(member.get());
            return fail(zip_error_code_zip(error),
                        std::string(name) + ": " + zip_error_strerror(error));
        }
        // The end of the data. An empty member comes here on the first read, and `consume` is not
        // called at all.
        if (read == 0)
            return 0;
        // The last chunk is usually shorter than the buffer, hence the view of `read` bytes:
        // 150000 bytes can come as 65536, 65536 and 18928. A code other than 0 from the consumer
        // stops the reading and is returned as it is.
        if (const int code =
                consume(std::string_view(chunk.data(), static_cast<std::size_t>(read)));
            code != 0)
            return code;
    }
}

} // namespace corlane::kits
