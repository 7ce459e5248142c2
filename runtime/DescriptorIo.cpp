#include "runtime/DescriptorIo.h"

#include <cerrno>
#include <unistd.h>

namespace corlane {
namespace descriptor_io_internals {
namespace {

constexpr std::size_t PieceBytes = 65536;

// Reads from `fd` to the end of its file a piece at a time, handing each piece to `consume`,
// which answers an error to stop.
template <class Consume>
std::error_code readPieces(int fd, Consume consume)
{
    char buffer[PieceBytes];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return {};
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return {errno, std::generic_category()};
        }
        if (const std::error_code error = consume(std::string_view(buffer, static_cast<std::size_t>(count))))
            return error;
    }
}

} // namespace
} // namespace descriptor_io_internals

std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return {errno, std::generic_category()};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code readAll(int fd, std::string& bytes)
{
    return descriptor_io_internals::readPieces(fd, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return std::error_code();
    });
}

std::error_code copyAll(int from, int to)
{
    return descriptor_io_internals::readPieces(from, [to](std::string_view piece) { return writeAll(to, piece); });
}

} // namespace corlane
