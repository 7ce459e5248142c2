#pragma once
// The glyphs of the printable ASCII characters in one font, learnt once from the font's own
// layout: a text of those characters (account numbers, dates, amounts, descriptions) is then
// measured and placed from them, as the font's layout would measure and place it, without being
// shaped again. Kerning is kept: each character's advance before each other one is learnt.
//
// The glyphs are usable only when the font lays such texts out glyph by glyph: one glyph per
// character, all from one font, on one baseline, each character's advance depending on the next
// character alone; a long text of every character in a fixed mixed order must come out of the
// font's layout, and of QFontMetricsF, exactly as these place and measure it. A font that fails
// any of that is shaped text by text as before.
//
// What a font's glyphs are is learnt once per program: every report, and every thread, that
// prints in the font takes the same learnt glyphs and advances. Each thread draws them with a
// raw font of its own (Qt's fonts serve the thread that made them), after one line of every
// character laid out in that thread has come out as the learnt glyphs place it; measuring
// needs no raw font.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace corlane::report {

// What the glyphs are wanted for: measuring texts needs no raw font of the thread.
enum class GlyphUse { Measuring, Drawing };

class AsciiGlyphs {
public:
    static constexpr char First = ' ';
    static constexpr char Last = '~';
    static constexpr std::size_t Count = static_cast<std::size_t>(Last - First) + 1;

    // Glyphs for measuring give widths only: glyphRun(), appendGlyphs() and rawFont() are for
    // drawing.
    explicit AsciiGlyphs(const QFont& font, GlyphUse use = GlyphUse::Drawing);

    bool usable() const { return usable_; }
    // Whether every character of the text is printable ASCII (an empty text is not).
    static bool covers(std::string_view text);

    // The text's advance as QFontMetricsF::horizontalAdvance answers it. The text must be covered.
    double width(std::string_view text) const;
    // The advance of each leading part of the text: `widths[n]` of its first n characters.
    void prefixWidths(std::string_view text, std::vector<double>& widths) const;
    // Where each glyph of the text stands from the text's left end: `places[i]` the i-th's
    // origin, `places[size]` the text's advance (width() of it). The text must be covered.
    void places(std::string_view text, std::vector<double>& places) const;
    // The glyph of a printable ASCII character.
    quint32 glyphOf(char character) const { return learnt_->glyph[indexOf(character)]; }
    // The text as one line laid out from its left end, as QTextLayout places it; `advance` is the
    // line's advance. The text must be covered.
    QGlyphRun glyphRun(std::string_view text, double& advance) const;
    // The same glyphs and places, each place moved by `origin`, added to the ends of the lists.
    void appendGlyphs(std::string_view text, const QPointF& origin, QList<quint32>& glyphs,
                      QList<QPointF>& positions) const;
    const QRawFont& rawFont() const { return rawFont_; }
    double baseline() const { return learnt_->baseline; }

    // While one is open on a thread, the raw font the thread binds to a font's glyphs is kept for
    // the glyphs of the same font made later on the thread, and let go when it closes: a thread
    // that paints one document after another lays out its line of each font once. A thread
    // without one binds each time.
    class KeptThreadFonts {
    public:
        KeptThreadFonts();
        ~KeptThreadFonts();
        KeptThreadFonts(const KeptThreadFonts&) = delete;
        KeptThreadFonts& operator=(const KeptThreadFonts&) = delete;

        struct Fonts;

    private:
        std::unique_ptr<Fonts> fonts_;
        Fonts* outer_; // of an open scope further out on the thread, kept open
    };

    // The glyphs of one font as learnt, the same in every thread.
    struct Learnt {
        bool usable = false;
        double baseline = 0;
        std::array<quint32, Count> glyph{};
        std::array<double, Count> advance{};                 // at the end of a text
        std::vector<std::array<double, Count>> advanceBefore; // [first][second]
    };

private:
    static std::size_t indexOf(char character) { return static_cast<std::size_t>(character - First); }
    bool bindToThread(const QFont& font);
    double advanceAt(std::string_view text, std::size_t at) const;

    bool usable_ = false;
    QRawFont rawFont_;
    std::shared_ptr<const Learnt> learnt_;
};

} // namespace corlane::report
