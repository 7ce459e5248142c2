/*
 * Makes a run's folder only when file() is first called and keeps its path in one field, which
 * remove() and the destructor use to delete it again.
 */
#include "cormisc/posting/engine/RunWorkFolder.h"

#include "cordata/FileIo.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

RunWorkFolder::~RunWorkFolder()
{
    remove();
}

fs::path RunWorkFolder::file(std::string_view name)
{
    if (folder_.empty()) {
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error)
            base = "/tmp";
        // mkdtemp makes the folder with a name no other has, readable by its owner only.
        std::string pattern = (base / "corlane-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return {};
        folder_ = pattern;
    }
    return folder_ / name;
}

int RunWorkFolder::remove()
{
    if (folder_.empty())
        return 0;
    std::error_code error;
    fs::remove_all(folder_, error);
    if (error)
        return data::fileErrorCode(error);
    // The path is forgotten only once the delete has succeeded, so after a failure the next
    // remove(), at the latest the destructor's, tries again.
    folder_.clear();
    return 0;
}

} // namespace corlane::cormisc
