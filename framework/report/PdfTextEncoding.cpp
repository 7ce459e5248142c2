/*
 * Spells glyph numbers and texts as the hex strings a PDF holds. The public functions share
 * appendHex16(), which writes one 16-bit value as four digits; toUnicodeMap() builds on it to pair
 * each glyph with its characters, and pdfTextString() to write document texts.
 */
#include "framework/report/PdfTextEncoding.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace corlane::report {
namespace {

constexpr std::array<char, 16> HexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// Takes the highest four bits first and keeps leading zeros: 0x01AF becomes "01AF".
void appendHex16(std::string& out, std::uint16_t value) {
    const char digits[4] = {HexDigits[(value >> 12) & 0xF], HexDigits[(value >> 8) & 0xF], HexDigits[(value >> 4) & 0xF],
                            HexDigits[value & 0xF]};
    out.append(digits, sizeof digits);
}

// The characters in UTF-16 code units, each as four hex digits.
void appendUtf16Hex(std::string& out, const std::u32string& characters) {
    for (const char32_t character : characters) {
        // Characters past 0xFFFF need a surrogate pair. For U+1F600, `above` is 0xF600: its upper
        // bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
        if (character >= 0x10000) {
            const char32_t above = character - 0x10000;
            appendHex16(out, static_cast<std::uint16_t>(0xD800 + (above >> 10)));
            appendHex16(out, static_cast<std::uint16_t>(0xDC00 + (above & 0x3FF)));
        } else {
            appendHex16(out, static_cast<std::uint16_t>(character));
        }
    }
}

// A bfchar section holds at most a hundred entries.
constexpr std::size_t MostEntriesPerSection = 100;

} // namespace

void appendGlyphCode(std::string& out, std::uint16_t glyph) { appendHex16(out, glyph); }

std::string toUnicodeMap(const std::map<std::uint16_t, std::u32string>& characters) {
    std::vector<std::pair<std::uint16_t, const std::u32string*>> entries;
    for (const auto& [glyph, shown] : characters) {
        // Dropped before the sections are cut, so that the count opening each section matches its
        // lines.
        if (!shown.empty()) {
            entries.emplace_back(glyph, &shown);
        }
    }
    std::string map = "/CIDInit /ProcSet findresource begin\n"
                      "12 dict begin\n"
                      "begincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n"
                      "/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // 250 entries make sections of 100, 100 and 50; no entries make no section at all.
    for (std::size_t start = 0; start < entries.size(); start += MostEntriesPerSection) {
        const std::size_t end = std::min(entries.size(), start + MostEntriesPerSection);
        map += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            map += '<';
            appendHex16(map, entries[i].first);
            map += "> <";
            appendUtf16Hex(map, *entries[i].second);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return map;
}

std::string pdfTextString(std::string_view utf8) {
    std::string out = "<FEFF";
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // QString already holds UTF-16 units, so surrogate pairs come out as two units unaided. "Aé"
    // becomes <FEFF004100E9>, an empty text <FEFF>.
    for (const QChar unit : text) {
        appendHex16(out, unit.unicode());
    }
    out += '>';
    return out;
}

} // namespace corlane::report
