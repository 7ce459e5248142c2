#pragma once
// One TrueType face as a PDF embeds it: the glyphs a document used, kept under their own glyph
// numbers (every other glyph left empty), the face's hinting programs and metrics kept whole, so
// the file holds only the outlines it shows and a glyph's number is its code in the document.
// Glyphs built from other glyphs bring those along.

#include <QByteArray>
#include <QRawFont>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corlane::report {

class PdfFontSubset {
public:
    // The face of `font` (any size of it).
    explicit PdfFontSubset(const QRawFont& font);

    // Whether the face's tables could be read; a face that cannot is not embedded.
    bool usable() const { return usable_; }

    // Marks the glyph used, showing `character` (0: not known, learnt at the end). The first
    // character a glyph is used for is the one it reads back as.
    void use(std::uint16_t glyph, char32_t character) {
        if (glyph < used_.size()) {
            used_[glyph] = true;
            if (character_[glyph] == 0) {
                character_[glyph] = character;
            }
        }
    }
    // The used glyphs, in order.
    std::vector<std::uint16_t> usedGlyphs() const;
    // The characters of the used glyphs; those not known are first looked up in the face's
    // character map.
    std::map<std::uint16_t, std::u32string> characters();

    // The glyph's advance in whole thousandths of the face's size (the widths a text reader is
    // given; the glyphs are placed exactly all the same).
    double advance(std::uint16_t glyph) const { return glyph < advances_.size() ? advances_[glyph] : 0; }

    // The font file holding the used glyphs (and glyph 0).
    QByteArray fontFile() const;

    // The face's PostScript-like name ("LiberationSans-Bold").
    const std::string& name() const { return name_; }
    // Metrics in thousandths of the size, for the font descriptor.
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double capHeight() const { return ascent_; }
    const std::vector<double>& boundingBox() const { return box_; }
    bool italic() const { return italic_; }

private:
    std::vector<std::uint16_t> withComponents() const;
    std::uint32_t glyphStart(std::uint16_t glyph) const;

    QRawFont font_;
    bool usable_ = false;
    std::string name_;
    QByteArray head_, hhea_, maxp_, hmtx_, loca_, glyf_, cvt_, fpgm_, prep_;
    int unitsPerEm_ = 1000;
    int glyphCount_ = 0;
    int metricCount_ = 0;
    bool longOffsets_ = false;
    double ascent_ = 0;
    double descent_ = 0;
    std::vector<double> box_{0, 0, 0, 0};
    bool italic_ = false;
    void learnMissingCharacters();

    std::vector<bool> used_;             // by glyph number
    std::vector<char32_t> character_;    // by glyph number; 0: not known
    std::vector<double> advances_;       // by glyph number
};

} // namespace corlane::report
