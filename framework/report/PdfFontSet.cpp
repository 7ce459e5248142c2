/*
 * Collects the faces a document's pages draw with and, at its end, writes five objects for each:
 * the font file, its descriptor, the CID font, the character map and the Type 0 font that ties
 * them together. faceOf() finds or makes a face and reserves the number of its Type 0 object, so a
 * page can refer to the font long before it is written. The name tag, widths, font file and map
 * are all drawn from the subset's used glyphs at the time of writing, so writeAll() has to follow
 * the last glyph used.
 */
#include "framework/report/PdfFontSet.h"

#include "framework/report/PdfTextEncoding.h"

#include <QString>

#include <cstdint>
#include <cstdio>

namespace corlane::report {
namespace {

// The size is left out on purpose: one face met at 9 and at 12 points gives one key and so is
// embedded once.
std::string faceKey(const QRawFont& font) {
    return (font.familyName() + u'|' + font.styleName() + u'|' + QString::number(font.weight()) + u'|' +
            QString::number(static_cast<int>(font.style())))
        .toStdString();
}

// Six capital letters that set a subset's name apart from the whole face's, as the format asks:
// drawn from the face and the glyphs kept, so that subsets of one face in documents merged
// later keep names of their own.
std::string subsetTag(const PdfFontSubset& subset) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (const char character : subset.name()) {
        mix(static_cast<unsigned char>(character));
    }
    // The glyphs come in ascending order, so the same set gives the same tag whatever order the
    // text used them in.
    for (const std::uint16_t glyph : subset.usedGlyphs()) {
        mix(glyph);
    }
    // The letters are the hash's base-26 digits, lowest first: a hash of 53 would give B (53 % 26
    // = 1), then C (53 / 26 = 2), then four times A.
    std::string tag(6, 'A');
    for (char& letter : tag) {
        letter = static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

// A font metric (thousandths of the size) with at most six decimals: a text reader measures the
// height of a line of text from the ascent and descent.
std::string metric(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string written = text;
    // The point stops the loop, so zeros of the whole part stay: "750.000000" becomes "750." and
    // then "750".
    while (written.back() == '0') {
        written.pop_back();
    }
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

// A width as PdfFontSubset::advance() gives it.
std::string widthText(double width) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", width);
    std::string written = text;
    while (written.back() == '0') {
        written.pop_back();
    }
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

// The widths of the glyphs, in runs of consecutive glyph numbers.
std::string widthArray(const PdfFontSubset& subset) {
    std::string widths = "[";
    // Not -1, or glyph 0 would seem to continue a run that no bracket had opened.
    int previous = -2;
    for (const std::uint16_t glyph : subset.usedGlyphs()) {
        // Glyphs 0, 3 and 4 with widths 500, 250 and 333 give "[ 0 [500] 3 [250 333] ]".
        if (glyph != previous + 1) {
            if (previous >= 0) {
                widths += "]";
            }
            widths += ' ';
            widths += std::to_string(glyph);
            widths += " [";
        } else {
            widths += " ";
        }
        widths += widthText(subset.advance(glyph));
        previous = glyph;
    }
    if (previous >= 0) {
        widths += "]";
    }
    return widths + " ]";
}

} // namespace

PdfFontSet::Face* PdfFontSet::faceOf(const QRawFont& font) {
    // A font met before is answered here, also with nullptr when it could not be embedded; a new
    // size of a known face goes on to the search by key.
    for (const auto& [size, face] : known_) {
        if (size == font) {
            return face;
        }
    }
    const std::string key = faceKey(font);
    Face* face = nullptr;
    for (const auto& [name, known] : byKey_) {
        if (name == key) {
            face = known;
        }
    }
    if (face == nullptr) {
        // The first size met supplies the subset for all sizes, as its metrics come from the
        // font's tables in thousandths of the size.
        auto made = std::make_unique<Face>(Face{PdfFontSubset(font), {}, 0});
        if (made->subset.usable()) {
            made->resource = 'F';
            made->resource += std::to_string(faces_.size());
            made->object = writer_.reserve();
            // The pointer stays valid as faces_ grows, because the vector moves the unique_ptrs
            // and not the faces they own.
            face = made.get();
            faces_.push_back(std::move(made));
        }
        byKey_.emplace_back(key, face);
    }
    known_.emplace_back(font, face);
    return face;
}

// Meant for one call per document: another would write each face's Type 0 object again under the
// same number.
void PdfFontSet::writeAll() {
    for (const std::unique_ptr<Face>& face : faces_) {
        write(*face);
    }
}

void PdfFontSet::write(Face& face) {
    PdfFontSubset& subset = face.subset;
    // The descriptor, the CID font and the Type 0 font must all carry this same tagged name.
    const std::string name = subsetTag(subset) + "+" + subset.name();
    const int cidFont = writer_.reserve();
    const int descriptor = writer_.reserve();
    const int file = writer_.reserve();
    const int toUnicode = writer_.reserve();

    const QByteArray fontFile = subset.fontFile();
    writer_.writeStream(file, "/Length1 " + std::to_string(fontFile.size()),
                        std::string_view(fontFile.constData(), static_cast<std::size_t>(fontFile.size())));
    const std::vector<double>& box = subset.boundingBox();
    // Flags 68 is the symbolic flag 4 with the italic flag 64 added. The italic angle and the stem
    // width are fixed values, not read from the font.
    writer_.writeObject(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags " +
                                        std::string(subset.italic() ? "68" : "4") + " /FontBBox [" + metric(box[0]) +
                                        " " + metric(box[1]) + " " + metric(box[2]) + " " + metric(box[3]) +
                                        "] /ItalicAngle " + std::string(subset.italic() ? "-12" : "0") + " /Ascent " +
                                        metric(subset.ascent()) + " /Descent " + metric(subset.descent()) +
                                        " /CapHeight " + metric(subset.capHeight()) + " /StemV 80 /FontFile2 " +
                                        std::to_string(file) + " 0 R >>");
    // The identity map takes a code as the glyph number itself, which holds only because
    // fontFile() leaves glyph numbers as they were in the whole font.
    writer_.writeObject(cidFont, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                     " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                     " /FontDescriptor " +
                                     std::to_string(descriptor) + " 0 R /CIDToGIDMap /Identity /W " +
                                     widthArray(subset) + " >>");
    // characters() may first look up characters the subset does not know yet, which is why the
    // face is not passed as const.
    writer_.writeStream(toUnicode, "", toUnicodeMap(subset.characters()));
    writer_.writeObject(face.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                         " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cidFont) +
                                         " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>");
}

} // namespace corlane::report
