#include "framework/report/PdfPageContent.h"

#include "framework/report/PdfChartContent.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <type_traits>

namespace corlane::report {
namespace {

// A line is laid out as wide as this, so it never breaks.
constexpr double UnbrokenWidth = 0x01000000;
// Parts of a text with length variants are split by this character; the first that fits shows.
constexpr char16_t VariantSeparator = 0x9c;

// How far a text of the advance starts from the left of its rectangle.
double offsetFor(Alignment alignment, double width, double advance) {
    if (alignment == Alignment::Right) {
        return width - advance;
    }
    if (alignment == Alignment::Center) {
        return (width - advance) / 2;
    }
    return 0;
}

// The variant of the text that shows: the first that fits the width, else the last.
std::string shownText(const std::string& text, const QFont& font, double width) {
    if (text.find("\xC2\x9C") == std::string::npos) {
        return text;
    }
    const QStringList variants = QString::fromStdString(text).split(QChar(VariantSeparator));
    const QFontMetricsF metrics(font);
    for (const QString& variant : variants) {
        if (metrics.horizontalAdvance(variant) <= width) {
            return variant.toStdString();
        }
    }
    return variants.back().toStdString();
}

} // namespace

std::string_view PdfPageContent::compose(const Page& page, double pageHeight) {
    usedFaces_.clear();
    lastFace_ = nullptr;
    usedImages_.clear();
    if (stream_) {
        stream_->restart(pageHeight);
    } else {
        stream_.emplace(pageHeight);
    }
    PdfContentStream& out = *stream_;
    for (const PlacedBand& band : page.bands) {
        for (const PlacedItem& item : band.items) {
            std::visit(
                [this, &out](const auto& content) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(content)>, TextRun>) {
                        text(out, content);
                    } else {
                        shape(out, content);
                    }
                },
                item.content);
        }
    }
    return out.finish();
}

std::string PdfPageContent::resources() const {
    std::string dictionary = "<< /ProcSet [/PDF /Text /ImageC]";
    if (!usedFaces_.empty()) {
        dictionary += " /Font <<";
        for (const PdfFontSet::Face* face : usedFaces_) {
            dictionary += " /" + face->resource + " " + std::to_string(face->object) + " 0 R";
        }
        dictionary += " >>";
    }
    if (!usedImages_.empty()) {
        dictionary += " /XObject <<";
        for (const auto& [name, object] : usedImages_) {
            dictionary += " /" + name + " " + std::to_string(object) + " 0 R";
        }
        dictionary += " >>";
    }
    return dictionary + " >>";
}

// The text drawn as QPainter::drawText draws one line at the top of its rectangle, unclipped:
// a text of printable ASCII from its font's learnt glyphs, any other shaped as one line.
void PdfPageContent::text(PdfContentStream& out, const TextRun& run) {
    const Rect& rect = run.rect;
    if (run.background != NoColor) {
        out.fillColor(run.background);
        out.rectangle(rect.x, rect.y, rect.width, rect.height);
        out.fill();
    }
    if (run.text.empty()) {
        return; // no glyph, no advance to underline
    }
    out.fillColor(run.color);
    const std::size_t font = fonts_.numberOf(run.font);
    double advance = 0;
    QPointF origin;
    const KeptGlyphRuns::Span span{font, rect.x, rect.width, run.alignment};
    if (const KeptGlyphRuns::Run* kept = keptRuns_.find(span, run.text)) {
        advance = kept->advance;
        origin = QPointF(rect.x + offsetFor(run.alignment, rect.width, advance), rect.y);
        keptText(out, asciiFaces_[font], *kept, origin);
    } else if (AsciiFace* ascii = asciiFaceFor(font, run.text)) {
        ascii->glyphs->places(run.text, places_);
        advance = places_.back();
        origin = QPointF(rect.x + offsetFor(run.alignment, rect.width, advance), rect.y);
        asciiText(out, *ascii, run.text, origin, span, advance);
    } else {
        const ShapedLine& line = shaped(font, shownText(run.text, fonts_.font(font), rect.width));
        advance = line.advance;
        origin = QPointF(rect.x + offsetFor(run.alignment, rect.width, advance), rect.y);
        for (const QGlyphRun& glyphRun : line.glyphs) {
            const QList<quint32> indexes = glyphRun.glyphIndexes();
            const QList<QPointF> positions = glyphRun.positions();
            glyphs(out, glyphRun.rawFont(), indexes.constData(), positions.constData(),
                   std::min(indexes.size(), positions.size()), origin);
        }
    }
    if (run.font.underline && advance > 0) {
        const QFontMetricsF& metrics = fonts_.metrics(font);
        const double thickness = std::max(1.0, metrics.lineWidth());
        out.rectangle(origin.x(), origin.y() + metrics.ascent() + metrics.underlinePos() - thickness / 2, advance,
                      thickness);
        out.fill();
    }
}

// The glyphs of one font, each at its place moved by `origin`; in runs sharing a baseline.
void PdfPageContent::glyphs(PdfContentStream& out, const QRawFont& font, const quint32* glyphs,
                            const QPointF* positions, qsizetype count, const QPointF& origin) {
    if (count == 0) {
        return;
    }
    PdfFontSet::Face* face = fontSet_.faceOf(font);
    if (face == nullptr) {
        outlines(out, font, glyphs, positions, count, origin);
        return;
    }
    if (face != lastFace_) {
        usedFaces_.insert(face);
        lastFace_ = face;
    }
    const double size = font.pixelSize();
    double baseline = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF at = origin + positions[i];
        if (i == 0 || at.y() != baseline) {
            out.endGlyphs();
            baseline = at.y();
            out.beginGlyphs(face->resource, size, at.x(), baseline);
        }
        const auto glyph = static_cast<std::uint16_t>(glyphs[i]);
        face->subset.use(glyph, 0);
        out.glyphAt(glyph, at.x(), face->subset.advance(glyph));
    }
    out.endGlyphs();
}

// Glyphs of a face that cannot be embedded are drawn as their outlines.
void PdfPageContent::outlines(PdfContentStream& out, const QRawFont& font, const quint32* glyphs,
                              const QPointF* positions, qsizetype count, const QPointF& origin) {
    for (qsizetype i = 0; i < count; ++i) {
        path(out, font.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    }
}

// The path's outline filled.
void PdfPageContent::path(PdfContentStream& out, const QPainterPath& path) {
    if (path.isEmpty()) {
        return;
    }
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            out.moveTo(element.x, element.y);
        } else if (element.isLineTo()) {
            out.lineTo(element.x, element.y);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element third = path.elementAt(i + 2);
            out.curveTo(element.x, element.y, second.x, second.y, third.x, third.y);
            i += 2;
        }
    }
    out.fill();
}

void PdfPageContent::shape(PdfContentStream& out, const BoxShape& box) {
    out.lineWidth(box.lineWidth);
    out.strokeColor(box.lineColor);
    const Rect& rect = box.rect;
    out.rectangle(rect.x, rect.y, rect.width, rect.height);
    if (box.fillColor == NoColor) {
        out.stroke();
        return;
    }
    out.fillColor(box.fillColor);
    out.fillAndStroke();
}

void PdfPageContent::shape(PdfContentStream& out, const LineShape& line) {
    out.lineWidth(line.width);
    out.strokeColor(line.color);
    out.moveTo(line.from.x, line.from.y);
    out.lineTo(line.to.x, line.to.y);
    out.stroke();
}

void PdfPageContent::shape(PdfContentStream& out, const ImageShape& image) { drawImage(out, image.image, image.rect); }

// A chart in paths and glyphs of the document's fonts.
void PdfPageContent::shape(PdfContentStream& out, const GraphShape& graph) {
    PdfChartContent chart(out, [this, &out](const QGlyphRun& run, const QPointF& origin) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        glyphs(out, run.rawFont(), indexes.constData(), positions.constData(), std::min(indexes.size(), positions.size()),
               origin);
    });
    chart.draw(*graph.chart, graph.rect);
}

void PdfPageContent::drawImage(PdfContentStream& out, const QImage& image, const Rect& rect) {
    const PdfImageSet::Entry* entry = imageSet_.imageOf(image);
    if (entry == nullptr) {
        return;
    }
    usedImages_.emplace(entry->resource, entry->object);
    out.image(entry->resource, rect.x, rect.y, rect.width, rect.height);
}

// The line as QPainter::drawText lays out a single line: line breaks and tabs become blanks, the
// line is laid out as wide as it needs from the top left corner, left to right.
const PdfPageContent::ShapedLine& PdfPageContent::shaped(std::size_t font, const std::string& text) {
    if (const ShapedLine* kept = lines_.find(font, text)) {
        return *kept;
    }
    QString line = QString::fromStdString(text);
    for (QChar& character : line) {
        if (character == u'\r' || character == u'\n' || character == u'\t') {
            character = u' ';
        }
    }
    ShapedLine shapedLine;
    if (!line.isEmpty()) {
        QTextLayout layout(line, fonts_.font(font));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(UnbrokenWidth);
        first.setPosition(QPointF(0, 0));
        layout.endLayout();
        shapedLine.glyphs = layout.glyphRuns();
        shapedLine.advance = first.horizontalAdvance();
    }
    return lines_.add(font, text, std::move(shapedLine));
}

// What a text of printable ASCII characters only is placed from, when the font places them as
// its layout would; else nullptr.
PdfPageContent::AsciiFace* PdfPageContent::asciiFaceFor(std::size_t font, const std::string& text) {
    if (!AsciiGlyphs::covers(text)) {
        return nullptr;
    }
    if (asciiFaces_.size() <= font) {
        asciiFaces_.resize(font + 1);
    }
    AsciiFace& ascii = asciiFaces_[font];
    if (!ascii.glyphs) {
        ascii.glyphs = std::make_unique<AsciiGlyphs>(fonts_.font(font));
    }
    return ascii.glyphs->usable() ? &ascii : nullptr;
}

// The face is looked up when the font's first text is written, as for any other glyphs.
void PdfPageContent::learnFace(AsciiFace& ascii) {
    const QRawFont& font = ascii.glyphs->rawFont();
    ascii.faceKnown = true;
    ascii.face = fontSet_.faceOf(font);
    if (ascii.face == nullptr) {
        return;
    }
    ascii.size = font.pixelSize();
    for (std::size_t i = 0; i < AsciiGlyphs::Count; ++i) {
        const auto glyph = static_cast<std::uint16_t>(ascii.glyphs->glyphOf(static_cast<char>(AsciiGlyphs::First + static_cast<int>(i))));
        ascii.glyph[i] = glyph;
        ascii.advance[i] = ascii.face->subset.advance(glyph);
    }
}

// The text's glyphs at `places_` moved by the origin, on one baseline: as glyphs() writes them,
// with each character's glyph and width looked up once for the document. Glyphs written from an
// embedded face are kept for the text's span, with the text's advance.
void PdfPageContent::asciiText(PdfContentStream& out, AsciiFace& ascii, std::string_view text, const QPointF& origin,
                               const KeptGlyphRuns::Span& span, double advance) {
    if (!ascii.faceKnown) {
        learnFace(ascii);
    }
    const AsciiGlyphs& glyphs = *ascii.glyphs;
    if (ascii.face == nullptr) {
        glyphList_.clear();
        positionList_.clear();
        glyphs.appendGlyphs(text, origin, glyphList_, positionList_);
        outlines(out, glyphs.rawFont(), glyphList_.constData(), positionList_.constData(),
                 std::min(glyphList_.size(), positionList_.size()), QPointF(0, 0));
        return;
    }
    PdfFontSet::Face* face = ascii.face;
    if (face != lastFace_) {
        usedFaces_.insert(face);
        lastFace_ = face;
    }
    glyphCodes_.resize(text.size());
    glyphAdvances_.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<std::size_t>(text[i] - AsciiGlyphs::First);
        if (!ascii.used[character]) {
            face->subset.use(ascii.glyph[character], static_cast<char32_t>(text[i]));
            ascii.used[character] = true;
        }
        glyphCodes_[i] = ascii.glyph[character];
        glyphAdvances_[i] = ascii.advance[character];
        places_[i] += origin.x();
    }
    const std::string_view written = out.glyphRun(face->resource, ascii.size, origin.y() + glyphs.baseline(),
                                                  glyphCodes_.data(), places_.data(), glyphAdvances_.data(), text.size());
    keptRuns_.add(span, text, advance, written);
}

// A text written before across the same span in the same font: its glyphs as written then, from
// its first glyph's place (the origin) on the face's baseline. Its glyphs are in the face's
// subset since.
void PdfPageContent::keptText(PdfContentStream& out, const AsciiFace& ascii, const KeptGlyphRuns::Run& run,
                              const QPointF& origin) {
    PdfFontSet::Face* face = ascii.face;
    if (face != lastFace_) {
        usedFaces_.insert(face);
        lastFace_ = face;
    }
    out.writtenGlyphRun(face->resource, ascii.size, origin.x(), origin.y() + ascii.glyphs->baseline(), run.glyphs);
}

} // namespace corlane::report
