#pragma once
// Plain-byte file input and output under the text tables and the BLOB helpers, answering the
// runtime's error codes: the code of a failed system call, whole reads and writes, and files
// that appear whole or not at all (runtime/FileReplacement.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace corlane::data {

// The runtime's error code for a failed file operation's errno: 2 file not found, 3 path not
// found, 4 too many open files, 5 access denied, 8 insufficient memory; 90 for any other
// failure of the file system (disk full, input/output error).
int fileErrorCode(int errnoValue);
// The same for a system error; 0 for none.
int fileErrorCode(std::error_code error);

// Writes every byte (retrying short writes and interruptions); 0 or the error code.
int writeAll(int fd, std::string_view bytes);
// Appends the rest of the file to `bytes`; 0 or the error code.
int readAll(int fd, std::string& bytes);

// Writes `target` through a temporary file in the same folder that `writeContents` fills and
// that is then renamed over the target, so that readers see the old file or the whole new one
// and a failed write leaves no partial file. The new file gets `mode` when given, else the mode
// of the file it replaces, else the process's default for new files. 0 or the error code: 3
// when the folder is missing (`writeContents` answers 0 or an error code of its own, which is
// passed on).
int replaceFile(const std::filesystem::path& target,
                const std::function<int(int fd)>& writeContents,
                std::optional<mode_t> mode = std::nullopt);

} // namespace corlane::data
