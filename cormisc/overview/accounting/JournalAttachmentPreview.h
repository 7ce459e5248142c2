#pragma once
// The preview of the G/L summary's attachments tab: what it shows of the highlighted attachment
// (a symbol of its document kind, or the picture itself) and where the picture stands in the
// preview's frame.

#include "cordata/tables/IMAGES.h"

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JournalAttachmentPreview {
    std::string icon;        // the symbol shown; blank when the picture is shown
    std::string pictureFile; // the picture's file, when it is shown
};

// The symbol of a document kind ("PDF" "~pdf.png" ... "Other" "~OtherFile.png"); blank for a
// picture ("Bitmap" or any kind not named), which shows itself.
std::string attachmentDocumentSymbol(std::string_view kind);

// A document kind shows its symbol ("PDF" "~pdf.png" ... "Other" "~OtherFile.png"); any other
// kind is a picture: its own file while that exists, else the copy the attachments store gives
// back, else the symbol "~nophoto.gif".
JournalAttachmentPreview journalAttachmentPreview(data::Session& session, const data::IMAGES::Record& row);

struct PreviewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PreviewRect&, const PreviewRect&) = default;
};

// A picture of `width` x `height` fitted into `frame` (the preview control as the window opened),
// with `availableHeight` of height to fill: a taller picture takes that height, a picture then
// still wider than the frame its width, both keeping their proportions; a smaller one is
// centred in what is left.
PreviewRect fitJournalPreview(int width, int height, int availableHeight, const PreviewRect& frame);

} // namespace corlane::cormisc
