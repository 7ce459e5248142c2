#pragma once
// A path that an attachment must keep in a field of fixed width (IMG:Filename, PDFFILENAME, 250
// characters each): one longer than the field is refused with a message that names it, never
// cut, since a cut path names another file or none, and the document would be lost without a
// word.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when `path` fits the `width` characters of its field; otherwise shows "The path ... is
// longer than the 250 characters a file name may have here." (caption "Path Too Long") and
// answers false.
bool checkAttachmentPathFits(data::Session& session, std::string_view path, int width);

} // namespace corlane::cormisc
