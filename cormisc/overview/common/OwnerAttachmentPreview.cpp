/*
 * Tries the sources from the nearest to the farthest: the row alone, then a look at the disk, and
 * only then a copy out of the store. That last step goes through the session, which carries the
 * row in and the copy's name back, so it overwrites both the IMAGES buffer and PDFFILENAME.
 */
#include "cormisc/overview/common/OwnerAttachmentPreview.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/accounting/JournalAttachmentPreview.h"
#include "cormisc/overview/common/ViewerFileFolder.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace corlane::cormisc {

namespace {

bool ownerPictureFileExists(const std::string& path)
{
    // The error_code form makes a path that cannot be examined count as missing instead of
    // throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

OwnerAttachmentPicture ownerAttachmentPicture(data::Session& session, const data::IMAGES::Record& row,
                                              ViewerFileFolder& copies)
{
    if (std::string symbol = attachmentDocumentSymbol(clip(row.ImageType.str())); !symbol.empty())
        return {std::move(symbol), {}};
    const std::string own = clip(row.Filename.str());
    if (ownerPictureFileExists(own))
        return {{}, own};
    // The store works on the row in the buffer and names the copy in PDFFILENAME.
    session.rec<data::IMAGES>() = row;
    if (copies.extract(session) == 0) {
        const std::string copy = clip(session.globals().PDFFILENAME.str());
        // A code of 0 does not prove there is a picture, as the name can come back blank; the file
        // is looked for first.
        if (ownerPictureFileExists(copy))
            return {{}, copy};
    }
    return {"~nophoto.gif", {}};
}

} // namespace corlane::cormisc
