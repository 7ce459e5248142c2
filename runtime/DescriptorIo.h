#pragma once
// Whole reads and writes on an open file descriptor: short reads and writes and interrupted
// calls are retried, so a caller sees all the bytes or the error that stopped them.

#include <string>
#include <string_view>
#include <system_error>

namespace corlane {

// Writes every byte of `bytes` to `fd`.
std::error_code writeAll(int fd, std::string_view bytes);

// Appends everything from the descriptor's position to the end of the file to `bytes`.
std::error_code readAll(int fd, std::string& bytes);

// Copies everything from `from`'s position to the end of its file to `to`, a piece at a time.
std::error_code copyAll(int from, int to);

} // namespace corlane
