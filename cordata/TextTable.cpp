/*
 * Treats a text file as a table with one string field, a line being a record. Lines are read in
 * order through a buffer into the field of a record buffer, which either the table makes or the
 * caller supplies, and new lines are appended from that same field. Reading keeps its own file
 * offset, so appending and counting do not move it. Methods return 0 or an error code, and
 * failures also pass through fail(), which remembers the code; records() returns a count instead,
 * so its failures show only there.
 */
#include "cordata/TextTable.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"
#include "runtime/DescriptorIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::data {

namespace {

// Bytes asked of the file per read. countLines holds a buffer of this size on the stack, so
// raising it costs stack as well.
constexpr std::size_t ReadChunk = 65536;
// A character takes at most four bytes in UTF-8; bytes of a line past its field's width in that
// measure can never reach the field and are skipped, so a file without line ends cannot make a
// line grow without bound.
constexpr std::size_t MaxBytesPerCharacter = 4;

// Gap fields are passed over; a second real field, another type or an array makes the definition
// unusable and throws.
const FieldDef& onlyStringField(const TableDef& def)
{
    const FieldDef* found = nullptr;
    for (const FieldDef& field : def.fields) {
        if (field.gap)
            continue;
        if (found != nullptr || field.type != FieldType::String || field.dim != 1)
            throw std::invalid_argument("text table " + std::string(def.name)
                                        + " must have exactly one string field");
        found = &field;
    }
    if (found == nullptr)
        throw std::invalid_argument("text table " + std::string(def.name) + " has no field");
    return *found;
}

// The deleter type is a function pointer, so the owner needs some function even while it holds no
// record.
void noDelete(void*) {}

// Lines in a file: every LF ends one, and bytes after the last LF make one more.
int countLines(int fd, std::int64_t& lines)
{
    char buffer[ReadChunk];
    std::int64_t offset = 0;
    // Starting as if after an LF makes an empty file count 0 lines. "a\n" counts 1 and "a\nb"
    // counts 2.
    char last = '\n';
    lines = 0;
    for (;;) {
        // Reads at an explicit offset, so counting on the table's open descriptor leaves its file
        // position alone.
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, offset);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorCode(errno);
        }
        if (count == 0)
            break;
        for (ssize_t i = 0; i < count; ++i)
            lines += buffer[i] == '\n' ? 1 : 0;
        last = buffer[count - 1];
        offset += count;
    }
    if (last != '\n')
        ++lines;
    return 0;
}

} // namespace

TextTable::TextTable(const TableDef& def, std::filesystem::path file)
    : TextTable(def, nullptr, std::move(file))
{
}

TextTable::TextTable(const TableDef& def, void* record, std::filesystem::path file)
    : def_(def),
      ownRecord_(nullptr, noDelete),
      record_(record),
      field_(nullptr),
      longestLineBytes_(0),
      file_(file.empty() ? std::filesystem::path(def.fileName) : std::move(file)),
      keepTrailingBlanks_(def.keepTrailingBlanks)
{
    const FieldDef& field = onlyStringField(def);
    // Without a record from the caller the table makes and owns one. A record passed in stays the
    // caller's and must outlive the table's use of it, since field_ points into it.
    if (record_ == nullptr) {
        if (def.newRecord == nullptr || def.deleteRecord == nullptr)
            throw std::invalid_argument("text table " + std::string(def.name)
                                        + " cannot make a record buffer");
        ownRecord_ = std::unique_ptr<void, void (*)(void*)>(def.newRecord(), def.deleteRecord);
        record_ = ownRecord_.get();
    }
    field_ = static_cast<FixedText*>(field.member(record_, 0));
    // A field 80 characters wide gives 320 bytes.
    longestLineBytes_ = static_cast<std::size_t>(field.width) * MaxBytesPerCharacter;
}

TextTable::~TextTable()
{
    close();
}

void TextTable::setFile(std::filesystem::path file)
{
    // A descriptor already open stays on the old file; the new path counts from the next call that
    // goes by path.
    file_ = std::move(file);
}

int TextTable::fail(int code)
{
    // Successful calls leave the stored code as it was, so it tells of the last failure, not of
    // the last call.
    errorCode_ = code;
    return code;
}

int TextTable::create(TextFileMode mode)
{
    close();
    // A new file rather than a truncated old one: nobody who held the old file open keeps a
    // way into the new contents, and its permissions are the ones asked for.
    if (::unlink(file_.c_str()) != 0 && errno != ENOENT)
        return fail(fileErrorCode(errno));
    const mode_t permissions = mode == TextFileMode::OwnerOnly ? 0600 : 0666;
    // O_EXCL makes the call fail if something has appeared at the path since the unlink. The umask
    // may still take bits away from the permissions.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    // With O_CREAT a missing file is no error, so ENOENT here points to the path leading to it.
    if (fd < 0)
        return fail(errno == ENOENT ? ErrorCode::PathNotFound : fileErrorCode(errno));
    if (::close(fd) != 0)
        return fail(fileErrorCode(errno));
    // The new file is left closed; open() must follow before lines can be added.
    return 0;
}

int TextTable::open(TextAccess access)
{
    if (isOpen())
        return fail(ErrorCode::FileAlreadyOpen);
    // O_APPEND sends writes to the end of the file wherever reading stands. Write access includes
    // reading, so next() and records() work in both modes. Neither mode creates a missing file.
    const int flags = access == TextAccess::Read ? O_RDONLY : (O_RDWR | O_APPEND);
    const int fd = ::open(file_.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return fail(fileErrorCode(errno));
    fd_ = fd;
    access_ = access;
    return set();
}

int TextTable::close()
{
    // Closing a closed table succeeds, which lets create(), remove() and the destructor call this
    // without asking.
    if (!isOpen())
        return 0;
    const int result = ::close(fd_);
    // Forgotten even if the close failed, so that a later call cannot close a descriptor number
    // that has since been given to another file.
    fd_ = -1;
    buffer_.clear();
    bufferPosition_ = 0;
    readOffset_ = 0;
    return result == 0 ? 0 : fail(fileErrorCode(errno));
}

int TextTable::remove()
{
    close();
    if (::unlink(file_.c_str()) != 0)
        return fail(fileErrorCode(errno));
    return 0;
}

int TextTable::copyTo(const std::filesystem::path& target)
{
    // Uses a descriptor of its own, so the copy works whether or not the table is open and does
    // not disturb reading.
    const int source = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return fail(fileErrorCode(errno));
    struct stat status {};
    if (::fstat(source, &status) != 0) {
        // Taken before the close, which could overwrite errno.
        const int code = fileErrorCode(errno);
        ::close(source);
        return fail(code);
    }
    // The mask keeps the permission bits of the source and drops the file type.
    const int code = replaceFile(
        target, [source](int destination) { return fileErrorCode(copyAll(source, destination)); },
        status.st_mode & 07777);
    ::close(source);
    return code == 0 ? 0 : fail(code);
}

int TextTable::set()
{
    if (!isOpen())
        return fail(ErrorCode::FileNotOpen);
    // Dropping the buffer as well as the offset makes the next read fetch the file's present
    // contents.
    buffer_.clear();
    bufferPosition_ = 0;
    readOffset_ = 0;
    return 0;
}

// Reads the next piece of the file into the buffer: 0 with bytes, 0 with an empty buffer at the
// end of the file, or the error code.
int TextTable::fillBuffer()
{
    buffer_.resize(ReadChunk);
    for (;;) {
        const ssize_t count = ::pread(fd_, buffer_.data(), ReadChunk, readOffset_);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            buffer_.clear();
            return fileErrorCode(errno);
        }
        // Shrinks to what was read; at the end of the file that is nothing, and the empty buffer
        // is the sign next() looks for. The offset then stays put, so a line added later can still
        // be read.
        buffer_.resize(static_cast<std::size_t>(count));
        bufferPosition_ = 0;
        readOffset_ += count;
        return 0;
    }
}

// Collects one line, which may span several buffers. At the end of the file the field keeps its
// previous contents.
int TextTable::next()
{
    if (!isOpen())
        return fail(ErrorCode::FileNotOpen);
    std::string line;
    // Tells an empty line, which is a record, from the end of the file. A last line without LF
    // also counts as read.
    bool readAnything = false;
    for (;;) {
        if (bufferPosition_ == buffer_.size()) {
            if (const int code = fillBuffer(); code != 0)
                return fail(code);
            if (buffer_.empty())
                break; // end of the file
        }
        const char* start = buffer_.data() + bufferPosition_;
        const std::size_t available = buffer_.size() - bufferPosition_;
        const void* lineEnd = std::memchr(start, '\n', available);
        const std::size_t length =
            lineEnd != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - start)
                               : available;
        // One byte more than the field can take, for the CR of a CR LF.
        const std::size_t limit = longestLineBytes_ + 1;
        // With a limit of 321 bytes, a 1000-byte line keeps its first 321; the rest is still
        // consumed below, so the next call starts at the following line.
        if (line.size() < limit)
            line.append(start, std::min(length, limit - line.size()));
        readAnything = true;
        bufferPosition_ += lineEnd != nullptr ? length + 1 : length;
        if (lineEnd != nullptr)
            break;
    }
    if (!readAnything)
        return fail(ErrorCode::RecordNotAvailable);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    field() = line;
    return 0;
}

int TextTable::add()
{
    if (!isOpen())
        return fail(ErrorCode::FileNotOpen);
    if (access_ == TextAccess::Read)
        return fail(ErrorCode::AccessDenied);
    // next() strips the CR LF added here, so line ends do not become part of the field.
    std::string line = keepTrailingBlanks_ ? field().padded() : std::string(field().clip());
    line += "\r\n";
    if (const int code = writeAll(fd_, line); code != 0)
        return fail(code);
    return 0;
}

// Scans the whole file on each call, open or closed. A result of 0 can mean an empty file or a
// failure; the stored error code is set in the second case.
std::int64_t TextTable::records()
{
    std::int64_t lines = 0;
    if (isOpen()) {
        if (const int code = countLines(fd_, lines); code != 0) {
            fail(code);
            return 0;
        }
        return lines;
    }
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(fileErrorCode(errno));
        return 0;
    }
    const int code = countLines(fd, lines);
    ::close(fd);
    if (code != 0) {
        fail(code);
        return 0;
    }
    return lines;
}

} // namespace corlane::data
