#pragma once
// What the preview beside an owner's attachment list shows of the highlighted attachment: the
// symbol of its document kind, or, for a picture, the picture itself: its own file while that
// is on disk, else the copy the viewer's private folder takes from the attachment store, else
// the symbol "~nophoto.gif".

#include "cordata/tables/IMAGES.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ViewerFileFolder;

struct OwnerAttachmentPicture {
    std::string symbol;      // the symbol shown; blank when the picture is shown
    std::string pictureFile; // the picture's file, when it is shown
    friend bool operator==(const OwnerAttachmentPicture&, const OwnerAttachmentPicture&) = default;
};

OwnerAttachmentPicture ownerAttachmentPicture(data::Session& session, const data::IMAGES::Record& row,
                                              ViewerFileFolder& copies);

} // namespace corlane::cormisc
