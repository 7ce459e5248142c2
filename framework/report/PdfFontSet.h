#pragma once
// The fonts of one PDF document: each face the pages use is embedded once, as the subset of the
// glyphs used (PdfFontSubset.h), encoded two bytes to the glyph with the glyph's number as its
// code, with the map a text reader follows back to the characters. A face gets its object
// number and resource name when first used; it is written when the document ends, once every
// glyph it shows is known.

#include "framework/report/PdfFontSubset.h"
#include "framework/report/PdfObjectWriter.h"

#include <QRawFont>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::report {

class PdfFontSet {
public:
    struct Face {
        PdfFontSubset subset;
        std::string resource; // "F0", "F1" ...
        int object = 0;       // of the font dictionary
    };

    explicit PdfFontSet(PdfObjectWriter& writer) : writer_(writer) {}

    // The face that prints the font (at any size); nullptr when it cannot be embedded.
    Face* faceOf(const QRawFont& font);
    // Every face used, in the order first used.
    const std::vector<std::unique_ptr<Face>>& faces() const { return faces_; }

    // Writes every face's objects.
    void writeAll();

private:
    void write(Face& face);

    PdfObjectWriter& writer_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<std::pair<QRawFont, Face*>> known_; // each size met, to its face
    std::vector<std::pair<std::string, Face*>> byKey_;
};

} // namespace corlane::report
