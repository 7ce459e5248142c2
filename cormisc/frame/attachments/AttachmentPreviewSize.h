#pragma once
// The size at which the attachments form shows a picture in its preview area: a picture taller
// than the area is scaled to the area's height, and one then still wider than the area to the
// area's width, both keeping its proportions; a picture that fits keeps its size.

namespace corlane::cormisc {

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

PictureSize attachmentPreviewSize(PictureSize picture, PictureSize area);

} // namespace corlane::cormisc
