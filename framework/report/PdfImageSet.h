#pragma once
// The images of one PDF document, each written once as an image object (its transparency as a
// soft mask beside it) however many pages show it: a logo in a page header is stored once.

#include "framework/report/PdfObjectWriter.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::report {

class PdfImageSet {
public:
    struct Entry {
        std::int64_t key = 0; // QImage::cacheKey()
        std::string resource; // "Im0", "Im1" ...
        int object = 0;
    };

    explicit PdfImageSet(PdfObjectWriter& writer) : writer_(writer) {}

    // The image's entry, written the first time it is met; nullptr for an empty image.
    const Entry* imageOf(const QImage& image);

private:
    void write(const QImage& image, int object);

    PdfObjectWriter& writer_;
    std::vector<Entry> entries_;
};

} // namespace corlane::report
