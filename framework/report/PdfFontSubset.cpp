/*
 * Reads a font's TrueType tables through QRawFont and builds from them a smaller font file that
 * holds only the outlines in use, under their old glyph numbers. The constructor checks the tables
 * and takes the metrics from them; used_ and character_ then hold one entry for each glyph, and
 * the other methods work from these. fontFile() adds the parts of composite glyphs, rebuilds the
 * outline and offset tables, adjusts the header table and copies the rest. characters() gives the
 * glyph-to-character map, asking the font for what is still unknown.
 */
#include "framework/report/PdfFontSubset.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

namespace corlane::report {
namespace {

// Font tables are big-endian: bytes 01 F4 read as 500. A place outside the table reads as 0, so a
// damaged offset never leads to memory beyond it.
std::uint32_t readU16(const QByteArray& table, qsizetype at) {
    if (at < 0 || at + 2 > table.size()) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.constData()) + at;
    return static_cast<std::uint32_t>(bytes[0] << 8 | bytes[1]);
}

std::int32_t readS16(const QByteArray& table, qsizetype at) {
    // The step through 16 bits brings back the sign: 0xFF38 becomes -200.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(readU16(table, at)));
}

std::uint32_t readU32(const QByteArray& table, qsizetype at) { return readU16(table, at) << 16 | readU16(table, at + 2); }

void putU16(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

void putU32(QByteArray& out, std::uint32_t value) {
    putU16(out, value >> 16);
    putU16(out, value & 0xFFFF);
}

// Overwrites bytes that must already be there; unlike the readers it does not check the range.
void setU16(QByteArray& table, qsizetype at, std::uint32_t value) {
    table[at] = static_cast<char>((value >> 8) & 0xFF);
    table[at + 1] = static_cast<char>(value & 0xFF);
}

void setU32(QByteArray& table, qsizetype at, std::uint32_t value) {
    setU16(table, at, value >> 16);
    setU16(table, at + 2, value & 0xFFFF);
}

// Adds up big-endian 32-bit words, letting the sum wrap. Bytes missing from the last word count as
// 0, so a table has the same sum with or without its padding: 00 00 00 01 02 gives 0x02000001.
std::uint32_t tableChecksum(const QByteArray& data) {
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < data.size(); at += 4) {
        std::uint32_t word = 0;
        for (qsizetype i = 0; i < 4; ++i) {
            word = word << 8 | (at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : 0u);
        }
        sum += word;
    }
    return sum;
}

std::uint32_t tagOf(const char* tag) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(tag[3]));
}

// Composite glyph flags.
constexpr std::uint32_t ArgumentsAreWords = 0x0001;
constexpr std::uint32_t HasScale = 0x0008;
constexpr std::uint32_t MoreComponents = 0x0020;
constexpr std::uint32_t HasXYScale = 0x0040;
constexpr std::uint32_t HasTwoByTwo = 0x0080;

// The result becomes part of a PDF name, which a blank or a delimiter would end. Letters outside
// Latin-1 turn into an underscore.
std::string withoutBlanks(const QString& text) {
    std::string result;
    for (const QChar character : text) {
        if (character.isLetterOrNumber() || character == u'-') {
            result += static_cast<char>(character.toLatin1() == 0 ? '_' : character.toLatin1());
        }
    }
    return result;
}

// Font units to thousandths of the size: 1536 units at 2048 to the em give 750.
double scaled(std::int32_t units, int unitsPerEm) { return units * 1000.0 / std::max(1, unitsPerEm); }

} // namespace

PdfFontSubset::PdfFontSubset(const QRawFont& font) : font_(font) {
    head_ = font.fontTable("head");
    hhea_ = font.fontTable("hhea");
    maxp_ = font.fontTable("maxp");
    hmtx_ = font.fontTable("hmtx");
    loca_ = font.fontTable("loca");
    glyf_ = font.fontTable("glyf");
    cvt_ = font.fontTable("cvt ");
    fpgm_ = font.fontTable("fpgm");
    prep_ = font.fontTable("prep");
    // The least sizes cover the fields read below, such as the offset format at byte 50 of head
    // and the metric count at byte 34 of hhea. The cvt, fpgm and prep tables may be missing.
    if (head_.size() < 54 || hhea_.size() < 36 || maxp_.size() < 6 || hmtx_.isEmpty() || loca_.isEmpty() ||
        glyf_.isEmpty()) {
        return;
    }
    unitsPerEm_ = static_cast<int>(readU16(head_, 18));
    longOffsets_ = readS16(head_, 50) != 0;
    glyphCount_ = static_cast<int>(readU16(maxp_, 4));
    metricCount_ = static_cast<int>(readU16(hhea_, 34));
    // loca holds one offset more than there are glyphs, as a glyph ends where the next starts: 100
    // glyphs with short offsets need 202 bytes.
    if (unitsPerEm_ <= 0 || glyphCount_ <= 0 || metricCount_ <= 0 || hmtx_.size() < metricCount_ * 4 ||
        loca_.size() < (glyphCount_ + 1) * (longOffsets_ ? 4 : 2)) {
        return;
    }
    box_ = {scaled(readS16(head_, 36), unitsPerEm_), scaled(readS16(head_, 38), unitsPerEm_),
            scaled(readS16(head_, 40), unitsPerEm_), scaled(readS16(head_, 42), unitsPerEm_)};
    ascent_ = scaled(readS16(hhea_, 4), unitsPerEm_);
    descent_ = scaled(readS16(hhea_, 6), unitsPerEm_);
    italic_ = (readU16(head_, 44) & 0x2) != 0;
    name_ = withoutBlanks(font.familyName());
    const std::string style = withoutBlanks(font.styleName());
    if (!style.empty() && style != "Regular") {
        name_ += "-" + style;
    }
    used_.assign(static_cast<std::size_t>(glyphCount_), false);
    character_.assign(static_cast<std::size_t>(glyphCount_), 0);
    // Glyph 0 is the shape shown for a missing character, which a TrueType font is expected to
    // have, so it is kept even if no text uses it.
    used_[0] = true;
    // Glyphs past the last metric take its advance.
    advances_.resize(static_cast<std::size_t>(glyphCount_));
    for (int glyph = 0; glyph < glyphCount_; ++glyph) {
        const int metric = std::min(glyph, metricCount_ - 1);
        // An hmtx entry is four bytes, the advance first. With 3 metrics, glyph 7 reads entry 2;
        // an advance of 1139 at 2048 units to the em is rounded to 556.
        advances_[static_cast<std::size_t>(glyph)] =
            std::round(readU16(hmtx_, static_cast<qsizetype>(metric) * 4) * 1000.0 / unitsPerEm_);
    }
    // Set only here, so a font that failed a check above returns without it.
    usable_ = true;
}

// The order is ascending, which the width runs and the subset tag in PdfFontSet.cpp rely on.
std::vector<std::uint16_t> PdfFontSubset::usedGlyphs() const {
    std::vector<std::uint16_t> glyphs;
    for (std::size_t glyph = 0; glyph < used_.size(); ++glyph) {
        if (used_[glyph]) {
            glyphs.push_back(static_cast<std::uint16_t>(glyph));
        }
    }
    return glyphs;
}

std::map<std::uint16_t, std::u32string> PdfFontSubset::characters() {
    learnMissingCharacters();
    std::map<std::uint16_t, std::u32string> characters;
    // Glyph 0 stands for no character and gets no entry, nor does a glyph whose character could
    // not be found.
    for (std::size_t glyph = 1; glyph < used_.size(); ++glyph) {
        if (used_[glyph] && character_[glyph] != 0) {
            characters.emplace(static_cast<std::uint16_t>(glyph), std::u32string(1, character_[glyph]));
        }
    }
    return characters;
}

// Each character of the Basic Multilingual Plane is looked up once, as few as there are glyphs
// left without characters.
void PdfFontSubset::learnMissingCharacters() {
    std::size_t missing = 0;
    for (std::size_t glyph = 1; glyph < used_.size(); ++glyph) {
        missing += used_[glyph] && character_[glyph] == 0 ? 1 : 0;
    }
    if (missing == 0) {
        return;
    }
    QString all;
    all.reserve(0xD800);
    // Starts at 1 because 0 in character_ means unknown, and stops where the surrogates begin, so
    // each unit is a whole character and glyph i below belongs to character i.
    for (char16_t unit = 1; unit < 0xD800; ++unit) {
        all.append(QChar(unit));
    }
    const QList<quint32> glyphs = font_.glyphIndexesForString(all);
    for (qsizetype i = 0; i < glyphs.size() && i < all.size(); ++i) {
        const quint32 glyph = glyphs[i];
        // The lowest character wins when several share a glyph: if the space and the no-break
        // space do, it is read back as a space. Characters already known are kept.
        if (glyph != 0 && glyph < used_.size() && used_[glyph] && character_[glyph] == 0) {
            character_[glyph] = static_cast<char32_t>(all[i].unicode());
        }
    }
}

std::uint32_t PdfFontSubset::glyphStart(std::uint16_t glyph) const {
    // Short offsets are stored halved: 300 means byte 600.
    return longOffsets_ ? readU32(loca_, static_cast<qsizetype>(glyph) * 4)
                        : readU16(loca_, static_cast<qsizetype>(glyph) * 2) * 2;
}

// The used glyphs and every glyph a composite among them is built from, however deep.
std::vector<std::uint16_t> PdfFontSubset::withComponents() const {
    // The set drops duplicates, which also ends the walk if composites refer to each other in a
    // circle, and it gives the sorted order fontFile() needs.
    std::set<std::uint16_t> all;
    std::vector<std::uint16_t> waiting = usedGlyphs();
    while (!waiting.empty()) {
        const std::uint16_t glyph = waiting.back();
        waiting.pop_back();
        if (glyph >= glyphCount_ || !all.insert(glyph).second) {
            continue;
        }
        const std::uint32_t start = glyphStart(glyph);
        const std::uint32_t end = glyphStart(static_cast<std::uint16_t>(glyph + 1));
        // An outline opens with ten bytes, of which the first two are the contour count, negative
        // for a composite. Simple glyphs, empty ones and those with offsets outside the table have
        // no parts to follow but stay in the set.
        if (end <= start + 10 || end > static_cast<std::uint32_t>(glyf_.size()) || readS16(glyf_, start) >= 0) {
            continue;
        }
        qsizetype at = start + 10;
        for (;;) {
            const std::uint32_t flags = readU16(glyf_, at);
            waiting.push_back(static_cast<std::uint16_t>(readU16(glyf_, at + 2)));
            // After the flags and the glyph number come two arguments, as words or bytes, then a
            // scale of one, two or four values of two bytes: word arguments with a single scale
            // make 4 + 4 + 2 = 10 bytes.
            at += 4 + ((flags & ArgumentsAreWords) ? 4 : 2);
            at += (flags & HasScale) ? 2 : (flags & HasXYScale) ? 4 : (flags & HasTwoByTwo) ? 8 : 0;
            if (!(flags & MoreComponents) || at >= static_cast<qsizetype>(end)) {
                break;
            }
        }
    }
    return {all.begin(), all.end()};
}

QByteArray PdfFontSubset::fontFile() const {
    // The outlines of the kept glyphs, each on a four-byte boundary; long offsets to them.
    QByteArray glyf;
    QByteArray loca;
    const std::vector<std::uint16_t> kept = withComponents();
    std::size_t next = 0;
    // Every glyph gets an offset, and a dropped one has the same offset as its successor, which
    // marks it empty. If glyph 0 takes 10 bytes and glyph 1 is dropped, the offsets run 0, 12, 12.
    // As the glyph count stays the same, maxp, hhea and hmtx can be copied unchanged.
    for (int glyph = 0; glyph < glyphCount_; ++glyph) {
        putU32(loca, static_cast<std::uint32_t>(glyf.size()));
        if (next < kept.size() && kept[next] == glyph) {
            ++next;
            const std::uint32_t start = glyphStart(static_cast<std::uint16_t>(glyph));
            const std::uint32_t end = glyphStart(static_cast<std::uint16_t>(glyph + 1));
            if (end > start && end <= static_cast<std::uint32_t>(glyf_.size())) {
                glyf.append(glyf_.constData() + start, end - start);
                while (glyf.size() % 4 != 0) {
                    glyf.append('\0');
                }
            }
        }
    }
    putU32(loca, static_cast<std::uint32_t>(glyf.size()));
    QByteArray head = head_;
    setU32(head, 8, 0);   // the whole file's checksum adjustment, set below
    setU16(head, 50, 1);  // long offsets

    // The format wants the table directory sorted by tag, so a table added here must go in its
    // alphabetical place.
    std::vector<std::pair<const char*, const QByteArray*>> tables = {
        {"cvt ", &cvt_}, {"fpgm", &fpgm_}, {"glyf", &glyf}, {"head", &head}, {"hhea", &hhea_},
        {"hmtx", &hmtx_}, {"loca", &loca}, {"maxp", &maxp_}, {"prep", &prep_}};
    std::erase_if(tables, [](const auto& table) { return table.second->isEmpty(); });

    const auto count = static_cast<std::uint32_t>(tables.size());
    std::uint32_t power = 1;
    std::uint32_t log2 = 0;
    // Finds the largest power of two within the table count for the directory's search fields: 9
    // tables give 8 and 3, written as 128, 3 and 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    putU32(file, 0x00010000);
    putU16(file, count);
    putU16(file, power * 16);
    putU16(file, log2);
    putU16(file, count * 16 - power * 16);
    std::uint32_t offset = 12 + count * 16;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        putU32(file, tagOf(tag));
        putU32(file, tableChecksum(*data));
        putU32(file, offset);
        // The directory states the true length while the offset moves on by the padded one: a head
        // of 54 bytes takes 56. The loop that appends the tables must pad in the same way.
        putU32(file, static_cast<std::uint32_t>(data->size()));
        if (data == &head) {
            headAt = offset;
        }
        offset += (static_cast<std::uint32_t>(data->size()) + 3) & ~3u;
    }
    for (const auto& table : tables) {
        file.append(*table.second);
        while (file.size() % 4 != 0) {
            file.append('\0');
        }
    }
    // This has to come last: the sum is taken over the finished file with the field still 0, and
    // the value put there brings the whole file's sum to 0xB1B0AFBA.
    setU32(file, headAt + 8, 0xB1B0AFBA - tableChecksum(file));
    return file;
}

} // namespace corlane::report
