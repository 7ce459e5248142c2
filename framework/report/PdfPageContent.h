#pragma once
// Writes the content of a report page as the PDF format's own operators: texts as glyphs of the
// document's embedded fonts, each at the place the page painter would give it (the same glyphs,
// from the same layout of the same fonts), boxes and lines as paths, images as image objects,
// charts as paths and glyphs (PdfChartContent.h). The fonts and images go to the document's
// sets, which name the resources the page uses.

#include "framework/report/AsciiGlyphs.h"
#include "framework/report/KeptGlyphRuns.h"
#include "framework/report/PageModel.h"
#include "framework/report/PdfContentStream.h"
#include "framework/report/PdfFontSet.h"
#include "framework/report/PdfImageSet.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"

#include <QGlyphRun>
#include <QList>
#include <QPainterPath>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::report {

class PdfPageContent {
public:
    PdfPageContent(PdfFontSet& fonts, PdfImageSet& images) : fontSet_(fonts), imageSet_(images) {}

    // The page's content stream, for a page `pageHeight` points high; valid until the next page
    // is composed (each page is written in the memory of the one before).
    std::string_view compose(const Page& page, double pageHeight);
    // The resource dictionary of the page last composed.
    std::string resources() const;

private:
    // A text shaped as one line: its glyphs from the line's left end, and its advance.
    struct ShapedLine {
        QList<QGlyphRun> glyphs;
        double advance = 0;
    };

    void text(PdfContentStream& out, const TextRun& run);
    void glyphs(PdfContentStream& out, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                qsizetype count, const QPointF& origin);
    void outlines(PdfContentStream& out, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                  qsizetype count, const QPointF& origin);
    void path(PdfContentStream& out, const QPainterPath& path);
    void shape(PdfContentStream& out, const BoxShape& box);
    void shape(PdfContentStream& out, const LineShape& line);
    void shape(PdfContentStream& out, const ImageShape& image);
    void shape(PdfContentStream& out, const GraphShape& graph);
    void drawImage(PdfContentStream& out, const QImage& image, const Rect& rect);
    const ShapedLine& shaped(std::size_t font, const std::string& text);
    // What texts of printable ASCII in one font are written from: the font's learnt glyphs, and
    // once the first of them is written, the face that embeds them with each character's glyph
    // and width there, and whether the face's subset holds it yet.
    struct AsciiFace {
        std::unique_ptr<AsciiGlyphs> glyphs;
        bool faceKnown = false;
        PdfFontSet::Face* face = nullptr; // nullptr: drawn as outlines
        double size = 0;
        std::array<std::uint16_t, AsciiGlyphs::Count> glyph{};
        std::array<double, AsciiGlyphs::Count> advance{};
        std::array<bool, AsciiGlyphs::Count> used{};
    };

    AsciiFace* asciiFaceFor(std::size_t font, const std::string& text);
    void learnFace(AsciiFace& ascii);
    void asciiText(PdfContentStream& out, AsciiFace& ascii, std::string_view text, const QPointF& origin,
                   const KeptGlyphRuns::Span& span, double advance);
    void keptText(PdfContentStream& out, const AsciiFace& ascii, const KeptGlyphRuns::Run& run, const QPointF& origin);

    PdfFontSet& fontSet_;
    PdfImageSet& imageSet_;
    ReportFontSet fonts_;
    TextCache<ShapedLine> lines_{2048};
    std::optional<PdfContentStream> stream_; // of the page last composed
    std::vector<AsciiFace> asciiFaces_; // by font number, learnt when first needed
    KeptGlyphRuns keptRuns_{4096};         // ASCII texts written as glyphs of embedded faces
    std::vector<double> places_;           // of an ASCII text's glyphs
    std::vector<std::uint16_t> glyphCodes_;
    std::vector<double> glyphAdvances_;
    QList<quint32> glyphList_;
    QList<QPointF> positionList_;
    // By object number, so that a page names its fonts in the same order in every run.
    struct ByObject {
        bool operator()(const PdfFontSet::Face* a, const PdfFontSet::Face* b) const { return a->object < b->object; }
    };
    std::set<const PdfFontSet::Face*, ByObject> usedFaces_;
    const PdfFontSet::Face* lastFace_ = nullptr; // of the page, the last one added to usedFaces_
    std::set<std::pair<std::string, int>> usedImages_; // resource name, object
};

} // namespace corlane::report
