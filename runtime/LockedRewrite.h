#pragma once
// Changing a file in place so that a crash leaves either the old contents or the new ones, and
// so that writers in several threads or processes take turns: the file is locked, read, the new
// contents are written to a temporary file in the same folder, flushed to the disk and renamed
// over the old one. Readers need no lock: they always see one whole version.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace corlane {

// Calls `change` with the file's current contents (empty when the file does not exist) while
// holding the writers' lock; when it answers true, its new contents replace the file, which
// keeps its permissions. When it answers false nothing is written, and a missing file is not
// created. `change` may be called twice (once more under the lock when the file was missing at
// first), so it must only compute the new contents. A file it makes gets SharedFileMode
// (runtime/SharedFileModes.h), whatever the umask. A missing folder, a file that cannot be
// written and every other failure are answered as the error; the file then stays as it was.
std::error_code rewriteLocked(const std::filesystem::path& path,
                              const std::function<bool(std::string& contents)>& change);

} // namespace corlane
