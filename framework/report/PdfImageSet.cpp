/*
 * Looks an image up by its cache key and, when it is new, writes its pixels as an image object
 * before adding its entry. Names count up with the list, so the first image is Im0.
 */
#include "framework/report/PdfImageSet.h"

namespace corlane::report {

const PdfImageSet::Entry* PdfImageSet::imageOf(const QImage& image) {
    if (image.isNull()) {
        return nullptr;
    }
    for (const Entry& entry : entries_) {
        // Copies of a QImage share this key until one is changed; the same picture loaded twice
        // has two keys and is stored twice.
        if (entry.key == image.cacheKey()) {
            return &entry;
        }
    }
    Entry entry{image.cacheKey(), "Im" + std::to_string(entries_.size()), writer_.reserve()};
    write(image, entry.object);
    entries_.push_back(entry);
    // The pointer holds only until the next new image, whose push_back may move the entries.
    return &entries_.back();
}

// Eight bits a component, rows from the top; the alpha channel, if any, as a grey soft mask.
void PdfImageSet::write(const QImage& image, int object) {
    const bool transparent = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(transparent ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const auto width = static_cast<std::size_t>(pixels.width());
    const auto height = static_cast<std::size_t>(pixels.height());
    std::string colours;
    std::string alpha;
    colours.reserve(width * height * 3);
    if (transparent) {
        alpha.reserve(width * height);
    }
    for (std::size_t row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const char*>(pixels.constScanLine(static_cast<int>(row)));
        if (!transparent) {
            // Scan lines are padded to four bytes: a row 5 pixels wide takes 16, of which 15 are
            // copied.
            colours.append(line, width * 3);
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            colours.append(line + x * 4, 3);
            alpha += line[x * 4 + 3];
        }
    }
    const std::string size = "/Width " + std::to_string(width) + " /Height " + std::to_string(height);
    std::string entries = "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8";
    if (transparent) {
        // The mask is an object of its own, so it is written whole before the image's object
        // begins.
        const int mask = writer_.reserve();
        writer_.writeStream(mask, "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                            alpha);
        entries += " /SMask " + std::to_string(mask) + " 0 R";
    }
    writer_.writeStream(object, entries, colours);
}

} // namespace corlane::report
