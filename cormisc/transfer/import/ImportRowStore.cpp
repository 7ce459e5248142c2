/*
 * Keeps the rows of an import in a work file and can sort them without holding them all in memory.
 * Adding a row notes its start offset and buffers its bytes; reading finds the row between two
 * starts, through a cached block. Sorting writes sorted parts to a second file, merges them into a
 * third and puts that in place of the first. A file's size counts bytes still waiting in memory,
 * so offsets are settled before anything is written.
 */
#include "cormisc/transfer/import/ImportRowStore.h"

#include "cormisc/transfer/import/ImportRowOrder.h"
#include "runtime/DescriptorIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <queue>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace corlane::cormisc {

namespace {

// Bytes written or read at a time.
constexpr std::size_t BlockBytes = 64 * 1024;

// `size` bytes from `offset` into `into`; false at a read error or when the file ends first.
bool readAt(int fd, std::uint64_t offset, std::size_t size, std::string& into)
{
    // pread may return fewer bytes than asked for or be interrupted, hence the loop. The end of
    // the file sets no errno, so EIO is put there for the failure message.
    into.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t count = ::pread(fd, into.data() + got, size - got, static_cast<off_t>(offset + got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        got += static_cast<std::size_t>(count);
    }
    return true;
}

void appendSize(std::string& bytes, std::uint32_t size)
{
    char raw[sizeof size];
    std::memcpy(raw, &size, sizeof size);
    bytes.append(raw, sizeof size);
}

// One sorted part of the parts file, read row by row: each row its size, then its bytes.
struct PartCursor {
    // This runs ahead of the row being handed out: bytes before it are already in the buffer,
    // where `used` marks the first one not yet consumed.
    std::uint64_t at = 0;  // the next unread byte of the part
    std::uint64_t end = 0; // just past the part
    std::string buffer;
    std::size_t used = 0;
    ImportRow row;

    // The next row of the part into `row`; false at the part's end (`failed` set when a read
    // or a row went wrong).
    bool next(int fd, bool& failed)
    {
        failed = false;
        // The part ends only when the buffer is used up as well; at the end of the file range
        // there may still be rows in memory.
        if (used == buffer.size() && at >= end)
            return false;
        std::uint32_t size = 0;
        if (!take(fd, sizeof size, failed))
            return false;
        std::memcpy(&size, buffer.data() + used, sizeof size);
        used += sizeof size;
        if (!take(fd, size, failed))
            return false;
        failed = !ImportRow::readFrom(std::string_view(buffer).substr(used, size), row);
        used += size;
        return !failed;
    }

private:
    // At least `size` bytes in the buffer after `used`, read on from the file as needed.
    bool take(int fd, std::size_t size, bool& failed)
    {
        if (buffer.size() - used >= size)
            return true;
        // The unread tail is kept, since a size or a row can straddle two blocks. With 10 bytes
        // left and a row of 200, the next block is joined to those 10. Reading stops at `end`, so
        // bytes of the following part never get in.
        std::string kept = buffer.substr(used);
        const std::size_t wanted = std::max(size - kept.size(), BlockBytes);
        const std::size_t reading = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, end - at));
        std::string read;
        if (kept.size() + reading < size || !readAt(fd, at, reading, read)) {
            failed = true;
            return false;
        }
        at += reading;
        buffer = std::move(kept) + read;
        used = 0;
        return true;
    }
};

} // namespace

ImportRowStore::ImportRowStore() = default;

// Closing also deletes the work file, so the rows last no longer than the store.
ImportRowStore::~ImportRowStore()
{
    closeFile(rows_);
}

// The reason comes from errno, so it must be set before the call. The result is false, which lets
// callers return it directly.
bool ImportRowStore::fail(std::string_view what) const
{
    failure_ = "The rows of the import cannot be kept in their work file (" + std::string(what) +
               "): " + std::strerror(errno) + ".";
    return false;
}

bool ImportRowStore::openFile(File& file)
{
    // The number goes up with each file, so the files of a sort do not take the name of the rows
    // file still in use.
    file.path = folder_.file("Rows" + std::to_string(++files_));
    if (file.path.empty()) {
        errno = errno != 0 ? errno : EACCES;
        return fail("no private folder");
    }
    file.fd = ::open(file.path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    return file.fd >= 0 || fail("made");
}

void ImportRowStore::closeFile(File& file)
{
    if (file.fd >= 0) {
        ::close(file.fd);
        std::error_code ignored;
        std::filesystem::remove(file.path, ignored);
    }
    // A reset record counts as not open, so the next append makes a new file and a second close
    // does nothing.
    file = File();
}

bool ImportRowStore::append(File& file, std::string_view bytes)
{
    if (file.fd < 0 && !openFile(file))
        return false;
    // Bytes collect here until there are 64 KiB of them; whoever reads the file directly must
    // flush first.
    file.waiting.append(bytes);
    file.size += bytes.size();
    return file.waiting.size() < BlockBytes || flush(file);
}

bool ImportRowStore::flush(File& file) const
{
    if (file.waiting.empty())
        return true;
    if (const std::error_code error = writeAll(file.fd, file.waiting)) {
        // writeAll returns its error instead of leaving it in errno, where fail looks for it.
        errno = error.value();
        return fail("written");
    }
    file.waiting.clear();
    return true;
}

bool ImportRowStore::add(const ImportRow& row)
{
    std::string bytes;
    row.appendTo(bytes);
    const std::uint64_t start = rows_.size;
    if (!append(rows_, bytes))
        return false;
    starts_.push_back(start);
    // One row that belongs before its predecessor settles that a sort is needed, and from then on
    // `last_` is no longer kept up. Equal rows do not count as out of order.
    if (ordered_ && starts_.size() > 1 && importRowBefore(row, last_))
        ordered_ = false;
    if (ordered_)
        last_ = row;
    return true;
}

bool ImportRowStore::bytesAt(std::uint64_t offset, std::size_t size, std::string_view& bytes) const
{
    // Walking the rows in order seldom touches the file: with rows of 200 bytes, one block serves
    // 327 of them, and the 328th starts a new block at its own offset. Blocks stay valid while
    // rows are added, because written bytes do not change.
    if (offset < blockStart_ || offset + size > blockStart_ + block_.size()) {
        if (!flush(rows_))
            return false;
        const std::size_t reading =
            static_cast<std::size_t>(std::min<std::uint64_t>(std::max(size, BlockBytes), rows_.size - offset));
        if (reading < size || !readAt(rows_.fd, offset, reading, block_)) {
            // A failed read may have overwritten the block while `blockStart_` still names the old
            // place, so it is emptied rather than matched later.
            block_.clear();
            return fail("read");
        }
        blockStart_ = offset;
    }
    // The view points into the block and holds only until another block is read.
    bytes = std::string_view(block_).substr(static_cast<std::size_t>(offset - blockStart_), size);
    return true;
}

bool ImportRowStore::read(std::size_t at, ImportRow& row) const
{
    if (at >= starts_.size())
        return false;
    const std::uint64_t start = starts_[at];
    // A row ends where the next begins, and the last at the file's size: starts 0, 120 and 300
    // with size 450 put row 1 at 120 to 300 and row 2 at 300 to 450.
    const std::uint64_t end = at + 1 < starts_.size() ? starts_[at + 1] : rows_.size;
    std::string_view bytes;
    if (!bytesAt(start, static_cast<std::size_t>(end - start), bytes))
        return false;
    if (!ImportRow::readFrom(bytes, row)) {
        errno = EIO;
        return fail("read");
    }
    return true;
}

// Each part of SortPartRows rows, sorted, into `parts`: each row its size, then its bytes.
bool ImportRowStore::sortParts(File& parts, std::vector<std::uint64_t>& partEnds)
{
    std::vector<ImportRow> part;
    part.reserve(std::min(SortPartRows, starts_.size()));
    std::string bytes;
    for (std::size_t at = 0; at < starts_.size();) {
        part.clear();
        // At most SortPartRows rows are in memory at once; the last part may be shorter.
        for (; at < starts_.size() && part.size() < SortPartRows; ++at) {
            part.emplace_back();
            if (!read(at, part.back()))
                return false;
        }
        std::stable_sort(part.begin(), part.end(), importRowBefore);
        for (const ImportRow& row : part) {
            bytes.clear();
            row.appendTo(bytes);
            // The parts file has no list of starts, so each row carries its size for PartCursor to
            // find the next one.
            std::string sized;
            appendSize(sized, static_cast<std::uint32_t>(bytes.size()));
            if (!append(parts, sized) || !append(parts, bytes))
                return false;
        }
        partEnds.push_back(parts.size);
    }
    // mergeParts reads through the descriptor and would miss bytes still waiting in memory.
    return flush(parts);
}

// The sorted parts merged into `sorted`, with where each row begins; a row ahead of an equal
// one of a later part comes first, so equal rows keep their order.
bool ImportRowStore::mergeParts(const File& parts, const std::vector<std::uint64_t>& partEnds, File& sorted,
                                std::vector<std::uint64_t>& starts)
{
    std::vector<PartCursor> cursors(partEnds.size());
    // The queue puts its greatest element on top, so "greater" here means earlier in import order.
    // On a tie the lower part wins, as its rows were added first.
    auto later = [&cursors](std::size_t a, std::size_t b) {
        if (importRowBefore(cursors[b].row, cursors[a].row))
            return true;
        return !importRowBefore(cursors[a].row, cursors[b].row) && a > b;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> next(later);
    bool failed = false;
    for (std::size_t part = 0; part < cursors.size(); ++part) {
        // Part ends of 700 and 1300 make part 0 run from 0 to 700 and part 1 from 700 to 1300.
        cursors[part].at = part == 0 ? 0 : partEnds[part - 1];
        cursors[part].end = partEnds[part];
        if (cursors[part].next(parts.fd, failed))
            next.push(part);
        else if (failed)
            return fail("read");
    }
    std::string bytes;
    while (!next.empty()) {
        const std::size_t part = next.top();
        // The part leaves the queue before its cursor moves on, because the queue compares the
        // cursors' current rows and a change underneath would break its order.
        next.pop();
        bytes.clear();
        cursors[part].row.appendTo(bytes);
        // The sorted file has no sizes between rows, just like the rows file it replaces, so the
        // starts are collected here.
        starts.push_back(sorted.size);
        if (!append(sorted, bytes))
            return false;
        if (cursors[part].next(parts.fd, failed))
            next.push(part);
        else if (failed)
            return fail("read");
    }
    return flush(sorted);
}

bool ImportRowStore::sortForImport()
{
    if (ordered_ || starts_.size() < 2)
        return true;
    if (!flush(rows_))
        return false;
    File parts;
    std::vector<std::uint64_t> partEnds;
    File sorted;
    std::vector<std::uint64_t> starts;
    const bool done = sortParts(parts, partEnds) && mergeParts(parts, partEnds, sorted, starts);
    closeFile(parts);
    // Nothing of the store's own rows has been replaced yet, so after a failure they are still
    // there in their old order.
    if (!done) {
        closeFile(sorted);
        return false;
    }
    closeFile(rows_);
    rows_ = std::move(sorted);
    starts_ = std::move(starts);
    // The cached block holds bytes of the old file, which the new offsets would wrongly match.
    block_.clear();
    blockStart_ = 0;
    ordered_ = true;
    // Rows may still be added after a sort, and add compares the first of them with the row that
    // is now last.
    return read(starts_.size() - 1, last_);
}

} // namespace corlane::cormisc
