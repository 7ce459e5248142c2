/*
 * Decides what the preview shows for an attachment and where a picture is placed. A document kind
 * is answered with a fixed symbol without touching the disk; other kinds are looked for as a file,
 * first at the row's own path and then through the attachments store. The placement is plain
 * arithmetic and needs the picture's size from the caller.
 */
#include "cormisc/overview/accounting/JournalAttachmentPreview.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "runtime/Strings.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace corlane::cormisc {

namespace journal_attachment_preview_detail {

constexpr std::array<std::pair<std::string_view, const char*>, 7> DocumentSymbols = {{
    {"PDF", "~pdf.png"},
    {"DOC", "~worddoc.png"},
    {"XL", "~xldoc.png"},
    {"PPT", "~ppdoc.png"},
    {"TXT", "~textfile.png"},
    {"WebPage", "~web.png"},
    {"Other", "~OtherFile.png"},
}};

bool journalPreviewFileExists(const std::string& path)
{
    // The error code overload keeps an unreachable path from throwing; it simply counts as
    // missing. A directory does not count as a file either.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace journal_attachment_preview_detail

std::string attachmentDocumentSymbol(std::string_view kind)
{
    // The comparison is exact, including case: "WebPage" finds its symbol, while "webpage" would
    // be treated as a picture.
    for (const auto& [documentKind, symbol] : journal_attachment_preview_detail::DocumentSymbols)
        if (kind == documentKind)
            return symbol;
    return {};
}

JournalAttachmentPreview journalAttachmentPreview(data::Session& session, const data::IMAGES::Record& row)
{
    using namespace journal_attachment_preview_detail;
    if (std::string symbol = attachmentDocumentSymbol(clip(row.ImageType.str())); !symbol.empty())
        return {std::move(symbol), {}};
    const std::string own = clip(row.Filename.str());
    if (journalPreviewFileExists(own))
        return {{}, own};
    // The store works on the row in the buffer and answers the copy in PDFFILENAME.
    session.rec<data::IMAGES>() = row;
    // Success alone is not enough: the copy must also be on disk, or the missing-photo symbol is
    // shown.
    if (extractImageFile(session) == 0) {
        const std::string copy = clip(session.globals().PDFFILENAME.str());
        if (journalPreviewFileExists(copy))
            return {{}, copy};
    }
    return {"~nophoto.gif", {}};
}

PreviewRect fitJournalPreview(int width, int height, int availableHeight, const PreviewRect& frame)
{
    // An empty size is answered before the ratio is computed, which would otherwise divide by a
    // zero height.
    if (width <= 0 || height <= 0)
        return {frame.x, frame.y, 0, 0};
    const double ratio = static_cast<double>(width) / height;
    const int available = availableHeight;
    double w = width;
    double h = height;
    // Height is limited first, then width; the second step only shrinks the height further, so
    // both limits hold. With 280 available and a 400 wide frame at (10, 20), an 800 x 400 picture
    // becomes 560 x 280, then 400 x 200, and is placed at (10, 60).
    if (h > available) {
        h = available;
        w = available * ratio;
    }
    if (w > frame.width) {
        w = frame.width;
        h = w / ratio;
    }
    const int shownWidth = static_cast<int>(w);
    const int shownHeight = static_cast<int>(h);
    // Pictures are never enlarged: 100 x 50 in that same frame keeps its size and is centred at
    // (160, 135).
    const int x = shownWidth < frame.width ? frame.x + frame.width / 2 - shownWidth / 2 : frame.x;
    const int y = shownHeight < available ? frame.y + available / 2 - shownHeight / 2 : frame.y;
    return {x, y, shownWidth, shownHeight};
}

} // namespace corlane::cormisc
