/*
 * Everything here turns on folder_: while it is empty, extract makes the folder first and remove
 * has nothing to do. It is set only after mkdtemp has succeeded, so a failed attempt is tried
 * again at the next extraction. Removing empties it, and a later extraction then makes a new
 * folder.
 */
#include "cormisc/overview/common/ViewerFileFolder.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace corlane::cormisc {

ViewerFileFolder::~ViewerFileFolder()
{
    remove();
}

int ViewerFileFolder::make(data::Session& session)
{
    data::Globals& globals = session.globals();
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    const std::filesystem::path parent =
        std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / "Viewer Files";
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error)
        return error.value();
    // create_directories leaves the rights of a folder that already exists as they are, so they
    // are set anew each time.
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                 error);
    if (error)
        return error.value();
    // mkdtemp makes a folder of a name no other window has, for its owner alone.
    std::string pattern = (parent / "viewer-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in this buffer, so pattern holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return errno;
    folder_ = pattern;
    return 0;
}

int ViewerFileFolder::extract(data::Session& session)
{
    if (folder_.empty()) {
        if (const int code = make(session); code != 0) {
            session.globals().PDFFILENAME = "";
            return code;
        }
    }
    return extractImageFileInto(session, folder_);
}

void ViewerFileFolder::remove()
{
    if (folder_.empty())
        return;
    std::error_code ignored;
    // A failed deletion must not throw, as this also runs from the destructor.
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

} // namespace corlane::cormisc
