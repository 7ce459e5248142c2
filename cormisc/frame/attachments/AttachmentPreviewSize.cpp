#include "cormisc/frame/attachments/AttachmentPreviewSize.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

int scaled(int length, int to, int from)
{
    return from <= 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(length) * to / from);
}

} // namespace

PictureSize attachmentPreviewSize(PictureSize picture, PictureSize area)
{
    PictureSize shown = picture;
    if (shown.height > area.height)
        shown = {scaled(shown.width, area.height, shown.height), area.height};
    if (shown.width > area.width)
        shown = {area.width, scaled(shown.height, area.width, shown.width)};
    return shown;
}

} // namespace corlane::cormisc
